// The ten save files as the game reads them. The first byte picks the file, and whether the rest is the file as it
// lies on disk or the JSON inside it, which is encrypted here first so that the fuzzer reaches the parser.

#include <fmt/format.h>

#include <cstdlib>
#include <tuple>

#include "data/save/models.h"
#include "engine/core/field_values.h"
#include "engine/core/fields.h"
#include "engine/core/log.h"
#include "frame/masking/xrypto_dat.h"
#include "fuzz_input.h"

namespace {

using SaveModels = std::tuple<data::LocalPlayer, data::LocalHeroBox, data::LocalCollectiveEquipBox, data::LocalItemBox,
                              data::LocalParty, data::LocalField, data::LocalComebackField, data::LocalAchievement,
                              data::LocalGameSettings, data::LocalServerManages>;

/// What is read must be written and read again as the same: otherwise the next save loses it.
template <class Model>
void ReadFile(std::string_view file) {
  std::shared_ptr<Model> model;
  try {
    model = Model::LoadBytes(file);
  } catch (const std::runtime_error&) {
    return;
  }
  if (!model) return;
  const std::string saved = engine::ToJsonText(*model);
  const auto again = Model::LoadBytes(frame::XryptoDat::Enc(saved));
  if (!again || engine::ToJsonText(*again) != saved) {
    fmt::print(stderr, "{} does not read back what it wrote:\n{}\n", Model::Name, saved);
    std::abort();
  }
}

template <std::size_t... Index>
void ReadFileOf(std::size_t model, std::string_view file, std::index_sequence<Index...>) {
  ((model == Index ? ReadFile<std::tuple_element_t<Index, SaveModels>>(file) : void()), ...);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // A damaged file is told on stderr, which would drown the fuzzer's own report.
  engine::Log::SetEnabled(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Input input(data, size);
  const std::size_t choice = input.Choose(2 * std::tuple_size_v<SaveModels>);
  const bool isPlainText = choice % 2 == 0;
  const std::string file = isPlainText ? frame::XryptoDat::Enc(input.bytes) : std::string(input.bytes);
  ReadFileOf(choice / 2, file, std::make_index_sequence<std::tuple_size_v<SaveModels>>());
  return 0;
}
