/*
 * Sets up local game services over a temporary cloud folder and turns their callback requests into
 * plain calls that return a status. Make builds, configures and activates the services in that
 * order, and MakeSignedIn signs in on top. SignIn, Open, Read and Commit each queue one request,
 * pump once through Deliver and check that the callback ran exactly once. The metadata that Open
 * fills in is what Read and Commit take, and OpenAndRead chains the first two.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/Log.h"
#include "platform/sdk/gameservices/LocalGameServices.h"
#include "support/RunGame.h"

namespace gelbound {

// GoogleTest finds PrintTo through the namespace of the argument's type, so these two stay in
// gelbound and not in gelbound::testing.
inline void PrintTo(RequestStatus status, std::ostream* out) { *out << ToString(status); }
inline void PrintTo(SignInStatus status, std::ostream* out) { *out << ToString(status); }

}  // namespace gelbound

namespace gelbound::testing {

// A fresh cloud folder, services on a clock the test moves, and helpers that
// make one request, deliver it and hand back what the callback received.
class CloudFixture : public ::testing::Test {
 public:
  // FreshFolder empties the folder first, so leftovers of an earlier test in the same process
  // don't carry over. The echo switch is process-wide, hence the destructor turns it back on.
  CloudFixture() : cloudDir(FreshFolder("cloud")) { Debug::SetEchoToStderr(false); }
  ~CloudFixture() override {
    Debug::SetEchoToStderr(true);
    std::filesystem::remove_all(cloudDir);
  }

  LocalGameServices::Options Defaults() const {
    LocalGameServices::Options o;
    o.cloudDir = cloudDir;
    return o;
  }
  // Configured and active, as the game leaves them before it signs in.
  std::unique_ptr<LocalGameServices> Make(LocalGameServices::Options options) {
    // The clock reads `now` through the fixture whenever it is asked, so a test moves time by
    // assigning `now`, and the fixture must outlive the services.
    auto services = std::make_unique<LocalGameServices>(std::move(options), [this] { return now; });
    services->InitializeInstance({.savedGamesEnabled = true});
    services->Activate();
    return services;
  }
  std::unique_ptr<LocalGameServices> Make() { return Make(Defaults()); }
  std::unique_ptr<LocalGameServices> MakeSignedIn() {
    auto services = Make();
    EXPECT_EQ(SignIn(*services), SignInStatus::Success);
    return services;
  }

  // Metadata as an open hands it out, for requests that never reach the cloud.
  static SavedGameMetadata OpenedMetadata(const std::string& name) {
    SavedGameMetadata m;
    m.filename = name;
    m.isOpen = true;
    return m;
  }

  // One frame later, with nothing left in flight.
  void Deliver(LocalGameServices& services) {
    services.Pump();
    EXPECT_FALSE(services.HasPendingRequests());
  }

  SignInStatus SignIn(LocalGameServices& services) {
    int calls = 0;
    // Starts as a failure, so a callback that never runs can't pass for a success. The lambda
    // writes to locals of this call, which is why delivery comes before the return.
    SignInStatus got = SignInStatus::InternalError;
    services.SignInAutomatically([&](SignInStatus s) {
      ++calls;
      got = s;
    });
    Deliver(services);
    EXPECT_EQ(calls, 1);
    return got;
  }
  // `out` receives the metadata whatever the status, so look at the status before using it.
  RequestStatus Open(LocalGameServices& services, const std::string& name, SavedGameMetadata* out = nullptr) {
    int calls = 0;
    RequestStatus got = RequestStatus::InternalError;
    services.OpenWithAutomaticConflictResolution(name, [&](RequestStatus s, const SavedGameMetadata& m) {
      ++calls;
      got = s;
      if (out) *out = m;
    });
    Deliver(services);
    EXPECT_EQ(calls, 1);
    return got;
  }
  RequestStatus Read(LocalGameServices& services, const SavedGameMetadata& metadata, std::string* text = nullptr) {
    int calls = 0;
    RequestStatus got = RequestStatus::InternalError;
    services.ReadBinaryData(metadata, [&](RequestStatus s, const SavedGameBytes& bytes) {
      ++calls;
      got = s;
      if (text) text->assign(bytes.begin(), bytes.end());
    });
    Deliver(services);
    EXPECT_EQ(calls, 1);
    return got;
  }
  RequestStatus Commit(LocalGameServices& services, const SavedGameMetadata& metadata, PlayedTime played,
                       const std::string& text, const std::string& description = "Saved game",
                       SavedGameMetadata* out = nullptr) {
    int calls = 0;
    RequestStatus got = RequestStatus::InternalError;
    services.CommitUpdate(metadata, {played, description}, SavedGameBytes(text.begin(), text.end()),
                          [&](RequestStatus s, const SavedGameMetadata& m) {
                            ++calls;
                            got = s;
                            if (out) *out = m;
                          });
    Deliver(services);
    EXPECT_EQ(calls, 1);
    return got;
  }
  // What the next open of "PlayerData" reads, or "<status>" when it fails.
  std::string OpenAndRead(LocalGameServices& services, SavedGameMetadata* out = nullptr) {
    SavedGameMetadata metadata;
    if (const RequestStatus s = Open(services, "PlayerData", &metadata); s != RequestStatus::Success) {
      return "<" + std::string(ToString(s)) + ">";
    }
    std::string text;
    if (const RequestStatus s = Read(services, metadata, &text); s != RequestStatus::Success) {
      return "<" + std::string(ToString(s)) + ">";
    }
    // Reached only when both requests succeeded; after a failure `out` keeps its old value.
    if (out) *out = metadata;
    return text;
  }

  std::string cloudDir;
  double now = 0.0;
};

}  // namespace gelbound::testing
