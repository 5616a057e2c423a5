// Rich text as the interface shows it: a master text's line-break markers, then the tags of the text component
// (colour, icons, `<br>`) laid out, wrapped, shrunk to fit and turned into shapes. The first byte picks the language,
// the width and the settings.

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "data/master/master_loader.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/node.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/template.h"
#include "engine/ui/text.h"
#include "fuzz_input.h"

namespace {

using namespace engine;

constexpr std::string_view Languages[] = {"ja", "ko", "zh-TW", "zh-CN", "en"};
constexpr float Widths[] = {0, 1, 40, 200, 720};

std::optional<Engine> running;
Ref<Node> box;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Log::SetEnabled(false);
  running.emplace(EngineConfig{.dataFolder = std::filesystem::temp_directory_path() / "threegates-text-fuzzer",
                               .contentFolder = DefaultContentFolder()});
  std::atexit([] { running.reset(); });
  box = Template::Decode("fuzz", R"({"rect": {"size": [200, 80]}, "Text": {"outlineWidth": 2}})")->Instantiate(nullptr);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Input input(data, size);
  const std::size_t settings = input.Choose(256);
  Text& text = *box->GetComponent<Text>();
  Text::SetLanguage(Languages[settings % std::size(Languages)]);
  box->GetComponent<RectTransform>()->SetSize({Widths[settings / 5 % std::size(Widths)], 80});
  text.SetShrinkToFit(settings & 32);
  text.SetWrap(!(settings & 64));
  text.SetRichText(!(settings & 128));

  text.SetText(data::MasterLoader::ReplaceNewLine(input.bytes));
  text.LineCount();
  text.PreferredHeight();
  text.CaretOffset(input.bytes.size() / 2);
  text.Shapes();
  return 0;
}
