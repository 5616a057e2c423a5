#pragma once

#include <map>
#include <vector>

#include "backend/contract/records.h"
#include "ui/toolkit/ui_control_base.h"

namespace engine {
class Text;
}

namespace home {

class ElementMessageBoxContents;

/// Lists the gift messages: the unread ones first, and the newest first.
class HomeMessageBoxPanel final : public UIControlBase {
 public:
  /// Whether each message has been read, by its instance id.
  using ReadStates = std::map<std::string, bool>;

  using UIControlBase::Init;
  void Init(Action<> backClickFunc, Action<const InventoryItem&> itemReceivedFunc);
  /// Hides both notes, until it is known which one is true.
  void Reset();
  void Destroy();

  /// Leaves out what is malformed or used up.
  void ResetScroll(const std::vector<InventoryItem>& items);
  void ClearScrollContentsList();
  void SortScrollContentsList();
  void DisplayEmptyText();
  void RemoveMessageList(const std::string& itemInstanceId);

  ReadStates GetScrollStateList() const;
  bool YetReadExists() const;
  void SetDoneRead(const std::string& itemInstanceId);

  void OpenDetailWindow(const InventoryItem& item);
  void CloseDetailWindow(bool immediately);

 private:
  Ref<ElementMessageBoxContents> FindEntry(const std::string& itemInstanceId) const;

  Ref<Node> scrollContents;
  Ref<Button> backButton;
  Ref<Node> emptyText, announceFrame;
  Ref<Text> announceText;
  FIELDS(scrollContents, backButton, emptyText, announceFrame, announceText)

  std::vector<Ref<ElementMessageBoxContents>> scrollContentsList;
  Action<const InventoryItem&> onItemReceivedFunc;
};

}  // namespace home
