/*
 * Fills a shared table store from the built-in and the downloaded row lists and answers lookups
 * from it. Both lists end in the single-row Cache, so rows from either are found by the same Load,
 * Find and Require methods. Those lookups are static and fetch nothing themselves, so a row has to
 * be cached before it is asked for. The component itself holds just the request and the flag for
 * the built-in list, and Reset clears both along with the rows.
 */
#include "data/master/master_loader.h"

#include "data/master/rows/all_rows.h"
#include "data/master/rows/master_data_list.h"
#include "data/master/rows/master_tables.h"
#include "engine/assets/loads.h"
#include "engine/core/enum_names.h"
#include "engine/core/pending.h"
#include "engine/core/per_boot.h"
#include "engine/scene/component_type.h"
#include "frame/core/debug_log.h"
#include "frame/resources/resource_loader.h"

namespace data {
namespace {

constexpr std::size_t CachingSteps = 10;

PerBoot<MasterTables> tables;

template <class Row>
RowPtr<Row> Require(int id) {
  auto row = tables->Find<Row>(id);
  if (!row) DebugLog::Exception(fmt::format("Master{} not found id. : {}", NameOf(TableOf<Row>::Kind), id));
  return row;
}

}  // namespace

REGISTER_COMPONENT(MasterLoader)

Routine MasterLoader::BootIncludedMaster() {
  if (isBootIncludedMaster) co_return;
  if (const auto list = co_await LoadAsync<MasterDataList>(std::string(MasterDataList::IncludedAddress))) {
    for (const auto& row : list->allMasterData) Cache(row);
  }
  // Set even when the list came back null, so a failed load is not tried again until Reset.
  isBootIncludedMaster = true;
}

Routine MasterLoader::Load(Action<RowPtr<MasterDataList>> endCallback, Action<float> progressCallback) {
  DropRequest();
  // The local copy keeps the handle alive for the loop below, even if Reset or another Load
  // changes the member during a pause.
  const ResourceHandlePtr request = ResourceLoader::Instance()->Load<MasterDataList>(
      std::string(MasterDataList::DownloadedAddress), nullptr, ResourceManagedLevel::NoneManaged);
  masterLoadingRequestHandle = request;
  progressCallback(0);
  while (!request->IsDone()) {
    progressCallback(request->Progress());
    co_await NextFrame();
  }
  progressCallback(1);
  endCallback(request->Asset<MasterDataList>());
}

Routine MasterLoader::Boot() {
  const Pending<RowPtr<MasterDataList>> list;
  co_await Load(list, nullptr);
  co_await Cache(list.Value(), nullptr, nullptr);
}

void MasterLoader::Reset() {
  DropRequest();
  isBootIncludedMaster = false;
  ClearCache();
}

void MasterLoader::DropRequest() {
  // The member keeps its handle after Load has finished, so this also unloads a list that was
  // fetched earlier.
  const ResourceHandlePtr request = std::exchange(masterLoadingRequestHandle, nullptr);
  if (!request) return;
  ResourceLoader::Instance()->LoadCancel(request);
  ResourceLoader::Instance()->Unload(request);
}

Routine MasterLoader::Cache(RowPtr<MasterDataList> dataList, Action<> endCallback, Action<float> progressCallback) {
  if (dataList && !dataList->allMasterData.empty()) {
    const std::size_t count = dataList->allMasterData.size();
    // With 25 rows a step is 2, so the loop pauses 12 times and caches the last row without a
    // pause. With fewer than 10 rows the division gives 0, and the minimum of 1 keeps the
    // remainder below from dividing by zero.
    const std::size_t perStep = std::max<std::size_t>(count / CachingSteps, 1);
    progressCallback(0);
    for (std::size_t done = 1; done <= count; ++done) {
      Cache(dataList->allMasterData[done - 1]);
      if (done % perStep != 0) continue;
      progressCallback(static_cast<float>(done) / static_cast<float>(count));
      co_await NextFrame();
    }
    progressCallback(1);
  }
  // Runs for a null or empty list too, without any progress report, so a failed download still
  // lets the caller go on.
  endCallback();
}

void MasterLoader::Cache(const RowPtr<MasterDataModel>& data) { tables->Add(data); }

void MasterLoader::ClearCache() { tables->Clear(); }

const MasterTables& MasterLoader::Tables() { return *tables; }

#define TABLE(Name)                                                                                              \
  RowPtr<Master##Name> MasterLoader::Load##Name(int id) { return id > 0 ? Require<Master##Name>(id) : nullptr; } \
  RowPtr<Master##Name> MasterLoader::Find##Name(int id) { return tables->Find<Master##Name>(id); }               \
  RowPtr<Master##Name> MasterLoader::Require##Name(int id) { return Require<Master##Name>(id); }                 \
  void MasterLoader::CacheData##Name(int id, RowPtr<Master##Name> row) {                                         \
    tables->Table(TableKind::Name).Add(id, std::move(row));                                                      \
  }                                                                                                              \
  void MasterLoader::ClearCacheData##Name() { tables->Table(TableKind::Name).Clear(); }                          \
  const std::vector<int>& MasterLoader::GetAllMaster##Name##Ids() { return tables->Table(TableKind::Name).AddedIds(); }
MASTER_TABLES(TABLE)
#undef TABLE

RowPtr<MasterGameParameter> MasterLoader::LoadGameParameter() { return LoadGameParameter(SingleRowId); }

RowPtr<MasterStartupData> MasterLoader::LoadStartupData() { return LoadStartupData(SingleRowId); }

}  // namespace data
