#pragma once

#include "data/master/rows/table_list.h"
#include "field/combat/combat_types.h"

namespace data {
struct MasterShakeSource;
}

namespace field {

/// Shakes the camera now, if the row has a shake for this owner.
void ShakeCamera(const MasterShakeSource& source, const FieldCharacterController& owner);

/// The same once, after a delay.
class DelayedShake {
 public:
  DelayedShake() = default;
  DelayedShake(RowPtr<MasterShakeSource> source, float delay, const FieldCharacterController& owner);

  void OnUpdate(float delta);

 private:
  /// Null when no shake is to come.
  RowPtr<MasterShakeSource> pending;
  float delayRemaining = 0;
};

}  // namespace field
