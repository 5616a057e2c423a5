#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "data/save/save_test.h"
#include "engine/core/crypto.h"
#include "engine/core/files.h"
#include "frame/masking/xrypto_dat.h"

namespace data {
namespace {

class SaveStore : public SaveTest {
 protected:
  /// Leaves a trace in each of the ten models.
  static void Play(int mark) {
    Saves().Player()->SetPlayerId(fmt::format("id{}", mark));
    Saves().Player()->SetPlayerGuid(fmt::format("guid{}", mark));
    Saves().Player()->SetPlayerName("かえで");
    Saves().Player()->SetGold(mark);
    Saves().HeroBox()->Add(std::make_shared<LocalHero>(mark));
    Saves().CollectiveEquipBox()->AddCollectiveEquip(mark, 3);
    Saves().ItemBox()->MaterialList().push_back(std::make_shared<LocalItem>(mark));
    Saves().Party()->BootParty(mark, 2);
    Saves().Field()->FieldParty()->hero->remainHpRatio = 1.0f / static_cast<float>(mark);
    Saves().ComebackField()->AddContinue();
    Saves().Achievement()->Setup({mark});
    Saves().GameSettings()->ChangeLocalizeMode(LocalizeMode::Korean);
    Saves().ServerManages()->AddReceiveGachaList("result", mark, 1);
  }

  static std::string AllButThePlayer() {
    const auto& s = Saves();
    return ToJsonText(s.HeroBox()) + ToJsonText(s.CollectiveEquipBox()) + ToJsonText(s.ItemBox()) +
           ToJsonText(s.Party()) + ToJsonText(s.Field()) + ToJsonText(s.ComebackField()) + ToJsonText(s.Achievement()) +
           ToJsonText(s.GameSettings()) + ToJsonText(s.ServerManages());
  }
  static std::string Everything() { return ToJsonText(Saves().Player()) + AllButThePlayer(); }

  static bool Receive(const SaveBundle& bundle) {
    const Pending<bool> succeeded;
    EXPECT_FALSE(Saves().Reload(bundle, succeeded).Step());
    return succeeded.Value();
  }

