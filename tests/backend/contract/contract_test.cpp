/*
 * Checks the contract between game and server without a server: the rules for arguments, the text
 * of replies, and the helpers and records that read what arrives. ReportOf sends an argument
 * through the same two steps, validation and SetArgument, and gives the report of a refusal as
 * text, so the rules can be listed in one table. The other tests feed in small values, many of
 * them malformed, and expect a plain fallback instead of an exception.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "backend/contract/common.h"
#include "backend/contract/functions.h"
#include "backend/contract/server_meta.h"
#include "engine/core/field_values.h"
#include "protocol/wire_text.h"

namespace backend {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// The report of the first broken rule; empty when the argument is accepted.
template <class Param>
std::string ReportOf(std::string_view members) {
  // The case's members are laid over these two, so a row may leave the versions out or replace
  // them, as the one with appVersion "v" does. The rows without their own masterdataVersion show
  // that "1.0.a" is accepted.
  engine::Json arg = {{"masterdataVersion", "1.0.a"}, {"appVersion", "1.0.3(27)"}};
  arg.update(engine::ParseJson("{" + std::string(members) + "}"));
  try {
    Param param;
    // Validation comes first, so SetArgument works on members that have passed. An exception of
    // another type is not caught here and fails the test.
    ValidateAttribute::ValidateParam(param, arg, Param::IsIgnoreVersionCheck());
    param.SetArgument(arg);
    return "";
  } catch (const ErrorFunctionArgumentValidate& error) {
    return error.ReportMessage();
  }
}

TEST(Arguments, AreHeldToTheirRules) {
  // One instance of the template for each parameter type, so that the rows can hold them as plain
  // function pointers.
  const auto gacha = ReportOf<ExecuteGachaParam>, missions = ReportOf<ExecuteClearMissionParam>,
             done = ReportOf<ExecuteDoneMigrationParam>;
  // A whole number may come as text, but 1.5 is refused. An empty list breaks the list rule, while
  // a 0 inside a list breaks the rule for numbers. The length of a text is looked at before its
  // pattern: six kana fail the pattern, nine emoji already fail the length.
  const struct {
    std::string (*check)(std::string_view);
    std::string members;
    const char* report;
  } cases[] = {
      {gacha, R"("gachaId": "7", "consumeType": 3)", ""},
      {gacha, R"("gachaId": 1, "consumeType": 4)", "consumeType IsInt Error"},
      {gacha, R"("gachaId": 1.5, "consumeType": 1)", "gachaId IsInt Error"},
      {gacha, R"("consumeType": 1)", "gachaId IsDefined Error"},
      {gacha, R"("appVersion": "v")", "appVersion IsString Regex Error"},
      {missions, R"("clearMissionIds": [])", "clearMissionIds IsList Error"},
      {missions, R"("clearMissionIds": 5)", "clearMissionIds IsList Error"},
      {missions, R"("clearMissionIds": [1, 0])", "clearMissionIds IsInt Error"},
      {missions, R"("clearMissionIds": )" + engine::ToJsonText(std::vector(150, 1)), ""},
      {done, R"("migrationCode": "A1", "retryPassCode": null)", ""},
      {done, R"("migrationCode": "A1", "retryPassCode": "a-B_9")", ""},
      {done, R"("migrationCode": "A1", "retryPassCode": "a^")", "retryPassCode IsString Regex Error"},
      {done, R"("migrationCode": "ああああああ")", "migrationCode IsString Regex Error"},
      {done, R"("migrationCode": "😀😀😀😀😀😀😀😀😀")", "migrationCode IsString Length Error"},
      {ReportOf<ExecuteWakeUpParam>, R"("appVersion": null, "masterdataVersion": null)", ""},
      {ReportOf<ExecuteReleasePlayerStateParam>, R"("releaseState": 2)", ""},
      {ReportOf<ExecuteReleasePlayerStateParam>, R"("releaseState": "battlecontinue")",
       "releaseState Enum Error. No value has that name."},
  };
  for (const auto& c : cases) EXPECT_EQ(c.check(c.members), c.report) << c.members;
}

TEST(Envelope, EnumsTravelAsNamesAndAnErrorCarriesNothing) {
  // An absent version is written as null rather than left out, and the enum goes out under its
  // name instead of its number.
  EXPECT_EQ(
      ToWireText(ExecuteConsumeCurrencyParam{{std::nullopt, "1"}, ConsumeCurrencyType::BattleContinueTicket, "h"}),
      R"({"masterdataVersion":null,"appVersion":"1","consumeCurrencyType":"BattleContinueTicket","hash":"h"})");

  // The error belongs to another function than the return type, which shows that the two are
  // independent. The fields of the result stay null.
  const auto text =
      ReturnBase::CreateError<ExecuteGachaReturn>({}, ErrorExecuteReceiveMigrationInvalidRetry("x")).ToText();
  EXPECT_THAT(text, HasSubstr(R"("responseCode":2014005,"errorMessage":"通信エラーです",)"
                              R"("divelopErrorMessage":"リトライパスコードが一致しない","reportMessage":"x")"));
  EXPECT_THAT(text, HasSubstr(R"("updatedVirtualCurrency":null,"lottyResult":null)"));
}

TEST(Common, TheLotterySkipsWhatHasNoWeight) {
  // One unit of weight covers 1000 of the roll, and a roll equal to the running total still
  // belongs to the item: 1000 gives item 2, and 1001 gives item 4. With a total of 0, item 1 would
  // catch the roll 0 if it were not skipped.
  const LotteryItem items[] = {{1, 0}, {2, 1}, {3, 0}, {4, 1}};
  for (const auto& [roll, id] : {std::pair{0, 2}, {1000, 2}, {1001, 4}, {1999, 4}})
    EXPECT_EQ(Common::LotteryItemAt(items, roll), id);
  // With nothing to draw from, the answer is -1, not an item.
  EXPECT_EQ(Common::lottely({}), -1);
}

TEST(Common, VersionsAndHexadecimals) {
  // The number is major * 10000 + minor * 100 + patch, so 1.2.3 becomes 10203 and the build in
  // brackets is left out.
  EXPECT_EQ(Common::VersionToNumber("1.2.3(45)"), 10203);
  EXPECT_EQ(Common::VersionToNumber("1.2-beta", /*untilMinor=*/true), 102);
  // A part of 100 runs over into the next one: 10000 + 100 * 100 is 20000, the same as for 2.0.0.
  EXPECT_EQ(Common::VersionToNumber("1.100.0"), 20000);
  // The last text would give 9999990000, more than 32 bits hold, and yields no number just like
  // the malformed ones.
  for (const char* text : {"", "1.2", "1.x.3", "999999.0.0"}) EXPECT_FALSE(Common::VersionToNumber(text)) << text;
  // The digits are paired from the right and the result is in capitals. The second case has its
  // top bit set and needs the full 64 bits.
  EXPECT_EQ(Common::XorConvert("ff", "0F"), "F0");
  EXPECT_EQ(Common::XorConvert("8000000000000001", "1"), "8000000000000000");
}

