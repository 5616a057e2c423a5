#pragma once

#include <string>
#include <vector>

#include "frame/vocabulary.h"

namespace field {

class FieldManager;

/// What the hero who waits at a floor's camp or angel has to say. The event manager owns it for the whole run, and the
/// conversation window plays it.
class FieldConversation final : public Tracked {
 public:
  /// Where the speaker stands in the shrine.
  static constexpr Vector3 StartOffsetPosition{0, 0.16666f, 0};

  /// Chooses the floor's conversation, if it has one, and stands the speaker in the shrine.
  Routine Setup(Ref<FieldManager> fieldManager);
  /// With `save` the run remembers that it was played.
  void Clear(bool save);
  void Reset();

  void StartCamera() const;
  void EndCamera() const;

  /// Whether this floor has one that is still to be played to its end.
  bool IsEnabled() const { return enable; }
  /// Whether the window is playing it.
  bool IsUpdating() const { return update; }
  void SetUpdating(bool value) { update = value; }

  const std::string& CurrentNameText() const { return currentNameText; }
  const std::vector<std::string>& CurrentTextArray() const { return currentTextArray; }
  int CurrentConversationId() const { return currentConversationId; }
  int CurrentMasterHeroId() const { return currentMasterHeroId; }
  int CurrentMasterHeroCategoryId() const { return currentMasterHeroCategoryId; }

 private:
  using Ids = std::vector<int>;

  /// The candidates of the most specific variation that has any.
  Ids FindCandidates() const;
  Ids CheckFirst(const Ids& ids) const;
  Ids CheckFloor(const Ids& ids) const;
  Ids CheckFloorOver(const Ids& ids) const;
  Ids CheckOther(const Ids& ids) const;
  template <class Condition>
  Ids Filter(Ids ids, int variation, Condition holds) const;
  /// Nobody talks to the party who is of a category that is in it.
  bool CheckHeroId(int conversationId) const;
  void Choose(int conversationId);

  Ref<FieldManager> fieldManagerRef;
  bool enable = false;
  bool update = false;
  std::string currentNameText;
  std::vector<std::string> currentTextArray;
  int currentConversationId = 0;
  int currentMasterHeroId = 0;
  int currentMasterHeroCategoryId = 0;
  Vector3 cameraTargetPosition;
};

}  // namespace field
