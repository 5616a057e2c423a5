/*
 * Loads one texture per picture name, wraps each in a sprite, and shows them by index together
 * with a line of text. The calls go in order: Init, waiting until IsInit, Setup, then
 * ChangeImageAndText for each picture, and Destroy at the end. The handle list and the sprite list
 * run parallel to the names, so one index serves all three.
 */
#include "ui/runscreens/story/story_window.h"

#include <algorithm>

#include "engine/render/texture.h"
#include "engine/scene/component_type.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "frame/resources/resource_loader.h"

namespace ui {

REGISTER_COMPONENT(StoryWindow)

void StoryWindow::Init(const std::vector<std::string>& names) {
  TextBoxWindow::Init();
  LoadImage(names);
}

void StoryWindow::Destroy() {
  // The image lets go of its sprite before the textures are unloaded, so it never holds a picture
  // whose texture is gone.
  backImage->SetSprite(nullptr);
  backImage->SetEnabled(false);
  backSpriteList.clear();
  for (const auto& handle : std::exchange(imageHandleList, {})) ResourceLoader::Instance()->Unload(handle);
}

void StoryWindow::LoadImage(const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    imageHandleList.push_back(ResourceLoader::Instance()->Load<Texture>(std::string(DirectoryPath) + name, nullptr,
                                                                        ResourceManagedLevel::NoneManaged));
  }
}

// True for an empty list too, so a story without pictures does not wait.
bool StoryWindow::IsLoadImage() const { return std::ranges::all_of(imageHandleList, &ResourceHandle::IsDone); }

void StoryWindow::SetupImage() {
  backSpriteList.clear();
  for (const auto& handle : imageHandleList) {
    const auto texture = handle->Asset<Texture>();
    // A failed picture still takes its place in the list; skipping it would shift the later
    // pictures against their texts.
    backSpriteList.push_back(texture ? Sprite::FromTexture(texture) : nullptr);
  }
}

void StoryWindow::ChangeImageAndText(int index, std::string_view line) {
  const auto& picture = backSpriteList.at(index);
  backImage->SetSprite(picture);
  backImage->SetEnabled(picture != nullptr);
  text->SetText(line);
  HideWindow();
}

}  // namespace ui
