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

constexpr float kChoiceSize = 76.0f;
constexpr float kChoiceStep = 104.0f;
// A choice's name may reach past its picture, still clear of its neighbours' names.
constexpr float kChoiceNameWidth = 124.0f;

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

std::string Call(const char* operation, int argument) {
  return std::string("LobbyManager.") + operation + "(" + std::to_string(argument) + ")";
}

// A square choice with its marker, and either its picture with its name
// beneath or, without a picture, its name on it.
Button* AddChoice(Scene& scene, GameObject* panel, const std::string& name, float x, float y,
                  const std::string& picture, const std::string& caption, const std::string& binding,
                  GameObject* controllers, GameObject*& marker) {
  Button* button = AddButton(scene, panel, name, {x, y, kChoiceSize, kChoiceSize}, picture.empty() ? caption : "",
                             binding, controllers);
  if (!picture.empty()) {
    AddIcon(scene, button->gameObject(), "Image", {6, 6, kChoiceSize - 12, kChoiceSize - 12}, picture);
    AddLabel(scene, panel, name + "Name",
             {x + (kChoiceSize - kChoiceNameWidth) / 2, y + kChoiceSize + 2, kChoiceNameWidth, 26}, caption, 16);
  }
  marker = AddMarker(scene, button->gameObject(), "Marker");
  return button;
}

// A choice the market sells: while locked it shows a lock and its price
// over its dimmed picture, and a tap on it says where to get it.
void AddLock(Scene& scene, GameObject* panel, Button& choice, int item) {
  const auto* rect = choice.GetComponent<RectTransform>();
  const Vector2 at = rect->anchoredPosition;
  GameObject* badge = AddBox(scene, panel, choice.gameObject()->name + "Lock", {at.x, at.y, kChoiceSize, kChoiceSize});
  AddIcon(scene, badge, "lock", {kChoiceSize / 2 - 16, 4, 32, 32}, "ui/lock");
  const std::string price = std::to_string(kMarketPrices[static_cast<std::size_t>(item)]);
  Text* label = AddLabel(scene, badge, "price", {0, 38, kChoiceSize - 22, 32}, price, 20, TextAnchor::MiddleRight);
  label->bold = true;
  AddIcon(scene, badge, "crystal", {kChoiceSize - 22, 43, 22, 22}, "ui/crystal");
  choice.gameObject()->AddComponent<LockBadge>()->badge = badge;
  choice.refusal = Placed(Tr("Unlock it in the market for %1"),
                          {Counted("%1 crystal", "%1 crystals", kMarketPrices[static_cast<std::size_t>(item)])});
}

void BuildDifficulty(Scene& scene, GameObject* panel, GameObject* controllers, LobbyManager& lobby) {
  AddLabel(scene, panel, "DifficultyLabel", {20, 12, 340, 32}, N_("Difficulty"), 22, TextAnchor::MiddleLeft);
  AddButton(scene, panel, "ComplexityDown", {20, 50, 64, 56}, "<", Call("SetComplexity", 0), controllers);
  lobby.ComplexityText =
      AddLabel(scene, panel, "ComplexityText", {94, 50, 192, 56}, LobbyManager::ComplexityName(1), 32);
  lobby.ComplexityText->bold = true;
  AddButton(scene, panel, "ComplexityUp", {296, 50, 64, 56}, ">", Call("SetComplexity", 1), controllers);
}

