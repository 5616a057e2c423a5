#include "ui/toolkit/widgets/possession_context.h"

#include "engine/ui/text.h"
#include "frame/behaviours/number_text.h"

namespace ui {

REGISTER_COMPONENT(PossessionContext)

void PossessionContext::WhenCreated() {
  if (afterNumber) defaultAfterNumberColor = afterNumber->GetColor();
}

void PossessionContext::SetText(int before, int after) {
  if (beforeNumber) TMPNonAllocUtil::SetCharNonAlloc(*beforeNumber, before);
  if (!afterNumber) return;
  afterNumber->SetColor(after < 0 ? afterNumberColorOnLeck : defaultAfterNumberColor);
  TMPNonAllocUtil::SetCharNonAlloc(*afterNumber, after);
}

}  // namespace ui
