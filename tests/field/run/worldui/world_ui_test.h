#pragma once

#include "engine/assets/assets.h"
#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "engine/ui/text.h"
#include "field/run/worldui/field_object_ui_container.h"
#include "support/game_test.h"

namespace field {

/// The in-world container, under a main camera that looks down at the origin.
class WorldUITest : public test::StageTest {
 protected:
  WorldUITest() {
    Camera::Main()->GetNode().SetPosition({0, 23, -7});
    Camera::Main()->GetNode().SetRotation(Quaternion::Euler(72, 0, 0));
    const auto node = Assets::Get<Template>(FieldObjectUIContainer::ResourcePath)->Instantiate();
    container = node->GetComponent<FieldObjectUIContainer>();
    Finish(container->Init());
    container->OnUpdate(0);
  }

  /// The widgets of that class that can be seen.
  template <class Widget>
  std::vector<Ref<Widget>> Shown() const {
    auto widgets = container->GetComponentsInChildren<Widget>();
    std::erase_if(widgets, [](const Ref<Widget>& widget) {
      return widget->GetNode().LocalScale().x == 0 || widget->GetNode().Position().x > 1000;
    });
    return widgets;
  }

  static const std::string& TextOf(const Component& widget) { return widget.GetComponentInChildren<Text>()->GetText(); }

  Ref<FieldObjectUIContainer> container;
};

}  // namespace field
