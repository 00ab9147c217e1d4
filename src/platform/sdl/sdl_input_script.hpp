#pragma once
// A timed input script for the window build: it drives the real program through SDL's own event queue (the
// events it pushes are read by the frame loop exactly as a player's), checks what is shown and what the player's
// files hold at marks, takes screenshots, and measures input lag and frame pacing. One command a line, words
// split by blanks, "quoted words" may hold blanks, '#' starts a comment. Positions are content coordinates
// (480 × 320); the script maps them through the current letterbox, so one script serves every window size.
//
//   wait FRAMES                    let frames pass
//   click X Y                      press, release in the next frame
//   hold X Y FRAMES                press, release FRAMES frames later
//   swipe X1 Y1 X2 Y2 FRAMES       press at the first point, move once a frame, release at the second
//   tap "TEXT"                     click the centre of the shown text (fails when it is not shown)
//   tapif "TEXT"                   the same when the text is shown; nothing otherwise (a prompt that may come)
//   press NAME                     click the centre of the first shown object named NAME
//   appear NAME [FRAMES]           wait until an object named NAME is shown (at most FRAMES, default 600)
//   vanish NAME [FRAMES]           wait until none is
//   until "TEXT" [FRAMES]          wait until the text is shown (at most FRAMES, default 600)
//   gone "TEXT" [FRAMES]           wait until it is no longer shown
//   expect "TEXT" / absent "TEXT"  the text is shown now / is not
//   visible NAME / hidden NAME     the object named NAME (DisplayObject::setName) is shown now / is not
//   picture PART / nopicture PART  a shown picture's path contains PART / none does
//   key NAME [alt] [ctrl]          a key pressed and released: escape, f11, return, q, or a letter
//   suspend / resume               the window minimised / restored
//   close                          the window's close button
//   fullscreen on|off              the window is (not) fullscreen now
//   resize W H                     the window resized to W × H, as the player's dragging would (waits for it,
//                                  at most 120 frames)
//   shot NAME                      the frame as NAME.png in the output folder
//   dump NAME                      the shown texts, one a line, as NAME.txt in the output folder, and the
//                                  names of the shown named objects as NAME.names.txt
//   file NAME / nofile NAME        the player's file NAME exists and is not empty / does not exist
//   filehas NAME "TEXT"            the player's file NAME holds TEXT (filelacks: does not)
//   remove NAME                    delete the player's file NAME
//   url PREFIX                     the program has opened a URL starting with PREFIX (recorded in urls.txt)
//   monkey FRAMES SEED             random clicks, holds, swipes and back presses for FRAMES frames
//   lag X Y SEQUENCE               once a shown sprite plays SEQUENCE (at most 300 frames), click; that sprite
//   must
//                                  leave its place in the very frame that reads the click; the time from the
//                                  event to that frame's present is appended to lag.txt
//   xlag COUNT SEQUENCE JUMP [FRAMES]
//                                  real clicks from outside the program (the X server's button presses, never
//                                  the script's): while a shown sprite has played SEQUENCE in one place for 20
//                                  presented frames, the file xlag.ready (the samples so far) in the output
//                                  folder asks for a click. For one left press then, the time from the press's
//                                  X time stamp to the first present showing the sprite playing JUMP above that
//                                  place is appended to xlag.txt as "xlag_ms MS read_ms MS" (read: until SDL
//                                  read the press), on the X server's clock, CLOCK_MONOTONIC. A press the sprite
//                                  meets doing anything else (a fall, the run's end) is no sample. Ends after
//                                  COUNT samples, or once no shown sprite has played SEQUENCE for FRAMES frames
//                                  (default 600). Needs the X11 video driver.
//   pacing FRAMES                  present-to-present intervals over the next FRAMES frames into pacing.txt (a
//                                  frame of a still screen presents nothing: counted as "unpresented")
//   autoplay FRAMES                the program's own player (setAutoplayer) plays the run on the screen for
//                                  the next FRAMES frames, by clicks at 240 200, beside the commands that follow
//   cpu FRAMES NAME                appends "NAME frames F wall_ms W process_cpu_ms P main_cpu_ms M autoplay_ms A"
//                                  to cpu.txt: the wall time, the whole process's and the main thread's CPU time
//                                  and the main thread's time in the player over the next FRAMES frames
//   locate NAME                    appends "NAME X Y" to locate.txt: the window coordinates of the centre of
//                                  the first shown object named NAME (for clicks from outside the program)
//   end                            end the program (the exit path)
// Reaching the end of the script ends the program too. A failed check prints "script:LINE: reason" on stderr,
// ends the program and makes its exit status 3.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdl/sdl_frame_observer.hpp"

namespace platform {

class SdlInputScript final : public SdlFrameObserver {
 public:
  // Parses `text`; a malformed line is a std::invalid_argument naming it. Results go to `outputDir`.
  SdlInputScript(const std::string& text, std::filesystem::path outputDir);
  // Reads and parses the file (std::runtime_error when it cannot be read).
  static std::unique_ptr<SdlInputScript> load(const std::filesystem::path& file, std::filesystem::path outputDir);
  ~SdlInputScript() override;

  void beforeEvents(Platform& platform, SdlWindow& window, std::int64_t frame) override;
  void beforePresent(Platform& platform, SdlWindow& window, std::int64_t frame) override;
  void afterPresent(Platform& platform, std::int64_t frame, std::uint64_t counter) override;
  [[nodiscard]] bool finished() const override;
  [[nodiscard]] int exitStatus() const override;

  // Plans a frame of `autoplay`: called before each frame's events, it calls `press(true)` to put the touch down
  // and `press(false)` to lift it. Without one, `autoplay` fails.
  using Autoplayer = std::function<void(const std::function<void(bool down)>& press)>;
  void setAutoplayer(Autoplayer player);

  // The failure message; empty while every check held.
  [[nodiscard]] const std::string& failure() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
