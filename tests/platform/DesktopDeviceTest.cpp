#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <clocale>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "TempFolder.h"
#include "platform/core/Log.h"
#include "platform/device/DesktopDevice.h"
#include "support/ScopedEnv.h"

// glibc's newlocale never frees the search path it builds from LOCPATH; the
// decimal separator test sets LOCPATH when it has to compile its own locale.
extern "C" const char* __lsan_default_suppressions() { return "leak:__argz_add_sep\nleak:__argz_create_sep\n"; }

namespace gelbound {
namespace {

using testing::ScopedEnv;

TEST(IsOpenableLink, TakesOnlyWebLinksWithAHost) {
  const std::vector<std::string> openable = {
      "http://example.com",
      "https://example.com/",
      "HTTPS://Example.COM:8443/a/b?x=1&y=%C3%A9#part",
      "hTTp://127.0.0.1/",
      "http://[::1]:8080/x",
      "https://a-b.c1.example.org/~user/(x);p=1,2+3*4!'$",
      "https://example.com?only=query",
      "https://example.com#only-fragment",
  };
  const std::vector<std::string> refused = {
      "",
      "example.com",
      "//example.com",
      "http:/example.com",
      "http://",
      "http:///path",
      "ftp://example.com/",
      "file:///etc/passwd",
      "javascript:alert(1)",
      "httpx://example.com",
      " https://example.com",
      "https://exa mple.com/",
      "https://example.com/a b",
      "https://example.com/\n",
      "https://example.com/\t",
      "https://example.com/\x7f",
      std::string("https://example.com/\0x", 22),
      "https://example.com/\"q\"",
      "https://example.com/<script>",
      "https://example.com/a\\b",
      "https://example.com/{x}",
      "https://example.com/%zz",
      "https://example.com/%4",
      "https://user:password@example.com/",
      "https://example.com@evil.example/",
      "https://example.com:99999/",
      "https://example.com:/",
      "https://example.com:8a/",
      "https://-example.com/",
      "https://example-.com/",
      "https://example..com/",
      "https://.example.com/",
      "https://exa_mple.com/",
      "https://[::1/",
      "https://[zz]/",
      "https://[::1]x/",
      "https://пример.рф/",
      "https://example.com/путь",
      "https://example.com/" + std::string(3000, 'a'),
  };
  for (const std::string& link : openable) EXPECT_TRUE(IsOpenableLink(link)) << link;
  for (const std::string& link : refused) EXPECT_FALSE(IsOpenableLink(link)) << link;
}

// A locale whose decimal separator is a comma: the installed de_DE if there
// is one, else one compiled into `folder` (found through LOCPATH).
bool MakeCommaLocaleAvailable(const TempFolder& folder, std::optional<ScopedEnv>& locPath) {
  if (locale_t installed = newlocale(LC_NUMERIC_MASK, "de_DE.UTF-8", locale_t{})) {
    freelocale(installed);
    return true;
  }
  const std::string command = "localedef -i de_DE -f UTF-8 '" + folder.File("de_DE.UTF-8") + "' >/dev/null 2>&1";
  if (std::system(command.c_str()) != 0) return false;
  locPath.emplace("LOCPATH", folder.Path());
  return true;
}

TEST(DesktopDevice, DecimalSeparatorFollowsTheLocaleUnlessSet) {
  TempFolder folder;
  std::optional<ScopedEnv> locPath;
  const bool haveComma = MakeCommaLocaleAvailable(folder, locPath);
  const std::string globalBefore = std::setlocale(LC_NUMERIC, nullptr);

  struct Case {
    std::string locale;
    std::optional<char> setting;
    char expected;
  };
  const std::vector<Case> cases = {
      {"C", std::nullopt, '.'},           {"C", ',', ','},           {"xx_NOT_INSTALLED.UTF-8", std::nullopt, '.'},
      {"de_DE.UTF-8", std::nullopt, ','}, {"de_DE.UTF-8", '.', '.'},
  };
  for (const Case& c : cases) {
    if (c.locale == "de_DE.UTF-8" && !haveComma) continue;
    ScopedEnv lcAll("LC_ALL", c.locale);
    EXPECT_EQ(DesktopDevice(c.setting).DecimalSeparator(), c.expected) << c.locale;
  }
  // The device reads the locale without switching the process to it.
  EXPECT_EQ(std::setlocale(LC_NUMERIC, nullptr), globalBefore);
  if (!haveComma) GTEST_SKIP() << "no de_DE locale and no localedef to build one";
}

TEST(DesktopDevice, NowIsTheLocalWallClock) {
  const DesktopDevice device;
  for (int attempt = 0; attempt < 5; ++attempt) {  // readings must fall in one second
    const std::time_t before = std::time(nullptr);
    LocalDateTime utc;
    LocalDateTime east;
    {
      ScopedEnv tz("TZ", "UTC0");
      utc = device.Now();
    }
    {
      ScopedEnv tz("TZ", "<+14>-14");
      east = device.Now();
    }
    if (std::time(nullptr) != before) continue;
    std::tm expected{};
    gmtime_r(&before, &expected);
    EXPECT_EQ(utc.year, expected.tm_year + 1900);
    EXPECT_EQ(utc.month, expected.tm_mon + 1);
    EXPECT_EQ(utc.day, expected.tm_mday);
    EXPECT_EQ(utc.hour, expected.tm_hour);
    EXPECT_EQ(utc.minute, expected.tm_min);
    EXPECT_EQ(utc.second, expected.tm_sec);
    EXPECT_EQ(east.hour, (utc.hour + 14) % 24);
    EXPECT_EQ(east.minute, utc.minute);
    return;
  }
  FAIL() << "the clock never held still for one second";
}

// Children of this process that have ended but were never waited for.
int ZombieChildren() {
  int zombies = 0;
  const std::string self = std::to_string(getpid());
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    std::ifstream statFile(entry.path() / "stat");
    std::string stat;
    if (!std::getline(statFile, stat)) continue;
    // "pid (name) state ppid ...": the name may hold spaces, so read after ')'.
    std::istringstream fields(stat.substr(stat.rfind(')') + 1));
    std::string state;
    std::string parent;
    fields >> state >> parent;
    zombies += state == "Z" && parent == self;
  }
  return zombies;
}

template <typename Done>
bool WaitFor(Done done) {
  for (int i = 0; i < 1000; ++i) {
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

std::string ReadFile(const std::string& path) {
  std::ifstream file(path);
  return std::string(std::istreambuf_iterator<char>(file), {});
}

// The opener receives the link as one argument, untouched by any shell, and
// is reaped once it exits; refused links and missing openers report false.
TEST(DesktopDevice, OpenURLStartsTheOpenerWithTheLinkAsItsArgument) {
  TempFolder folder;
  const std::string opener = folder.File("opener");
  const std::string log = folder.File("opened");
  {
    std::ofstream script(opener);
    script << "#!/bin/sh\nprintf '%s|%s\\n' \"$#\" \"$1\" >> '" << log << "'\n";
  }
  ASSERT_EQ(chmod(opener.c_str(), 0755), 0);
  Debug::SetEchoToStderr(false);

  DesktopDevice device(std::nullopt, true, opener);
  EXPECT_FALSE(device.OpenURL("file:///etc/passwd"));
  EXPECT_FALSE(device.OpenURL("https://example.com/ $(touch x)"));
  const std::string link = "https://example.com/a?b=$(id)&c='d';e*#f";
  ASSERT_TRUE(device.OpenURL(link));
  const std::string expected = "1|" + link + "\n";
  EXPECT_TRUE(WaitFor([&] { return ReadFile(log) == expected; })) << ReadFile(log);
  EXPECT_TRUE(WaitFor([] { return ZombieChildren() == 0; }));
  EXPECT_EQ(ReadFile(log), expected);

  EXPECT_FALSE(DesktopDevice(std::nullopt, true, "gelbound-no-such-opener").OpenURL(link));
  Debug::SetEchoToStderr(true);
}

}  // namespace
}  // namespace gelbound
