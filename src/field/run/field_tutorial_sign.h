#pragma once

#include <cstdint>
#include <vector>

#include "frame/vocabulary.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine
namespace frame {
class LocalizeTextId;
}

namespace field {

class FieldManager;

/// The first floor's sign, on the overlay that the run controller loads. Once the camp has been visited its advice
/// moves on to the gates. It gives way to them wherever the hero stands: from the south of the court the gate row
/// rises to just below the top bar, under the board, and there the board fades out until the gates leave it again.
class FieldTutorialSign final : public Component {
 public:
  enum class GateDistance { Clear, Near, Under };
  /// How close a gate's sign stands to the board, both in screen pixels: near within `clearance` pixels of its edge.
  static GateDistance DistanceOf(const Rect& board, const Rect& sign, float clearance);

 private:
  void EachFrame() override;
  void MoveOnAfterCamp(const FieldManager& run);
  void GiveWayToTheGates();
  GateDistance NearestGate();
  /// The gates' labels, found again whenever the scene has changed and none is left.
  const std::vector<Ref<Text>>& GateSigns();

  /// The advice line, and what it says once the camp is behind the hero.
  Ref<frame::LocalizeTextId> hint;
  int afterCampTextId = 0;
  Ref<CanvasGroup> board;
  /// Layout units between the board and a gate's sign at which it starts to fade: more than a running hero carries
  /// the signs up the screen while it fades.
  float clearance = 40;
  float fadeSeconds = 0.2f;
  FIELDS(hint, afterCampTextId, board, clearance, fadeSeconds)

  bool hasMovedOn = false;
  Ref<FieldManager> run;
  std::vector<Ref<Text>> gateSigns;
  std::uint64_t gatesSoughtAt = 0;
};

}  // namespace field
