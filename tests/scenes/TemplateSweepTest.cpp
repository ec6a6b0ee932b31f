#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <unordered_set>

#include "platform/sdk/gameservices/LocalGameServices.h"
#include "profile/PrefKeys.h"
#include "profile/StatTable.h"
#include "scenes/GameScenes.h"
#include "services/gameservices/GPGSIds.h"
#include "support/EngineFixture.h"
#include "support/RunGame.h"

namespace gelbound {
namespace {

// Every reference a component lists, as the objects they name.
class RefCollector : public RefVisitor {
 public:
  std::vector<const GameObject*> objects;
  void VisitObject(ObjectRef& ref) override {
    if (ref) objects.push_back(ref.get());
  }
  void VisitComponent(Component*& component) override {
    if (component) objects.push_back(component->gameObject());
  }
};

void CollectTree(const GameObject& root, std::vector<const GameObject*>& out) {
  out.push_back(&root);
  for (const Transform* child : root.transform.children()) CollectTree(*child->gameObject(), out);
}

// Compares a copy with its template, object by object in tree order: each
// object's own fields and components line up, and every reference the copy
// holds is inside the copy, where the template's pointed inside the template,
// or else where the template's pointed.
void ExpectFaithfulCopy(const GameObject& original, const GameObject& copy) {
  std::vector<const GameObject*> from;
  std::vector<const GameObject*> to;
  CollectTree(original, from);
  CollectTree(copy, to);
  ASSERT_EQ(from.size(), to.size());
  std::unordered_map<const GameObject*, const GameObject*> counterpart;
  for (std::size_t i = 0; i < from.size(); ++i) counterpart[from[i]] = to[i];
  for (std::size_t i = 0; i < from.size(); ++i) {
    const GameObject& t = *from[i];
    const GameObject& c = *to[i];
    SCOPED_TRACE(t.Path());
    EXPECT_EQ(c.name, t.name);
    EXPECT_EQ(c.tag, t.tag);
    EXPECT_EQ(c.layer, t.layer);
    EXPECT_EQ(c.transform.localScale, t.transform.localScale);
    if (i > 0) {  // the root is placed and shown by Instantiate
      EXPECT_EQ(c.activeSelf(), t.activeSelf());
      EXPECT_EQ(c.transform.localPosition, t.transform.localPosition);
    }
    ASSERT_EQ(c.Components().size(), t.Components().size());
    for (std::size_t k = 0; k < t.Components().size(); ++k) {
      Component& tc = *t.Components()[k];
      Component& cc = *c.Components()[k];
      ASSERT_EQ(typeid(cc), typeid(tc));
      EXPECT_EQ(cc.IsEnabled(), tc.IsEnabled()) << typeid(tc).name();
      RefCollector templateRefs;
      RefCollector copyRefs;
      tc.VisitRefs(templateRefs);
      cc.VisitRefs(copyRefs);
      ASSERT_EQ(copyRefs.objects.size(), templateRefs.objects.size()) << typeid(tc).name();
      for (std::size_t r = 0; r < templateRefs.objects.size(); ++r) {
        const auto inside = counterpart.find(templateRefs.objects[r]);
        const GameObject* expected = inside == counterpart.end() ? templateRefs.objects[r] : inside->second;
        EXPECT_EQ(copyRefs.objects[r], expected) << typeid(tc).name() << " reference " << r;
      }
    }
  }
}

// Every scene the game registers, and every template in it, copied into it.
class TemplateSweepTest : public testing::EngineFixture {
 protected:
  TemplateSweepTest() : cloudDir(testing::FreshFolder("sweep")) {
    LocalGameServices::Options options;
    options.cloudDir = cloudDir;
    services = std::make_unique<LocalGameServices>(options);
    services->SetCatalog(GPGSIds::FromSettings(engine.GetSettings()).Catalog());
    services->AttachTo(engine);
    RegisterGameOperations(engine.Operations());
    RegisterGameScenes(engine);
  }
  ~TemplateSweepTest() override { std::filesystem::remove_all(cloudDir); }

  std::string cloudDir;
  std::unique_ptr<LocalGameServices> services;
};

TEST_F(TemplateSweepTest, EveryTemplateOfEverySceneCopiesWhole) {
  const std::vector<std::string> scenes = engine.SceneNames();
  ASSERT_FALSE(scenes.empty());
  std::size_t swept = 0;
  for (const std::string& name : scenes) {
    SCOPED_TRACE("scene " + name);
    // A dungeon run goes back to the menu without a class handed over.
    for (int i = 0; i < kStatCount; ++i) pref::st(i).Set(prefs, "10");
    for (int slot = 0; slot < 4; ++slot) pref::eq(slot).Set(prefs, "#w;");
    ASSERT_TRUE(engine.LoadSceneNow(name));
    Scene& scene = *engine.ActiveScene();
    Frames(2);
    ASSERT_EQ(engine.ActiveScene(), &scene) << "the scene stays to be swept";
    std::vector<GameObject*> templates;
    for (const auto& object : scene.Objects()) {
      if (object->IsTemplate() && !object->transform.parent()) templates.push_back(object.get());
    }
    for (GameObject* original : templates) {
      SCOPED_TRACE("template " + original->name);
      ++swept;
      GameObject* copy = scene.Instantiate(original);
      ASSERT_NE(copy, nullptr);
      EXPECT_EQ(scene.Validate(), "");
      ExpectFaithfulCopy(*original, *copy);
    }
    Frames(2);
    EXPECT_EQ(scene.Validate(), "") << "after the copies ran a frame";
  }
  EXPECT_GT(swept, 0u) << "the scenes have templates to sweep";
}

}  // namespace
}  // namespace gelbound
