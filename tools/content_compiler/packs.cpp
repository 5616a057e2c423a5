/*
 * Packs the outputs of the build for shipping in the Write step. WritePacks reads the plan, adds
 * the content settings as one more output, has SortIntoPacks divide the outputs between the
 * built-in pack and the bundles, and has Publish write the bundles with their catalog. The
 * settings must be added before the sorting, because they travel in a pack like the other outputs.
 */
#include <fmt/format.h>

#include <set>

#include "content_compiler/build.h"
#include "engine/assets/catalog.h"
#include "engine/core/field_values.h"
#include "engine/core/files.h"
#include "engine/core/pack.h"
#include "engine/core/strings.h"
#include "engine/scene/template.h"
#include "frame/resources/addressable_initializer.h"
#include "frame/resources/storage_providers.h"

namespace content {
namespace {

using namespace engine;

constexpr std::string_view PlanFile = "bundles.json";
constexpr std::string_view RemoteFolder = "remote";
constexpr std::string_view CatalogFile = "catalog.json";
constexpr std::string_view HashFile = "catalog.hash";

bool StartsWithAny(std::string_view address, const std::vector<std::string>& starts) {
  return std::ranges::any_of(starts, [address](const std::string& start) { return address.starts_with(start); });
}

/// Which addresses go where, each list holding their beginnings.
struct BundlePlan {
  std::string version = "1.0.0";
  std::map<std::string, std::vector<std::string>> bundles;
  std::vector<std::string> builtIn;
  FIELDS(version, bundles, builtIn)

  /// Empty for what is built in.
  std::string BundleOf(const Output& output) const {
    // Built-in beginnings win over those of bundles. Among bundles the first by name wins, not the
    // longest match: with "a" taking "Scenes/" and "b" taking "Scenes/Town", the address
    // "Scenes/Town" goes to "a".
    if (StartsWithAny(output.address, builtIn)) return {};
    for (const auto& [name, starts] : bundles) {
      if (StartsWithAny(output.address, starts)) return name;
    }
    return {};
  }
};

/// Adds an asset to the set, with all that it needs.
void AddWithNeeds(const Build& build, const Output& output, std::set<const Output*>& set) {
  // The insertion comes before the recursion, so templates that refer to each other do not recurse
  // forever. Only templates are searched for needs.
  if (!set.insert(&output).second || output.kind != Template::AssetKind) return;
  Template::Decode(output.address, output.bytes)->Check([&](std::string_view kind, std::string_view address) {
    AddWithNeeds(build, *build.Find(kind, address), set);
    return true;
  });
}

/// The entries of each bundle, and under the empty name those of the built-in pack.
std::map<std::string, std::vector<Pack::Entry>> SortIntoPacks(const Build& build, const BundlePlan& plan) {
  // The whole set must be known before the sorting starts, since a built-in template can pull in
  // an asset that the plan gives to a bundle. Such an asset goes into the built-in pack alone.
  std::set<const Output*> builtIn;
  for (const Output* output : build.Outputs()) {
    if (plan.BundleOf(*output).empty()) AddWithNeeds(build, *output, builtIn);
  }
  std::map<std::string, std::vector<Pack::Entry>> packs;
  for (const Output* output : build.Outputs()) {
    packs[builtIn.contains(output) ? "" : plan.BundleOf(*output)].push_back(
        {output->kind, output->address, output->bytes});
  }
  return packs;
}

ResourceLocation RemoteLocation(std::string_view fileName, std::string_view providerId) {
  using Paths = frame::AddressableInitializer;
  // The id holds a placeholder and no version, while the files are written to a folder named after
  // the version, such as "remote/1-0-0" for 1.0.0.
  return {.primaryKey = std::string(fileName),
          .internalId = fmt::format("{}{}{}/{}", Paths::PlayFabURLPrefix, RemoteFolder, Paths::PlaceHolder, fileName),
          .providerId = std::string(providerId)};
}

void Publish(const std::map<std::string, std::vector<Pack::Entry>>& bundles, const fs::path& folder) {
  ContentCatalog catalog;
  for (const auto& [name, entries] : bundles) {
    const std::string bytes = Pack::Encode(entries);
    const std::string hash = Hash128::Of(bytes).Text();
    // The hash of the bytes is part of the name, so a changed bundle gets a new file name and an
    // unchanged one keeps its own.
    const std::string fileName = fmt::format("{}-{}.bundle", name, hash);
    ReplaceFile(folder / fileName, bytes);
    catalog.bundles.push_back(RemoteLocation(fileName, frame::PlayFabStorageAssetBundleProvider::Id));
    catalog.bundles.back().data = {hash, name, std::ssize(bytes)};
    // The catalog lists addresses in lower case, while the packs keep them as they were written.
    for (const Pack::Entry& entry : entries) catalog.addresses.push_back(ToLower(entry.address));
  }
  const std::string text = ToJsonText(catalog);
  // Written after the bundles it names. The hash file comes last and is taken from the very text
  // stored here.
  ReplaceFile(folder / CatalogFile, text);
  ReplaceFile(folder / HashFile, Hash128::Of(text).Text());
}

void WritePacks(Build& build) {
  // Without a plan file the defaults hold: both lists are empty, so all outputs go into the
  // built-in pack.
  BundlePlan plan;
  const fs::path planFile = build.SourceFolder() / PlanFile;
  if (const auto text = ReadFile(planFile)) {
    build.Try(planFile, [&] { plan = FromJsonText<BundlePlan>(*text, ReadContext::Mode::Strict); });
  }
  // Nothing has been deleted or written here yet, so an error leaves the previous packs in place.
  if (!build.Errors().empty()) return;

  const ContentSettings settings{.catalog = RemoteLocation(CatalogFile, JsonAssetProvider::Id),
                                 .catalogHash = RemoteLocation(HashFile, frame::PlayFabStorageHashProvider::Id),
                                 .localFolder = fmt::format("{}/{}", RemoteFolder, ReplaceAll(plan.version, ".", "-"))};
  build.Add(ContentSettings::AssetKind, ContentSettings::Address, ToJsonText(settings), planFile);

  auto packs = SortIntoPacks(build, plan);
  // Encoded before the empty name is erased, which keeps Publish from writing the built-in pack as
  // a bundle. The lookup also creates an empty list when nothing is built in.
  const std::string builtIn = Pack::Encode(packs[""]);
  packs.erase("");
  // Clears the folders of all versions, as bundles with outdated hashes in their names would
  // otherwise pile up.
  fs::remove_all(build.OutputFolder() / RemoteFolder);
  Publish(packs, build.OutputFolder() / settings.localFolder);
  ReplaceFile(build.OutputFolder() / BuiltInPackName, builtIn);
}

CONTENT_STEP(Write, WritePacks)

}  // namespace
}  // namespace content
