/*
 * Stands in for the game services where a test wants to dictate or check the calls themselves.
 * Nothing here runs a callback by itself: a test that needs an answer must give the method an
 * action that invokes it.
 */
#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <string>

#include "platform/sdk/gameservices/GameServices.h"

namespace gelbound::testing {

class MockGameServices : public GameServices {
 public:
  MOCK_METHOD(void, InitializeInstance, (const GameServicesConfiguration&), (override));
  MOCK_METHOD(void, Activate, (), (override));
  MOCK_METHOD(void, SignInAutomatically, (std::function<void(SignInStatus)>), (override));
  MOCK_METHOD(void, SignInInteractively, (std::function<void(bool)>), (override));
  MOCK_METHOD(void, SignOut, (), (override));
  MOCK_METHOD(bool, IsSignedIn, (), (const, override));
  MOCK_METHOD(std::string, UserName, (), (const, override));
  // The callback type has its own parentheses because the comma inside it would otherwise split
  // the macro's argument.
  MOCK_METHOD(void, OpenWithAutomaticConflictResolution,
              (const std::string&, (std::function<void(RequestStatus, const SavedGameMetadata&)>)), (override));
  MOCK_METHOD(void, ReadBinaryData,
              (const SavedGameMetadata&, (std::function<void(RequestStatus, const SavedGameBytes&)>)), (override));
  MOCK_METHOD(void, CommitUpdate,
              (const SavedGameMetadata&, const SavedGameMetadataUpdate&, SavedGameBytes,
               (std::function<void(RequestStatus, const SavedGameMetadata&)>)),
              (override));
  MOCK_METHOD(void, ListVersions,
              (const std::string&, (std::function<void(RequestStatus, const std::vector<SavedGameVersion>&)>)),
              (override));
  MOCK_METHOD(void, ReportProgress, (const std::string&, double, std::function<void(bool)>), (override));
  MOCK_METHOD(void, ReportScore, (long long, const std::string&, std::function<void(bool)>), (override));
  MOCK_METHOD(void, ShowAchievementsUI, (), (override));
  MOCK_METHOD(void, ShowLeaderboardUI, (), (override));
  // gMock has no built-in default for a returned reference, so a test that reaches this call must
  // set an action first. The bool methods default to false and UserName to an empty string.
  MOCK_METHOD(GameServicesOverlay&, Overlay, (), (override));
  MOCK_METHOD(bool, HasPendingRequests, (), (const, override));
};

}  // namespace gelbound::testing
