// Turns the animations of a loaded model into clips of named bones, and reads clip extras.
#include "engine/anim/clip.h"
#include "engine/core/content.h"
#include "engine/core/content_json.h"
#include "engine/render/model_asset.h"

namespace stagor {

namespace {
// Converts each key's Vec4 with make, so positions, scales and rotations share one copy loop.
// Keys::Sample indexes values by positions found in times, so both lists must have the same
// length.
template <class V, class Make>
void FillKeys(Keys<V>& keys, const ModelChannel& channel, Make make) {
  keys.times = channel.times;
  keys.step = channel.step;
  for (const Vec4& value : channel.values) keys.values.push_back(make(value));
}

std::shared_ptr<AnimationClip> MakeClip(const ModelAsset& model, const ModelClip& source,
                                        const std::string& file) {
  auto clip = std::make_shared<AnimationClip>();
  clip->name = source.name;
  clip->length = source.length;
  for (const ModelChannel& channel : source.channels) {
    // Channels that point outside the model's nodes or hold no keys are skipped, so they add no
    // empty track.
    if (channel.node < 0 || size_t(channel.node) >= model.nodes.size() || channel.times.empty()) continue;
    const std::string& bone = model.nodes[size_t(channel.node)].name;
    BoneTrack* track = nullptr;
    // Position, rotation and scale of a bone come as separate channels and are gathered into one
    // track by name. The pointer is looked up again for each channel because adding a track can
    // move the others in memory.
    for (auto& existing : clip->tracks)
      if (existing.bone == bone) track = &existing;
    if (!track) track = &clip->tracks.emplace_back(BoneTrack{bone});
    switch (channel.path) {
      case ChannelPath::Translation:
        FillKeys(track->position, channel, [](const Vec4& v) { return Vec3(v); });
        break;
      case ChannelPath::Scale:
        FillKeys(track->scale, channel, [](const Vec4& v) { return Vec3(v); });
        break;
      case ChannelPath::Rotation:
        // The key holds x, y, z, w while Quat takes w first. Normalizing matters because slerp
        // expects unit quaternions.
        FillKeys(track->rotation, channel,
                 [](const Vec4& v) { return glm::normalize(Quat(v.w, v.x, v.y, v.z)); });
        break;
    }
  }
  // Read last, so that a length in the extras replaces the model's own.
  if (!source.extrasJson.empty()) clip->ReadExtras(source.extrasJson, file + "#" + source.name);
  return clip;
}
}  // namespace

void AnimationClip::ReadExtras(const std::string& text, const std::string& file) {
  Json extras = ParseJson(text, file);
  if (!extras.is_object()) throw ContentError(file, "", "clip extras must be an object");
  auto fail = [&](const std::string& place, const std::string& message) {
    throw ContentError(file, place, message);
  };
  if (extras.contains("loop")) loop = extras["loop"].get<bool>();
  if (extras.contains("speed")) speed = extras["speed"].get<float>();
  if (extras.contains("length")) length = extras["length"].get<float>();
  if (extras.contains("events")) {
    for (const Json& entry : extras["events"]) {
      ClipEvent event;
      if (!entry.contains("name") || !entry["name"].is_string()) fail("events", "an event needs a \"name\"");
      event.name = entry["name"].get<std::string>();
      event.time = entry.value("time", 0.0f);
      event.intValue = entry.value("int", int64_t(0));
      // An event that gives just an int of 3 also carries the float 3.0, so a method with a float
      // parameter can use it too.
      event.floatValue = entry.value("float", double(event.intValue));
      event.text = entry.value("text", std::string());
      events.push_back(std::move(event));
    }
    // A stable sort, so events at equal times keep their authored order.
    std::stable_sort(events.begin(), events.end(),
                     [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
  }
  if (extras.contains("properties")) {
    for (const Json& entry : extras["properties"]) {
      PropertyTrack track;
      track.path = entry.value("path", std::string());
      track.type = entry.value("type", std::string());
      track.field = entry.value("field", std::string());
      if (track.type.empty() || track.field.empty())
        fail("properties", "a property needs \"type\" and \"field\"");
      track.curve.linear = true;
      for (const Json& key : entry.at("keys")) {
        if (!key.is_array() || key.size() != 2) fail("properties", "a key is [seconds, value]");
        track.curve.keys.push_back({key[0].get<float>(), key[1].get<float>(), 0, 0});
      }
      if (track.curve.keys.empty()) fail("properties", "a property needs keys");
      // A clip lasts at least until the last listed key of each property: a length of 0.5 with
      // keys ending at 0.8 becomes 0.8. This has to come after the length above is read, which
      // would otherwise overwrite it.
      length = std::max(length, track.curve.keys.back().time);
      properties.push_back(std::move(track));
    }
  }
}

void RegisterClipLoader() {
  Assets::RegisterLoader<AnimationClip>([](const std::string& path) -> std::shared_ptr<Asset> {
    auto hash = path.rfind('#');
    if (hash == std::string::npos) throw ContentError(path, "", "a clip is named as \"file.glb#Clip\"");
    // "models/deer.glb#Run" splits into the file "models/deer.glb" and the clip name "Run".
    std::string file = path.substr(0, hash), name = path.substr(hash + 1);
    auto model = std::static_pointer_cast<ModelAsset>(Assets::LoadOrThrow(typeid(ModelAsset), file));
    const ModelClip* clip = model->FindClip(name);
    if (!clip) throw ContentError(file, "", "no clip named \"" + name + "\"");
    // Missing keys and values of the wrong type surface as exceptions of the JSON library; they
    // are rethrown as ContentError so that the message names the clip.
    try {
      return MakeClip(*model, *clip, file);
    } catch (const nlohmann::json::exception& bad) {
      throw ContentError(path, "extras", bad.what());
    }
  });
}

}  // namespace stagor
