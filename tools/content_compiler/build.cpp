/*
 * Runs the registered steps of the content compiler and holds what they make. Steps enter a table
 * by stage before the build starts; `Run` then goes through it, and the steps list sources, work
 * on them in parallel, and add, find or replace outputs. One mutex guards the outputs and the
 * errors, as workers reach both. Failures travel as exceptions up to `Try`, which turns them into
 * error lines, and these decide whether the next stage runs.
 */
#include "content_compiler/build.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/assets/assets.h"
#include "engine/core/crypto.h"
#include "engine/core/files.h"

namespace content {
namespace {

std::map<Stage, std::vector<void (*)(Build&)>>& Steps() {
  // Steps register while static objects of other source files are being initialised, in no set
  // order between files, so the table has to be made on first use. Being sorted by `Stage`, it
  // also gives `Run` the order of the stages.
  static std::map<Stage, std::vector<void (*)(Build&)>> steps;
  return steps;
}

}  // namespace

bool RegisterStep(Stage stage, void (*step)(Build&)) {
  Steps()[stage].push_back(step);
  // The value has no meaning of its own: it lets `CONTENT_STEP` make the call as the initialiser
  // of a constant.
  return true;
}

std::string Source::Read() const {
  auto bytes = engine::ReadFile(file);
  // The message leaves out the path because `Try` puts the file in front of it.
  if (!bytes) throw std::runtime_error("cannot be read");
  return std::move(*bytes);
}

engine::Json Source::ReadJson() const { return engine::ParseJson(Read()); }

Build::Build(fs::path sourceFolder, fs::path outputFolder, fs::path cacheFolder)
    : sourceFolder(std::move(sourceFolder)),
      outputFolder(std::move(outputFolder)),
      cacheFolder(std::move(cacheFolder)) {}

bool Build::Run() {
  for (const auto& [stage, steps] : Steps()) {
    // What a step throws outside `ForEach` belongs to no single file, so it is recorded against
    // the source folder.
    for (const auto step : steps) Try(sourceFolder, [&] { step(*this); });
    // Checked only after all steps of the stage, so one run reports the errors of each of them.
    // Nothing is written after a failed check, as `Write` is the last stage.
    if (!errors.empty()) return false;
  }
  return true;
}

std::vector<Source> Build::Sources(std::string_view folder, std::string_view extension) const {
  const fs::path top = sourceFolder / folder;
  std::vector<Source> sources;
  if (!fs::is_directory(top)) return sources;
  for (const auto& entry : fs::recursive_directory_iterator(top)) {
    // The extension is compared with its dot, as in ".json".
    if (entry.path().extension() != extension) continue;
    sources.push_back({entry.path(), entry.path().lexically_relative(top).replace_extension().generic_string()});
  }
  // A directory is listed in no particular order; sorting makes the list the same on every
  // machine.
  std::sort(sources.begin(), sources.end(), [](const Source& a, const Source& b) { return a.name < b.name; });
  return sources;
}

void Build::Add(std::string_view kind, std::string_view address, std::string bytes, const fs::path& source) {
  const std::scoped_lock lock(mutex);
  Output output{std::string(kind), std::string(address), std::move(bytes), source};
  // When the key is taken, `emplace` leaves the first output in place and `entry` points to it, so
  // the error can name the file that made it.
  const auto [entry, isNew] = outputs.emplace(engine::AssetKey(kind, address), std::move(output));
  if (isNew) return;
  // Unwinding releases the lock before `Try` catches this and calls `Fail`, which takes the same
  // mutex.
  throw std::runtime_error(fmt::format("{} also makes the {} \"{}\"", entry->second.source.string(), kind, address));
}

void Build::Replace(const Output& output, std::string bytes) {
  const std::scoped_lock lock(mutex);
  // Throws if there is no such output. Its kind, address and source stay as they were.
  outputs.at(engine::AssetKey(output.kind, output.address)).bytes = std::move(bytes);
}

const Output* Build::Find(std::string_view kind, std::string_view address) const {
  const std::scoped_lock lock(mutex);
  const auto found = outputs.find(engine::AssetKey(kind, address));
  // The pointer stays valid after the lock is gone: a map does not move its entries when others
  // are added, and none are removed here.
  return found == outputs.end() ? nullptr : &found->second;
}

std::vector<const Output*> Build::Outputs() const {
  const std::scoped_lock lock(mutex);
  std::vector<const Output*> all;
  for (const auto& entry : outputs) all.push_back(&entry.second);
  return all;
}

void Build::Fail(const fs::path& file, std::string_view message) {
  const std::scoped_lock lock(mutex);
  errors.push_back(fmt::format("{}: {}", file.string(), message));
}

void Build::Try(const fs::path& file, const std::function<void()>& work) {
  try {
    work();
  } catch (const std::exception& error) {
    Fail(file, error.what());
  }
}

void Build::ForEach(const std::vector<Source>& sources, const std::function<void(const Source&)>& work) {
  std::atomic<std::size_t> next = 0;
  const auto drain = [&] {
    // The atomic counter hands each index to one worker, so a slow source holds up only the worker
    // that has it.
    for (auto i = next++; i < sources.size(); i = next++) Try(sources[i].file, [&] { work(sources[i]); });
  };
  // The number of cores may be reported as 0 when unknown, hence at least one. The threads join
  // when this vector is destroyed, which comes before `drain` and `next` go, so all work is done
  // when the call returns.
  std::vector<std::jthread> workers(std::max(std::thread::hardware_concurrency(), 1u));
  for (auto& worker : workers) worker = std::jthread(drain);
}

std::string Build::Cached(std::initializer_list<std::string_view> inputs,
                          const std::function<std::string()>& make) const {
  std::string hashes;
  // Hashing each input first keeps their borders: "ab", "c" and "a", "bc" would otherwise share
  // one key.
  for (const auto input : inputs) hashes += engine::Sha256Hex(input);
  const fs::path file = cacheFolder / engine::Sha256Hex(hashes);
  if (auto kept = engine::ReadFile(file)) return std::move(*kept);
  // If `make` throws, nothing is stored, and the next build tries again.
  std::string made = make();
  engine::ReplaceFile(file, made);
  return made;
}

}  // namespace content
