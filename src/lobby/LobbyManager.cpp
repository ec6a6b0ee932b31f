/*
 * Runs the lobby: it restores the stored choices into the widgets, reacts to the registered button
 * operations and starts a run by loading its scene. Map, element, buff and joystick choices reach
 * the run through the preferences. tek1 and tek2 remember which element and buff markers are
 * showing, so the old one can be hidden before the new one appears. Difficulty changes stay in
 * Complexity until Play stores them.
 */
#include "lobby/LobbyManager.h"

#include <iterator>
#include <string>

#include "lobby/MarketControll.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Translation.h"
#include "platform/device/Device.h"
#include "platform/engine/Engine.h"
#include "platform/ui/MessagePanel.h"
#include "profile/EarnAchievement.h"
#include "profile/PrefKeys.h"
#include "profile/StoredDifficulty.h"
#include "profile/StoredHead.h"

namespace gelbound {

namespace {

// Bufs holds one marker per buff and, at this entry, the marker for no buff.
constexpr int kNoBuffMarker = 2;
// Switching adverts off counts as the first purchase.
constexpr int kFirstPurchase = 0;

// An index without a marker, or an empty entry, is passed over, so callers need not check what the
// scene has set.
void SetShown(const std::vector<ObjectRef>& objects, int index, bool shown) {
  if (index >= 0 && index < static_cast<int>(objects.size()) && objects[index]) objects[index]->SetActive(shown);
}

}  // namespace

std::string LobbyManager::ComplexityName(int complexity) {
  switch (complexity) {
    case 1: return N_("Easy");
    case 2: return N_("Medium");
    case 3: return N_("Hard");
    case 4: return N_("Ultra");
    case 5: return N_("HELL");
    default: return "";
  }
}

void LobbyManager::Start() {
  ChangeMap(0);
  market = GetComponent<MarketControll>();
  // The market must have been looked up by now, as the locks ask it what has been bought.
  UpdateUiLock();
  if (pref::develoopMap.Get(Prefs()) == 1 && devMap) devMap->SetActive(true);
  if (pref::joystick.Exists(Prefs()) && DropDownUI) DropDownUI->SetValue(pref::joystick.Get(Prefs()));
  Complexity = StoredDifficulty::Read(Prefs(), pref::Complexity);
  if (AdvertsOff() && AdsButton) AdsButton->SetActive(false);
  SetComplexityText(Complexity);
  // An element without a marker (a stored value from elsewhere) would give
  // the arena an element it does not have: the lobby starts on the first.
  const int element = pref::Element.Get(Prefs());
  SelectElement(element >= 0 && element < static_cast<int>(Elements.size()) ? element : 0);
  // The arena starts without a buff unless one is chosen again.
  pref::Buf.Set(Prefs(), -1);
}

void LobbyManager::FixedUpdate() {
  // The button should show exactly while adverts are on, so equal values mean it is in the wrong
  // state and is switched.
  if (AdsButton && AdsButton->activeSelf() == AdvertsOff()) AdsButton->SetActive(!AdvertsOff());
}

void LobbyManager::Update() {
  // A negative timer means no countdown is running. It is set back to -1 at the end so that the
  // button is hidden once per NoAds call.
  if (offAdsTimer_ < 0.0f) return;
  offAdsTimer_ -= Time::deltaTime;
  if (offAdsTimer_ <= 0.0f) {
    offAdsTimer_ = -1.0f;
    OffAdsBuyButton();
  }
}

void LobbyManager::VisitRefs(RefVisitor& visit) {
  visit(market, PanelLoading, ComplexityText, Elements, Bufs, LockUI, devMap, AdsButton, TestJoysticks, DropDownUI);
}

void LobbyManager::Play() {
  pref::Complexity.Set(Prefs(), Complexity);
  StartRun("Game");
}

void LobbyManager::PlayDungeon() { StartRun("Dungeon"); }

void LobbyManager::Admin() { StartRun("DebugScene"); }

void LobbyManager::ExitGame() { GetEngine().Quit(); }

void LobbyManager::SetComplexity(int value) {
  // 0 steps down and 1 steps up, and the tests keep the result from 1 to 5: at 5 a further step up
  // changes nothing. Other values only refresh the text.
  if (value == 0 && Complexity >= 2) --Complexity;
  if (value == 1 && Complexity <= 4) ++Complexity;
  SetComplexityText(Complexity);
}

void LobbyManager::SetComplexityText(int value) {
  const std::string name = ComplexityName(value);
  // A value outside 1 to 5 has no name and leaves the text as it was.
  if (!name.empty() && ComplexityText) ComplexityText->text = name;
}

void LobbyManager::ChangeMap(int idMap) { pref::Map.Set(Prefs(), idMap); }

void LobbyManager::SelectElement(int i) {
  if (i < 0 || i >= static_cast<int>(Elements.size())) {
    Debug::LogWarning("LobbyManager: there is no element " + std::to_string(i));
    return;
  }
  // Hiding comes before showing, so choosing the current element again leaves its marker visible.
  SetShown(Elements, tek1, false);
  tek1 = i;
  SetShown(Elements, i, true);
  pref::Element.Set(Prefs(), i);
}

void LobbyManager::SelectBuf(int i) {
  // -1 is a valid choice and means no buff. The index of the no-buff marker is refused, because it
  // lies within Bufs but is not a buff.
  if (i != -1 && (i < 0 || i >= static_cast<int>(Bufs.size()) || i == kNoBuffMarker)) {
    Debug::LogWarning("LobbyManager: there is no buff " + std::to_string(i));
    return;
  }
  // Both possible old markers are hidden first. Choosing buff 1 hides entry 2 and shows entry 1;
  // choosing -1 afterwards hides entry 1 and shows entry 2 again.
  SetShown(Bufs, kNoBuffMarker, false);
  if (tek2 != -1) SetShown(Bufs, tek2, false);
  tek2 = i;
  SetShown(Bufs, i == -1 ? kNoBuffMarker : i, true);
  pref::Buf.Set(Prefs(), i);
}

void LobbyManager::ChangeJoystick(int count) {
  // All previews are hidden whatever count is. Only a count of 1 goes on to store the list's
  // choice and show its preview.
  for (int i = 0; i < static_cast<int>(TestJoysticks.size()); ++i) SetShown(TestJoysticks, i, false);
  if (count != 1) return;
  const int kind = JoystickChoice();
  pref::joystick.Set(Prefs(), kind);
  SetShown(TestJoysticks, kind, true);
}

void LobbyManager::UpdateUiLock() {
  // Also bound to the market's buy buttons, which may be pressed before the
  // lobby has started.
  if (!market) market = GetComponent<MarketControll>();
  for (int i = 0; i < kLockCount && i < static_cast<int>(LockUI.size()); ++i) {
    // Without a market on this object each lock element stays disabled, as nothing can be shown to
    // be bought.
    if (LockUI[i]) LockUI[i]->interactable = market && market->isBuy(i);
  }
}

void LobbyManager::ButtonOpenURL(int id) {
  // The id is a position in this array, so reordering the entries would send existing buttons to
  // other links.
  const std::string* const links[] = {&YouTube, &itchio, &Patreon, &Twitter, &VK, &instagram, &discord};
  if (id < 0 || id >= static_cast<int>(std::size(links))) return;
  OpenURL(*links[id]);
}

void LobbyManager::OpenURL(std::string url) {
  if (!GetEngine().GetDevice().OpenURL(url)) {
    Debug::LogWarning("LobbyManager: the link could not be opened: " + url);
    MessagePanel::ShowIn(GetScene(), Placed(Tr("The link could not be opened: %1"), {url}));
  }
}

void LobbyManager::Agree() { pref::accessAds.Set(Prefs(), 1); }

void LobbyManager::NoAds() {
  pref::NoAds.Set(Prefs(), 1);
  EarnAchievement(Prefs(), kFirstPurchase);
  RefreshStoredHead(Prefs());
  // Only starts the countdown; Update hides the button when it runs out. Calling NoAds again
  // restarts it.
  offAdsTimer_ = kAdsButtonDelaySeconds;
}

void LobbyManager::OffAdsBuyButton() {
  if (AdsButton) AdsButton->SetActive(false);
}

void LobbyManager::RegisterOperations(OperationRegistry& registry) {
  // Each name is a plain string, separate from the method beside it: renaming the method leaves
  // the operation's name as it was, while editing the string changes what callers must ask for.
  registry.Class<LobbyManager>("LobbyManager")
      .Op("Play", &LobbyManager::Play)
      .Op("PlayDungeon", &LobbyManager::PlayDungeon)
      .Op("Admin", &LobbyManager::Admin)
      .Op("ExitGame", &LobbyManager::ExitGame)
      .Op("SetComplexity", &LobbyManager::SetComplexity)
      .Op("SetComplexityText", &LobbyManager::SetComplexityText)
      .Op("ChangeMap", &LobbyManager::ChangeMap)
      .Op("SelectElement", &LobbyManager::SelectElement)
      .Op("SelectBuf", &LobbyManager::SelectBuf)
      .Op("ChangeJoystick", &LobbyManager::ChangeJoystick)
      .Op("UpdateUiLock", &LobbyManager::UpdateUiLock)
      .Op("ButtonOpenURL", &LobbyManager::ButtonOpenURL)
      .Op("OpenURL", &LobbyManager::OpenURL)
      .Op("Agree", &LobbyManager::Agree)
      .Op("NoAds", &LobbyManager::NoAds)
      .Op("OffAdsBuyButton", &LobbyManager::OffAdsBuyButton);
}

int LobbyManager::JoystickChoice() const { return DropDownUI ? DropDownUI->value() : 0; }

void LobbyManager::StartRun(const std::string& scene) {
  // Stored at each start, so the run gets the list's current choice even if ChangeJoystick was not
  // called. Without a list the choice is 0.
  pref::joystick.Set(Prefs(), JoystickChoice());
  // Without the scene the load is refused (the engine logs why) and the
  // menu stays; a loading panel would then cover it for good.
  if (GetEngine().HasScene(scene) && PanelLoading) PanelLoading->SetActive(true);
  SceneManager::LoadScene(scene);
}

bool LobbyManager::AdvertsOff() const { return pref::NoAds.Get(Prefs()) == 1; }

}  // namespace gelbound
