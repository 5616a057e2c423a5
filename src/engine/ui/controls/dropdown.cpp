/*
 * Keeps a chosen index within a list of texts and opens a temporary list to pick from. Open clones
 * the list template, fills it with one row per option and then places it, in that order because
 * the placing measures the rows. Picking a row, pressing a backdrop button, disabling the control
 * or clearing the options ends in Close, which destroys the clone. The caption is rewritten
 * whenever the index is set.
 */
#include "engine/ui/controls/dropdown.h"

#include "engine/scene/component_type.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/text.h"

namespace engine {

REGISTER_COMPONENT(Dropdown)

namespace {

constexpr int ListSortOrder = 30000;

}  // namespace

void Dropdown::SetValue(int index) {
  const int before = value;
  SetValueWithoutNotify(index);
  // Compares after clamping: with three options and index 2 chosen, asking for 9 gives 2 again and
  // raises nothing.
  if (value != before) onValueChanged(value);
}

void Dropdown::SetValueWithoutNotify(int index) {
  // The outer max must come last. Without options the inner min gives -1, which it lifts to 0.
  value = std::max(0, std::min(index, static_cast<int>(options.size()) - 1));
  caption->SetText(options.empty() ? "" : options[value]);
}

void Dropdown::AddOption(std::string option) {
  options.push_back(std::move(option));
  // Setting the same index again refreshes the caption, which matters when the first option
  // arrives.
  SetValueWithoutNotify(value);
}

void Dropdown::ClearOptions() {
  Close();
  options.clear();
  SetValueWithoutNotify(0);
}

void Dropdown::OnPointerClick(const PointerEvent&) {
  if (IsInteractable()) Open();
}

void Dropdown::WhenDisabled() {
  Selectable::WhenDisabled();
  Close();
}

void Dropdown::Open() {
  if (IsOpen() || options.empty() || !IsActiveAndEnabled()) return;
  const Ref<ScrollView> view = Clone(list, list->GetNode().Parent());
  openList = view->GetNode();
  for (const auto& backdrop : view->GetComponentsInChildren<Button>()) backdrop->onClick.Add(Bind(&Dropdown::Close));
  const auto canvas = openList->GetOrAddComponent<Canvas>();
  canvas->SetOverrideSorting(true);
  canvas->SetSortOrder(ListSortOrder);
  FillList(*view);
  openList->SetActive(true);
  PlaceList(*view);
}

void Dropdown::Close() {
  if (!openList) return;
  openList->SetActive(false);
  // The reference is emptied before the node is destroyed, so IsOpen is already false by then.
  std::exchange(openList, nullptr)->Destroy();
}

void Dropdown::FillList(ScrollView& view) {
  const Ref<Toggle> pattern = view.Content()->GetComponentInChildren<Toggle>();
  for (int index = 0; index < static_cast<int>(options.size()); ++index) {
    const Ref<Toggle> row = Clone(pattern, view.Content()->GetNode());
    row->GetNode().SetName("Option" + std::to_string(index));
    row->GetComponentInChildren<Text>()->SetText(options[index]);
    row->SetOnWithoutNotify(index == value);
    row->onValueChanged.Add(Bind([this, index](bool) {
      // Closing first lets listeners of the change find the dropdown closed. The toggle's state is
      // ignored, so picking the current option again just closes the list.
      Close();
      SetValue(index);
    }));
  }
  // The pattern must be gone at once, or it would count as an extra row when PlaceList measures
  // the content.
  pattern->GetNode().DestroyImmediate();
}

void Dropdown::PlaceList(ScrollView& view) {
  RebuildLayout(view.GetNode());
  RectTransform& rect = view.GetRect();
  const float spare = view.Viewport()->Size().y - view.Content()->Size().y;
  // A list shorter than its viewport shrinks to fit: 150 units of rows in a viewport of 400 take
  // 250 off the height.
  if (spare > 0) rect.SetSizeDelta(rect.SizeDelta() - Vector2{0, spare});
  view.SetVerticalPosition(1 - InverseLerp(0, static_cast<float>(options.size() - 1), static_cast<float>(value)));

  // It hangs below the control, and slides up as far as it must to stay on the screen.
  const Canvas& root = GetComponentInParent<Canvas>()->RootCanvas();
  // Measured in the root's space. With the root's lower edge at -640 and the list's at -700, the
  // overhang is 60 and the list moves up by that much.
  const float overhang = root.GetRect().LocalRect().y - root.GetNode().InverseTransformPoint(rect.WorldCorners()[0]).y;
  if (overhang > 0) rect.SetAnchoredPosition(rect.AnchoredPosition() + Vector2{0, overhang});
}

}  // namespace engine
