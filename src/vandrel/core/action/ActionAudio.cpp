/*
 * Starts, pauses and stops a sound on a platform channel in step with the action's state, and
 * completes the action when the platform reports the playback's end. Each accepted run takes a new
 * number from playback_, which its end report carries back; a report whose number is no longer
 * current does not change the action. The caller's own callback runs for such stale reports as
 * well.
 */
#include "vandrel/core/action/ActionAudio.hpp"

#include <utility>

#include "platform/contract_error.hpp"
#include "platform/platform.hpp"
#include "vandrel/core/Messages.hpp"

namespace vandrel {

std::shared_ptr<ActionAudio> ActionAudio::create(std::shared_ptr<platform::Sound> sound,
                                                 const GroupPath& groupPath, std::optional<Options> options) {
  return registered(std::make_shared<ActionAudio>(Key{}, std::move(sound), groupPath,
                                                  options ? std::move(*options) : Options{}));
}

ActionAudio::ActionAudio(Key, std::shared_ptr<platform::Sound> sound, const GroupPath& groupPath, Options options)
    : Action(groupPath), sound_(std::move(sound)), options_(std::move(options)) {
  // Filled in here so that run can dereference loops without a check.
  if (!options_.loops) options_.loops = -1;
}

bool ActionAudio::run() {
  if (!Action::run()) return false;
  const unsigned playback = ++playback_;
  platform::PlayOptions play;
  play.channel = options_.channel;
  play.loops = *options_.loops;
  // The weak pointer keeps this callback from prolonging the action's life; the caller's callback
  // is copied in, so it runs even when the action is gone.
  play.onComplete = [weak = std::weak_ptr<ActionAudio>(std::static_pointer_cast<ActionAudio>(shared_from_this())),
                     callback = options_.onComplete, playback](const platform::AudioEndEvent& event) {
    if (const auto self = weak.lock()) self->onPlaybackEnd(playback, event);
    if (callback) callback(event);
  };
  channel_ = platform::current().audio().play(sound_, std::move(play));
  if (channel_ == 0) throw platform::ContractError(messages::kNoAudioChannel);
  return true;
}

void ActionAudio::onPlaybackEnd(unsigned playback, const platform::AudioEndEvent&) {
  // For example, the first run is playback 1 and stop raises the counter to 2, so the report for 1
  // is dropped; the next run becomes 3.
  if (playback != playback_) return;
  complete();
}

bool ActionAudio::pause() {
  if (!Action::pause()) return false;
  auto& audio = platform::current().audio();
  if (channel_ != 0 && audio.isChannelPlaying(channel_)) audio.pause(channel_);
  return true;
}

bool ActionAudio::resume() {
  // A refused resume falls back to run, which starts a ready action and is itself refused for a
  // running or final one.
  if (!Action::resume()) return run();
  auto& audio = platform::current().audio();
  if (channel_ != 0 && audio.isChannelPaused(channel_)) audio.resume(channel_);
  return true;
}

bool ActionAudio::stop() {
  if (!Action::stop()) return false;
  stopChannel();
  return true;
}

bool ActionAudio::cancel() {
  const auto self = shared_from_this();
  if (!Action::cancel()) return false;
  stopChannel();
  sound_.reset();
  channel_ = 0;
  return true;
}

bool ActionAudio::complete() {
  const auto self = shared_from_this();
  if (!Action::complete()) return false;
  completed();
  return true;
}

void ActionAudio::stopChannel() {
  ++playback_;  // the report of this stop is not the sound's end
  auto& audio = platform::current().audio();
  if (channel_ != 0 && audio.isChannelActive(channel_)) audio.stop(channel_);
}

}  // namespace vandrel
