/*
 * Exercises the lifetime rules of a scene on a running engine: what is destroyed along with what,
 * when hooks run, what searches find and how frames divide into fixed steps. Small components
 * defined here act or take notes from inside their hooks, and the tests read the result
 * afterwards. Destroy marks an object at once, but it can still be used until the next frame
 * removes it, hence the Frames(1) between the two kinds of check. An empty string from Validate is
 * the passing result.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Time.h"
#include "support/EngineFixture.h"

namespace gelbound {
namespace {

using testing::EngineFixture;

// What a dying object's hook may do with the object it is on.
enum class Adopt { CreateChild, InstantiateUnder, ReparentOnto };

// In OnDisable or OnDestroy, puts a new object under its own dying object.
class AdoptsWhileDying : public ComponentOf<AdoptsWhileDying> {
 public:
  Adopt how = Adopt::CreateChild;
  bool inDisable = false;
  GameObject* effect = nullptr;                 // a template, or a live object to take in
  std::optional<ObjectRef>* adopted = nullptr;  // outlives the component

  // Only one of the two hooks acts, picked by inDisable, so both moments of dying are covered by
  // the same component.
  void OnDisable() override {
    if (inDisable) Take();
  }
  void OnDestroy() override {
    if (!inDisable) Take();
  }

 private:
  void Take() {
    switch (how) {
      case Adopt::CreateChild: *adopted = GetScene().CreateObject("spark", gameObject()); break;
      case Adopt::InstantiateUnder: *adopted = GetScene().Instantiate(effect, &transform()); break;
      case Adopt::ReparentOnto:
        // Unlike the other two ways, this makes nothing new: an object that was alive on its own
        // is pulled into the dying tree.
        effect->transform.SetParent(&transform());
        *adopted = effect;
        break;
    }
  }
};

class DestroyFlushTest : public EngineFixture {};

TEST_F(DestroyFlushTest, AnObjectPutUnderADyingObjectByItsHooksGoesWithIt) {
  for (const Adopt how : {Adopt::CreateChild, Adopt::InstantiateUnder, Adopt::ReparentOnto}) {
    for (const bool inDisable : {false, true}) {
      // Numbers the six combinations 0 to 5; InstantiateUnder from OnDisable, for example, is 1 *
      // 2 + 1 = 3.
      SCOPED_TRACE(static_cast<int>(how) * 2 + inDisable);
      AdoptsWhileDying* dying = nullptr;
      // Two separate answers: has_value proves that the hook ran at all, while the reference
      // inside turns false once its object is gone.
      std::optional<ObjectRef> adopted;
      Scene& scene = Load([&](Scene& s) {
        GameObject* enemy = s.CreateObject("enemy");
        s.CreateObject("pivot", enemy);
        dying = enemy->AddComponent<AdoptsWhileDying>();
        dying->how = how;
        dying->inDisable = inDisable;
        dying->adopted = &adopted;
        // ReparentOnto needs a live object because a template cannot be moved into the live scene;
        // InstantiateUnder needs a source to copy. CreateChild ignores it.
        dying->effect = how == Adopt::ReparentOnto ? s.CreateObject("loose") : s.CreateTemplate("MagicDestroy");
      });
      Frames(1);
      const auto liveBefore = ObjectTable::LiveCount();
      scene.Destroy(dying->gameObject());
      Frames(1);
      EXPECT_EQ(scene.Validate(), "");
      ASSERT_TRUE(adopted.has_value());
      EXPECT_FALSE(*adopted) << "made or moved under a dying object, it dies with it";
      // The enemy and its pivot, and the loose object taken in; a new one came and went.
      EXPECT_EQ(ObjectTable::LiveCount(), liveBefore - (how == Adopt::ReparentOnto ? 3 : 2));
    }
  }
}

TEST_F(DestroyFlushTest, AChildMovedAwayAfterItsParentWasDestroyedStillGoes) {
  GameObject* enemy = nullptr;
  GameObject* pivot = nullptr;
  GameObject* other = nullptr;
  Scene& scene = Load([&](Scene& s) {
    enemy = s.CreateObject("enemy");
    pivot = s.CreateObject("pivot", enemy);
    other = s.CreateObject("other");
  });
  Frames(1);
  // A reference rather than the raw pointer, which must not be read once the frame has removed
  // pivot.
  const ObjectRef pivotRef = pivot;
  scene.Destroy(enemy);
  // Pivot was marked together with its parent, so leaving the dying tree does not save it. It must
  // also be unlinked from its new parent, which ends with no children.
  pivot->transform.SetParent(&other->transform);
  EXPECT_TRUE(pivot->IsDestroyed()) << "decided when Destroy was called";
  Frames(1);
  EXPECT_FALSE(pivotRef);
  EXPECT_EQ(other->transform.childCount(), 0);
  EXPECT_EQ(scene.Validate(), "");
}

// Notes, in its unload hooks, which scene the engine says is active.
class SeesTheActiveScene : public ComponentOf<SeesTheActiveScene> {
 public:
  // Static, so the notes outlast the component that the unload destroys. They also outlast a test,
  // so the test clears them first.
  static inline std::vector<std::string> seen;
  void OnDisable() override { Note(); }
  void OnDestroy() override { Note(); }

 private:
  void Note() {
    Scene* active = Engine::Current().ActiveScene();
    // The pointers are compared first, so an active scene that is null or a different one is noted
    // as "elsewhere" and its name is never asked for.
    seen.push_back(active == &GetScene() ? SceneManager::GetActiveScene().name() : "elsewhere");
  }
};

TEST_F(DestroyFlushTest, UnloadHooksSeeTheirSceneStillActive) {
  SeesTheActiveScene::seen.clear();
  Load([](Scene& s) { s.CreateObject("a")->AddComponent<SeesTheActiveScene>(); }, "first");
  engine.RegisterScene("second", [](Scene&) {});
  ASSERT_TRUE(engine.LoadSceneNow("second"));
  // Two notes from the one component, OnDisable and then OnDestroy. A switch of the active scene
  // made too early would leave "elsewhere" here.
  EXPECT_EQ(SeesTheActiveScene::seen, (std::vector<std::string>{"first", "first"}));
}

// Parents first, each seeing its children already active.
class SeesItsChildren : public ComponentOf<SeesItsChildren> {
 public:
  static inline std::vector<std::string> journal;
  void OnEnable() override {
    std::string entry = gameObject()->name + ":";
    // Read during the parent's own hook: activating the tree one object at a time would still show
    // the children as inactive here.
    for (const Transform* child : transform().children()) {
      entry += child->gameObject()->activeInHierarchy() ? " active" : " inactive";
    }
    journal.push_back(entry);
  }
};

TEST_F(DestroyFlushTest, AShownSubtreeIsActiveThroughoutBeforeItsFirstOnEnable) {
  SeesItsChildren::journal.clear();
  GameObject* panel = nullptr;
  Load([&](Scene& s) {
    panel = s.CreateObject("panel");
    panel->AddComponent<SeesItsChildren>();
    GameObject* row = s.CreateObject("row", panel);
    row->AddComponent<SeesItsChildren>();
    s.CreateObject("cell", row)->AddComponent<SeesItsChildren>();
    // Hidden before the builder returns, so the load itself runs no OnEnable and the journal holds
    // only what the later SetActive causes.
    panel->SetActive(false);
  });
  panel->SetActive(true);
  // The cell has no children, so its entry ends at the colon.
  EXPECT_EQ(SeesItsChildren::journal, (std::vector<std::string>{"panel: active", "row: active", "cell:"}));
}

TEST_F(DestroyFlushTest, FindTakesAPathFromARootAndSkipsTheDying) {
  GameObject* a = nullptr;
  Scene& scene = Load([&](Scene& s) {
    GameObject* root = s.CreateObject("root");
    s.CreateObject("a", root);
    // A second "a", this time a root, so "/a" has to tell it from the child of the same name under
    // root.
    a = s.CreateObject("a");
    s.CreateObject("b", a);
  });
  EXPECT_EQ(scene.Find("/a"), a);
  EXPECT_EQ(scene.Find("/root/a"), scene.Find("root")->transform.Find("a")->gameObject());
  EXPECT_EQ(scene.Find("/b"), nullptr) << "a leading / names a root";
  EXPECT_EQ(scene.Find("a/b"), a->transform.Find("b")->gameObject());
  struct Marker : ComponentOf<Marker> {};
  a->AddComponent<Marker>();
  ASSERT_EQ(scene.FindObjectsOfType<Marker>().size(), 1u);
  // No frame follows, so the object and its child still exist, merely marked; the searches
  // themselves have to leave them out.
  scene.Destroy(a);
  EXPECT_EQ(scene.Find("/a"), nullptr);
  EXPECT_EQ(scene.Find("a/b"), nullptr);
  EXPECT_EQ(scene.FindObjectOfType<Marker>(), nullptr);
  EXPECT_TRUE(scene.FindObjectsOfType<Marker>().empty());
}

TEST_F(DestroyFlushTest, ATreeCannotBeMadeACycleNorMixedWithTemplates) {
  GameObject* enemy = nullptr;
  GameObject* pivot = nullptr;
  GameObject* prefab = nullptr;
  Scene& scene = Load([&](Scene& s) {
    enemy = s.CreateObject("enemy");
    pivot = s.CreateObject("pivot", enemy);
    prefab = s.CreateTemplate("prefab");
  });
  // A refused move leaves the old parent in place: none for enemy, which is a root, and enemy for
  // pivot.
  enemy->transform.SetParent(&pivot->transform);
  EXPECT_EQ(enemy->transform.parent(), nullptr) << "an object under its own child";
  enemy->transform.SetParent(&enemy->transform);
  EXPECT_EQ(enemy->transform.parent(), nullptr);
  pivot->transform.SetParent(&prefab->transform);
  EXPECT_EQ(pivot->transform.parent(), &enemy->transform) << "a live object into a template";
  prefab->transform.SetParent(&enemy->transform);
  EXPECT_EQ(prefab->transform.parent(), nullptr) << "a template into the live scene";
  // Has no effect on a template, which is why it can still be instantiated after the frame has
  // run.
  scene.Destroy(prefab);
  Frames(1);
  EXPECT_FALSE(prefab->IsDestroyed()) << "templates live as long as their scene";
  EXPECT_NE(scene.Instantiate(prefab), nullptr);
  EXPECT_EQ(scene.Validate(), "");
}

TEST_F(DestroyFlushTest, TheStepLengthIsTheOneTimeSays) {
  Load([](Scene&) {});
  // The setting is global, so it is put back after the frames have run; otherwise later tests
  // would step at 0.01 s too.
  const float saved = Time::fixedDeltaTime;
  Time::fixedDeltaTime = 0.01f;
  struct CountsSteps : ComponentOf<CountsSteps> {
    int steps = 0;
    float seen = 0.0f;
    void FixedUpdate() override {
      ++steps;
      // Inside a fixed step deltaTime must read as the step's 0.01, not the frame's 0.02.
      seen = Time::deltaTime;
    }
  };
  auto* counter = engine.ActiveScene()->CreateObject("c")->AddComponent<CountsSteps>();
  // Ten frames of 0.02 s make 0.2 s, which is 20 steps of 0.01 s.
  Frames(10, 0.02);
  Time::fixedDeltaTime = saved;
  EXPECT_EQ(counter->steps, 20);
  EXPECT_FLOAT_EQ(counter->seen, 0.01f);
}

TEST_F(DestroyFlushTest, HooksAddedByAFrameStartHookRunThatFrame) {
  std::vector<int> ran;
  engine.AddFrameStartHook([&] { ran.push_back(1); });
  engine.AddFrameStartHook([&] {
    ran.push_back(2);
    // True only in the first frame, when ran is {1, 2}; in the second it already has five entries
    // here, so the third hook is added once. The hook list grows while it is being run, which the
    // engine has to allow for.
    if (ran.size() == 2) engine.AddFrameStartHook([&] { ran.push_back(3); });
  });
  Load([](Scene&) {});
  Frames(2);
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 3, 1, 2, 3}));
}

struct Mob : ComponentOf<Mob> {
  int id = 0;
};
// Naming Mob as the second argument makes it the base, so Boss inherits id and a search for Mob
// must return it.
struct Boss : ComponentOf<Boss, Mob> {};

// Searches by type follow components as they come and go, in creation order,
// a base type finding its derived ones too.
TEST_F(DestroyFlushTest, SearchesByTypeFollowTheComponentsAsTheyComeAndGo) {
  Scene& scene = Load([](Scene& s) {
    for (int i = 0; i < 3; ++i) s.CreateObject("mob")->AddComponent<Mob>()->id = i;
  });
  const auto ids = [&](bool includeInactive) {
    std::vector<int> found;
    // Ids are kept in the order returned, so the comparisons below check the order as well as the
    // set.
    for (const Mob* m : scene.FindObjectsOfType<Mob>(includeInactive)) found.push_back(m->id);
    return found;
  };
  EXPECT_EQ(ids(false), (std::vector<int>{0, 1, 2}));
  GameObject* boss = scene.CreateObject("boss");
  boss->AddComponent<Boss>()->id = 3;
  EXPECT_EQ(ids(false), (std::vector<int>{0, 1, 2, 3})) << "a component made after the first search";
  EXPECT_EQ(scene.FindObjectOfType<Boss>()->id, 3);
  Mob* first = scene.FindObjectOfType<Mob>();
  first->gameObject()->SetActive(false);
  EXPECT_EQ(ids(false), (std::vector<int>{1, 2, 3}));
  // Including inactive objects brings id 0 back in its original first place, not at the end.
  EXPECT_EQ(ids(true), (std::vector<int>{0, 1, 2, 3}));
  scene.Destroy(boss);
  // Gone from searches before any frame has run; the check after the frame shows that asking for
  // inactive ones does not bring it back.
  EXPECT_EQ(scene.FindObjectOfType<Boss>(), nullptr);
  Frames(1);
  EXPECT_EQ(ids(true), (std::vector<int>{0, 1, 2}));
  GameObject* prefab = scene.CreateTemplate("prefab");
  prefab->AddComponent<Mob>()->id = 9;
  EXPECT_EQ(ids(true), (std::vector<int>{0, 1, 2})) << "templates are never found";
  scene.Instantiate(prefab);
  // The copy carries the template's id, 9, and comes last because it was created last.
  EXPECT_EQ(ids(true), (std::vector<int>{0, 1, 2, 9}));
  EXPECT_EQ(scene.Validate(), "");
}

}  // namespace
}  // namespace gelbound
