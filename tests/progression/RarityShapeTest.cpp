#include "progression/RarityShape.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenuTestScene.h"
#include "profile/ComfortOptions.h"

namespace gelbound::progression_test {
namespace {

// The pictures of the rarity marks shown on the open inventory screen.
std::vector<std::string> ShownShapes(const Scene& scene) {
  std::vector<std::string> shown;
  for (const RarityShape* shape : scene.FindObjectsOfType<RarityShape>()) {
    const Image* mark = shape->GetComponent<Image>();
    if (mark->IsEnabled()) shown.push_back(mark->sprite);
  }
  return shown;
}

class RarityShapeTest : public MenuTest {
 protected:
  void OpenInventoryWith(bool shapes) {
    ComfortOptions comfort;
    comfort.rarityShapes = shapes;
    comfort.Write(prefs);
    Load();
    Give("#0002c1est00:70wst01:10wst02:4w;");  // a rare helmet
    Give("#0013c2est05:40w;");                 // an uncommon piece
    Press("ButtonInventory");
    Step(2);
  }
};

// Colour-blind players tell the rarities by the gems' cuts beside the colour.
TEST_F(RarityShapeTest, EachFrameShowsItsRaritysShapeWhenTheOptionIsOn) {
  OpenInventoryWith(true);
  std::vector<std::string> shown = ShownShapes(*engine.ActiveScene());
  std::sort(shown.begin(), shown.end());
  // The new profile's worn staff (common) and the two pieces in the bag.
  EXPECT_EQ(shown, (std::vector<std::string>{"resource/10", "resource/11", "resource/9"}));

  items->GetTextStats(0);  // the rare helmet in the detail view
  Step();
  shown = ShownShapes(*engine.ActiveScene());
  EXPECT_EQ(std::count(shown.begin(), shown.end(), "resource/11"), 2) << "its cell and the detail view";
}

TEST_F(RarityShapeTest, WithTheOptionOffTheFramesShowColourAlone) {
  OpenInventoryWith(false);
  EXPECT_TRUE(ShownShapes(*engine.ActiveScene()).empty());
}

}  // namespace
}  // namespace gelbound::progression_test
