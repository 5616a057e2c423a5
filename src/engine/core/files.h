#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// All of a file's bytes; none when it is missing or cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Replaces a file's content so that a crash leaves either the old bytes or the new, making its folder if need be.
/// Throws `std::system_error` and leaves the old file when it cannot.
void ReplaceFile(const std::filesystem::path& path, std::string_view bytes);

/// Where the player's files live, as handed to the engine.
const std::filesystem::path& DataFolder();
void SetDataFolder(std::filesystem::path folder);

/// The compiled content beside the running program.
std::filesystem::path DefaultContentFolder();

}  // namespace engine
