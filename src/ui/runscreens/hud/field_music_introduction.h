#pragma once

#include "frame/vocabulary.h"

namespace engine {
class Text;
}

namespace ui {

class DOTweenSequence;

/// The caption that names a piece of music for a few seconds after it starts.
class FieldMusicIntroduction final : public Component {
 public:
  void Init();
  /// Does nothing for a piece without a title or an arranger.
  void Introduce(int masterSoundId);
  void ShowIMM();
  void HideIMM();
  void Reset() { HideIMM(); }

 private:
  Ref<Text> titleText, arrangerText;
  Ref<DOTweenSequence> showAnimation, showIMM, hideIMM;
  FIELDS(titleText, arrangerText, showAnimation, showIMM, hideIMM)
};

}  // namespace ui
