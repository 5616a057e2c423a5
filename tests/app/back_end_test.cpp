/*
 * Plays requests against the back end and fetches the content that it serves. The fixture first
 * takes the master version from the back end, and the second test hands that version to the
 * download path. Await turns a pending answer into a plain value by running the game until it is
 * filled.
 */
#include <gtest/gtest.h>

#include "backend/commands/function_commands.h"
#include "backend/commands/inventory_commands.h"
#include "backend/commands/login/meta_command.h"
#include "backend/commands/queue/communication_manager.h"
#include "backend/commands/state/communication_local_storage.h"
#include "data/master/master_loader.h"
#include "data/master/rows/offers.h"
#include "engine/assets/assets.h"
#include "engine/assets/downloadable_content.h"
#include "engine/core/pending.h"
#include "frame/resources/addressable_initializer.h"
#include "support/game_test.h"

namespace app {
namespace {

class EmbeddedBackEnd : public test::StageTest {
 protected:
  EmbeddedBackEnd() { MasterVersion::SetMasterVersion(Await(Ask<PlayFabGetMetaCommand>()).masterdataVersion); }

  template <class T>
  T Await(const Pending<T>& answer) {
    RunUntil([&] { return answer.IsFilled(); });
    return answer.Value();
  }
};

TEST_F(EmbeddedBackEnd, TheWelcomeGiftPaysForADrawFromTheRealTables) {
  const InventoryItem gift = Await(Ask<PlayFabGetMessageBoxCommand>()).itemList.at(0);
  // The claim comes before the draw, because its jems pay for it.
  Await(Ask<PlayFabExecuteReceiveGiftMessageCommand>(gift.itemInstanceId));

  const int gachaId = MasterLoader::GetSortedGachaIdList().back();
  const auto gacha = MasterLoader::LoadGacha(gachaId);
  const auto draw = Await(Ask<PlayFabExecuteGachaCommand>(gachaId, static_cast<int>(MasterGachaConsumeType::Jem)));
  EXPECT_EQ(std::ssize(draw.gachaReturn->lottyResult), gacha->exeCount);
  // What is left must be the gift's paid jems less the price, so the account held no paid jems
  // before.
  EXPECT_EQ(CommunicationLocalStorage::Instance().PaidAmount(),
            GiftMessageItem(gift.catalogCustomData).paidJem - gacha->paidConsumeCost);
}

TEST_F(EmbeddedBackEnd, ServesTheContentOfTheVersionThatItNames) {
  AddressableInitializer::SetDownloadingCustomPath(MasterVersion::GetMasterVersion());
  const auto settings = Assets::Get<ContentSettings>(ContentSettings::Address);
  const auto fetch = [this](const ResourceLocation& location) {
    const auto request = DownloadableContent::Provide(location);
    RunUntil([&] { return request.IsDone(); });
    // EXPECT rather than ASSERT, which cannot be used in a lambda that returns a value.
    EXPECT_FALSE(request.IsFailed()) << request.Error();
    return request.Result();
  };
  const auto catalog = std::get<ContentCatalog>(fetch(settings->catalog));
  // The hash is taken over the catalog's source text, not over the parsed entries.
  EXPECT_EQ(std::get<std::string>(fetch(settings->catalogHash)), Hash128::Of(catalog.sourceText).Text());
  EXPECT_TRUE(std::get<std::shared_ptr<const Pack>>(fetch(catalog.bundles.at(0))));
}

}  // namespace
}  // namespace app
