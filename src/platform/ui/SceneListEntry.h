#pragma once

#include <cstdint>

namespace gelbound {

// A component's place in one of the scene's drawing lists (SpriteList,
// CanvasList), kept on the component. It is never copied: an instance of a
// template is a new member, later in the scene's order, and so is a kept
// copy made new again from its template (assigned, while it is out of the lists).
class SceneListEntry {
 public:
  SceneListEntry() : sequence_(NextSequence()) {}
  SceneListEntry(const SceneListEntry&) : SceneListEntry() {}
  SceneListEntry& operator=(const SceneListEntry&) {
    sequence_ = NextSequence();
    return *this;
  }

  // The scene's order: components made earlier come first.
  std::uint64_t Sequence() const { return sequence_; }
  bool Listed() const { return index_ >= 0; }
  // Where the list keeps it; -1 while it is out.
  int Index() const { return index_; }
  void SetIndex(int index) { index_ = index; }

 private:
  static std::uint64_t NextSequence();

  std::uint64_t sequence_;
  int index_ = -1;
};

}  // namespace gelbound
