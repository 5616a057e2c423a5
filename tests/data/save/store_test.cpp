/*
 * Drives the save store through real files: it plays into the shared models, saves, harms what is
 * on the disk and reads it again to see which state comes back. A save is a numbered generation
 * folder with the model files and a manifest of their sizes and hashes, and it counts only as a
 * whole. States are compared as the JSON text of the models, so a single file from another save
 * shows. Because the models live on in memory, a test has to drop them and read again before a
 * comparison says anything about the disk.
 */
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <thread>

#include "data/save/save_test.h"
#include "data/save/store/save_generations.h"
#include "engine/core/crypto.h"
#include "engine/core/field_values.h"
#include "engine/core/files.h"
#include "engine/core/pending.h"
#include "engine/core/strings.h"
#include "frame/masking/xrypto_dat.h"
#include "support/own_disk.h"
#include "support/temp_folder.h"

namespace data {
namespace {

// Each play sets the gold and the login count to its mark but appends a record to the boxes, so a
// state mixed from two saves matches neither. The settings get the same language every time and
// cannot tell two plays apart.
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
    // The mark must not be 0: the division would give infinity, which JSON has no number for.
    Saves().Field()->FieldParty()->hero->remainHpRatio = 1.0f / static_cast<float>(mark);
    Saves().ComebackField()->AddContinue();
    Saves().Achievement()->Setup({mark});
    Saves().GameSettings()->ChangeLocalizeMode(LocalizeMode::Korean);
    Saves().ServerManages()->AddReceiveGachaList("result", mark, 1);
    Saves().ServerManages()->SetTotalLoginCount(mark);
  }

  /// Moves the saves to that folder and saves the first play there.
  static void SaveOnceIn(const std::filesystem::path& folder) {
    // The folder is switched before the reading, so that the models start from what the new folder
    // holds. A failed assertion leaves only this helper, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE.
    SetDataFolder(folder);
    ReadFilesAgain();
    Play(7);
    ASSERT_TRUE(Saves().Save());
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

  /// The save files of the current generation.
  static std::vector<std::filesystem::path> SavedFiles() {
    std::vector<std::filesystem::path> paths;
    // The player's file lies in the current generation, so its parent is that folder. The iterator
    // throws on a missing folder, hence the parent has to exist even before the first save. The
    // filter leaves out the manifest.
    for (const auto& file : std::filesystem::directory_iterator(LocalPlayer::LocalStoragePath().parent_path())) {
      if (file.path().extension() == ".bin") paths.push_back(file.path());
    }
    return paths;
  }

  /// How many times `Play` went into each of the files that it touches; one save holds the same count in all.
  static std::vector<std::size_t> PlaysByFile() {
    const auto& s = Saves();
    // Holds only for fresh models and marks that rise by one from 7. After Play(7) and Play(8) the
    // gold gives 8 - 6 = 2, and the boxes hold two records each.
    return {static_cast<std::size_t>(s.Player()->Gold() - 6), s.HeroBox()->HeroList().size(),
            s.ItemBox()->MaterialList().size(), static_cast<std::size_t>(s.ComebackField()->ContinueCount()),
            static_cast<std::size_t>(s.ServerManages()->TotalLoginCount() - 6)};
  }

  static void FlipAByte(const std::filesystem::path& file) {
    std::string bytes = *ReadFile(file);
    // Changing one bit leaves the size as it was, so only the hash can tell. The file must not be
    // empty.
    bytes[bytes.size() / 2] ^= 0x10;
    ReplaceFile(file, bytes);
  }
};

TEST_F(SaveStore, WritesNothingUntilAskedAndThenKeepsEverything) {
  Play(7);
  EXPECT_THAT(SavedFiles(), testing::IsEmpty());
  const std::string played = Everything();
  ASSERT_TRUE(Saves().Save());
  EXPECT_EQ(SavedFiles().size(), 10u);

  Saves().Player()->SetGold(8);
  // The unsaved 8 separates two cases: loading over loaded models must not bring back the 7 from
  // the disk, while the reboot below has to return to it.
  Saves().Load().Step();
  EXPECT_EQ(Saves().Player()->Gold(), 8) << "a second boot keeps what is in memory";
  Saves().Unload();
  // Without loaded models there is nothing to save, and writing blank ones would replace the play
  // on the disk.
  EXPECT_FALSE(Saves().Save());

  Reboot();
  Saves().Load().Step();
  EXPECT_EQ(Everything(), played);
}

/// An earlier version wrote the same without gzip, which still reads.
TEST_F(SaveStore, FilesAreWhatTheOpensslAndGzipCommandsUnpack) {
  Saves().ServerManages()->AddReadMessageInstanceId("abc");
  Saves().ServerManages()->SetTotalLoginCount(3);
  ASSERT_TRUE(Saves().Save());
  const auto decrypted = [this](std::string_view fileName) {
    const auto plain = dataFolder.Path() / "plain";
    // The shell reports the status of gzip alone. A wrong key or vector still shows, as the output
    // would not be gzip data.
    const auto command =
        fmt::format("openssl enc -d -aes-128-cbc -K {} -iv {} -in '{}' | gzip -dc > '{}'", ToHex(XryptoDat::XKey),
                    ToHex(XryptoDat::XIv), Saves().PathOf(fileName).string(), plain.string());
    EXPECT_EQ(std::system(command.c_str()), 0);
    return ReadFile(plain);
  };
  EXPECT_EQ(decrypted("ECinnpcu3RHaj3XE.bin"),
            R"({"bgmEnable":true,"seEnable":true,"localizeMode":0,"graphicsMode":100000,"frameRateMode":100000,)"
            R"("storyAlwaysMode":0})");
  // Counts are stored masked, so the expected text uses the same mask. The login time was not set
  // and appears as the bare seed.
  EXPECT_EQ(decrypted("pZwv9hAXAiY4GUWz.bin"),
            fmt::format(R"({{"doneMissionList":[],"readMessageInstanceIdList":[{{"itemInstanceId":"ZiCa"}}],)"
                        R"("receiveGachaList":[],"totalLoginCount":{},"lastLoginTime":{},"migratingCode":"",)"
                        R"("migrateRetryPassCode":"","giftClaimList":[]}})",
                        XryptoMem::Mask(3), XryptoMem::Seed));
  const auto earlier = LocalServerManages::LoadBytes(XryptoDat::Enc(decrypted("pZwv9hAXAiY4GUWz.bin").value()));
  ASSERT_TRUE(earlier);
  EXPECT_EQ(earlier->TotalLoginCount(), 3);
}

TEST_F(SaveStore, ADamagedFileFallsBackToThePreviousSaveWhole) {
  Play(7);
  ASSERT_TRUE(Saves().Save());
  testing::internal::CaptureStderr();
  // The range is evaluated once, on the first generation. Later rounds take just the file name
  // from it and damage that file in the generation saved last.
  for (const auto& file : SavedFiles()) {
    const std::string previous = Everything();
    Play(8);
    ASSERT_TRUE(Saves().Save());
    FlipAByte(LocalPlayer::LocalStoragePath().parent_path() / file.filename());
    ReadFilesAgain();
    // The player's id too: the same account, with all that it had one save ago.
    EXPECT_EQ(Everything(), previous) << file.filename() << " fell back alone, or not at all";
  }
  EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("is damaged"));
}

