#pragma once

#include <filesystem>
#include <iosfwd>

namespace gelbound {

// The cloud folder as --print-cloud shows it, one tab-separated line each:
//   account<TAB>NAME                        (once someone signed in)
//   savedgame<TAB>PlayerData<TAB>text<TAB>TEXT
//   savedgame<TAB>PlayerData<TAB>playedTime<TAB>SECONDS   (three decimals)
//   savedgame<TAB>PlayerData<TAB>description<TAB>TEXT
//   savedgame<TAB>PlayerData<TAB>conflicting<TAB>N        (only when N > 0)
//   savedgame<TAB>PlayerData<TAB>kept<TAB>N               (only when N > 0)
//   achievement<TAB>ID<TAB>PERCENT
//   leaderboard<TAB>ID<TAB>SCORE
// or "savedgame<TAB>PlayerData<TAB>none" when it was never written. The
// saved game shown is the version the next open would choose. Texts have
// "\", tab and line breaks escaped so each entry stays on one line. Reading
// only: printing changes nothing in the folder.
void PrintCloud(std::ostream& out, const std::filesystem::path& cloudDir);

}  // namespace gelbound
