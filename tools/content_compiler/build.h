#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.h"

namespace content {

namespace fs = std::filesystem;

/// One source file.
struct Source {
  fs::path file;
  /// Its path below the folder that was listed, without the extension: "Prefab/UI/TitlePanel".
  std::string name;

  std::string Read() const;
  engine::Json ReadJson() const;
};

/// One compiled asset.
struct Output {
  std::string kind;
  std::string address;
  std::string bytes;
  fs::path source;
};

/// One run of the content compiler: its folders, what the steps have made so far, and what they found wrong.
/// `Add`, `Fail`, `Try` and `Cached` may be called from inside `ForEach`.
class Build {
 public:
  Build(fs::path sourceFolder, fs::path outputFolder, fs::path cacheFolder);

  /// Runs the registered steps stage by stage, and stops after the first stage with an error.
  bool Run();
  const std::vector<std::string>& Errors() const { return errors; }

  const fs::path& SourceFolder() const { return sourceFolder; }
  const fs::path& OutputFolder() const { return outputFolder; }
  /// The files with that extension anywhere below a folder of the sources, sorted.
  std::vector<Source> Sources(std::string_view folder, std::string_view extension) const;

  void Add(std::string_view kind, std::string_view address, std::string bytes, const fs::path& source);
  void Replace(const Output& output, std::string bytes);
  const Output* Find(std::string_view kind, std::string_view address) const;
  /// Sorted by kind and address.
  std::vector<const Output*> Outputs() const;

  void Fail(const fs::path& file, std::string_view message);
  /// Records an exception as an error of that file.
  void Try(const fs::path& file, const std::function<void()>& work);
  /// `Try` for each source, on all cores.
  void ForEach(const std::vector<Source>& sources, const std::function<void(const Source&)>& work);

  /// The result of slow work, kept between builds. The inputs must hold all that it depends on, a version included.
  std::string Cached(std::initializer_list<std::string_view> inputs, const std::function<std::string()>& make) const;

 private:
  fs::path sourceFolder;
  fs::path outputFolder;
  fs::path cacheFolder;
  mutable std::mutex mutex;
  std::map<std::string, Output> outputs;
  std::vector<std::string> errors;
};

/// Steps of one stage must not rely on each other.
enum class Stage {
  /// Sources become assets.
  Compile,
  /// Assets are made from other assets.
  Derive,
  /// Assets are checked against each other.
  Check,
  /// The output folder is written.
  Write,
};

bool RegisterStep(Stage stage, void (*step)(Build&));

}  // namespace content

#define CONTENT_STEP(stage, function)                         \
  [[maybe_unused]] static const bool function##IsRegistered = \
      ::content::RegisterStep(::content::Stage::stage, function);
