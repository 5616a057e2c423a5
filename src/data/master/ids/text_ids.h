/*
 * Gives names to the numbers by which code asks for localized texts, as the title does through
 * MasterLoader::GetLocalizedText. The constants are plain ints, so the compiler cannot tell a text
 * id from another kind of id. Several headers add to the same namespace, so a name may be defined
 * in just one of those included together. Constants are grouped by subject and not by number, so a
 * free number has to be looked for in the whole header and its neighbours.
 */
#pragma once

/// The texts that several screens share. A screen's own ids stand in a header of their own in this folder.
namespace data::TextId {

// Parameter list labels
inline constexpr int RefNameLabelId = 100001;
inline constexpr int RefLevelLabelId = 100002;
inline constexpr int RefHpLabelId = 100003;
// Code that counts up from here has 40 ids, 100011 to 100050, before it meets the defense labels.
inline constexpr int RefAttackParameterLabelStartingId = 100011;
// Counting up from here leaves seven ids, 100051 to 100057; the eighth would be the first
// avoidance label.
inline constexpr int RefDefenseParameterLabelStartingId = 100051;
inline constexpr int RefAvoidanceLabelStartingId = 100058;
inline constexpr int RefPassiveSkill = 100101;

// Skill lottery panels
inline constexpr int SkillLetteryByCampMainText = 200001;
// In this group the tens digit gives the source (0 camp, 1 angel, 2 level-up, 3 devil, 4 god) and
// the last digit the part (1 main, 2 sub, 3 panel, 4 panel info). So 200033 is the devil's panel.
inline constexpr int SkillLetteryByCampSubText = 200002;
inline constexpr int SkillLetteryByAngelMainText = 200011;
inline constexpr int SkillLetteryByAngelSubText = 200012;
// Only the angel and the devil have panel texts here; the other sources stop at the sub text.
inline constexpr int SkillLetteryByAngelPanel = 200013;
inline constexpr int SkillLetteryByAngelPanelInfo = 200014;
inline constexpr int SkillLetteryByLevelUpMainText = 200021;
inline constexpr int SkillLetteryByLevelUpSubText = 200022;
inline constexpr int SkillLetteryByDevillMainText = 200031;
inline constexpr int SkillLetteryByDevilSubText = 200032;
inline constexpr int SkillLetteryByDevilPanel = 200033;
inline constexpr int SkillLetteryByDevilPanelInfo = 200034;
inline constexpr int SkillLetteryByGodMainText = 200041;
inline constexpr int SkillLetteryByGodSubText = 200042;

// Run interface
inline constexpr int FieldUINoDamage1 = 210001;
inline constexpr int FieldUINoDamage2 = 210002;
inline constexpr int FieldUIAvoidance = 210003;
// This id and the next share the 2000000 block with run_screen_ids.h, which holds 2000040, 2000080
// and 2000090.
inline constexpr int BattleLvFormat = 2000011;
inline constexpr int FieldInteractionFloor = 2000020;

// Currencies
inline constexpr int PaidCurrencyName = 1900100;
// In this group the form with the icon is the plain name plus one, as in 1900200 and 1900201.
inline constexpr int PaidCurrencyNameAndIcon = 1900101;
inline constexpr int GoldCurrencyName = 1900200;
inline constexpr int GoldCurrencyNameAndIcon = 1900201;
inline constexpr int GachaPointName = 1900300;
inline constexpr int GachaPointNameAndIcon = 1900301;
// The ticket does not follow that pattern: its number lies in another block, and no plain name
// stands beside it.
inline constexpr int GachaTicketNameAndIcon = 1400011;

// Sharing
inline constexpr int PostingSnsUrl = 4000010;
// The posting address above is a text id like this one, so it is looked up as text and not written
// in code.
inline constexpr int PostingSnsScore = 4000020;
inline constexpr int PostingSnsGacha = 4000030;

// Common dialogs
inline constexpr int OkButtonTextConsent = 1800000;
inline constexpr int OkButtonTextOk = 1800001;
inline constexpr int YesButtonText = 1800010;
inline constexpr int NoButtonText = 1800020;
inline constexpr int WindowTitle = 1800030;
inline constexpr int WindowTitleInformation = 1800031;
inline constexpr int ServerConnectErrorTitle = 1800040;
inline constexpr int ServerConnectErrorText = 1800050;
inline constexpr int ItemAmountText = 1800072;
inline constexpr int ExeButtonText = 1800180;
inline constexpr int CancelButtonText = 1800190;
inline constexpr int PaidBuyButtonText = 1800200;

// Gifts, missions, shop, sale
inline constexpr int GetMessageGiftText = 1800080;
// The title's number is the text's plus ten, as it is for the mission reward, shop purchase and
// equipment sale below.
inline constexpr int GetMessageGiftTitle = 1800090;
inline constexpr int GetMissionRewardText = 1800100;
inline constexpr int GetRewardNumText = 1800101;
inline constexpr int GetMissionRewardTitle = 1800110;
inline constexpr int AlreadyReceiveMissionText = 1800111;
inline constexpr int BuyShopText = 1800120;
inline constexpr int BuyShopTitle = 1800130;
inline constexpr int EquipSellText = 1800140;
// The warnings take the numbers right after the sale text, 1800141 to 1800143, which leaves
// 1800150 for the title.
inline constexpr int EquipSellRareWarnText = 1800141;
inline constexpr int EquipSellLevelWarnText = 1800142;
inline constexpr int EquipSellSelectMaxText = 1800143;
inline constexpr int EquipSellTitle = 1800150;
// Here the title has the lower number, so a title cannot be derived from its text by adding ten.
inline constexpr int ShopBuyFinishTitle = 1800230;
inline constexpr int ShopBuyFinishText = 1800240;
// This pair differs by one and not by ten, and its numbers come after those of the purchase notice
// below.
inline constexpr int BuyLimitConfirmTitle = 1800690;
inline constexpr int BuyLimitConfirmDescription = 1800691;
inline constexpr int PurchaseInfoTitle = 1800540;
inline constexpr int PurchaseInfoText = 1800550;

// Gacha
inline constexpr int GachaStartText = 1800160;
inline constexpr int GachaStartTitle = 1800170;
// Numbered in the 1710000 block, between the two ids of gacha_ids.h.
inline constexpr int GachaDrawButtonText = 1710030;
inline constexpr int GachaLackCostText = 1800210;
inline constexpr int GachaLackTicketText = 1800211;
/// The shortage of tickets, which also says that held tickets stand in for gems.
inline constexpr int GachaLackHeldTicketText = 1800212;
// The one title constant here beside the three shortage texts 1800210 to 1800212.
inline constexpr int GachaLackCostTitle = 1800220;
inline constexpr int GachaProbabilityTitle = 1800670;
inline constexpr int GachaProbabilityDescriptionRarity = 1800680;
inline constexpr int GachaProbabilityDescriptionRate = 1800681;

// Account transfer
inline constexpr int SendMigrationTitle = 1800250;
inline constexpr int SendMigrationText = 1800260;
inline constexpr int SendMigrationNoteText = 1800261;
inline constexpr int SendMigrationYesButton = 1800270;
// Numbered after the yes button, 1800270, and not after the title, 1800250; the note's text does
// follow its main text, 1800260.
inline constexpr int SendMigrationNoteTitle = 1800271;
// Sending, receiving and issuing each take a title, a text and a yes button in steps of ten, here
// 1800280, 1800290 and 1800300.
inline constexpr int ReceiveMigrationTitle = 1800280;
inline constexpr int ReceiveMigrationText = 1800290;
inline constexpr int ReceiveMigrationYesButton = 1800300;
inline constexpr int IssueMigrationTitle = 1800310;
inline constexpr int IssueMigrationText = 1800320;
inline constexpr int IssueMigrationYesButton = 1800330;
inline constexpr int AlreadyMigrationTitle = 1800340;
inline constexpr int AlreadyMigrationText = 1800350;
inline constexpr int ReceiveDoneMigrationTitle = 1800360;
inline constexpr int ReceiveDoneMigrationText = 1800370;
inline constexpr int SendDoneMigrationTitle = 1800380;
inline constexpr int SendDoneMigrationText = 1800390;
inline constexpr int CancelDoneMigrationTitle = 1800400;
inline constexpr int CancelDoneMigrationText = 1800410;
inline constexpr int MigrationPlaceholderText = 1800420;
// Numbered after the connection texts below, though it belongs to the transfer.
inline constexpr int InvalidMigrationCode = 1800490;

// Connection, maintenance, versions
inline constexpr int ConnetingErrorText = 1800430;
inline constexpr int ConnetingErrorTitle = 1800440;
inline constexpr int ConnetingErrorRetryButton = 1800450;
inline constexpr int ConnetingErrorExitButton = 1800460;
inline constexpr int MaintenanceText = 1800470;
// This and the next three ids fill 1800471 to 1800474 after the maintenance text, with no titles
// of their own here.
inline constexpr int FondNewMasterDataText = 1800471;
inline constexpr int ServerTimeOutText = 1800472;
inline constexpr int NotEnoughMoneyText = 1800473;
inline constexpr int PaymentOutcomeOpenText = 1800474;
inline constexpr int InvalidAppVersion = 1800480;
inline constexpr int AppStoreButton = 1800500;
inline constexpr int MaintenanceButton = 1800501;
// The store pages are texts as well. There is one per platform, so the caller has to pick the one
// that fits the device.
inline constexpr int GoogleStoreUrl = 1800510;
inline constexpr int IosStoreUrl = 1800520;
inline constexpr int OfficialHpUrl = 1800521;
inline constexpr int ServiceUnavailableText = 1800530;
inline constexpr int AddressableCatalogFailedText = 1800535;
// These texts and titles fill 1800536 to 1800539, right up to PurchaseInfoTitle at 1800540, so
// nothing more fits between them.
inline constexpr int RateLimitedText = 1800536;
inline constexpr int RateLimitedTitle = 1800537;
inline constexpr int AccountUnknownText = 1800538;
inline constexpr int AccountUnknownTitle = 1800539;

// Terms and policy
inline constexpr int TermsTitle = 1800560;
inline constexpr int TermsDescription = 1800570;
// The agree, disagree and reject captions carry both names, and the policy has none of its own;
// only the confirm buttons are separate.
inline constexpr int TermsPolicyAgreeButton = 1800580;
inline constexpr int TermsPolicyDisagreeButton = 1800590;
inline constexpr int TermsConfirmButton = 1800600;
inline constexpr int TermsRejectDescription = 1800610;
inline constexpr int TermsPolicyRejectButton = 1800620;
inline constexpr int PolicyTitle = 1800630;
inline constexpr int PolicyDescription = 1800640;
inline constexpr int PolicyConfirmButton = 1800650;
inline constexpr int PolicyRejectDescription = 1800660;

// Notes and warnings
inline constexpr int ApplicationNotesAndroidText = 1800700;
// Differs from the Android notes by one, 1800700 against 1800701; the caller chooses by platform.
inline constexpr int ApplicationNotesIosText = 1800701;
inline constexpr int CreditText = 1800710;
inline constexpr int GoStageEquipHaveWarningText = 1800720;
// The gacha warning has a text of its own but no title here; the title below is named for the
// stage warning.
inline constexpr int GachaEquipHaveWarningText = 1800721;
inline constexpr int GoStageEquipHaveWarningTitle = 1800730;
inline constexpr int PaidManyHaveWarningText = 1800740;
inline constexpr int PaidManyHaveWarningTitle = 1800750;

// Web pages and story
inline constexpr int WebViewCommercialPage = 1702030;
inline constexpr int WebViewFundSettlementPage = 1702040;
// From here to the story texts the ids lie in the 1703000 block, which option_ids.h also uses for
// 1703380 and 1703390.
inline constexpr int WebViewSupportForm = 1703230;
inline constexpr int WebViewTerms = 1703250;
inline constexpr int WebViewCredit = 1703260;
inline constexpr int WebViewPrivacy = 1703270;
inline constexpr int WebViewNotes = 1703280;
inline constexpr int StoryViewText = 1703320;
inline constexpr int StoryPlayText = 1703330;

// Message box
inline constexpr int MessageBoxReceiveButtonText = 1709010;
// The caption for the finished state is the open one plus one: 1709010 becomes 1709011, and
// 1709012 becomes 1709013.
inline constexpr int MessageBoxAlreadyReceiveButtonText = 1709011;
inline constexpr int MessageBoxConfirmButtonText = 1709012;
inline constexpr int MessageBoxAlreadyConfirmButtonText = 1709013;
inline constexpr int MessageBoxAnnounceText = 1709050;

}  // namespace data::TextId
