#pragma once

#include "data/master/rows/master_data_model.h"

namespace data {

/// A picture story.
struct MasterStoryGroup : MasterDataModel {
  /// It is told only in runs of this category's heroes; 0 for any.
  int masterHeroCategoryID = 1000100;
  int storyNameTextID = 0;
  bool oneTime = true;
  /// The loops of the stage in which it is told; empty for any.
  std::vector<int> loopCount;
  std::vector<int> storyIDs;
  FIELDS_WITH(MasterDataModel, masterHeroCategoryID, storyNameTextID, oneTime, loopCount, storyIDs)
};

/// One page of a picture story.
struct MasterStory : MasterDataModel {
  /// Below "Story/".
  std::string bgFileName;
  int storyTextID = 0;
  int displaySec = 5;
  FIELDS_WITH(MasterDataModel, bgFileName, storyTextID, displaySec)
};

/// Three lines that a hero says on a floor.
struct MasterConversation : MasterDataModel {
  int masterHeroID = 1000100;
  int textID0 = 0;
  int textID1 = 0;
  int textID2 = 0;
  /// 0: on any floor. 1: once in a run. 2: on the floor numbered `variationParameter`. 3: from that floor on.
  int variation = 0;
  int variationParameter = 0;
  FIELDS_WITH(MasterDataModel, masterHeroID, textID0, textID1, textID2, variation, variationParameter)
};

}  // namespace data
