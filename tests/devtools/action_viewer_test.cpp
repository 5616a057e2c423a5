/*
 * Runs the action viewer and the store harness as whole game sessions, and calls the formatter and
 * the store's static functions directly where no scene is needed. Each scene fixture swaps the
 * base class's player for one started in its own scene, then waits for that scene's component to
 * report that it is initialized. Tests then act through played key and tap scripts or through the
 * component, and read the outcome from shared objects such as the damage recorder. The store tests
 * share one static set of switches, so a test that changes it has to put it back.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "data/master/rows/hits.h"
#include "data/rules/characters/field_character_data.h"
#include "data/save/collection/local_hero_box.h"
#include "data/save/store/local_model_loader.h"
#include "devtools/store/android_iap.h"
#include "devtools/viewer/action_viewer_main.h"
#include "devtools/viewer/damage_breakdown_log.h"
#include "devtools/viewer/viewer_character_controller.h"
#include "engine/scene/world.h"
#include "field/combat/battle/damage_formula.h"
#include "frame/diagnostics/dps_checker.h"
#include "support/game_test.h"

namespace devtools {
namespace {

using Slot = ActionViewerMain::Slot;

/// The action viewer scene, once its set-up has ended.
class ActionViewer : public test::GameTest {
 protected:
  // The player the base class made is ended first, then a new one starts over the same data folder
  // with the viewer as its scene.
  ActionViewer() {
    player.reset();
    player.emplace(
        playtest::PlayerConfig{.game = {.dataFolder = dataFolder.Path(), .language = "en", .scene = "viewer"}});
    Play("until Controls/Panel/Play");
    // The Play button can be there before set-up has ended, so a second wait follows. The
    // component is looked up before Viewer() is called, because Viewer() dereferences the result
    // of the same lookup.
    RunUntil([] { return World::FindComponent<ActionViewerMain>() && Viewer().IsInitialized(); });
  }

  // Looks the component up again on each call and dereferences it unchecked, so it may be used
  // only after the constructor's waits have passed.
  static ActionViewerMain& Viewer() { return *World::FindComponent<ActionViewerMain>(); }
  static const IFieldCharacterData& DataOf(Slot slot) { return *Viewer().Controller(slot)->ControlCharacterData(); }
};

TEST_F(ActionViewer, EachMemberHasOneRecordAndFightsAtTheRarityAskedFor) {
  ASSERT_TRUE(Viewer().IsInitialized());
  for (const Slot slot : {Slot::Hero, Slot::Ally}) {
    const auto& info = Viewer().Info(slot);
    // A slot whose id is zero or negative holds no member, so there is no record to look for.
    if (info.MasterId <= 0) continue;
    const auto& heroes = LocalModelLoader::Instance().HeroBox()->HeroList();
    // Counting to exactly one catches a missing record as well as a second one for the same hero.
    EXPECT_EQ(std::ranges::count_if(heroes, [&](const auto& hero) { return hero->MasterHeroId() == info.MasterId; }), 1)
        << info.MasterId;
    EXPECT_EQ(DataOf(slot).CharacterRarity(), info.RarityOrLevel) << info.MasterId;
  }
}

TEST_F(ActionViewer, QStopsAndEmptiesTheRecorderAndTheNextQStartsItEmpty) {
  const auto recorder = DPSChecker::Instance();
  ASSERT_TRUE(recorder->IsOn());
  // Asks the recorder anew at each call, so the same lambda serves before and after each key
  // press.
  const auto total = [&recorder] {
    return recorder->GetDpsAndTotalDamageOfAttacker(DPSCharacterType::Hero, 1, 1000).totalDamage;
  };
  // One hit of 50 is recorded first, so that the later zero is known to come from the key and not
  // from a recorder that was empty all along. The total goes 50, then 0 after the first Q, and
  // stays 0 after the second.
  recorder->Damage(DPSCharacterType::Hero, 1, 1, DPSCharacterType::Enemy, 2, 1000, DPSDamageType::NormalHit, 50, -1,
                   -1);
  ASSERT_EQ(total(), 50);
  Play("key Q");
  EXPECT_FALSE(recorder->IsOn());
  EXPECT_EQ(total(), 0);
  Play("key Q");
  EXPECT_TRUE(recorder->IsOn());
  EXPECT_EQ(total(), 0);
}

TEST_F(ActionViewer, ABreakdownNamesEveryTermInItsOrderAndAtItsDepth) {
  const IFieldCharacterData& hero = DataOf(Slot::Hero);
  const IFieldCharacterData& enemy = DataOf(Slot::Enemy);
  // A default hit has id 0, which is why the expected header reads MasterHitId=0.
  const MasterHit hit;
  const auto damage = field::DamageFormula::Calculate(hero, enemy, hit, /*isCritical=*/false, 1.25f);
  const std::string text = FormatDamageBreakdown(hit, hero, enemy, damage);
  // With the hero attacking, the number in the header is a rarity. The swapped call at the end of
  // the test covers the case where it is a level.
  EXPECT_TRUE(text.starts_with(fmt::format("ヒット情報 MasterHitId=0, レベル(レアリティ)={}, 最終ダメージ={}\n(内訳)\n",
                                           hero.CharacterRarity(), damage.amount)))
      << text;

  // The labels after the first line, with the spaces before each.
  const std::pair<int, const char*> labels[] = {
      {4, "物理属性ダメージ="},
      {8, "無属性ダメージ="},
      {12, "無属性攻撃力="},
      {16, "無属性攻撃力装具ボーナス値="},
      {12, "無属性攻撃スキルボーナス倍率="},
      {12, "無属性耐性="},
      {16, "無属性耐性装具ボーナス値="},
      {8, "獣属性ダメージ="},
      {12, "獣属性攻撃力="},
      {16, "獣属性攻撃力装具ボーナス値="},
      {12, "獣属性攻撃スキルボーナス倍率="},
      {12, "獣属性耐性="},
      {16, "獣属性耐性装具ボーナス値="},
      {8, "悪属性ダメージ="},
      {12, "悪属性攻撃力="},
      {16, "悪属性攻撃力装具ボーナス値="},
      {12, "悪属性攻撃スキルボーナス倍率="},
      {12, "悪属性耐性="},
      {16, "悪属性耐性装具ボーナス値="},
      {8, "妖属性ダメージ="},
      {12, "妖属性攻撃力="},
      {16, "妖属性攻撃力装具ボーナス値="},
      {12, "妖属性攻撃スキルボーナス倍率="},
      {12, "妖属性耐性="},
      {16, "妖属性耐性装具ボーナス値="},
      {8, "物理属性ダメージスキルボーナス倍率="},
      {8, "物理属性ダメージ耐性スキルボーナス倍率="},
      {4, "元素属性ダメージ="},
      {8, "炎属性ダメージ="},
      {12, "炎属性攻撃力="},
      {16, "炎属性攻撃力装具ボーナス値="},
      {12, "炎属性攻撃スキルボーナス倍率="},
      {12, "炎属性耐性="},
      {16, "炎属性耐性装具ボーナス値="},
      {8, "氷属性ダメージ="},
      {12, "氷属性攻撃力="},
      {16, "氷属性攻撃力装具ボーナス値="},
      {12, "氷属性攻撃スキルボーナス倍率="},
      {12, "氷属性耐性="},
      {16, "氷属性耐性装具ボーナス値="},
      {8, "雷属性ダメージ="},
      {12, "雷属性攻撃力="},
      {16, "雷属性攻撃力装具ボーナス値="},
      {12, "雷属性攻撃スキルボーナス倍率="},
      {12, "雷属性耐性="},
      {16, "雷属性耐性装具ボーナス値="},
      {8, "元素属性ダメージスキルボーナス倍率="},
      {8, "元素属性ダメージ耐性スキルボーナス倍率="},
      {4, "最終ダメージスキルボーナス固定値="},
      {4, "最終ダメージスキルボーナス倍率="},
      {4, "最終ダメージ補正倍率="},
      {7, "最終ダメージ装具ボーナス値="},
      {4, "最終ダメージヒット補正倍率="},
      {4, "クリティカル補正倍率="},
      {4, "最終ダメージ耐性="},
      {7, "最終ダメージ耐性装具ボーナス値="},
      {4, "最終ダメージ耐性スキルボーナス倍率="},
  };
  // Where the next search starts. It moves just past each label's newline, so a label that appears
  // earlier than its place in the table is not found.
  std::size_t at = 0;
  for (const auto& [indent, label] : labels) {
    // The empty string padded to the indent gives the leading spaces: {8, "炎属性ダメージ="} becomes a
    // newline, eight spaces and the label. As the newline comes right before the spaces, one space
    // more or fewer fails the match.
    const std::size_t found = text.find(fmt::format("\n{:{}}{}", "", indent, label), at);
    ASSERT_NE(found, std::string::npos) << label;
    at = found + 1;
  }
  // The header holds two newlines, and the second is also the one before the first label. That
  // makes one newline per label plus one, so an extra line that the table does not list fails
  // here.
  EXPECT_EQ(std::ranges::count(text, '\n'), 1 + std::ssize(labels));
  EXPECT_NE(text.find("\n    クリティカル補正倍率=1\n"), std::string::npos) << "a plain hit has no critical factor";
  // The last factor belongs to the defender, here the enemy, and the text ends without a newline.
  EXPECT_TRUE(text.ends_with(fmt::format("\n    最終ダメージ耐性スキルボーナス倍率={}", enemy.DefenseAllBonusRatio())));

  // Attacker and defender are swapped but the damage is the one computed before, so only the start
  // of the header, up to the level, is compared.
  const std::string onHero = FormatDamageBreakdown(hit, enemy, hero, damage);
  EXPECT_TRUE(
      onHero.starts_with(fmt::format("ヒット情報 MasterHitId=0, レベル(レアリティ)={},", enemy.CharacterLevel())))
      << "a hit on the party shows the attacker's level";
}