/// What a kill, a power cut or a faulty disk may leave of a generation.
struct Spoiling {
  const char* what;
  void (*spoil)(const std::filesystem::path& generation);
};

/// Keeps only the manifest's lines of those files.
void KeepManifestLinesOf(const std::filesystem::path& generation, std::initializer_list<std::string_view> kept) {
  const auto manifest = generation / SaveGenerations::ManifestName;
  const std::string text = *ReadFile(manifest);
  std::string lines;
  for (const auto line : Split(text, '\n')) {
    for (const auto name : kept) {
      // A file has two lines, one with its size and one with its hash. Both end in two spaces and
      // the name, so both are kept; the spaces stop a name from matching as the tail of a longer
      // one.
      if (line.ends_with(fmt::format("  {}", name))) lines += fmt::format("{}\n", line);
    }
  }
  ReplaceFile(manifest, lines);
}

/// Puts those bytes in a generation's file with its manifest made right for them, as only a hand can.
void ReplaceWithItsManifestRight(const std::filesystem::path& generation, std::string_view fileName,
                                 const std::string& bytes) {
  const auto manifest = generation / SaveGenerations::ManifestName;
  const std::string text = *ReadFile(manifest);
  std::string lines;
  for (const auto line : Split(text, '\n')) {
    if (line.empty()) continue;
    // Lines of other files pass through as they are. For this file the line with # gets the new
    // size and the other one the new hash, so that only the content is left to be judged.
    if (!line.ends_with(fmt::format("  {}", fileName))) {
      lines += fmt::format("{}\n", line);
    } else if (line.starts_with("#")) {
      lines += fmt::format("# {} bytes  {}\n", bytes.size(), fileName);
    } else {
      lines += fmt::format("{}  {}\n", Sha256Hex(bytes), fileName);
    }
  }
  ReplaceFile(manifest, lines);
  std::filesystem::remove(generation / fileName);
  ReplaceFile(generation / fileName, bytes);
}

