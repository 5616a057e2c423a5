#include "platform/store/store_sheet.h"

#include "engine/assets/assets.h"
#include "engine/scene/component_type.h"
#include "engine/scene/template.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"

namespace platform {

using namespace engine;

REGISTER_COMPONENT(StoreSheet)

Ref<StoreSheet> StoreSheet::Open(std::string_view title, std::string_view price, Action<bool> onAnswer) {
  const auto sheet = Assets::Get<Template>("Prefab/Platform/StoreSheet")->Instantiate()->GetComponent<StoreSheet>();
  sheet->titleText->SetText(title);
  sheet->priceText->SetText(price);
  sheet->onAnswer = std::move(onAnswer);
  sheet->buyButton->onClick.Add([sheet] { sheet->Answer(true); });
  sheet->cancelButton->onClick.Add([sheet] { sheet->Answer(false); });
  return sheet;
}

void StoreSheet::Answer(bool buys) {
  GetNode().Destroy();
  onAnswer.Take()(buys);
}

}  // namespace platform
