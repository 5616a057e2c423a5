/*
 * Plays sounds by master id over a fixed pool of audio sources. Play only checks and queues a
 * request; EachFrame frees finished channels, places due requests, advances fades, starts new
 * sounds and moves loop points. A channel is either in availableAudioSources or held by a sound in
 * one of the five lists: BGM, ME, SE (with voices) and the two fading ones. GiveChannel and
 * StopSound are the two ways between them, so a list must not be changed around them.
 */
#include "frame/sound/sound_manager.h"

#include <algorithm>
#include <climits>

#include "data/master/master_loader.h"
#include "data/master/rows/sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/core/enum_names.h"
#include "engine/core/pending.h"
#include "engine/core/strings.h"
#include "engine/scene/component_type.h"
#include "engine/scene/engine.h"
#include "frame/resources/resource_preloader.h"

namespace frame {

using data::MasterSoundCategory;
using data::MasterSoundUseCase;

REGISTER_COMPONENT(SoundManager)

namespace {

/// A fade reaches silence after this long, whatever its duration.
constexpr float FadeToSilenceSeconds = 0.5f;

struct Playable {
  std::string address;
  MasterSoundCategory category;
  MasterSoundUseCase useCase;

  bool IsPreloaded() const { return ResourcePreloader::Instance()->IsPreloaded(address); }
};

/// None for an id without a row or a row without an asset.
std::optional<Playable> FindPlayable(int masterSoundId) {
  // An asset name of nothing but blanks counts as none.
  const auto row = data::MasterLoader::LoadSound(masterSoundId);
  if (!row || Trim(row->assetName).empty()) return std::nullopt;
  return Playable{Sound::GetAddressPath(row->assetName), row->category, row->useCase};
}

auto HasId(int soundId) {
  return [soundId](const std::shared_ptr<Sound>& sound) { return sound->UniqueSoundId() == soundId; };
}

// A copy, so that the caller may stop sounds, and so erase them from the list, while walking it.
SoundManager::SoundList LastFirst(const SoundManager::SoundList& list) { return {list.rbegin(), list.rend()}; }

}  // namespace

void SoundManager::OnCreateSingleton() {
  // The pool is filled only here. Later a request without a free channel must take one from
  // another sound or be dropped.
  for (int i = 0; i < MaxSoundChannel; ++i) availableAudioSources.push_back(GetNode().AddComponent<AudioSource>());
  Engine::OnPause().Add(Bind([this](bool paused) { isApplicationPaused = paused; }));
}

void SoundManager::Reset() {
  // Voice is not named, since StopAll sends it to the same call as SE.
  for (const auto category : {MasterSoundCategory::SE, MasterSoundCategory::ME, MasterSoundCategory::BGM}) {
    StopAll(category, false);
  }
  soundQueues.clear();
  ClearCacheAll();
  // Must come last: StopAll and ClearCache do nothing once this is false.
  isInitialized = false;
}

// The callback gets false before initialization or for an id with nothing to play, and true at
// once if the asset is already loaded. In these cases it runs before Preload returns.
void SoundManager::Preload(int masterSoundId, Action<bool> onPreloadFinished) {
  const auto playable = isInitialized ? FindPlayable(masterSoundId) : std::nullopt;
  if (!playable) return onPreloadFinished(false);
  if (playable->IsPreloaded()) return onPreloadFinished(true);
  CacheOf(playable->useCase).Preload(playable->address, GetNode(), std::move(onPreloadFinished));
}

Routine SoundManager::Preload(int masterSoundId) {
  const Pending<bool> preloaded;
  Preload(masterSoundId, preloaded);
  // Waits for the callback whatever its result, so a failed preload also ends the routine; ask
  // IsPreloaded to tell them apart.
  co_await preloaded;
}

bool SoundManager::IsPreloaded(int masterSoundId) const {
  const auto playable = isInitialized ? FindPlayable(masterSoundId) : std::nullopt;
  return playable && playable->IsPreloaded();
}

void SoundManager::Unload(int masterSoundId) {
  // This check also guarantees that FindPlayable below yields a value.
  if (!IsPreloaded(masterSoundId)) return;
  const auto playable = FindPlayable(masterSoundId);
  CacheOf(playable->useCase).Unload(playable->address);
}

void SoundManager::ClearCache(MasterSoundUseCase useCase) {
  if (isInitialized) CacheOf(useCase).Clear();
}

void SoundManager::ClearCacheAll() {
  for (const auto useCase : AllValuesOf<MasterSoundUseCase>()) ClearCache(useCase);
}

// Returns the id to pass to Stop, or Refused. The sound is not heard yet: it waits in soundQueues
// until EachFrame finds its delay over and a channel for it.
int SoundManager::Play(int masterSoundId, bool fadeout, float fadeoutDuration) {
  if (!isInitialized || isSoundOffMode) return Refused;
  const auto playable = FindPlayable(masterSoundId);
  if (!playable || !IsAllowed(playable->category) || !playable->IsPreloaded()) return Refused;

  if (playable->category == MasterSoundCategory::BGM) {
    if (!soundsBGM.empty()) {
      // Asking for the music that is already playing leaves it running instead of restarting it.
      if (soundsBGM.front()->MasterSoundId() == masterSoundId) return Refused;
      // The old music goes at the request, not when the new one is placed, so a delay on the new
      // music is heard as a gap.
      StopSound(soundsBGM.front(), soundsBGM, fadeout, fadeoutDuration);
    }
    // Only the latest music request may wait: asking for B and then C before either is placed
    // leaves just C.
    std::erase_if(soundQueues, [](const auto& request) { return request->IsBGM(); });
  }
  soundQueues.push_back(std::make_shared<Sound>(++uniqueSoundId, masterSoundId, playable->address));
  return uniqueSoundId;
}

void SoundManager::PreloadAndPlay(int masterSoundId, bool fadeout, float fadeoutDuration) {
  Preload(masterSoundId, Bind([=, this](bool isPreloaded) {
            // Play repeats its own checks when the load ends, so a sound switched off meanwhile
            // stays silent. The id is not passed on to the caller.
            if (isPreloaded) Play(masterSoundId, fadeout, fadeoutDuration);
          }));
}

void SoundManager::EachFrame() {
  // Nothing is judged finished during a pause, when a channel may report that it is not playing.
  if (!isInitialized || isApplicationPaused || isSoundOffMode) return;
  // Finished sounds go first, to free channels for the requests. It must also run before new ones
  // are placed: a sound that has a channel but has not started yet would look finished and be
  // removed.
  RemoveFinishedSounds();
  PlaceRequests();
  UpdateFades(soundsBGMFading);
  UpdateFades(soundsOtherFading);
  for (const auto& sound : AllSounds()) {
    if (sound->IsWaitingForAudioSourceSetup()) PlaySound(*sound);
  }
  for (const SoundList* music : {&soundsBGM, &soundsBGMFading}) {
    for (const auto& sound : *music) sound->UpdateLoopPoint();
  }
}

void SoundManager::RemoveFinishedSounds() {
  // The fading lists are left out, since UpdateFades ends those sounds by their time.
  for (SoundList* list : {&soundsSE, &soundsME, &soundsBGM}) {
    for (const auto& sound : LastFirst(*list)) {
      if (!sound->IsPlaying()) StopSound(sound, *list);
    }
  }
}

void SoundManager::PlaceRequests() {
  // Sorting a copy leaves the queue in request order and lets entries be erased from it during the
  // loop. Within a category the smaller priority number is placed first, and so gets a free
  // channel first.
  SoundList requests = soundQueues;
  std::stable_sort(requests.begin(), requests.end(), Sound::Comparer);
  for (const auto& request : requests) {
    if (!request->IsPlayingTime()) continue;
    // A due request leaves the queue whether or not it finds a channel. An effect that finds none
    // is dropped, not tried again later, when it would no longer fit the action.
    std::erase(soundQueues, request);
    if (request->IsBGM()) PlaceMusic(request);
    if (request->IsME()) PlaceEffect(request, soundsME);
    if (request->IsSEOrVoice()) PlaceEffect(request, soundsSE);
  }
}

void SoundManager::PlaceMusic(const std::shared_ptr<Sound>& request) {
  const auto isSameTrack = [&request](const auto& sound) {
    return sound->AssetAddressPath() == request->AssetAddressPath();
  };
  if (std::any_of(soundsBGM.begin(), soundsBGM.end(), isSameTrack)) return;
  for (const auto& fading : LastFirst(soundsBGMFading)) {
    // Going from track A to B and back to A can find A still fading. That one is ended, so that
    // the track is not heard twice over itself.
    if (isSameTrack(fading)) StopSound(fading, soundsBGMFading);
  }

  // Accepted music always plays: dropping it would leave a whole scene silent.
  for (SoundList* lesser : {&soundsBGMFading, &soundsOtherFading, &soundsSE, &soundsME, &soundsBGM}) {
    // The lists run from the least missed to the most, and a sound is stopped only while no
    // channel is free. INT_MIN as the bound lets nearly every priority be taken.
    if (availableAudioSources.empty()) StopLowestPrioritySound(*lesser, INT_MIN);
  }
  if (!availableAudioSources.empty()) GiveChannel(request, soundsBGM);
}

void SoundManager::PlaceEffect(const std::shared_ptr<Sound>& request, SoundList& list) {
  const SameSoundVerdict verdict = CanAddedSoundList(list, *request);
  // Stopping the replaced sound returns its channel to the pool, so the check below finds one
  // free.
  if (verdict.replaced) StopSound(verdict.replaced, list);
  const bool hasChannel = availableAudioSources.empty() ? verdict.retry && StealChannel(*request) : verdict.can;
  if (hasChannel) GiveChannel(request, list);
}

SoundManager::SameSoundVerdict SoundManager::CanAddedSoundList(const SoundList& list, const Sound& request) {
  const bool isPurge = request.IsExclusive();
  std::shared_ptr<Sound> oldest;
  // Counts the request itself, so it is still 1 at the end when no sound with the same asset is in
  // the list.
  int count = 1;
  for (const auto& live : list) {
    if (live->AssetAddressPath() != request.AssetAddressPath()) continue;
    // An exclusive sound is refused while the same asset is live. Equal request times mean that it
    // was asked for twice in one frame, and playing both would only make it louder.
    if (isPurge || live->RequestTime() == request.RequestTime()) return {};
    ++count;
    if (live->RequestTime() < (oldest ? oldest->RequestTime() : request.RequestTime())) oldest = live;
    if (request.ExistsNumberOfSameSound() > count) return {.can = true, .replaced = oldest, .retry = true};
  }
  return {.can = count == 1, .retry = !isPurge};
}

bool SoundManager::StealChannel(const Sound& request) {
  // Fading effects go first, then less important SE and voices; only an ME may also take from the
  // ME list. Music is never stopped for an effect.
  return StopLowestPrioritySound(soundsOtherFading, 0) || StopLowestPrioritySound(soundsSE, request.Priority()) ||
         (request.IsME() && StopLowestPrioritySound(soundsME, request.Priority()));
}

// The largest number is the least important. A bound of 3 lets a sound of priority 5 be stopped
// but spares one of 3, so equals do not push each other out. Among equals the first in the list
// goes.
bool SoundManager::StopLowestPrioritySound(SoundList& list, int minimunPriority) {
  const auto matters = [](const auto& a, const auto& b) { return a->Priority() < b->Priority(); };
  const auto least = std::max_element(list.begin(), list.end(), matters);
  if (least == list.end() || (*least)->Priority() <= minimunPriority) return false;
  StopSound(*least, list);
  return true;
}

// Needs a free channel, which both callers make sure of first. The sound starts later in the same
// EachFrame.
void SoundManager::GiveChannel(const std::shared_ptr<Sound>& request, SoundList& list) {
  request->AssignAudioSource(availableAudioSources.back());
  availableAudioSources.pop_back();
  list.push_back(request);
}

void SoundManager::UpdateFades(SoundList& list) {
  for (const auto& sound : LastFirst(list)) {
    const float elapsed = Time::Now() - sound->FadeoutStartTime();
    if (elapsed >= sound->FadeoutDuration()) {
      StopSound(sound, list);
    } else {
      // A quarter of a second into the fade, a volume percent of 0.8 gives 0.4. A duration of 0.2
      // ends the sound while it is still at about 60 percent of its volume.
      sound->ChangeVolumePercent((1 - elapsed / FadeToSilenceSeconds) * VolumePercentOf(*sound));
    }
  }
}

void SoundManager::PlaySound(Sound& sound) {
  const auto origin = CacheOf(sound.UseCase()).GetParameterCopy(sound.AssetAddressPath(), GetNode());
  // The sound then stays silent, and the next RemoveFinishedSounds takes its channel back from a
  // live list.
  if (!origin) return;
  sound.Stop();
  sound.SetupAudioSourceParameter(*origin, VolumePercentOf(sound));
  sound.Play();
}

void SoundManager::Stop(int soundId, bool fadeout, float fadeoutDuration) {
  // A negative duration asks for the default.
  const float duration = fadeoutDuration < 0 ? DefaultFadeoutDuration : fadeoutDuration;
  if (StopSE(soundId, fadeout, duration) || StopME(soundId, fadeout, duration) || StopBGM(soundId, fadeout, duration)) {
    return;
  }
  // Ids are unique, so the search ends at the first list that has it. The queue comes last and
  // covers a request that has not started.
  if (!StopBGMFading(soundId) && !StopOtherFading(soundId)) std::erase_if(soundQueues, HasId(soundId));
}

void SoundManager::StopAll(MasterSoundCategory category, bool fadeout) {
  if (!isInitialized) return;
  switch (category) {
    // Music that is already fading is dealt with first, so that what StopAllBGM sets fading is not
    // caught as well.
    case MasterSoundCategory::BGM: StopAllBGMFading(); return StopAllBGM(fadeout, DefaultFadeoutDuration);
    case MasterSoundCategory::ME: return StopAllME(fadeout, DefaultFadeoutDuration);
    case MasterSoundCategory::Voice:
    case MasterSoundCategory::SE: return StopAllSE(fadeout, DefaultFadeoutDuration);
    case MasterSoundCategory::ALL:
      // ALL cuts everything that holds a channel at once and ignores fadeout.
      for (SoundList* list : {&soundsBGM, &soundsME, &soundsSE, &soundsBGMFading, &soundsOtherFading}) {
        StopAllIn(*list, false, 0);
      }
  }
}

// Takes the pointer by value because callers pass an element of the list itself, which the erase
// would otherwise destroy under it. With a fade, the sound keeps its channel in a fading list
// until UpdateFades ends it; without one, the channel is free on return.
void SoundManager::StopSound(std::shared_ptr<Sound> sound, SoundList& list, bool fadeout, float duration) {
  std::erase(list, sound);
  if (fadeout) {
    sound->StartFadeout(Time::Now(), duration);
    (sound->IsBGM() ? soundsBGMFading : soundsOtherFading).push_back(std::move(sound));
    return;
  }
  sound->Stop();
  sound->ClearAudioClip();
  availableAudioSources.push_back(sound->Source());
}

bool SoundManager::StopIn(SoundList& list, int soundId, bool fadeout, float duration) {
  const auto found = std::find_if(list.begin(), list.end(), HasId(soundId));
  if (found == list.end()) return false;
  StopSound(*found, list, fadeout, duration);
  return true;
}

// Ends because StopSound takes each sound out of the list. With fadeout, the list must not be the
// fading list the sound moves to, or it would never empty.
void SoundManager::StopAllIn(SoundList& list, bool fadeout, float duration) {
  while (!list.empty()) StopSound(list.back(), list, fadeout, duration);
}

void SoundManager::ChangeVolumePercent(MasterSoundCategory category, float percent) {
  if (category == MasterSoundCategory::ALL) return;
  const bool isMusic = category == MasterSoundCategory::BGM || category == MasterSoundCategory::ME;
  const bool isVoice = category == MasterSoundCategory::Voice;
  (isMusic ? volumePercentBGM : isVoice ? volumePercentVoice : volumePercentSE) = percent;
  for (const SoundList* list : {isMusic ? &soundsBGM : &soundsSE, isMusic ? &soundsBGMFading : &soundsOtherFading}) {
    for (const auto& sound : *list) {
      // Voices and SE share their lists but not their volume, so only the matching kind is
      // changed.
      if (sound->IsVoice() == isVoice) sound->ChangeVolumePercent(percent);
    }
  }
}

std::vector<std::string> SoundManager::GetPlayingSounds() const {
  std::vector<std::string> addresses;
  for (const SoundList* list : {&soundsBGM, &soundsBGMFading, &soundsOtherFading, &soundsSE, &soundsME}) {
    for (const auto& sound : LastFirst(*list)) addresses.push_back(sound->AssetAddressPath());
  }
  return addresses;
}

SoundManager::SoundList SoundManager::AllSounds() const {
  SoundList all;
  for (const SoundList* list : {&soundsSE, &soundsME, &soundsBGM, &soundsBGMFading, &soundsOtherFading}) {
    all.insert(all.end(), list->begin(), list->end());
  }
  return all;
}

bool SoundManager::IsAllowed(MasterSoundCategory category) const {
  // ME follows the music's switch. Play asks this before queuing, and PlaceRequests does not ask
  // again.
  switch (category) {
    case MasterSoundCategory::BGM:
    case MasterSoundCategory::ME: return allowedBGM;
    case MasterSoundCategory::Voice: return allowedVoice;
    case MasterSoundCategory::SE: return allowedSE;
    default: return true;
  }
}

float SoundManager::VolumePercentOf(const Sound& sound) const {
  if (sound.IsVoice()) return volumePercentVoice;
  // BGM and ME share one volume.
  return sound.IsSE() ? volumePercentSE : volumePercentBGM;
}

SoundCache& SoundManager::CacheOf(MasterSoundUseCase useCase) {
  if (useCase == MasterSoundUseCase::Battle) return battleCache;
  // Use cases other than Battle and Home share the common cache.
  return useCase == MasterSoundUseCase::Home ? homeCache : commonCache;
}

std::optional<std::string> SoundManager::FirstAddress(const SoundList& list) {
  return list.empty() ? std::nullopt : std::optional(list.front()->AssetAddressPath());
}

}  // namespace frame
