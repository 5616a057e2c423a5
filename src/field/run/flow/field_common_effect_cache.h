#pragma once

#include <vector>

#include "frame/vocabulary.h"

namespace field {

/// Loads and pools the effects that every run needs, so that no floor has to make one in mid-fight.
class FieldCommonEffectCache : public Tracked {
 public:
  static constexpr int ConditionEffectPoolCount = 15;
  static constexpr int HitEffectPoolCount = 30;
  static constexpr int ElementBallEffectPoolCount = 1;
  static constexpr int GotSkillEffectPoolCount = 1;
  static constexpr int CommonEffectPoolCount = 15;

  /// Loads all of them side by side.
  Routine Preload();
  Routine Preload(int effectId, int poolCount);
  void Unload();

  /// In the order asked for, an id once for each time.
  const std::vector<int>& PreloadedMasterEffectIds() const { return preloadedMasterEffectIds; }

 private:
  std::vector<int> preloadedMasterEffectIds;
};

}  // namespace field
