/*
 * Dumps a cloud folder as text in a fixed order: account, one saved game, achievements,
 * leaderboards. The saved game comes from Inspect, not Open, so a conflict is counted here but
 * left unresolved. Each table is read on its own, so one that cannot be read does not stop the
 * other.
 */
#include "platform/sdk/gameservices/CloudPrint.h"

#include <cstdio>
#include <ostream>

#include "platform/core/AtomicFile.h"
#include "platform/core/FloatText.h"
#include "platform/core/LineEscape.h"
#include "platform/sdk/gameservices/CloudFile.h"
#include "platform/sdk/gameservices/CloudSavedGames.h"
#include "platform/sdk/gameservices/CloudTable.h"

namespace gelbound {

namespace {

constexpr const char* kPrintedSave = "PlayerData";

std::string SecondsText(PlayedTime played) {
  // Splits a count of thousandths without floating point: 61005 gives 61 and 005, so "61.005".
  // Without the zero padding it would read "61.5".
  char text[48];
  std::snprintf(text, sizeof text, "%lld.%03lld", static_cast<long long>(played.count() / 1000),
                static_cast<long long>(played.count() % 1000));
  return text;
}

std::string NumberText(double value) { return FloatText::WriteShortest(value); }

void PrintTable(std::ostream& out, const char* kind, const std::filesystem::path& path) {
  const auto table = ReadCloudTable(path);
  // A missing file gives an empty table and so prints no line at all; this branch means the read
  // itself failed.
  if (!table) {
    out << kind << "\tunreadable\n";
    return;
  }
  for (const auto& [id, value] : *table) out << kind << '\t' << id << '\t' << NumberText(value) << '\n';
}

}  // namespace

void PrintCloud(std::ostream& out, const std::filesystem::path& cloudDir) {
  if (const auto account = ReadWholeFile((cloudDir / CloudFolderFiles::kAccount).string(), nullptr))
    out << "account\t" << EscapeLine(*account) << '\n';

  const std::string prefix = std::string("savedgame\t") + kPrintedSave + "\t";
  const CloudSavedGames::Inspection save = CloudSavedGames(cloudDir).Inspect(kPrintedSave);
  if (save.current) {
    const auto& data = save.current->data;
    // The explicit size keeps zero bytes in the data from ending the text early.
    out << prefix << "text\t" << EscapeLine(std::string_view(reinterpret_cast<const char*>(data.data()), data.size()))
        << '\n';
    out << prefix << "playedTime\t" << SecondsText(save.current->playedTime) << '\n';
    out << prefix << "description\t" << EscapeLine(save.current->description) << '\n';
  } else {
    out << prefix << "none\n";
  }
  // Three versions side by side print 2 here, as the winner is not counted.
  if (save.conflicting > 0) out << prefix << "conflicting\t" << save.conflicting << '\n';
  // Counts conflict losers only, not versions that a commit replaced.
  if (save.kept > 0) out << prefix << "kept\t" << save.kept << '\n';

  PrintTable(out, "achievement", cloudDir / CloudFolderFiles::kAchievements);
  PrintTable(out, "leaderboard", cloudDir / CloudFolderFiles::kLeaderboards);
  out.flush();
}

}  // namespace gelbound
