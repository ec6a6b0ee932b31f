#pragma once

namespace gelbound {

class GameObject;
class Scene;

// The store's purchase sheet: a hidden full-screen panel ("StorePanel")
// that takes every tap while it is shown, with a sheet rising from the
// bottom edge that names the store, the product and its price, and the
// buttons "ButtonStoreBuy" and "ButtonStoreCancel" (Escape's). Build it last
// in a scene that sells, so that it lies above the rest.
GameObject* BuildStoreSheet(Scene& scene);

}  // namespace gelbound
