#pragma once

#include <vector>

#include "backend/contract/records.h"
#include "ui/toolkit/ui_control_base.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace home {

/// One message of the gift box, grey once it has been read.
class ElementMessageBoxContents final : public UIControlBase {
 public:
  using UIControlBase::Init;
  void Init(const InventoryItem& inInventoryItem, Action<> detailClickFunc);

  const std::string& GetMessageInstanceId() const { return inventoryItem.itemInstanceId; }
  /// What the list is sorted by, in ticks; 0 for a message without a date.
  std::int64_t GetPurchaseTime() const;
  bool IsDoneRead() const { return isDoneRead; }
  void SetDoneRead();

 private:
  Ref<Image> messageFrame;
  std::vector<Ref<Node>> categoryIcons;
  Ref<Button> receiveButton;
  Ref<Text> messageTitleText;
  Ref<Node> unreadMark;
  FIELDS(messageFrame, categoryIcons, receiveButton, messageTitleText, unreadMark)

  InventoryItem inventoryItem;
  bool isDoneRead = false;
};

}  // namespace home
