/*
 * Checks which world widgets are collected for drawing, in what order, and how a popup fades with
 * age. Nothing is painted: the tests compare the list from WorldWidgetRenderer::Collect and the
 * values of WorldWidget::Opacity directly. Popups carry their running number as text, which shows
 * which ones were kept.
 */
#include <gtest/gtest.h>

#include "platform/ui/Text.h"
#include "platform/ui/WorldWidget.h"
#include "render/WorldWidgetRenderer.h"
#include "run/DestroyWithTimer.h"
#include "support/EngineFixture.h"

namespace gelbound {
namespace {

class WorldWidgetRendererTest : public testing::EngineFixture {
 protected:
  static WorldWidget* Popup(Scene& scene, const std::string& text) {
    GameObject* root = scene.CreateObject("Popup");
    // Long enough that no popup runs out during the test's single frame.
    root->AddComponent<DestroyWithTimer>()->TargetTime = 100.0f;
    GameObject* label = scene.CreateObject("text", root);
    label->AddComponent<Text>()->text = text;
    auto* widget = label->AddComponent<WorldWidget>();
    widget->popup = true;
    return widget;
  }
};

// Past the cap the oldest numbers are left out; what is hidden is never
// drawn; the rest come in drawing order, the bars of a layer under the
// numbers of a higher one.
TEST_F(WorldWidgetRendererTest, TheNewestPopupsUpToTheCapAreDrawnInOrder) {
  Scene& scene = Load([](Scene& s) {
    GameObject* bar = s.CreateObject("Bar");
    bar->AddComponent<WorldWidget>()->sortingLayer = 1;
    for (int i = 0; i < static_cast<int>(WorldWidgetRenderer::kMostPopups) + 60; ++i) {
      Popup(s, std::to_string(i))->sortingLayer = 2;
    }
    // Made last, it would be the newest. It takes no place under the cap, or the first number
    // drawn would be "61".
    Popup(s, "hidden")->gameObject()->SetActive(false);
  });
  const std::vector<const WorldWidget*> drawn = WorldWidgetRenderer::Collect(scene);
  ASSERT_EQ(drawn.size(), WorldWidgetRenderer::kMostPopups + 1);
  EXPECT_EQ(drawn.front()->gameObject()->name, "Bar") << "bars are not popups, and draw first here";
  EXPECT_EQ(drawn[1]->GetComponent<Text>()->text, "60") << "the sixty oldest are left out";
  EXPECT_EQ(drawn.back()->GetComponent<Text>()->text, std::to_string(WorldWidgetRenderer::kMostPopups + 59));

  // A number that goes leaves the list.
  WorldWidget* newest = scene.FindObjectsOfType<WorldWidget>().back();
  // The widget sits on the child, so its parent is destroyed to remove the whole popup. One of the
  // sixty left out then moves up, and the count stays the same.
  scene.Destroy(newest->gameObject()->transform.parent()->gameObject());
  Frames(1);
  EXPECT_EQ(WorldWidgetRenderer::Collect(scene).size(), WorldWidgetRenderer::kMostPopups + 1);
  EXPECT_EQ(WorldWidgetRenderer::Collect(scene).back()->GetComponent<Text>()->text,
            std::to_string(WorldWidgetRenderer::kMostPopups + 58));
}

TEST_F(WorldWidgetRendererTest, APopupFadesInTheSecondHalfOfItsLife) {
  EXPECT_FLOAT_EQ(WorldWidget::Opacity(0.0f), 1.0f);
  EXPECT_FLOAT_EQ(WorldWidget::Opacity(0.5f), 1.0f);
  // The fall is linear from half-life on: (1 - 0.75) / 0.5 = 0.5.
  EXPECT_FLOAT_EQ(WorldWidget::Opacity(0.75f), 0.5f);
  EXPECT_FLOAT_EQ(WorldWidget::Opacity(1.0f), 0.0f);
}

}  // namespace
}  // namespace gelbound
