/*
 * Plays a story of pictures with text between black fades. BeginField picks a group for the floor
 * and asks IsDue, while BeginOption plays a given group without asking. Start collects the stories
 * and covers the screen, and EachFrame then walks the phases: build the window, fade a picture in,
 * show its text, wait for the reader, fade out, stay black, and take the next. The transition is
 * shared by all phases, and losing it ends the story.
 */
#include "ui/runscreens/story/story_manager.h"

#include <algorithm>

#include "data/master/ids/sound_ids.h"
#include "data/master/master_loader.h"
#include "data/master/rows/stages.h"
#include "data/master/rows/stories.h"
#include "data/rules/run/local_logic_field_info.h"
#include "data/save/models.h"
#include "engine/core/per_boot.h"
#include "engine/scene/component_type.h"
#include "field/run/field_manager.h"
#include "frame/sound/sound_manager.h"
#include "frame/widgets/ui_manager.h"
#include "ui/runscreens/story/story_window.h"
#include "ui/toolkit/transitions/switch_field_transition.h"

namespace ui {

REGISTER_COMPONENT(StoryManager)

namespace {

PerBoot<bool> noPlayStory;

// The first match wins, so the order of storyGroupIDs matters. A group with category 0 suits any
// hero, and if listed first it hides a more specific one behind it. Ids without a row are passed
// over.
RowPtr<MasterStoryGroup> FirstGroupFor(const MasterFloor& floor, int masterHeroCategoryID) {
  for (const int id : floor.storyGroupIDs) {
    const auto group = MasterLoader::FindStoryGroup(id);
    if (group && (group->masterHeroCategoryID == masterHeroCategoryID || group->masterHeroCategoryID == 0))
      return group;
  }
  return nullptr;
}

}  // namespace

bool StoryManager::NoPlayStory() { return *noPlayStory; }
void StoryManager::SetNoPlayStory(bool value) { *noPlayStory = value; }

void StoryManager::BeginField(Ref<field::FieldManager> fieldManager, const MasterFloor& masterFloor,
                              int /*masterFloorId*/, int /*floorNumber*/, int masterHeroCategoryID, int stageLoopCount,
                              Ref<SwitchFieldTransition> inTransition) {
  Reset();
  // Set before IsDue is asked, which looks up this run's played stories through it.
  fieldManagerRef = fieldManager;
  transition = inTransition;
  if (NoPlayStory()) return;
  const auto group = FirstGroupFor(masterFloor, masterHeroCategoryID);
  if (group && IsDue(*group, stageLoopCount)) Start(group);
}

// No field manager is set here, so a story played this way is not recorded as seen.
void StoryManager::BeginOption(int masterStoryGroupID, Ref<SwitchFieldTransition> inTransition) {
  Reset();
  transition = inTransition;
  if (const auto group = MasterLoader::FindStoryGroup(masterStoryGroupID)) Start(group);
}

void StoryManager::End() {
  // Without this, a call with no story running would end a transition that belongs to something
  // else.
  if (!isPlaying) return;
  if (transition) transition->EndTransition(FadeSeconds);
  Reset();
}

void StoryManager::Clear() {
  End();
  transition = nullptr;
}

// Leaves the transition alone: End has just started the fade-out on it, and Clear is what drops
// it.
void StoryManager::Reset() {
  if (maskHandle) TouchBlockManager::Instance()->ResetMask(std::exchange(maskHandle, {}));
  if (storyWindow) {
    storyWindow->Destroy();
    UIManager::Instance()->DestroyUIWidget(std::exchange(storyWindow, nullptr));
  }
  fieldManagerRef = nullptr;
  masterStoryGroup = nullptr;
  masterStoryList.clear();
  phase = Phase::LoadUI;
  imageCount = 0;
  timer = 0;
  isPlaying = isTouch = false;
}

bool StoryManager::IsDue(const MasterStoryGroup& group, int stageLoopCount) const {
  // An empty loopCount allows any loop. With loops 1 and 3 listed, a count of 2 is not due.
  if (!group.loopCount.empty() && std::ranges::count(group.loopCount, stageLoopCount) == 0) return false;
  const auto& saves = LocalModelLoader::Instance();
  if (!group.oneTime || saves.GameSettings()->StoryAlwaysMode() == StoryAlwaysMode::Always) return true;
  // A one-time story is held back by either of two records, the one of this run or the one in the
  // achievements. Without a field manager only the second is asked.
  if (fieldManagerRef && fieldManagerRef->LocalLogicFieldInfoData()->IsPlayStoryGroupID(group.GetMasterId()))
    return false;
  return !saves.Achievement()->IsPlayStoryGroupID(group.GetMasterId());
}

void StoryManager::Start(std::shared_ptr<const MasterStoryGroup> group) {
  for (const int id : group->storyIDs) {
    if (auto story = MasterLoader::FindStory(id)) masterStoryList.push_back(std::move(story));
  }
  // If none of the ids has a row, isPlaying stays false and the screen is never covered.
  if (masterStoryList.empty()) return;
  masterStoryGroup = std::move(group);
  isPlaying = true;
  transition->OnTransitionFinished();
  transition->StartTransitionBlack(CutSeconds);
}

void StoryManager::EachFrame() {
  if (!isPlaying) return;
  // A restart takes the cover away, and the story with it.
  if (!transition) return End();
  switch (phase) {
    case Phase::LoadUI: return CreateWindow();
    case Phase::SetupUI:
      // Setup has to wait until the window reports itself ready, so this phase may last several
      // frames.
      if (!storyWindow->IsInit()) return;
      storyWindow->Setup();
      phase = Phase::WaitUI;
      return;
    case Phase::WaitUI: return FadeInPicture();
    case Phase::WaitFaidIn:
      // The text box and its tap mask come only after the fade, so a tap during the fade does not
      // count for this picture.
      if (!transition->IsExecuting()) ShowText();
      return;
    case Phase::DrawImage: return WaitForReader();
    case Phase::WaitFaidOut:
      if (transition->IsExecutingStartTransition()) return;
      timer = 0;
      phase = Phase::WaitTime;
      return;
    case Phase::WaitTime:
      timer += Time::Delta();
      if (timer > BlackSeconds) NextPicture();
      return;
  }
}

void StoryManager::CreateWindow() {
  std::vector<std::string> pictures;
  for (const auto& story : masterStoryList) pictures.push_back(story->bgFileName);
  storyWindow = UIManager::Instance()->CreateUIWidget<StoryWindow>();
  storyWindow->Init(pictures);
  phase = Phase::SetupUI;
}

void StoryManager::FadeInPicture() {
  const int textId = masterStoryList.at(imageCount)->storyTextID;
  // The picture is exchanged while the screen is still black, and only then does the cover open.
  storyWindow->ChangeImageAndText(imageCount, MasterLoader::GetLocalizedText(textId));
  transition->EndTransition(FadeSeconds);
  phase = Phase::WaitFaidIn;
}

void StoryManager::ShowText() {
  timer = 0;
  isTouch = false;
  storyWindow->ShowWindow();
  // The tap only sets a flag, and WaitForReader acts on it in its next frame.
  maskHandle = TouchBlockManager::Instance()->BeginMaskTapCount(1, Bind([this] { isTouch = true; }));
  phase = Phase::DrawImage;
}

void StoryManager::WaitForReader() {
  timer += Time::Delta();
  const int displaySec = masterStoryList.at(imageCount)->displaySec;
  // Taps count only for a displaySec of 1 or more. With 5, the picture goes at a tap or once 5
  // seconds have passed; with 0, it goes as soon as any time has passed.
  const bool isTapped = isTouch && displaySec >= 1;
  if (!isTapped && timer <= static_cast<float>(displaySec)) return;

  if (isTapped) SoundManager::Instance()->Play(SoundId::ButtonSE);
  isTouch = false;
  transition->StartTransitionBlack(FadeSeconds);
  // When the time has run out the mask still waits for its tap, so it is removed here and does not
  // reach into the fade.
  TouchBlockManager::Instance()->ResetMask(std::exchange(maskHandle, {}));
  phase = Phase::WaitFaidOut;
}

void StoryManager::NextPicture() {
  // With three pictures the index goes to 1 and 2 for the next ones, and 3 ends the story.
  if (++imageCount < std::ssize(masterStoryList)) {
    phase = Phase::WaitUI;
    return;
  }
  // Recorded only after the last picture, so a story that is cut short does not count as played.
  // It must come before End, which clears both the field manager and the group.
  if (fieldManagerRef) fieldManagerRef->LocalLogicFieldInfoData()->AddPlayStoryGroupID(masterStoryGroup->GetMasterId());
  End();
}

}  // namespace ui
