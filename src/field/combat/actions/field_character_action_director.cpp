#include "field/combat/actions/field_character_action_director.h"

#include "data/master/master_loader.h"

// TODO: a stand-in that only waits out one action.
namespace field {

FieldCharacterActionDirector::FieldCharacterActionDirector(Ref<FieldCharacterController>, Ref<IFieldLandmarkController>,
                                                           const std::vector<RowPtr<MasterActionSequence>>& sequences,
                                                           int, Action<const MasterAction&>,
                                                           Action<> onActionSequenceFinished, FireBulletFunc,
                                                           Action<MasterActionMotion>, SpawnDamageFloorFunc,
                                                           RegisterIndependentActionFunc)
    : onActionSequenceFinished(std::move(onActionSequenceFinished)), sequences(sequences) {}

void FieldCharacterActionDirector::Play(int playingSequenceIndex, int actionIndex) {
  timeLeft = MasterLoader::RequireAction(sequences.at(playingSequenceIndex)->masterActionIds.at(actionIndex))
                 ->ActionDuration();
}

void FieldCharacterActionDirector::Stop() {
  timeLeft.reset();
  onActionSequenceFinished();
}

void FieldCharacterActionDirector::OnUpdate(float delta, const CharacterList&,
                                            const std::function<void(const CharacterList&)>&) {
  if (timeLeft && (*timeLeft -= delta) <= 0) Stop();
}

void FieldCharacterActionDirector::Clear() {}
void FieldCharacterActionDirector::UpdateEffects(float) {}
bool FieldCharacterActionDirector::NeedToLookAtTarget() const { return false; }
bool FieldCharacterActionDirector::HasMoveAction() const { return false; }

}  // namespace field
