/*
 * Lays out, draws and hit-tests the playback strip along the bottom of the output. Layout turns
 * the output size into a list of boxes, and both Draw and Hit walk that list, so a click lands on
 * what was painted as long as both are given the same width and height. Nothing is kept between
 * calls: the playing state comes in with State, and Hit hands back an action for the caller to
 * carry out.
 */
#include "render/WatchBar.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/core/Translation.h"
#include "render/RenderPrimitives.h"
#include "render/TextCache.h"
#include "scenes/widgets/MenuWidgets.h"

namespace gelbound {

namespace {

constexpr float kBarHeight = 64.0f;  // in reference pixels, 720 to the screen's height
constexpr float kGap = 10.0f;
constexpr float kButtonWidth = 120.0f;
constexpr float kSpeedWidth = 64.0f;
constexpr float kTimeWidth = 170.0f;
constexpr int kFontSize = 22;
constexpr Color kBarColor = Color::Rgb(16, 18, 30, 216);

// Rounds to whole seconds before splitting, so 59.6 reads 1:00 and not 0:60. Negative times read
// 0:00, and minutes run on past 59: 3600 gives 60:00.
std::string Clock(double seconds) {
  const long whole = std::lround(std::max(0.0, seconds));
  char text[32];
  std::snprintf(text, sizeof text, "%ld:%02ld", whole / 60, whole % 60);
  return text;
}

// Centres the caption at its own rendered size, unscaled, so one wider than the box spills over
// both sides.
void DrawCaption(SDL_Renderer* renderer, TextCache& texts, const std::string& caption, const Rect& box, int size) {
  const RenderedText& text = texts.Get(caption, {size, true});
  if (!text.texture) return;
  const SDL_Rect where{static_cast<int>(box.x + (box.width - text.width) / 2),
                       static_cast<int>(box.y + (box.height - text.height) / 2), text.width, text.height};
  SDL_SetTextureColorMod(text.texture, 240, 240, 240);
  SDL_RenderCopy(renderer, text.texture, nullptr, &where);
}

// Zero means the place sets no speed; Draw relies on it to tell the speed buttons from the rest.
int SpeedOf(WatchBar::Action action) {
  switch (action) {
    case WatchBar::Action::Speed1: return 1;
    case WatchBar::Action::Speed2: return 2;
    case WatchBar::Action::Speed4: return 4;
    default: return 0;
  }
}

}  // namespace

// Sizes scale with the height alone, and spare width goes to the seek bar. At 1280 by 720 the four
// left buttons leave x at 362 and Back starts at 1150, so the seek bar gets 1150 - 362 - 180 =
// 608; the 180 is held free for the time text and a gap. In a narrow window the seek width stops
// at zero instead of going negative.
std::vector<WatchBar::Place> WatchBar::Layout(int width, int height) const {
  const float scale = static_cast<float>(height) / 720.0f;
  const float barHeight = kBarHeight * scale;
  const float top = static_cast<float>(height) - barHeight + kGap * scale;
  const float rowHeight = barHeight - 2 * kGap * scale;
  std::vector<Place> places;
  float x = kGap * scale;
  const auto add = [&](Action action, float w) {
    places.push_back({action, x, top, w * scale, rowHeight});
    x += (w + kGap) * scale;
  };
  add(Action::TogglePause, kButtonWidth);
  add(Action::Speed1, kSpeedWidth);
  add(Action::Speed2, kSpeedWidth);
  add(Action::Speed4, kSpeedWidth);
  const float backX = static_cast<float>(width) - (kButtonWidth + kGap) * scale;
  const float seekWidth = std::max(0.0f, backX - x - (kTimeWidth + kGap) * scale);
  places.push_back({Action::Seek, x, top, seekWidth, rowHeight});
  places.push_back({Action::Back, backX, top, kButtonWidth * scale, rowHeight});
  return places;
}

void WatchBar::Draw(SDL_Renderer* renderer, TextCache& texts, int width, int height, const State& state) const {
  const float scale = static_cast<float>(height) / 720.0f;
  const int fontSize = std::max(10, static_cast<int>(std::lround(kFontSize * scale)));
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  const float barHeight = kBarHeight * scale;
  FillRect(renderer, {0.0f, static_cast<float>(height) - barHeight, static_cast<float>(width), barHeight}, kBarColor);
  for (const Place& place : Layout(width, height)) {
    const Rect box{place.x, place.y, place.width, place.height};
    if (place.action == Action::Seek) {
      const float middle = box.y + box.height / 2;
      FillRect(renderer, {box.x, middle - 3 * scale, box.width, 6 * scale}, menu_colors::ButtonFace);
      // A total of zero counts as not begun, which avoids the division; a time past the end holds
      // the marker at the right.
      const double done = state.totalSeconds > 0.0 ? std::clamp(state.seconds / state.totalSeconds, 0.0, 1.0) : 0.0;
      const float at = box.x + static_cast<float>(done) * box.width;
      FillRect(renderer, {box.x, middle - 3 * scale, at - box.x, 6 * scale}, menu_colors::Accent);
      FillRect(renderer, {at - 6 * scale, box.y, 12 * scale, box.height}, menu_colors::Marker);
      DrawCaption(renderer, texts, Clock(state.seconds) + " / " + Clock(state.totalSeconds),
                  {box.x + box.width + kGap * scale, box.y, kTimeWidth * scale, box.height}, fontSize);
      continue;
    }
    const int speed = SpeedOf(place.action);
    const bool chosen = speed == state.speed;
    FillRect(renderer, box, chosen ? menu_colors::Accent : menu_colors::ButtonFace);
    std::string caption;
    if (place.action == Action::TogglePause) caption = state.paused ? Tr("Play") : Tr("Pause");
    if (place.action == Action::Back) caption = Tr("Back");
    if (speed > 0) caption = "×" + std::to_string(speed);
    DrawCaption(renderer, texts, caption, box, fontSize);
  }
}

// Edges count as inside, and a click in a gap or on the time text gives None. `*fraction` is
// written for Seek alone, so the pointer must be valid and its value means nothing after another
// action.
WatchBar::Action WatchBar::Hit(Vector2 at, int width, int height, double* fraction) const {
  for (const Place& place : Layout(width, height)) {
    if (at.x < place.x || at.x > place.x + place.width || at.y < place.y || at.y > place.y + place.height) continue;
    if (place.action == Action::Seek) *fraction = place.width > 0.0f ? (at.x - place.x) / place.width : 0.0;
    return place.action;
  }
  return Action::None;
}

}  // namespace gelbound