  std::vector<std::filesystem::path> FilesNamed(std::string_view ending) const {
    std::vector<std::filesystem::path> paths;
    for (const auto& file : std::filesystem::directory_iterator(dataFolder.Path())) {
      if (file.path().extension().string().starts_with(ending)) paths.push_back(file.path());
    }
    return paths;
  }
};

TEST_F(SaveStore, WritesNothingUntilAskedAndThenKeepsEverything) {
  Play(7);
  EXPECT_THAT(FilesNamed(".bin"), testing::IsEmpty());
  const std::string played = Everything();
  ASSERT_TRUE(Saves().Save());
  EXPECT_EQ(FilesNamed(".bin").size(), 10u);

  Saves().Player()->SetGold(8);
  Saves().Load().Step();
  EXPECT_EQ(Saves().Player()->Gold(), 8) << "a second boot keeps what is in memory";
  Saves().Unload();
  EXPECT_FALSE(Saves().Save());

  Reboot();
  Saves().Load().Step();
  EXPECT_EQ(Everything(), played);
}

TEST_F(SaveStore, FilesAreWhatTheOpensslCommandDecrypts) {
  Saves().ServerManages()->AddReadMessageInstanceId("abc");
  Saves().ServerManages()->SetTotalLoginCount(3);
  ASSERT_TRUE(Saves().Save());
  const auto decrypted = [this](std::string_view fileName) {
    const auto plain = dataFolder.Path() / "plain";
    const auto command =
        fmt::format("openssl enc -d -aes-128-cbc -K {} -iv {} -in '{}' -out '{}'", ToHex(XryptoDat::XKey),
                    ToHex(XryptoDat::XIv), (dataFolder.Path() / fileName).string(), plain.string());
    EXPECT_EQ(std::system(command.c_str()), 0);
    return ReadFile(plain);
  };
  EXPECT_EQ(decrypted("ECinnpcu3RHaj3XE.bin"),
            R"({"bgmEnable":true,"seEnable":true,"localizeMode":0,"graphicsMode":100000,"frameRateMode":100000,)"
            R"("storyAlwaysMode":0})");
  EXPECT_EQ(decrypted("pZwv9hAXAiY4GUWz.bin"),
            fmt::format(R"({{"doneMissionList":[],"readMessageInstanceIdList":[{{"itemInstanceId":"ZiCa"}}],)"
                        R"("receiveGachaList":[],"totalLoginCount":{},"lastLoginTime":{},"migratingCode":"",)"
                        R"("migrateRetryPassCode":"","giftClaimList":[]}})",
                        XryptoMem::Mask(3), XryptoMem::Seed));
}

TEST_F(SaveStore, AFailedWriteIsReportedAndTheOtherFilesAreStillWritten) {
  create_directory(LocalPlayer::LocalStoragePath());
  EXPECT_FALSE(Saves().Save());
  EXPECT_TRUE(exists(LocalServerManages::LocalStoragePath()));
}

TEST_F(SaveStore, ADamagedFileIsMovedAsideAndOnlyItsModelStartsAfresh) {
  Play(7);
  ASSERT_TRUE(Saves().Save());
  const auto good = *ReadFile(LocalServerManages::LocalStoragePath());
  const std::vector<std::string> damaged = {
      "",
      good.substr(0, 16),
      good.substr(0, 21),
      XryptoDat::Enc(R"({"totalLoginCount":"many"})"),
      XryptoDat::Enc(R"({"doneMissionList":[null]})"),
      XryptoDat::Enc(R"({"migratingCode":"0"})"),
  };
  for (const auto& bytes : damaged) {
    ReplaceFile(LocalServerManages::LocalStoragePath(), bytes);
    ReadFilesAgain();
    EXPECT_EQ(ToJsonText(Saves().ServerManages()), ToJsonText(LocalServerManages()));
    EXPECT_EQ(Saves().Player()->Gold(), 7);
  }
  std::vector<std::string> kept;
  for (const auto& path : FilesNamed(".damaged")) kept.push_back(*ReadFile(path));
  EXPECT_THAT(kept, testing::UnorderedElementsAreArray(damaged));
}

TEST_F(SaveStore, NoCutOrFlippedBitStopsABoot) {
  Play(7);
  ASSERT_TRUE(Saves().Save());
  std::map<std::filesystem::path, std::string> files;
  for (const auto& path : FilesNamed(".bin")) files[path] = *ReadFile(path);

  testing::internal::CaptureStderr();
  for (int round = 0; round < 20; ++round) {
    for (auto [path, bytes] : files) {
      const int at = Random::Range(0, static_cast<int>(bytes.size()));
      round % 2 == 0 ? bytes.resize(at) : void(bytes[at] ^= 1 << Random::Range(0, 8));
      ReplaceFile(path, bytes);
    }
    ReadFilesAgain();
    EXPECT_FALSE(Saves().Field()->FieldInfo()->IsComebackField());
  }
  EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("is damaged"));
}

TEST_F(SaveStore, AProcessKilledWhileSavingLeavesTenReadableFiles) {
  Play(7);
  ASSERT_TRUE(Saves().Save());
  const std::string played = Everything();
  for (int round = 0; round < 30; ++round) {
    const pid_t saver = fork();
    ASSERT_GE(saver, 0);
    if (saver == 0) {
      while (Saves().Save()) continue;
      _exit(1);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(Random::Range(1000, 8000)));
    kill(saver, SIGKILL);
    waitpid(saver, nullptr, 0);
    ReadFilesAgain();
    ASSERT_EQ(Everything(), played);
  }
}

TEST_F(SaveStore, ATransferBringsAllThatWasSavedButTheDevicesIdentity) {
  Play(7);
  ASSERT_TRUE(Saves().Save());
  const std::string sent = AllButThePlayer();
  Play(8);
  const SaveBundle bundle = Saves().GetStorageMigrationData();
  EXPECT_TRUE(bundle.contains("SaveBinary_LocalCollectiveEquipBox"));

  const auto previous = Saves().Player();
  ASSERT_TRUE(Receive(bundle));
  EXPECT_EQ(AllButThePlayer(), sent);
  EXPECT_EQ(Saves().Player()->Gold(), 7);
  EXPECT_EQ(Saves().Player()->PlayerId(), "id8");
  EXPECT_EQ(Saves().Player()->PlayerGuid(), "guid8");
  EXPECT_FALSE(previous->IsLoaded());
}

TEST_F(SaveStore, AnIncompleteTransferChangesNothing) {
  ASSERT_TRUE(Saves().Save());
  SaveBundle bundle = Saves().GetStorageMigrationData();
  Play(8);
  const std::string before = Everything();
  const std::string last = "SaveBinary_LocalServerManages";
  for (const std::string& bytes : {std::string("noise"), XryptoDat::Enc("null")}) {
    bundle[last] = bytes;
    EXPECT_FALSE(Receive(bundle));
  }
  bundle.erase(last);
  EXPECT_FALSE(Receive(bundle));
  EXPECT_EQ(Everything(), before);
  EXPECT_TRUE(Saves().Player()->IsLoaded());
}

}  // namespace
}  // namespace data
