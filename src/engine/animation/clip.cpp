/*
 * Turns a clip's keys, written as text, into sorted times and one row of poses per target, then
 * samples between them. OnAfterDeserialize builds both and guarantees keys at 0 and 1, which
 * Sample depends on. Poses are changes relative to rest, so an unknown target yields no change.
 */
#include "engine/animation/clip.h"

#include <charconv>

#include "engine/core/field_values.h"

namespace engine {
namespace {

float ParseKeyTime(const std::string& text) {
  float time = -1;
  const char* const end = text.data() + text.size();
  // Trailing text is refused, and the negated range test also refuses NaN. Empty text leaves time
  // at -1, which fails too.
  if (std::from_chars(text.data(), end, time).ptr != end || !(time >= 0 && time <= 1)) {
    throw JsonError("a key's time is a share of the length, from 0 to 1").Within(text).Within("keys");
  }
  return time;
}

}  // namespace

Pose Pose::MovedBy(const Pose& change) const {
  return {at + change.at, turn + change.turn, scale * change.scale, alpha * change.alpha};
}

std::shared_ptr<Clip> Clip::Decode(std::string_view, std::string_view bytes) {
  return std::make_shared<Clip>(FromJsonText<Clip>(bytes, ReadContext::Mode::Strict));
}

void Clip::OnAfterDeserialize() {
  if (!(length > 0)) throw JsonError("must be above 0").Within("length");
  std::map<float, Channels> byTime;
  for (const auto& [time, channels] : keys) byTime[ParseKeyTime(time)] = channels;
  byTime.try_emplace(0);
  // Without a key at 1, a loop returns to its first key so that it closes, and any other clip
  // holds its last.
  byTime.try_emplace(1, loop ? byTime.begin()->second : byTime.rbegin()->second);

  times.clear();
  tracks.clear();
  for (const auto& key : byTime) times.push_back(key.first);
  std::size_t index = 0;
  for (const auto& key : byTime) AddKey(index++, key.second);
}

void Clip::AddKey(std::size_t index, const Channels& channels) {
  for (const auto& [name, value] : channels) {
    const auto dot = name.rfind('.');
    const std::string channel = dot == name.npos ? "turn" : name.substr(dot + 1);
    // A row starts with a default pose for every time, so a channel that a key leaves out is at
    // rest there, not interpolated across it.
    Pose& pose = tracks.try_emplace(name.substr(0, dot), times.size()).first->second[index];
    if (channel == "turn") {
      pose.turn = value;
    } else if (channel == "at") {
      pose.at = value;
    } else if (channel == "scale") {
      pose.scale = value;
    } else if (channel == "alpha") {
      pose.alpha = value.x;
    } else {
      throw JsonError("expected turn, at, scale or alpha after the dot").Within(name).Within("keys");
    }
  }
}

std::vector<std::string> Clip::Targets() const {
  std::vector<std::string> targets;
  for (const auto& track : tracks) targets.push_back(track.first);
  return targets;
}

Pose Clip::Sample(std::string_view target, float normalizedTime) const {
  const auto track = tracks.find(target);
  if (track == tracks.end()) return {};
  const float time = loop ? Repeat(normalizedTime, 1) : Clamp01(normalizedTime);
  // The search skips the first and last times, so after always has a neighbour on both sides. With
  // times 0, 0.5 and 1, a time of 1 gives index 2 and a share of 1.
  const auto after = std::upper_bound(times.begin() + 1, times.end() - 1, time) - times.begin();
  float share = InverseLerp(times[after - 1], times[after], time);
  if (ease == Ease::Smooth) share = share * share * (3 - 2 * share);

  const Pose& from = track->second[after - 1];
  const Pose& to = track->second[after];
  return {Lerp(from.at, to.at, share), Lerp(from.turn, to.turn, share), Lerp(from.scale, to.scale, share),
          Lerp(from.alpha, to.alpha, share)};
}

}  // namespace engine
