#include "platform/engine/Engine.h"

#include <algorithm>
#include <cassert>

#include "platform/audio/AudioSystem.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/physics/PhysicsWorld2D.h"
#include "platform/prefs/PreferenceStore.h"

namespace gelbound {

namespace {

Engine* current = nullptr;

}  // namespace

Engine::Engine(PreferenceStore& prefs, Device& device)
    : prefs_(prefs), device_(device), audio_(std::make_unique<AudioSystem>()), fixedTimer_(kMaxStepsPerFrame) {
  previous_ = current;
  current = this;
  Time::Reset();
  Input::Reset();
  events_.SetClock([this] { return simulatedSeconds_; });
}

Engine::~Engine() {
  UnloadScene();
  CommitPreferences(true);
  assert(current == this && "engines end in the reverse order of their starts");
  current = previous_;
}

Engine& Engine::Current() {
  assert(current && "no engine is running");
  return *current;
}

void Engine::RegisterScene(const std::string& name, SceneBuilder builder) { builders_[name] = std::move(builder); }

std::vector<std::string> Engine::SceneNames() const {
  std::vector<std::string> names;
  for (const auto& [name, builder] : builders_) names.push_back(name);
  return names;
}

bool Engine::LoadSceneNow(const std::string& name) {
  if (!HasScene(name)) {
    Debug::LogError("Scene '" + name + "' couldn't be loaded because it has not been registered");
    return false;
  }
  SwitchScene(name);
  return true;
}

void Engine::RequestSceneLoad(const std::string& name) {
  if (!HasScene(name)) {
    Debug::LogError("Scene '" + name + "' couldn't be loaded because it has not been registered");
    if (sceneLoadRefusedHook_)
      sceneLoadRefusedHook_("\"" + name + "\" cannot be started: it is not part of this build of the game.");
    return;
  }
  pendingScene_ = name;
}

void Engine::SwitchScene(const std::string& name) {
  CommitPreferences(true);
  // The old scene goes first: its OnDestroy hooks see it whole, and the new
  // scene's objects never meet the old ones.
  UnloadScene();
  fixedTimer_.Reset();
  for (const auto& hook : sceneLoadingHooks_) hook(name);
  scene_ = std::make_unique<Scene>(name, SceneHost{*this, prefs_, *audio_, operations_});
  ++sceneLoads_;
  summary_.Set("scene", name);
  builders_.at(name)(*scene_);
  for (const SceneBuilder& hook : sceneBuiltHooks_) hook(*scene_);
  scene_->Start();
}

// The unload hooks run while the scene is still the active one, so that
// SceneManager::GetActiveScene() is the scene they belong to.
void Engine::UnloadScene() {
  if (!scene_) return;
  scene_->Unload();
  scene_.reset();
}

// One physics step, in order:
// 1. every FixedUpdate (what they set, the step simulates);
// 2. physics: transforms pushed to bodies, Box2D's step, bodies pulled back
//    to transforms, the trigger pass, then the contacts delivered;
// 3. navigation forgets the flow fields nobody used in this step.
// A world made during the step (a first collider or agent) takes part from
// the part after the one that made it.
void Engine::FixedStep(Scene& scene, float stepSeconds) {
  Time::deltaTime = stepSeconds;
  scene.RunPendingStarts();
  scene.FixedUpdate();
  if (auto* physics = scene.FindService<PhysicsWorld2D>()) physics->Step(stepSeconds);
  if (auto* navigation = scene.FindService<NavigationWorld>()) navigation->Step(stepSeconds);
}

std::string Engine::ValidateScene(const Scene& scene) {
  std::string fault = scene.Validate();
  if (const auto* physics = scene.FindService<PhysicsWorld2D>(); physics && fault.empty()) fault = physics->Validate();
  if (const auto* navigation = scene.FindService<NavigationWorld>(); navigation && fault.empty()) {
    fault = navigation->Validate();
  }
  return fault;
}

// The frame. Order matters:
// 0. SDK callbacks first, so the whole frame sees their results;
// 1. time is scaled after the stall cap, so a paused game (scale 0) runs no steps;
// 2. physics steps come before Update, each step's FixedUpdates before its
//    physics, so movement written in FixedUpdate is simulated in that step;
// 3. Update sees the frame's scaled time;
// 4. destroys and the scene switch wait for the end, so no hook meets a
//    half-removed object or a half-loaded scene;
// 5. the frame's sounds go out together, each clip once (AudioSystem::EndFrame);
// 6. the preferences commit once for the whole frame, then the frontend draws.
void Engine::Tick(double realSeconds) {
  const double capped = std::clamp(realSeconds, 0.0, kMaxFrameSeconds);
  const double scaled = capped * std::max(0.0f, Time::timeScale);
  Time::unscaledDeltaTime = static_cast<float>(capped);
  Time::unscaledTime += capped;
  simulatedSeconds_ += capped;
  frameSeconds_ = capped;
  inFrame_ = true;
  // A hook may add hooks, which run from this frame on; each runs from a
  // copy, as adding may move the list.
  for (std::size_t i = 0; i < frameStartHooks_.size(); ++i) {
    const std::function<void()> hook = frameStartHooks_[i];
    hook();
  }

  lastFixedSteps_ = 0;
  if (scene_) {
    scene_->RunPendingStarts();
    const float step = Time::fixedDeltaTime;
    const int steps = fixedTimer_.Advance(scaled, step);
    lastFixedSteps_ = steps;
    for (int i = 0; i < steps; ++i) FixedStep(*scene_, step);
    Time::deltaTime = static_cast<float>(scaled);
    Time::time += scaled;
    scene_->RunPendingStarts();
    scene_->Update();
    scene_->FlushDestroyed();
#ifndef NDEBUG
    // Debug builds (the sanitizer tests among them) check the books every frame.
    const std::string fault = ValidateScene(*scene_);
    if (!fault.empty()) Debug::LogError("scene " + scene_->name() + ": " + fault);
    assert(fault.empty() && "the scene's bookkeeping is broken");
#endif
  }
  if (!pendingScene_.empty()) {
    const std::string name = std::move(pendingScene_);
    pendingScene_.clear();
    SwitchScene(name);
  }
  Input::EndFrame();
  audio_->EndFrame();
  ++frameCount_;
  ++Time::frameCount;
  if (prefs_.HasPendingChanges() && (commitFailure_.empty() || simulatedSeconds_ >= nextCommitRetry_)) {
    CommitPreferences();
  }
  events_.Flush();
  inFrame_ = false;
  if (frameEndHook_) frameEndHook_();
}

void Engine::SetApplicationPaused(bool paused) {
  if (paused == paused_) return;
  paused_ = paused;
  if (scene_) scene_->BroadcastApplicationPause(paused);
  CommitPreferences(true);
}

void Engine::Quit() {
  if (quitRequested_) return;
  quitRequested_ = true;
  if (scene_) scene_->BroadcastApplicationQuit();
  CommitPreferences(true);
}

// The changes stay pending through a failure; the reason is logged when it
// first appears (or changes), and once more when a commit lands again.
void Engine::CommitPreferences(bool durably) {
  if (!durably && !prefs_.HasPendingChanges()) return;
  if (durably ? prefs_.CommitDurably() : prefs_.Commit()) {
    if (!commitFailure_.empty()) Debug::Log("prefs: the preferences are saved again");
    commitFailure_.clear();
    return;
  }
  std::string reason = prefs_.CommitFailure();
  if (reason.empty()) reason = "the preference store refused the changes";
  if (reason != commitFailure_) {
    Debug::LogError("prefs: the preferences could not be saved (" + reason + "); they stay pending and are retried");
  }
  commitFailure_ = std::move(reason);
  nextCommitRetry_ = simulatedSeconds_ + kCommitRetrySeconds;
}

}  // namespace gelbound
