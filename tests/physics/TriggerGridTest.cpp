#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <utility>

#include "platform/physics/AllPairsOverlaps.h"
#include "platform/physics/TriggerGrid.h"

namespace gelbound {
namespace {

using PairSet = std::set<std::pair<int, int>>;

PairSet Normalised(const std::vector<OverlapPair>& pairs) {
  PairSet set;
  for (const OverlapPair& p : pairs) {
    const auto key = std::minmax(p.trigger, p.other);
    EXPECT_TRUE(set.insert(key).second) << "pair reported twice: " << key.first << ", " << key.second;
  }
  return set;
}

struct RandomScene {
  std::vector<OverlapItem> triggers;
  std::vector<OverlapItem> solids;
  LayerMatrix layers;
};

// Mixed shapes over a 60 m square, a heap of triggers on one point, a long
// wall, a few shapes far away, and a random layer matrix over six layers.
RandomScene MakeScene(unsigned seed) {
  std::mt19937 rng(seed);
  std::uniform_real_distribution<float> coord(-30.0f, 30.0f);
  std::uniform_real_distribution<float> size(0.05f, 1.5f);
  std::uniform_real_distribution<float> angle(0.0f, 6.2831853f);
  std::uniform_int_distribution<int> kind(0, 2);
  std::uniform_int_distribution<int> layer(0, 5);
  auto shape = [&](Vector2 at) {
    switch (kind(rng)) {
      case 0: return ColliderShape::Circle(at, size(rng));
      case 1: {
        const float a = angle(rng);
        const Vector2 half = Vector2{std::cos(a), std::sin(a)} * size(rng);
        return ColliderShape::Capsule(at - half, at + half, size(rng) * 0.5f);
      }
      default: {
        const float a = angle(rng);
        return ColliderShape::Box(at, {size(rng), size(rng)}, {std::cos(a), std::sin(a)});
      }
    }
  };
  RandomScene scene;
  int slot = 0;
  auto add = [&](std::vector<OverlapItem>& to, ColliderShape s) { to.push_back({s, layer(rng), slot++}); };
  for (int i = 0; i < 400; ++i) add(scene.triggers, shape({coord(rng), coord(rng)}));
  for (int i = 0; i < 150; ++i) add(scene.triggers, ColliderShape::Circle({7.5f, -3.25f}, 0.2f));
  for (int i = 0; i < 200; ++i) add(scene.solids, shape({coord(rng), coord(rng)}));
  add(scene.solids, ColliderShape::Box({0, 0}, {40.0f, 0.5f}));
  add(scene.solids, ColliderShape::Circle({7.5f, -3.0f}, 0.3f));
  add(scene.triggers, ColliderShape::Circle({5000.0f, 5000.0f}, 1.0f));
  add(scene.solids, ColliderShape::Circle({-5000.0f, 5000.0f}, 1.0f));
  std::bernoulli_distribution touch(0.6);
  for (int a = 0; a < 6; ++a) {
    for (int b = a; b < 6; ++b) scene.layers.SetCollision(a, b, touch(rng));
  }
  return scene;
}

TEST(TriggerGrid, FindsExactlyTheAllPairsHitSetOnRandomScenes) {
  for (unsigned seed : {1u, 2u, 3u, 17u, 4242u}) {
    const RandomScene scene = MakeScene(seed);
    for (float cell : {0.5f, 2.0f, 8.0f}) {
      std::vector<OverlapPair> naive;
      std::vector<OverlapPair> grid;
      AllPairsOverlaps(scene.triggers, scene.solids, scene.layers, naive);
      TriggerGrid triggerGrid(cell);
      triggerGrid.FindOverlaps(scene.triggers, scene.solids, scene.layers, grid);
      const PairSet expected = Normalised(naive);
      EXPECT_GT(expected.size(), 150u) << "the heap alone overlaps itself";
      EXPECT_EQ(Normalised(grid), expected) << "seed " << seed << ", cell " << cell;
    }
  }
}

TEST(TriggerGrid, HeapOnALayerThatIgnoresItselfMeetsOnlyTheSolidThere) {
  LayerMatrix layers;
  layers.IgnoreLayerCollision(10, 10);
  std::vector<OverlapItem> triggers;
  for (int i = 0; i < 1000; ++i) triggers.push_back({ColliderShape::Circle({1, 1}, 0.1f), 10, i});
  const std::vector<OverlapItem> solids = {{ColliderShape::Circle({1.2f, 1}, 0.15f), 9, 5000},
                                           {ColliderShape::Circle({1.2f, 1}, 0.15f), 3, 5001}};
  layers.IgnoreLayerCollision(10, 3);
  std::vector<OverlapPair> pairs;
  TriggerGrid().FindOverlaps(triggers, solids, layers, pairs);
  ASSERT_EQ(pairs.size(), 1000u);
  EXPECT_TRUE(std::all_of(pairs.begin(), pairs.end(), [](const OverlapPair& p) { return p.other == 5000; }));
}

TEST(ColliderShape, OverlapCountsTouchingAndRespectsOrientation) {
  const float r45 = 0.70710678f;
  struct Case {
    const char* what;
    ColliderShape a, b;
    bool overlap;
  };
  const Case cases[] = {
      {"circles touching", ColliderShape::Circle({0, 0}, 1), ColliderShape::Circle({2, 0}, 1), true},
      {"circles apart", ColliderShape::Circle({0, 0}, 1), ColliderShape::Circle({2.01f, 0}, 1), false},
      {"circle beside capsule middle", ColliderShape::Capsule({0, -2}, {0, 2}, 0.5f),
       ColliderShape::Circle({0.9f, 0}, 0.5f), true},
      {"circle past capsule end", ColliderShape::Capsule({0, -2}, {0, 2}, 0.5f),
       ColliderShape::Circle({0.8f, 2.8f}, 0.5f), false},
      {"crossing capsules", ColliderShape::Capsule({-1, -1}, {1, 1}, 0.1f),
       ColliderShape::Capsule({-1, 1}, {1, -1}, 0.1f), true},
      {"box corner vs circle", ColliderShape::Box({0, 0}, {1, 1}), ColliderShape::Circle({1.6f, 1.6f}, 0.8f), false},
      {"turned box reaches circle", ColliderShape::Box({0, 0}, {1, 1}, {r45, r45}),
       ColliderShape::Circle({1.6f, 0}, 0.3f), true},
      {"box vs capsule", ColliderShape::Box({0, 0}, {1, 1}), ColliderShape::Capsule({1.2f, -3}, {1.2f, 3}, 0.25f),
       true},
      {"box vs capsule apart", ColliderShape::Box({0, 0}, {1, 1}), ColliderShape::Capsule({1.3f, -3}, {1.3f, 3}, 0.25f),
       false},
      {"turned boxes apart", ColliderShape::Box({0, 0}, {1, 1}, {r45, r45}),
       ColliderShape::Box({2.9f, 0}, {1, 1}, {r45, r45}), false},
      {"boxes edge to edge", ColliderShape::Box({0, 0}, {1, 1}), ColliderShape::Box({2, 0}, {1, 1}), true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ColliderShape::Overlap(c.a, c.b), c.overlap) << c.what;
    EXPECT_EQ(ColliderShape::Overlap(c.b, c.a), c.overlap) << c.what << " (swapped)";
  }
}

}  // namespace
}  // namespace gelbound
