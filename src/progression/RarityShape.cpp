/*
 * Looks up the frame's current colour in the rarity table and uses its position to pick the
 * picture, while OnEnable keeps the comfort option for Update to test.
 */
#include "progression/RarityShape.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/engine/Engine.h"
#include "profile/ComfortOptions.h"

namespace gelbound {

void RarityShape::OnEnable() { wanted_ = ComfortOptions::Read(Prefs(), GetEngine().GetSettings()).rarityShapes; }

void RarityShape::Update() {
  Image* mark = GetComponent<Image>();
  if (!mark) return;
  // Colours must match exactly. No frame, or a colour not listed, gives end() and hides the mark.
  const auto rarity = frame ? std::find(rarityColours.begin(), rarityColours.end(), frame->color) : rarityColours.end();
  const auto index = static_cast<std::size_t>(rarity - rarityColours.begin());
  const bool shown = wanted_ && rarity != rarityColours.end() && index < shapes.size();
  mark->SetEnabled(shown);
  if (shown) mark->sprite = shapes[index];
}

void RarityShape::VisitRefs(RefVisitor& visit) { visit(frame); }

}  // namespace gelbound
