/*
 * Eases a slider and a percent label toward a target, while the words change at once. Exe sets the
 * target, EachFrame closes the gap, and both draw through SetPercent.
 */
#include "ui/toolkit/widgets/download_progress_bar.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/scene/component_type.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/text.h"

namespace ui {

REGISTER_COMPONENT(DownloadProgressBar)

void DownloadProgressBar::Exe(float progress, std::string_view text, bool immediately) {
  progressContentText->SetText(text);
  targetProgress = progress;
  if (!immediately) return;
  currentProgress = progress;
  SetPercent(progress);
}

void DownloadProgressBar::EachFrame() {
  if (currentProgress == targetProgress) return;
  // The target is clamped to one step around the present value, so the last step lands exactly on
  // it and the test above holds: 0 to 0.12 goes 0.05, 0.10, 0.12.
  currentProgress = std::clamp(targetProgress, currentProgress - MaximumChange, currentProgress + MaximumChange);
  SetPercent(currentProgress);
}

void DownloadProgressBar::SetPercent(float progress) {
  SetPercentBar(progress);
  SetPercentText(progress);
}

void DownloadProgressBar::SetPercentBar(float progress) { progressBar->SetValue(progress); }

void DownloadProgressBar::SetPercentText(float progress) {
  progressPercentText->SetText(fmt::format("{:.2f}%", progress * 100));
}

}  // namespace ui
