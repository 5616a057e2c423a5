/*
 * Shows a caption with the title and arranger of a sound, and hides it again when showAnimation
 * completes. Introduce fills both texts before it activates the node and starts that animation,
 * while ShowIMM and HideIMM pause the other tweens before playing their own.
 */
#include "ui/runscreens/hud/field_music_introduction.h"

#include "data/master/ids/run_screen_ids.h"
#include "data/master/master_loader.h"
#include "data/master/rows/sounds.h"
#include "engine/core/strings.h"
#include "engine/scene/component_type.h"
#include "engine/ui/text.h"
#include "ui/toolkit/transitions/do_tween_sequence.h"

namespace ui {

REGISTER_COMPONENT(FieldMusicIntroduction)

void FieldMusicIntroduction::Init() {
  GetNode().SetActive(false);
  showAnimation->RegisterCompletedCallback(Bind(&FieldMusicIntroduction::HideIMM));
}

void FieldMusicIntroduction::Introduce(int masterSoundId) {
  const auto music = MasterLoader::FindSound(masterSoundId);
  // Both text ids must be above zero, so a sound with a title but arranger id 0 leaves the caption
  // untouched.
  if (!music || music->titleMasterTextId <= 0 || music->arrangerMasterTextId <= 0) return;
  const std::string format = MasterLoader::GetLocalizedText(TextId::ArrangerFormat);
  if (Trim(format).empty()) return;

  titleText->SetText(MasterLoader::GetLocalizedText(music->titleMasterTextId));
  arrangerText->SetText(ReplaceAll(format, "<1>", MasterLoader::GetLocalizedText(music->arrangerMasterTextId)));
  ShowIMM();
  // ShowIMM has just started this tween; pausing it leaves showAnimation alone in control.
  showIMM->DOPause();
  showAnimation->DOPlay();
}

void FieldMusicIntroduction::ShowIMM() {
  showAnimation->DOPause();
  hideIMM->DOPause();
  showIMM->DOPlay();
  GetNode().SetActive(true);
}

void FieldMusicIntroduction::HideIMM() {
  showAnimation->DOPause();
  showIMM->DOPause();
  hideIMM->DOPlay();
  GetNode().SetActive(false);
}

}  // namespace ui
