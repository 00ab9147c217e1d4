#pragma once
// Plays a loaded sound on a platform audio channel as an action.
//
//   run      plays with the options and keeps the channel; no channel raises "Muzika se neprahrava!"
//   pause    pauses the channel when it plays         resume  resumes it when paused; when the action is not
//   stop     stops the channel                                paused, does what run does
//   cancel   stops the channel and forgets the sound  complete  completed; the sound plays on
//
// Whenever the platform reports the end of a playback, the action completes (refused when it is final
// already) and then the caller's end-of-playback callback runs with the report. A channel the action stopped
// itself (stop, cancel, a replay) does not complete it.
#include <functional>
#include <memory>
#include <optional>

#include "platform/audio.hpp"
#include "vandrel/core/action/Action.hpp"

namespace vandrel {

class ActionAudio final : public Action {
  struct Key {};

 public:
  // The platform's play options; the loop count is -1 (endless) when not given.
  struct Options {
    int channel = 0;
    std::optional<int> loops;
    std::function<void(const platform::AudioEndEvent&)> onComplete;
  };

  static std::shared_ptr<ActionAudio> create(std::shared_ptr<platform::Sound> sound,
                                             const GroupPath& groupPath = std::nullopt,
                                             std::optional<Options> options = std::nullopt);
  ActionAudio(Key, std::shared_ptr<platform::Sound> sound, const GroupPath& groupPath, Options options);

  bool run() override;
  bool pause() override;
  bool resume() override;
  bool stop() override;
  bool cancel() override;
  bool complete() override;

  // The channel of the last play; 0 for none.
  [[nodiscard]] int channel() const { return channel_; }

 private:
  void stopChannel();
  void onPlaybackEnd(unsigned playback, const platform::AudioEndEvent& event);

  std::shared_ptr<platform::Sound> sound_;
  Options options_;
  int channel_ = 0;
  unsigned playback_ = 0;  // numbers the plays; a report of an older play, or of one stopped here, is stale
};

}  // namespace vandrel
