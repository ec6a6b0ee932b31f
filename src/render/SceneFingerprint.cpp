/*
 * Feeds the scene's own state hash, then the values of each UI node VisitUi hands over, into one
 * running 64-bit hash. The order of feeding counts, so the same values in another order give
 * another result. A new UI property that affects drawing has to be added to AddNode, or a change
 * in it goes unnoticed.
 */
#include "render/SceneFingerprint.h"

#include <string>

#include "platform/core/Scene.h"
#include "platform/input/Joystick.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "render/UiWalk.h"

namespace gelbound {

namespace {

// FNV-1a over the values fed to it.
class Hash {
 public:
  // Hashes the object's raw bytes, so it suits types without padding. A pointer contributes its
  // address, not what it points at.
  template <class T>
  void Add(const T& value) {
    Bytes(&value, sizeof value);
  }
  void Add(const std::string& text) {
    Bytes(text.data(), text.size());
    // The length marks where the text ends: without it "ab" then "c" would feed the same bytes as
    // "a" then "bc".
    Add(text.size());
  }
  void Add(const Color& c) {
    for (float v : {c.r, c.g, c.b, c.a}) Add(v);
  }
  void Add(const Rect& r) {
    for (float v : {r.x, r.y, r.width, r.height}) Add(v);
  }
  std::uint64_t Value() const { return value_; }

 private:
  void Bytes(const void* data, std::size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) value_ = (value_ ^ p[i]) * 1099511628211ull;
  }
  std::uint64_t value_ = 1469598103934665603ull;
};

void AddNode(Hash& hash, const UiNode& node) {
  const GameObject& o = node.object;
  // The address tells apart objects with equal values, and ties the result to this run of the
  // program.
  hash.Add(&o);
  hash.Add(node.rect);
  if (node.clip) hash.Add(*node.clip);
  // A disabled image or text adds nothing, so switching one on or off changes the sequence fed.
  if (const Image* image = o.GetComponent<Image>(); image && image->IsEnabled()) {
    hash.Add(image->color);
    hash.Add(image->sprite);
  }
  if (const Text* text = o.GetComponent<Text>(); text && text->IsEnabled()) {
    hash.Add(text->text);
    hash.Add(text->color);
    hash.Add(text->fontSize);
  }
  if (const Button* b = o.GetComponent<Button>()) {
    hash.Add(b->interactable);
    hash.Add(b->hovered);
    hash.Add(b->pressed);
    hash.Add(b->highlighted);
  }
  if (const Slider* s = o.GetComponent<Slider>()) hash.Add(s->value());
  if (const Dropdown* d = o.GetComponent<Dropdown>()) {
    hash.Add(d->value());
    hash.Add(d->expanded);
  }
  if (const InputField* f = o.GetComponent<InputField>()) {
    hash.Add(f->text());
    hash.Add(f->focused);
  }
  if (const GridLayoutGroup* g = o.GetComponent<GridLayoutGroup>()) hash.Add(g->scroll);
  for (const Joystick* stick : o.GetComponents<Joystick>()) {
    hash.Add(stick->baseCentre);
    hash.Add(stick->handleOffset);
  }
}

}  // namespace

std::uint64_t SceneFingerprint(const Scene& scene) {
  Hash hash;
  hash.Add(scene.StateHash());
  VisitUi(scene, [&hash](const UiNode& node) { AddNode(hash, node); });
  return hash.Value();
}

}  // namespace gelbound