// Applied in two ways: to the newest generation alone and to every one there is, so an entry must
// work on any generation folder. The lambdas capture nothing, which lets them convert to the plain
// function pointers of a constexpr table.
constexpr Spoiling Spoilings[] = {
    {"an empty manifest",
     [](const std::filesystem::path& generation) { ReplaceFile(generation / SaveGenerations::ManifestName, ""); }},
    {"a manifest without the line of the back end's records",
     [](const std::filesystem::path& generation) {
       // Nine of the ten files stay listed. The file left out is itself untouched, so only a check
       // against the full set of names finds the gap.
       KeepManifestLinesOf(generation,
                           {LocalPlayer::FileName, LocalHeroBox::FileName, LocalCollectiveEquipBox::FileName,
                            LocalItemBox::FileName, LocalParty::FileName, LocalField::FileName,
                            LocalComebackField::FileName, LocalAchievement::FileName, LocalGameSettings::FileName});
     }},
    {"a manifest with only the player's line",
     [](const std::filesystem::path& generation) { KeepManifestLinesOf(generation, {LocalPlayer::FileName}); }},
    {"every file at 0 bytes",
     [](const std::filesystem::path& generation) {
       for (const auto& file : std::filesystem::directory_iterator(generation)) ReplaceFile(file.path(), "");
     }},
    {"the files at 0 bytes, the manifest whole",
     [](const std::filesystem::path& generation) {
       for (const auto& file : std::filesystem::directory_iterator(generation)) {
         if (file.path().filename() != SaveGenerations::ManifestName) ReplaceFile(file.path(), "");
       }
     }},
    {"a file a byte short whose new hash is in its manifest",
     [](const std::filesystem::path& generation) {
       const auto file = generation / LocalItemBox::FileName;
       std::string bytes = *ReadFile(file);
       bytes.pop_back();
       ReplaceFile(file, bytes);
       const auto manifest = generation / SaveGenerations::ManifestName;
       const std::string text = *ReadFile(manifest);
       std::string lines;
       for (const auto line : Split(text, '\n')) {
         // Only the hash line is rewritten: a SHA-256 in hex takes 64 characters, so substr(64) is
         // the two spaces and the name. The size line keeps the old size and is the one thing left
         // that disagrees.
         const bool isHash = line.ends_with(LocalItemBox::FileName) && !line.starts_with("#");
         if (!line.empty())
           lines += fmt::format("{}\n", isHash ? Sha256Hex(bytes) + std::string(line.substr(64)) : std::string(line));
       }
       ReplaceFile(manifest, lines);
     }},
    // Models that an earlier version, or a hand, may leave: whole by the manifest, but no box.
    {"the box's text only spaces, its manifest right",
     [](const std::filesystem::path& generation) {
       ReplaceWithItsManifestRight(generation, LocalItemBox::FileName, XryptoDat::Enc("  \n "));
     }},
    {"the box's text null, its manifest right",
     [](const std::filesystem::path& generation) {
       ReplaceWithItsManifestRight(generation, LocalItemBox::FileName, XryptoDat::Enc("null"));
     }},
    {"the box a link to a whole box elsewhere, its manifest right",
     [](const std::filesystem::path& generation) {
       // The generation's number in the name keeps the targets apart when several generations are
       // spoiled in turn, as copy_file fails on a file that exists. The target lies outside the
       // saves folder, which may be being listed at that moment.
       const auto elsewhere =
           generation.parent_path().parent_path() / fmt::format("elsewhere{}.bin", generation.filename().string());
       std::filesystem::copy_file(generation / LocalItemBox::FileName, elsewhere);
       std::filesystem::remove(generation / LocalItemBox::FileName);
       // Read through the link, size and hash both match, so only a look at the file's type finds
       // it.
       std::filesystem::create_symlink(elsewhere, generation / LocalItemBox::FileName);
     }},
    {"the box a pipe",
     [](const std::filesystem::path& generation) {
       // Opening a pipe to read waits for a writer that never comes, so the type has to be checked
       // before the file is opened.
       std::filesystem::remove(generation / LocalItemBox::FileName);
       ASSERT_EQ(mkfifo((generation / LocalItemBox::FileName).c_str(), 0600), 0);
     }},
    // Sparse: it takes no room on the disk, but more memory than any machine has if it is read.
    {"a file grown to 2 TiB",
     [](const std::filesystem::path& generation) {
       // The size has to be compared before any reading. The wide type matters as well: 2 << 40
       // does not fit in an int.
       std::filesystem::resize_file(generation / LocalItemBox::FileName, std::uintmax_t{2} << 40);
     }},
};

/// Every file under the data folder with its bytes, or only its size when it is far larger than any save.
std::map<std::string, std::string> FilesUnder(const std::filesystem::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    // This follows links, so a linked box is compared by the bytes it leads to. A pipe is left
    // out, as reading it would hang.
    if (!entry.is_regular_file()) continue;
    files[relative(entry.path(), folder).string()] =
        entry.file_size() > (1 << 30) ? fmt::format("{} bytes", entry.file_size()) : *ReadFile(entry.path());
  }
  return files;
}

TEST_F(SaveStore, ANewestGenerationThatIsNotWholeGivesWayToTheOneBeforeWithAllItHeld) {
  testing::internal::CaptureStderr();
  for (const auto& c : Spoilings) {
    Play(7);
    ASSERT_TRUE(Saves().Save());
    const std::string whole = Everything();
    const auto wholeFolder = Saves().PathOf(LocalPlayer::FileName).parent_path();
    Play(8);
    ASSERT_TRUE(Saves().Save());
    const auto newest = Saves().PathOf(LocalPlayer::FileName).parent_path();
    c.spoil(newest);

    ReadFilesAgain();
    EXPECT_EQ(Everything(), whole) << c.what;
    EXPECT_EQ(Saves().PathOf(LocalPlayer::FileName).parent_path(), wholeFolder) << c.what;
    EXPECT_TRUE(std::filesystem::exists(newest.string() + ".damaged1"))
        << c.what << ": the damaged one is not kept aside";

    // The saves after it keep the whole one until a newer whole one is on the disk.
    Play(9);
    ASSERT_TRUE(Saves().Save()) << c.what;
    // Compared as numbers, since as text 10 sorts before 9. The new save must number above the
    // damaged one even though that one was set aside.
    EXPECT_GT(std::stoi(Saves().PathOf(LocalPlayer::FileName).parent_path().filename().string()),
              std::stoi(newest.filename().string()))
        << c.what << ": a new number at or below the damaged one's";
    EXPECT_TRUE(exists(wholeFolder / LocalPlayer::FileName)) << c.what;
    const std::string played = Everything();
    ReadFilesAgain();
    EXPECT_EQ(Everything(), played) << c.what;
  }
  testing::internal::GetCapturedStderr();
}

