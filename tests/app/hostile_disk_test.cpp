/*
 * Troubles the game's data folder with a second copy, damaged saves, a lack of room or a read-only
 * disk, and checks what the player is told and what stays on disk. The usual pattern is a Snapshot
 * before the trouble, an equal one during it, and then a repaired disk on which the game must go
 * on. Fixtures build on each other: OnItsOwnDisk gives the game a small disk, and
 * AtHomeOnItsOwnDisk moves the back end's files off it and plays up to home. Snapshots compare
 * contents, so a rewrite with the same bytes counts as untouched.
 */
#include <gmock/gmock.h>

#include <array>
#include <map>

#include "app/game.h"
#include "app/start_problem.h"
#include "backend/commands/function_commands.h"
#include "backend/commands/inventory_commands.h"
#include "backend/commands/queue/communication_manager.h"
#include "data/save/models.h"
#include "engine/core/crypto.h"
#include "engine/core/files.h"
#include "frame/scenes/game_scene_manager.h"
#include "home/home_manager.h"
#include "playtest/audit.h"
#include "support/game_test.h"
#include "support/own_disk.h"
#include "support/test_server.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using testing::StartsWith;

using Files = std::map<std::string, std::string>;

/// The hash of every file below the folder by its path there, but of the filler of a full disk.
Files Snapshot(const fs::path& folder) {
  Files files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    // The filler is left out so that a snapshot taken before Fill can equal one taken while the
    // disk is full.
    if (!entry.is_regular_file() || entry.path().filename() == "filler") continue;
    const auto bytes = engine::ReadFile(entry.path());
    // A file that cannot be read keeps its entry, so it differs from one that is gone.
    files[fs::relative(entry.path(), folder).string()] = bytes ? engine::Sha256Hex(*bytes) : "unreadable";
  }
  return files;
}

/// Starts another copy of the game, and answers why it could not.
std::optional<StartProblem> StartAnother(const Options& options) {
  try {
    Game another(options, {.offScreen = true});
  } catch (const StartProblem& problem) {
    return problem;
  }
  return std::nullopt;
}

struct SecondCopy : test::GameTest {};

TEST_F(SecondCopy, IsToldWhyInThePlayersLanguageAndTouchesNothing) {
  Play("include common/title.play\n");
  const Files before = Snapshot(dataFolder.Path());
  const struct {
    const char* language;
    const char* opening;
  } cases[] = {
      {"", "Three Gates is already running"},  // the language stored by the first copy
      {"ja", "このデータフォルダーは"},       {"ko", "이 데이터 폴더는"}, {"zh-TW", "此資料夾正由"},
      {"zh-CN", "此数据文件夹正被"},
  };
  for (const auto& c : cases) {
    const Options options{.dataFolder = dataFolder.Path(), .language = c.language};
    const auto problem = StartAnother(options);
    ASSERT_TRUE(problem) << "a second copy started";
    EXPECT_EQ(problem->Which(), StartProblem::Kind::FolderInUse);
    EXPECT_THAT(problem->Describe(options), StartsWith(c.opening)) << c.language;
  }
  // Compared after all the languages, so a trace left by any of the refused starts would show.
  EXPECT_EQ(Snapshot(dataFolder.Path()), before);
  // The first copy must still play on after the others were turned away.
  Play("tap TitleMainPanel/Start\nuntil-gone TitleMainPanel\n");
}

void FlipAByte(const fs::path& file) {
  std::string bytes = *engine::ReadFile(file);
  // One flipped bit in the middle keeps the size, so only the content gives the damage away. The
  // file must exist and hold something.
  bytes[bytes.size() / 2] ^= 0x10;
  engine::ReplaceFile(file, bytes);
}

struct DamagedSaves : test::GameTest {};

