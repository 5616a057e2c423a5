/*
 * Renders sound recipes into FLAC clips with SoX. CompileSounds parses the sources, and Synthesize
 * runs SoX once per layer, mixes the results and levels the sum. Clips are cached by their layers
 * and loop mode; the volume goes to AddSound beside the clip, so changing it renders nothing anew.
 */
#include <fmt/format.h>

#include <sstream>

#include "content_compiler/scratch_folder.h"
#include "content_compiler/waveform.h"
#include "engine/core/strings.h"

namespace content {
namespace {

constexpr int Frequency = 44100;
constexpr float Loudness = 0.16f;
/// Ends a layer that was given no length.
constexpr const char* MaxSeconds = "10";

struct Recipe {
  std::string name;
  float volume = 1;
  /// One line of SoX effects for each layer.
  std::string layers;
};

/// A name, perhaps with a volume, starts a recipe; the indented lines below it are its layers.
std::vector<Recipe> ParseRecipes(std::string_view text) {
  std::vector<Recipe> recipes;
  for (const std::string_view written : engine::Split(text, '\n')) {
    const std::string line(engine::Trim(written.substr(0, written.find('#'))));
    if (line.empty()) continue;
    // Tested on the untrimmed line, and only a space counts as indentation.
    if (written.starts_with(' ')) {
      if (recipes.empty()) throw std::runtime_error("a layer comes before the first name");
      recipes.back().layers += line + '\n';
      continue;
    }
    Recipe& recipe = recipes.emplace_back();
    std::istringstream words(line);
    words >> recipe.name;
    if (!words.eof()) words >> recipe.volume;
    // The line is trimmed, so reading its last word reaches the end. "Hit 0.5" passes, "Hit 0.5 x"
    // has words left over, and "Hit loud" fails as a number.
    if (!words.eof() || recipe.volume <= 0 || recipe.volume > 1) {
      throw std::runtime_error(fmt::format("\"{}\" is not a name with a volume from 0 to 1", line));
    }
  }
  return recipes;
}

std::string Synthesize(const std::string& layers, bool loop) {
  const ScratchFolder folder;
  Waveform sound{Frequency, 1};
  std::istringstream lines(layers);
  for (std::string layer; std::getline(lines, layer);) {
    // The null input -n has no sound of its own, so the layer's effects must generate it. With -R
    // the random numbers repeat, and equal recipes give equal clips.
    std::vector<std::string> command = {"sox", "-R", "-r", std::to_string(Frequency), "-c", "1", "-n", "layer.f32"};
    // The trim comes after the layer's own effects, so it caps a layer that would go on forever
    // and leaves a shorter one alone.
    std::istringstream words(fmt::format("{} trim 0 {}", layer, MaxSeconds));
    for (std::string word; words >> word;) command.push_back(word);
    folder.Run(std::move(command));
    sound.Mix(Waveform::ReadRaw(folder.Read("layer.f32")));
  }
  // A loop keeps its silent end, since cutting it would shorten the time between repeats.
  if (!loop) sound.TrimSilentEnd();
  sound.Level(Loudness);
  return sound.Encode("flac");
}

void CompileSounds(Build& build) {
  build.ForEach(build.Sources("sounds", ".sox"), [&build](const Source& source) {
    for (const Recipe& recipe : ParseRecipes(source.Read())) {
      // Caught per recipe, so the error names the recipe and the others in the same file are still
      // made.
      try {
        const bool loop = recipe.name.starts_with("Loop/");
        std::string clip = build.Cached({"sound 1", recipe.layers, loop ? "loop" : "once"},
                                        [&] { return Synthesize(recipe.layers, loop); });
        AddSound(build, recipe.name, std::move(clip), recipe.volume, loop, source.file);
      } catch (const std::exception& error) {
        build.Fail(source.file, fmt::format("{}: {}", recipe.name, error.what()));
      }
    }
  });
}

CONTENT_STEP(Compile, CompileSounds)

}  // namespace
}  // namespace content
