#pragma once

#include <span>

#include "frame/vocabulary.h"

namespace home {

enum class MessageCategory { Notice, Event, Update, Other };

/// An unknown tag counts as a notice.
inline MessageCategory ToMessageCategory(int categoryTag) {
  const bool isKnown = categoryTag >= 0 && categoryTag <= static_cast<int>(MessageCategory::Other);
  return isKnown ? static_cast<MessageCategory>(categoryTag) : MessageCategory::Notice;
}

/// Shows one of the icons, which are in the order of the categories.
inline void ShowCategoryIcon(std::span<const Ref<Node>> icons, MessageCategory category) {
  for (std::size_t i = 0; i < icons.size(); ++i) icons[i]->SetActive(i == static_cast<std::size_t>(category));
}

}  // namespace home
