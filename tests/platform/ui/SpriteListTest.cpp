/*
 * Checks that a scene's SpriteList holds exactly the sprites that are enabled on active objects,
 * and that it yields them in draw order; the active camera and the CanvasList are covered too.
 * Tests build a scene in a Load callback, change it, run a frame where a destruction has to take
 * effect, and compare the names from Order with the expected sequence. ExpectValid adds the
 * consistency checks of the list and the scene themselves.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/ObjectPool.h"
#include "platform/core/Scene.h"
#include "platform/ui/Camera.h"
#include "platform/ui/CanvasList.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SpriteList.h"
#include "platform/ui/SpriteRenderer.h"
#include "support/EngineFixture.h"

namespace gelbound::testing {
namespace {

class SpriteListTest : public EngineFixture {
 protected:
  // The sorting fields are written after AddComponent. On a scene that is already running the
  // sprite has joined the list by then, so the list must take account of values set after joining.
  static SpriteRenderer* AddSprite(Scene& scene, const std::string& name, int layer = 0, int order = 0,
                                   GameObject* parent = nullptr) {
    auto* sprite = scene.CreateObject(name, parent)->AddComponent<SpriteRenderer>();
    sprite->sprite = "pickup/coin";
    sprite->sortingLayer = layer;
    sprite->sortingOrder = order;
    return sprite;
  }
  // Looked up on each call, because a later Load replaces the active scene and its services; a
  // kept reference would dangle.
  SpriteList& List() { return engine.ActiveScene()->Service<SpriteList>(); }
  // The names of the listed sprites, back to front.
  std::vector<std::string> Order() {
    std::vector<std::string> names;
    for (const SpriteRenderer* sprite : List().Ordered()) names.push_back(sprite->gameObject()->name);
    return names;
  }
  void ExpectValid() {
    // Compared with the empty string, so a failure prints the text that Validate returned.
    EXPECT_EQ(List().Validate(), "");
    EXPECT_EQ(engine.ActiveScene()->Validate(), "");
  }
};

using Names = std::vector<std::string>;

// Leaves a copy of `effect` where its object vanished, as a slime leaves a puddle.
class LeavesEffect : public ComponentOf<LeavesEffect> {
 public:
  GameObject* effect = nullptr;
  // Runs while objects are being destroyed, so the copy is added in the middle of a removal, or
  // even while the whole scene is going.
  void OnDestroy() override { GetScene().Instantiate(effect); }
};

TEST_F(SpriteListTest, SpritesAreListedExactlyWhileEnabledOnAnActiveObject) {
  GameObject* group = nullptr;
  GameObject* hidden = nullptr;
  // Off is a disabled sprite on an active object, and InHidden an enabled sprite under an inactive
  // parent. Either condition alone keeps a sprite out of the list.
  Load([&](Scene& s) {
    group = s.CreateObject("Group");
    AddSprite(s, "A", 0, 0, group);
    AddSprite(s, "B", 0, 0, group);
    AddSprite(s, "Off")->SetEnabled(false);
    hidden = s.CreateObject("Hidden");
    hidden->SetActive(false);
    AddSprite(s, "InHidden", 0, 0, hidden);
  });
  EXPECT_EQ(Order(), (Names{"A", "B"}));
  ExpectValid();

  SpriteRenderer* a = group->transform.Find("A")->gameObject()->GetComponent<SpriteRenderer>();
  a->SetEnabled(false);
  EXPECT_EQ(Order(), (Names{"B"}));
  // Switching the group off removes B but leaves its own enabled flag alone, so B comes back with
  // the group while A, disabled by itself, does not.
  group->SetActive(false);
  EXPECT_EQ(Order(), Names{});
  ExpectValid();

  group->SetActive(true);
  EXPECT_EQ(Order(), (Names{"B"})) << "A is still disabled";
  // These three join as InHidden, Off, A, the reverse of their places in the scene, so a list that
  // merely appended would fail the check below.
  hidden->SetActive(true);
  engine.ActiveScene()->Find("Off")->GetComponent<SpriteRenderer>()->SetEnabled(true);
  a->SetEnabled(true);
  EXPECT_EQ(Order(), (Names{"A", "B", "Off", "InHidden"})) << "back in the scene's order, not the order of joining";
  ExpectValid();
}

TEST_F(SpriteListTest, DestroyedAndUnloadedSpritesLeaveTheList) {
  Scene& scene = Load([](Scene& s) {
    GameObject* parent = AddSprite(s, "Parent")->gameObject();
    AddSprite(s, "Child", 0, 0, parent);
    AddSprite(s, "Other");
  });
  // Child goes with its parent, so this one call takes the list from three sprites to one when the
  // frame ends.
  scene.Destroy(scene.Find("Parent"));
  EXPECT_EQ(List().Count(), 3u) << "a destroyed object goes at the end of the frame";
  Frames(1);
  EXPECT_EQ(Order(), (Names{"Other"}));
  ExpectValid();

  // A sprite made and destroyed within a frame leaves no trace.
  SpriteRenderer* brief = AddSprite(scene, "Brief");
  // Other and the new sprite: joining takes effect at once, without a frame, unlike leaving by
  // destruction.
  EXPECT_EQ(List().Count(), 2u);
  scene.Destroy(brief->gameObject());
  Frames(1);
  EXPECT_EQ(Order(), (Names{"Other"}));
  ExpectValid();
  // Unloading disables every sprite before the list goes (the list asserts it).
  Load([](Scene& s) { AddSprite(s, "Next"); }, "next");
  EXPECT_EQ(Order(), (Names{"Next"}));
}

TEST_F(SpriteListTest, ASpriteMadeByOnDestroyIsListedUnlessTheSceneIsGoing) {
  Scene& scene = Load([](Scene& s) {
    GameObject* puddle = s.CreateTemplate("Puddle");
    puddle->AddComponent<SpriteRenderer>()->sprite = "projectile/acid";
    for (const char* name : {"Slime", "Boss"})
      AddSprite(s, name)->gameObject()->AddComponent<LeavesEffect>()->effect = puddle;
  });
  scene.Destroy(scene.Find("Slime"));
  // The puddle is created during the removal of Slime and must be listed by the end of that same
  // frame. It comes after Boss because it entered the scene later.
  Frames(1);
  EXPECT_EQ(Order(), (Names{"Boss", "Puddle"}));
  ExpectValid();
  // The boss's puddle is made while its scene goes: never woken, never listed
  // (the going list asserts that it is empty).
  Load([](Scene&) {}, "empty");
  EXPECT_EQ(Order(), Names{});
}

TEST_F(SpriteListTest, TemplatesAreNeverListedAndEachInstanceIsANewMember) {
  GameObject* shot = nullptr;
  Scene& scene = Load([&shot](Scene& s) {
    shot = s.CreateTemplate("Shot");
    auto* sprite = shot->AddComponent<SpriteRenderer>();
    sprite->sprite = "projectile/0";
    sprite->sortingOrder = 2;
    // A child of the template, so each Instantiate of Shot yields two sprites, and neither
    // template sprite may be listed itself.
    AddSprite(s, "Trail", 0, 0, shot);
    AddSprite(s, "Player", 0, 2);
  });
  EXPECT_EQ(Order(), (Names{"Player"}));
  GameObject* first = scene.Instantiate(shot);
  GameObject* second = scene.Instantiate(shot);
  // The trails have order 0 and go to the back. Player and both shots tie at 2, and Player comes
  // first because it was in the scene before them.
  EXPECT_EQ(Order(), (Names{"Trail", "Trail", "Player", "Shot", "Shot"}));
  EXPECT_FALSE(shot->GetComponent<SpriteRenderer>()->ListEntry().Listed());
  const auto* a = first->GetComponent<SpriteRenderer>();
  const auto* b = second->GetComponent<SpriteRenderer>();
  EXPECT_EQ(a->sprite, "projectile/0");
  EXPECT_EQ(a->sortingOrder, 2);
  // Each copy takes a sequence number of its own. If the template's number were copied along, both
  // shots would carry the same one and these comparisons would fail.
  EXPECT_LT(a->ListEntry().Sequence(), b->ListEntry().Sequence());
  EXPECT_GT(a->ListEntry().Sequence(), shot->GetComponent<SpriteRenderer>()->ListEntry().Sequence());
  ExpectValid();

  // A copy of a live instance is a member of its own too.
  GameObject* copy = scene.Instantiate(first);
  // Five sprites were listed, and the copy brings a Shot and a Trail, making 7. Destroying `first`
  // then takes its two away, back to 5.
  EXPECT_EQ(List().Count(), 7u);
  scene.Destroy(first);
  Frames(1);
  EXPECT_EQ(List().Count(), 5u);
  EXPECT_TRUE(copy->GetComponent<SpriteRenderer>()->ListEntry().Listed());
  ExpectValid();
}

// A kept copy made new (ObjectPool) draws as the newest, as a new copy would:
// a fresh splash lies over the older ones.
TEST_F(SpriteListTest, ARenewedCopyIsTheNewestMember) {
  GameObject* splash = nullptr;
  Scene& scene = Load([&splash](Scene& s) {
    splash = s.CreateTemplate("Splash");
    splash->AddComponent<SpriteRenderer>()->sprite = "effect/splat";
  });
  ObjectPool& pool = scene.Service<ObjectPool>();
  GameObject* first = pool.Take(splash, {}, Rotation::Identity());
  first->name = "first";
  pool.Take(splash, {}, Rotation::Identity())->name = "second";
  // Giving a copy back takes it off the list at once, with no frame in between.
  pool.GiveBack(first);
  EXPECT_EQ(Order(), (Names{"second"}));
  // Had the reused copy kept its old place, it would be listed before "second", which was taken
  // after it.
  pool.Take(splash, {}, Rotation::Identity())->name = "renewed";
  EXPECT_EQ(Order(), (Names{"second", "renewed"}));
  ExpectValid();
}

TEST_F(SpriteListTest, DrawOrderIsLayerThenOrderThenTheScenesOrder) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, int>> layerAndOrder;  // by creation
    Names backToFront;
  };
  // In "negative layers", s0 is (0, 0), s1 is (-1, 0) and s2 is (0, -5): layer -1 puts s1 at the
  // back, then order -5 puts s2 behind s0. In "layers first", s1 has the highest order, 9, but
  // stays behind s0 because layer 1 is below layer 2.
  const std::vector<Case> cases = {
      {"layers first", {{2, 0}, {1, 9}, {0, 5}}, {"s2", "s1", "s0"}},
      {"orders within a layer", {{0, 3}, {0, -1}, {0, 1}}, {"s1", "s2", "s0"}},
      {"ties keep the scene's order", {{0, 0}, {0, 0}, {0, 0}}, {"s0", "s1", "s2"}},
      {"negative layers", {{0, 0}, {-1, 0}, {0, -5}}, {"s1", "s2", "s0"}},
  };
  for (const Case& c : cases) {
    // Each row loads a scene of its own, so the sprites of the row before are gone and the names
    // can start again at s0.
    Load(
        [&c](Scene& s) {
          for (std::size_t i = 0; i < c.layerAndOrder.size(); ++i) {
            AddSprite(s, "s" + std::to_string(i), c.layerAndOrder[i].first, c.layerAndOrder[i].second);
          }
        },
        c.what);
    EXPECT_EQ(Order(), c.backToFront) << c.what;
  }
}

TEST_F(SpriteListTest, ChangedSortingFieldsReorderOnTheNextDraw) {
  Scene& scene = Load([](Scene& s) {
    AddSprite(s, "Floor", 0, -10);
    AddSprite(s, "Slime", 0, 0);
    AddSprite(s, "Hero", 0, 0);
  });
  EXPECT_EQ(Order(), (Names{"Floor", "Slime", "Hero"}));
  // The field is assigned without any call to the list, so the next Ordered has to reflect the
  // change by itself. Slime at 1 now draws over Hero at 0.
  scene.Find("Slime")->GetComponent<SpriteRenderer>()->sortingOrder = 1;  // walked in front
  EXPECT_EQ(Order(), (Names{"Floor", "Hero", "Slime"}));
  scene.Find("Floor")->GetComponent<SpriteRenderer>()->sortingLayer = 1;
  EXPECT_EQ(Order(), (Names{"Hero", "Slime", "Floor"}));
  scene.Find("Floor")->GetComponent<SpriteRenderer>()->sortingLayer = 0;
  scene.Find("Slime")->GetComponent<SpriteRenderer>()->sortingOrder = 0;
  EXPECT_EQ(Order(), (Names{"Floor", "Slime", "Hero"})) << "ties fall back to the scene's order";
  ExpectValid();
}

TEST_F(SpriteListTest, TheWorldIsSeenThroughTheFirstCameraOnInTheScenesOrder) {
  Scene& scene = Load([](Scene& s) {
    s.CreateObject("Main")->AddComponent<Camera>();
    s.CreateObject("Spare")->AddComponent<Camera>();
  });
  Camera* main = scene.Find("Main")->GetComponent<Camera>();
  Camera* spare = scene.Find("Spare")->GetComponent<Camera>();
  EXPECT_EQ(List().ActiveCamera(), main);
  main->SetEnabled(false);
  EXPECT_EQ(List().ActiveCamera(), spare);
  // Main is switched on after spare, so choosing by time of joining would keep spare; its place in
  // the scene has to decide.
  main->SetEnabled(true);
  EXPECT_EQ(List().ActiveCamera(), main) << "the earlier camera takes over again";
  ExpectValid();
  scene.Destroy(scene.Find("Main"));
  scene.Destroy(scene.Find("Spare"));
  Frames(1);
  // With no camera left the result is null, which callers must be ready for.
  EXPECT_EQ(List().ActiveCamera(), nullptr);
}

TEST_F(SpriteListTest, CanvasesAreTheUiObjectsWithNoUiAbove) {
  Scene& scene = Load([](Scene& s) {
    GameObject* hud = s.CreateObject("Hud");
    hud->AddComponent<RectTransform>();
    GameObject* group = s.CreateObject("Group", hud);  // not a UI object itself
    // Bar's direct parent is no UI object, but Hud further up is, so Bar is not a canvas. The
    // search for UI above must go past the parent.
    s.CreateObject("Bar", group)->AddComponent<RectTransform>();
    s.CreateObject("Label", hud)->AddComponent<RectTransform>();
    GameObject* enemy = s.CreateObject("Enemy");
    s.CreateObject("HealthBar", enemy)->AddComponent<RectTransform>();
    for (int i = 0; i < 50; ++i) s.CreateObject("Rock");
  });
  std::vector<std::string> names;
  for (RectTransform* canvas : scene.Service<CanvasList>().Canvases()) names.push_back(canvas->gameObject()->name);
  EXPECT_EQ(names, (Names{"Hud", "HealthBar"}));
  // Count covers all listed UI objects, not just canvases: Hud, Bar, Label and HealthBar make 4,
  // and the rocks add none. Switching Hud off takes Bar and Label along and leaves HealthBar.
  EXPECT_EQ(scene.Service<CanvasList>().Count(), 4u);
  scene.Find("Hud")->SetActive(false);
  EXPECT_EQ(scene.Service<CanvasList>().Count(), 1u);
  EXPECT_EQ(scene.Service<CanvasList>().Validate(), "");
}

}  // namespace
}  // namespace gelbound::testing
