/*
 * Makes a looping walk or run from a few numbers instead of keys. For each sample time it poses
 * the body and the swinging bones, works out the world matrices, and then solves each leg so that
 * its foot reaches the point the step asks for. The order matters, since the hips move with the
 * body. The worst shortfall of a planted foot is tracked over the cycle and fails the bake if the
 * foot would visibly miss the ground. ReadLegs supplies the legs, whose order also numbers the
 * footfall events.
 */
#include "tools/bake_models/gait.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include <fmt/core.h>

#include "kits/gait/gait.h"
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

// Turns a bone by offset + amplitude * Wave(rate, phase), applied on top of the pose it already
// has.
struct Oscillator {
  int bone = -1;
  glm::vec3 amplitude{0}, offset{0};  // degrees
  float rate = 1, phase = 0;          // per cycle, cycles
};

// The phase delays the wave: at rate 1 and phase 0.25 the peak comes at cycle 0.5 instead of 0.25.
// Only a whole rate brings the wave back to its start at the end of the cycle, as a loop needs.
float Wave(float rate, float phase, float cycle) { return std::sin(kTau * (rate * cycle - phase)); }

/// Sets the leg's bones so its foot touches `contact` tilted by `footAngle` radians about X; gives
/// how far the foot falls short.
float SolveLeg(const Skeleton& skeleton, const Leg& leg, const std::vector<glm::mat4>& world,
               glm::vec3 contact, float footAngle, Pose& pose, bool sideways = false, float footYaw = 0) {
  // The bones must form a chain, foot under lower under upper, because the local rotations below
  // are worked out on that basis. Their lengths and directions come from the rest pose.
  const Bone& upper = skeleton.bones[leg.bones[0]];
  const Bone& lower = skeleton.bones[leg.bones[1]];
  const Bone& foot = skeleton.bones[leg.bones[2]];
  // The tilt applies first, then the yaw, so the foot tips about its own sideways axis after being
  // turned.
  glm::quat footWorld = glm::angleAxis(footYaw, glm::vec3(0, 1, 0)) * glm::angleAxis(footAngle, kRight);
  // The solver places the ankle, not the sole. Taking the turned foot bone off the contact point
  // gives the ankle from which the foot's tail lands exactly on it.
  glm::vec3 ankle = contact - footWorld * (foot.tail - foot.head);
  // The fourth column of a world matrix is the bone's position.
  glm::vec3 hip(world[leg.bones[0]][3]);
  gait::LegSolve solve =
      gait::SolveLeg(hip, lower.head - upper.head, foot.head - lower.head, ankle, leg.kneeForward, sideways);
  glm::quat parentWorld =
      upper.parent < 0 ? glm::quat(1, 0, 0, 0) : glm::quat_cast(glm::mat3(world[upper.parent]));
  // The solver's rotations are in world space and the pose's are relative to the parent, so each
  // is multiplied by the inverse of the one above it. That also cancels whatever lean or pitch the
  // body has, so the foot keeps its angle to the ground.
  pose.rotations[leg.bones[0]] = glm::inverse(parentWorld) * solve.upper;
  pose.rotations[leg.bones[1]] = glm::inverse(solve.upper) * solve.lower;
  pose.rotations[leg.bones[2]] = glm::inverse(solve.lower) * footWorld;
  return solve.shortfall;
}

// The key serves only the error message, so that it names the field in which the bone was written.
int BoneIndex(const Skeleton& skeleton, Fields& fields, const std::string& key, const std::string& name) {
  int bone = skeleton.Find(name);
  if (bone < 0) fields.Fail(key, fmt::format("no bone '{}'", name));
  return bone;
}

