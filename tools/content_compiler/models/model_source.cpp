/*
 * Compiles a model's JSON into its encoded asset. The rig's fields and the root part share one
 * JSON object, so CompileModel first takes the rig out and reads what remains as the tree of
 * parts. Joints are mirrored, put in order and checked before AddMeshes runs, which needs a model
 * that has them.
 */
#include "content_compiler/models/model_source.h"

#include <nlohmann/json.hpp>

#include "content_compiler/models/model_mesher.h"
#include "engine/core/field_values.h"
#include "engine/render/shading.h"

namespace content {
namespace {

using namespace engine;

using JointSources = std::map<std::string, JointSource>;

/// Moves the members that are fields of `record` out of `json` and into it.
template <class T>
void TakeFields(Json& json, T& record, ReadContext& context) {
  // Gathered in an object of their own, so that several records can share one flat JSON object and
  // what none of them took stays in `json`.
  Json taken = Json::object();
  FieldAccess::ForEach(
      [&](std::string_view name, auto&) {
        const std::string key(name);
        if (!json.contains(key)) return;
        taken[key] = std::move(json[key]);
        json.erase(key);
      },
      record);
  ReadFields(JsonReader(taken, context), record);
}

struct Rig {
  JointSources joints;
  std::map<std::string, Clip> clips;
  bool leans = false;
  FIELDS(joints, clips, leans)
};

JointSources WithTwins(const JointSources& written) {
  JointSources all = written;
  for (const auto& [name, joint] : written) {
    // try_emplace keeps a twin that was written out, and adds nothing for a name without a side.
    // Mirroring across x = 0 keeps turns about x and flips those about y and z: "ArmR" at {0.3, 1,
    // 0} gives "ArmL" at {-0.3, 1, 0}.
    all.try_emplace(MirroredName(name), JointSource{MirroredName(joint.parent), joint.at * Vector3{-1, 1, 1},
                                                    joint.turn * Vector3{1, -1, -1}, joint.scale, joint.spring});
  }
  return all;
}

/// Parents first.
std::vector<Model::Joint> OrderJoints(JointSources waiting) {
  std::vector<Model::Joint> joints{{.name = "Root"}};
  // The list grows while it is walked, so a parent's index is lower than its children's.
  for (std::size_t parent = 0; parent < joints.size(); ++parent) {
    std::erase_if(waiting, [&](const auto& entry) {
      const JointSource& joint = entry.second;
      if ((joint.parent.empty() ? "Root" : joint.parent) != joints[parent].name) return false;
      if (joint.spring < 0 || joint.spring > 1)
        throw JsonError("lies outside 0 to 1").Within("spring").Within(entry.first).Within("joints");
      joints.push_back({entry.first, static_cast<int>(parent), {joint.at, joint.turn, joint.scale}, joint.spring});
      return true;
    });
  }
  // Left over are joints whose parent does not exist, or that form a circle and never reach Root.
  if (!waiting.empty()) throw JsonError("has no such parent").Within(waiting.begin()->first).Within("joints");
  if (joints.size() > MaxJoints) throw JsonError("there are too many").Within("joints");
  return joints;
}

// Runs on the finished joints, so a clip may move a twin that only WithTwins added.
void CheckClips(const Rig& rig, const Model& model) {
  for (const auto& [name, clip] : rig.clips) {
    for (const std::string& target : clip.Targets()) {
      if (!model.FindJoint(target)) throw JsonError("there is no joint " + target).Within(name).Within("clips");
    }
    if (clip.Next().empty() || rig.clips.contains(clip.Next())) continue;
    throw JsonError("there is no clip " + clip.Next()).Within(name).Within("clips");
  }
}

}  // namespace

Finish Finish::Over(const Finish& inherited) const {
  Finish merged = *this;
  // Asks whether a value is set, not what it is: an own `outline` of false beats an inherited
  // true.
  FieldAccess::ForEach([](std::string_view, auto& own, const auto& other) { own = own ? own : other; }, merged,
                       const_cast<Finish&>(inherited));
  return merged;
}

void Part::ReadJson(const JsonReader& json) {
  Json rest = json.Value();
  TakeFields(rest, shape, json.Context());
  TakeFields(rest, finish, json.Context());
  ReadFields(JsonReader(rest, json.Context()), *this);
}

std::string MirroredName(std::string name) {
  if (name.ends_with('R') || name.ends_with('L')) name.back() = name.back() == 'R' ? 'L' : 'R';
  return name;
}

std::string CompileModel(Json json) {
  // Copied before TakeFields moves the clips out of `json`, as Encode takes them as text.
  const std::string clips = json.value("clips", Json::object()).dump();
  ReadContext context(ReadContext::Mode::Strict);
  Rig rig;
  TakeFields(json, rig, context);

  Model model{.joints = OrderJoints(WithTwins(rig.joints)), .leans = rig.leans};
  CheckClips(rig, model);
  AddMeshes(FromJson<Part>(json, ReadContext::Mode::Strict), model);
  return model.Encode(clips);
}

}  // namespace content
