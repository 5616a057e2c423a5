#pragma once

#include "data/master/rows/master_data_model.h"

namespace data {

enum class MasterSoundCategory { BGM, ME, Voice, SE, ALL };
enum class MasterSoundUseCase { Common, Battle, Home };
enum class MasterSoundSameSoundMode { Overwrite, Purge };

/// A sound or a piece of music.
struct MasterSound : MasterDataModel, IIncludedData {
  std::string assetName;
  // The music's credit shows only when it has both.
  int titleMasterTextId = 0;
  int arrangerMasterTextId = 0;
  MasterSoundCategory category = MasterSoundCategory::BGM;
  /// The group that it is loaded with.
  MasterSoundUseCase useCase = MasterSoundUseCase::Common;
  MasterSoundSameSoundMode sameSoundMode = MasterSoundSameSoundMode::Overwrite;
  int maxNumber = 1;
  float delay = 0;
  int priority = 0;
  bool isOneShot = false;
  bool isRandomPitch = false;
  float minPitch = 0.9f;
  float maxPitch = 1.1f;
  float loopStartTime = 0;
  float loopEndTime = 0;
  // These hold over the two above when either is not 0.
  int loopStartTimeSamples = 0;
  int loopEndTimeSamples = 0;
  FIELDS_WITH(MasterDataModel, assetName, titleMasterTextId, arrangerMasterTextId, category, useCase, sameSoundMode,
              maxNumber, delay, priority, isOneShot, isRandomPitch, minPitch, maxPitch, loopStartTime, loopEndTime,
              loopStartTimeSamples, loopEndTimeSamples)
};

}  // namespace data
