#pragma once

#include <functional>
#include <string>

#include "frame/vocabulary.h"

namespace frame {

/// Gives the text beside it a row of the text table, once, when it starts.
class LocalizeTextId : public Component {
 public:
  using ReplaceFunction = std::function<std::string(const std::string&)>;

  /// Applies from the next `SetText` on.
  void RegisterReplaceFunction(ReplaceFunction function) { replaceFunc = std::move(function); }
  void SetText();
  /// Shows another row from now on.
  void SetTextId(int textId) {
    displayTextId = textId;
    SetText();
  }

 private:
  void WhenCreated() override;
  void WhenStarted() override { SetText(); }

  int displayTextId = 0;
  /// Leaves the text as designed for a Japanese player.
  bool noConversionJp = false;
  FIELDS(displayTextId, noConversionJp)

  bool wasMadeInJapanese = false;
  ReplaceFunction replaceFunc;
};

}  // namespace frame
