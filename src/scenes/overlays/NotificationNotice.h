#pragma once

namespace gelbound {

class GameObject;
class Scene;

// The in-game notice for notifications on display: a hidden panel near the
// top of `canvas` with the notification's text and a close button, shown by
// a NotificationNoticeView while any notification is on display. Returns the
// notice's root object ("NotificationNotice"); the panel is its child "Panel".
GameObject* BuildNotificationNotice(Scene& scene, GameObject* canvas);

}  // namespace gelbound
