#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/ui/Color.h"

namespace gelbound {

// A picture (by id, from the frontend's art) or a plain panel of colour,
// drawn in its object's rect and tinted by `color`.
class Image : public ComponentOf<Image> {
 public:
  std::string sprite;  // empty: a plain rectangle
  Color color = Color::White();
  bool preserveAspect = false;
  // Stops taps from reaching widgets beneath it.
  bool raycastTarget = true;
};

}  // namespace gelbound
