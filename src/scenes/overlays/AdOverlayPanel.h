#pragma once

namespace gelbound {

class GameObject;
class Scene;

// The advert on screen: a hidden full-screen panel ("AdvertPanel") that
// takes every tap while it is shown, with the house advert's card (picture,
// title, line), the countdown, the close button ("ButtonCloseAdvert") and
// the question asked before a rewarded advert is closed early
// ("AdvertConfirm", with "ButtonLoseReward" and "ButtonKeepWatching"). Build
// it last in every scene that shows adverts, so it lies above the rest; an
// advert still on screen when the scene changes shows on in the next one.
//
// Pictures: whatever the house adverts name ("class/N", "floor/dungeon",
// "boss/N"), "ui/frame".
GameObject* BuildAdOverlay(Scene& scene);

}  // namespace gelbound
