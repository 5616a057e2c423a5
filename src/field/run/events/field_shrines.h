#pragma once

#include "engine/tween/tween.h"
#include "field/run/events/field_event.h"

namespace field {

/// An event that the hero walks into for an offer. It grows out of the floor when its phase starts, and shrinks away
/// once the offer is taken. The marker scales, and its shrine object is shown and hidden.
class FieldShrine : public FieldEvent {
 public:
  void OnAwake() override { ShowShrine(false); }
  void OnTriggerPhaseStarted() override;
  /// The player has chosen.
  void OnComplete();

 protected:
  virtual Ref<Node> ShrineObject() const = 0;

 private:
  void ShowShrine(bool isShown) const;
  Tween Scale(float from, float to) const;
};

/// A shrine at which another hero may wait to talk.
class FieldSpeakerShrine : public FieldShrine {
 public:
  Routine LoadCharacterModel(int masterHeroId, Vector3 startOffsetPosition);
};

class FieldAngel final : public FieldSpeakerShrine {
 public:
  static constexpr std::string_view PrefabName = "FieldAngel";
  static constexpr FieldEventType Type = FieldEventType::Angel;

  static Ref<FieldAngel> FirstOrDefault() { return FindFirstOf<FieldAngel>(); }
  FieldEventType GetEventType() const override { return Type; }

 private:
  Ref<Node> ShrineObject() const override { return angelObject; }

  OptionalRef<Node> angelObject;
  FIELDS_WITH(FieldEvent, angelObject)
};

class FieldCamp final : public FieldSpeakerShrine {
 public:
  static constexpr std::string_view PrefabName = "FieldCamp";
  static constexpr FieldEventType Type = FieldEventType::Camp;

  static Ref<FieldCamp> FirstOrDefault() { return FindFirstOf<FieldCamp>(); }
  FieldEventType GetEventType() const override { return Type; }

 private:
  Ref<Node> ShrineObject() const override { return campObject; }

  OptionalRef<Node> campObject;
  FIELDS_WITH(FieldEvent, campObject)
};

class FieldDevil final : public FieldShrine {
 public:
  static constexpr std::string_view PrefabName = "FieldDevil";
  static constexpr FieldEventType Type = FieldEventType::Devil;

  static Ref<FieldDevil> FirstOrDefault() { return FindFirstOf<FieldDevil>(); }
  FieldEventType GetEventType() const override { return Type; }

 private:
  Ref<Node> ShrineObject() const override { return devilObject; }

  OptionalRef<Node> devilObject;
  FIELDS_WITH(FieldEvent, devilObject)
};

class FieldGod final : public FieldShrine {
 public:
  static constexpr std::string_view PrefabName = "FieldGod";
  static constexpr FieldEventType Type = FieldEventType::God;

  static Ref<FieldGod> FirstOrDefault() { return FindFirstOf<FieldGod>(); }
  FieldEventType GetEventType() const override { return Type; }

 private:
  Ref<Node> ShrineObject() const override { return godObject; }

  OptionalRef<Node> godObject;
  FIELDS_WITH(FieldEvent, godObject)
};

}  // namespace field