TEST_F(DamagedSaves, ADamagedPlayerIsReadFromTheSaveBeforeAndSavesThatNoneHoldsWholeWaitForRetry) {
  Play("include common/title.play\ntap TitleMainPanel/Start\nuntil-gone TitleMainPanel\nwait 1\n");
  const auto account = data::LocalModelLoader::Instance().Player()->PlayerId();
  ASSERT_FALSE(account.empty());
  const fs::path current = data::LocalPlayer::LocalStoragePath();
  // The game is closed first, so that it cannot save over the damage.
  player.reset();
  FlipAByte(current);
  player.emplace(playtest::PlayerConfig{.game = {.dataFolder = dataFolder.Path(), .language = "en"}});
  Play("until TitleMainPanel/Start 60\n");
  EXPECT_EQ(data::LocalModelLoader::Instance().Player()->PlayerId(), account) << "a new account was made";
  player.reset();

  std::map<fs::path, std::string> players;
  // With an error code a missing folder gives an empty range instead of an exception, and the
  // assertion below reports it.
  std::error_code noSaves;
  for (const auto& entry : fs::directory_iterator(dataFolder.Path() / "saves", noSaves)) {
    const auto file = entry.path() / data::LocalPlayer::FileName;
    if (!exists(file)) continue;
    // The whole bytes are kept before the flip, to be put back later.
    players[file] = *engine::ReadFile(file);
    FlipAByte(file);
  }
  ASSERT_FALSE(players.empty());
  // Taken with the damage in place: the game must neither repair nor replace these files by
  // itself.
  const Files before = Snapshot(dataFolder.Path() / "saves");
  player.emplace(playtest::PlayerConfig{.game = {.dataFolder = dataFolder.Path(), .language = "ko"}});
  Play("until PopCommonErrorWindow 60\nexpect Ribbon/Title 저장 데이터 손상\nwait 1\n");
  EXPECT_FALSE(data::LocalModelLoader::Instance().IsLoaded()) << "a new account was made";
  // The files are still damaged, so this retry has to bring the same window back.
  Play("tap PopCommonErrorWindow/Window/Frame/Buttons/Center\nwait 2\nuntil PopCommonErrorWindow 60\n");
  EXPECT_EQ(Snapshot(dataFolder.Path() / "saves"), before);

  // The saves are mended while the window is open, so the retry must read them anew to reach the
  // title.
  for (const auto& [file, bytes] : players) engine::ReplaceFile(file, bytes);
  Play("tap PopCommonErrorWindow/Window/Frame/Buttons/Center\nuntil TitleMainPanel/Start 60\n");
  EXPECT_EQ(data::LocalModelLoader::Instance().Player()->PlayerId(), account);
}

TEST_F(DamagedSaves, NoOtherUserMayReadTheFilesOfTheGameOrOfItsBackEnd) {
  Play("include common/title.play\ntap TitleMainPanel/Start\nuntil-gone TitleMainPanel\nwait 1\n");
  test::TestServer apart;
  apart.Start();
  const test::Client someone(apart.Address());
  for (const fs::path& folder : {dataFolder.Path(), apart.settings.dataFolder}) {
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
      // Any bit for the group or for others counts: 0600 leaves 0, while 0644 leaves 044 and
      // fails. Folders are tested as well as files.
      const auto others = entry.status().permissions() & (fs::perms::group_all | fs::perms::others_all);
      EXPECT_EQ(static_cast<int>(others), 0)
          << std::oct << static_cast<int>(entry.status().permissions()) << " " << entry.path();
      files += entry.is_regular_file();
    }
    EXPECT_GT(files, 2) << folder;
    EXPECT_EQ(static_cast<int>(fs::status(folder).permissions() & fs::perms::others_all), 0) << folder;
  }
}

// A base of its own, because bases are built in their listed order and GameTest needs the path of
// a disk that exists. It also outlives the game, which is destroyed first.
struct SmallDisk {
  explicit SmallDisk(int megabytes) : disk(megabytes) {}
  test::OwnDisk disk;
};

