/*
 * Turns the recipe's clips into tracks that hold one value per sample time. A keyed clip first
 * gathers its keys into curves per bone, with poses and .LR names resolved to single bones, and
 * then evaluates each curve at the shared times; a gait clip comes from MakeGait with the legs
 * read here. Once all clips are in the model, Complete evens out which bones they animate, so it
 * has to run last.
 */
#include "tools/bake_models/clips.h"

#include <algorithm>
#include <cmath>
#include <set>

#include <fmt/core.h>

#include "tools/bake_models/gait.h"
#include "tools/bake_models/geometry.h"
#include "tools/bake_models/rig.h"

namespace stagor::bake {

namespace {
constexpr float kDefaultFps = 30;

struct Key {
  float time;
  glm::vec3 value;
};

/// One bone's keys: Euler degrees for rotations, metres for position offsets.
struct Curves {
  // Either list may stay empty: a bone that is only turned gets no position keys, and so no
  // translations from its own clip.
  std::vector<Key> rotation, position;
};

/// The bones a key's name stands for, each with whether it takes the value mirrored.
std::vector<std::pair<std::string, bool>> Targets(const std::string& name) {
  // "Ear.LR" loses its last letter to become "Ear.L", taken as given, and the mirrored name takes
  // the mirrored value. The size check asks for something before the suffix.
  if (name.size() > 3 && name.ends_with(".LR")) {
    std::string base = name.substr(0, name.size() - 1);
    return {{base, false}, {MirrorName(base), true}};
  }
  return {{name, false}};
}

/// Adds a key's value to each bone it names, except those in `skip`.
void AddBoneValue(const Skeleton& skeleton, std::map<int, Curves>& curves, const std::string& name,
                  const Json& value, float time, const std::string& where,
                  const std::set<std::string>& skip = {}) {
  // Skipping happens after a pair is split, so a pose's "Ear.LR" still sets Ear.R when the key
  // itself names only Ear.L.
  std::vector<std::pair<std::string, bool>> targets;
  for (const auto& target : Targets(name))
    if (!skip.contains(target.first)) targets.push_back(target);
  glm::vec3 rotation(0), position(0);
  // A bare array is short for a rotation. With an object, presence decides: "pos" alone adds no
  // rotation key, so it does not pull the bone's rotation to zero at that time.
  bool rotates = value.is_array(), moves = false;
  if (rotates) {
    rotation = ReadVec3(value, where);
  } else {
    Fields fields(value, where);
    rotates = fields.Has("rot");
    moves = fields.Has("pos");
    rotation = fields.Vec3("rot", rotation);
    position = fields.Vec3("pos", position);
    fields.Finish();
  }
  for (const auto& [target, mirrored] : targets) {
    int bone = skeleton.Find(target);
    if (bone < 0) throw RecipeError(fmt::format("{}: no bone '{}'", where, target));
    // Mirroring across X keeps turns about X and reverses those about Y and Z.
    glm::vec3 r = mirrored ? glm::vec3(rotation.x, -rotation.y, -rotation.z) : rotation;
    glm::vec3 p = mirrored ? glm::vec3(-position.x, position.y, position.z) : position;
    if (rotates) curves[bone].rotation.push_back({time, r});
    if (moves) curves[bone].position.push_back({time, p});
  }
}

// Gives a curve's value at time t. The keys must be sorted by time and not empty. It works on a
// copy, because a loop drops and adds keys.
glm::vec3 Evaluate(const std::vector<Key>& keys, float t, float duration, bool loop, bool smooth) {
  std::vector<Key> k = keys;
  // A loop's end is its start: a key there would only repeat the first.
  if (loop && k.size() > 1 && k.back().time >= duration - 1e-4f) k.pop_back();
  // Also reached by a loop whose second and last key sat at its end; the curve is then constant,
  // and the code below can count on two keys.
  if (k.size() == 1) return k[0].value;
  if (loop) {
    // One period either side, so the loop joins smoothly.
    Key first = k[0], second = k[1], last = k.back();
    // Keys at 0 and 0.5 in a loop of 1 s become -0.5, 0, 0.5, 1 and 1.5. The one at 1.5 gives the
    // key at 1 a neighbour on both sides for its tangent.
    k.insert(k.begin(), {last.time - duration, last.value});
    k.push_back({first.time + duration, first.value});
    k.push_back({second.time + duration, second.value});
  }
  // Outside its keys a one-shot curve holds the nearest end value, so a bone first keyed at 0.4 s
  // has that value from the start.
  if (t <= k.front().time) return k.front().value;
  if (t >= k.back().time) return k.back().value;
  // Finds the segment that ends at or after t. Two keys at one time in the middle of a curve make
  // a jump: the earlier one holds at that time, the later one from just after it.
  size_t i = 0;
  while (i + 2 < k.size() && t > k[i + 1].time) ++i;
  float span = k[i + 1].time - k[i].time;
  float s = span > 0 ? (t - k[i].time) / span : 0;
  if (!smooth) return glm::mix(k[i].value, k[i + 1].value, s);
  // Hermite with tangents from the neighbouring keys; the ends of a one-shot clip ease in and out.
  auto tangent = [&](size_t j) {
    if (j == 0 || j + 1 >= k.size()) return glm::vec3(0);
    return (k[j + 1].value - k[j - 1].value) / (k[j + 1].time - k[j - 1].time);
  };
  float s2 = s * s, s3 = s2 * s;
  // Tangents are per second while s runs from 0 to 1, hence the factor span. Halfway, at s = 0.5,
  // the weights are 0.5 and 0.5 for the values and 0.125 and -0.125 for the tangents; at s = 0 or
  // 1 only the key's own value is left.
  return (2 * s3 - 3 * s2 + 1) * k[i].value + (s3 - 2 * s2 + s) * span * tangent(i) +
         (-2 * s3 + 3 * s2) * k[i + 1].value + (s3 - s2) * span * tangent(i + 1);
}

// Needs the clip's duration to be set already, as event times are checked against it. An event
// exactly at the end is accepted.
void ReadEvents(Fields& clip, Clip& result) {
  if (!clip.Has("events")) return;
  const Json& list = clip.Raw("events");
  if (!list.is_array()) clip.Fail("events", "needs a list");
  for (size_t i = 0; i < list.size(); ++i) {
    Fields fields(list[i], fmt::format("{}[{}]", clip.Where("events"), i));
    ClipEvent event;
    event.time = fields.Number("t");
    event.name = fields.Text("name");
    if (fields.Has("int")) event.number = fields.Integer("int", 0);
    if (fields.Has("text")) event.text = fields.Text("text");
    fields.Finish();
    if (event.time < 0 || event.time > result.duration) fields.Fail("t", "lies outside the clip");
    result.events.push_back(event);
  }
}

Clip ReadKeyedClip(const std::string& name, Fields& clip, const Skeleton& skeleton,
                   const std::map<std::string, const Json*>& poses) {
  Clip result;
  result.name = name;
  result.duration = clip.Number("duration");
  result.loop = clip.Flag("loop", false);
  std::string kind = clip.Text("curve", "smooth");
  if (kind != "smooth" && kind != "linear") clip.Fail("curve", "needs smooth or linear");
  bool smooth = kind == "smooth";
  float fps = clip.Number("fps", kDefaultFps);
  if (result.duration <= 0) clip.Fail("duration", "needs to be above 0");
  const Json& keys = clip.Raw("keys");
  if (!keys.is_array() || keys.empty()) clip.Fail("keys", "needs a list of keys");
  std::map<int, Curves> curves;
  for (size_t i = 0; i < keys.size(); ++i) {
    std::string where = fmt::format("{}[{}]", clip.Where("keys"), i);
    if (!keys[i].is_object()) throw RecipeError(where + ": needs an object");
    // The time is read by hand because the other names in a key are bones, not a fixed set of
    // fields that Fields could check.
    auto found = keys[i].find("t");
    if (found == keys[i].end() || !found->is_number()) throw RecipeError(where + ".t: needs a number");
    float time = found->get<float>();
    if (time < 0 || time > result.duration) throw RecipeError(where + ".t: lies outside the clip");
    // A bone the key names itself, on its own or as one side of a pair, overrides the pose.
    std::set<std::string> named;
    // Names are split as AddBoneValue splits them, so "Ear.LR" in a key shields both ears from the
    // pose, wherever in the key "pose" stands.
    for (auto it = keys[i].begin(); it != keys[i].end(); ++it)
      for (const auto& target : Targets(it.key())) named.insert(target.first);
    for (auto it = keys[i].begin(); it != keys[i].end(); ++it) {
      if (it.key() == "t") continue;
      if (it.key() != "pose") {
        AddBoneValue(skeleton, curves, it.key(), it.value(), time, where + "." + it.key());
        continue;
      }
      std::string pose = it.value().is_string() ? it.value().get<std::string>() : "";
      auto entry = poses.find(pose);
      if (entry == poses.end()) throw RecipeError(fmt::format("{}.pose: no pose '{}'", where, pose));
      for (auto bone = entry->second->begin(); bone != entry->second->end(); ++bone)
        AddBoneValue(skeleton, curves, bone.key(), bone.value(), time, "poses." + pose + "." + bone.key(),
                     named);
    }
  }
  result.times = SampleTimes(result.duration, fps);
  result.tracks.resize(skeleton.bones.size());
  for (auto& [bone, curve] : curves) {
    auto byTime = [](const Key& a, const Key& b) { return a.time < b.time; };
    // Keys may be authored in any order of time, but Evaluate needs them sorted. The sort is
    // stable, so keys at the same time stay in the order they were added.
    std::stable_sort(curve.rotation.begin(), curve.rotation.end(), byTime);
    std::stable_sort(curve.position.begin(), curve.position.end(), byTime);
    Track& track = result.tracks[bone];
    track.bone = bone;
    for (float t : result.times) {
      if (!curve.rotation.empty())
        track.rotations.push_back(
            EulerRotation(Evaluate(curve.rotation, t, result.duration, result.loop, smooth)));
      // Keys give offsets, tracks hold full translations, so the rest translation is added to each
      // sample.
      if (!curve.position.empty())
        track.translations.push_back(skeleton.RestTranslation(bone) +
                                     Evaluate(curve.position, t, result.duration, result.loop, smooth));
    }
  }
  ReadEvents(clip, result);
  return result;
}

/// Gives every clip the same set of animated bones, filling in the rest pose where a clip is silent.
void Complete(Model& model) {
  // One pass over all clips collects which bones are turned or moved anywhere; only then can the
  // second pass tell what a single clip lacks.
  size_t bones = model.skeleton.bones.size();
  std::vector<bool> rotated(bones), moved(bones);
  for (const Clip& clip : model.clips) {
    for (const Track& track : clip.tracks) {
      if (track.bone < 0) continue;
      rotated[track.bone] = rotated[track.bone] || !track.rotations.empty();
      moved[track.bone] = moved[track.bone] || !track.translations.empty();
    }
  }
  for (Clip& clip : model.clips) {
    clip.tracks.resize(bones);
    for (size_t b = 0; b < bones; ++b) {
      Track& track = clip.tracks[b];
      track.bone = int(b);
      // Filled tracks need one value per sample time like the sampled ones. The first number of
      // the quaternion is w, so this is no rotation.
      if (rotated[b] && track.rotations.empty())
        track.rotations.assign(clip.times.size(), glm::quat(1, 0, 0, 0));
      if (moved[b] && track.translations.empty())
        track.translations.assign(clip.times.size(), model.skeleton.RestTranslation(int(b)));
    }
  }
}
}  // namespace

std::vector<float> SampleTimes(float duration, float fps) {
  // 1 s at 30 a second gives 30 steps and 31 times; 0.51 s gives 15.3, rounded up to 16 slightly
  // shorter steps. The small subtraction keeps a rounding error just above a whole number from
  // adding a step, and the minimum of 1 keeps both ends for very short clips.
  int steps = std::max(1, int(std::ceil(duration * fps - 1e-3f)));
  std::vector<float> times;
  for (int i = 0; i <= steps; ++i) times.push_back(duration * float(i) / float(steps));
  return times;
}

void ReadClips(Fields& recipe, Model& model) {
  // Holds pointers into the recipe's JSON, which has to outlive this call.
  std::map<std::string, const Json*> poses;
  for (const auto& [name, value] : recipe.Entries("poses")) {
    if (!value->is_object()) recipe.Fail("poses", fmt::format("pose '{}' needs an object", name));
    poses[name] = value;
  }
  // Read even if no clip is a gait, so that "legs" counts as a known field and its faults still
  // show.
  std::vector<Leg> legs = ReadLegs(recipe, model.skeleton);
  for (const auto& [name, value] : recipe.Entries("clips")) {
    Fields clip(*value, recipe.Where("clips") + "." + name);
    if (clip.Has("gait")) {
      Fields gait = clip.Object("gait");
      model.clips.push_back(MakeGait(name, gait, model.skeleton, legs));
      // The nested object keeps its own record of what was read, so it needs its own Finish; the
      // clip's covers only the fields beside "gait", and a "duration" there is an unknown field.
      gait.Finish();
    } else {
      model.clips.push_back(ReadKeyedClip(name, clip, model.skeleton, poses));
    }
    clip.Finish();
  }
  Complete(model);
}

}  // namespace stagor::bake