TEST(StoreHarness, ResultsCarryTheirNoticeAndTheProductsId) {
  using enum IapResultCode;
  // The bodies stand here without the product id, which the loop adds. ErrorConnection has no
  // notice of its own: it shares the heading of ErrorUnknown and names its code in the body.
  const std::tuple<IapResultCode, const char*, const char*> notices[] = {
      {ErrorPurchasingUnavailable, "購入システムエラー", "システム内部のエラーが発生したため利用できません。"},
      {ErrorExistingPurchasePending, "既に購入済みです", "以前に購入されているため、キャンセルします。"},
      {ErrorProductUnavailable, "商品エラー", "この商品は購入できません。"},
      {ErrorSignatureInvalid, "レシートエラー", "レシートのシグネチャが不正なため、購入を処理できません。"},
      {ErrorUserCancelled, "キャンセル", "ユーザー操作によりキャンセルされました。"},
      {ErrorPaymentDeclined, "支払いに失敗しました", "支払時に問題が発生したため、購入に失敗しました。"},
      {ErrorDuplicateTransaction, "トランザクションの重複",
       "既に完了しているトランザクションが再度処理されようとしました。"},
      {ErrorProductNotFound, "不明な商品です", "購入した商品情報が見つかりませんでした。"},
      {ErrorReceiptNotFound, "レシートが見つかりません", "購入時レシートが見つかりませんでした。"},
      {ErrorReceiptInvalid, "無効なレシート", "無効なレシートが検出されました。"},
      {ErrorUnknown, "不明なエラー", "不明なエラーが発生しました。"},
      {ErrorConnection, "不明なエラー", "ハンドルされていない不明なエラーが発生しました。 code:[ErrorConnection]"},
  };
  for (const auto& [code, head, body] : notices) {
    const IapResult result = IapResult::Create(code, "gems.small");
    EXPECT_EQ(result.resultCode, code);
    EXPECT_EQ(result.head, head);
    EXPECT_EQ(result.body, std::string(body) + "[gems.small]");
  }
  // Success takes no product, so its body has no id in brackets and equals the heading.
  const IapResult success = AndroidIAP::WriteSuccessStatus();
  EXPECT_EQ(success.resultCode, Success);
  EXPECT_EQ(success.head, "購入完了");
  EXPECT_EQ(success.body, "購入完了");
}

