/*
 * Keeps a recipe for each picture id and turns it into pixels or SVG on request. The constructor
 * gathers the recipes from the art modules; Find paints an id once and keeps the result, while
 * Paint and Svg run the painter afresh on each call. Hurt versions have no recipe of their own
 * here: Find derives them from the finished base picture.
 */
#include "render/art/PictureBook.h"

#include "render/art/CreatureArt.h"
#include "render/art/DungeonArt.h"
#include "render/art/ItemArt.h"
#include "render/art/SvgPicture.h"
#include "render/art/UiArt.h"
#include "render/art/WorldArt.h"

namespace gelbound {

namespace {

constexpr std::string_view kHurt = "hurt/";

// The hurt flash of a picture: its light parts blaze white while the dark
// outline stays, so the shape still reads during the flash and the flash
// reads over any body colour in a crowd.
Picture Hurt(const Picture& base) {
  Picture hurt = base;
  for (std::uint32_t& p : hurt.argb) {
    const std::uint32_t a = p >> 24;
    const float r = ((p >> 16) & 0xFF) / 255.0f;
    const float g = ((p >> 8) & 0xFF) / 255.0f;
    const float b = (p & 0xFF) / 255.0f;
    const float light = 0.3f * r + 0.59f * g + 0.11f * b;
    // Outline ink has a lightness of about 0.12 and stays as it is. Brighter pixels move 80% of
    // the way to white, so a channel of 107 becomes 225; alpha is kept.
    if (a == 0 || light < 0.22f) continue;
    const auto whiten = [](float v) { return static_cast<std::uint32_t>((v + (1.0f - v) * 0.8f) * 255.0f + 0.5f); };
    p = (a << 24) | (whiten(r) << 16) | (whiten(g) << 8) | whiten(b);
  }
  return hurt;
}

}  // namespace

PictureBook& PictureBook::Shared() {
  static PictureBook book;
  return book;
}

PictureBook::PictureBook() {
  AddItemArt(*this);
  AddCreatureArt(*this);
  AddWorldArt(*this);
  AddUiArt(*this);
  AddDungeonArt(*this);
}

void PictureBook::Add(const std::string& id, int width, int height, Painter paint, int border) {
  // A repeated id replaces the earlier recipe, but a picture Find has already kept stays as
  // painted.
  recipes_[id] = Recipe{width, height, border, std::move(paint)};
}

bool PictureBook::Has(const std::string& id) const {
  return recipes_.contains(id) || (id.starts_with(kHurt) && recipes_.contains(id.substr(kHurt.size())));
}

const Picture* PictureBook::Find(const std::string& id) {
  // Entries are not erased, and unordered_map keeps its elements in place when it grows, so
  // returned pointers stay valid as more pictures are added.
  if (auto it = painted_.find(id); it != painted_.end()) return &it->second;
  if (id.starts_with(kHurt)) {
    const Picture* base = Find(id.substr(kHurt.size()));
    return base ? &painted_.emplace(id, Hurt(*base)).first->second : nullptr;
  }
  auto recipe = recipes_.find(id);
  if (recipe == recipes_.end()) return nullptr;
  auto picture = Paint(id, recipe->second.width, recipe->second.height);
  return &painted_.emplace(id, std::move(*picture)).first->second;
}

std::optional<Picture> PictureBook::Paint(const std::string& id, int width, int height) const {
  auto recipe = recipes_.find(id);
  if (recipe == recipes_.end()) return std::nullopt;
  Canvas canvas(width, height);
  recipe->second.paint(canvas);
  return Picture{canvas.width(), canvas.height(), recipe->second.border, canvas.Argb()};
}

std::optional<std::string> PictureBook::Svg(const std::string& id) const {
  auto recipe = recipes_.find(id);
  if (recipe == recipes_.end()) return std::nullopt;
  // The false skips pixel work, since SvgOf reads only the layers.
  Canvas canvas(recipe->second.width, recipe->second.height, false);
  recipe->second.paint(canvas);
  return SvgOf(canvas, canvas.width(), canvas.height());
}

std::vector<std::string> PictureBook::Ids() const {
  std::vector<std::string> ids;
  // The ids come out sorted, as recipes_ is a std::map; derived hurt ids are not listed.
  for (const auto& [id, recipe] : recipes_) ids.push_back(id);
  return ids;
}

}  // namespace gelbound
