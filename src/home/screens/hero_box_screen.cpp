/*
 * Changes the party's hero or ally from the hero box. The mode setter gives the panel a callback
 * for the member being edited, which goes back to the formation only when the change was accepted.
 * Both changes first ask the panel's rule, then move the present member across if the categories
 * would clash, and set the chosen one last.
 */
#include "home/screens/hero_box_screen.h"

#include "data/master/master_loader.h"
#include "data/master/rows/characters.h"
#include "data/save/models.h"

namespace home {
namespace {

using ListMode = HomeHeroBoxPanel::ListMode;

LocalPartyHero& PartyHero() { return *LocalModelLoader::Instance().Party()->PlayerHero(); }

LocalPartyAlly& PartyAlly() { return *LocalModelLoader::Instance().Party()->Ally(); }

}  // namespace

void HeroBoxScreen::SetHeroBoxEditMode(HomeAllyPanel::CharacterSelect member) {
  const Action<> back = SwitchTo(HomeScreenType::Ally);
  const auto choosing = [back](bool (*change)(int)) {
    return [back, change](int masterId) {
      if (change(masterId)) back();
    };
  };
  const auto removeAlly = [back] {
    RemoveAllyCharacter();
    back();
  };

  switch (member) {
    case HomeAllyPanel::CharacterSelect::MainHero:
      Panel()->InitEditSetMode(ListMode::EditHero, nullptr, choosing(ChangeHero), back);
      break;
    case HomeAllyPanel::CharacterSelect::PartyAlly:
      Panel()->InitEditSetMode(ListMode::EditAlly, removeAlly, choosing(ChangeAlly), back);
      break;
  }
  Panel()->Reset();
}

bool HeroBoxScreen::ChangeHero(int targetId) {
  if (!HomeHeroBoxPanel::CheckEnableSelect(ListMode::EditHero, targetId, PartyAlly().MasterAllyId())) return false;
  // The ally takes over the old hero's id, so this must run before that id is overwritten. With a
  // hero of category 1 and an ally of category 2, choosing another hero of category 2 makes the
  // old hero the ally.
  if (NeedSwitchMainToAlly(targetId)) PartyAlly().Set(PartyHero().MasterHeroId());
  PartyHero().Set(targetId);
  return true;
}

bool HeroBoxScreen::ChangeAlly(int targetId) {
  if (!HomeHeroBoxPanel::CheckEnableSelect(ListMode::EditAlly, PartyHero().MasterHeroId(), targetId)) return false;
  // The same trade the other way: the present ally becomes the hero before its id is replaced.
  if (NeedSwitchAllyToMain(targetId)) PartyHero().Set(PartyAlly().MasterAllyId());
  PartyAlly().Set(targetId);
  return true;
}

// Id 0 stands for no ally; valid ids are above zero.
void HeroBoxScreen::RemoveAllyCharacter() { PartyAlly().Set(0); }

bool HeroBoxScreen::NeedSwitchMainToAlly(int targetId) {
  return PartyAlly().Exists() && IsSameHeroCategory(PartyAlly().MasterAllyId(), targetId);
}

bool HeroBoxScreen::NeedSwitchAllyToMain(int targetId) {
  return IsValidAllyMasterId(targetId) && IsSameHeroCategory(PartyHero().MasterHeroId(), targetId);
}

// An id without a row matches nothing, not even itself.
bool HeroBoxScreen::IsSameHeroCategory(int oneId, int otherId) {
  const auto one = MasterLoader::FindHero(oneId), other = MasterLoader::FindHero(otherId);
  return one && other && one->masterHeroCategoryId == other->masterHeroCategoryId;
}

}  // namespace home
