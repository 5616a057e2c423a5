#include "data/save/store/local_model.h"

#include <fmt/format.h>

#include "data/save/models.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "frame/masking/xrypto_dat.h"

namespace data {
namespace {

/// JSON may put null where a record belongs, which the rules never expect.
template <class T>
void RequireEveryRecord(const T& value) {
  if constexpr (HasFields<T>) {
    FieldAccess::ForEach([](std::string_view, const auto& field) { RequireEveryRecord(field); }, const_cast<T&>(value));
  } else if constexpr (requires { typename T::element_type; }) {
    if (!value) throw JsonError("a record is missing");
    RequireEveryRecord(*value);
  } else if constexpr (requires { typename T::value_type::element_type; }) {
    for (const auto& record : value) RequireEveryRecord(record);
  }
}

/// Keeps a damaged file for whoever may yet rescue it, without replacing one kept earlier.
void MoveAside(const std::filesystem::path& path, std::string_view problem) {
  std::error_code error;
  std::filesystem::path aside;
  for (int number = 1; aside.empty() || exists(aside, error); ++number) {
    aside = fmt::format("{}.damaged{}", path.string(), number);
  }
  rename(path, aside, error);
  const std::string outcome =
      error ? "It cannot be moved aside: " + error.message() : "It is kept as " + aside.string();
  Log::Alert(fmt::format("The save file {} is damaged ({}) and starts afresh. {}", path.string(), problem, outcome));
}

}  // namespace

template <class Model>
std::shared_ptr<Model> LocalModel<Model>::Load() {
  const std::filesystem::path path = LocalStoragePath();
  if (std::error_code error; exists(path, error)) {
    try {
      const auto bytes = ReadFile(path);
      if (!bytes) throw std::runtime_error("cannot read");
      if (auto model = LoadBytes(*bytes)) return model;
    } catch (const std::runtime_error& problem) {
      MoveAside(path, problem.what());
    }
  }
  auto fresh = std::make_shared<Model>();
  fresh->OnAfterDeserialize();
  return fresh;
}

template <class Model>
std::shared_ptr<Model> LocalModel<Model>::LoadBytes(std::string_view bytes) {
  const std::string text = XryptoDat::Dec(bytes);
  if (Trim(text).empty()) return nullptr;
  auto model = FromJsonText<std::shared_ptr<Model>>(text);
  if (model) RequireEveryRecord(*model);
  return model;
}

template <class Model>
std::filesystem::path LocalModel<Model>::LocalStoragePath() {
  return DataFolder() / Model::FileName;
}

template <class Model>
bool LocalModel<Model>::Save() const {
  try {
    ReplaceFile(LocalStoragePath(), XryptoDat::Enc(ToJsonText(static_cast<const Model&>(*this))));
    return true;
  } catch (const std::runtime_error& problem) {
    Log::Alert(fmt::format("Progress was not saved: {}", problem.what()));
    LocalModelLoader::OnSaveFailed()();
    return false;
  }
}

template <class Model>
std::shared_ptr<Model> LocalModel<Model>::Reload(std::string_view bytes) {
  isLoaded = false;
  return LoadBytes(bytes);
}

template class LocalModel<LocalPlayer>;
template class LocalModel<LocalHeroBox>;
template class LocalModel<LocalCollectiveEquipBox>;
template class LocalModel<LocalItemBox>;
template class LocalModel<LocalParty>;
template class LocalModel<LocalField>;
template class LocalModel<LocalComebackField>;
template class LocalModel<LocalAchievement>;
template class LocalModel<LocalGameSettings>;
template class LocalModel<LocalServerManages>;

}  // namespace data
