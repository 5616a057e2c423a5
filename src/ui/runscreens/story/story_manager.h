#pragma once

#include <memory>
#include <vector>

#include "frame/core/singleton_behaviour.h"
#include "frame/waiting/touch_block_manager.h"

namespace data {
struct MasterFloor;
struct MasterStory;
struct MasterStoryGroup;
}  // namespace data

namespace field {
class FieldManager;
}

namespace ui {

class StoryWindow;
class SwitchFieldTransition;

/// Plays picture stories between black fades: a floor's before the floor begins, and any group from the options.
class StoryManager final : public SingletonBehaviour<StoryManager> {
 public:
  enum class Phase { LoadUI, SetupUI, WaitUI, WaitFaidIn, DrawImage, WaitFaidOut, WaitTime };

  /// A switch of the debug menu, which silences the floors' stories.
  static bool NoPlayStory();
  static void SetNoPlayStory(bool value);

  /// Plays the floor's first group for that category of hero, if it is due, and then records it in the run.
  void BeginField(Ref<field::FieldManager> fieldManager, const MasterFloor& masterFloor, int masterFloorId,
                  int floorNumber, int masterHeroCategoryID, int stageLoopCount,
                  Ref<SwitchFieldTransition> inTransition);
  /// Plays the group whether or not it has been seen.
  void BeginOption(int masterStoryGroupID, Ref<SwitchFieldTransition> inTransition);
  bool IsFinish() const { return !isPlaying; }

  /// Ends what is playing, and fades the screen back in.
  void End();
  /// Also forgets the transition.
  void Clear();

 private:
  static constexpr float CutSeconds = 0.01f;
  static constexpr float FadeSeconds = 0.3f;
  static constexpr float BlackSeconds = 1;

  void EachFrame() override;
  void Reset();
  bool IsDue(const MasterStoryGroup& group, int stageLoopCount) const;
  void Start(std::shared_ptr<const MasterStoryGroup> group);

  void CreateWindow();
  void FadeInPicture();
  void ShowText();
  void WaitForReader();
  void NextPicture();

  Ref<field::FieldManager> fieldManagerRef;
  Ref<SwitchFieldTransition> transition;
  Ref<StoryWindow> storyWindow;
  std::shared_ptr<const MasterStoryGroup> masterStoryGroup;
  std::vector<std::shared_ptr<const MasterStory>> masterStoryList;
  TouchBlockHandle maskHandle;
  Phase phase = Phase::LoadUI;
  /// The index of the picture being shown.
  int imageCount = 0;
  float timer = 0;
  bool isPlaying = false;
  bool isTouch = false;
};

}  // namespace ui