TEST_F(SaveStore, SavesOfWhichNoGenerationIsWholeAreNeverTakenForANewPlayersAndAreLeftAsTheyAre) {
  testing::internal::CaptureStderr();
  for (const auto& c : Spoilings) {
    Saves().Unload();
    std::filesystem::remove_all(dataFolder.Path() / "saves");
    ReadFilesAgain();
    Play(7);
    ASSERT_TRUE(Saves().Save());
    // A second save puts a second whole generation on the disk, so that the spoiling has to take
    // away the fallback as well.
    ASSERT_TRUE(Saves().Save());
    for (const auto& generation : std::filesystem::directory_iterator(dataFolder.Path() / "saves")) {
      c.spoil(generation.path());
    }
    // Taken after the spoiling and before the start, so the comparison at the end covers names as
    // well as bytes: even setting a generation aside would show.
    const auto before = FilesUnder(dataFolder.Path());

    ReadFilesAgain();
    EXPECT_TRUE(Saves().IsDamaged()) << c.what;
    EXPECT_FALSE(Saves().IsLoaded()) << c.what;
    EXPECT_FALSE(Saves().Save()) << c.what;
    EXPECT_FALSE(Saves().Player()->Save()) << c.what;
    EXPECT_FALSE(Saves().GameSettings()->SaveCheckpoint()) << c.what;
    // After this no start has judged the disk, so SaveFile has to find the damage for itself
    // before it writes.
    Saves().Unload();
    EXPECT_FALSE(Saves().SaveFile(LocalPlayer::FileName, "bytes")) << c.what << ", before a start";
    EXPECT_EQ(FilesUnder(dataFolder.Path()), before) << c.what;
  }
  testing::internal::GetCapturedStderr();
}

TEST_F(SaveStore, ASavesFolderThatCannotBeListedIsDamagedNotANewPlayers) {
  Play(7);
  ASSERT_TRUE(Saves().Save());
  const auto saves = dataFolder.Path() / "saves";
  const auto kept = dataFolder.Path() / "kept";
  const struct {
    const char* what;
    void (*spoil)(const std::filesystem::path& saves);
  } cases[] = {
      {"a file", [](const std::filesystem::path& saves) { ReplaceFile(saves, "saves"); }},
      {"a broken link", [](const std::filesystem::path& saves) { create_directory_symlink("gone", saves); }},
      {"a link to itself", [](const std::filesystem::path& saves) { create_directory_symlink("saves", saves); }},
  };
  testing::internal::CaptureStderr();
  for (const auto& c : cases) {
    // The whole saves wait under another name while something else takes their place, so the same
    // folder can serve each case and is checked to load again at the end.
    std::filesystem::rename(saves, kept);
    c.spoil(saves);
    // symlink_status looks at the entry itself. A status that follows links would find nothing
    // behind the broken one and fail on the loop.
    const auto type = std::filesystem::symlink_status(saves).type();
    ReadFilesAgain();
    EXPECT_TRUE(Saves().IsDamaged()) << c.what;
    EXPECT_FALSE(Saves().Save()) << c.what;
    EXPECT_EQ(std::filesystem::symlink_status(saves).type(), type) << c.what << " was replaced";
    std::filesystem::remove(saves);
    std::filesystem::rename(kept, saves);
  }
  testing::internal::GetCapturedStderr();
  ReadFilesAgain();
  EXPECT_EQ(Saves().Player()->Gold(), 7);
}

