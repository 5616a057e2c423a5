/*
 * Checks what home takes over from the back end at login: the owned characters, the daily bonus
 * and the login report. The first test hands lists straight to the sync and compares the local box
 * and party. The others enter home first, because that counts the first login, then move the wall
 * clock on and start the game or the refresh again.
 */
#include "home/refresh/home_server_refresh.h"

#include "backend/commands/state/communication_local_storage.h"
#include "backend/contract/records.h"
#include "data/rules/collection/local_logic_hero_box.h"
#include "engine/core/files.h"
#include "engine/scene/world.h"
#include "home/home_test.h"
#include "platform/analytics/analytics_sink.h"
#include "support/local_zone.h"

namespace home {
namespace {

using HeroSync = test::StageTest;
using LoginBonus = test::HomeTest;

constexpr int Rowan = 1, Wren = 3, Lumi = 5, Orrin = 6;

TEST_F(HeroSync, TheBoxAndThePartyFollowTheServersList) {
  const auto& saves = LocalModelLoader::Instance();
  const struct {
    const char* what;
    std::vector<HaveCharacter> listed;
    // The party expected after the sync; an ally of 0 means that the place is empty.
    int hero, ally;
  } cases[] = {
      {"nobody is lost", {{Rowan, 3}, {Wren, 1}, {Lumi, 1}, {Orrin, 4}}, Rowan, Lumi},
      {"the ally is lost", {{Rowan, 1}, {Wren, 2}}, Rowan, 0},
      {"the hero is lost, and so is the next in the box", {{Lumi, 2}}, Lumi, 0},
      {"nobody is left", {}, Rowan, 0},
  };
  for (const auto& c : cases) {
    // Each case starts from the same box and party, so that nothing unlocked by the case before it
    // carries over.
    saves.HeroBox()->HeroList().clear();
    LocalLogicHeroBox(saves.HeroBox()).Add(Lumi);
    saves.Party()->BootParty(Rowan, Lumi);
    SyncHaveCharacterList(c.listed);

    std::map<int, int> unlocked, expected;
    for (const auto& hero : saves.HeroBox()->HeroList()) {
      // Locked heroes may stay in the box, so only the unlocked ones are compared with the list,
      // by id and rarity.
      if (hero->IsUnlocked()) unlocked[hero->MasterHeroId()] = hero->Rarity();
    }
    for (const auto& character : c.listed) expected[character.charaId] = character.rarity;
    EXPECT_EQ(unlocked, expected) << c.what;
    EXPECT_EQ(saves.Party()->PlayerHero()->MasterHeroId(), c.hero) << c.what;
    EXPECT_EQ(saves.Party()->Ally()->MasterAllyId(), c.ally) << c.what;
  }
}

TEST_F(LoginBonus, IsGivenOnceADayHoweverOftenTheGameStarts) {
  // True if the bonus panel is there when home comes up again after the script, whose kill
  // restarts the game.
  const auto isShownAfter = [this](std::string_view lines) {
    Play(lines);
    AwaitScene(GameSceneType::Home);
    return static_cast<bool>(World::FindByName("DetailLoginBonusPanel"));
  };
  EnterHome();
  // EnterHome has already used up this day's login, so a restart on the same day shows no bonus.
  EXPECT_FALSE(isShownAfter("kill"));
  EXPECT_TRUE(isShownAfter("skip-hours 24\nkill"));
  const int gold = Saves().Player()->Gold();
  EXPECT_GT(gold, 0);

  EXPECT_FALSE(isShownAfter("kill"));
  EXPECT_EQ(Saves().Player()->Gold(), gold);
}

TEST_F(LoginBonus, ADayBeginsAtMidnightUtcWhereverThePlayerIs) {
  EnterHome();
  // The first login was at 08:00 UTC, 22:00 the day before in Honolulu. Eighteen hours on, a new day has begun in UTC
  // but not yet in Honolulu.
  const test::LocalZone honolulu("HST10");
  player->SkipWallTime(std::chrono::hours(18));
  HomeServerRefresh refresh;
  Finish(refresh.InitLoadServerData(/*firstBoot=*/false));
  // 08:00 plus 18 hours is 02:00 UTC on the next day, so the refresh counts a second login after
  // the one of EnterHome.
  EXPECT_EQ(backend::CommunicationLocalStorage::Instance().TotalLoginCount(), 2);
}

TEST_F(LoginBonus, TheLoginReportCountsMonthsFromOneAndWritesNoLeadingZeros) {
  EnterHome();
  const auto lastReported = [] {
    const std::string lines = ReadFile(platform::AnalyticsSink::File()).value_or("");
    const std::string key = R"("lastLoginTime":")";
    // The search runs from the end, because earlier logins have left reports in the same file.
    const auto at = lines.rfind(key);
    if (at == std::string::npos) return std::string();
    // The value runs from behind the key's opening quote up to the next quote.
    const auto from = at + key.size();
    return lines.substr(from, lines.find('"', from) - from);
  };
  // The play starts at 08:00 UTC on 4 January 2027; each step moves the wall clock on by whole hours.
  const struct {
    int hours;
    const char* dayAndHour;
  } cases[] = {
      {0, "2027/1/4_8"}, {27 * 24 + 15, "2027/1/31_23"}, {1, "2027/2/1_0"}, {333 * 24 + 23, "2027/12/31_23"},
      {1, "2028/1/1_0"},
  };
  for (const auto& c : cases) {
    player->SkipWallTime(std::chrono::hours(c.hours));
    const auto now = player->Clock()();
    // The clock may run on during the test, so the minutes are taken from it. They too carry no
    // leading zero: five past eight on the first day reads 2027/1/4_8:5.
    const auto minutes = std::chrono::floor<std::chrono::minutes>(now - std::chrono::floor<std::chrono::hours>(now));
    HomeServerRefresh refresh;
    Finish(refresh.InitLoadServerData(/*firstBoot=*/false));
    EXPECT_EQ(lastReported(), fmt::format("{}:{}", c.dayAndHour, minutes.count()));
  }
}

}  // namespace
}  // namespace home
