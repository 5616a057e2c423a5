/*
 * Fetches a localized row by its id, passes it through the optional replace function and sets it
 * on the text component.
 */
#include "frame/localize/localize_text_id.h"

#include "data/master/master_loader.h"
#include "data/save/player/setting_modes.h"
#include "engine/scene/component_type.h"
#include "engine/ui/text.h"
#include "frame/localize/language.h"

namespace frame {

REGISTER_COMPONENT(LocalizeTextId)

void LocalizeTextId::WhenCreated() { wasMadeInJapanese = CurrentLanguage() == data::LocalizeMode::Japanease; }

void LocalizeTextId::SetText() {
  // Zero, the default, and negative ids mean that no row is chosen.
  if ((noConversionJp && wasMadeInJapanese) || displayTextId <= 0) return;
  const std::string text = data::MasterLoader::GetLocalizedText(displayTextId);
  GetComponent<Text>()->SetText(replaceFunc ? replaceFunc(text) : text);
}

}  // namespace frame
