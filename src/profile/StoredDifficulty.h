#pragma once

#include "platform/prefs/PreferenceStore.h"
#include "profile/PrefKey.h"

namespace gelbound {

// The arena's difficulty as the lobby, the wave director and the crystal
// award read it from "Complexity". The lobby offers 1 to 5; any other
// stored value the player's data holds passes on unchanged as long as every
// formula that uses it stays exact. Below 0 it reads as 0: a run never takes
// crystals away. Above kMost it reads as kMost, the largest difficulty for
// which a run's crystals, (experience / 300) × (difficulty + 1), stay exact
// for any experience an int holds (7158278 × 300 fits, × 301 does not); the
// director's enemy and boss health are then exact up to wave 3591109 and
// 11970 (at damage level 60) and stop at the int's end beyond.
class StoredDifficulty {
 public:
  static constexpr int kMost = 299;

  // `key` is pref::Complexity (the lobby's, 1 when missing) or
  // pref::ComplexityInRun (a run's, 0 when missing). A value read as another
  // is logged once.
  static int Read(const PreferenceStore& prefs, const PrefKey<int>& key);
};

}  // namespace gelbound
