#include <benchmark/benchmark.h>

#include "data/save/models.h"
#include "engine/scene/engine.h"
#include "support/temp_folder.h"

namespace data {
namespace {

/// Loaded models in a data folder of their own, saved once as a new player's first start saves them.
struct FreshSaves {
  FreshSaves() {
    loader.Load().Step();
    loader.Save();
  }

  test::TempFolder folder;
  Engine engine{{.dataFolder = folder.Path()}};
  LocalModelLoader& loader = LocalModelLoader::Instance();
};

/// Runs on every hit that the party takes. Budget: 1 ms.
void ComebackCheckpoint(benchmark::State& state) {
  const FreshSaves saves;
  for (auto _ : state) {
    saves.loader.ComebackField()->StorePartyHp(0.31f, 0.77f);
    if (!saves.loader.ComebackField()->SaveCheckpoint()) state.SkipWithError("not saved");
  }
}
BENCHMARK(ComebackCheckpoint)->Unit(benchmark::kMillisecond)->UseRealTime();

/// Budget: 30 ms.
void SaveAllWithAThousandPieces(benchmark::State& state) {
  const FreshSaves saves;
  for (int piece = 1; piece <= 1000; ++piece) saves.loader.CollectiveEquipBox()->AddCollectiveEquip(piece, 10);
  for (auto _ : state) {
    if (!saves.loader.Save()) state.SkipWithError("not saved");
  }
}
BENCHMARK(SaveAllWithAThousandPieces)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace data
