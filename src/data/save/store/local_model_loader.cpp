#include "data/save/store/local_model_loader.h"

#include <fmt/format.h>

#include <stdexcept>

#include "data/save/models.h"
#include "engine/core/files.h"
#include "engine/core/log.h"

namespace data {
namespace {

PerBoot<LocalModelLoader> instance;
PerBoot<Event<>> saveFailures;

template <class Models, class Visit>
void ForEachModel(Models& models, Visit visit) {
  std::apply([&visit](auto&... model) { (visit(model), ...); }, models);
}

template <class Model>
std::string BundleKey() {
  return fmt::format("SaveBinary_{}", Model::Name);
}

template <class Model>
bool HoldsReadable(const SaveBundle& bundle) {
  const auto entry = bundle.find(BundleKey<Model>());
  try {
    if (entry != bundle.end() && Model::LoadBytes(entry->second)) return true;
    throw std::runtime_error("it is missing");
  } catch (const std::runtime_error& problem) {
    Log::Alert(fmt::format("The transferred {} cannot be read: {}", Model::Name, problem.what()));
    return false;
  }
}

}  // namespace

LocalModelLoader& LocalModelLoader::Instance() { return *instance; }
Event<>& LocalModelLoader::OnSaveFailed() { return *saveFailures; }

void LocalModelLoader::ThrowNotLoaded() { throw std::logic_error("the save files are not loaded"); }

Routine LocalModelLoader::Load() {
  if (isLoaded) co_return;
  ForEachModel(models, []<class Model>(std::shared_ptr<Model>& model) { model = Model::Load(); });
  isLoaded = true;
}

bool LocalModelLoader::Save() const {
  if (!isLoaded) return false;
  bool savedAll = true;
  ForEachModel(models, [&savedAll](const auto& model) { savedAll &= model->Save(); });
  return savedAll;
}

void LocalModelLoader::Unload() {
  models = {};
  isLoaded = false;
}

SaveBundle LocalModelLoader::GetStorageMigrationData() const {
  SaveBundle bundle;
  ForEachModel(models, [&bundle]<class Model>(const std::shared_ptr<Model>&) {
    auto bytes = ReadFile(Model::LocalStoragePath());
    if (!bytes) throw std::runtime_error("cannot read " + Model::LocalStoragePath().string());
    bundle[BundleKey<Model>()] = std::move(*bytes);
  });
  return bundle;
}

Routine LocalModelLoader::Reload(SaveBundle bundle, Action<bool> onEnd) {
  const auto previousPlayer = Player();
  bool isReadable = true;
  ForEachModel(models, [&]<class Model>(const std::shared_ptr<Model>&) { isReadable &= HoldsReadable<Model>(bundle); });
  if (isReadable) {
    ForEachModel(models, [&bundle]<class Model>(std::shared_ptr<Model>& model) {
      model = model->Reload(bundle.at(BundleKey<Model>()));
    });
    Player()->SetPlayerId(previousPlayer->PlayerId());
    Player()->SetPlayerGuid(previousPlayer->PlayerGuid());
  }
  onEnd(isReadable);
  co_return;
}

}  // namespace data
