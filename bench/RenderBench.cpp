#include <SDL.h>
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/device/DesktopDevice.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Camera.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "profile/DataControll.h"
#include "profile/ProfileText.h"
#include "progression/ItemsControll.h"
#include "render/SceneFingerprint.h"
#include "render/SceneRenderer.h"
#include "render/UiInput.h"
#include "scenes/GameScenes.h"
#include "scenes/menu/MenuScene.h"

namespace gelbound {
namespace {

// Logs kept off stderr from before the engine is made.
struct Quiet {
  Quiet() { Debug::SetEchoToStderr(false); }
};
struct BenchEngine : Quiet {
  MemoryPreferenceStore prefs;
  DesktopDevice device;
  Engine engine{prefs, device};
};

GameObject* Widget(Scene& scene, const std::string& name, Vector2 at, Vector2 size, GameObject* parent = nullptr) {
  GameObject* o = scene.CreateObject(name, parent);
  o->AddComponent<RectTransform>()->Place({0, 0}, at, size, {0, 0});
  return o;
}

void Label(Scene& scene, GameObject* parent, const std::string& text, int size) {
  GameObject* o = scene.CreateObject("text", parent);
  o->AddComponent<RectTransform>()->Stretch(4);
  auto* t = o->AddComponent<Text>();
  t->text = text;
  t->fontSize = size;
}

// An inventory screen at its fullest: a background, a 60-cell grid of
// pictures with counts and names, and 30 buttons with labels.
void BuildBusyMenu(Scene& scene) {
  GameObject* back = Widget(scene, "Background", {0, 0}, {1280, 720});
  back->AddComponent<Image>()->color = Color::Rgb(24, 28, 44);
  GameObject* panel = Widget(scene, "Panel", {20, 20}, {800, 680});
  panel->AddComponent<Image>()->sprite = "ui/panel";
  GameObject* grid = Widget(scene, "Grid", {20, 20}, {760, 640}, panel);
  auto* layout = grid->AddComponent<GridLayoutGroup>();
  layout->columns = 8;
  layout->cellSize = {84, 84};
  for (int i = 0; i < 60; ++i) {
    GameObject* cell = scene.CreateObject("Cell", grid);
    cell->AddComponent<RectTransform>();
    cell->AddComponent<Image>()->sprite = "equipment/" + std::to_string(i % 24);
    cell->AddComponent<Button>();
    Label(scene, cell, "x" + std::to_string(i * 7), 16);
  }
  for (int i = 0; i < 30; ++i) {
    GameObject* button = Widget(scene, "Button", {840.0f + (i % 3) * 145, 20.0f + (i / 3) * 68}, {135, 60});
    button->AddComponent<Image>()->sprite = "ui/button";
    button->AddComponent<Button>()->hovered = i == 4;
    Label(scene, button, "Купить " + std::to_string(i), 18);
  }
}

// Frames of the engine's current scene through the software renderer at 1280 x 720.
void DrawFrames(benchmark::State& state, Engine& engine) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  {
    SceneRenderer frame(renderer);
    frame.Art().PrepareAll();
    frame.Draw(*engine.ActiveScene());  // the texts are rendered once, here
    const long rendered = frame.Texts().RenderCount();
    for (auto _ : state) {
      frame.Draw(*engine.ActiveScene());
      SDL_RenderPresent(renderer);
    }
    // Stays 0: unchanged texts come from the cache.
    state.counters["text_renders_per_frame"] =
        static_cast<double>(frame.Texts().RenderCount() - rendered) / static_cast<double>(state.iterations());
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}

void BM_BusyMenuFrame(benchmark::State& state) {
  BenchEngine bench;
  Engine& engine = bench.engine;
  engine.RegisterScene("busy", BuildBusyMenu);
  engine.LoadSceneNow("busy");
  DrawFrames(state, engine);
}
BENCHMARK(BM_BusyMenuFrame)->Unit(benchmark::kMillisecond);

// The game's own menu with its busiest screen open: the inventory with 200
// pieces (the grid scrolls, so only its visible rows are drawn) over the lobby.
void OpenBusyInventory(Engine& engine) {
  RegisterGameOperations(engine.Operations());
  engine.RegisterScene("menu", BuildMenuScene);
  engine.LoadSceneNow("menu");
  Scene& scene = *engine.ActiveScene();
  scene.FindObjectOfType<DataControll>()->LoadProfileText("0%000000%0%" + ProfileText::NewProfileBody("Bench"));
  auto* items = scene.FindObjectOfType<ItemsControll>();
  for (int n = 0; n < 200; ++n) {
    items->AddEquipmentToInv(std::make_shared<Equipment>(n % 24, 1 + n % 20, "st00:74wst02:6,3wst10:11,6w;"));
  }
  for (int id = 0; id < 13; ++id) items->AddResoursToInv(std::make_shared<Item>(id, 10 + id * 7));
  engine.Tick(1.0 / 60);
  for (Button* b : scene.FindObjectsOfType<Button>()) {
    if (b->gameObject()->name == "ButtonInventory") b->Press();
  }
  engine.Tick(1.0 / 60);
}

void BM_InventoryScreenFrame(benchmark::State& state) {
  BenchEngine bench;
  Engine& engine = bench.engine;
  OpenBusyInventory(engine);
  DrawFrames(state, engine);
}
BENCHMARK(BM_InventoryScreenFrame)->Unit(benchmark::kMillisecond);

// What an idle window pays per frame instead of drawing that screen: the
// fingerprint that tells it nothing changed. Goal: a small part of the draw.
void BM_IdleScreenFingerprint(benchmark::State& state) {
  BenchEngine bench;
  Engine& engine = bench.engine;
  OpenBusyInventory(engine);
  for (auto _ : state) benchmark::DoNotOptimize(SceneFingerprint(*engine.ActiveScene()));
}
BENCHMARK(BM_IdleScreenFingerprint)->Unit(benchmark::kMicrosecond);

// A busy arena moment: projectiles and pickups (64 px pictures) drawn at
// 32 px each, at whole pixels of a 1280 x 720 view.
constexpr int kWorldWidth = 1280;
constexpr int kWorldHeight = 720;
constexpr float kPixelsPerUnit = 32.0f;
const char* const kWorldPictures[] = {"projectile/0",    "projectile/1", "projectile/2", "projectile/arrow",
                                      "projectile/acid", "pickup/exp",   "pickup/coin",  "pickup/crystal"};

struct WorldSprite {
  const char* picture;
  SDL_Rect rect;  // where it lands on the screen
};

std::vector<WorldSprite> ScatterSprites(int count) {
  std::mt19937 random(11);
  std::uniform_int_distribution<int> x(0, kWorldWidth - 32);
  std::uniform_int_distribution<int> y(0, kWorldHeight - 32);
  std::vector<WorldSprite> sprites;
  for (int i = 0; i < count; ++i) {
    sprites.push_back({kWorldPictures[i % std::size(kWorldPictures)], SDL_Rect{x(random), y(random), 32, 32}});
  }
  return sprites;
}

// The same sprites as objects of a scene, seen by a camera that shows 32
// pixels a world unit.
void BuildSpriteWorld(Scene& scene, const std::vector<WorldSprite>& sprites) {
  scene.CreateObject("Main Camera")->AddComponent<Camera>()->orthographicSize = kWorldHeight / (2 * kPixelsPerUnit);
  for (const WorldSprite& s : sprites) {
    GameObject* object = scene.CreateObject("Shot");
    const float centreX = static_cast<float>(s.rect.x + s.rect.w / 2 - kWorldWidth / 2);
    const float centreY = static_cast<float>(kWorldHeight / 2 - (s.rect.y + s.rect.h / 2));
    object->transform.localPosition = Vector3{centreX / kPixelsPerUnit, centreY / kPixelsPerUnit, 0.0f};
    object->AddComponent<SpriteRenderer>()->sprite = s.picture;
  }
}

struct SoftwareScreen {
  SoftwareScreen()
      : surface(SDL_CreateRGBSurfaceWithFormat(0, kWorldWidth, kWorldHeight, 32, SDL_PIXELFORMAT_ARGB8888)),
        renderer(SDL_CreateSoftwareRenderer(surface)) {}
  ~SoftwareScreen() {
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  SDL_Surface* surface;
  SDL_Renderer* renderer;
};

void BM_WorldDraw(benchmark::State& state) {
  BenchEngine bench;
  Engine& engine = bench.engine;
  const std::vector<WorldSprite> sprites = ScatterSprites(static_cast<int>(state.range(0)));
  engine.RegisterScene("world", [&sprites](Scene& scene) { BuildSpriteWorld(scene, sprites); });
  engine.LoadSceneNow("world");
  SoftwareScreen screen;
  {
    SceneRenderer frame(screen.renderer);
    frame.Art().PrepareAll();
    frame.Draw(*engine.ActiveScene());
    for (auto _ : state) {
      frame.Draw(*engine.ActiveScene());
      SDL_RenderPresent(screen.renderer);
    }
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_WorldDraw)->Arg(4000)->Unit(benchmark::kMillisecond);

// What the world pass cannot beat: the same sprites, already 32 px, copied
// straight onto the cleared screen.
void BM_RawSpriteLoop(benchmark::State& state) {
  Debug::SetEchoToStderr(false);
  const std::vector<WorldSprite> sprites = ScatterSprites(static_cast<int>(state.range(0)));
  SoftwareScreen screen;
  {
    ArtLibrary art(screen.renderer);
    std::vector<SDL_Texture*> textures;
    for (const WorldSprite& s : sprites) textures.push_back(art.Sized(s.picture, 32, 32, 0).texture);
    for (auto _ : state) {
      SDL_SetRenderDrawColor(screen.renderer, 24, 28, 44, 255);
      SDL_RenderClear(screen.renderer);
      for (std::size_t i = 0; i < sprites.size(); ++i)
        SDL_RenderCopy(screen.renderer, textures[i], nullptr, &sprites[i].rect);
      SDL_RenderPresent(screen.renderer);
    }
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RawSpriteLoop)->Arg(4000)->Unit(benchmark::kMillisecond);

// The mouse moving over the busy menu while `range(0)` world objects (a
// sprite each) stand in the scene: each motion event hit-tests the UI.
void BM_MouseHover(benchmark::State& state) {
  BenchEngine bench;
  Engine& engine = bench.engine;
  const std::vector<WorldSprite> sprites = ScatterSprites(static_cast<int>(state.range(0)));
  engine.RegisterScene("hover", [&sprites](Scene& scene) {
    BuildSpriteWorld(scene, sprites);
    BuildBusyMenu(scene);
  });
  engine.LoadSceneNow("hover");
  Scene& scene = *engine.ActiveScene();
  UiInput input;
  input.SetWindowSize(1280, 720);
  float x = 0.0f;
  for (auto _ : state) {
    x = x >= 1270.0f ? 0.0f : x + 7.0f;
    input.PointerMove(scene, UiInput::kMouse, {x, 360.0f});
  }
}
BENCHMARK(BM_MouseHover)->Arg(3500)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace gelbound