/// The game on a disk of its own, started in English from an empty data folder.
class OnItsOwnDisk : protected SmallDisk, public test::GameTest {
 protected:
  explicit OnItsOwnDisk(int megabytes = 64) : SmallDisk(megabytes), GameTest(disk.Path()) {}

  void SetUp() override {
    if (!disk.WhyNotMounted().empty()) GTEST_SKIP() << disk.WhyNotMounted();
  }

  void Relaunch() { player.emplace(playtest::PlayerConfig{.game = Start()}); }
  Options Start() const { return {.dataFolder = disk.Path(), .language = "en"}; }
};

TEST_F(OnItsOwnDisk, ASaveOnAFullDiskIsToldAndKeepsTheLastOneUntilThereIsRoom) {
  Play("include common/title.play\n");
  const struct {
    const char* what;
    const char* ready;
    const char* save;
    const char* saveAgain;
  } cases[] = {
      // Each choice of a frame rate is saved at once.
      {"a setting", "tap TitleMainPanel/Options\nuntil HomeOptionPanel\nwait 0.5\ntap Fps60\nwait 0.5\n", "tap Fps30\n",
       "tap Fps60\nwait 0.2\ntap Fps30\nwait 0.5\ntap Back\nuntil-gone HomeOptionPanel\n"},
      {"the first run", "", "tap TitleMainPanel/Start\n", "autoplay 1\n"},
  };
  for (const auto& c : cases) {
    Play(c.ready);
    // Taken after the ready steps, which may save too: they choose 60, so that the tap on 30 is a
    // change.
    const Files before = Snapshot(disk.Path());
    disk.Fill();
    Play(c.save + std::string("until PopCommonErrorWindow\nexpect Ribbon/Title Not Saved\n"));
    EXPECT_EQ(Snapshot(disk.Path()), before) << c.what;

    disk.Free();
    Play("tap Buttons/Center\nuntil-gone PopCommonErrorWindow\n" + std::string(c.saveAgain));
    EXPECT_NE(Snapshot(disk.Path()), before) << c.what;
  }
}

/// Goods that the back end hands to the device: pieces, items, and steps of heroes' rarity.
int HandedGoods() {
  // A sum, so a draw of one thing adds 1 whichever kind it is: 3 pieces, a stack of 5 and an
  // unlocked hero of rarity 2 make 10. Locked heroes add nothing.
  const auto& saves = data::LocalModelLoader::Instance();
  int goods = static_cast<int>(saves.CollectiveEquipBox()->CollectiveEquipList().size());
  for (const auto& item : saves.ItemBox()->MaterialList()) goods += item->Count();
  for (const auto& hero : saves.HeroBox()->HeroList()) goods += hero->IsUnlocked() ? hero->Rarity() : 0;
  return goods;
}

/// At home on its own disk, with the back end's files elsewhere, as they are when it runs on its own.
class AtHomeOnItsOwnDisk : public OnItsOwnDisk {
 protected:
  void SetUp() override {
    OnItsOwnDisk::SetUp();
    // The skip in the base returns only from the base's own SetUp.
    if (IsSkipped()) return;
    player.reset();
    fs::remove_all(disk.Path() / "server");
    // The link lets the back end go on writing while the game's disk is full or read-only, so a
    // failure is the device's alone. The game must be closed while the folder is swapped.
    fs::create_directory_symlink(serverFolder.Path(), disk.Path() / "server");
    Relaunch();
    Play("include common/consent.play\nuntil Buttons/Yes");
    data::LocalModelLoader::Instance().Player()->StartGame();
    Play("tap Buttons/Yes");
    RunUntil([] { return home::HomeManager::ExistsInstance() && !frame::GameSceneManager::Instance()->IsChanging(); },
             /*maxSeconds=*/60);
    Play("until DetailLoginBonusPanel/Window/Frame/Ok\ntap DetailLoginBonusPanel/Window/Frame/Ok\nwait 1");
  }

  template <class Command, class... Arguments>
  typename Command::Response Ask(Arguments... arguments) {
    // Qualified, as the plain name would find this method again.
    const auto answer = backend::Ask<Command>(arguments...);
    RunUntil([&answer] { return answer.IsFilled(); });
    return answer.Value();
  }