TEST(SaveGenerationManifest, NamesEveryFileWithItsSizeAndHash) {
  const test::TempFolder folder;
  const SaveGenerations disk(folder.Path(), {"a.bin", "b.bin"});
  const SaveGenerations::Files files = {{"a.bin", "alpha"}, {"b.bin", "beta"}};
  const int number = disk.Write(files, 0, SaveGenerations::Sync::Each, 0);
  const auto manifest = disk.PathOf(number, SaveGenerations::ManifestName);
  const std::string written = *ReadFile(manifest);
  const std::string hashA = Sha256Hex("alpha"), hashB = Sha256Hex("beta");
  ASSERT_EQ(written, fmt::format("# 5 bytes  a.bin\n{}  a.bin\n# 4 bytes  b.bin\n{}  b.bin\n", hashA, hashB));

  // A wrong or absent line for one file puts that file in the list. When the manifest cannot be
  // used as a whole, it is listed alone: sizes for only some files, a name given twice, a name
  // besides the two, a text of another form, or more than 64 KiB. An empty one counts as lacking
  // the lines of both files.
  const struct {
    const char* what;
    std::string manifest;
    std::vector<std::string> damaged;
  } cases[] = {
      {"as written", written, {}},
      {"without sizes, as the first manifests were", fmt::format("{}  a.bin\n{}  b.bin\n", hashA, hashB), {}},
      {"a size one byte short",
       fmt::format("# 4 bytes  a.bin\n{}  a.bin\n# 4 bytes  b.bin\n{}  b.bin\n", hashA, hashB),
       {"a.bin"}},
      {"a size one byte long",
       fmt::format("# 6 bytes  a.bin\n{}  a.bin\n# 4 bytes  b.bin\n{}  b.bin\n", hashA, hashB),
       {"a.bin"}},
      {"sizes of only some files",
       fmt::format("# 5 bytes  a.bin\n{}  a.bin\n{}  b.bin\n", hashA, hashB),
       {"manifest.sha256"}},
      {"a file's lines missing", fmt::format("# 5 bytes  a.bin\n{}  a.bin\n", hashA), {"b.bin"}},
      {"empty", "", {"a.bin", "b.bin"}},
      {"a wrong hash",
       fmt::format("# 5 bytes  a.bin\n{}  a.bin\n# 4 bytes  b.bin\n{}  b.bin\n", hashB, hashB),
       {"a.bin"}},
      {"not a manifest", "alpha beta\n", {"manifest.sha256"}},
      {"a file named twice",
       fmt::format("{}  a.bin\n{}  a.bin\n{}  b.bin\n", hashA, hashA, hashB),
       {"manifest.sha256"}},
      {"a file besides the two", written + fmt::format("# 5 bytes  c.bin\n{}  c.bin\n", hashA), {"manifest.sha256"}},
      {"a file outside its folder, whole",
       written + fmt::format("# 5 bytes  ../outside/a.bin\n{}  ../outside/a.bin\n", hashA),
       {"manifest.sha256"}},
      {"a file by its path, whole",
       fmt::format("# 5 bytes  {0}\n{1}  {0}\n# 4 bytes  b.bin\n{2}  b.bin\n",
                   (folder.Path() / "saves" / "outside" / "a.bin").string(), hashA, hashB),
       {"manifest.sha256"}},
      // Only blank lines past what any manifest holds, so that only its size tells it.
      {"the largest a manifest may be", written + std::string((64 << 10) - written.size(), '\n'), {}},
      {"a byte larger", written + std::string((64 << 10) - written.size() + 1, '\n'), {"manifest.sha256"}},
  };
  // Where "../outside/a.bin" leads from the generation.
  ReplaceFile(folder.Path() / "saves" / "outside" / "a.bin", "alpha");
  // Each case rewrites the manifest of the same generation, so reading must only report damage and
  // not move the folder. The count of 1 also shows that the folder "outside" is not taken for a
  // generation.
  for (const auto& c : cases) {
    ReplaceFile(manifest, c.manifest);
    const auto generations = disk.Read();
    ASSERT_EQ(generations.size(), 1u) << c.what;
    EXPECT_EQ(generations[0].damaged, c.damaged) << c.what;
    EXPECT_EQ(generations[0].IsWhole(), c.damaged.empty()) << c.what;
  }
}

TEST_F(SaveStore, AGenerationOfTheFirstManifestsWithoutSizesStillLoads) {
  Play(7);
  ASSERT_TRUE(Saves().Save());
  const std::string saved = Everything();
  const auto manifest = Saves().PathOf(SaveGenerations::ManifestName);
  const std::string text = *ReadFile(manifest);
  std::string hashes;
  for (const auto line : Split(text, '\n')) {
    if (!line.empty() && !line.starts_with("#")) hashes += fmt::format("{}\n", line);
  }
  // One hash for each of the ten files, and an eleventh, empty piece after the last newline.
  ASSERT_EQ(Split(hashes, '\n').size(), 11u);
  ReplaceFile(manifest, hashes);
  ReadFilesAgain();
  EXPECT_FALSE(Saves().IsDamaged());
  EXPECT_EQ(Everything(), saved);
  EXPECT_EQ(Saves().PathOf(SaveGenerations::ManifestName), manifest) << "it was taken for a damaged one";
}

// Before a start has set the damaged one aside, as when the title saves a file before loading.
TEST_F(SaveStore, ASaveWhileANewerDamagedGenerationIsOnTheDiskComesAfterItAndKeepsIt) {
  Play(7);
  ASSERT_TRUE(Saves().Save());
  Play(8);
  ASSERT_TRUE(Saves().Save());
  const auto newest = Saves().PathOf(LocalPlayer::FileName).parent_path();
  FlipAByte(newest / LocalHeroBox::FileName);
  const auto damaged = FilesUnder(newest);
  Saves().GameSettings()->ChangeLocalizeMode(LocalizeMode::English);
  const auto settings = Saves().GameSettings()->ToBytes();
  Saves().Unload();

  testing::internal::CaptureStderr();
  // Just one file is given. The other nine have to come from the newest whole generation, the one
  // with 7 gold, and not from the damaged one with 8.
  ASSERT_TRUE(Saves().SaveFile(LocalGameSettings::FileName, settings));
  testing::internal::GetCapturedStderr();
  const auto written = Saves().PathOf(LocalPlayer::FileName).parent_path();
  EXPECT_GT(std::stoi(written.filename().string()), std::stoi(newest.filename().string()));
  EXPECT_EQ(FilesUnder(newest.string() + ".damaged1"), damaged);

  ReadFilesAgain();
  EXPECT_EQ(Saves().Player()->Gold(), 7) << "the other files come from the whole one";
  EXPECT_EQ(Saves().GameSettings()->ToBytes(), settings);
}