/// The store harness's scene, once it has logged in and started the store.
class StoreHarnessScene : public test::GameTest {
 protected:
  StoreHarnessScene() {
    player.reset();
    player.emplace(
        playtest::PlayerConfig{.game = {.dataFolder = dataFolder.Path(), .language = "en", .scene = "store"}});
    // The component may not exist yet while the scene loads, so the lookup is tested before its
    // state is read.
    RunUntil([] {
      const auto harness = World::FindComponent<AndroidIAP>();
      return harness && harness->IsInitialized();
    });
  }
};

// Each case breaks one condition only: the first has a receipt but an unheard-of id, the second a
// product id but no receipt. Both must end in the same result code.
TEST_F(StoreHarnessScene, APurchaseOfNoKnownProductOrWithoutAReceiptIsRefusedAsAnUnknownProduct) {
  const struct {
    const char* what;
    platform::Product product;
  } cases[] = {
      {"no known product", {.storeSpecificId = "gems_unheard_of", .receipt = "{}", .transactionID = "1"}},
      {"no receipt", {.storeSpecificId = "gems_small", .transactionID = "2"}},
  };
  for (const auto& c : cases) {
    const auto harness = World::FindComponent<AndroidIAP>();
    EXPECT_EQ(harness->ProcessPurchase(c.product), platform::PurchaseProcessingResult::Pending) << c.what;
    EXPECT_EQ(harness->Result().resultCode, IapResultCode::ErrorProductNotFound) << c.what;
    EXPECT_EQ(harness->Result().body, "購入した商品情報が見つかりませんでした。[" + c.product.storeSpecificId + "]");
    // The refusal opens a window. It is dismissed before buying is checked, which also leaves the
    // screen clear for the next case.
    Play("expect PopCommonWindow 不明な商品です\ntap Yes\nuntil-gone PopCommonWindow");
    EXPECT_TRUE(harness->CanBuy()) << c.what;
  }
}