// The map buttons store the map and move their own marker; the lobby's start
// chooses map 0, so its marker is the one shown at first.
void BuildMaps(Scene& scene, GameObject* panel, GameObject* controllers, LobbyManager& lobby) {
  AddLabel(scene, panel, "MapLabel", {20, 118, 340, 32}, N_("Map"), 22, TextAnchor::MiddleLeft);
  std::array<Button*, 3> buttons{};
  std::array<GameObject*, 3> markers{};
  for (int map = 0; map < 3; ++map) {
    const bool developer = map == kDeveloperMap;
    buttons[map] = AddButton(scene, panel, developer ? "DevMap" : "Map" + std::to_string(map),
                             {20.0f + 128.0f * map, 156, 116, 52}, developer ? "Dev" : kMapNames[map],
                             Call("ChangeMap", map), controllers);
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

void BuildJoystickChoice(Scene& scene, GameObject* panel, GameObject* controllers, LobbyManager& lobby) {
  AddLabel(scene, panel, "JoystickLabel", {20, 222, 180, 32}, N_("Joystick"), 22, TextAnchor::MiddleLeft);
  GameObject* list = AddImage(scene, panel, "Joystick", {20, 262, 220, 56}, menu_colors::ButtonFace);
  auto* dropdown = list->AddComponent<Dropdown>();
  for (int kind = 0; kind < 3; ++kind) {
    dropdown->options.push_back({kJoystickNames[kind], "joystick/" + std::to_string(kind)});
  }
  dropdown->onValueChanged.push_back({Call("ChangeJoystick", 1), controllers});
  lobby.DropDownUI = dropdown;
  for (int kind = 0; kind < 3; ++kind) {
    GameObject* preview = AddImage(scene, panel, "JoystickPreview" + std::to_string(kind), {252, 222, 108, 108},
                                   Color::White(), "joystick/" + std::to_string(kind));
    preview->SetActive(kind == 0);
    lobby.TestJoysticks.push_back(preview);
  }
}

void BuildElementsAndBuffs(Scene& scene, GameObject* panel, GameObject* controllers, LobbyManager& lobby) {
  AddLabel(scene, panel, "ElementLabel", {20, 12, 500, 32}, N_("Element"), 22, TextAnchor::MiddleLeft);
  for (int element = 0; element < static_cast<int>(kElementNames.size()); ++element) {
    GameObject* marker = nullptr;
    Button* button =
        AddChoice(scene, panel, "Element" + std::to_string(element), 20 + kChoiceStep * element, 50,
                  ElementPicture(element), kElementNames[element], Call("SelectElement", element), controllers, marker);
    lobby.Elements.push_back(marker);
    // LockUI[i] follows market item i.
    if (element >= kFirstLockedElement) lobby.LockUI.push_back(button);
  }
  AddLabel(scene, panel, "BuffLabel", {20, 166, 500, 32}, N_("Buff"), 22, TextAnchor::MiddleLeft);
  lobby.Bufs.resize(3);
  GameObject* noBuffMarker = nullptr;
  Button* none =
      AddChoice(scene, panel, "BufNone", 20, 204, "", N_("None"), Call("SelectBuf", -1), controllers, noBuffMarker);
  none->gameObject()->GetComponentInChildren<Text>()->bold = false;  // a phone's letters need the room
  noBuffMarker->SetActive(true);
  lobby.Bufs[2] = noBuffMarker;
  for (int buff = 0; buff < static_cast<int>(kBuffNames.size()); ++buff) {
    GameObject* marker = nullptr;
    Button* button = AddChoice(scene, panel, "Buf" + std::to_string(buff), 20 + kChoiceStep * (buff + 1), 204,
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

Button* BuildStartButtons(Scene& scene, GameObject* panel, GameObject* controllers, LobbyManager& lobby) {
  Button* play = AddButton(scene, panel, "Play", {0, 0, 260, 150}, N_("PLAY"), "LobbyManager.Play()", controllers,
                           menu_colors::Accent);
  play->gameObject()->transform.Find("text")->gameObject()->GetComponent<Text>()->fontSize = 48;
  lobby.AdsButton =
      AddButton(scene, panel, "RemoveAds", {0, 170, 260, 56}, N_("Remove ads"), BuyOffer(kRemoveAdsOffer), controllers)
          ->gameObject();
  Button* agree = AddButton(scene, panel, "AgreeAds", {0, 240, 260, 56}, N_("Agree to adverts"), "LobbyManager.Agree()",
                            controllers);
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
std::vector<Button*> BuildLinks(Scene& scene, GameObject* lobbyRoot, LobbyManager& lobby) {
  constexpr float kWidth = 72.0f;
  constexpr float kHeight = 56.0f;
  constexpr float kIconInset = 6.0f;
  constexpr float kGap = 16.0f;
  constexpr float kStep = kWidth + kGap;
  constexpr float kLeft = (1280.0f - kStep * kLinks.size() + kGap) / 2;
  const Settings& settings = scene.GetEngine().GetSettings();
  std::vector<Button*> buttons;
  for (int id = 0; id < static_cast<int>(kLinks.size()); ++id) {
    const Link& link = kLinks[id];
    lobby.*link.address = settings.GetString(link.setting, link.fallback);
    Button* button = AddButton(scene, lobbyRoot, "Link" + std::to_string(id),
                               {kLeft + kStep * id, 648, kWidth, kHeight}, "", "", nullptr, menu_colors::Panel);
    const float side = kHeight - 2 * kIconInset;
    AddIcon(scene, button->gameObject(), "Image", {(kWidth - side) / 2, kIconInset, side, side}, link.icon);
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

  LobbyScreen screen;
  screen.root = AddFill(scene, canvas, "Lobby");
  // Exit sits at the top right, where no screen's Back lies over it.
  screen.openSettings = AddButton(scene, screen.root, "OpenSettings", {20, 20, 160, 56}, N_("Settings"), "", nullptr);
  screen.openMarket = AddButton(scene, screen.root, "OpenMarket", {960, 20, 140, 56}, N_("Market"), "", nullptr);
  screen.exit = AddButton(scene, screen.root, "Exit", {1120, 20, 140, 56}, N_("Exit"), "", nullptr);
  screen.exit->cancel = true;  // Escape in the lobby asks to quit

  GameObject* choices = AddImage(scene, screen.root, "Choices", {30, 290, 392, 340}, menu_colors::Panel);
  BuildDifficulty(scene, choices, controllers, *lobby);
  BuildMaps(scene, choices, controllers, *lobby);
  BuildJoystickChoice(scene, choices, controllers, *lobby);
  BuildElementsAndBuffs(scene, AddImage(scene, screen.root, "Arena", {440, 290, 530, 340}, menu_colors::Panel),
                        controllers, *lobby);
  screen.play =
      BuildStartButtons(scene, AddBox(scene, screen.root, "Start", {990, 290, 260, 340}), controllers, *lobby);
  screen.links = BuildLinks(scene, screen.root, *lobby);
  BuildArt(scene, screen.root, *lobby);
  lobby->PanelLoading = BuildRunLoading(scene, screen.root);
  return screen;
}

}  // namespace gelbound
