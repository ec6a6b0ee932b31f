#pragma once

namespace gelbound {

class GameObject;
class Scene;

// The object "achivmentsControll" that reports earned achievements while
// its scene runs and opens the services' screens; every scene in which
// achievements are earned or the screens are asked for carries one.
GameObject* BuildAchievementReporter(Scene& scene);

}  // namespace gelbound
