#include "scenes/menu/StartupScreens.h"

#include <string>
#include <vector>

#include "platform/core/Scene.h"
#include "platform/core/Translation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "profile/DataControll.h"
#include "scenes/menu/NoticeAfterRegistration.h"
#include "scenes/widgets/MenuPanels.h"
#include "scenes/widgets/MenuWidgets.h"

namespace gelbound {

namespace {

constexpr float kWindowWidth = 720.0f;
// The choice between two saves: room for each side's eight lines of details
// under the question, at a phone's smallest text.
constexpr Vector2 kChoiceSize{880.0f, 560.0f};
constexpr float kServicesButtonWidth = 204.0f;
constexpr float kServicesButtonHeight = 56.0f;
// The account window: a column of rows over its Close button.
constexpr float kAccountWidth = 620.0f;  // a notice's width
constexpr float kAccountButtonWidth = 320.0f;
// Long enough for any nickname a player picks, short enough for the menu's labels.
constexpr int kNicknameLimit = 20;

const Color kWindowColor = Color::Rgb(36, 40, 60);
// Lighter than the menu's dimming: the loading screen's status line beneath
// the start-up's windows must still read.
const Color kDimColor = Color::Rgb(0, 0, 0, 110);
const Color kButtonColor = Color::Rgb(40, 96, 176);
const Color kConfirmColor = menu_colors::Accent;

// The start-up's windows' heights and their buttons'.
struct StartupLayout {
  float windowHeight;
  float buttonHeight;
  float accountHeight;  // the account window's, its rows over its Close button
  float rowStep;
};
constexpr StartupLayout kDesktopStartup{400.0f, 64.0f, 568.0f, 78.0f};
constexpr StartupLayout kPhoneStartup{420.0f, kFingertip, 664.0f, kFingertip + 4.0f};

const StartupLayout& StartupLayoutOf(const Scene& scene) { return ByLayout(scene, kDesktopStartup, kPhoneStartup); }

// The box of a button at the foot of `window`; `slot` 0 is the left one of
// two, 1 the right one, -1 a single one in the middle.
Box FootBox(const Scene& scene, const GameObject& window, int slot) {
  constexpr float kWidth = 320.0f;
  const float buttonHeight = StartupLayoutOf(scene).buttonHeight;
  const Vector2 size = window.GetComponent<RectTransform>()->sizeDelta;
  const float centre = size.x / 2 + (slot < 0 ? 0.0f : (slot == 0 ? -170.0f : 170.0f));
  return {centre - kWidth / 2, size.y - 30.0f - buttonHeight, kWidth, buttonHeight};
}

GameObject* AddFootButton(Scene& scene, GameObject* window, const std::string& name, const std::string& caption,
                          std::vector<Binding> onClick, int slot, Color color = kButtonColor) {
  Button* button = AddButton(scene, window, name, FootBox(scene, *window, slot), caption, "", nullptr, color);
  button->onClick = std::move(onClick);
  return button->gameObject();
}

// A hidden full-screen panel that dims what is beneath and holds a window
// with a message; the message object is named "text".
GameObject* AddWindow(Scene& scene, GameObject* canvas, const std::string& name, const std::string& message,
                      GameObject** window, Vector2 size) {
  GameObject* panel = AddFill(scene, canvas, name);
  Paint(panel, kDimColor);
  *window = AddImage(
      scene, panel, "Window",
      {(RectTransform::kReferenceWidth - size.x) / 2, (RectTransform::kReferenceHeight - size.y) / 2, size.x, size.y},
      kWindowColor);
  AddLabel(scene, *window, "text", {30.0f, 30.0f, size.x - 60.0f, 200.0f}, message, 28, TextAnchor::UpperCenter);
  panel->SetActive(false);
  return panel;
}

// A window of the layout's own size.
GameObject* AddWindow(Scene& scene, GameObject* canvas, const std::string& name, const std::string& message,
                      GameObject** window) {
  return AddWindow(scene, canvas, name, message, window, {kWindowWidth, StartupLayoutOf(scene).windowHeight});
}

GameObject* AddCloseButton(Scene& scene, GameObject* panel, GameObject* window, const std::string& name, int slot) {
  GameObject* close = AddFootButton(scene, window, name, N_("Close"), {{"GameObject.SetActive(false)", panel}}, slot);
  close->GetComponent<Button>()->cancel = true;
  return close;
}

// The account window behind the lobby's Account button: signing in or
// out, the cloud save and load, and the device's saves.
GameObject* AddAccountWindow(Scene& scene, GameObject* menu, Box opener) {
  Button* open = AddButton(scene, menu, "ButtonAccount", opener, N_("Account"), "", nullptr, menu_colors::ButtonFace);
  open->gameObject()->GetComponentInChildren<Text>(true)->fontSize = 22;
  // On the canvas, over the screens' openers that lie above the main menu.
  GameObject* account = AddDialog(scene, menu->transform.parent()->gameObject(), "PanelAccount", N_("Account"), "");
  GameObject* window = DialogWindow(account);
  const StartupLayout& layout = StartupLayoutOf(scene);
  window->GetComponent<RectTransform>()->sizeDelta = {kAccountWidth, layout.accountHeight};
  AddBackButton(scene, window, "ButtonCloseAccount",
                {(kAccountWidth - kAccountButtonWidth) / 2, layout.accountHeight - 24 - layout.buttonHeight,
                 kAccountButtonWidth, layout.buttonHeight},
                N_("Close"), account);
  open->onClick.push_back(Show(account, true));
  return window;
}

// Entries 0 to 4 need the game services; entry 5 signs in. Achievements and
// leaderboards sit in the free space at the lobby's top left, beside the
// Account button; the rest are the account window's rows, the sign-in
// (never shown with the others) in the first row, where sign-out is.
std::vector<ObjectRef> BuildServicesButtons(Scene& scene, GameObject* menu) {
  struct Entry {
    const char* name;
    const char* label;
    const char* call;
  };
  const Entry entries[] = {
      {"ButtonAchievements", N_("Achievements"), "achivmentsControll.ShowAchievements()"},
      {"ButtonLeaderboards", N_("Leaderboards"), "achivmentsControll.ShowLeaderBoard()"},
      {"ButtonLogOutGoogle", N_("Sign out"), "DataControll.ButtonLogOutGoogle()"},
      {"ButtonSaveToCloud", N_("Cloud save"), "DataControll.OpenSavedGame(true)"},
      {"ButtonLoadFromCloud", N_("Cloud load"), "DataControll.OpenSavedGame(false)"},
      {"ButtonLoginGoogle", N_("Sign in"), "DataControll.ButtonLoginGoogle()"},
  };
  constexpr std::size_t kInLobby = 2;
  constexpr float kLeft = 20.0f;
  constexpr float kGap = 16.0f;
  // The phone's second row of buttons, under the screens' openers.
  const Box first =
      ByLayout(scene, Box{kLeft, 92, kServicesButtonWidth, kServicesButtonHeight}, Box{kLeft, 110, 240, kFingertip});
  const auto lobbyBox = [&](std::size_t cell) {
    return Box{kLeft + cell * (first.width + kGap), first.y, first.width, first.height};
  };
  GameObject* account = AddAccountWindow(scene, menu, lobbyBox(kInLobby));
  std::vector<ObjectRef> buttons;
  for (std::size_t i = 0; i < std::size(entries); ++i) {
    const bool inLobby = i < kInLobby;
    const int row = i == std::size(entries) - 1 ? 0 : static_cast<int>(i - kInLobby);
    const Box box = inLobby ? lobbyBox(i) : AccountRow(scene, row);
    Button* button = AddButton(scene, inLobby ? menu : account, entries[i].name, box, entries[i].label, entries[i].call,
                               nullptr, kButtonColor);
    button->gameObject()->GetComponentInChildren<Text>(true)->fontSize = 22;
    buttons.emplace_back(button->gameObject());
  }
  // Signed in is the usual case; the start-up turns them round when it is not.
  buttons.back()->SetActive(false);
  return buttons;
}

GameObject* BuildMainMenu(Scene& scene, GameObject* canvas, DataControll& keeper) {
  GameObject* menu = AddFill(scene, canvas, "PanelMainMenu");
  keeper.ButtonsDisGoogleNon = BuildServicesButtons(scene, menu);
  keeper.PanelMainMenu = menu;
  menu->SetActive(false);
  return menu;
}

// Where the nickname window's parts go, from its top. On a phone the field
// leads the window and the window the screen, so the on-screen keyboard's
// fingertip keys, which take most of the screen, leave the field in sight.
struct RegistrationLayout {
  float fieldTop;
  Box greeting;
  float messageTop;
  float windowTop;  // none below 0: in the middle of the screen
};
constexpr RegistrationLayout kDesktopRegistration{120, {30, 30, kWindowWidth - 60, 200}, 200, -1};
constexpr RegistrationLayout kPhoneRegistration{20, {30, 120, kWindowWidth - 60, 110}, 236, 16};

GameObject* BuildRegistration(Scene& scene, GameObject* canvas, DataControll& keeper) {
  const RegistrationLayout& layout = ByLayout(scene, kDesktopRegistration, kPhoneRegistration);
  GameObject* window = nullptr;
  GameObject* panel =
      AddWindow(scene, canvas, "PunelRegistration", N_("Welcome to Gelbound!\nChoose your nickname to start"), &window);
  if (layout.windowTop >= 0) window->GetComponent<RectTransform>()->anchoredPosition.y = layout.windowTop;
  GameObject* greeting = window->transform.Find("text")->gameObject();
  greeting->GetComponent<Text>()->fontSize = 26;
  greeting->GetComponent<RectTransform>()->Place({0.0f, 0.0f}, {layout.greeting.x, layout.greeting.y},
                                                 {layout.greeting.width, layout.greeting.height}, {0.0f, 0.0f});
  const float fieldHeight = StartupLayoutOf(scene).buttonHeight;
  GameObject* input = AddImage(scene, window, "inputNickname", {40.0f, layout.fieldTop, 440.0f, fieldHeight},
                               Color::Rgb(240, 240, 240));
  auto* field = input->AddComponent<InputField>();
  field->placeholder = N_("Nickname");
  field->characterLimit = kNicknameLimit;
  Text* message =
      AddLabel(scene, window, "registrationMessage", {30.0f, layout.messageTop, kWindowWidth - 60.0f, 60.0f}, "", 24);
  message->color = Color::Rgb(255, 140, 120);
  // A refusal's reason stays only until the player edits the name; Return confirms.
  field->onValueChanged.push_back(Show(message->gameObject(), false));
  field->onSubmit.push_back({"DataControll.Registration()", {}});
  AddFootButton(scene, window, "ButtonConfirmRegistration", N_("Confirm"), {{"DataControll.Registration()", {}}}, -1,
                kConfirmColor);
  // A player with only a controller types on the screen's keyboard.
  AddButton(scene, window, "ButtonOnScreenKeyboard", {500.0f, layout.fieldTop, 180.0f, fieldHeight}, N_("Keyboard"), "",
            nullptr, kButtonColor);
  keeper.PunelRegistration = panel;
  keeper.inputNickname = field;
  keeper.registrationMessage = message;
  return panel;
}

GameObject* BuildLoading(Scene& scene, GameObject* canvas, DataControll& keeper) {
  GameObject* panel = AddFill(scene, canvas, "PanelLoading");
  Paint(panel, Color::Rgb(16, 18, 30));
  Text* title = AddLabel(scene, panel, "title", {240.0f, 31.0f, 800.0f, 110.0f}, "Gelbound", 72);
  title->bold = true;
  title->color = Color::Rgb(140, 230, 120);
  // Below the windows that open over the loading screen, so both can be read.
  Text* status = AddLabel(scene, panel, "loadingText", {90.0f, 581.0f, 1100.0f, 120.0f}, N_("Loading..."), 30);
  keeper.PanelLoading = panel;
  keeper.loadingText = status;
  return panel;
}

void BuildNoInternet(Scene& scene, GameObject* canvas, DataControll& keeper) {
  GameObject* window = nullptr;
  GameObject* panel = AddWindow(scene, canvas, "PanelWithOutInternet",
                                N_("No internet connection.\nConnect to the internet and try again."), &window);
  // Hidden first: LoadingGame shows the panel again if there is still no network.
  AddFootButton(scene, window, "ButtonRetryConnection", N_("Try again"),
                {{"GameObject.SetActive(false)", panel}, {"DataControll.LoadingGame()", {}}}, -1, kConfirmColor);
  keeper.PanelWithOutInternet = panel;
}

void BuildMessages(Scene& scene, GameObject* canvas, DataControll& keeper) {
  GameObject* window = nullptr;
  GameObject* access = AddWindow(scene, canvas, "GooglePlayeServicesPanelAccess",
                                 N_("You are signed in to the game services.\nYour progress is saved to the cloud and "
                                    "your achievements are recorded."),
                                 &window);
  AddCloseButton(scene, access, window, "ButtonCloseAccess", -1);
  keeper.GooglePlayeServicesPanelAccess = access;

  GameObject* about = AddWindow(scene, canvas, "PunelAboutGooglePlaySave",
                                N_("The game services could not be reached.\nNothing is saved to the cloud until "
                                   "you sign in."),
                                &window);
  AddCloseButton(scene, about, window, "ButtonCloseAboutSave", -1);
  keeper.PunelAboutGooglePlaySave = about;

  GameObject* unreadable = AddWindow(scene, canvas, "PanelSaveUnreadable",
                                     N_("The saved game on this device could not be read. It is kept as it is.\n"
                                        "Sign in to load your cloud save instead."),
                                     &window);
  AddFootButton(scene, window, "ButtonLoadCloudInstead", N_("Load cloud save"),
                {{"DataControll.ButtonLoginGoogle()", {}}}, 0, kConfirmColor);
  AddCloseButton(scene, unreadable, window, "ButtonCloseUnreadable", 1);
  keeper.PanelSaveUnreadable = unreadable;

  GameObject* choose = AddWindow(scene, canvas, "PanelChooseSave",
                                 N_("Your cloud save is not the one on this device. Keep this device's save or load "
                                    "the cloud save? The other stays restorable."),
                                 &window, kChoiceSize);
  // Each side's details above the button that keeps it.
  for (int side = 0; side < 2; ++side) {
    Text* details = AddLabel(scene, window, side == 0 ? "deviceSaveDetails" : "cloudSaveDetails",
                             {30.0f + side * (kChoiceSize.x / 2), 166.0f, kChoiceSize.x / 2 - 50.0f, 296.0f}, "", 18,
                             TextAnchor::UpperLeft);
    (side == 0 ? keeper.deviceSaveDetails : keeper.cloudSaveDetails) = details;
  }
  AddFootButton(scene, window, "ButtonKeepDeviceSave", N_("Keep this device's"),
                {{"DataControll.KeepDeviceSave()", {}}}, 0);
  AddFootButton(scene, window, "ButtonLoadCloudSave", N_("Load cloud save"), {{"DataControll.LoadCloudSave()", {}}}, 1);
  keeper.PanelChooseSave = choose;

  GameObject* cloudUnreadable = AddWindow(scene, canvas, "PanelCloudUnreadable",
                                          N_("Your cloud save could not be read. It is kept as it is."), &window);
  AddFootButton(scene, window, "ButtonRetryCloud", N_("Try again"), {{"DataControll.RetryCloud()", {}}}, 0,
                kConfirmColor);
  keeper.ButtonPlayOnDevice = AddFootButton(scene, window, "ButtonPlayOnDevice", N_("Play on this device"),
                                            {{"GameObject.SetActive(false)", cloudUnreadable}}, 1);
  keeper.PanelCloudUnreadable = cloudUnreadable;

  GameObject* setAside = AddWindow(scene, canvas, "PanelStoreSetAside",
                                   N_("The save on this device was damaged. It has been set aside and kept.\n"
                                      "Signing in loads your cloud save."),
                                   &window);
  AddCloseButton(scene, setAside, window, "ButtonCloseSetAside", -1);
  keeper.PanelStoreSetAside = setAside;
}

}  // namespace

void BuildStartupScreens(Scene& scene, GameObject* canvas, DataControll& keeper) {
  // Later objects lie above earlier ones: the loading panel covers the menu,
  // and the windows the start-up raises, the registration first, lie above
  // it with its status text showing through.
  BuildMainMenu(scene, canvas, keeper);
  BuildLoading(scene, canvas, keeper);
  BuildRegistration(scene, canvas, keeper);
  BuildNoInternet(scene, canvas, keeper);
  BuildMessages(scene, canvas, keeper);
  auto* notice = canvas->AddComponent<NoticeAfterRegistration>();
  notice->registration = keeper.PunelRegistration;
  notice->notice = keeper.GooglePlayeServicesPanelAccess;
  GameObject* field = keeper.inputNickname->gameObject();
  GameObject* keyboard = AddOnScreenKeyboard(scene, canvas, "PanelKeyboard", field);
  field->transform.parent()->Find("ButtonOnScreenKeyboard")->gameObject()->GetComponent<Button>()->onClick = {
      Show(keyboard, true)};
}

Box AccountRow(const Scene& scene, int row) {
  constexpr float kTop = 76.0f;
  const StartupLayout& layout = StartupLayoutOf(scene);
  return {(kAccountWidth - kAccountButtonWidth) / 2, kTop + layout.rowStep * row, kAccountButtonWidth,
          layout.buttonHeight};
}

GameObject* AccountWindow(const DataControll& keeper) {
  return DialogWindow(keeper.PanelMainMenu->transform.parent()->Find("PanelAccount")->gameObject());
}

}  // namespace gelbound
