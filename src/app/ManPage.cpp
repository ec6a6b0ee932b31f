#include "app/ManPage.h"

#include <optional>

#include "app/CommandLine.h"

namespace gelbound {

namespace {

// `text` safe as roff input: backslashes and hyphens as escapes, and no
// line that roff would read as a request.
std::string Escaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\\') {
      out += "\\e";
    } else if (c == '-') {
      out += "\\-";
    } else {
      if ((c == '.' || c == '\'') && (out.empty() || out.back() == '\n')) out += "\\&";
      out += c;
    }
  }
  return out;
}

// The term's first word in bold, the rest in italics (its arguments) or in
// roman (a synopsis, whose words are themselves commands and options).
std::string Term(const std::string& term, bool italicRest = true) {
  const auto space = term.find(' ');
  if (space == std::string::npos) return "\\fB" + Escaped(term) + "\\fR";
  const std::string rest = Escaped(term.substr(space + 1));
  return "\\fB" + Escaped(term.substr(0, space)) + "\\fR " + (italicRest ? "\\fI" + rest + "\\fR" : rest);
}

const char* Heading(HelpEntry::Section section) {
  switch (section) {
    case HelpEntry::Section::Usage: return "SYNOPSIS";
    case HelpEntry::Section::Description: return "DESCRIPTION";
    case HelpEntry::Section::Option: return "OPTIONS";
    case HelpEntry::Section::ScriptLine: return "SCRIPTS";
    case HelpEntry::Section::File: return "FILES";
    case HelpEntry::Section::ExitStatus: return "\"EXIT STATUS\"";
    case HelpEntry::Section::Environment: return "ENVIRONMENT";
  }
  return "";
}

}  // namespace

std::string ManPage(const std::string& version, const std::string& date) {
  std::string out = ".TH GELBOUND 6 \"" + date + "\" \"gelbound " + version + "\" \"Games\"\n";
  out += ".nh\n.ad l\n";  // option names stay whole, lines ragged
  out += ".SH NAME\ngelbound \\- a top\\-down action game about slimes\n";
  std::optional<HelpEntry::Section> section;
  for (const HelpEntry& entry : HelpEntries()) {
    if (entry.section != section) {
      section = entry.section;
      out += std::string(".SH ") + Heading(entry.section) + "\n";
    } else if (entry.section == HelpEntry::Section::Usage) {
      out += ".br\n";
    }
    if (entry.section == HelpEntry::Section::Usage) {
      out += Term(entry.term, false) + "\n";
    } else if (entry.term.empty()) {
      out += ".PP\n" + Escaped(entry.text) + "\n";
    } else {
      out += ".TP\n" + Term(entry.term) + "\n" + Escaped(entry.text) + "\n";
    }
  }
  return out;
}

}  // namespace gelbound
