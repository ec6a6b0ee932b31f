#include "profile/DataControll.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "profile/PrefKeys.h"
#include "profile/ProfileHead.h"
#include "profile/ProfileInventory.h"
#include "profile/ProfileProgress.h"
#include "profile/ProfileText.h"

namespace gelbound {

template <class Holder>
Component* DataControll::FindHolder() const {
  for (const auto& component : gameObject()->Components()) {
    if (dynamic_cast<Holder*>(component.get())) return component.get();
  }
  return nullptr;
}

void DataControll::Awake() {
  uiControll = FindHolder<ProfileProgress>();
  inventory = FindHolder<ProfileInventory>();
}

void DataControll::VisitRefs(RefVisitor& visit) { visit(uiControll, inventory, market, lobby, PanelLoading); }

ProfileProgress* DataControll::Progress() const { return dynamic_cast<ProfileProgress*>(uiControll.get()); }

ProfileInventory* DataControll::Inventory() const { return dynamic_cast<ProfileInventory*>(inventory.get()); }

void DataControll::GetAllDataToString() {
  ProfileProgress* progress = Progress();
  ProfileInventory* possessions = Inventory();
  if (!holdsProfile_ || !progress || !possessions) {
    Debug::LogWarning("DataControll: no loaded profile to save; \"DATA\" is left as it is");
    return;
  }
  const char separator = GetEngine().GetDevice().DecimalSeparator();
  mainData = ProfileText::Compose(ProfileHead::Read(Prefs()), *progress, *possessions, separator);
  held_ = Held::WholeText;
  pref::DATA.Set(Prefs(), mainData);
}

std::optional<ProfileLoadError> DataControll::LoadDataInParams(const std::vector<std::string>& data) {
  if (std::optional<ProfileLoadError> error = ProfileHead::StorePieces(data, Prefs())) return error;
  mainData = data[3];
  held_ = Held::Body;
  return std::nullopt;
}

std::optional<ProfileLoadError> DataControll::PublicData() {
  countTrys = 1;
  ProfileProgress* progress = Progress();
  ProfileInventory* possessions = Inventory();
  if (!progress || !possessions) {
    return ProfileLoadError{"holders", 0, "no UIdataControll and ItemsControll beside the DataControll"};
  }
  // A second load (a sign-in from the main menu) must not add the inventory
  // and the resources to the ones already held.
  holdsProfile_ = false;
  progress->ResetProfile();
  possessions->ResetProfile();
  if (std::optional<ProfileLoadError> error = ProfileText::ReadBody(mainData, *progress, *possessions)) {
    Debug::LogWarning("DataControll: the profile load stopped: " + error->Describe());
    return error;
  }
  holdsProfile_ = true;
  SwitchOnControllers();
  if (PanelLoading) PanelLoading->SetActive(false);
  pref::DATA.Set(Prefs(), ProfileHead::Read(Prefs()).Text() + mainData);
  return std::nullopt;
}

void DataControll::SwitchOnControllers() {
  for (const Ref<Component>* controller : {&uiControll, &inventory, &market, &lobby}) {
    if (*controller) (*controller)->SetEnabled(true);
  }
}

bool DataControll::GenerateNewProfile(const std::string& nick) {
  if (!ProfileText::IsStorableNickname(nick)) {
    Debug::LogWarning("DataControll: a nickname with \"/\", \"%\" or a control character cannot be stored");
    return false;
  }
  ProfileHead::Read(Prefs()).Store(Prefs());
  mainData = ProfileText::NewProfileBody(nick);
  held_ = Held::Body;
  return true;
}

void DataControll::SaveNewPlayerData(std::string nick) {
  if (!ProfileText::IsStorableNickname(nick)) {
    Debug::LogWarning("DataControll: a nickname with \"/\", \"%\" or a control character cannot be stored");
    return;
  }
  pref::DATA.Set(Prefs(), ProfileHead::Read(Prefs()).Text() + ProfileText::NewProfileBody(nick));
}

std::optional<ProfileLoadError> DataControll::LoadProfileText(std::string_view text) {
  const std::vector<std::string> pieces = ProfileText::Split(text);
  if (std::optional<ProfileLoadError> error = LoadDataInParams(pieces)) return error;
  std::optional<ProfileLoadError> error = PublicData();
  if (error) error->position += ProfileHead::TextLength(pieces);
  return error;
}

std::string DataControll::WholeProfileText() const {
  switch (held_) {
    case Held::Nothing:
      return "";
    case Held::WholeText:
      return mainData;
    case Held::Body:
      break;
  }
  return ProfileHead::Read(Prefs()).Text() + mainData;
}

void DataControll::RegisterOperations(OperationRegistry& registry) {
  registry.Class<DataControll>("DataControll")
      .Op("GetAllDataToString", &DataControll::GetAllDataToString)
      .Op("SaveNewPlayerData", &DataControll::SaveNewPlayerData);
}

}  // namespace gelbound
