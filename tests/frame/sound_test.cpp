/*
 * Plays sounds through the sound manager and checks which of them keep a channel. Each test adds
 * its own sound rows, plays them over some frames and compares the request numbers returned by
 * Play() with those still live. Together they cover repeated sounds, busy channels, music fades,
 * delays, loops and the cache of copies.
 */
#include <gmock/gmock.h>

#include "data/master/master_loader.h"
#include "data/master/rows/sounds.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "frame/sound/sound_manager.h"
#include "support/game_test.h"

namespace frame {
namespace {

using data::MasterSound;
using enum data::MasterSoundCategory;
using testing::ElementsAre;

struct Sounds : test::StageTest {
  Sounds() { sound->StopAll(ALL, false); }

  /// Adds and preloads a long sound with an address of its own.
  int Add(data::MasterSoundCategory category, const std::function<void(MasterSound&)>& adjust = {}) {
    // A fresh id also gives a fresh address, so no two added sounds share a template or its
    // copies.
    const int id = ++lastId;
    auto row = std::make_shared<MasterSound>();
    row->assetName = std::to_string(id);
    row->category = category;
    if (adjust) adjust(*row);
    const std::string address = Sound::GetAddressPath(row->assetName);

    const Pack::Entry entry{"template", address, R"({"AudioSource": {"clip": "Prefab/Sound/Bgm/Title"}})"};
    Assets::Mount(Pack::Decode(Pack::Encode({&entry, 1})));
    // The row must be cached before Preload(), which is given nothing but the id.
    data::MasterLoader::CacheDataSound(id, row);
    Finish(sound->Preload(id));
    return id;
  }

  // Runs two frames after the request, so that it has been handled before a test looks at the live
  // sounds.
  int PlayNow(int id) {
    const int request = sound->Play(id, /*fadeout=*/true);
    RunFrames(2);
    return request;
  }

  std::vector<int> Playing() const {
    std::vector<int> requests;
    for (const auto& live : sound->AllSounds()) requests.push_back(live->UniqueSoundId());
    return requests;
  }

  Ref<SoundManager> sound = SoundManager::Instance();
  int lastId = 900000;
};

// Within one frame the first request wins in every mode. In a later frame Purge keeps the first,
// while Overwrite replaces it only if `maxNumber` is large enough: 2 is too few, 3 will do.
TEST_F(Sounds, ASecondCopyIsDroppedOrReplacesTheFirst) {
  const struct {
    data::MasterSoundSameSoundMode mode;
    int maxNumber;
    bool replaces;
  } cases[] = {{data::MasterSoundSameSoundMode::Purge, 5, false},
               {data::MasterSoundSameSoundMode::Overwrite, 2, false},
               {data::MasterSoundSameSoundMode::Overwrite, 3, true}};
  for (const auto& c : cases) {
    const int id = Add(SE, [&c](MasterSound& row) { row.sameSoundMode = c.mode, row.maxNumber = c.maxNumber; });
    const int first = sound->Play(id);
    PlayNow(id);
    EXPECT_THAT(Playing(), ElementsAre(first)) << "twice in one frame";
    const int second = PlayNow(id);
    EXPECT_THAT(Playing(), ElementsAre(c.replaces ? second : first));
    sound->StopAll(ALL, true);
  }
}

// A lower number is more important. The first sound and the loop fill all channels, so the second
// sound of priority 9 finds none less important than itself and is dropped. Priority 0 pushes out
// the first 9, and music gets a channel even at 99.
TEST_F(Sounds, WithAllChannelsBusyOnlyMusicAndMoreImportantSoundsGetOne) {
  const auto effect = [this](int priority) { return Add(SE, [=](MasterSound& row) { row.priority = priority; }); };
  const int least = PlayNow(effect(9));
  for (int i = 1; i < SoundManager::MaxSoundChannel; ++i) PlayNow(effect(1));
  const int dropped = PlayNow(effect(9));
  const int important = PlayNow(effect(0));
  const int music = PlayNow(Add(BGM, [](MasterSound& row) { row.priority = 99; }));
  EXPECT_THAT(Playing(), testing::IsSupersetOf({important, music}));
  EXPECT_THAT(Playing(), testing::Each(testing::Not(testing::AnyOf(least, dropped))));
}

TEST_F(Sounds, MusicFadesIntoOtherMusicAndComesBackWhileStillFading) {
  const int a = Add(BGM), b = Add(BGM);
  PlayNow(a);
  // Music that is already playing is not started again.
  EXPECT_EQ(sound->Play(a), SoundManager::Refused);
  PlayNow(b);
  EXPECT_EQ(sound->CurrentFadingBGM(), Sound::GetAddressPath(std::to_string(a)));
  // Asks for the first music while it is still fading out. After the fades only this new request
  // may be left, not the old copy of the same music.
  const int again = PlayNow(a);
  RunSeconds(0.6f);
  EXPECT_THAT(Playing(), ElementsAre(again));
}

// A sound stopped during its delay must never start, which the channel count of one confirms.
// Switching effects off refuses them but leaves music alone.
TEST_F(Sounds, HonourDelaysLoopPointsAndSwitches) {
  const int delayed = Add(SE, [](MasterSound& row) { row.delay = 0.2f; });
  sound->Stop(PlayNow(delayed));
  sound->SetAllowedSEMode(false);
  EXPECT_EQ(sound->Play(delayed), SoundManager::Refused);
  PlayNow(Add(BGM, [](MasterSound& row) { row.loopStartTime = 1, row.loopEndTime = 2; }));
  RunSeconds(2.25f);
  ASSERT_EQ(sound->GetAllPlayChannelCount(), 1);
  // The loop jumps from 2 back to 1, so after 2.25 seconds the music stands at 2.25 - 1 = 1.25.
  EXPECT_NEAR(sound->AllSounds().front()->Source()->TimeSeconds(), 1.25f, 0.05f);
}

// All 25 templates stay, but only 20 stopped copies do. The title music's copy was part of
// `before` and is evicted too, hence the one less: 44.
TEST_F(Sounds, TheCacheDestroysTheCopiesThatItEvicts) {
  const int before = sound->GetNode().ChildCount();
  for (int i = 0; i < 25; ++i) sound->Stop(PlayNow(Add(SE)));
  RunFrames();
  EXPECT_EQ(sound->GetNode().ChildCount() - before, 25 + 20 - 1) << "templates and copies, less the title music's copy";
}

}  // namespace
}  // namespace frame
