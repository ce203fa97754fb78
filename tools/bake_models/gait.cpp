#include "tools/bake_models/gait.h"

#include <cmath>
#include <map>

#include <fmt/core.h>

#include "tools/bake_models/clips.h"
#include "tools/bake_models/geometry.h"
#include "tools/bake_models/rig.h"

namespace stagor::bake {

namespace {
constexpr float kTau = 6.28318530718f;
constexpr float kDefaultFps = 40;
// How far a foot may fall short of its target before the gait counts as sliding, metres.
constexpr float kMaxShortfall = 0.005f;
const glm::vec3 kRight(1, 0, 0);

struct Oscillator {
  int bone = -1;
  glm::vec3 amplitude{0}, offset{0};  // degrees
  float rate = 1, phase = 0;          // per cycle, cycles
};

float Wave(float rate, float phase, float cycle) { return std::sin(kTau * (rate * cycle - phase)); }

float Angle(glm::vec3 v) { return std::atan2(v.z, v.y); }  // in the side plane, from +Y toward +Z

/// Sets the leg's bones so its foot touches `contact` tilted by `footAngle` radians about X; gives
/// how far the foot falls short.
float SolveLeg(const Skeleton& skeleton, const Leg& leg, const std::vector<glm::mat4>& world,
               glm::vec3 contact, float footAngle, Pose& pose, bool sideways = false, float footYaw = 0) {
  const Bone& upper = skeleton.bones[leg.bones[0]];
  const Bone& lower = skeleton.bones[leg.bones[1]];
  const Bone& foot = skeleton.bones[leg.bones[2]];
  glm::vec3 du = lower.head - upper.head, dl = foot.head - lower.head;
  glm::quat footWorld = glm::angleAxis(footYaw, glm::vec3(0, 1, 0)) * glm::angleAxis(footAngle, kRight);
  glm::vec3 ankle = contact - footWorld * (foot.tail - foot.head);
  glm::vec3 hip(world[leg.bones[0]][3]);
  // A foot set off to the side (a turning gait's) swings the whole leg out about the forward axis through
  // the hip; the bend is then solved in the swung plane.
  glm::quat swing(1, 0, 0, 0);
  if (sideways) {
    float out = ankle.x - hip.x - (du.x + dl.x);
    swing = glm::angleAxis(std::atan2(out, hip.y - ankle.y), glm::vec3(0, 0, 1));
    ankle = hip + glm::inverse(swing) * (ankle - hip);
  }
  // Turns about X keep each bone's extent along X, so the problem lives in the (y, z) plane.
  float a = glm::length(glm::vec2(du.y, du.z)), b = glm::length(glm::vec2(dl.y, dl.z));
  glm::vec3 toAnkle(0, ankle.y - hip.y, ankle.z - hip.z);
  float distance = glm::length(toAnkle);
  float shortfall = std::max(0.0f, distance - (a + b));
  distance = std::clamp(distance, std::abs(a - b) + 1e-4f, (a + b) * (1 - 1e-5f));
  float bend = std::acos(std::clamp((a * a + distance * distance - b * b) / (2 * a * distance), -1.0f, 1.0f));
  float upperAngle = Angle(toAnkle) + (leg.kneeForward ? -bend : bend);
  glm::vec3 knee = hip + a * glm::vec3(0, std::cos(upperAngle), std::sin(upperAngle));
  glm::vec3 shin = ankle - knee;
  glm::quat upperWorld = swing * glm::angleAxis(upperAngle - Angle(du), kRight);
  glm::quat lowerWorld = swing * glm::angleAxis(Angle(glm::vec3(0, shin.y, shin.z)) - Angle(dl), kRight);
  glm::quat parentWorld =
      upper.parent < 0 ? glm::quat(1, 0, 0, 0) : glm::quat_cast(glm::mat3(world[upper.parent]));
  pose.rotations[leg.bones[0]] = glm::inverse(parentWorld) * upperWorld;
  pose.rotations[leg.bones[1]] = glm::inverse(upperWorld) * lowerWorld;
  pose.rotations[leg.bones[2]] = glm::inverse(lowerWorld) * footWorld;
  return shortfall;
}

int BoneIndex(const Skeleton& skeleton, Fields& fields, const std::string& key, const std::string& name) {
  int bone = skeleton.Find(name);
  if (bone < 0) fields.Fail(key, fmt::format("no bone '{}'", name));
  return bone;
}

std::vector<Oscillator> ReadSwings(Fields& gait, const Skeleton& skeleton) {
  std::vector<Oscillator> result;
  if (!gait.Has("swing")) return result;
  const Json& list = gait.Raw("swing");
  if (!list.is_array()) gait.Fail("swing", "needs a list");
  for (size_t i = 0; i < list.size(); ++i) {
    Fields fields(list[i], fmt::format("{}[{}]", gait.Where("swing"), i));
    Oscillator oscillator;
    oscillator.bone = BoneIndex(skeleton, fields, "bone", fields.Text("bone"));
    oscillator.amplitude = fields.Vec3("rot", glm::vec3(0));
    oscillator.offset = fields.Vec3("offset", glm::vec3(0));
    oscillator.rate = fields.Number("rate", 1);
    oscillator.phase = fields.Number("phase", 0);
    fields.Finish();
    result.push_back(oscillator);
  }
  return result;
}
// Where a foot planted at `touchdown` (in the body's frame) lies `cycles` later in the body's frame of then,
// while the body goes forward `stride` a cycle and turns `turn` degrees a cycle about y.
glm::vec3 Planted(glm::vec3 touchdown, float cycles, float stride, float turn) {
  constexpr int kSteps = 16;
  glm::vec2 travelled(0);  // x, z in the body's frame at touchdown
  for (int k = 0; k < kSteps; ++k) {
    float heading = glm::radians(turn * cycles * (k + 0.5f) / kSteps);
    travelled += glm::vec2(std::sin(heading), std::cos(heading)) * (stride * cycles / kSteps);
  }
  glm::vec2 rel(touchdown.x - travelled.x, touchdown.z - travelled.y);
  float turned = glm::radians(turn * cycles);
  float c = std::cos(turned), s = std::sin(turned);
  return {rel.x * c - rel.y * s, touchdown.y, rel.x * s + rel.y * c};
}

}  // namespace

std::vector<Leg> ReadLegs(Fields& recipe, const Skeleton& skeleton) {
  std::vector<Leg> legs;
  for (const auto& [name, value] : recipe.Entries("legs")) {
    Fields fields(*value, recipe.Where("legs") + "." + name);
    std::vector<std::string> bones = fields.Texts("bones");
    if (bones.size() != 3) fields.Fail("bones", "needs the upper, lower and foot bones");
    std::string knee = fields.Text("knee", "forward");
    if (knee != "forward" && knee != "back") fields.Fail("knee", "needs forward or back");
    bool mirror = fields.Flag("mirror", false);
    for (int side = 0; side < (mirror ? 2 : 1); ++side) {
      Leg leg;
      leg.name = side ? MirrorName(name) : name;
      leg.kneeForward = knee == "forward";
      for (int i = 0; i < 3; ++i)
        leg.bones[i] = BoneIndex(skeleton, fields, "bones", side ? MirrorName(bones[i]) : bones[i]);
      if (side && leg.name == name) fields.Fail("mirror", "needs a left or right name such as 'Front.L'");
      legs.push_back(leg);
    }
    fields.Finish();
  }
  return legs;
}

Clip MakeGait(const std::string& name, Fields& gait, const Skeleton& skeleton, const std::vector<Leg>& legs) {
  float speed = gait.Number("speed"), stride = gait.Number("stride");
  if (speed <= 0 || stride <= 0) gait.Fail("speed", "speed and stride need to be above 0");
  float duty = gait.Number("duty", 0.6f), lift = gait.Number("lift", 0.1f);
  float curl = glm::radians(gait.Number("curl", 0));
  if (duty <= 0 || duty >= 1) gait.Fail("duty", "needs to lie between 0 and 1");
  std::map<std::string, float> phases;
  for (const auto& [leg, value] : gait.Entries("phases")) {
    if (!value->is_number()) gait.Fail("phases", fmt::format("'{}' needs a number", leg));
    phases[leg] = value->get<float>();
  }
  for (const Leg& leg : legs) {
    if (!phases.contains(leg.name)) gait.Fail("phases", fmt::format("needs the phase of leg '{}'", leg.name));
  }
  if (phases.size() != legs.size()) gait.Fail("phases", "names a leg that the model lacks");
  int body = skeleton.Find(gait.Text("body", "Hips"));
  float lower = gait.Number("lower", 0), lean = gait.Number("lean", 0);
  float bob = gait.Number("bob", 0), bobRate = gait.Number("bobRate", 2),
        bobPhase = gait.Number("bobPhase", 0);
  float pitch = gait.Number("pitch", 0), pitchRate = gait.Number("pitchRate", 1);
  float pitchPhase = gait.Number("pitchPhase", 0);
  if (body < 0 && (lower || lean || bob || pitch)) gait.Fail("body", "needs the bone that carries the body");
  std::vector<Oscillator> swings = ReadSwings(gait, skeleton);
  // A turning gait turns its root about y by `turn` degrees a cycle (the animator's root motion takes it);
  // the legs step as on the straight.
  float turn = gait.Number("turn", 0);
  int root = skeleton.Find(gait.Text("root", "Root"));
  // Feet are placed sideways too (the leg swings out at the hip) in turning gaits, and where asked: a body
  // that rolls or sways would otherwise drag its planted feet along.
  bool sideways = gait.Flag("sideways", false) || turn != 0;
  if (turn != 0 && root < 0) gait.Fail("root", "needs the root bone that turns");
  std::string footfall = gait.Text("events", "");
  float fps = gait.Number("fps", kDefaultFps);

  Clip clip;
  clip.name = name;
  clip.loop = true;
  clip.speed = speed;
  clip.duration = stride / speed;
  clip.times = SampleTimes(clip.duration, fps);
  clip.tracks.resize(skeleton.bones.size());
  std::vector<bool> rotated(skeleton.bones.size()), moved(skeleton.bones.size());
  for (const Oscillator& swing : swings) rotated[swing.bone] = true;
  for (const Leg& leg : legs)
    for (int bone : leg.bones) rotated[bone] = true;
  if (body >= 0) rotated[body] = lean || pitch || rotated[body];
  if (body >= 0) moved[body] = lower || bob;
  if (turn != 0) rotated[root] = true;

  float stanceReach = stride * duty;  // how far a planted foot travels back relative to the body
  float worst = 0;
  std::string worstLeg;
  for (float t : clip.times) {
    float cycle = t / clip.duration;
    Pose pose = RestPose(skeleton);
    if (body >= 0) {
      pose.translations[body].y += bob * Wave(bobRate, bobPhase, cycle) - lower;
      pose.rotations[body] = EulerRotation({lean + pitch * Wave(pitchRate, pitchPhase, cycle), 0, 0});
    }
    for (const Oscillator& swing : swings)
      pose.rotations[swing.bone] =
          pose.rotations[swing.bone] *
          EulerRotation(swing.offset + swing.amplitude * Wave(swing.rate, swing.phase, cycle));
    std::vector<glm::mat4> world = WorldMatrices(skeleton, pose);
    for (const Leg& leg : legs) {
      float u = cycle - phases[leg.name];
      u -= std::floor(u);
      glm::vec3 contact = skeleton.bones[leg.bones[2]].tail;
      float footAngle = 0, footYaw = 0;
      if (turn != 0) {
        // The planted foot stays where and as it touched down while the body travels and turns on; it
        // lifts off there and swings to the next touchdown.
        glm::vec3 touchdown = contact + glm::vec3(0, 0, stanceReach * 0.5f);
        glm::vec3 liftOff = Planted(touchdown, duty, stride, turn);
        if (u < duty) {
          contact = Planted(touchdown, u, stride, turn);
          footYaw = -glm::radians(turn * u);
        } else {
          float s = (u - duty) / (1 - duty);
          contact = glm::mix(liftOff, touchdown, s * s * (3 - 2 * s));
          footYaw = -glm::radians(turn * duty) * (1 - s * s * (3 - 2 * s));
          contact.y += lift * std::sin(3.14159265f * s);
          footAngle = curl * std::sin(3.14159265f * s);
        }
      } else if (u < duty) {
        contact.z += stanceReach * (0.5f - u / duty);
      } else {
        float s = (u - duty) / (1 - duty);
        contact.z += stanceReach * (s * s * (3 - 2 * s) - 0.5f);
        contact.y += lift * std::sin(3.14159265f * s);
        footAngle = curl * std::sin(3.14159265f * s);
      }
      float shortfall = SolveLeg(skeleton, leg, world, contact, footAngle, pose, sideways, footYaw);
      if (u < duty && shortfall > worst) {
        worst = shortfall;
        worstLeg = leg.name;
      }
    }
    if (turn != 0) pose.rotations[root] = EulerRotation({0, turn * cycle, 0});
    for (size_t b = 0; b < skeleton.bones.size(); ++b) {
      clip.tracks[b].bone = int(b);
      if (rotated[b]) clip.tracks[b].rotations.push_back(pose.rotations[b]);
      if (moved[b]) clip.tracks[b].translations.push_back(pose.translations[b]);
    }
  }
  if (worst > kMaxShortfall)
    gait.Fail("stride",
              fmt::format("leg '{}' falls {:.3f} m short of the ground; lower the body or shorten the stride",
                          worstLeg, worst));
  if (!footfall.empty()) {
    for (size_t i = 0; i < legs.size(); ++i) {
      float phase = phases[legs[i].name];
      phase -= std::floor(phase);
      clip.events.push_back(ClipEvent{footfall, phase * clip.duration, int(i), std::nullopt});
    }
    std::stable_sort(clip.events.begin(), clip.events.end(),
                     [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
  }
  return clip;
}

}  // namespace stagor::bake
