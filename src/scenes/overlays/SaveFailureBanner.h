#pragma once

namespace gelbound {

class Scene;

// A banner across the top of the screen, above everything else the scene
// holds, shown by a SaveFailureBannerView while the preferences cannot be
// saved ("SaveFailureBanner", its panel the child "Panel"). Added to every
// scene once it is built.
void BuildSaveFailureBanner(Scene& scene);

}  // namespace gelbound
