/*
 * Checks how table rows written in shorthand are expanded, and that mistakes in content stop the
 * build with a message that names the place. The first test uses `RowExpander` alone. The others
 * run a whole `Build` on a fresh temporary tree that holds one good table and one bad file, and
 * look for a piece of text among its errors.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <string>

#include "content_compiler/tables/row_expander.h"
#include "engine/core/files.h"
#include "support/temp_folder.h"

namespace content {
namespace {

using engine::ParseJson;

TEST(TableRows, ExtendOthersAndCountThroughRanges) {
  RowExpander rows;
  // The range is defined before the two rows it uses, so references must be resolved on expansion
  // and not on definition.
  rows.Define("11-13", ParseJson(R"({"use": ["Base", 1], "kept": 2, "ids, weights": [[{"id": 1}, 9]]})"), "a");
  rows.Define("Base", ParseJson(R"({"frame": "Frame{n}", "hp": {"from": 10, "by": 5}, "kept": 1})"), "b");
  rows.Define("1", ParseJson(R"({"price": {"each": [3, 5, 8]}, "ids, weights": [[7, 1]]})"), "b");
  // Rows 11, 12, 13 and 1; Base has no number and serves only to be used.
  EXPECT_EQ(rows.Rows().size(), 4u);
  // Row 13 is the third of its range, so {n} gives 3, hp is 10 + 2 * 5 = 20 and price takes the
  // third value, 8. Its own "kept" wins over that of Base. The paired lists split into two fields:
  // row 1 brings 7 and 1, then the range adds its id plus 1, which is 14, and 9.
  EXPECT_EQ(rows.Expand(13),
            ParseJson(R"({"frame": "Frame3", "hp": 20, "kept": 2, "price": 8, "ids": [7, 14], "weights": [1, 9]})"));
}

// Each message is only the part that must appear. In the Floor case, floor 1 leads on to Raw, and
// the one Raw field of floor 2 is field 2, whose highest loop is 0, so nothing serves loop 1. A
// text row lists its languages by position: the empty third entry is the Korean one, and the
// fourth is chineseTW.
TEST(TableRows, MistakesStopTheBuildAndAreNamed) {
  const struct {
    const char* file;
    const char* text;
    const char* message;
  } cases[] = {
      {"content/tables/b.json", R"({"Hreo": {}})", "b.json: Hreo: unknown table"},
      {"content/tables/b.json", R"({"Icon": {"2": {"atlas": "A"}}})", "b.json: Icon 2: atlas: unknown field"},
      {"content/tables/b.json", R"({"Icon": {"1-3": {}}})", "a.json also defines 1"},
      {"content/tables/b.json", R"({"Icon": {"2": {}, "2": {}}})", "\"2\" is written twice"},
      {"content/tables/b.json", R"({"Icon": {"2": {"use": 2}}})", "uses itself"},
      {"content/tables/b.json", R"({"Action": {"2": {"masterActionMeleeIds": [0, 4]}}})",
       "b.json: Action 2: masterActionMeleeIds: there is no ActionMelee 4"},
      {"content/tables/b.json", R"({"Effect": {"2": {"assetName": "Puff"}}})", "no template \"Prefab/Effect/Puff\""},
      {"content/tables/b.json", R"({"Conversation": {"2": {}}})", "there is no Hero 1000100"},
      {"content/tables/b.json", R"({"Skill": {"2": {"paramterCategory": "MaxHp", "paramterAmount": 1200}}})",
       "must be UpFixed"},
      {"content/tables/b.json",
       R"({"Stage": {"1": {"floorIds": [1, 2]}}, "Field": {"1": {}, "2": {"stageLoopCountMax": 0}},
           "DropItemTable": {"1": {"dropPercents": [1]}},
           "Floor": {"1": {"masterDropItemTableIds": [1], "fireFieldIds": [1], "nextFloorElement": "Raw"},
                     "2": {"use": 1, "rawFieldIds": [2], "nextFloorElement": "Fire"}}})",
       "Floor 2: needs a Raw field for loop 1"},
      {"content/tables/b.json", R"({"CollectiveEquip": {"2": {"rawAttackBase": 0}}})",
       "CollectiveEquip 2: resultAttackCorrectionRate: added to the wearer's"},
      {"content/tables/b.json", R"({"Hero": {"1": {"masterHeroCategoryId": 5}, "2": {"masterHeroCategoryId": 5}}})",
       "heroes need two categories or more"},
      {"content/texts/b.json", R"({"2": ["a", "b", "", "d", "e"]})", "Text 2: korean: missing"},
      {"content/texts/b.json", R"({"2": ["<1>", "<1>", "<1>", "<2>", "<1>"]})", "chineseTW: its markers differ"},
      {"content/templates/B.json", R"({"children": [{"Label": {"titleTextId": 8}}]})",
       "B.json: titleTextId: there is no Text 8"},
      // Each kind of reference is checked by its type, whatever its field is called.
      {"content/scenes/Level/F.json", R"({"children": [{"name": "Spawn", "FieldSpawnEnemyPoint": {"enemyId": 5}}]})",
       "F.json: F.Spawn.FieldSpawnEnemyPoint.enemyId: there is no Enemy 5"},
      {"src/data/master/ids/b.h", "namespace data::SoundId {\ninline constexpr int Bell = 8;\n}",
       "Bell: there is no Sound 8"},
  };
  // The file path starts at the root, one level above the content folder, because one case puts a
  // header under src beside it.
  const auto expectRefused = [](const std::string& file, const std::string& text, const std::string& message) {
    // A new root for each call keeps the files and the cache of one case away from the next.
    const test::TempFolder root;
    // Gives each tree an Icon 1, which the range 1-3 of one case collides with.
    engine::ReplaceFile(root.Path() / "content/tables/a.json", R"({"Icon": {"1": {}}})");
    engine::ReplaceFile(root.Path() / file, text);
    Build build(root.Path() / "content", root.Path() / "out", root.Path() / "cache");
    EXPECT_FALSE(build.Run()) << text;
    // Other errors may stand beside the expected one, since a small tree can lack more than the
    // case is about.
    EXPECT_THAT(build.Errors(), testing::Contains(testing::HasSubstr(message)));
  };
  for (const auto& c : cases) expectRefused(c.file, c.text, c.message);

  // Row 2 of each table names row 5 of another, which no table has.
  const struct {
    // The row is written out as JSON, while field and target repeat its parts for the expected
    // message.
    const char* table;
    const char* row;
    const char* field;
    const char* target;
  } references[] = {
      {"Enemy", R"({"masterMonsterId": 5})", "masterMonsterId", "Monster"},
      {"Floor", R"({"masterDropItemTableIds": [5]})", "masterDropItemTableIds", "DropItemTable"},
      {"DropItemTable", R"({"masterDropItemIds": [5], "lotteryWeights": [1]})", "masterDropItemIds", "DropItem"},
      {"DropItem", R"({"masterItemId": 5})", "masterItemId", "Item"},
      {"Mission", R"({"rewardMasterIds": [5]})", "rewardMasterIds", "Reward"},
      {"LoginBonus", R"({"day": 1, "rewardMasterIds": [5]})", "rewardMasterIds", "Reward"},
      {"LotterySkillTable", R"({"masterSkillIds": [5]})", "masterSkillIds", "Skill"},
      {"Hero", R"({"masterLotterySkillTableId": 5})", "masterLotterySkillTableId", "LotterySkillTable"},
  };
  for (const auto& r : references) {
    // Doubled braces are literal ones. The first entry gives {"Enemy": {"2": {"masterMonsterId":
    // 5}}} and expects "b.json: Enemy 2: masterMonsterId: there is no Monster 5".
    expectRefused("content/tables/b.json", fmt::format(R"({{"{}": {{"2": {}}}}})", r.table, r.row),
                  fmt::format("b.json: {} 2: {}: there is no {} 5", r.table, r.field, r.target));
  }
}

}  // namespace
}  // namespace content
