/*
 * Builds the hidden class screen and hands its labels, pictures and buttons to UIdataControll.
 * Positions come from one of two tables, desktop or phone, so the building code is the same for
 * both. Taps reach the controller as a method name in text with the argument inside it. Lists such
 * as ButtonsUpp are filled in id order, so an entry's index must stay equal to its class or stat
 * id.
 */
#include "scenes/menu/ClassScreen.h"

#include <string>

#include "platform/core/Scene.h"
#include "platform/core/Translation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "profile/StatTable.h"
#include "progression/UIdataControll.h"
#include "scenes/widgets/MenuPanels.h"
#include "scenes/widgets/MenuWidgets.h"

namespace gelbound {

namespace {

// Where the class screen's parts go: the class and its runs on the left,
// the stats' list in the middle, their upgrade buttons on the right; on a
// phone two columns of them, each with its price under its name.
struct ClassLayout {
  // Each box is x, y, width and height, measured from the screen's top left corner.
  Box back, classLeft, className, classRight, picture, nickname, dungeon, progress, stats, enterDungeon, testRoom;
  Box firstStat;
  int statRows;  // down a column before the next column begins
  Vector2 statStep;
};

// One column: with statRows equal to kStatCount the column number stays 0, so the sideways step of
// 0 is never felt. Eleven rows of 60 from 48 put the last button at 648, ending at 702.
constexpr ClassLayout kDesktopClasses{
    .back = {20, 4, 140, 36},
    .classLeft = {40, 50, 64, 64},
    .className = {110, 50, 250, 64},
    .classRight = {366, 50, 64, 64},
    .picture = {40, 130, 150, 150},
    .nickname = {210, 140, 240, 40},
    .dungeon = {210, 184, 240, 40},
    .progress = {40, 300, 400, 190},
    .stats = {470, 48, 350, 664},
    .enterDungeon = {40, 506, 390, 64},
    .testRoom = {40, 580, 390, 48},
    .firstStat = {840, 48, 400, 54},
    .statRows = kStatCount,
    .statStep = {0, 60},
};

constexpr float kTap = kFingertip;
// Six rows to a column, so stat 6 opens the second one at x 970 (660 + 310), which ends at 1270.
// The row step of 96 must not fall below kFingertip, or neighbouring buttons would overlap.
constexpr ClassLayout kPhoneClasses{
    .back = {20, 4, 180, kTap},
    .classLeft = {20, 104, kTap, kTap},
    .className = {114, 104, 152, kTap},
    .classRight = {270, 104, kTap, kTap},
    .picture = {20, 204, 130, 130},
    .nickname = {160, 214, 200, 40},
    .dungeon = {160, 258, 200, 40},
    .progress = {20, 344, 340, 164},
    .stats = {370, 48, 280, 664},
    .enterDungeon = {20, 516, 340, kTap},
    .testRoom = {20, 620, 340, kTap},
    .firstStat = {660, 50, 300, kTap},
    .statRows = 6,
    .statStep = {310, 96},
};

// The arrows are buttons with an empty caption and an arrow picture put in afterwards. Their
// argument gives the direction, false for left and true for right.
void AddClassPicker(Scene& scene, GameObject* screen, UIdataControll& ui, const ClassLayout& layout) {
  AddButton(scene, screen, "ButtonClassLeft", layout.classLeft, "", "UIdataControll.SelectedClassSwap(false)", nullptr)
      ->GetComponent<Image>()
      ->sprite = "ui/arrow/left";
  ui.textClass = AddLabel(scene, screen, "className", layout.className, "", 32);
  ui.textClass->bold = true;
  AddButton(scene, screen, "ButtonClassRight", layout.classRight, "", "UIdataControll.SelectedClassSwap(true)", nullptr)
      ->GetComponent<Image>()
      ->sprite = "ui/arrow/right";
  // The pictures share one box and lie on top of one another, so no more than one should be active
  // at a time.
  for (int c = 0; c < kClassCount; ++c) {
    GameObject* marker = AddImage(scene, screen, "classPicture" + std::to_string(c), layout.picture, Color::White(),
                                  "class/" + std::to_string(c));
    marker->SetActive(false);  // the start-up shows the selected class's
    ui.uiClassSelected.emplace_back(marker);
  }
}

void AddStatButtons(Scene& scene, GameObject* screen, UIdataControll& ui, const ClassLayout& layout) {
  const Box& first = layout.firstStat;
  // Beside its name, or under it where the button is too narrow for both.
  const bool besideName = first.width >= 400;
  // At 400 wide the name takes 12 to 244 and the price 246 to 390. At 300 both are 280 wide, the
  // name in the top 30 and the price in what is left of the height.
  const Box name = besideName ? Box{12, 0, 232, first.height} : Box{10, 2, first.width - 20, 30};
  const Box price = besideName ? Box{246, 0, 144, first.height} : Box{10, 32, first.width - 20, first.height - 34};
  for (int stat = 0; stat < kStatCount; ++stat) {
    // Whole-number division fills columns from the top down. On a phone stat 7 gives column 1, row
    // 1, so its button stands at x 970, y 146.
    const float column = static_cast<float>(stat / layout.statRows);
    const float row = static_cast<float>(stat % layout.statRows);
    Button* button =
        AddButton(scene, screen, "ButtonUpgradeStat" + std::to_string(stat),
                  {first.x + column * layout.statStep.x, first.y + row * layout.statStep.y, first.width, first.height},
                  "", "UIdataControll.UpgradeStat(" + std::to_string(stat) + ")", nullptr);
    GameObject* object = button->gameObject();
    // The stat's label is translated first and then set into the translated pattern, so a language
    // can place the plus sign where it likes.
    AddLabel(scene, object, "name", name, Placed(Tr("%1 +"), {Tr(kStats[stat].label)}), 20, TextAnchor::MiddleLeft)
        ->bold = true;
    AddLabel(scene, object, "price", price, "", 16, besideName ? TextAnchor::MiddleRight : TextAnchor::MiddleLeft);
    ui.ButtonsUpp.emplace_back(object);
  }
}

}  // namespace

// UIdataControll must already be on `controllers`, as it is used at once.
GameObject* BuildClassScreen(Scene& scene, GameObject* canvas, GameObject& controllers) {
  auto& ui = *controllers.GetComponent<UIdataControll>();
  const ClassLayout& layout = ByLayout(scene, kDesktopClasses, kPhoneClasses);
  GameObject* screen = AddScreen(scene, canvas, "ClassScreen", N_("Classes"));
  AddClassPicker(scene, screen, ui, layout);
  ui._tNickname = AddLabel(scene, screen, "nickname", layout.nickname, "", 24, TextAnchor::MiddleLeft);
  ui._tDungeon = AddLabel(scene, screen, "dungeon", layout.dungeon, "", 22, TextAnchor::MiddleLeft);
  // The order of the two entries counts: index 0 is the progress text, index 1 the list of stats.
  ui._tProgressAll.emplace_back(AddLabel(scene, screen, "progress", layout.progress, "", 22, TextAnchor::UpperLeft));
  Text* statsList = AddLabel(scene, screen, "stats", layout.stats, "", 15, TextAnchor::UpperLeft);
  // Long lines run on instead of breaking, so the list does not grow taller than its number of
  // lines.
  statsList->wrap = false;
  ui._tProgressAll.emplace_back(statsList);
  AddStatButtons(scene, screen, ui, layout);

  // The argument tells the two ways in apart: 0 enters the dungeon, 1 the test room.
  AddButton(scene, screen, "ButtonDungeon", layout.enterDungeon, N_("Enter the dungeon"),
            "UIdataControll.SaveEqAndClPar(0)", nullptr, menu_colors::Accent);
  AddButton(scene, screen, "ButtonTestRoom", layout.testRoom, N_("Test room"), "UIdataControll.SaveEqAndClPar(1)",
            nullptr);
  // At the top left, as every screen's Back: never over the lobby's links.
  AddBackButton(scene, screen, "ButtonCloseClasses", layout.back, N_("Back"), screen);
  ui.PunelNotHaveWeapon =
      AddNotice(scene, screen, "PanelNoWeapon", N_("No weapon"), N_("Equip a weapon before you enter the dungeon."));
  return screen;
}

// Hung on the canvas and not on the class screen, whose being hidden would hide the notice too.
// The body text starts empty because what was paid is not known here.
GameObject* BuildCompensationNotice(Scene& scene, GameObject* canvas, GameObject& controllers) {
  GameObject* notice = AddNotice(scene, canvas, "PanelCompensation", N_("You fell in the dungeon"), "");
  controllers.GetComponent<UIdataControll>()->PunelWithCompens = notice;
  return notice;
}

}  // namespace gelbound
