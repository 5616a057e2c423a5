#include "content_compiler/build.h"
#include "engine/core/files.h"
#include "engine/core/pack.h"

namespace content {
namespace {

void WritePacks(Build& build) {
  std::vector<engine::Pack::Entry> entries;
  for (const Output* output : build.Outputs()) entries.push_back({output->kind, output->address, output->bytes});
  engine::ReplaceFile(build.OutputFolder() / engine::BuiltInPackName, engine::Pack::Encode(entries));
}

CONTENT_STEP(Write, WritePacks)

}  // namespace
}  // namespace content
