/*
 * Stores the relation as one row of bits per layer, bit b of row a. SetCollision writes both
 * directions, so Collides needs to read just one.
 */
#include "platform/physics/LayerMatrix.h"

namespace gelbound {

LayerMatrix::LayerMatrix() { rows_.fill(~std::uint32_t{0}); }

bool LayerMatrix::Collides(int a, int b) const {
  // The range checks come first because they guard both the array index and the shift.
  return IsValidLayer(a) && IsValidLayer(b) && (rows_[static_cast<std::size_t>(a)] >> b & 1u) != 0;
}

std::uint32_t LayerMatrix::Mask(int layer) const {
  return IsValidLayer(layer) ? rows_[static_cast<std::size_t>(layer)] : 0u;
}

void LayerMatrix::SetCollision(int a, int b, bool collide) {
  if (!IsValidLayer(a) || !IsValidLayer(b)) return;
  auto set = [collide](std::uint32_t& row, int bit) {
    const std::uint32_t flag = std::uint32_t{1} << bit;
    row = collide ? row | flag : row & ~flag;
  };
  set(rows_[static_cast<std::size_t>(a)], b);
  set(rows_[static_cast<std::size_t>(b)], a);
}

}  // namespace gelbound
