#pragma once

#include "data/master/system_sound_type.h"
#include "frame/vocabulary.h"

namespace ui {

/// Beside a control in a template: its click sound, and how the tap rules treat it.
class UIOptionButton : public Component {
 public:
  enum class SelectClickType { Single, Double };

  int ClickSoundMaterId() const { return clickSoundMaterId; }
  SystemSoundType ClickPlaySoundType() const { return clickPlaySoundType; }
  bool ExclusiveButton() const { return exclusiveButton; }
  SelectClickType ClickType() const { return clickType; }

 private:
  /// Holds over the sound type when above 0.
  int clickSoundMaterId = 0;
  SystemSoundType clickPlaySoundType = SystemSoundType::Unused;
  bool exclusiveButton = true;
  SelectClickType clickType = SelectClickType::Single;
  FIELDS(clickSoundMaterId, clickPlaySoundType, exclusiveButton, clickType)
};

}  // namespace ui
