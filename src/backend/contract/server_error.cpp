/*
 * Maps an error's code to a fixed Japanese explanation, which ReturnBase::SetError copies into the
 * reply's divelopErrorMessage. The text is chosen at each call from errorCode alone, so it holds
 * no details of the particular failure.
 */
#include "backend/contract/server_error.h"

namespace backend {

std::string ServerError::DivelopErrorMessage() const {
  switch (errorCode) {
    using enum ServerErrorCode;
    case DefaultErrorCode: return "ハンドリングされていないエラー";
    case MasterDataVersionInvalid: return "有効なマスターバージョンではありません";
    case TitleDataVersionNotFound: return "マスターバージョンが登録されていない。または無効な形式です";
    case ApplicationDataVersionInvalid: return "有効なアプリバージョンではありません";
    case MasterDataNotFound: return "マスターデータが見つからない";
    case FunctionArgumentValidate: return "引数の内容に誤りがある";
    case MigrationDisabledAccount: return "データ移行済みの無効アカウント";
    case InvalidMasterDataId: return "指定したIDのマスターデータが存在しない";
    case IsMaintenance: return "メンテナンス中";
    case ExecuteGachaNotEnoughMoney: return "所持している課金石が足りない";
    case ExecuteGachaInvalidConsumeType: return "設定していない消費タイプが指定された";
    case ExecuteGachaInvalidLottery: return "抽選アイテムの確率で計算エラーが発生";
    case ExecuteMissionInvalidMasterId: return "存在しないマスターIDが渡された";
    case ExecuteSendMigrationInvalidBinary: return "セーブデータがアップロードされていない";
    // Receive, done and cancel share this text, so the message alone does not tell which step
    // failed; the response code does.
    case ExecuteReceiveMigrationInvalidCode:
    case ExecuteDoneMigrationInvalidCode:
    case ExecuteCancelMigrationInvalidCode: return "登録されている引き継ぎコードと一致しない";
    case ExecuteReceiveMigrationSelfAccount:
    case ExecuteDoneMigrationSelfAccount: return "引き継ぎ元と引き継ぎ先が同じ";
    case ExecuteReceiveMigrationAlreadyFromAccount: return "過去に引き継いだことがある相手";
    case ExecuteReceiveMigrationInvalidRetry:
    case ExecuteDoneMigrationInvalidRetry: return "リトライパスコードが一致しない";
    case ExecuteDoneMigrationInvalidPlatform: return "無効なプラットフォーム端末";
    case ExecuteDoneMigrationNotFoundAccount: return "引き継ぎ元の情報が見つからない";
    case ExecuteConsumeCurrencyEnough: return "所持数が消費量に対し不足しています";
    // The text covers both a payment that would be free and one that would raise the balance.
    case ExecuteConsumeTriedToAddCurrency: return "無料または通貨を増やそうとした";
    case ExecuteReceiveGiftNotFound: return "対象のItemを所持していない";
    case ExecuteReceiveGiftInvalidCustomData: return "カスタムデータの書式に間違いがあります";
    case ExecuteReleaseStateDataKeyNotFound: return "削除対象のデータがキーが設定されていません";
  }
  // The switch has no default label, so compilers can warn of an enumerator without a text. A
  // value that matches no case ends here and gets an empty string.
  return {};
}

}  // namespace backend
