#pragma once

#include <gmock/gmock.h>

#include "data/master/master_loader.h"
#include "data/save/models.h"
#include "frame/widgets/ui_manager.h"
#include "playtest/screen_view.h"
#include "support/game_test.h"
#include "ui/toolkit/icons/ui_icon.h"
#include "ui/toolkit/icons/ui_icon_pool.h"

namespace home {

/// The booted game with empty boxes and an empty icon pool.
class BoxTest : public test::StageTest {
 protected:
  // Rows at rarity 1, which are also their icons' ids; each further rarity is one more.
  static constexpr int Cap = 21101, Hat = 21201, Tunic = 22101, Charm = 23101;
  static constexpr int Rowan = 1, Kaede = 2, Wren = 3, Flint = 4, Lumi = 5;

  BoxTest() {
    UIIconPool::Instance()->Initialize();
    UIIconPool::Instance()->ChangePoolingLimitCount(UIIconPool::POOL_ICON_MAX);
  }

  static LocalModelLoader& Saves() { return LocalModelLoader::Instance(); }

  /// Answers the box id.
  static std::string AddPiece(int masterId, int level = 1) {
    return Saves().CollectiveEquipBox()->AddCollectiveEquip(masterId, level)->EquipBoxId();
  }

  static void AddHero(int masterId, int rarity) {
    const auto hero = std::make_shared<LocalHero>(masterId);
    hero->SetRarity(rarity);
    Saves().HeroBox()->Add(hero);
  }

  /// Makes a ready icon for every piece and hero.
  void FillPool() {
    const auto pool = UIIconPool::Instance();
    for (const auto& piece : Saves().CollectiveEquipBox()->CollectiveEquipList()) {
      pool->Pool(piece->MasterCollectiveEquipId(), 1);
    }
    for (const auto& hero : Saves().HeroBox()->HeroList()) {
      pool->Pool(MasterLoader::GetHeroIconIdByRarity(hero->MasterHeroId(), hero->Rarity()), 1);
    }
    RunFrames();
  }

  static std::string TextOf(std::string_view name) { return playtest::VisibleText(name); }
  static bool IsShown(std::string_view name) { return !playtest::FindVisible(name).empty(); }
};

}  // namespace home
