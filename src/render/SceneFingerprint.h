#pragma once

#include <cstdint>

namespace gelbound {

class Scene;

// A fingerprint of everything a frame of `scene` would show: every object's
// place and, for the UI, every rect, colour, picture, text and control
// state. Two equal fingerprints draw the same frame, so an unchanged menu
// need not be drawn again.
std::uint64_t SceneFingerprint(const Scene& scene);

}  // namespace gelbound
