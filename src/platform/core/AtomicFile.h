#pragma once

#include <optional>
#include <string>

namespace gelbound {

// Replaces the file at `path` with `content` so that a crash or power cut at
// any moment leaves either the old file or the new one, never a mix: the
// content goes to a temporary file of its own beside `path` (see
// CreateTemporaryFile), is flushed to the disk, and is renamed over `path`;
// the folder is flushed so the rename itself survives. False, with the
// reason, when it could not be written (the old file is then untouched).
bool WriteFileAtomically(const std::string& path, const std::string& content, std::string* error);

// A new file beside `path` holding `content`, flushed to the disk: its name
// is ".NAME.tmp-PID-N", made exclusively and never through a link, so
// nothing planted in a shared folder makes the game write anywhere else,
// and two processes writing at once never share one. The caller renames or
// links it into place, or removes it. Nothing, with the reason, on failure.
std::optional<std::string> CreateTemporaryFile(const std::string& path, const std::string& content, std::string* error);

// Removes the temporary files a crash left in `folder` (only those older
// than an hour: another process may be writing one right now). The count
// removed.
int RemoveStaleTemporaryFiles(const std::string& folder);

// The whole file; nullopt when it does not exist; nullopt with `error` set
// when it exists but cannot be read.
std::optional<std::string> ReadWholeFile(const std::string& path, std::string* error);

// Makes a rename or removal in `folder` survive a power cut.
bool SyncFolder(const std::string& folder);

}  // namespace gelbound
