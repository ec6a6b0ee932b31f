#pragma once

namespace gelbound {

class GameObject;
class Scene;

// The game services' achievements and leaderboards screen: a hidden panel
// ("GameServicesPanel") with a title, a row per achievement or leaderboard
// and a close button ("ButtonCloseGameServices"), shown while the services
// have a screen open. Build it last in a scene, so it lies above the rest.
GameObject* BuildGameServicesOverlay(Scene& scene);

}  // namespace gelbound
