#pragma once

#include <span>
#include <vector>

#include "engine/core/per_boot.h"
#include "frame/vocabulary.h"

namespace data {
enum class FloorElement;
}

namespace field {

class FieldNextFloorRoot;

/// Decides which of a floor's gates are locked, and opens them after the battle. The field manager owns it.
class FieldNextFloorController {
 public:
  /// A switch of the developer menu: no gate is locked.
  static inline PerBoot<bool> AlwaysSkip;

  /// A gate is open when it leads no higher than `completeFloorNum`; none leads past `limitFloorNum`. It hides the
  /// gates, so the event manager must have found them before.
  void SetUp(std::span<const int> skipCount, std::span<const FloorElement> elements, int currentFloorNum,
             int completeFloorNum, int limitFloorNum, bool allowAlwaysSkip);
  void Open(std::span<const int> skipCount);
  void Unload() { fieldNextFloorRoot = nullptr; }

 private:
  Ref<FieldNextFloorRoot> fieldNextFloorRoot;
  std::vector<bool> unlockList;
};

}  // namespace field
