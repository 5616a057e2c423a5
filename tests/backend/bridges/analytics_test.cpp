/*
 * Drives AnalyticsSender with typed inputs and checks the JSON lines that end up in the sink's
 * file. Nothing is mocked: SendServer writes through AnalyticsSink, and each test reads the file
 * back right after the call.
 */
#include <gmock/gmock.h>

#include "backend/bridges/analytics_sender.h"
#include "data/master/master_loader.h"
#include "data/master/rows/characters.h"
#include "engine/core/files.h"
#include "platform/analytics/analytics_sink.h"
#include "support/engine_test.h"

namespace backend {
namespace {

using platform::AnalyticsSink;
using testing::HasSubstr;
using Analytics = test::EngineTest;

TEST_F(Analytics, FoldsListsIntoTexts) {
  // Each cached hero gets a place in haveCharacters: the entry {2, 3, 2} fills the second place as
  // 32, while heroes 1 and 3, which have no entry, become "--".
  for (const int id : {1, 2, 3}) MasterLoader::CacheDataHero(id, std::make_shared<MasterHero>());
  AnalyticsSender::SendServer(
      AnalyticsSender::InputLogin{.equipInformations = {{7, 2, 5}, {8, 1, 1}}, .haveCharacters = {{2, 3, 2}}});
  AnalyticsSender::SendServer(AnalyticsSender::InputResult{.floorCount = 4,
                                                           .fieldId = 9,
                                                           .equipmentMasterSkillIds = std::vector(10, 123456789),
                                                           .partyInformation = {1, 2},
                                                           .playerParameter = {1500, 0.256f}});

  const std::string lines = ReadFile(AnalyticsSink::File()).value();
  EXPECT_THAT(lines, HasSubstr(R"("haveCharacters":"--,32,--","equipInformations":"7:2:5,8:1:1"}})"
                               "\n"));
  EXPECT_THAT(lines, HasSubstr(R"({"playerId":"","floorInfo":"4:9","fieldEnterCount":0,)"));
  // Ten nine-digit ids and nine commas make 99 characters; the text keeps the first 98 behind a
  // star.
  EXPECT_THAT(lines, testing::ContainsRegex(R"("\*(123456789,){9}12345678")"));
  EXPECT_THAT(lines,
              HasSubstr(R"("dropMaterials":"--","partyInformation":"--","playerParameter":"1500.00:0.26:0.00:)"));
}

TEST_F(Analytics, StartsANewFileWhenItIsFull) {
  // Filled to exactly MaxFileBytes, the file has no room for another event.
  ReplaceFile(AnalyticsSink::File(), std::string(AnalyticsSink::MaxFileBytes, '\n'));
  AnalyticsSender::SendServer(AnalyticsSender::InputServerErrorCode{1470});
  EXPECT_THAT(ReadFile(AnalyticsSink::File()).value(), testing::StartsWith(R"({"event":"Event08_ErrorCode")"));
}

}  // namespace
}  // namespace backend
