/*
 * Appends each event as one line of JSON to a file, which is first moved aside once it has grown
 * to its limit.
 */
#include "platform/analytics/analytics_sink.h"

#include "engine/core/field_values.h"
#include "engine/core/fields.h"
#include "engine/core/files.h"
#include "engine/core/time.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

std::string LineOf(std::string_view name, const std::vector<AnalyticsSink::Parameter>& parameters) {
  engine::JsonWriter writer;
  writer.BeginObject();
  writer.Key("event");
  writer.Text(name);
  writer.Key("time");
  // Dividing the durations drops the fraction and leaves whole seconds since the epoch.
  writer.Integer(engine::Time::UtcNow().time_since_epoch() / std::chrono::seconds(1));
  writer.Key("parameters");
  writer.BeginObject();
  for (const auto& [key, value] : parameters) {
    writer.Key(key);
    std::visit([&writer](const auto& held) { engine::WriteValue(writer, held); }, value);
  }
  writer.EndObject();
  writer.EndObject();
  return writer.TakeText() + '\n';
}

}  // namespace

fs::path AnalyticsSink::File() { return engine::DataFolder() / "analytics.jsonl"; }

void AnalyticsSink::CustomEvent(std::string_view name, const std::vector<Parameter>& parameters) {
  std::error_code error;
  // On an error, as when no file exists yet, file_size returns the largest possible number, which
  // would pass the size test; hence the look at the error after it.
  if (fs::file_size(File(), error) >= MaxFileBytes && !error) {
    // Renames analytics.jsonl to analytics.old.jsonl, replacing an earlier one. A failure does not
    // throw, and the event is still appended.
    fs::rename(File(), File().replace_extension("old.jsonl"), error);
  }
  engine::AppendToFile(File(), LineOf(name, parameters));
}

}  // namespace platform
