#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/prefs/SqlitePreferenceStore.h"

namespace gelbound {
namespace {

// One busy frame: 1,000 writes to distinct keys (half ints, half strings)
// and the end-of-frame commit that makes them durable. The keys repeat from
// frame to frame, as a game rewriting its state does; values change every
// frame so that every write is a real change.
void BM_PrefsFrameCommit(benchmark::State& state) {
  constexpr int kWrites = 1000;
  std::string folder = (std::filesystem::temp_directory_path() / "gelbound-bench-XXXXXX").string();
  if (!mkdtemp(folder.data())) {
    state.SkipWithError("cannot create a temp folder");
    return;
  }
  {
    SqlitePreferenceStore::OpenResult opened = SqlitePreferenceStore::Open(folder + "/prefs.sqlite");
    if (!opened.store) {
      state.SkipWithError(opened.error.c_str());
      return;
    }
    SqlitePreferenceStore& store = *opened.store;
    std::vector<std::string> keys;
    for (int i = 0; i < kWrites; ++i) keys.push_back("frame.key." + std::to_string(i));
    const std::string text = "значение, которое меняется каждый кадр: ";

    int frame = 0;
    for (auto _ : state) {
      ++frame;
      for (int i = 0; i < kWrites; i += 2) {
        store.SetInt(keys[i], frame + i);
        store.SetString(keys[i + 1], text + std::to_string(frame));
      }
      if (!store.Commit()) state.SkipWithError("commit failed");
    }
    state.SetItemsProcessed(state.iterations() * kWrites);
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_PrefsFrameCommit)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace gelbound
