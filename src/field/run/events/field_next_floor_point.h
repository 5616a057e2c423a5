/*
 * Defines a gate as a field event that carries a difficulty and a text; the text is filled from
 * outside, through one of two setters that differ in wording.
 */
#pragma once

#include "engine/core/enum_names.h"
#include "field/run/events/field_event.h"

namespace engine {
class Text;
}

namespace field {

enum class NextFloorDifficulty { Easy, Normal, Hard };
ENUM_NAMES(NextFloorDifficulty, Easy, Normal, Hard)

/// One of the three gates, with the number of the floor that it leads to above it.
class FieldNextFloorPoint final : public FieldEvent {
 public:
  static constexpr std::string_view PrefabName = "FieldNextFloorPoint";
  static constexpr FieldEventType Type = FieldEventType::NextFloor;

  static std::vector<Ref<FieldNextFloorPoint>> FindAllNextFloorPoint() { return FindAllOf<FieldNextFloorPoint>(); }

  FieldEventType GetEventType() const override { return Type; }
  // The enum is written with its namespace because inside the class this method's name hides it.
  field::NextFloorDifficulty NextFloorDifficulty() const { return nextFloorDifficulty; }

  // Expects the number of the target floor, not the skip count.
  void SetCanSkipFloorText(int num);
  void SetCannotSkipFloorText(int num);

 private:
  void ShowFloorNumber(int textId, int num);

  field::NextFloorDifficulty nextFloorDifficulty = field::NextFloorDifficulty::Easy;
  Ref<Text> skipFloorNumText;
  FIELDS_WITH(FieldEvent, nextFloorDifficulty, skipFloorNumText)
};

}  // namespace field
