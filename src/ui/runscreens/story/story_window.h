#pragma once

#include <memory>
#include <string>
#include <vector>

#include "frame/resources/resource_handle.h"
#include "ui/runscreens/story/text_box_window.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace ui {

/// Loads the pictures of a story, and shows one at a time with its text. `StoryManager` drives it.
class StoryWindow final : public TextBoxWindow {
 public:
  static constexpr std::string_view DirectoryPath = "Story/";

  using TextBoxWindow::Init;
  void Init(const std::vector<std::string>& names);
  bool IsInit() const { return IsInitialized() && IsLoadImage(); }
  void Setup() { SetupImage(); }
  /// Releases the pictures.
  void Destroy();

  void LoadImage(const std::vector<std::string>& names);
  bool IsLoadImage() const;
  /// Once all are loaded.
  void SetupImage();
  /// Also hides the text box.
  void ChangeImageAndText(int index, std::string_view line);

 private:
  Ref<Image> backImage;
  FIELDS_WITH(TextBoxWindow, backImage)

  std::vector<ResourceHandlePtr> imageHandleList;
  /// Null for a picture that failed to load.
  std::vector<std::shared_ptr<Sprite>> backSpriteList;
};

}  // namespace ui
