#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/OperationRegistry.h"
#include "platform/core/Ref.h"
#include "profile/ProfileLoadError.h"

namespace gelbound {

struct ProfileInventory;
struct ProfileProgress;

// The menu's keeper of the profile text: composes the whole ProfileText from
// the holders beside it (the class part on UIdataControll, the possessions
// on ItemsControll, the head in the preference store), stores it under
// "DATA", and loads a stored text back into the holders.
//
// The menu's controllers (the two holders, the market and the lobby) are
// switched off until a load has filled the holders completely; a load that
// stops leaves them as they were, and "DATA" with it.
class DataControll : public ComponentOf<DataControll> {
 public:
  // The held text: the whole ProfileText after a compose, the body after a
  // load, the new-profile body (with its final "%") after GenerateNewProfile.
  std::string mainData;
  // The holders on this object, looked up when the controller is created.
  Ref<Component> uiControll;
  Ref<Component> inventory;
  // Set up with the scene: switched on by a complete load.
  Ref<Component> market;
  Ref<Component> lobby;
  ObjectRef PanelLoading;  // hidden by a complete load
  int countTrys = 1;       // the start-up's attempt counter; every load sets it back to 1

  void Awake() override;
  void VisitRefs(RefVisitor& visit) override;

  // Compose: builds the whole text, holds it and stores it under "DATA".
  // Does nothing while the holders hold no completely loaded profile, so
  // that a half-read or empty profile never replaces the stored one.
  void GetAllDataToString();
  // Takes a stored text split at every "%": the head into the preference
  // store, piece 3 (the body) as the held text. Stops at a missing or
  // unreadable head piece; what it stored before stays.
  std::optional<ProfileLoadError> LoadDataInParams(const std::vector<std::string>& data);
  // Load: empties the holders, reads the held body into them and, when it
  // was read completely, switches the menu's controllers on, hides the
  // loading panel and stores the head and the body under "DATA". Error
  // positions are in the held text.
  std::optional<ProfileLoadError> PublicData();
  // Makes sure the head keys exist and holds the new-profile body for
  // `nick`. False, and nothing changed, for a nickname the text cannot carry.
  bool GenerateNewProfile(const std::string& nick);
  // Stores the head and a new profile for `nick` under "DATA", leaving the
  // holders and the held text alone.
  void SaveNewPlayerData(std::string nick);

  // A stored text loaded as the start-up loads "DATA": split at every "%",
  // LoadDataInParams, PublicData. Error positions are in `text`.
  std::optional<ProfileLoadError> LoadProfileText(std::string_view text);
  // The whole ProfileText held: the held text after a compose, else the
  // current head in front of the held body; empty when nothing is held.
  std::string WholeProfileText() const;
  // A load has filled the holders completely since the last one began.
  bool HoldsProfile() const { return holdsProfile_; }

  static void RegisterOperations(OperationRegistry& registry);

 private:
  enum class Held { Nothing, WholeText, Body };

  ProfileProgress* Progress() const;
  ProfileInventory* Inventory() const;
  template <class Holder>
  Component* FindHolder() const;
  void SwitchOnControllers();

  Held held_ = Held::Nothing;
  bool holdsProfile_ = false;
};

}  // namespace gelbound
