/*
 * Records the hooks that components receive and compares the journal with the exact expected
 * order. Tests build a scene through Load, where hooks wait until the build is done, and then
 * advance the engine frame by frame. Between the steps they clear the journal, so each comparison
 * covers one stage. The order checked is Awake and OnEnable, then Start, fixed steps and Update,
 * and at the end OnDisable and OnDestroy. Object counts from ObjectTable show whether destroyed
 * objects and unloaded scenes give their slots back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Time.h"
#include "support/EngineFixture.h"

namespace gelbound {
namespace {

using testing::EngineFixture;

// Shared by the recorders of a test and outliving their scenes, so hooks run during an unload can
// still be read afterwards.
std::vector<std::string> journal;

// Writes every hook it gets into the journal, under its own name.
class Recorder : public ComponentOf<Recorder> {
 public:
  std::string id = "r";

  void Awake() override { journal.push_back(id + ".Awake"); }
  void OnEnable() override { journal.push_back(id + ".OnEnable"); }
  void OnDisable() override { journal.push_back(id + ".OnDisable"); }
  void Start() override { journal.push_back(id + ".Start"); }
  void FixedUpdate() override { journal.push_back(id + ".FixedUpdate"); }
  void Update() override { journal.push_back(id + ".Update"); }
  void OnDestroy() override { journal.push_back(id + ".OnDestroy"); }
};

class LifecycleTest : public EngineFixture {
 protected:
  // GoogleTest makes a new fixture for each test, so clearing here keeps entries of an earlier
  // test out.
  LifecycleTest() { journal.clear(); }
  Recorder* Add(GameObject* object, const std::string& id) {
    auto* r = object->AddComponent<Recorder>();
    // The id is set after AddComponent, which is early enough because callers add during the
    // build, before a hook can write the default "r".
    r->id = id;
    return r;
  }
};

TEST_F(LifecycleTest, BuildCallsAwakeAndOnEnableThenStartBeforeTheFirstUpdate) {
  Load([&](Scene& scene) {
    GameObject* a = scene.CreateObject("a");
    Add(a, "a1");
    Add(a, "a2");
    Add(scene.CreateObject("b"), "b");
    EXPECT_TRUE(journal.empty()) << "no hook runs while the scene is being built";
  });
  // Awake and OnEnable come as a pair for one component before the next one wakes, in the order of
  // creation.
  EXPECT_EQ(journal,
            (std::vector<std::string>{"a1.Awake", "a1.OnEnable", "a2.Awake", "a2.OnEnable", "b.Awake", "b.OnEnable"}));
  journal.clear();
  // A frame of 0.02 seconds holds exactly one fixed step, so FixedUpdate appears once. The shorter
  // kFrame would give none on a new scene.
  engine.Tick(0.02);
  EXPECT_EQ(journal, (std::vector<std::string>{"a1.Start", "a2.Start", "b.Start", "a1.FixedUpdate", "a2.FixedUpdate",
                                               "b.FixedUpdate", "a1.Update", "a2.Update", "b.Update"}));
}

TEST_F(LifecycleTest, AComponentDisabledAtBuildStartsOnlyAfterItIsEnabled) {
  Recorder* late = nullptr;
  Load([&](Scene& scene) {
    late = Add(scene.CreateObject("a"), "late");
    late->SetEnabled(false);
  });
  Frames(3);
  // Disabling the component holds back OnEnable, Start and the updates but not Awake, because its
  // object is active.
  EXPECT_EQ(journal, (std::vector<std::string>{"late.Awake"}));
  journal.clear();
  late->SetEnabled(true);
  EXPECT_EQ(journal, (std::vector<std::string>{"late.OnEnable"}));
  engine.Tick(kFrame);
  ASSERT_GE(journal.size(), 2u);
  // Fixed steps can fall between Start and Update, depending on time left over from earlier
  // frames, so only the ends are compared.
  EXPECT_EQ(journal[1], "late.Start");
  EXPECT_EQ(journal.back(), "late.Update");
}

TEST_F(LifecycleTest, AnInactiveObjectWakesWhenFirstShownAndSleepsWhenHidden) {
  GameObject* panel = nullptr;
  Load([&](Scene& scene) {
    panel = scene.CreateObject("panel");
    Add(scene.CreateObject("child", panel), "child");
    // Hiding the parent during the build keeps even Awake from the child until the panel is first
    // shown.
    panel->SetActive(false);
  });
  Frames(2);
  EXPECT_TRUE(journal.empty());
  panel->SetActive(true);
  EXPECT_EQ(journal, (std::vector<std::string>{"child.Awake", "child.OnEnable"}));
  journal.clear();
  panel->SetActive(false);
  Frames(2);
  EXPECT_EQ(journal, (std::vector<std::string>{"child.OnDisable"}));
  EXPECT_EQ(engine.ActiveScene()->Find("child"), nullptr) << "Find sees active objects only";
}

TEST_F(LifecycleTest, DestroyTakesEffectAtTheEndOfTheFrameWithItsChildren) {
  GameObject* parent = nullptr;
  // Destroys its target during Update and checks it is still whole afterwards
  // in the frame, though no search finds it.
  struct Destroyer : ComponentOf<Destroyer> {
    ObjectRef target;
    bool sawTargetAfterDestroy = false;
    void Update() override {
      // On later frames the target reads as null and there is nothing left to destroy.
      if (!target) return;
      GetScene().Destroy(target.get());
      // Three things hold at once after Destroy: the reference is still valid, the object is
      // marked as destroyed, and a search by name no longer finds it.
      sawTargetAfterDestroy = target && target->IsDestroyed() && GetScene().Find("parent") == nullptr;
    }
    void VisitRefs(RefVisitor& visit) override { visit(target); }
  };
  Destroyer* destroyer = nullptr;
  Load([&](Scene& scene) {
    parent = scene.CreateObject("parent");
    Add(parent, "parent");
    Add(scene.CreateObject("child", parent), "child");
    destroyer = scene.CreateObject("destroyer")->AddComponent<Destroyer>();
    destroyer->target = parent;
  });
  // References are taken before the tick because the raw pointers must not be used after it.
  const ObjectRef parentRef = parent;
  const ObjectRef childRef = parent->transform.Find("child")->gameObject();
  journal.clear();
  const auto liveBefore = ObjectTable::LiveCount();
  engine.Tick(0.02);
  EXPECT_EQ(ObjectTable::LiveCount(), liveBefore - 2) << "both slots are free for reuse";
  EXPECT_TRUE(destroyer->sawTargetAfterDestroy);
  EXPECT_FALSE(parentRef) << "a destroyed object reads as null";
  EXPECT_FALSE(childRef);
  // The parent and child still get their Update in this frame. Then both are disabled before
  // either gets OnDestroy, the parent first each time.
  EXPECT_EQ(journal, (std::vector<std::string>{"parent.Start", "child.Start", "parent.FixedUpdate", "child.FixedUpdate",
                                               "parent.Update", "child.Update", "parent.OnDisable", "child.OnDisable",
                                               "parent.OnDestroy", "child.OnDestroy"}));
}

TEST_F(LifecycleTest, ObjectsMadeDuringAFrameStartOnTheNextOne) {
  struct Spawner : ComponentOf<Spawner> {
    GameObject* spawn = nullptr;
    void Update() override {
      // Limits the spawning to the first frame; otherwise the second tick would add another object
      // and its hooks to the journal.
      if (Time::frameCount == 0) GetScene().Instantiate(spawn);
    }
  };
  Load([&](Scene& scene) {
    GameObject* spawn = scene.CreateTemplate("spawn");
    Add(spawn, "spawned");
    scene.CreateObject("spawner")->AddComponent<Spawner>()->spawn = spawn;
  });
  engine.Tick(kFrame);
  // Instantiate runs Awake and OnEnable at once, inside the spawner's Update, while Start and the
  // updates wait for the next tick.
  EXPECT_EQ(journal, (std::vector<std::string>{"spawned.Awake", "spawned.OnEnable"}));
  journal.clear();
  engine.Tick(0.02);
  EXPECT_EQ(journal, (std::vector<std::string>{"spawned.Start", "spawned.FixedUpdate", "spawned.Update"}));
}

TEST_F(LifecycleTest, UnloadingASceneDisablesAndDestroysEverything) {
  Load([&](Scene& scene) { Add(scene.CreateObject("a"), "a"); });
  engine.RegisterScene("other", [](Scene&) {});
  journal.clear();
  SceneManager::LoadScene("other");
  EXPECT_TRUE(journal.empty()) << "the load waits for the end of the frame";
  EXPECT_EQ(engine.ActiveScene()->name(), "test");
  engine.Tick(kFrame);
  EXPECT_EQ(engine.ActiveScene()->name(), "other");
  // The old scene still gets its whole frame, Start and Update included, before it is taken down.
  EXPECT_EQ(journal, (std::vector<std::string>{"a.Start", "a.Update", "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(LifecycleTest, AnUnknownSceneKeepsTheCurrentOne) {
  Load([&](Scene& scene) { Add(scene.CreateObject("a"), "a"); });
  SceneManager::LoadScene("Nowhere");
  Frames(2);
  EXPECT_EQ(engine.ActiveScene()->name(), "test");
  // LoadScene gives no answer, while LoadSceneNow reports the unknown name with false; both leave
  // the current scene running.
  EXPECT_FALSE(engine.LoadSceneNow("Nowhere"));
  EXPECT_EQ(engine.ActiveScene()->name(), "test");
}

}  // namespace
}  // namespace gelbound

namespace gelbound {
namespace {

// Leaves an effect where it vanished, as projectiles do, also when the
// whole scene goes; the effect was made from a template of the scene.
class LeavesEffect : public ComponentOf<LeavesEffect> {
 public:
  GameObject* effect = nullptr;
  void OnDestroy() override {
    // These copies appear in the middle of an unload, so whatever walks the scene's objects must
    // cope with new ones being added.
    for (int i = 0; i < 64; ++i) GetScene().Instantiate(effect);
  }
};

TEST_F(LifecycleTest, AnUnloadedSceneLetsOnDestroyMakeObjectsAndFreesThemAll) {
  // Counted before the scene exists. The next scene is empty, so the count has to return to this
  // number once the template, the two objects and the 64 copies are freed.
  const auto liveBefore = ObjectTable::LiveCount();
  Load([&](Scene& scene) {
    GameObject* effect = scene.CreateTemplate("effect");
    Add(effect, "effect");
    // A child made before its parent: the unload must not free them out of order.
    GameObject* child = scene.CreateObject("child");
    GameObject* parent = scene.CreateObject("late parent");
    child->transform.SetParent(&parent->transform);
    child->AddComponent<LeavesEffect>()->effect = effect;
  });
  Frames(1);
  engine.RegisterScene("next", [](Scene&) {});
  journal.clear();
  ASSERT_TRUE(engine.LoadSceneNow("next"));
  // The template carries a Recorder, so an Awake on one of the copies would show up here.
  EXPECT_TRUE(journal.empty()) << "objects made while the scene goes get no hooks";
  EXPECT_EQ(ObjectTable::LiveCount(), liveBefore);
}

}  // namespace
}  // namespace gelbound