TEST_F(SaveStore, OnlyAFolderNamedByANumberFromOneOnIsAGeneration) {
  Play(7);
  ASSERT_TRUE(Saves().Save());
  const auto saves = dataFolder.Path() / "saves";
  // These read as whole numbers but lie below one. The note in each folder shows later that no
  // save cleared it away.
  const char* const others[] = {"-1", "0", "00"};
  for (const char* name : others) {
    std::filesystem::create_directories(saves / name);
    ReplaceFile(saves / name / "note", name);
  }
  Play(8);
  ASSERT_TRUE(Saves().Save());
  for (const char* name : others) EXPECT_EQ(ReadFile(saves / name / "note"), name);
  ReadFilesAgain();
  EXPECT_EQ(Saves().Player()->Gold(), 8);
}

// No save numbers one so high: a restored backup, a synced folder or a hand put it there. The numbers after it must
// never wrap, nor a save go where no start reads it.
TEST_F(SaveStore, AFolderNumberedNearTheLastIntCostsNoSave) {
  constexpr int Last = std::numeric_limits<int>::max();
  const auto saves = dataFolder.Path() / "saves";
  // Copies at Last - 2 and Last - 1 are used as generations. At Last and beyond, a copy is set
  // aside although its content is whole, because no int could number the save that follows it. The
  // empty folder is set aside for its content.
  const struct {
    const char* what;
    std::string name;
    bool isCopy;
    bool isKeptAside;
  } cases[] = {
      {"an empty folder two below the last int", std::to_string(Last - 1), false, true},
      {"a whole copy three below the last int", std::to_string(Last - 2), true, false},
      {"a whole copy two below the last int", std::to_string(Last - 1), true, false},
      {"a whole copy at the last int", std::to_string(Last), true, true},
      {"a whole copy past any int", "99999999999", true, true},
  };
  testing::internal::CaptureStderr();
  for (const auto& c : cases) {
    Saves().Unload();
    std::filesystem::remove_all(saves);
    ReadFilesAgain();
    Play(7);
    ASSERT_TRUE(Saves().Save());
    Play(8);
    ASSERT_TRUE(Saves().Save());
    std::filesystem::create_directory(saves / c.name);
    if (c.isCopy) copy(Saves().PathOf(LocalPlayer::FileName).parent_path(), saves / c.name);

    // Three saves for each start carry the numbers over the top, for example from Last - 2 past
    // Last - 1, where the store has to go on with lower ones. Each save is read back at once. Gold
    // is 8 at the first start and 9 at the second.
    for (int start = 0; start < 2; ++start) {
      ReadFilesAgain();
      EXPECT_EQ(Saves().Player()->Gold(), 8 + start) << c.what << ", start " << start;
      for (int save = 0; save < 3; ++save) {
        Play(8 + start + 1);
        EXPECT_TRUE(Saves().Save()) << c.what << ", start " << start << ", save " << save;
        const std::string saved = Everything();
        const auto folder = Saves().PathOf(LocalPlayer::FileName).parent_path().filename().string();
        ReadFilesAgain();
        EXPECT_EQ(Everything(), saved) << c.what << ": a save in " << folder << " that the next start does not read";
      }
    }
    for (const auto& entry : std::filesystem::directory_iterator(saves)) {
      const auto name = entry.path().filename().string();
      // A number that wrapped would be negative, and its folder would begin with a minus sign.
      // Folders set aside begin with their number too.
      EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(name.front()))) << c.what << ": " << name;
    }
    EXPECT_EQ(exists(saves / (c.name + ".damaged1")), c.isKeptAside) << c.what;
  }
  testing::internal::GetCapturedStderr();
}

TEST_F(SaveStore, WhatIsNamedAsAGenerationButIsNoFolderOfItsOwnIsSetAsideAndNeverRead) {
  Play(7);
  ASSERT_TRUE(Saves().Save());
  const auto first = Saves().PathOf(LocalPlayer::FileName).parent_path();
  const auto elsewhere = dataFolder.Path() / "elsewhere";
  // This copy holds 7 gold and the newest save 8, so the gold read later tells whether the link
  // was followed.
  copy(first, elsewhere);
  Play(8);
  ASSERT_TRUE(Saves().Save());
  const int newest = std::stoi(Saves().PathOf(LocalPlayer::FileName).parent_path().filename().string());
  const auto saves = dataFolder.Path() / "saves";
  // A link to an earlier save, and a file where the next save would go.
  std::filesystem::create_directory_symlink(elsewhere, saves / std::to_string(newest + 1));
  ReplaceFile(saves / std::to_string(newest + 2), "a file");
  testing::internal::CaptureStderr();
  ReadFilesAgain();
  EXPECT_EQ(Saves().Player()->Gold(), 8) << "read through the link";
  Play(9);
  ASSERT_TRUE(Saves().Save());
  testing::internal::GetCapturedStderr();
  ReadFilesAgain();
  EXPECT_EQ(Saves().Player()->Gold(), 9);
  // The entry itself is renamed, so link and file keep their kind under the new name, and the
  // folder that the link leads to stays untouched.
  EXPECT_TRUE(is_symlink(saves / fmt::format("{}.damaged1", newest + 1)));
  EXPECT_TRUE(is_regular_file(saves / fmt::format("{}.damaged1", newest + 2)));
  EXPECT_TRUE(exists(elsewhere / LocalPlayer::FileName));
}

