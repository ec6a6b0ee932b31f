#include "render/art/PictureBook.h"

#include "render/art/CreatureArt.h"
#include "render/art/ItemArt.h"
#include "render/art/SvgPicture.h"
#include "render/art/UiArt.h"
#include "render/art/WorldArt.h"

namespace gelbound {

PictureBook& PictureBook::Shared() {
  static PictureBook book;
  return book;
}

PictureBook::PictureBook() {
  AddItemArt(*this);
  AddCreatureArt(*this);
  AddWorldArt(*this);
  AddUiArt(*this);
}

void PictureBook::Add(const std::string& id, int width, int height, Painter paint, int border) {
  recipes_[id] = Recipe{width, height, border, std::move(paint)};
}

const Picture* PictureBook::Find(const std::string& id) {
  if (auto it = painted_.find(id); it != painted_.end()) return &it->second;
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
  Canvas canvas(recipe->second.width, recipe->second.height, false);
  recipe->second.paint(canvas);
  return SvgOf(canvas, canvas.width(), canvas.height());
}

std::vector<std::string> PictureBook::Ids() const {
  std::vector<std::string> ids;
  for (const auto& [id, recipe] : recipes_) ids.push_back(id);
  return ids;
}

}  // namespace gelbound
