#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/OperationRegistry.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Text.h"

namespace gelbound {

class MarketControll;

// The menu's run launcher: keeps the choices for the next arena run
// (difficulty, map, element, buff) and the joystick kind for every run,
// hands them to the run through preference keys and loads the run's scene.
// It also locks the lobby buttons of market items not yet bought, switches
// adverts off, records the consent to adverts, opens the community links
// and quits. The profile load switches it on.
class LobbyManager : public ComponentOf<LobbyManager> {
 public:
  static constexpr int kLockCount = 6;
  static constexpr float kAdsButtonDelaySeconds = 1.0f;

  int Complexity = 1;          // 1 "Easy" to 5 "HELL"
  int tek1 = 0;                // the chosen element
  int tek2 = -1;               // the chosen buff; -1 none
  Ref<MarketControll> market;  // on the same object, looked up at start
  // Set up with the scene.
  ObjectRef PanelLoading;
  Ref<Text> ComplexityText;
  std::vector<ObjectRef> Elements;  // a selection marker per element
  std::vector<ObjectRef> Bufs;      // a selection marker per buff; entry 2 marks "no buff"
  std::vector<Ref<Button>> LockUI;  // usable only once market item i is bought
  ObjectRef devMap;
  ObjectRef AdsButton;
  std::vector<ObjectRef> TestJoysticks;  // a preview per joystick kind
  Ref<Dropdown> DropDownUI;              // the joystick kind
  std::string Twitter, YouTube, VK, Patreon, itchio, instagram, discord;

  void Start() override;
  void FixedUpdate() override;
  void Update() override;
  void VisitRefs(RefVisitor& visit) override;

  void Play();
  void PlayDungeon();
  void Admin();
  void ExitGame();
  void SetComplexity(int value);
  void SetComplexityText(int value);
  void ChangeMap(int idMap);
  void SelectElement(int i);
  void SelectBuf(int i);
  void ChangeJoystick(int count);
  void UpdateUiLock();
  void ButtonOpenURL(int id);
  void OpenURL(std::string url);
  void Agree();
  void NoAds();
  void OffAdsBuyButton();

  // "Easy" to "HELL" for 1 to 5; empty for any other difficulty.
  static std::string ComplexityName(int complexity);

  static void RegisterOperations(OperationRegistry& registry);

 private:
  int JoystickChoice() const;
  void StartRun(const std::string& scene);
  bool AdvertsOff() const;

  float offAdsTimer_ = -1.0f;  // counting down to OffAdsBuyButton; negative when none is due
};

}  // namespace gelbound