  void Restart() {
    player.reset();
    Relaunch();
    playtest::Enter(*player, playtest::Destination::Home);
  }

  // A way to spoil the disk and its name for messages. The same function undoes the damage when
  // called with false.
  struct Spoiling {
    const char* disk;
    void (*spoil)(test::OwnDisk&, bool);
  };
  static std::array<Spoiling, 2> Spoilings() {
    return {{{"full", [](test::OwnDisk& disk, bool isSpoilt) { isSpoilt ? disk.Fill() : disk.Free(); }},
             {"read-only", [](test::OwnDisk& disk, bool isSpoilt) { disk.SetReadOnly(isSpoilt); }}}};
  }

  const test::TempFolder serverFolder;
};

TEST_F(AtHomeOnItsOwnDisk, ADrawThatCannotBeSavedIsKeptByTheBackEndAndGrantedOnceAtTheNextStart) {
  const auto unreceived = [this] { return Ask<backend::PlayFabGetYetReceivedGachaCommand>().itemList; };
  const auto drawn = [] { return data::LocalModelLoader::Instance().ServerManages()->ReceiveGachaList().size(); };
  const auto gifts = Ask<backend::PlayFabGetMessageBoxCommand>().itemList;
  Ask<backend::PlayFabExecuteReceiveGiftMessageCommand>(gifts.at(0).itemInstanceId);
  // Saved while the disk still works, so that the only unsaved thing later is the draw.
  ASSERT_TRUE(data::LocalModelLoader::Instance().Save());

  for (const auto& c : Spoilings()) {
    // Counted anew in each round, as the first draw is granted by the second.
    const std::size_t drawnBefore = drawn();
    const int goodsBefore = HandedGoods();
    home::HomeManager::Instance()->GoNextScreen(home::HomeScreenType::Gacha);
    Play("until Tickets\nwait 1");
    c.spoil(disk, true);
    // The welcome gift's tickets pay.
    Play("tap Tickets\nwait 0.6\ntap Yes\nuntil PopCommonErrorWindow 30\nexpect Ribbon/Title Not Saved");
    // Gives a wrong early receipt time to reach the back end.
    RunSeconds(2);
    EXPECT_EQ(unreceived().size(), 1u) << c.disk << ": the back end has let go of an unsaved prize";

    c.spoil(disk, false);
    Restart();
    // One more and not two: the kept draw is granted once by the restart.
    EXPECT_EQ(drawn(), drawnBefore + 1) << c.disk;
    EXPECT_EQ(HandedGoods(), goodsBefore + 1) << c.disk;
    EXPECT_TRUE(unreceived().empty()) << c.disk;
  }
}

TEST_F(AtHomeOnItsOwnDisk, AGiftIsNotClaimedWhileTheClaimCannotBeSaved) {
  for (const auto& c : Spoilings()) {
    Play("gift forge-pair");
    const auto unread = [this] { return Ask<backend::PlayFabGetMessageBoxCommand>().itemList.size(); };
    const std::size_t unreadBefore = unread();
    const int goodsBefore = HandedGoods();
    home::HomeManager::Instance()->GoNextScreen(home::HomeScreenType::MessageBox);
    Play("until ElementMessageBoxContents\nwait 1");
    // Spoilt only once the gift is on the screen, so it is the claim that meets the bad disk.
    c.spoil(disk, true);
    Play(
        "tap ElementMessageBoxContents\nwait 0.7\ntap Claim\nuntil PopCommonErrorWindow 30\n"
        "expect Ribbon/Title Not Saved");
    RunSeconds(2);
    EXPECT_EQ(unread(), unreadBefore) << c.disk << ": the back end has used up a gift that the device could not note";
    EXPECT_EQ(HandedGoods(), goodsBefore) << c.disk;

    c.spoil(disk, false);
    Restart();
    // Unlike a draw, a refused claim is not made up for at the next start: the gift is still there
    // to be claimed.
    EXPECT_EQ(unread(), unreadBefore) << c.disk;
    EXPECT_EQ(HandedGoods(), goodsBefore) << c.disk;
  }
}

