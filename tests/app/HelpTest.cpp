/*
 * Holds the usage text, the manual page and the option parser to one list, the rows of
 * HelpEntries(). Option rows are fed to ParseCommandLine, and rows are looked up in what
 * UsageText() and ManPage() return. The last test uses no rows: it reads the page line by line for
 * what roff would take as a request. The tests share no state and run in any order.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/CommandLine.h"
#include "app/ManPage.h"

namespace gelbound {
namespace {

// Without a space find gives npos and substr keeps the whole term: "--seed N" gives "--seed",
// "--headless" stays as it is.
std::string NameOf(const HelpEntry& entry) { return entry.term.substr(0, entry.term.find(' ')); }

std::string RoffEscaped(const std::string& text) {
  std::string out;
  for (char c : text) out += c == '-' ? std::string("\\-") : std::string(1, c);
  return out;
}

TEST(HelpTest, EveryOptionInTheHelpIsOneTheGameTakes) {
  for (const HelpEntry& entry : HelpEntries()) {
    if (entry.section != HelpEntry::Section::Option) continue;
    const std::string name = NameOf(entry);
    const bool takesValue = entry.term.find(' ') != std::string::npos;
    std::vector<std::string> args{name};
    // The value may be wrong for the option: only an "unknown option" error fails the check below.
    if (takesValue) args.push_back("1");
    const ParsedCommandLine parsed = ParseCommandLine(args);
    EXPECT_EQ(parsed.error.find("unknown option"), std::string::npos) << name << ": " << parsed.error;
    if (takesValue) {
      EXPECT_NE(ParseCommandLine({name}).error, "") << name << " shown with a value it does not need";
    }
  }
}

TEST(HelpTest, TheHelpShowsEveryRowWithinEightyColumns) {
  const std::string help = UsageText();
  for (const HelpEntry& entry : HelpEntries()) {
    if (!entry.term.empty()) {
      EXPECT_NE(help.find("  " + entry.term), std::string::npos) << entry.term;
    }
  }
  std::istringstream lines(help);
  for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 80u) << line;
}

TEST(HelpTest, TheManualPageHasEveryRowInItsSection) {
  const std::string page = ManPage("9.8.7", "2030-01-02");
  // rfind from position 0 can match only there, so this is a test of how the page begins.
  EXPECT_EQ(page.rfind(".TH GELBOUND 6 \"2030-01-02\" \"gelbound 9.8.7\"", 0), 0u) << page.substr(0, 80);
  const std::pair<HelpEntry::Section, const char*> headings[] = {
      {HelpEntry::Section::Option, ".SH OPTIONS"},
      {HelpEntry::Section::ScriptLine, ".SH SCRIPTS"},
      {HelpEntry::Section::File, ".SH FILES"},
      {HelpEntry::Section::ExitStatus, ".SH \"EXIT STATUS\""},
  };
  for (const auto& [section, heading] : headings) {
    const auto start = page.find(heading);
    ASSERT_NE(start, std::string::npos) << heading;
    // For the last section end is npos; end - start is then still past the text left, and substr
    // stops at the page's end.
    const auto end = page.find("\n.SH ", start + 1);
    const std::string body = page.substr(start, end - start);
    for (const HelpEntry& entry : HelpEntries()) {
      if (entry.section != section || entry.term.empty()) continue;
      EXPECT_NE(body.find(".TP\n\\fB" + RoffEscaped(NameOf(entry)) + "\\fR"), std::string::npos)
          << entry.term << " in " << heading;
    }
  }
}

TEST(HelpTest, ManualPageTextCannotBeReadAsRoffRequests) {
  const std::string page = ManPage("1", "2030-01-02");
  std::istringstream lines(page);
  for (std::string line; std::getline(lines, line);) {
    // Requests are the page's own: headings, paragraphs, the title, fill and adjust.
    if (line.starts_with(".")) {
      const std::string request = line.substr(0, line.find(' '));
      EXPECT_TRUE(request == ".TH" || request == ".SH" || request == ".PP" || request == ".TP" || request == ".br" ||
                  request == ".nh" || request == ".ad")
          << line;
    }
    EXPECT_FALSE(line.starts_with("'")) << line;
    // Request lines may hold bare hyphens, as the date in the title does.
    if (line.starts_with(".")) continue;
    // A bare hyphen would be typeset as one, and options could not be copied from the page.
    for (std::size_t at = line.find('-'); at != std::string::npos; at = line.find('-', at + 1)) {
      // The test at > 0 comes first, so a hyphen that opens a line fails without reading before
      // it.
      EXPECT_TRUE(at > 0 && line[at - 1] == '\\') << line;
    }
  }
}

}  // namespace
}  // namespace gelbound
