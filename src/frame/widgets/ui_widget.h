#pragma once

#include <any>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "frame/vocabulary.h"

namespace frame {

struct EventInfo {
  std::string name;
  std::any param;
};

/// The base of every screen, panel and window. Only `UIManager` makes and destroys one; its owner then calls `Init`.
class UIWidget : public Component {
 public:
  enum class State { Default, Created, Added, Initialized, Removed };

  /// Each runs once: at `Init`, and at the end of `RemoveAction`.
  Action<> OnInitializedCallback;
  Action<> OnRemovedCallback;

  State CurrentState() const { return currentState; }
  bool IsInitialized() const { return currentState == State::Initialized; }

  virtual std::string GetUITag() const { return {}; }
  // These three pass on to the widgets nested in this one; `Init` does not.
  virtual void CreateAction();
  virtual void AddAction();
  /// An override may play a closing animation before it calls this, which delays the destruction.
  virtual void RemoveAction();
  virtual void Init(Action<> initializedCallback = nullptr);

  /// Dropped unless the widget is initialised.
  void FireEvent(std::string name, std::any param = {});
  std::optional<EventInfo> TryPopEvent();
  void ClearEvent() { events.clear(); }

 private:
  friend class UIManager;

  void Cascade(State state, void (UIWidget::*step)());

  std::deque<EventInfo> events;
  State currentState = State::Default;
  /// Parts that stand on the container's other canvases, and go when the widget does.
  std::vector<Ref<Node>> movedParts;
};

class UIModalFrameWidget : public UIWidget {};

/// Marks a part of a widget's template that belongs on another canvas of the container.
class UIOptionCanvas : public Component {
 public:
  enum class SelectCanvasType { Dynamic, Static, EveryUpdate };

  SelectCanvasType CanvasType() const { return canvasType; }

 private:
  SelectCanvasType canvasType = SelectCanvasType::Dynamic;
  FIELDS(canvasType)
};

}  // namespace frame
