#pragma once
// Animation clips: keyed local poses of bones found by name, clip events and keyed plain properties.
// A clip comes from an animation of a model ("models/deer.glb#Run") or is written inside an animator
// graph (clips that drive only properties, such as a panel sliding in). Clips are shared and immutable.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/asset.h"
#include "engine/core/math.h"
#include "engine/tween/curve.h"

namespace stagor {

struct MethodInfo;
class TypeInfo;

/// A bone's local pose, in the engine's frame.
struct BonePose {
  Vec3 position{0};
  Quat rotation{1, 0, 0, 0};
  Vec3 scale{1};
};

/// Keys of one part of a bone's pose; values between keys are straight lines (rotations: the short way).
template <class V>
struct Keys {
  std::vector<float> times;  // seconds, rising
  std::vector<V> values;
  bool step = false;  // hold each value until the next key
  bool Empty() const { return times.empty(); }
  V Sample(float time) const;
};

struct BoneTrack {
  std::string bone;  // the scene object's name
  Keys<Vec3> position;
  Keys<Quat> rotation;
  Keys<Vec3> scale;
};

/// Calls the described method `name` on the components of the animator's object when the clip passes
/// `time`. The method gets the event's int, float or text, whichever its parameter takes. A name of the
/// form "Type.Method" reaches only the components of that type (and its subtypes), so that an event can
/// call a method whose plain name another component on the object also has; a character without such a
/// component lets it pass unheard (a clip shared by several characters, only some of which take it).
struct ClipEvent {
  std::string name;
  float time = 0;  // seconds
  int64_t intValue = 0;
  double floatValue = 0;
  std::string text;

  /// The method of `type` that this event calls, or null when it does not reach that type.
  const MethodInfo* Receiver(const TypeInfo& type) const;
};

/// Drives a described field of a component on the animator's object or below it: a bool, an integer,
/// a float, or one part of a vector or colour ("color.a", "anchoredPosition.x").
struct PropertyTrack {
  std::string path;  // from the animator's object ("Panel/Title"); empty: the object itself
  std::string type;  // component type name
  std::string field;
  Curve curve;  // value over seconds
};

class AnimationClip : public Asset {
 public:
  std::string name;
  float length = 0;  // seconds
  bool loop = false;
  float speed = 0;  // ground speed in m/s at which the feet do not slide; 0 when not given
  std::vector<BoneTrack> tracks;
  std::vector<ClipEvent> events;  // in rising time
  std::vector<PropertyTrack> properties;

  const BoneTrack* FindTrack(const std::string& bone) const;
  /// The pose of a track at `time`, starting from `rest` for the parts the clip does not key.
  static BonePose Sample(const BoneTrack& track, float time, const BonePose& rest);
  /// Reads loop, speed, events and properties from a JSON object (a glTF animation's extras or a
  /// clip written in a graph). Throws ContentError naming `file` on a malformed entry.
  void ReadExtras(const std::string& json, const std::string& file);
};

/// Registers the loader of AnimationClip assets named "file.glb#Clip".
void RegisterClipLoader();

}  // namespace stagor
