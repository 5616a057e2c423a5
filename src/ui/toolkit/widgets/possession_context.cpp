/*
 * Fills in the balance before and after a payment, and turns to a shortage label or a warning
 * color when the after number is negative. Each label is optional and is skipped when it is not
 * set.
 */
#include "ui/toolkit/widgets/possession_context.h"

#include <string>

#include "engine/core/strings.h"
#include "engine/scene/component_type.h"
#include "engine/ui/text.h"
#include "frame/behaviours/number_text.h"
#include "frame/localize/localize_text_id.h"

namespace ui {

REGISTER_COMPONENT(PossessionContext)

void PossessionContext::WhenCreated() {
  // SetText recolors the label, so its own color is kept here to go back to.
  if (afterNumber) defaultAfterNumberColor = afterNumber->GetColor();
}

void PossessionContext::SetText(int before, int after) {
  if (beforeNumber) TMPNonAllocUtil::SetCharNonAlloc(*beforeNumber, before);
  const bool isShort = after < 0;
  // An after number of -20 puts 20 in the label.
  const int missing = isShort ? -after : 0;
  if (shortage) {
    shortage->GetNode().SetActive(isShort);
    if (arrow) arrow->SetActive(!isShort);
    if (afterNumber) afterNumber->GetNode().SetActive(!isShort);
    if (const auto localized = shortage->GetComponent<LocalizeTextId>()) {
      localized->RegisterReplaceFunction(
          [missing](const std::string& text) { return ReplaceAll(text, "<1>", std::to_string(missing)); });
      localized->SetText();
    }
  }
  if (!afterNumber) return;
  const Color color = isShort ? afterNumberColorOnLeck : defaultAfterNumberColor;
  if (afterNumber->GetColor() != color) afterNumber->SetColor(color);
  TMPNonAllocUtil::SetCharNonAlloc(*afterNumber, after);
}

}  // namespace ui
