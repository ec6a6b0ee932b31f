/*
 * Copies object trees from a template and checks what the copies share with it and what they own.
 * The fixture builds an enemy template with a pivot child and references both into its own tree
 * and out to the player, so a copy has to redirect the first kind and keep the second. Further
 * tests cover destroyed targets, mirrored rotations, reparenting, sibling order and the engine's
 * own components. Scene::Validate returns an empty text when the scene is consistent, and several
 * tests end on it.
 */
#include <gtest/gtest.h>

#include "platform/navigation/NavAgent.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "support/EngineFixture.h"

namespace gelbound {
namespace {

using testing::EngineFixture;

// An enemy-like component: a pivot child of its own, a sibling component,
// a target outside its tree, and a number the director rescales.
class Chaser : public ComponentOf<Chaser> {
 public:
  ObjectRef pivot;
  ObjectRef target;
  Ref<Chaser> buddy;
  std::vector<ObjectRef> parts;
  float damage = 1.0f;
  int awakeCalls = 0;

  void Awake() override { ++awakeCalls; }
  // Shows the reference fields to the visitor, single ones and the list alike. The copy test
  // expects exactly these fields to lead into the copy where their target was part of the
  // template.
  void VisitRefs(RefVisitor& visit) override { visit(pivot, target, buddy, parts); }
};

class InstantiateTest : public EngineFixture {
 protected:
  GameObject* enemy = nullptr;
  GameObject* player = nullptr;

