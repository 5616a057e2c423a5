#pragma once

#include <memory>

// clang-format off
/// Every table, by the name of its row class without "Master".
#define MASTER_TABLES(TABLE) \
  TABLE(Action) \
  TABLE(ActionMelee) \
  TABLE(ActionMove) \
  TABLE(ActionRanged) \
  TABLE(ActionSequence) \
  TABLE(ActionSign) \
  TABLE(Ai) \
  TABLE(AiList) \
  TABLE(Ally) \
  TABLE(Bullet) \
  TABLE(CollectiveEquip) \
  TABLE(CollectiveEquipCategory) \
  TABLE(CollectiveEquipForge) \
  TABLE(CollectiveEquipForgeAmountTable) \
  TABLE(Conversation) \
  TABLE(DamageFloor) \
  TABLE(DropItem) \
  TABLE(DropItemTable) \
  TABLE(Effect) \
  TABLE(Enemy) \
  TABLE(Field) \
  TABLE(Floor) \
  TABLE(Gacha) \
  TABLE(GachaTable) \
  TABLE(GameParameter) \
  TABLE(Hero) \
  TABLE(HeroCategory) \
  TABLE(Hit) \
  TABLE(Icon) \
  TABLE(Item) \
  TABLE(LoginBonus) \
  TABLE(LotterySkillTable) \
  TABLE(Mission) \
  TABLE(MissionCategory) \
  TABLE(Monster) \
  TABLE(Reward) \
  TABLE(Shop) \
  TABLE(Skill) \
  TABLE(Sound) \
  TABLE(Stage) \
  TABLE(StartupData) \
  TABLE(Story) \
  TABLE(StoryGroup) \
  TABLE(Text)
// clang-format on

namespace data {

struct MasterDataModel;
struct MasterDataList;

/// How rows are held: they outlive a reload of the tables for as long as somebody keeps them.
template <class Row>
using RowPtr = std::shared_ptr<const Row>;

#define TABLE(Name) Name,
enum class TableKind { MASTER_TABLES(TABLE) };
#undef TABLE

template <class Row>
struct TableOf;

#define TABLE(Name)                                    \
  struct Master##Name;                                 \
  template <>                                          \
  struct TableOf<Master##Name> {                       \
    static constexpr TableKind Kind = TableKind::Name; \
  };
MASTER_TABLES(TABLE)
#undef TABLE

}  // namespace data
