/*
 * Matches a frame's calls to kept controls by position: Begin resets the counter, Button and Label
 * take the next place through Next, and End hides the places left over. A tap arrives through the
 * click event and waits in wasTapped until Button asks for that place again.
 */
#include "devtools/gui/debug_gui.h"

#include "engine/scene/component_type.h"
#include "engine/scene/template.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"

namespace devtools {

REGISTER_COMPONENT(DebugGui)

bool DebugGui::Button(std::string_view label) {
  Control& control = Next(Kind::Button, label);
  // Reading clears the flag, so a tap is answered once.
  return std::exchange(control.wasTapped, false);
}

void DebugGui::Label(std::string_view text) { Next(Kind::Label, text); }

void DebugGui::End() {
  for (std::size_t index = used; index < controls.size(); ++index) {
    controls[index]->node->SetActive(false);
    // Otherwise an old tap would be answered when the place is listed again.
    controls[index]->wasTapped = false;
  }
}

DebugGui::Control& DebugGui::Next(Kind kind, std::string_view text) {
  const std::size_t index = used++;
  // Places are made in list order, so a change of kind discards this place and those after it.
  // After Button, Label, Button, a frame listing Button, Button destroys places 1 and 2 and makes
  // a new button at 1.
  if (index < controls.size() && controls[index]->kind != kind) {
    for (std::size_t later = index; later < controls.size(); ++later) controls[later]->node->Destroy();
    controls.resize(index);
  }
  if (index == controls.size()) {
    auto& made = *controls.emplace_back(std::make_unique<Control>(Control{.kind = kind}));
    made.node = (kind == Kind::Button ? buttonTemplate : labelTemplate)->Instantiate();
    made.node->SetParent(layout, Keep::Local);
    made.node->SetActive(true);
    made.text = made.node->GetComponentInChildren<Text>();
    if (kind == Kind::Button) {
      // The handler keeps a reference to the Control, which stays valid when the vector grows
      // because only the unique_ptr moves.
      made.node->GetComponent<engine::Button>()->onClick.Add(Bind([&made] { made.wasTapped = true; }));
    }
  }
  Control& control = *controls[index];
  control.node->SetActive(true);
  control.text->SetText(text);
  return control;
}

}  // namespace devtools
