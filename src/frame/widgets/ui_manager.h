#pragma once

#include <optional>
#include <string_view>

#include "frame/core/singleton_behaviour.h"
#include "frame/widgets/ui_widget.h"

namespace engine {
class Camera;
class Canvas;
}  // namespace engine

namespace frame {

/// One layer of the interface. Widgets stand on its dynamic canvas, and their marked parts on the other two.
class Container {
 public:
  /// In drawing order.
  enum class ContainerType { Base, Front, Popup, Debug };

  explicit Container(Node& root);

  Node& Root() const { return *root; }
  Ref<Canvas> StaticCanvas() const { return staticCanvas; }
  Ref<Canvas> DynamicCanvas() const { return dynamicCanvas; }
  Ref<Canvas> EveryUpdateCanvas() const { return everyUpdateCanvas; }
  Node& StaticPanel() const;
  Node& DynamicPanel() const;
  Node& EveryUpdatePanel() const;

 private:
  Ref<Node> root;
  Ref<Canvas> staticCanvas, dynamicCanvas, everyUpdateCanvas;
};

/// The root of the interface, in the start-up scene: it makes every widget from its template, and destroys it.
class UIManager : public SingletonBehaviour<UIManager> {
 public:
  static constexpr std::string_view UI_RESOURCE_PATH = "Prefab/UI/";
  /// A sibling index that puts a widget above the others of its container.
  static constexpr int OnTop = -1;

  /// A switch of the debug menu.
  static bool ScrollTest();
  static void SetScrollTest(bool value);

  Ref<Camera> UICamera() const { return uiCamera; }
  const Container& BaseContainer() { return ContainerOf(Container::ContainerType::Base); }
  const Container& FrontContainer() { return ContainerOf(Container::ContainerType::Front); }
  const Container& PopupContainer() { return ContainerOf(Container::ContainerType::Popup); }
  const Container& DebugContainer() { return ContainerOf(Container::ContainerType::Debug); }
  const Container& ContainerOf(Container::ContainerType type);
  Node& CacheNode() const { return *cacheNode; }

  /// Makes a widget from the template named after its class. Its owner calls `Init` once it has set it up.
  template <std::derived_from<UIWidget> T>
  Ref<T> CreateUIWidget(const Container& container, int siblingIndex = OnTop) {
    const std::string name(ComponentType::NameOf<T>());
    Node& node = Instantiate(std::string(UI_RESOURCE_PATH) + name);
    node.SetName(name);
    return Place<T>(node, container, siblingIndex);
  }

  template <std::derived_from<UIWidget> T>
  Ref<T> CreateUIWidget() {
    return CreateUIWidget<T>(BaseContainer());
  }

  template <std::derived_from<UIWidget> T>
  Ref<T> CreateUIWidget(std::string_view uiResourcePath, const Container& container, int siblingIndex = OnTop) {
    return Place<T>(Instantiate(uiResourcePath), container, siblingIndex);
  }

  /// Runs the widget's remove step, which ends in its destruction and then the callback.
  void DestroyUIWidget(Ref<UIWidget> view, bool immediate = false, Action<> destroyedCallback = nullptr);

  /// Destroys every widget but those of the debug container.
  void Reset();
  /// The same, waiting for the widgets' closing animations.
  Routine DestroyContainerChildren();
  Routine DestroyContainerChildren(Ref<Node> container);

  /// Parks a node out of sight until it is asked for by name.
  void SetCacheObject(Node& node);
  bool ExistCacheObject(std::string_view name) const { return static_cast<bool>(cacheNode->Find(name)); }
  /// None unless a parked node of that name has a `T`.
  template <class T>
  Ref<T> GetCacheObject(std::string_view name, Ref<Node> parent) {
    const Ref<Node> parked = cacheNode->Find(name);
    const Ref<T> found = parked ? parked->GetComponent<T>() : nullptr;
    if (!found) return nullptr;
    parked->SetParent(parent, Keep::Local);
    parked->SetActive(true);
    return found;
  }
  void ClearCacheObject() { DestroyWidgetsBelow(*cacheNode); }

  /// Where a point of the 3-D world shows on the base container; zero when it cannot be told.
  Vector3 WorldToUIPosition(Vector3 world);
  bool IsInViewPortRange(Vector3 world) const;
  void ChangeResolusion(int width, int height);
  Routine CheckSafeAreaAttach(Ref<Node> object);

 private:
  void OnCreateSingleton() override;

  static Node& Instantiate(std::string_view path);

  template <class T>
  static Ref<T> Place(Node& node, const Container& container, int siblingIndex) {
    const Ref<T> widget = node.GetComponent<T>();
    Place(*widget, container, siblingIndex);
    return widget;
  }
  static void Place(UIWidget& widget, const Container& container, int siblingIndex);

  std::vector<Ref<Node>> ResettableRoots() const { return {cacheNode, baseContainer, popupContainer, frontContainer}; }
  void DestroyWidgetsBelow(Node& root);

  Ref<Camera> uiCamera;
  Ref<Node> baseContainer, frontContainer, popupContainer, debugContainer;
  Ref<Node> cacheNode;
  FIELDS(uiCamera, baseContainer, frontContainer, popupContainer, debugContainer, cacheNode)

  std::array<std::optional<Container>, 4> containers;
};

}  // namespace frame
