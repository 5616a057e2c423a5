#pragma once

#include "engine/ui/controls/selectable.h"

namespace engine {

class ScrollView;
class Text;
class Toggle;

/// Shows one of a list of texts, and opens the list over everything else when clicked.
class Dropdown : public Selectable, public PointerClickHandler {
 public:
  Event<int> onValueChanged;

  /// The chosen option's index; 0 while there are none.
  int Value() const { return value; }
  /// Clamps, and notifies of a change.
  void SetValue(int index);
  void SetValueWithoutNotify(int index);

  const std::vector<std::string>& Options() const { return options; }
  void AddOption(std::string option);
  /// Also goes back to index 0, silently.
  void ClearOptions();

  bool IsOpen() const { return static_cast<bool>(openList); }
  void Open();
  void Close();

  void OnPointerClick(const PointerEvent& event) override;

 protected:
  void WhenCreated() override { SetValueWithoutNotify(value); }
  void WhenDisabled() override;

 private:
  void FillList(ScrollView& view);
  void PlaceList(ScrollView& view);

  std::vector<std::string> options;
  int value = 0;
  Ref<Text> caption;
  /// Inactive, and copied for each opening. Its content holds one row, a toggle with a text, and a button anywhere else
  /// in it closes the list.
  Ref<ScrollView> list;
  FIELDS_WITH(Selectable, options, value, caption, list)

  Ref<Node> openList;
};

}  // namespace engine
