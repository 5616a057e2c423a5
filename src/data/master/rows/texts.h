#pragma once

#include "data/master/rows/master_data_model.h"

namespace data {

/// One text in five languages. It may hold line breaks as "<br>" and the numbered markers "<1>", "<2>" and so on.
struct MasterText : MasterDataModel, IIncludedData {
  std::string japanease;
  std::string korean;
  std::string chineseTW;
  std::string chineseCN;
  std::string english;
  FIELDS_WITH(MasterDataModel, japanease, korean, chineseTW, chineseCN, english)
};

}  // namespace data
