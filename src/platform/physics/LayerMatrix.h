#pragma once

#include <array>
#include <cstdint>

namespace gelbound {

// Which of the 32 object layers touch each other. Every pair touches until
// told otherwise; the relation is symmetric.
class LayerMatrix {
 public:
  static constexpr int kLayerCount = 32;

  LayerMatrix();

  // A layer outside 0..31 touches nothing.
  bool Collides(int a, int b) const;
  // The layers `layer` touches, one bit each.
  std::uint32_t Mask(int layer) const;
  // Out-of-range layers are ignored.
  void SetCollision(int a, int b, bool collide);
  void IgnoreLayerCollision(int a, int b, bool ignore = true) { SetCollision(a, b, !ignore); }

  static bool IsValidLayer(int layer) { return layer >= 0 && layer < kLayerCount; }

 private:
  std::array<std::uint32_t, kLayerCount> rows_;
};

}  // namespace gelbound
