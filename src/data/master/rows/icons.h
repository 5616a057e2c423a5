#pragma once

#include "data/master/rows/master_data_model.h"

namespace data {

/// An icon's picture, frame and background, all from one atlas.
struct MasterIcon : MasterDataModel {
  std::string atlasPath;
  std::string iconFileName;
  std::string frameFileName;
  std::string bgFileName;
  FIELDS_WITH(MasterDataModel, atlasPath, iconFileName, frameFileName, bgFileName)
};

}  // namespace data
