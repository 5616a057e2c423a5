/*
 * Rows are put into the static tables of MasterLoader, one at a time, as a list spread over steps,
 * or by booting the loader, and are then read back through its lookups. The tables are shared
 * state, so a case that counts rows clears them first. Text lookups also depend on the game
 * settings held by LocalModelLoader, which Speak replaces.
 */
#include <gmock/gmock.h>

#include "data/master/rows/all_rows.h"
#include "data/master/rows/master_data_list.h"
#include "data/save/player/local_game_settings.h"
#include "data/save/store/local_model_loader.h"
#include "engine/core/pending.h"
#include "support/engine_test.h"
#include "support/rows.h"

namespace data {
namespace {

using test::AddRow;
using testing::ElementsAre;
using testing::ThrowsMessage;

class Tables : public test::EngineTest {
 protected:
  // Each check made by RunUntil advances the routine by one step, and the wait ends at the first
  // step that returns false.
  void Finish(const Routine& routine) {
    ASSERT_TRUE(RunUntil([&] { return !routine.Step(); }));
  }

  static void Speak(LocalizeMode language) {
    const auto settings = std::make_shared<LocalGameSettings>();
    settings->ChangeLocalizeMode(language);
    LocalModelLoader::Instance().Set(settings);
  }
};

// The unnumbered row is stored under id 0 and is listed, yet loading 0 still gives nothing. Load
// raises for a missing id above zero, Find does not, and a query that needs the row, such as the
// HP one, raises even for 0.
TEST_F(Tables, OnlyAnAbsentIdAboveZeroRaises) {
  const auto unnumbered = std::make_shared<MasterHero>();
  unnumbered->name = "Rowan";
  MasterLoader::Cache(unnumbered);

  EXPECT_THAT(MasterLoader::GetAllMasterHeroIds(), ElementsAre(0));
  EXPECT_FALSE(MasterLoader::LoadHero(0));
  EXPECT_FALSE(MasterLoader::LoadHero(-5));
  EXPECT_FALSE(MasterLoader::FindHero(7));
  EXPECT_THAT([] { MasterLoader::LoadActionMelee(7); },
              ThrowsMessage<std::exception>("MasterActionMelee not found id. : 7"));
  EXPECT_THAT([] { MasterLoader::GetHeroHpByRarity(0, 1); },
              ThrowsMessage<std::exception>("MasterHero not found id. : 0"));
}

TEST_F(Tables, ALaterRowWinsButKeepsTheFirstOnesPlace) {
  // A row of a derived type does not land in the table of its base, so the hero lists below hold
  // no trace of it.
  struct Stranger : MasterHero {};
  AddRow<MasterHero>(9, R"({"baseHp": 1})");
  AddRow<MasterHero>(2);
  // Replacing a row puts a new object in the table, so a row fetched earlier keeps its old values.
  const auto held = MasterLoader::LoadHero(9);
  AddRow<MasterHero>(9, R"({"baseHp": 2})");
  MasterLoader::Cache(std::make_shared<Stranger>());
  MasterLoader::Cache(nullptr);

  EXPECT_EQ(MasterLoader::LoadHero(9)->baseHp, 2);
  EXPECT_EQ(held->baseHp, 1);
  EXPECT_THAT(MasterLoader::GetHeroIdList(), ElementsAre(9, 2));
  EXPECT_THAT(MasterLoader::GetAllMasterHeroIds(), ElementsAre(9, 2, 9));
}

TEST_F(Tables, CachingIsSpreadOverSteps) {
  // The counts fit a pause after each max(1, rows / 10) rows: 25 rows go in twos, which makes 12
  // pauses and a last step, 13 in all. There is one report more than there are steps, but none for
  // an empty list.
  const struct {
    int rows, steps, reports;
  } cases[] = {{0, 1, 0}, {9, 10, 11}, {25, 13, 14}, {100, 11, 12}};
  for (const auto& c : cases) {
    MasterLoader::ClearCache();
    const auto list = std::make_shared<MasterDataList>();
    for (int id = 1; id <= c.rows; ++id) list->allMasterData.push_back(test::MakeRow<MasterIcon>(id));
    std::vector<float> progress;
    const Pending<> ended;
    const Routine caching = MasterLoader::Cache(list, ended, [&](float share) { progress.push_back(share); });
    int steps = 1;
    while (caching.Step()) ++steps;

    EXPECT_EQ(steps, c.steps) << c.rows;
    EXPECT_EQ(std::ssize(progress), c.reports) << c.rows;
    EXPECT_TRUE(progress.empty() || (std::ranges::is_sorted(progress) && progress.back() == 1)) << c.rows;
    EXPECT_TRUE(ended.IsFilled());
    EXPECT_EQ(std::ssize(MasterLoader::GetAllMasterIconIds()), c.rows);
  }
}

TEST_F(Tables, TheBuiltInListServesTheTitleAndTheDownloadedOneTheRest) {
  Make(R"({"ResourceManager": {}, "ResourceLoader": {}, "MasterLoader": {}})");
  const auto loader = MasterLoader::Instance();
  // The second round shows that Reset really empties the tables and lets both lists be booted
  // again.
  for (int boot = 0; boot < 2; ++boot) {
    Finish(loader->BootIncludedMaster());
    EXPECT_FALSE(loader->BootIncludedMaster().Step());
    EXPECT_THAT(MasterLoader::GetAllMasterGameParameterIds(), ElementsAre(1));
    EXPECT_TRUE(MasterLoader::FindText(TextId::TermsTitle) && MasterLoader::FindSound(SoundId::ButtonSE));
    EXPECT_TRUE(MasterLoader::GetHeroIdList().empty());

    Finish(loader->Boot());
    EXPECT_TRUE(MasterLoader::LoadHero(MasterLoader::LoadStartupData()->selectHeroId));
    loader->Reset();
    EXPECT_FALSE(MasterLoader::FindText(TextId::TermsTitle));
  }
}

TEST_F(Tables, TextsFollowTheLanguageWithNoFallback) {
  AddRow<MasterText>(1, R"({"japanease": "ja", "korean": "ko", "chineseTW": "tw", "chineseCN": "cn"})");
  EXPECT_EQ(MasterLoader::GetLocalizedText(1), "ja");
  std::vector<std::string> texts;
  for (int mode = 0; mode <= 5; ++mode) {
    Speak(static_cast<LocalizeMode>(mode));
    texts.push_back(MasterLoader::GetLocalizedText(1));
  }
  EXPECT_THAT(texts, ElementsAre("ja", "ko", "tw", "cn", "", ""));
  EXPECT_EQ(MasterLoader::GetLocalizedText(0, {"x"}), "");
}

TEST_F(Tables, TextsGetTheirLineBreaksAndValues) {
  // The line breaks in the first text are typed out as backslash sequences, since the string is
  // raw. Values go in one after another: "<1>" first becomes "<1><2>", then the second value turns
  // that into "<1>y". A "<br>" inside a value stays as it is, and so does a placeholder that has
  // no value.
  const struct {
    const char* text;
    std::vector<std::string> values;
    const char* shown;
  } cases[] = {
      {R"(a<br>b\nc\r\nd\re)", {}, "a\nb\nc\nd\ne"},
      {"<1><2><1>", {"x", "y"}, "xyx"},
      {"<1> < 2 > <3> <12>", {"$1", "<br>"}, "$1 <br> <3> <12>"},
      {"<1>", {"<1><2>", "y"}, "<1>y"},
      {"1 < <1> <color=red>", {"2"}, "1 < 2 <color=red>"},
  };
  for (const auto& c : cases) {
    const auto row = std::make_shared<MasterText>();
    row->japanease = c.text;
    MasterLoader::CacheDataText(1, row);
    EXPECT_EQ(MasterLoader::GetLocalizedText(1, c.values), c.shown) << c.text;
  }
}

}  // namespace
}  // namespace data