TEST_F(OnItsOwnDisk, AStartOnAFullDiskIsRefusedWithoutTouchingItWhereverTheBackEndRuns) {
  Play("include common/title.play\n");
  // Closed first, or the folder in use would be the reason for the refusal.
  player.reset();
  const Files before = Snapshot(disk.Path());
  disk.Fill();
  // Neither server setting may change the answer, so a full disk has to be reported before any
  // trouble with the connection.
  for (const char* server : {"", "http://127.0.0.1:9"}) {
    Options options = Start();
    options.serverUrl = server;
    const auto problem = StartAnother(options);
    ASSERT_TRUE(problem) << server;
    EXPECT_EQ(problem->Which(), StartProblem::Kind::DiskFull) << server;
    EXPECT_THAT(problem->Describe(options), StartsWith("The disk is full.")) << server;
  }
  EXPECT_EQ(Snapshot(disk.Path()), before);

  disk.Free();
  Relaunch();
  Play("until TitleMainPanel/Start 60\n");
}

TEST_F(OnItsOwnDisk, AStartOnAReadOnlyDiskIsRefusedWithoutTouchingIt) {
  Play("include common/title.play\n");
  player.reset();
  const Files before = Snapshot(disk.Path());
  disk.SetReadOnly(true);
  const auto problem = StartAnother(Start());
  ASSERT_TRUE(problem);
  EXPECT_EQ(problem->Which(), StartProblem::Kind::FolderReadOnly);
  EXPECT_THAT(problem->Describe(Start()), StartsWith("The data folder cannot be written to."));
  EXPECT_EQ(Snapshot(disk.Path()), before);

  disk.SetReadOnly(false);
  Relaunch();
  Play("until TitleMainPanel/Start 60\n");
}

// The first start saves the language and the settings before the texts that would tell of a failure are loaded.
TEST_F(OnItsOwnDisk, ASaveThatFailsBeforeTheTextsAreLoadedIsToldOnlyOnStderrAndTheStartGoesOn) {
  player.reset();
  player.emplace(playtest::PlayerConfig{.game = {.dataFolder = disk.Path(), .language = "ja"}});
  // Set only after the player is made, because a start on a read-only disk is refused outright.
  disk.SetReadOnly(true);
  testing::internal::CaptureStderr();
  Play("until TitleMainPanel 60\n");
  EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("Progress was not saved"));
  disk.SetReadOnly(false);
}

/// Too small for the music, which is the largest download.
struct OnATinyDisk : OnItsOwnDisk {
  OnATinyDisk() : OnItsOwnDisk(2) {}
};

TEST_F(OnATinyDisk, UsesADownloadThatItCannotKeep) {
  Play("include common/title.play\ntap TitleMainPanel/Start\nuntil-gone TitleMainPanel\n");
  const fs::path music = disk.Path() / "downloads/bundles/music";
  // Either outcome means that the bundle was not kept. The test for existence comes first, as
  // is_empty throws on a missing path.
  EXPECT_TRUE(!fs::exists(music) || fs::is_empty(music));
}

TEST_F(OnItsOwnDisk, AFirstStartOnAFullDiskIsRefused) {
  player.reset();
  // A second disk, filled before the game has ever written to it, so the language can come only
  // from the options.
  test::OwnDisk full(1);
  full.Fill();
  const Options options{.dataFolder = full.Path(), .language = "ja"};
  const auto problem = StartAnother(options);
  ASSERT_TRUE(problem);
  EXPECT_EQ(problem->Which(), StartProblem::Kind::DiskFull);
  EXPECT_THAT(problem->Describe(options), StartsWith("ディスクの空き容量がありません。"));
}

}  // namespace
}  // namespace app
