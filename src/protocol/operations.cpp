/*
 * Reads and writes the two wire types that have no field list of their own.
 */
#include "protocol/operations.h"

#include "engine/core/json_reader.h"

namespace protocol {

void RawJson::ReadJson(const engine::JsonReader& json) {
  engine::JsonWriter writer;
  writer.Value(json.Value());
  text = writer.TakeText();
}

void RawJson::WriteJson(engine::JsonWriter& writer) const { writer.Raw(text); }

// Members are ignored; only a value that is no object throws.
void NoMembers::ReadJson(const engine::JsonReader& json) {
  if (!json.IsObject()) throw engine::JsonError("expected an object");
}

void NoMembers::WriteJson(engine::JsonWriter& writer) const { writer.Raw("{}"); }

}  // namespace protocol
