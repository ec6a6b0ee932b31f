/*
 * Checks that a scene's object pool reuses the copies given back to it without letting one life
 * leak into the next. The fixture builds a template with a child and a component that logs its
 * hooks; the tests take copies, run frames, give copies back and compare hooks, references, object
 * counts and the state hash. Raw pointers show whether the same object was reused, while an
 * ObjectRef shows whether a particular life has ended. The hook log is shared by all copies, so
 * tests clear it just before the part they check.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/ObjectPool.h"
#include "support/EngineFixture.h"

namespace gelbound {
namespace {

using testing::EngineFixture;

// Writes every hook it hears into a shared log, and keeps a reference into
// its own tree and one out of it.
class Spark : public ComponentOf<Spark> {
 public:
  ObjectRef glow;
  ObjectRef owner;
  float size = 1.0f;
  int frames = 0;  // per life: a renewed copy starts again from the template's
  // Copies carry the template's pointer, so they all write to one log.
  std::vector<std::string>* log = nullptr;

  // Both references are offered to the visitor, because a copy's glow has to lead to its own child
  // while owner goes on leading to the shared player.
  void VisitRefs(RefVisitor& visit) override { visit(glow, owner); }
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { ++frames; }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const char* hook) {
    if (log) log->push_back(hook);
  }
};

class ObjectPoolTest : public EngineFixture {
 protected:
  GameObject* spark = nullptr;
  GameObject* player = nullptr;
  // Outlives the fixture's engine, whose scene is unloaded after the fixture's own members go.
  static inline std::vector<std::string> hooks;

  void SetUp() override {
    hooks.clear();
    Load([&](Scene& scene) {
      player = scene.CreateObject("player");
      spark = scene.CreateTemplate("Spark");
      spark->tag = "Spark";
      GameObject* glow = scene.CreateObject("glow", spark);
      glow->transform.localScale = {2.0f, 2.0f, 1.0f};
      auto* s = spark->AddComponent<Spark>();
      s->glow = glow;
      s->owner = player;
      s->log = &hooks;
    });
  }
  Scene& S() { return *engine.ActiveScene(); }
  // The pool belongs to the scene that is active at the call, so loading another scene means
  // another pool.
  ObjectPool& Pool() { return S().Service<ObjectPool>(); }
  GameObject* Take(Vector3 at = {}, PoolLimit limit = {}) {
    return Pool().Take(spark, at, Rotation::Identity(), limit);
  }
  std::size_t ObjectCount() { return S().Objects().size(); }
};

TEST_F(ObjectPoolTest, AGivenBackCopyComesBackAsANewCopyOfTheTemplateAsItIsNow) {
  GameObject* first = Take({1, 1});
  const ObjectRef firstLife = first;
  Frames(3);
  // Leaves a trace of the first life, a scale of 5 and three counted frames, that the second life
  // must not show.
  first->transform.Find("glow")->localScale = {5.0f, 5.0f, 1.0f};
  Pool().GiveBack(first);
  EXPECT_FALSE(firstLife) << "references to the life that ended read as null, as after Destroy";
  EXPECT_EQ(S().FindWithTag("Spark"), nullptr);
  EXPECT_EQ(S().FindObjectOfType<Spark>(true), nullptr) << "a retired copy is found by no search";
  // Counted after giving back: the retired copy is still among the scene's objects, so reuse
  // leaves the number as it is.
  const std::size_t count = ObjectCount();
  spark->GetComponent<Spark>()->size = 3.0f;  // the template is rescaled in between
  hooks.clear();

  GameObject* second = Take({4, 2});
  EXPECT_EQ(second, first) << "the same object, made new";
  EXPECT_EQ(ObjectCount(), count);
  const Spark* s = second->GetComponent<Spark>();
  EXPECT_EQ(s->size, 3.0f);
  EXPECT_EQ(s->frames, 0);
  EXPECT_EQ(s->glow.get(), second->transform.Find("glow")->gameObject()) << "into its own tree";
  EXPECT_EQ(s->owner.get(), player) << "outside references kept";
  EXPECT_EQ(second->transform.Find("glow")->localScale, Vector3(2.0f, 2.0f, 1.0f));
  EXPECT_EQ(second->transform.position(), Vector3(4, 2));
  EXPECT_EQ(S().FindWithTag("Spark"), second);
  // Start is logged only once a frame has run, so the full list needs this one.
  Frames(1);
  EXPECT_EQ(hooks, (std::vector<std::string>{"Awake", "OnEnable", "Start"}));
}

TEST_F(ObjectPoolTest, GivingBackEndsTheLifeAsDestroyWould) {
  // The hash before any copy exists is the value it must return to once the copy is retired.
  const std::uint64_t without = S().StateHash();
  GameObject* copy = Take();
  Frames(1);
  EXPECT_NE(S().StateHash(), without);
  hooks.clear();
  Pool().GiveBack(copy);
  EXPECT_EQ(hooks, (std::vector<std::string>{"OnDisable", "OnDestroy"}));
  Frames(5);
  EXPECT_EQ(copy->GetComponent<Spark>()->frames, 1) << "a retired copy is never called";
  EXPECT_EQ(S().StateHash(), without) << "nor part of the fingerprint";
  hooks.clear();
  // Replacing the scene would log a second OnDestroy here if retired copies were ended again.
  Load([](Scene&) {}, "other");
  EXPECT_TRUE(hooks.empty()) << "its hooks ran once, not again with the scene";
}

TEST_F(ObjectPoolTest, ASteadyStreamOfCopiesMakesNoNewObjects) {
  std::vector<GameObject*> live;
  for (int i = 0; i < 10; ++i) live.push_back(Take());
  const std::size_t count = ObjectCount();
  for (int frame = 0; frame < 50; ++frame) {
    // Giving back comes before taking, so a retired copy is always ready; the other way round
    // would need an eleventh object.
    Pool().GiveBack(live.front());
    live.erase(live.begin());
    live.push_back(Take());
    Frames(1);
  }
  EXPECT_EQ(ObjectCount(), count);
}

TEST_F(ObjectPoolTest, PastItsLimitTheCopyInUseTheLongestIsTakenBack) {
  constexpr PoolLimit kThree{"sparks", 3};
  std::vector<ObjectRef> taken;
  // The fourth take ends copy 0 and the fifth ends copy 1, leaving 2, 3 and 4 in use.
  for (int i = 0; i < 5; ++i) taken.emplace_back(Take({static_cast<float>(i), 0}, kThree));
  EXPECT_FALSE(taken[0]);
  EXPECT_FALSE(taken[1]);
  EXPECT_EQ(S().FindGameObjectsWithTag("Spark").size(), 3u);
  // With 3 given back, 2 and 4 remain, so the next take fits within three. The one after it is
  // over the limit again and ends 2, the oldest.
  Pool().GiveBack(taken[3].get());
  taken.emplace_back(Take({}, kThree));
  EXPECT_TRUE(taken[2]) << "the one given back left room";
  taken.emplace_back(Take({}, kThree));
  EXPECT_FALSE(taken[2]);
  EXPECT_TRUE(taken[4]);
  EXPECT_EQ(S().FindGameObjectsWithTag("Spark").size(), 3u);
  EXPECT_EQ(Take(Vector3(9, 9))->transform.position(), Vector3(9, 9)) << "none is kept over the limit of another name";
}

TEST_F(ObjectPoolTest, ACopyThatIsNoLongerItsTemplatesShapeOrNotATemplatesOrNotFromThePoolIsDestroyed) {
  GameObject* changed = Take();
  // Moving the child out changes the copy's shape, so it can't be renewed from the template.
  changed->transform.Find("glow")->SetParent(nullptr);
  GameObject* made = S().Instantiate(spark, Vector3(), Rotation::Identity());
  // Runs the hooks that begin both lives before the log is cleared, leaving only those that end
  // them.
  Frames(1);
  hooks.clear();
  Pool().GiveBack(changed);
  Pool().GiveBack(made);
  EXPECT_TRUE(changed->IsDestroyed());
  EXPECT_TRUE(made->IsDestroyed());
  GameObject* ofALiveObject = Pool().Take(player, {}, Rotation::Identity());
  Pool().GiveBack(ofALiveObject);
  EXPECT_TRUE(ofALiveObject->IsDestroyed()) << "only a template, which lives as long as the scene, has copies kept";
  // These are made after the objects are marked destroyed but must still read as null once the
  // frame has passed.
  const std::vector<ObjectRef> gone{changed, made};
  Frames(1);
  EXPECT_FALSE(gone[0]);
  EXPECT_FALSE(gone[1]);
  // Both OnDisable calls come before either OnDestroy, unlike a retired copy, which gets the two
  // together on being given back. The player's copy has no Spark and logs nothing.
  EXPECT_EQ(hooks, (std::vector<std::string>{"OnDisable", "OnDisable", "OnDestroy", "OnDestroy"}));
  EXPECT_EQ(Take()->transform.childCount(), 1) << "a new copy, whole";
}

}  // namespace
}  // namespace gelbound
