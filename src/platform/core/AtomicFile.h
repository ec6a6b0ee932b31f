#pragma once

#include <optional>
#include <string>

namespace gelbound {

// Replaces the file at `path` with `content` so that a crash or power cut at
// any moment leaves either the old file or the new one, never a mix: the
// content goes to "<path>.tmp", is flushed to the disk, and is renamed over
// `path`; the folder is flushed so the rename itself survives. False, with
// the reason, when it could not be written (the old file is then untouched).
bool WriteFileAtomically(const std::string& path, const std::string& content, std::string* error);

// The whole file; nullopt when it does not exist; nullopt with `error` set
// when it exists but cannot be read.
std::optional<std::string> ReadWholeFile(const std::string& path, std::string* error);

}  // namespace gelbound
