/*
 * Opens the scrolling text dialog from text ids or from strings, the string form starting with ids
 * of 0 and then setting its labels.
 */
#include "ui/dialogs/common/pop_common_scroll_window.h"

#include "engine/scene/component_type.h"

namespace ui {

REGISTER_COMPONENT(PopCommonScrollWindow)

void PopCommonScrollWindow::StartWindow(int descriptionTextId, int titleTextId) {
  RestoreFrame();
  // Content left at y = 300 starts at 0 again, while x is kept.
  scrollRoot->SetAnchoredPosition({scrollRoot->AnchoredPosition().x, 0});
  SetLabel(descriptionText, descriptionTextId);
  Open(TitleOrDefault(titleTextId));
}

void PopCommonScrollWindow::StartWindow(const OptionalText& text, const OptionalText& titleString) {
  StartWindow(0, 0);
  SetText(text, titleString);
}

void PopCommonScrollWindow::SetText(const OptionalText& descriptionString, const OptionalText& titleString) {
  SetLabel(descriptionText, descriptionString);
  SetLabel(titleText, titleString);
}

}  // namespace ui