TEST_F(SaveStore, OnlyTheNewestFewDamagedGenerationsAreKept) {
  Play(7);
  ASSERT_TRUE(Saves().Save());
  const auto saves = dataFolder.Path() / "saves";
  const auto aside = [&saves] {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(saves)) {
      if (entry.path().filename().string().find(".damaged") != std::string::npos) {
        names.push_back(entry.path().filename().string());
      }
    }
    std::ranges::sort(names, {}, [](const std::string& name) { return std::stoll(name); });
    return names;
  };
  // Set aside long ago, before the numbers started again from the bottom: older than all the rest for its number.
  const std::string earlier = fmt::format("{}.damaged1", std::numeric_limits<int>::max() - 1);
  std::filesystem::create_directory(saves / earlier);
  const timespec longAgo[] = {{.tv_sec = 1'000'000'000, .tv_nsec = 0}, {.tv_sec = 1'000'000'000, .tv_nsec = 0}};
  // The highest number with the oldest time: choosing by number would keep this folder longest,
  // while the expected lists drop it first.
  ASSERT_EQ(utimensat(AT_FDCWD, (saves / earlier).c_str(), longAgo, 0), 0);
  std::vector<std::string> damaged = {earlier};
  testing::internal::CaptureStderr();
  for (std::size_t start = 1; start <= SaveGenerations::KeptAside + 2; ++start) {
    const auto newest = Saves().PathOf(LocalPlayer::FileName).parent_path();
    const int next = std::stoi(newest.filename().string()) + 1;
    // A copy of the newest save under the next number, with one bit flipped, is what the next
    // start finds as its newest and sets aside.
    copy(newest, saves / std::to_string(next));
    FlipAByte(saves / std::to_string(next) / LocalItemBox::FileName);
    damaged.push_back(fmt::format("{}.damaged1", next));
    ReadFilesAgain();
    ASSERT_TRUE(Saves().Save());
    // With the old folder at the front, start + 1 folders have been set aside by now, of which at
    // most KeptAside remain. The last ones are taken in the order of setting aside and only then
    // sorted by number, to match the helper above.
    const auto kept = std::min(start + 1, SaveGenerations::KeptAside);
    auto newestAside = std::vector(damaged.end() - static_cast<std::ptrdiff_t>(kept), damaged.end());
    std::ranges::sort(newestAside, {}, [](const std::string& name) { return std::stoll(name); });
    EXPECT_EQ(aside(), newestAside) << "after " << start << " damaged starts";
  }
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(Saves().Player()->Gold(), 7);
}

TEST_F(SaveStore, AFolderOfTheOlderLayoutIsReadAndReplacedByTheSecondSave) {
  Play(7);
  const std::string played = Everything();
  const auto& s = Saves();
  const std::pair<std::string_view, std::string> loose[] = {
      {LocalPlayer::FileName, s.Player()->ToBytes()},
      {LocalHeroBox::FileName, s.HeroBox()->ToBytes()},
      {LocalCollectiveEquipBox::FileName, s.CollectiveEquipBox()->ToBytes()},
      {LocalItemBox::FileName, s.ItemBox()->ToBytes()},
      {LocalParty::FileName, s.Party()->ToBytes()},
      {LocalField::FileName, s.Field()->ToBytes()},
      {LocalComebackField::FileName, s.ComebackField()->ToBytes()},
      {LocalAchievement::FileName, s.Achievement()->ToBytes()},
      {LocalGameSettings::FileName, s.GameSettings()->ToBytes()},
      {LocalServerManages::FileName, s.ServerManages()->ToBytes()},
  };
  for (const auto& [name, bytes] : loose) ReplaceFile(dataFolder.Path() / name, bytes);
  ReadFilesAgain();
  EXPECT_EQ(Everything(), played);

  // The first save leaves the loose files as the only state to fall back to. The second has a
  // whole generation behind it, so they can go.
  ASSERT_TRUE(Saves().Save());
  EXPECT_TRUE(exists(dataFolder.Path() / LocalPlayer::FileName)) << "kept as the fallback";
  ASSERT_TRUE(Saves().Save());
  for (const auto& [name, bytes] : loose) EXPECT_FALSE(exists(dataFolder.Path() / name)) << name;
  ReadFilesAgain();
  EXPECT_EQ(Everything(), played);
}

TEST_F(SaveStore, NoCutOrFlippedBitStopsABoot) {
  Play(7);
  ASSERT_TRUE(Saves().Save());
  testing::internal::CaptureStderr();
  for (int round = 0; round < 20; ++round) {
    // Each round saves the same state anew and spoils every file of that generation, so the start
    // has to go back to the one before and gold stays 7.
    ASSERT_TRUE(Saves().Save());
    for (const auto& path : SavedFiles()) {
      std::string bytes = *ReadFile(path);
      const int at = Random::Range(0, static_cast<int>(bytes.size()));
      // Even rounds cut the file at a random length, down to 0 bytes; odd rounds flip one of the 8
      // bits of a random byte. The cast to void gives both arms the same type.
      round % 2 == 0 ? bytes.resize(at) : void(bytes[at] ^= 1 << Random::Range(0, 8));
      ReplaceFile(path, bytes);
    }
    ReadFilesAgain();
    EXPECT_EQ(Saves().Player()->Gold(), 7);
    EXPECT_FALSE(Saves().Field()->FieldInfo()->IsComebackField());
  }
  EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("is damaged"));
}

