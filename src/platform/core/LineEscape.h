#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace gelbound {

// Keeps a text on one tab-separated line: "\" , tab and line breaks become
// \\ \t \n \r. Used by every line-per-record file and printout.
std::string EscapeLine(std::string_view text);
// The text EscapeLine was given; nullopt for an escape it never writes.
std::optional<std::string> UnescapeLine(std::string_view text);

}  // namespace gelbound