// A bone may appear in more than one entry; the turns are then multiplied in the order of the
// list.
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
    // With "mirror", 'Front.L' gives two legs in a row, the second with its name and all its bones
    // mirrored. Each needs its own entry in the gait's phases.
    for (int side = 0; side < (mirror ? 2 : 1); ++side) {
      Leg leg;
      leg.name = side ? MirrorName(name) : name;
      leg.kneeForward = knee == "forward";
      for (int i = 0; i < 3; ++i)
        leg.bones[i] = BoneIndex(skeleton, fields, "bones", side ? MirrorName(bones[i]) : bones[i]);
      // A name without a side mirrors to itself, which would give two legs one name and one phase.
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
  // Every leg must have a phase. After that, as leg names differ, an equal count proves that no
  // phase is left over, such as one for a misspelt leg.
  for (const Leg& leg : legs) {
    if (!phases.contains(leg.name)) gait.Fail("phases", fmt::format("needs the phase of leg '{}'", leg.name));
  }
  if (phases.size() != legs.size()) gait.Fail("phases", "names a leg that the model lacks");
  // A missing body bone is accepted here and becomes an error further down only if the gait asks
  // for something that moves the body.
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
  // By default every leg's footfall fires, carrying the leg's number; `eventLegs` keeps only the named
  // legs and `eventInt` gives every event that number instead (a sound's index, say).
  std::vector<std::string> eventLegs =
      gait.Has("eventLegs") ? gait.Texts("eventLegs") : std::vector<std::string>{};
  std::optional<int> eventInt;
  if (gait.Has("eventInt")) eventInt = gait.Integer("eventInt", 0);
  for (const std::string& leg : eventLegs)
    if (!phases.contains(leg)) gait.Fail("eventLegs", fmt::format("names no leg '{}'", leg));
  float fps = gait.Number("fps", kDefaultFps);

  Clip clip;
  clip.name = name;
  clip.loop = true;
  clip.speed = speed;
  // One cycle covers one stride: 1.4 m at 2.8 m/s takes 0.5 s.
  clip.duration = stride / speed;
  clip.times = SampleTimes(clip.duration, fps);
  clip.tracks.resize(skeleton.bones.size());
  // Decided before sampling, so that a track gets either a value at every sample time or none at
  // all.
  std::vector<bool> rotated(skeleton.bones.size()), moved(skeleton.bones.size());
  for (const Oscillator& swing : swings) rotated[swing.bone] = true;
  for (const Leg& leg : legs)
    for (int bone : leg.bones) rotated[bone] = true;
  // Keeps a mark set by a swing on the body bone, which would otherwise be lost in a gait with no
  // lean or pitch.
  if (body >= 0) rotated[body] = lean || pitch || rotated[body];
  if (body >= 0) moved[body] = lower || bob;
  if (turn != 0) rotated[root] = true;

  // The body covers a whole stride in a cycle and the foot is down for the share `duty` of it: a
  // stride of 1.5 m with duty 0.6 gives 0.9 m. Moving back by just that much keeps the foot in
  // place on the ground.
  float stanceReach = stride * duty;  // how far a planted foot travels back relative to the body
  float worst = 0;
  std::string worstLeg;
  for (float t : clip.times) {
    float cycle = t / clip.duration;
    Pose pose = RestPose(skeleton);
    if (body >= 0) {
      pose.translations[body].y += bob * Wave(bobRate, bobPhase, cycle) - lower;
      // Replaces the rotation, whereas the swings below multiply onto it, so this has to come
      // first or a swing on the body would be lost.
      pose.rotations[body] = EulerRotation({lean + pitch * Wave(pitchRate, pitchPhase, cycle), 0, 0});
    }
    for (const Oscillator& swing : swings)
      pose.rotations[swing.bone] =
          pose.rotations[swing.bone] *
          EulerRotation(swing.offset + swing.amplitude * Wave(swing.rate, swing.phase, cycle));
    // Taken after body and swings, as the legs start from where these put the hips. It is not
    // updated between legs, so no leg may hang from another. A swing on a leg bone has no lasting
    // effect there, as SolveLeg sets that rotation anew.
    std::vector<glm::mat4> world = WorldMatrices(skeleton, pose);
    for (const Leg& leg : legs) {
      float u = gait::LegPhase(cycle, phases[leg.name]);
      // Each step starts from where the foot's tail lies in the rest pose, which also sets the
      // height of the ground for that foot.
      glm::vec3 contact = skeleton.bones[leg.bones[2]].tail;
      float footAngle = 0, footYaw = 0;
      if (turn != 0) {
        // Gives the contact point itself, while the straight step below gives an offset to add to
        // the rest position.
        gait::TurningStep step = gait::TurnStep(contact, u, duty, stride, turn, lift, curl);
        contact = step.contact;
        footAngle = step.tilt;
        footYaw = step.yaw;
      } else {
        gait::FootStep step = gait::StraightStep(u, duty, stanceReach, lift, curl);
        contact.z += step.offset.z;
        // A planted foot keeps its rest height and lies flat; lift and tilt apply only in the air.
        if (!step.planted) {
          contact.y += step.offset.y;
          footAngle = step.tilt;
        }
      }
      float shortfall = SolveLeg(skeleton, leg, world, contact, footAngle, pose, sideways, footYaw);
      // Only the stance counts. A foot in the air may fall short of its path without seeming to
      // slide.
      if (u < duty && shortfall > worst) {
        worst = shortfall;
        worstLeg = leg.name;
      }
    }
    // Set after the legs are solved, so their targets stay relative to the unturned root. With a
    // turn of 30 degrees the root is at 15 halfway and at the full 30 in the last sample, not back
    // at its start.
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
    // The index counts all legs, also those skipped by the filter, so a leg's event keeps its
    // number whichever others are left out.
    for (size_t i = 0; i < legs.size(); ++i) {
      if (!eventLegs.empty() &&
          std::find(eventLegs.begin(), eventLegs.end(), legs[i].name) == eventLegs.end())
        continue;
      float phase = phases[legs[i].name];
      // Brings any phase into one cycle: -0.25 becomes 0.75, which is 0.375 s in a cycle of 0.5 s.
      phase -= std::floor(phase);
      clip.events.push_back(
          ClipEvent{footfall, phase * clip.duration, eventInt.value_or(int(i)), std::nullopt});
    }
    // Events were added leg by leg, not by time. Feet that land together keep the order of the
    // legs.
    std::stable_sort(clip.events.begin(), clip.events.end(),
                     [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
  }
  return clip;
}

}  // namespace stagor::bake
