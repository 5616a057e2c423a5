/*
 * Turns a model into a file's bytes and back: `ToBytes` writes JSON, packs it and encrypts it, and
 * `LoadBytes` undoes those steps in reverse before it checks for null records. Choosing the
 * generation and writing to disk are left to `LocalModelLoader`, which calls back into these two.
 */
#include "data/save/store/local_model.h"

#include <fmt/format.h>

#include "data/save/models.h"
#include "engine/core/compression.h"
#include "engine/core/field_values.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "frame/masking/xrypto_dat.h"

namespace data {
namespace {

/// Far more than the largest box unpacks to, and little enough that a hostile transfer cannot exhaust a phone.
constexpr std::size_t MaxModelBytes = 64 << 20;

/// Files of earlier versions hold the plain text, which never begins as a packed one does.
std::string Unpacked(std::string text) { return IsGzip(text) ? Gunzip(text, MaxModelBytes) : text; }

/// JSON may put null where a record belongs, which the rules never expect.
template <class T>
void RequireEveryRecord(const T& value) {
  // Plain values and lists of them, such as a `std::vector<int>`, match no branch and pass
  // unchecked.
  if constexpr (HasFields<T>) {
    // The cast only satisfies `ForEach`; the visitor takes each field as const.
    FieldAccess::ForEach([](std::string_view, const auto& field) { RequireEveryRecord(field); }, const_cast<T&>(value));
  } else if constexpr (requires { typename T::element_type; }) {
    if (!value) throw JsonError("a record is missing");
    RequireEveryRecord(*value);
  } else if constexpr (requires { typename T::value_type::element_type; }) {
    for (const auto& record : value) RequireEveryRecord(record);
  }
}

}  // namespace

template <class Model>
std::shared_ptr<Model> LocalModel<Model>::Load() {
  return Load(DataFolder());
}

template <class Model>
std::shared_ptr<Model> LocalModel<Model>::Load(const std::filesystem::path& dataFolder) {
  // Reads all ten models to return one, since a generation counts only when every model in it is
  // readable. The result is separate from the loader's model in memory.
  return std::get<std::shared_ptr<Model>>(LocalModelLoader::ReadModels(dataFolder));
}

template <class Model>
std::shared_ptr<Model> LocalModel<Model>::LoadBytes(std::string_view bytes) {
  const std::string text = Unpacked(XryptoDat::Dec(bytes));
  // Blank text is no error here: `ReadModel` in the loader decides whether it means a fresh model
  // or damage.
  if (Trim(text).empty()) return nullptr;
  auto model = FromJsonText<std::shared_ptr<Model>>(text);
  // The JSON text `null` parses to a null model, which has no records to check.
  if (model) RequireEveryRecord(*model);
  return model;
}

template <class Model>
std::filesystem::path LocalModel<Model>::LocalStoragePath() {
  return LocalModelLoader::Instance().PathOf(Model::FileName);
}

template <class Model>
bool LocalModel<Model>::Save() const {
  return LocalModelLoader::Instance().SaveFile(Model::FileName, ToBytes());
}

template <class Model>
bool LocalModel<Model>::SaveCheckpoint() const {
  return LocalModelLoader::Instance().SaveCheckpoint(Model::FileName, ToBytes());
}

template <class Model>
std::string LocalModel<Model>::ToBytes() const {
  return XryptoDat::Enc(Gzip(ToJsonText(static_cast<const Model&>(*this))));
}

template <class Model>
std::shared_ptr<Model> LocalModel<Model>::Reload(std::string_view bytes) {
  // Cleared before parsing, so a throw leaves this model retired without a successor;
  // `LocalModelLoader::Reload` first checks that the whole bundle is readable.
  isLoaded = false;
  return LoadBytes(bytes);
}

// The member bodies are visible only here, so a model without its line would fail to link.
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
