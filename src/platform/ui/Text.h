#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/ui/Color.h"

namespace gelbound {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

// A UTF-8 text drawn in its object's rect. "\n" breaks lines; with `wrap`
// long lines break at spaces to fit the rect's width.
class Text : public ComponentOf<Text> {
 public:
  std::string text;
  int fontSize = 24;  // reference layout pixels
  Color color = Color::White();
  TextAnchor alignment = TextAnchor::MiddleCenter;
  bool wrap = true;
  bool bold = false;
};

}  // namespace gelbound
