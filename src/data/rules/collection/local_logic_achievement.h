#pragma once

#include "data/master/master_loader.h"
#include "data/save/player/local_achievement.h"
#include "data/save/store/local_model_loader.h"

namespace data {

struct LocalLogicAchievement {
  /// Makes sure that every hero of the tables has a record, before any run.
  static void Setup() { LocalModelLoader::Instance().Achievement()->Setup(MasterLoader::GetAllMasterHeroIds()); }
};

}  // namespace data
