/*
 * Grows and shrinks the shrine markers with tweens, and seats a loaded hero on those that have a
 * speaker. The shrine object is shown before the growth and hidden only after the shrinking, so
 * that both can be seen.
 */
#include "field/run/events/field_shrines.h"

#include "data/master/master_loader.h"
#include "data/master/rows/characters.h"
#include "engine/scene/component_type.h"
#include "engine/tween/tweens.h"
#include "field/run/bodies/models/character_model.h"
#include "frame/resources/resource_loader.h"

namespace field {

REGISTER_COMPONENT(FieldAngel)
REGISTER_COMPONENT(FieldCamp)
REGISTER_COMPONENT(FieldDevil)
REGISTER_COMPONENT(FieldGod)

void FieldShrine::OnTriggerPhaseStarted() {
  ShowShrine(true);
  Scale(0, 1);
}

void FieldShrine::OnComplete() {
  Scale(1, 0).OnComplete(Bind([this] { ShowShrine(false); }));
}

void FieldShrine::ShowShrine(bool isShown) const {
  if (const auto shrine = ShrineObject()) shrine->SetActive(isShown);
}

Tween FieldShrine::Scale(float from, float to) const {
  // Set at once, while the tween waits: with a `Delay()` of 2 the marker holds `from` until 2, and
  // only then scales for `EventFadeDuration`.
  GetNode().SetLocalScale(Vector3::One * from);
  return Sequence::Create()
      .Insert(Delay(), Tweens::Scale(GetNode(), to, EventFadeDuration).SetEase(Ease::InOutExpo))
      .SetTarget(GetNode());
}

Routine FieldSpeakerShrine::LoadCharacterModel(int masterHeroId, Vector3 startOffsetPosition) {
  const auto seatOnShrine = [this, startOffsetPosition](const ResourceHandlePtr& loaded) {
    const auto model = loaded->Asset<Node>();
    // Without a model the shrine is left empty.
    if (!model) return;
    model->SetParent(ShrineObject() ? ShrineObject() : Ref<Node>(GetNode()), Keep::Local);
    // The offset comes after the reset, which would otherwise wipe it.
    model->ResetLocalPose();
    model->SetLocalPosition(startOffsetPosition);
  };
  const auto hero = MasterLoader::RequireHero(masterHeroId);
  const auto load = ResourceLoader::Instance()->Load<Node>(CharacterModel::GetHeroAssetPath(hero->assetName),
                                                           Bind(seatOnShrine), ResourceManagedLevel::InBattle);
  co_await Until([&load] { return load->IsDone(); });
}

}  // namespace field
