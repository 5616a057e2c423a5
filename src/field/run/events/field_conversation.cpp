/*
 * Picks one conversation for the floor and holds its speaker, name and texts until it is cleared.
 * Setup finds a shrine, narrows the master rows down to candidates, draws one at random and loads
 * the speaker into the shrine. The four Check methods share Filter and differ only in the
 * variation and condition they pass. They read the run's info and party through `fieldManagerRef`,
 * so that must be set before the search. StartCamera and EndCamera do nothing once Reset has
 * dropped it.
 */
#include "field/run/events/field_conversation.h"

#include "data/master/master_loader.h"
#include "data/master/rows/characters.h"
#include "data/master/rows/stories.h"
#include "data/rules/characters/local_logic_field_ally.h"
#include "data/rules/characters/local_logic_field_hero.h"
#include "data/rules/run/local_logic_field_info.h"
#include "data/rules/run/local_logic_field_party.h"
#include "engine/core/random.h"
#include "engine/core/trace.h"
#include "field/run/events/field_shrines.h"
#include "field/run/field_camera_manager.h"
#include "field/run/field_manager.h"

namespace field {
namespace {

/// The values of a conversation row's `variation`.
enum Variation { AnyFloor, OncePerRun, OnFloor, FromFloor };

/// The camera looks this far in front of the shrine, which lifts the speaker clear of the window.
constexpr float CameraLead = 2.5f;

// Gives 0 for an id without a hero row, which CheckHeroId relies on.
int CategoryOf(int masterHeroId) {
  const auto hero = MasterLoader::LoadHero(masterHeroId);
  return hero ? hero->masterHeroCategoryId : 0;
}

}  // namespace

Routine FieldConversation::Setup(Ref<FieldManager> fieldManager) {
  Reset();
  fieldManagerRef = fieldManager;
  Ref<FieldSpeakerShrine> shrine = FieldCamp::FirstOrDefault();
  if (!shrine) shrine = FieldAngel::FirstOrDefault();
  // Reset has already switched the conversation off, so a floor without a shrine simply has none.
  if (!shrine) co_return;

  const Ids candidates = FindCandidates();
  if (candidates.empty()) co_return;
  // Fills in `currentMasterHeroId`, which the model load below needs.
  Choose(candidates[Random::Range(0, static_cast<int>(candidates.size()))]);

  cameraTargetPosition = shrine->GetNode().Position();
  co_await shrine->LoadCharacterModel(currentMasterHeroId, StartOffsetPosition);
  cameraTargetPosition.z -= CameraLead;
}

void FieldConversation::Clear(bool save) {
  // Has to come before Reset, which sets the id to 0. The saved id is what CheckFirst later
  // filters on.
  if (save && fieldManagerRef) fieldManagerRef->LocalLogicFieldInfoData()->AddPlayConversationID(currentConversationId);
  Reset();
}

void FieldConversation::Reset() {
  fieldManagerRef = nullptr;
  enable = update = false;
  currentNameText.clear();
  currentTextArray.clear();
  currentConversationId = currentMasterHeroId = currentMasterHeroCategoryId = 0;
}

void FieldConversation::StartCamera() const {
  if (fieldManagerRef) fieldManagerRef->CameraManager()->StartConversation(cameraTargetPosition);
}

void FieldConversation::EndCamera() const {
  if (fieldManagerRef) fieldManagerRef->CameraManager()->EndConversation();
}

FieldConversation::Ids FieldConversation::FindCandidates() const {
  const Ids all = MasterLoader::GetConversationIdList();
  for (const auto check : {&FieldConversation::CheckFirst, &FieldConversation::CheckFloor,
                           &FieldConversation::CheckFloorOver, &FieldConversation::CheckOther}) {
    // The first check with any result wins and the lists are never mixed: one unplayed
    // once-per-run row hides all rows bound to this floor.
    if (Ids left = (this->*check)(all); !left.empty()) return left;
  }
  return {};
}

template <class Condition>
FieldConversation::Ids FieldConversation::Filter(Ids ids, int variation, Condition holds) const {
  // `ids` is a copy, so each check starts again from the full list. The hero test comes last and
  // runs only for rows that passed the other two.
  std::erase_if(ids, [&](int id) {
    const auto row = MasterLoader::RequireConversation(id);
    return row->variation != variation || !holds(id, row->variationParameter) || !CheckHeroId(id);
  });
  return ids;
}

FieldConversation::Ids FieldConversation::CheckFirst(const Ids& ids) const {
  const auto& info = fieldManagerRef->LocalLogicFieldInfoData();
  return Filter(ids, OncePerRun, [&info](int id, int) { return !info->IsPlayConversationID(id); });
}

FieldConversation::Ids FieldConversation::CheckFloor(const Ids& ids) const {
  const int floor = fieldManagerRef->LocalLogicFieldInfoData()->GetCurrentFloorNumber();
  return Filter(ids, OnFloor, [floor](int, int wanted) { return floor == wanted; });
}

FieldConversation::Ids FieldConversation::CheckFloorOver(const Ids& ids) const {
  const int floor = fieldManagerRef->LocalLogicFieldInfoData()->GetCurrentFloorNumber();
  // There is no upper limit: on floor 7, rows that start at 3 and at 5 both stay candidates.
  return Filter(ids, FromFloor, [floor](int, int first) { return floor >= first; });
}

FieldConversation::Ids FieldConversation::CheckOther(const Ids& ids) const {
  return Filter(ids, AnyFloor, [](int, int) { return true; });
}

bool FieldConversation::CheckHeroId(int conversationId) const {
  const auto& party = fieldManagerRef->LocalLogicFieldPartyData();
  const int speaker = CategoryOf(MasterLoader::RequireConversation(conversationId)->masterHeroID);
  // A speaker without a category is turned down. A party member without one counts as 0 and so
  // can't rule out a speaker who has one.
  return speaker != 0 && speaker != CategoryOf(party->LocalLogicFieldHero()->MasterHeroId()) &&
         speaker != CategoryOf(party->LocalLogicFieldAlly()->MasterAllyId());
}

void FieldConversation::Choose(int conversationId) {
  const auto row = MasterLoader::RequireConversation(conversationId);
  Trace::Write("dialog", "conversation {}", conversationId);
  enable = true;
  currentConversationId = conversationId;
  currentMasterHeroId = row->masterHeroID;
  currentMasterHeroCategoryId = CategoryOf(currentMasterHeroId);
  currentNameText = MasterLoader::GetLocalizedText(
      MasterLoader::RequireHeroCategory(currentMasterHeroCategoryId)->categoryNameTextID);
  for (const int textId : {row->textID0, row->textID1, row->textID2}) {
    // A text id of 0 is an empty slot, so ids 12, 0, 14 give two texts. They are appended, which
    // relies on the Reset at the start of Setup.
    if (textId != 0) currentTextArray.push_back(MasterLoader::GetLocalizedText(textId));
  }
}

}  // namespace field
