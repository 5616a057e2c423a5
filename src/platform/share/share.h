#pragma once

#include <filesystem>
#include <string_view>

namespace platform {

/// Stands in for a phone's share sheet: the words go to the clipboard, the picture stays where it is, and a sheet
/// tells the player so.
void Share(std::string_view text, std::string_view url, const std::filesystem::path& image);

}  // namespace platform
