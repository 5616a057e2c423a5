#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Whatever these functions create is the user's alone: files 0600, folders 0700, since the player's files hold the
// only credential of their account.

/// All of a file's bytes; none when it is missing or cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);
/// The bytes of a file that the player's data folder holds, which anything may have put there: none unless it is a
/// regular file of at most `maxBytes`. A link is not followed, and a pipe or a device is never waited on.
std::optional<std::string> ReadDataFile(const std::filesystem::path& path, std::uintmax_t maxBytes);

/// Whether a write survives a power cut, or only a kill.
enum class Durability { Synced, Unsynced };

/// Replaces a file's content so that a kill or a power cut leaves either the old bytes or the new: the new file is
/// written beside it and renamed in, and unless `Unsynced` it and its folder are synced before it returns. A link in
/// its place is replaced, never followed. Makes its folder if need be. Throws `std::system_error` and leaves the old
/// file when it cannot.
void ReplaceFile(const std::filesystem::path& path, std::string_view bytes, Durability durability = Durability::Synced);

// The writes below never follow a link in the file's place: they fail on it.

/// Writes a file and syncs its bytes, but not its folder (see `SyncFolder`). Throws `std::system_error`.
void WriteSyncedFile(const std::filesystem::path& path, std::string_view bytes);
/// The same without syncing: a kill cannot undo it, a power cut may.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);

/// Makes a folder and any missing folders above it. Throws `std::system_error`.
void MakeFolders(const std::filesystem::path& folder);

/// Makes what was created, renamed or removed in a folder survive a power cut. Throws `std::system_error`.
void SyncFolder(const std::filesystem::path& folder);

/// Adds bytes at the end of a file, making it if need be. Answers false when the disk would not take them.
bool AppendToFile(const std::filesystem::path& path, std::string_view bytes);

/// Where the player's files live, as handed to the engine.
const std::filesystem::path& DataFolder();
void SetDataFolder(std::filesystem::path folder);

/// The compiled content beside the running program.
std::filesystem::path DefaultContentFolder();

}  // namespace engine
