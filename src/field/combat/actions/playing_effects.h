#pragma once

#include <vector>

#include "frame/vocabulary.h"

namespace frame {
class EffectObject;
}

namespace field {

/// Pooled effects that play on their own, and go back to the pools when they end.
class PlayingEffects {
 public:
  void Add(const Ref<EffectObject>& effect) { effects.push_back(effect); }
  void OnUpdate(float delta);
  /// Stops them all and gives them back.
  void Clear();
  /// Destroys them all instead.
  void Destroy();
  void ChangeGameSpeed(float speed);
  void Pause();
  void Resume();

 private:
  /// From the last to the first, passing over those that went with the character that they followed.
  void ForEach(auto visit);

  std::vector<Ref<EffectObject>> effects;
};

}  // namespace field