TEST_F(SaveStore, AProcessKilledWhileSavingLeavesOneWholeSave) {
  Play(7);
  ASSERT_TRUE(Saves().Save());
  for (int round = 0; round < 30; ++round) {
    const pid_t saver = fork();
    ASSERT_GE(saver, 0);
    if (saver == 0) {
      // The child has inherited the models in memory. Going on from the gold keeps the marks
      // rising by one, which PlaysByFile needs.
      for (int mark = Saves().Player()->Gold() + 1;; ++mark) {
        Play(mark);
        if (!Saves().Save()) break;
      }
      // Reached only when a save fails. _exit ends the child here, so that it neither runs the
      // rest of the tests nor flushes the parent's buffered output a second time.
      _exit(1);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(Random::Range(2000, 20000)));
    kill(saver, SIGKILL);
    waitpid(saver, nullptr, 0);
    ReadFilesAgain();
    const auto plays = PlaysByFile();
    // Which save survived is left open; the five counts just have to agree. 3, 3, 3, 2, 3 would
    // mean files from two saves.
    ASSERT_EQ(std::ranges::count(plays, plays.front()), plays.size()) << testing::PrintToString(plays);
  }
}

TEST_F(SaveStore, ASaveThatTheDiskCannotTakeIsFalseAndLeavesTheLastOneWhole) {
  test::OwnDisk disk(2);
  if (!disk.WhyNotMounted().empty()) GTEST_SKIP() << disk.WhyNotMounted();
  ASSERT_NO_FATAL_FAILURE(SaveOnceIn(disk.Path()));
  const std::string saved = Everything();
  const struct {
    const char* what;
    std::function<void()> spoil, mend;
  } cases[] = {
      {"full", [&] { disk.Fill(); }, [&] { disk.Free(); }},
      {"room for a file or two",
       [&] {
         // Giving back 8192 bytes of the full disk lets a save begin and then run out of room
         // partway.
         disk.Fill();
         std::filesystem::resize_file(disk.Path() / "filler",
                                      std::filesystem::file_size(disk.Path() / "filler") - 8192);
       },
       [&] { disk.Free(); }},
      {"read-only", [&] { disk.SetReadOnly(true); }, [&] { disk.SetReadOnly(false); }},
  };
  testing::internal::CaptureStderr();
  for (const auto& c : cases) {
    Play(8);
    c.spoil();
    EXPECT_FALSE(Saves().Save()) << c.what;
    EXPECT_FALSE(Saves().Player()->Save()) << c.what;
    c.mend();
    ReadFilesAgain();
    EXPECT_EQ(Everything(), saved) << c.what;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(disk.Path())) {
      EXPECT_FALSE(entry.path().string().ends_with(".draft") || entry.path().string().ends_with(".tmp"))
          << c.what << ": " << entry.path();
    }
  }
  EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("Progress was not saved"));
  Play(8);
  EXPECT_TRUE(Saves().Save());
}

// Models a power cut at the moment that a save has answered, before the kernel writes anything back on its own.
TEST_F(SaveStore, WhatASaveAnsweredTrueForSurvivesAPowerCut) {
  test::CuttableDisk disk(32);
  if (!disk.WhyNotMounted().empty()) GTEST_SKIP() << disk.WhyNotMounted();
  ASSERT_NO_FATAL_FAILURE(SaveOnceIn(disk.Path()));
  // Puts the first play on the disk for certain, so that only the two saves after it are at stake:
  // one of all models and one of the player alone.
  sync();  // long ago
  Play(8);
  ASSERT_TRUE(Saves().Save());
  Saves().Player()->SetGold(99);
  ASSERT_TRUE(Saves().Player()->Save());
  const std::string saved = Everything();

  SetDataFolder(disk.Cut());
  ReadFilesAgain();
  EXPECT_EQ(Everything(), saved);
}

TEST_F(SaveStore, CheckpointsKeepTheLastSyncedSaveForWhenAPowerCutTearsThem) {
  Play(7);
  ASSERT_TRUE(Saves().Save());
  const std::string synced = Everything();
  const auto syncedFolder = LocalPlayer::LocalStoragePath().parent_path();
  // Repeated checkpoints would push the synced save out if old generations were dropped by count
  // alone.
  for (int hit = 1; hit <= 5; ++hit) {
    Saves().ComebackField()->StorePartyHp(1.0f / static_cast<float>(hit), 1);
    ASSERT_TRUE(Saves().ComebackField()->SaveCheckpoint());
  }
  ASSERT_TRUE(exists(syncedFolder));
  testing::internal::CaptureStderr();
  for (const auto& generation : std::filesystem::directory_iterator(dataFolder.Path() / "saves")) {
    // With this file damaged everywhere but in the synced folder, no checkpoint is whole and the
    // start has to go back past them all.
    if (generation.path() != syncedFolder) FlipAByte(generation.path() / LocalComebackField::FileName);
  }
  ReadFilesAgain();
  EXPECT_EQ(Everything(), synced);
  testing::internal::GetCapturedStderr();
}

TEST_F(SaveStore, ATransferBringsAllThatWasSavedButTheDevicesIdentity) {
  Play(7);
  ASSERT_TRUE(Saves().Save());
  const std::string sent = AllButThePlayer();
  // Played but not saved: the bundle has to carry the 7 on the disk, while the id that stays on
  // the device is the 8 in memory.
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
  // Only one entry is spoiled, so the others would load, yet none of them may be applied. The
  // noise is too short for one AES block and cannot be decrypted, while null decrypts but gives no
  // model.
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
