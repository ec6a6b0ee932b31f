/*
 * Stores two backups in memory, lists them once with each of two wording functions, and compares
 * the finished lines. The language is passed in as a function, so one stored record can yield both
 * texts; the played-time text takes it the same way.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Translation.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "profile/LocalBackups.h"
#include "profile/ProfileSummary.h"
#include "profile/ProfileText.h"
#include "profile/SaveList.h"
#include "support/ScopedLanguage.h"

namespace gelbound {
namespace {

// The device keeps why a backup was made in English; the list words it for
// the screen in the language spoken, and for the command line in English.
TEST(SaveListTest, TheScreensListIsWordedInTheLanguageSpokenAndTheCommandLinesInEnglish) {
  MemoryPreferenceStore prefs;
  LocalBackups::Keep(prefs, "0%0%3%" + ProfileText::NewProfileBody("Tester"), N_("session start"),
                     "2026-12-23 12:00:00");
  // A text that is no profile still gets a row, with its reason and time. Being kept later, it
  // comes first in the list.
  LocalBackups::Keep(prefs, "not a profile", N_("before a restore"), "2026-12-23 12:05:00");
  const testing::ScopedLanguage russian("ru");
  const std::vector<SaveEntry> shown = ListSaves({}, prefs, Tr);
  const std::vector<SaveEntry> printed = ListSaves({}, prefs, InEnglish);
  ASSERT_EQ(shown.size(), 2u);
  ASSERT_EQ(printed.size(), 2u);

  EXPECT_EQ(shown[0].Line(" | "), "устройство, до восстановления | не читается (сохранено 2026-12-23 12:05:00)");
  EXPECT_EQ(printed[0].Line(), "device, before a restore\tcannot be read (saved 2026-12-23 12:05:00)");
  EXPECT_EQ(shown[1].Line(" | "),
            "устройство, начало сеанса | Tester | Монеты: 0 | Кристаллы: 3 | Маг 1, Лучник 1, Мечник 1 | "
            "Подземелье: 1 | В игре: — | Сохранено: 2026-12-23 12:00:00");
  EXPECT_EQ(printed[1].Line(),
            "device, session start\tTester | Coins: 0 | Crystals: 3 | Mage 1, Archer 1, Swordsman 1 | Dungeon: 1 | "
            "Played: unknown | Saved: 2026-12-23 12:00:00");
  // Only the wording differs; the profile text itself must be the same in both lists.
  EXPECT_EQ(shown[1].text, printed[1].text);

  // Milliseconds are cut down to whole minutes: 125 minutes give 2 hours and a two-digit 05, while
  // one millisecond short of an hour stays at 59 with no hour part.
  EXPECT_EQ(PlayedTimeText(125 * 60000, Tr), "2 ч 05 мин");
  EXPECT_EQ(PlayedTimeText(125 * 60000, InEnglish), "2 h 05 min");
  EXPECT_EQ(PlayedTimeText(59 * 60000 + 59999, Tr), "59 мин");
}

}  // namespace
}  // namespace gelbound
