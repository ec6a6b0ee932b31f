#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/EventLog.h"
#include "platform/core/OperationRegistry.h"
#include "platform/core/RunSummary.h"
#include "platform/core/Scene.h"
#include "platform/core/Settings.h"
#include "platform/engine/FixedStepTimer.h"

namespace gelbound {

class AudioSystem;
class Device;
class PreferenceStore;

using SceneBuilder = std::function<void(Scene&)>;

// Runs one scene at a time: the frame, the fixed physics steps, scene
// loads, and the application's pause and quit events. One engine is
// current at a time, and game code reaches it through its scene: an engine
// made while another runs (a watched replay) stands in for it until it goes.
class Engine {
 public:
  static constexpr double kMaxFrameSeconds = 1.0 / 3.0;
  static constexpr int kMaxStepsPerFrame = 8;
  // While the store refuses commits, a frame tries again only this often:
  // a full disk is not helped by a write per frame, nor the log by a line.
  static constexpr double kCommitRetrySeconds = 3.0;

  Engine(PreferenceStore& prefs, Device& device);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  static Engine& Current();

  void RegisterScene(const std::string& name, SceneBuilder builder);
  bool HasScene(const std::string& name) const { return builders_.contains(name); }
  // Every registered scene, by name.
  std::vector<std::string> SceneNames() const;
  // Replaces the scene at once (start-up, tests). An unknown name logs an
  // error, keeps the current scene and returns false.
  bool LoadSceneNow(const std::string& name);
  // Replaces the scene at the end of this frame (what game code asks for).
  // A load that cannot be done is refused: logged, and told to the hook.
  void RequestSceneLoad(const std::string& name);
  // Called with the player-facing reason when a scene load is refused.
  void SetSceneLoadRefusedHook(std::function<void(const std::string& reason)> hook) {
    sceneLoadRefusedHook_ = std::move(hook);
  }

  // One frame: fixed steps, Update, destroys, a pending scene load, the
  // preference commit and the frontend's draw.
  void Tick(double realSeconds);

  // The platform's background and foreground events, and its quit.
  void SetApplicationPaused(bool paused);
  bool IsApplicationPaused() const { return paused_; }
  void Quit();
  bool QuitRequested() const { return quitRequested_; }

  Scene* ActiveScene() const { return scene_.get(); }
  PreferenceStore& Prefs() const { return prefs_; }
  Device& GetDevice() const { return device_; }
  AudioSystem& Audio() const { return *audio_; }
  OperationRegistry& Operations() { return operations_; }
  Settings& GetSettings() { return settings_; }
  RunSummary& Summary() { return summary_; }
  // The run's event log (--events FILE); closed unless asked for.
  EventLog& Events() { return events_; }
  // Called at the end of every frame, after the commit: the window draws here.
  void SetFrameEndHook(std::function<void()> hook) { frameEndHook_ = std::move(hook); }
  // Called at the start of every frame, before any step: the SDKs deliver
  // their callbacks here, on the game's thread.
  void AddFrameStartHook(std::function<void()> hook) { frameStartHooks_.push_back(std::move(hook)); }
  // Called for every scene after its builder and before its start-up: what
  // every scene shows whatever it is (the save-failure banner).
  void AddSceneBuiltHook(SceneBuilder hook) { sceneBuiltHooks_.push_back(std::move(hook)); }
  // Called with a scene's name as it is about to be built, after the old
  // scene went and the preferences were committed: where a run starts.
  void AddSceneLoadingHook(std::function<void(const std::string&)> hook) {
    sceneLoadingHooks_.push_back(std::move(hook));
  }

  // Why the preferences cannot be saved right now; empty while they can.
  const std::string& CommitFailure() const { return commitFailure_; }

  // The platform's SDKs (game services, adverts, notifications), provided by
  // the program that runs the engine and found by game code by type. The
  // engine does not own them; they outlive it.
  template <class T>
  void ProvideService(T* service) {
    platformServices_[typeid(T)] = service;
  }
  template <class T>
  T* FindService() const {
    const auto it = platformServices_.find(typeid(T));
    return it == platformServices_.end() ? nullptr : static_cast<T*>(it->second);
  }

  // The scene's books, and its physics' and navigation's: the first fault, or "".
  static std::string ValidateScene(const Scene& scene);

  // Inside Tick: what happens now is the game's own doing, not the player's.
  bool InFrame() const { return inFrame_; }
  double SimulatedSeconds() const { return simulatedSeconds_; }
  // This frame's time as Tick took it, after the stall cap.
  double FrameSeconds() const { return frameSeconds_; }
  long FrameCount() const { return frameCount_; }
  // The fixed steps the last tick ran (0 to kMaxStepsPerFrame).
  int LastFixedSteps() const { return lastFixedSteps_; }
  // How many scenes have been loaded: tells a frontend that the scene changed.
  long SceneLoads() const { return sceneLoads_; }

 private:
  // Durably: flushed to the disk as well (pause, scene load, quit), not
  // only safe from a crash of the game (every frame).
  void CommitPreferences(bool durably = false);
  void SwitchScene(const std::string& name);
  void UnloadScene();
  static void FixedStep(Scene& scene, float stepSeconds);

  PreferenceStore& prefs_;
  Device& device_;
  std::unique_ptr<AudioSystem> audio_;
  OperationRegistry operations_;
  Settings settings_;
  RunSummary summary_;
  EventLog events_;
  std::map<std::string, SceneBuilder> builders_;
  std::unique_ptr<Scene> scene_;
  std::string pendingScene_;
  FixedStepTimer fixedTimer_;
  int lastFixedSteps_ = 0;
  std::function<void()> frameEndHook_;
  std::function<void(const std::string&)> sceneLoadRefusedHook_;
  std::vector<std::function<void()>> frameStartHooks_;
  std::vector<SceneBuilder> sceneBuiltHooks_;
  std::vector<std::function<void(const std::string&)>> sceneLoadingHooks_;
  std::string commitFailure_;
  double nextCommitRetry_ = 0.0;
  std::unordered_map<std::type_index, void*> platformServices_;
  Engine* previous_ = nullptr;  // current again once this one goes
  double simulatedSeconds_ = 0.0;
  double frameSeconds_ = 0.0;
  long frameCount_ = 0;
  long sceneLoads_ = 0;
  bool paused_ = false;
  bool quitRequested_ = false;
  bool inFrame_ = false;
};

// Scene loading as game code writes it.
class SceneManager {
 public:
  static void LoadScene(const std::string& name) { Engine::Current().RequestSceneLoad(name); }
  static Scene& GetActiveScene() { return *Engine::Current().ActiveScene(); }
};

}  // namespace gelbound
