/*
 * Keeps recent frame times in a ring buffer and draws them as a bar graph with a line of text. Add
 * overwrites the oldest entry once the ring is full, and Fps, WorstMs and Draw read the same
 * entries without changing them.
 */
#include "render/FrameTimeOverlay.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>

#include "render/TextCache.h"

namespace gelbound {

namespace {

constexpr int kBarWidth = 2;
constexpr int kGraphHeight = 60;
constexpr int kMargin = 8;
constexpr int kTextHeight = 20;
constexpr double kSixtyFpsMs = 1000.0 / 60.0;
constexpr double kThirtyFpsMs = 1000.0 / 30.0;

}  // namespace

void FrameTimeOverlay::Add(double frameMs) {
  frames_[next_] = frameMs;
  next_ = (next_ + 1) % kFrames;
  count_ = std::min(count_ + 1, kFrames);
}

double FrameTimeOverlay::Fps() const {
  // Until the ring fills, the entries used are the first count_, and afterwards all of them, so
  // the sum needs no unwrapping. 120 frames totalling 2000 ms give 60 fps.
  const double total = std::accumulate(frames_.begin(), frames_.begin() + static_cast<long>(count_), 0.0);
  return total > 0.0 ? 1000.0 * static_cast<double>(count_) / total : 0.0;
}

double FrameTimeOverlay::WorstMs() const {
  return count_ == 0 ? 0.0 : *std::max_element(frames_.begin(), frames_.begin() + static_cast<long>(count_));
}

void FrameTimeOverlay::Draw(SDL_Renderer* renderer, TextCache& texts, int width) const {
  const int graphWidth = static_cast<int>(kFrames) * kBarWidth;
  // The x leaves one margin at the right edge: at a width of 1280 the panel runs from 1016 to
  // 1272.
  const SDL_Rect panel{width - graphWidth - 3 * kMargin, kMargin, graphWidth + 2 * kMargin,
                       kGraphHeight + kTextHeight + 2 * kMargin};
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 170);
  SDL_RenderFillRect(renderer, &panel);
  const int left = panel.x + kMargin;
  const int bottom = panel.y + kMargin + kTextHeight + kGraphHeight;
  const auto heightOf = [](double ms) {
    // 25 ms becomes 30 pixels, and anything from 50 ms up fills all 60.
    return static_cast<int>(std::lround(std::min(ms, kGraphMs) / kGraphMs * kGraphHeight));
  };
  // Oldest on the left; a frame over 60 fps's budget in amber, over 30 fps's in red.
  for (std::size_t i = 0; i < count_; ++i) {
    // Adding kFrames before subtracting keeps the unsigned index from wrapping below zero. With a
    // full ring and next_ at 5, bar 0 reads entry 5, the oldest.
    const double ms = frames_[(next_ + kFrames - count_ + i) % kFrames];
    if (ms > kThirtyFpsMs) {
      // The half millisecond below lets a frame of 17.0 ms still count as on time.
      SDL_SetRenderDrawColor(renderer, 235, 80, 70, 255);
    } else if (ms > kSixtyFpsMs + 0.5) {
      SDL_SetRenderDrawColor(renderer, 240, 190, 60, 255);
    } else {
      SDL_SetRenderDrawColor(renderer, 110, 210, 130, 255);
    }
    // Very short frames round to zero height, so each bar gets at least one pixel.
    const int h = std::max(1, heightOf(ms));
    const SDL_Rect bar{left + static_cast<int>(i) * kBarWidth, bottom - h, kBarWidth, h};
    SDL_RenderFillRect(renderer, &bar);
  }
  // Drawn after the bars so that tall ones do not hide the lines.
  SDL_SetRenderDrawColor(renderer, 255, 255, 255, 110);
  for (const double ms : {kSixtyFpsMs, kThirtyFpsMs}) {
    const int y = bottom - heightOf(ms);
    SDL_RenderDrawLine(renderer, left, y, left + graphWidth - 1, y);
  }
  char line[64];
  std::snprintf(line, sizeof line, "%.0f fps   worst %.1f ms", Fps(), WorstMs());
  const RenderedText& text = texts.Get(line, {16});
  if (text.texture) {
    SDL_SetTextureColorMod(text.texture, 235, 235, 235);
    const SDL_Rect where{left, panel.y + kMargin, text.width, text.height};
    SDL_RenderCopy(renderer, text.texture, nullptr, &where);
  }
}

}  // namespace gelbound
