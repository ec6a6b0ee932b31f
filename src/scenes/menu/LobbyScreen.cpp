#include "scenes/menu/LobbyScreen.h"

#include <array>
#include <string>

#include "lobby/BalanceText.h"
#include "lobby/LobbyManager.h"
#include "platform/core/Scene.h"
#include "platform/core/Translation.h"
#include "platform/device/Device.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/LockBadge.h"
#include "platform/ui/RectTransform.h"
#include "profile/DataControll.h"
#include "profile/PrefKeys.h"
#include "progression/UIdataControll.h"
#include "scenes/menu/ArenaChoices.h"
#include "scenes/menu/ElementPortrait.h"
#include "scenes/menu/MarketScreen.h"
#include "scenes/widgets/MenuPanels.h"
#include "scenes/widgets/MenuWidgets.h"

namespace gelbound {

namespace {

constexpr std::array<const char*, 3> kJoystickNames{N_("Fixed"), N_("Floating"), N_("Dynamic")};
constexpr int kDeveloperMap = 2;

// A choice's name may reach past its picture, still clear of its neighbours' names.
constexpr float kChoiceNameWidth = 124.0f;
constexpr float kChoiceStep = 104.0f;

// Where the lobby's parts go, each box inside its panel: the desktop's, and
// the phone's, whose every control takes a fingertip.
struct LobbyLayout {
  Box settings, market, exit;
  Box choices, arena, start;
  // The run's choices, in the panel "Choices".
  Box difficultyLabel, complexityDown, complexityText, complexityUp;
  Box mapLabel, firstMap;  // the others follow a map step apart
  float mapStep;
  Box joystickLabel, joystick, joystickPreview;
  // The element and buff choices, squares, in the panel "Arena".
  float choiceSize;
  Box elementLabel, buffLabel;
  float choiceLeft, elementTop, buffTop;
  // The start buttons, in the box "Start".
  Box play, removeAds, agreeAds;
  // The links' row along the bottom.
  Vector2 linkSize;
  float linkGap, linkTop;
};

constexpr LobbyLayout kDesktopLobby{
    .settings = {20, 20, 160, 56},
    .market = {960, 20, 140, 56},
    .exit = {1120, 20, 140, 56},
    .choices = {30, 290, 392, 340},
    .arena = {440, 290, 530, 340},
    .start = {990, 290, 260, 340},
    .difficultyLabel = {20, 12, 340, 32},
    .complexityDown = {20, 50, 64, 56},
    .complexityText = {94, 50, 192, 56},
    .complexityUp = {296, 50, 64, 56},
    .mapLabel = {20, 118, 340, 32},
    .firstMap = {20, 156, 116, 52},
    .mapStep = 128,
    .joystickLabel = {20, 222, 180, 32},
    .joystick = {20, 262, 220, 56},
    .joystickPreview = {252, 222, 108, 108},
    .choiceSize = 76,
    .elementLabel = {20, 12, 500, 32},
    .buffLabel = {20, 166, 500, 32},
    .choiceLeft = 20,
    .elementTop = 50,
    .buffTop = 204,
    .play = {0, 0, 260, 150},
    .removeAds = {0, 170, 260, 56},
    .agreeAds = {0, 240, 260, 56},
    .linkSize = {72, 56},
    .linkGap = 16,
    .linkTop = 648,
};

constexpr float kTap = kFingertip;
// Two rows of buttons along the top (Settings, the screens' openers, Market
// and Exit; under them the game services' and the title), the three panels,
// the links along the bottom.
constexpr LobbyLayout kPhoneLobby{
    .settings = {20, 10, 196, kTap},
    .market = {852, 10, 196, kTap},
    .exit = {1060, 10, 200, kTap},
    .choices = {20, 210, 392, 410},
    .arena = {424, 210, 540, 410},
    .start = {976, 210, 284, 410},
    .difficultyLabel = {20, 6, 340, 30},
    .complexityDown = {20, 38, kTap, kTap},
    .complexityText = {116, 38, 160, kTap},
    .complexityUp = {282, 38, kTap, kTap},
    .mapLabel = {20, 136, 340, 30},
    .firstMap = {20, 168, 116, kTap},
    .mapStep = 124,
    .joystickLabel = {20, 270, 180, 30},
    .joystick = {20, 302, 260, kTap},
    .joystickPreview = {290, 302, kTap, kTap},
    .choiceSize = 92,
    .elementLabel = {20, 4, 500, 30},
    .buffLabel = {20, 200, 500, 30},
    .choiceLeft = 14,
    .elementTop = 36,
    .buffTop = 232,
    // Room under the buttons for the balance's two lines at a phone's smallest text.
    .play = {0, 0, 284, 150},
    .removeAds = {0, 160, 284, kTap},
    .agreeAds = {0, 258, 284, kTap},
    .linkSize = {kTap, kTap},
    .linkGap = 14,
    .linkTop = 626,
};

const LobbyLayout& LobbyLayoutOf(const Scene& scene) { return ByLayout(scene, kDesktopLobby, kPhoneLobby); }

// A link button's address: a setting, with the maker's page as its default;
// the button shows a pictogram of what the place is for.
struct Link {
  const char* caption;
  const char* setting;
  const char* fallback;
  std::string LobbyManager::*address;
  const char* icon;
};
// In the order of LobbyManager::ButtonOpenURL's ids.
const std::array<Link, 7> kLinks{{
    {"YouTube", "linkYouTube", "https://www.youtube.com/@gelbound", &LobbyManager::YouTube, "ui/link/videos"},
    {"itch.io", "linkItchio", "https://gelbound.itch.io/gelbound", &LobbyManager::itchio, "ui/link/store"},
    {"Patreon", "linkPatreon", "https://www.patreon.com/gelbound", &LobbyManager::Patreon, "ui/link/support"},
    {"Twitter", "linkTwitter", "https://twitter.com/gelbound", &LobbyManager::Twitter, "ui/link/news"},
    {"VK", "linkVK", "https://vk.com/gelbound", &LobbyManager::VK, "ui/link/community"},
    {"Instagram", "linkInstagram", "https://www.instagram.com/gelbound", &LobbyManager::instagram, "ui/link/pictures"},
    {"Discord", "linkDiscord", "https://discord.gg/gelbound", &LobbyManager::discord, "ui/link/chat"},
}};

// Builds the text of a binding: Call("ChangeMap", 2) gives "LobbyManager.ChangeMap(2)". The
// operation name is plain text, so the compiler does not catch a misspelling.
std::string Call(const char* operation, int argument) {
  return std::string("LobbyManager.") + operation + "(" + std::to_string(argument) + ")";
}

// A square choice with its marker, and either its picture with its name
// beneath or, without a picture, its name on it.
Button* AddChoice(Scene& scene, GameObject* panel, const std::string& name, float x, float y, float size,
                  const std::string& picture, const std::string& caption, const std::string& binding,
                  GameObject* controllers, GameObject*& marker) {
  Button* button =
      AddButton(scene, panel, name, {x, y, size, size}, picture.empty() ? caption : "", binding, controllers);
  if (!picture.empty()) {
    AddIcon(scene, button->gameObject(), "Image", {6, 6, size - 12, size - 12}, picture);
    AddLabel(scene, panel, name + "Name", {x + (size - kChoiceNameWidth) / 2, y + size + 2, kChoiceNameWidth, 26},
             caption, 16);
  }
  marker = AddMarker(scene, button->gameObject(), "Marker");
  return button;
}

// A choice the market sells: while locked it shows a lock and its price
// over its dimmed picture, and a tap on it says where to get it.
void AddLock(Scene& scene, GameObject* panel, Button& choice, int item) {
  const auto* rect = choice.GetComponent<RectTransform>();
  const Vector2 at = rect->anchoredPosition;
  const float size = rect->sizeDelta.x;
  GameObject* badge = AddBox(scene, panel, choice.gameObject()->name + "Lock", {at.x, at.y, size, size});
  AddIcon(scene, badge, "lock", {size / 2 - 16, 4, 32, 32}, "ui/lock");
  const std::string price = std::to_string(kMarketPrices[static_cast<std::size_t>(item)]);
  Text* label = AddLabel(scene, badge, "price", {0, size / 2, size - 22, 32}, price, 20, TextAnchor::MiddleRight);
  label->bold = true;
  AddIcon(scene, badge, "crystal", {size - 22, size / 2 + 5, 22, 22}, "ui/crystal");
  choice.gameObject()->AddComponent<LockBadge>()->badge = badge;
  choice.refusal = Placed(Tr("Unlock it in the market for %1"),
                          {Counted("%1 crystal", "%1 crystals", kMarketPrices[static_cast<std::size_t>(item)])});
}

void BuildDifficulty(Scene& scene, GameObject* panel, GameObject* controllers, LobbyManager& lobby,
                     const LobbyLayout& layout) {
  AddLabel(scene, panel, "DifficultyLabel", layout.difficultyLabel, N_("Difficulty"), 22, TextAnchor::MiddleLeft);
  AddButton(scene, panel, "ComplexityDown", layout.complexityDown, "<", Call("SetComplexity", 0), controllers);
  lobby.ComplexityText =
      AddLabel(scene, panel, "ComplexityText", layout.complexityText, LobbyManager::ComplexityName(1), 32);
  lobby.ComplexityText->bold = true;
  AddButton(scene, panel, "ComplexityUp", layout.complexityUp, ">", Call("SetComplexity", 1), controllers);
}

// The map buttons store the map and move their own marker; the lobby's start
// chooses map 0, so its marker is the one shown at first.
void BuildMaps(Scene& scene, GameObject* panel, GameObject* controllers, LobbyManager& lobby,
               const LobbyLayout& layout) {
  AddLabel(scene, panel, "MapLabel", layout.mapLabel, N_("Map"), 22, TextAnchor::MiddleLeft);
  std::array<Button*, 3> buttons{};
  std::array<GameObject*, 3> markers{};
  for (int map = 0; map < 3; ++map) {
    const bool developer = map == kDeveloperMap;
    buttons[map] = AddButton(
        scene, panel, developer ? "DevMap" : "Map" + std::to_string(map),
        {layout.firstMap.x + layout.mapStep * map, layout.firstMap.y, layout.firstMap.width, layout.firstMap.height},
        developer ? N_("Dev") : kMapNames[map], Call("ChangeMap", map), controllers);
    buttons[map]->gameObject()->GetComponentInChildren<Text>(true)->fontSize = 21;
    markers[map] = AddMarker(scene, buttons[map]->gameObject(), "Marker", map == 0);
  }
  for (int map = 0; map < 3; ++map) {
    for (int other = 0; other < 3; ++other) {
      buttons[map]->onClick.push_back(
          {other == map ? "GameObject.SetActive(true)" : "GameObject.SetActive(false)", markers[other]});
    }
  }
  lobby.devMap = buttons[kDeveloperMap]->gameObject();
  lobby.devMap->SetActive(false);
}

void BuildJoystickChoice(Scene& scene, GameObject* panel, GameObject* controllers, LobbyManager& lobby,
                         const LobbyLayout& layout) {
  AddLabel(scene, panel, "JoystickLabel", layout.joystickLabel, N_("Joystick"), 22, TextAnchor::MiddleLeft);
  GameObject* list = AddImage(scene, panel, "Joystick", layout.joystick, menu_colors::ButtonFace);
  auto* dropdown = list->AddComponent<Dropdown>();
  for (int kind = 0; kind < 3; ++kind) {
    dropdown->options.push_back({kJoystickNames[kind], "joystick/" + std::to_string(kind)});
  }
  dropdown->onValueChanged.push_back({Call("ChangeJoystick", 1), controllers});
  lobby.DropDownUI = dropdown;
  for (int kind = 0; kind < 3; ++kind) {
    GameObject* preview = AddImage(scene, panel, "JoystickPreview" + std::to_string(kind), layout.joystickPreview,
                                   Color::White(), "joystick/" + std::to_string(kind));
    preview->SetActive(kind == 0);
    lobby.TestJoysticks.push_back(preview);
  }
}

void BuildElementsAndBuffs(Scene& scene, GameObject* panel, GameObject* controllers, LobbyManager& lobby,
                           const LobbyLayout& layout) {
  const float size = layout.choiceSize;
  const auto x = [&](int column) { return layout.choiceLeft + kChoiceStep * column; };
  AddLabel(scene, panel, "ElementLabel", layout.elementLabel, N_("Element"), 22, TextAnchor::MiddleLeft);
  for (int element = 0; element < static_cast<int>(kElementNames.size()); ++element) {
    GameObject* marker = nullptr;
    Button* button =
        AddChoice(scene, panel, "Element" + std::to_string(element), x(element), layout.elementTop, size,
                  ElementPicture(element), kElementNames[element], Call("SelectElement", element), controllers, marker);
    lobby.Elements.push_back(marker);
    // LockUI[i] follows market item i.
    if (element >= kFirstLockedElement) lobby.LockUI.push_back(button);
  }
  AddLabel(scene, panel, "BuffLabel", layout.buffLabel, N_("Buff"), 22, TextAnchor::MiddleLeft);
  lobby.Bufs.resize(3);
  GameObject* noBuffMarker = nullptr;
  Button* none = AddChoice(scene, panel, "BufNone", x(0), layout.buffTop, size, "", N_("None"), Call("SelectBuf", -1),
                           controllers, noBuffMarker);
  none->gameObject()->GetComponentInChildren<Text>()->bold = false;  // a phone's letters need the room
  noBuffMarker->SetActive(true);
  lobby.Bufs[2] = noBuffMarker;
  for (int buff = 0; buff < static_cast<int>(kBuffNames.size()); ++buff) {
    GameObject* marker = nullptr;
    Button* button = AddChoice(scene, panel, "Buf" + std::to_string(buff), x(buff + 1), layout.buffTop, size,
                               BuffPicture(buff), kBuffNames[buff], Call("SelectBuf", buff), controllers, marker);
    lobby.Bufs[buff] = marker;
    lobby.LockUI.push_back(button);
  }
  // Locked until the lobby's start has read what the market sold.
  for (int item = 0; item < static_cast<int>(lobby.LockUI.size()); ++item) {
    lobby.LockUI[item]->interactable = false;
    AddLock(scene, panel, *lobby.LockUI[item], item);
  }
}

Button* BuildStartButtons(Scene& scene, GameObject* panel, GameObject* controllers, LobbyManager& lobby,
                          const LobbyLayout& layout) {
  Button* play =
      AddButton(scene, panel, "Play", layout.play, N_("PLAY"), "LobbyManager.Play()", controllers, menu_colors::Accent);
  play->gameObject()->transform.Find("text")->gameObject()->GetComponent<Text>()->fontSize = 48;
  lobby.AdsButton =
      AddButton(scene, panel, "RemoveAds", layout.removeAds, N_("Remove ads"), BuyOffer(kRemoveAdsOffer), controllers)
          ->gameObject();
  Button* agree =
      AddButton(scene, panel, "AgreeAds", layout.agreeAds, N_("Agree to adverts"), "LobbyManager.Agree()", controllers);
  agree->onClick.push_back({"GameObject.SetActive(false)", agree->gameObject()});
  agree->gameObject()->SetActive(pref::accessAds.Get(scene.GetEngine().Prefs()) != 1);
  // The balance, in the free band under the buttons: a text of the box itself.
  auto* balance = panel->AddComponent<Text>();
  balance->fontSize = 20;
  balance->bold = true;
  balance->color = menu_colors::Marker;
  balance->alignment = TextAnchor::LowerCenter;
  auto* writer = panel->AddComponent<BalanceText>();
  writer->text = balance;
  writer->profile = controllers->GetComponent<UIdataControll>();
  return play;
}

// The community links: a quiet row of small icon buttons along the bottom,
// out of the way of the run's choices; the question a tap asks names the place.
std::vector<Button*> BuildLinks(Scene& scene, GameObject* lobbyRoot, LobbyManager& lobby, const LobbyLayout& layout) {
  constexpr float kIconInset = 6.0f;
  const float width = layout.linkSize.x;
  const float height = layout.linkSize.y;
  const float step = width + layout.linkGap;
  const float left = (1280.0f - step * kLinks.size() + layout.linkGap) / 2;
  const Settings& settings = scene.GetEngine().GetSettings();
  std::vector<Button*> buttons;
  for (int id = 0; id < static_cast<int>(kLinks.size()); ++id) {
    const Link& link = kLinks[id];
    lobby.*link.address = settings.GetString(link.setting, link.fallback);
    Button* button = AddButton(scene, lobbyRoot, "Link" + std::to_string(id),
                               {left + step * id, layout.linkTop, width, height}, "", "", nullptr, menu_colors::Panel);
    const float side = height - 2 * kIconInset;
    AddIcon(scene, button->gameObject(), "Image", {(width - side) / 2, kIconInset, side, side}, link.icon);
    buttons.push_back(button);
  }
  return buttons;
}

// The game's own art about the title: a few slimes on the left, the hero in
// the element chosen for the next run on the right.
void BuildArt(Scene& scene, GameObject* lobbyRoot, LobbyManager& lobby) {
  AddIcon(scene, lobbyRoot, "SlimeGreen", {70, 170, 110, 110}, "slime/green/medium");
  AddIcon(scene, lobbyRoot, "SlimeBlue", {190, 214, 66, 66}, "slime/blue/small");
  auto* portrait = AddBox(scene, lobbyRoot, "Hero", {1000, 120, 160, 160})->AddComponent<ElementPortrait>();
  portrait->image = AddIcon(scene, portrait->gameObject(), "Image", {0, 0, 160, 160}, "hero/0");
  portrait->lobby = &lobby;
  portrait->picturePrefix = "hero/";
  AddIcon(scene, lobbyRoot, "SlimeRed", {1160, 200, 80, 80}, "slime/red/small");
}

GameObject* BuildRunLoading(Scene& scene, GameObject* lobbyRoot) {
  GameObject* panel = AddFill(scene, lobbyRoot, "RunLoading");
  panel->AddComponent<Image>()->color = menu_colors::Overlay;
  AddFill(scene, panel, "text")->AddComponent<Text>()->text = N_("Loading...");
  panel->SetActive(false);
  return panel;
}

void BuildQuitConfirmation(Scene& scene, GameObject* canvas, GameObject* controllers, Button& exit) {
  GameObject* quit =
      AddConfirm(scene, canvas, "PanelConfirmQuit", N_("Quit Gelbound?"), N_("Your progress is saved."),
                 "ButtonQuitYes", N_("Quit"), {{"LobbyManager.ExitGame()", controllers}}, "ButtonQuitNo", N_("Stay"));
  exit.onClick.push_back(Show(quit, true));
  // Staying is the safe choice: it takes the highlight and the colour of a go-ahead.
  GameObject* window = DialogWindow(quit);
  Button* stay = window->transform.Find("ButtonQuitNo")->gameObject()->GetComponent<Button>();
  stay->firstChoice = true;
  stay->GetComponent<Image>()->color = menu_colors::Accent;
  window->transform.Find("ButtonQuitYes")->gameObject()->GetComponent<Image>()->color = menu_colors::ButtonFace;
}

}  // namespace

void BuildLobbyConfirmations(Scene& scene, GameObject* canvas, GameObject* controllers, const LobbyScreen& screen) {
  if (scene.GetEngine().GetDevice().CanQuit()) {
    BuildQuitConfirmation(scene, canvas, controllers, *screen.exit);
  } else {
    screen.exit->gameObject()->SetActive(false);
  }
  const auto* lobby = controllers->GetComponent<LobbyManager>();
  for (int id = 0; id < static_cast<int>(screen.links.size()); ++id) {
    const Link& link = kLinks[id];
    GameObject* ask =
        AddConfirm(scene, canvas, "PanelOpenLink" + std::to_string(id), Placed(Tr("Open %1?"), {link.caption}),
                   Placed(Tr("This opens %1 in your browser."), {lobby->*link.address}), "ButtonOpenLink", N_("Open"),
                   {{Call("ButtonOpenURL", id), controllers}}, "ButtonStayInGame", N_("Cancel"));
    screen.links[id]->onClick.push_back(Show(ask, true));
  }
}

LobbyScreen BuildLobbyScreen(Scene& scene, GameObject* canvas, GameObject* controllers) {
  auto* lobby = controllers->AddComponent<LobbyManager>();
  lobby->SetEnabled(false);
  if (auto* keeper = controllers->GetComponent<DataControll>()) keeper->lobby = lobby;

  const LobbyLayout& layout = LobbyLayoutOf(scene);
  LobbyScreen screen;
  screen.root = AddFill(scene, canvas, "Lobby");
  // Exit sits at the top right, where no screen's Back lies over it.
  screen.openSettings = AddButton(scene, screen.root, "OpenSettings", layout.settings, N_("Settings"), "", nullptr);
  screen.openMarket = AddButton(scene, screen.root, "OpenMarket", layout.market, N_("Market"), "", nullptr);
  screen.exit = AddButton(scene, screen.root, "Exit", layout.exit, N_("Exit"), "", nullptr);
  screen.exit->cancel = true;  // Escape in the lobby asks to quit

  GameObject* choices = AddImage(scene, screen.root, "Choices", layout.choices, menu_colors::Panel);
  BuildDifficulty(scene, choices, controllers, *lobby, layout);
  BuildMaps(scene, choices, controllers, *lobby, layout);
  BuildJoystickChoice(scene, choices, controllers, *lobby, layout);
  BuildElementsAndBuffs(scene, AddImage(scene, screen.root, "Arena", layout.arena, menu_colors::Panel), controllers,
                        *lobby, layout);
  screen.play =
      BuildStartButtons(scene, AddBox(scene, screen.root, "Start", layout.start), controllers, *lobby, layout);
  screen.links = BuildLinks(scene, screen.root, *lobby, layout);
  // The phone's two rows of buttons leave no room for the art.
  if (!PhoneLayout(scene)) BuildArt(scene, screen.root, *lobby);
  lobby->PanelLoading = BuildRunLoading(scene, screen.root);
  return screen;
}

}  // namespace gelbound
