#pragma once

namespace gelbound {

class Button;
class GameObject;
class Scene;

// The settings, an overlay opened by `opener`: the music and the effect
// volume sliders, from silence at the left end (-30 dB) to full (0 dB), and
// the comfort options and the language of this device, and, in a browser,
// whether it keeps the saves for good. The MenuController that applies the
// volumes sits on the screen's root, which stays active while the overlay
// is closed, so the volumes apply from the menu's first frame; the
// ComfortSettings that keeps the options sits beside it.
GameObject* BuildSettingsScreen(Scene& scene, GameObject* canvas, Button& opener);

}  // namespace gelbound
