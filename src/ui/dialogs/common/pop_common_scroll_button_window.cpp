/*
 * Builds a dialog's list with one row widget per entry, each wired to its own callback and
 * parameter and placed under the scroll container. The window keeps the rows it made, so that a
 * new start or `Destroy` can remove them.
 */
#include "ui/dialogs/common/pop_common_scroll_button_window.h"

#include "data/master/master_loader.h"
#include "engine/scene/component_type.h"
#include "frame/widgets/ui_manager.h"

namespace ui {

REGISTER_COMPONENT(ElementScrollButtonContents)
REGISTER_COMPONENT(PopCommonScrollButtonWindow)

void ElementScrollButtonContents::Init(int parameter, Action<int> clickFunc) {
  // The lambda keeps its own copies, since the caller's entry may be gone by the time of the
  // click.
  RegisterClickFunction(playButton, [parameter, clickFunc] { clickFunc(parameter); });
  Init();
}

void ElementScrollButtonContents::SetText(std::string_view titleTextString, std::string_view buttonTextString) {
  titleText->SetText(titleTextString);
  buttonText->SetText(buttonTextString);
}

void PopCommonScrollButtonWindow::StartWindow(int titleTextId, const std::vector<InputArray>& inputArray) {
  Open(titleTextId);
  // Without this, a start with 3 entries after one with 2 would list 5 rows.
  DestroyRows();
  for (const InputArray& input : inputArray) AddRow(input);
}

void PopCommonScrollButtonWindow::Destroy() {
  DestroyRows();
  PopWindowBase::Destroy();
}

void PopCommonScrollButtonWindow::AddRow(const InputArray& input) {
  const auto row = UIManager::Instance()->CreateUIWidget<ElementScrollButtonContents>();
  row->Init(input.parameter, input.buttonFunc);
  row->SetText(MasterLoader::GetLocalizedText(input.titleTextID), MasterLoader::GetLocalizedText(input.buttonTextID));
  row->GetNode().SetParent(scrollContents, Keep::Local);
  scrollContentsList.push_back(row);
}

void PopCommonScrollButtonWindow::DestroyRows() {
  for (const auto& row : std::exchange(scrollContentsList, {})) UIManager::Instance()->DestroyUIWidget(row);
}

}  // namespace ui
