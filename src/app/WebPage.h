#pragma once

#include <functional>

namespace gelbound {

class DesktopWindow;

// The game inside a browser page (the WebAssembly build only): the page's
// loop drives the frames, the saves folder is kept in the browser's storage,
// and the page's hidden text box brings up a phone's keyboard.
class WebPage {
 public:
  // Hands the frames to the browser, paced by the display, and does not
  // return: `frame` runs until it answers false, then `finish` runs and the
  // page says the game has ended. Everything they use must be on the heap.
  [[noreturn]] static void RunLoop(DesktopWindow& window, std::function<bool()> frame, std::function<void()> finish);

  // An automatic scale draws no more than this many canvas pixels per CSS
  // pixel: a phone of device scale 3 would otherwise draw 3 million pixels
  // a frame (2532 x 1170), more than it can keep up with.
  static constexpr double kMostAutomaticScale = 2.0;
  // The canvas's pixels per CSS pixel, from the next time SDL sizes it
  // (making the window, a resize); 0: the screen's own, at most
  // kMostAutomaticScale.
  static void SetRenderScale(double scale);
};

}  // namespace gelbound
