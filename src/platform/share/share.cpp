/*
 * Copies the words and link to the clipboard, then opens a sheet with the picture's path.
 */
#include "platform/share/share.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/device/device.h"
#include "platform/share/share_sheet.h"

namespace platform {

void Share(std::string_view text, std::string_view url, const std::filesystem::path& image) {
  // Trimming drops the joining space when the text or the link is empty.
  engine::Device::SetClipboard(engine::Trim(fmt::format("{} {}", text, url)));
  engine::Log::Info("The picture to share is " + image.string());
  ShareSheet::Open(image.string());
}

}  // namespace platform