  void SetUp() override {
    Load([&](Scene& scene) {
      player = scene.CreateObject("player");
      player->tag = "Player";
      enemy = scene.CreateTemplate("Enemy");
      enemy->tag = "Enemy";
      enemy->layer = 9;
      GameObject* pivot = scene.CreateObject("Rotation", enemy);
      pivot->transform.localPosition = {0.5f, 0.0f};
      auto* chaser = enemy->AddComponent<Chaser>();
      chaser->pivot = pivot;
      chaser->target = player;
      chaser->buddy = pivot->AddComponent<Chaser>();
      // One entry inside the template and one outside, so the elements of a list have to be judged
      // one by one.
      chaser->parts = {pivot, player};
    });
  }
};

TEST_F(InstantiateTest, TemplatesStayInactiveAndAreNeverCalled) {
  Frames(3);
  EXPECT_FALSE(enemy->activeInHierarchy());
  EXPECT_EQ(enemy->GetComponent<Chaser>()->awakeCalls, 0);
  // The template carries the tag "Enemy", yet a search by tag must pass it over.
  EXPECT_EQ(engine.ActiveScene()->FindWithTag("Enemy"), nullptr);
  EXPECT_EQ(engine.ActiveScene()->FindObjectOfType<Chaser>(true), nullptr) << "templates are not scene components";
}

TEST_F(InstantiateTest, ACopyPointsInsideItselfAndKeepsOutsideReferences) {
  Scene& scene = *engine.ActiveScene();
  GameObject* copy = scene.Instantiate(enemy, {3.0f, 4.0f}, Rotation::Euler(0, 0, 90));
  auto* chaser = copy->GetComponent<Chaser>();
  // The child is looked up by name under the copy, which gives the expected target without relying
  // on the references under test.
  GameObject* copiedPivot = copy->transform.Find("Rotation")->gameObject();

  EXPECT_TRUE(copy->activeInHierarchy());
  EXPECT_EQ(copy->tag, "Enemy");
  EXPECT_EQ(copy->layer, 9);
  EXPECT_EQ(chaser->awakeCalls, 1) << "Awake runs before Instantiate returns";
  EXPECT_EQ(chaser->pivot.get(), copiedPivot);
  EXPECT_EQ(chaser->buddy.get(), copiedPivot->GetComponent<Chaser>());
  EXPECT_EQ(chaser->target.get(), player);
  ASSERT_EQ(chaser->parts.size(), 2u);
  EXPECT_EQ(chaser->parts[0].get(), copiedPivot);
  EXPECT_EQ(chaser->parts[1].get(), player);
  // The pivot rides on the copy's rotation: half a metre along its right axis.
  EXPECT_NEAR(copiedPivot->transform.position().x, 3.0f, 1e-5f);
  // Turned by 90 degrees, the local (0.5, 0) becomes (0, 0.5); with the copy at (3, 4) the pivot
  // lands on (3, 4.5).
  EXPECT_NEAR(copiedPivot->transform.position().y, 4.5f, 1e-5f);
  EXPECT_EQ(scene.Validate(), "");
  // The template itself is untouched.
  EXPECT_EQ(enemy->GetComponent<Chaser>()->pivot.get(), enemy->transform.Find("Rotation")->gameObject());
}

TEST_F(InstantiateTest, ACopyCarriesTheTemplateValuesOfTheMomentItWasMade) {
  Scene& scene = *engine.ActiveScene();
  GameObject* weak = scene.Instantiate(enemy, {}, Rotation::Identity());
  // Changing the template must reach later copies and leave earlier ones as they were: the first
  // keeps 1, the second gets 5.
  enemy->GetComponent<Chaser>()->damage = 5.0f;
  GameObject* strong = scene.Instantiate(enemy, {}, Rotation::Identity());
  EXPECT_EQ(weak->GetComponent<Chaser>()->damage, 1.0f);
  EXPECT_EQ(strong->GetComponent<Chaser>()->damage, 5.0f);
}

TEST_F(InstantiateTest, DestroyedTargetsReadAsNullInEveryCopy) {
  Scene& scene = *engine.ActiveScene();
  GameObject* copy = scene.Instantiate(enemy, {}, Rotation::Identity());
  // The raw pointer must not be used once the frame has removed the object; an ObjectRef can still
  // be asked and then reads as null.
  const ObjectRef copyRef = copy;
  scene.Destroy(player);
  scene.Destroy(copy->transform.Find("Rotation")->gameObject());
  scene.Destroy(copy);  // the parent after its child, in one frame
  Frames(1);
  EXPECT_EQ(scene.Validate(), "");
  // The template's own reference to the player goes null as well, though the template was not
  // destroyed.
  EXPECT_FALSE(enemy->GetComponent<Chaser>()->target);
  EXPECT_FALSE(copyRef);
}

TEST(RotationTest, MirroringComposesAsTheGameWritesIt) {
  // A half turn about y is kept as a flag beside the angle, so the Euler angles come back as they
  // were given.
  const Rotation mirrored = Rotation::Euler(0, 180, 30);
  EXPECT_TRUE(mirrored.mirrored);
  EXPECT_EQ(mirrored.EulerAngles(), Vector3(0, 180, 30));
  // Mirrored, the right axis points left (turned by the angle).
  const Vector2 right = mirrored.Apply({1, 0});
  // The vector is turned first and mirrored after: (1, 0) becomes (0.866, 0.5) and then (-0.866,
  // 0.5).
  EXPECT_NEAR(right.x, -std::cos(30 * 3.14159265f / 180), 1e-5f);
  EXPECT_NEAR(right.y, std::sin(30 * 3.14159265f / 180), 1e-5f);
  // Composing with the inverse is the identity, mirrored or not.
  for (const Rotation r : {Rotation::Euler(0, 0, 45), mirrored}) {
    // A mirrored rotation is a reflection and so its own inverse. Negating its angle, as for a
    // plain one, would leave 60 degrees here instead of 0.
    const Rotation id = r * r.Inverse();
    EXPECT_FALSE(id.mirrored);
    EXPECT_NEAR(id.angle, 0.0f, 1e-4f);
  }
}

TEST_F(InstantiateTest, WorldPositionAndRotationSurviveReparenting) {
  Scene& scene = *engine.ActiveScene();
  GameObject* holder = scene.CreateObject("holder");
  holder->transform.localPosition = {10, 0};
  // The holder is moved, turned and mirrored, so SetParent has to undo all three. World (1, 2)
  // lies at (-9, 2) from the holder, unmirrored (9, 2), and turned back by 90 degrees it is the
  // local (2, -9).
  holder->transform.localRotation = Rotation::Euler(0, 180, 90);
  GameObject* item = scene.CreateObject("item");
  item->transform.SetPosition({1, 2});
  item->transform.SetParent(&holder->transform);
  EXPECT_NEAR(item->transform.position().x, 1.0f, 1e-4f);
  EXPECT_NEAR(item->transform.position().y, 2.0f, 1e-4f);
  EXPECT_NEAR(item->transform.rotation().angle, 0.0f, 1e-3f);
  // A null parent moves the item back to the top level, where its world position must again be the
  // same.
  item->transform.SetParent(nullptr);
  EXPECT_NEAR(item->transform.position().x, 1.0f, 1e-4f);
  EXPECT_NEAR(item->transform.position().y, 2.0f, 1e-4f);
}

}  // namespace
}  // namespace gelbound

