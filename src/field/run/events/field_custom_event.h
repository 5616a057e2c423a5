#pragma once

#include "field/run/events/field_event.h"

namespace field {

/// Does what the level has bound to it, once or each time the hero walks in or out.
class FieldCustomEvent final : public FieldEvent {
 public:
  static constexpr std::string_view PrefabName = "FieldCustomEvent";
  static constexpr FieldEventType Type = FieldEventType::CustomEvent;

  static Ref<FieldCustomEvent> FirstOrDefault() { return FindFirstOf<FieldCustomEvent>(); }

  FieldEventType GetEventType() const override { return Type; }
  void OnAwake() override;
  void OnEventFired() override { customEvent(); }
  void OnComplete() {}

  bool IsOneTime() const { return isOneTime; }
  Event<>& CustomEvent() { return customEvent; }

 private:
  void SwitchNodes() const;

  bool isOneTime = true;
  /// What a level can bind to the event: nodes to switch on and off.
  std::vector<Ref<Node>> show, hide;
  FIELDS_WITH(FieldEvent, isOneTime, show, hide)

  Event<> customEvent;
};

}  // namespace field
