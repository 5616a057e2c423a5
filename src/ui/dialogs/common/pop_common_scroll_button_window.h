#pragma once

#include <vector>

#include "ui/dialogs/common/pop_window_base.h"

namespace ui {

/// One row of a `PopCommonScrollButtonWindow`: a name and a button.
class ElementScrollButtonContents : public UIControlBase {
 public:
  using UIControlBase::Init;
  void Init(int parameter, Action<int> clickFunc);
  void SetText(std::string_view titleTextString, std::string_view buttonTextString);

 private:
  Ref<Button> playButton;
  Ref<Text> titleText, buttonText;
  FIELDS(playButton, titleText, buttonText)
};

/// A dialog that lists rows with a button each. The buttons leave it open.
class PopCommonScrollButtonWindow : public PopWindowBase {
 public:
  struct InputArray {
    /// What `buttonFunc` is called with.
    int parameter = 0;
    int titleTextID = 0;
    int buttonTextID = 0;
    Action<int> buttonFunc;
  };

  void StartWindow(int titleTextId, const std::vector<InputArray>& inputArray);
  void Destroy() override;

 private:
  void AddRow(const InputArray& input);
  void DestroyRows();

  Ref<Node> scrollContents;
  FIELDS_WITH(PopWindowBase, scrollContents)

  std::vector<Ref<ElementScrollButtonContents>> scrollContentsList;
};

}  // namespace ui
