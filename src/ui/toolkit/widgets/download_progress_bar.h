#pragma once

#include <string_view>

#include "frame/vocabulary.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace ui {

/// The title's download bar. What it shows trails the real progress, so that it never jumps. Progress is from 0 to 1.
class DownloadProgressBar : public Component {
 public:
  void Init() { Exe(0, {}, /*immediately=*/true); }
  void Show() { GetNode().SetActive(true); }
  void Hide() { GetNode().SetActive(false); }

  /// Sets where the bar is heading, and the words above it.
  void Exe(float progress, std::string_view text, bool immediately = false);
  float CurrentProgress() const { return currentProgress; }

  void SetPercent(float progress);
  void SetPercentBar(float progress);
  void SetPercentText(float progress);

 private:
  /// Per frame.
  static constexpr float MaximumChange = 0.05f;

  void EachFrame() override;

  Ref<Slider> progressBar;
  Ref<Text> progressContentText, progressPercentText;
  FIELDS(progressBar, progressContentText, progressPercentText)

  float currentProgress = 0;
  float targetProgress = 0;
};

}  // namespace ui
