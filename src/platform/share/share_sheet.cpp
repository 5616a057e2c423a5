/*
 * Builds the sheet from its template, fills in the picture's path and lets the button destroy it.
 */
#include "platform/share/share_sheet.h"

#include "engine/assets/assets.h"
#include "engine/scene/component_type.h"
#include "engine/scene/template.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"

namespace platform {

using namespace engine;

REGISTER_COMPONENT(ShareSheet)

Ref<ShareSheet> ShareSheet::Open(std::string_view imagePath) {
  const auto sheet = Assets::Get<Template>("Prefab/Platform/ShareSheet")->Instantiate()->GetComponent<ShareSheet>();
  sheet->pathText->SetText(imagePath);
  // The handler holds its own copy of the reference, as the local one ends with this call.
  sheet->doneButton->onClick.Add([sheet] { sheet->GetNode().Destroy(); });
  return sheet;
}

}  // namespace platform