TEST(ServerMeta, MalformedValuesRestrictNobody) {
  // The mode and the maximum cannot be read and count as not set, but the minimum beside them
  // still holds: 1.2.3 itself is accepted and 1.2.2 is refused.
  const auto meta = ServerMeta::FromTitleData(
      {{"MaintenanceMode", "yes"}, {"AndroidAppVersionMax", "soon"}, {"AndroidAppVersionMin", "1.2.3"}});
  EXPECT_FALSE(meta.IsMaintenanceFor("A"));
  EXPECT_FALSE(meta.RefusesAppVersion("99.0.0(1)"));
  EXPECT_FALSE(meta.RefusesAppVersion("1.2.3(45)"));
  EXPECT_TRUE(meta.RefusesAppVersion("1.2.2(45)"));
}

TEST(Records, GiftsAndItemsSurviveAnyData) {
  // Spaces around names and values are trimmed. Of the reward ids 7 is kept and -1 is dropped.
  const GiftMessageItem gift(R"({" PaidJem ": " 50 ", "MasterRewardId3": "7", "MasterRewardId1": "-1"})");
  EXPECT_EQ(gift.paidJem, 50);
  EXPECT_THAT(gift.GetGrantMasterRewardIds(), ElementsAre(7));
  EXPECT_FALSE(GiftMessageItem(R"({"CategoryTag": "2"})").HasGiftItem());
  EXPECT_TRUE(GiftMessageItem::ValidateFormat(R"({"Other": "x"})"));
  // No data, a list, and a ticket that is no number all fail the format, and reading them anyway
  // gives an empty gift.
  for (const char* data : {"", "[1]", R"({"GachaTicket": "x"})"}) {
    EXPECT_FALSE(GiftMessageItem::ValidateFormat(data)) << data;
    EXPECT_FALSE(GiftMessageItem(data).HasGiftItem()) << data;
  }
  // The value is far beyond 32 bits and travels as text; an annotation that cannot be parsed gives
  // 0.
  EXPECT_EQ(InventoryItem({.Annotation = R"({"OriginGetDate": "637000000000000000"})"}).originPurchaseTrick,
            637000000000000000);
  EXPECT_EQ(InventoryItem({.Annotation = "{"}).originPurchaseTrick, 0);
}

}  // namespace
}  // namespace backend