TEST(StoreHarness, EachFailureOfTheStoreHasItsCode) {
  using enum platform::PurchaseFailureReason;
  using enum IapResultCode;
  const std::pair<platform::PurchaseFailureReason, IapResultCode> cases[] = {
      {PurchasingUnavailable, ErrorPurchasingUnavailable},
      {ExistingPurchasePending, ErrorExistingPurchasePending},
      {ProductUnavailable, ErrorProductUnavailable},
      {SignatureInvalid, ErrorSignatureInvalid},
      {UserCancelled, ErrorUserCancelled},
      {PaymentDeclined, ErrorPaymentDeclined},
      {DuplicateTransaction, ErrorDuplicateTransaction},
      {Unknown, ErrorUnknown},
  };
  const platform::Product product{.storeSpecificId = "gems.large"};
  for (const auto& [reason, code] : cases) {
    // The same store error number goes with each reason, so the differing codes can come only from
    // the reason.
    const IapResult result = AndroidIAP::WriteFailureStatus(product, reason, /*storeSpecificError=*/3);
    EXPECT_EQ(result.resultCode, code);
    EXPECT_TRUE(result.body.ends_with("[gems.large]")) << result.body;
  }
}

TEST(StoreHarness, OnlyAUsedReceiptIsForcedThroughAndOnlyWhileTheSwitchAllows) {
  // The switches are static and outlive this test, so the old value is kept and restored at the
  // end. The checks between are EXPECT, which does not return early and skip the restoring line.
  auto& switches = *AndroidIAP::switches;
  const bool kept = switches.enableAllErrorOnReceiptValidation;
  switches.enableAllErrorOnReceiptValidation = false;
  EXPECT_TRUE(AndroidIAP::IsForceComplete(1022));
  EXPECT_FALSE(AndroidIAP::IsForceComplete(1000));
  // The switch works in reverse: while it is on, even 1022, forced through a moment ago, is no
  // longer forced.
  switches.enableAllErrorOnReceiptValidation = true;
  EXPECT_FALSE(AndroidIAP::IsForceComplete(1022));
  switches.enableAllErrorOnReceiptValidation = kept;
}

}  // namespace
}  // namespace devtools