namespace gelbound {
namespace {

TEST_F(InstantiateTest, SiblingOrderCanBeChanged) {
  Scene& scene = *engine.ActiveScene();
  GameObject* parent = scene.CreateObject("parent");
  for (const char* name : {"a", "b", "c"}) scene.CreateObject(name, parent);
  const auto order = [&] {
    std::string names;
    for (const Transform* child : parent->transform.children()) names += child->gameObject()->name;
    return names;
  };
  parent->transform.Find("c")->SetSiblingIndex(0);
  EXPECT_EQ(order(), "cab");
  // An index past the end is no error; the child goes last, which turns "cab" into "abc".
  parent->transform.Find("c")->SetSiblingIndex(99);
  EXPECT_EQ(order(), "abc") << "clamped to the end";
  EXPECT_EQ(parent->transform.Find("b")->GetSiblingIndex(), 1);
}

}  // namespace
}  // namespace gelbound

namespace gelbound {
namespace {

// The engine's own components copy every public field, and join the
// worlds as new members rather than as the template's.
TEST_F(InstantiateTest, EngineComponentsCopyEveryFieldAndNoneOfTheWorldsBooks) {
  Scene& scene = *engine.ActiveScene();
  auto* body = enemy->AddComponent<Rigidbody2D>();
  body->bodyType = RigidbodyType2D::Kinematic;
  body->velocity = {1, 2};
  body->mass = 3.0f;
  auto* box = enemy->AddComponent<BoxCollider2D>();
  box->size = {2, 3};
  box->offset = {0.5f, 0};
  box->isTrigger = true;
  auto* agent = enemy->AddComponent<NavAgent>();
  agent->speed = 7.0f;
  agent->stoppingDistance = 1.5f;
  agent->radius = 0.25f;
  agent->updateRotation = false;
  agent->updateUpAxis = false;
  agent->isStopped = true;
  // The destination is set by a call and not through a public field, and has to travel with the
  // copy too.
  agent->SetDestination({4, 5});

  GameObject* first = scene.Instantiate(enemy);
  // The second copy is made from the first, which is live in the scene, so copying must also work
  // from an object that has already joined the worlds.
  GameObject* second = scene.Instantiate(first);
  for (GameObject* copy : {first, second}) {
    // The values are read before a frame runs, so they are the copied ones and not what physics or
    // navigation made of them.
    const auto* b = copy->GetComponent<Rigidbody2D>();
    EXPECT_EQ(b->bodyType, RigidbodyType2D::Kinematic);
    EXPECT_EQ(b->velocity, (Vector2{1, 2}));
    EXPECT_EQ(b->mass, 3.0f);
    const auto* c = copy->GetComponent<BoxCollider2D>();
    EXPECT_EQ(c->size, (Vector2{2, 3}));
    EXPECT_EQ(c->offset, (Vector2{0.5f, 0}));
    EXPECT_TRUE(c->isTrigger);
    EXPECT_EQ(c->attachedRigidbody(), b) << "its own body, not the one it was copied from";
    const auto* a = copy->GetComponent<NavAgent>();
    EXPECT_EQ(a->speed, 7.0f);
    EXPECT_EQ(a->stoppingDistance, 1.5f);
    EXPECT_EQ(a->radius, 0.25f);
    EXPECT_FALSE(a->updateRotation);
    EXPECT_FALSE(a->updateUpAxis);
    EXPECT_TRUE(a->isStopped);
    EXPECT_EQ(a->destination(), (Vector3{4, 5}));
  }
  // A few frames let the engine work with the copies before the scene and the collider's body are
  // checked again.
  Frames(3);
  EXPECT_EQ(scene.Validate(), "");
  EXPECT_EQ(first->GetComponent<Collider2D>()->attachedRigidbody(), first->GetComponent<Rigidbody2D>());
}

}  // namespace
}  // namespace gelbound
