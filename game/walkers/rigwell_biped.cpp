/*
 * Poses a humanoid from the distance its object travels between updates. Setup records the bones
 * and their rest pose; PreUpdate then turns the distance into a smoothed pace and a repeating
 * phase, derives the foot, body, spine and arm targets from them and stores the results in fields.
 * OnAnimatorIK only hands those stored results to the animator, so it can run more or less often
 * than PreUpdate. Each full update ends by saving position, pace and phases, which the next one
 * compares with its own.
 */
#include "game/walkers/rigwell_biped.h"

#include <cmath>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/physics_queries.h"
#include "game/walkers/rigwell_feet.h"

namespace stagor {

namespace {
constexpr float kPi = math::kPi;
constexpr float kAirborneGap = 0.1f;  // metres above hip height that count as airborne
constexpr float kBodyRay = 100, kFootRay = 1000;
// An airborne foot covers this share of its remaining way per update, whatever dt is: after three
// updates 0.6 × 0.6 × 0.6, about 0.22, of the way is left.
constexpr float kFallbackPull = 0.4f;
constexpr int kSetupTries = 5;  // share of the way an airborne foot drifts each update
// The humanoid hand frame: the hand goals carry this turn at rest, which the skeleton's hands do not.
const Quat kLeftHandFrame = math::Euler(90, -90, 0), kRightHandFrame = math::Euler(90, 90, 0);

float Wave(float cycles) { return std::sin(2 * kPi * cycles); }
float Fraction(float value) { return std::fmod(value, 1.0f); }
/// Where `x` lands through a frame of position, rotation and scale.
Vec3 Through(const Vec3& position, const Quat& rotation, const Vec3& scale, const Vec3& x) {
  return position + rotation * (scale * x);
}
}  // namespace

void RigwellBiped::Describe(Type<RigwellBiped>& type) {
  type.Extends<Behaviour>()
      .Field("Fixed_Update", &RigwellBiped::Fixed_Update)
      .Field("handWeight", &RigwellBiped::handWeight)
      .Field("footWeight", &RigwellBiped::footWeight)
      .Field("groundLayer", &RigwellBiped::groundLayer)
      .Field("scale", &RigwellBiped::scale)
      .Field("hip_hi", &RigwellBiped::hip_hi)
      .Field("hip_slid", &RigwellBiped::hip_slid)
      .Field("foot_up", &RigwellBiped::foot_up)
      .Field("foot_wide", &RigwellBiped::foot_wide)
      .Field("arm_rot_fix", &RigwellBiped::arm_rot_fix)
      .Field("arm_length", &RigwellBiped::arm_length)
      .Field("hand_rot_fix", &RigwellBiped::hand_rot_fix)
      .Field("hip_rot_fix", &RigwellBiped::hip_rot_fix)
      .Field("spine_rot_fix", &RigwellBiped::spine_rot_fix)
      .Field("chest_rot_fix", &RigwellBiped::chest_rot_fix)
      .Field("neck_rot_fix", &RigwellBiped::neck_rot_fix)
      .Field("head_rot_fix", &RigwellBiped::head_rot_fix)
      .Field("footmode", &RigwellBiped::footmode)
      .Field("step_distance", &RigwellBiped::step_distance)
      .Field("step_speed", &RigwellBiped::step_speed)
      .Field("bias", &RigwellBiped::bias)
      .Field("foot_hi", &RigwellBiped::foot_hi)
      .Field("foot_forward", &RigwellBiped::foot_forward)
      .Field("foot_rot", &RigwellBiped::foot_rot)
      .Field("foot_shift", &RigwellBiped::foot_shift)
      .Field("hip_updown", &RigwellBiped::hip_updown)
      .Field("hip_rot", &RigwellBiped::hip_rot)
      .Field("spine_rot", &RigwellBiped::spine_rot)
      .Field("chest_rot", &RigwellBiped::chest_rot)
      .Field("neck_rot", &RigwellBiped::neck_rot)
      .Field("head_rot", &RigwellBiped::head_rot)
      .Field("arm_rotate", &RigwellBiped::arm_rotate)
      .Field("ds_val", &RigwellBiped::ds_val)
      .Field("cont_up", &RigwellBiped::cont_up)
      .Field("swch_bl", &RigwellBiped::swch_bl)
      .Field("swch_br", &RigwellBiped::swch_br)
      .Field("bkl_pos", &RigwellBiped::bkl_pos)
      .Field("bkr_pos", &RigwellBiped::bkr_pos)
      .Field("_bkl_pos", &RigwellBiped::_bkl_pos)
      .Field("_bkr_pos", &RigwellBiped::_bkr_pos)
      .Field("_ftl_pos", &RigwellBiped::_ftl_pos)
      .Field("_ftr_pos", &RigwellBiped::_ftr_pos)
      .Field("body_pos", &RigwellBiped::body_pos)
      .Method("PreUpdate", &RigwellBiped::PreUpdate);
}

void RigwellBiped::OnStart() {
  // An animator given its graph by code finds its bones at its first update: the rig tries again then.
  retry_ = !Setup(false);
}

// Returns true when there is nothing more to try, which includes sizes it rejects: ready_ then
// stays false and the rig idles. No start pose is written until the needed bones are all found.
bool RigwellBiped::Setup(bool report) {
  animator = GetComponent<Animator>();
  Transform& T = GetTransform();
  if (!animator) {
    if (report) Log::Warn("{}: no animator to pose; the rig stays idle", Path());
    return false;
  }
  if (scale <= 0 || hip_hi <= 0 || step_distance <= 0) {
    Log::Warn("{}: scale, hip_hi and step_distance need to be above 0; the rig stays idle", Path());
    retry_ = false;
    return true;
  }
  Transform* hips = animator->GetBoneTransform("Hips");
  Transform* spine = animator->GetBoneTransform("Spine");
  Transform* neck = animator->GetBoneTransform("Neck");
  Transform* head = animator->GetBoneTransform("Head");
  Transform* lfoot = animator->GetBoneTransform("LeftFoot");
  Transform* rfoot = animator->GetBoneTransform("RightFoot");
  Transform* lupper = animator->GetBoneTransform("LeftUpperArm");
  Transform* rupper = animator->GetBoneTransform("RightUpperArm");
  if (!hips || !spine || !neck || !head || !lfoot || !rfoot || !lupper || !rupper) {
    if (report)
      Log::Warn("{}: the skeleton lacks hips, spine, neck, head, feet or upper arms; the rig stays idle",
                Path());
    return false;
  }
  Transform* chest = animator->GetBoneTransform("Chest");
  // Without a chest bone the spine stands in for it; both start positions are then equal, so the
  // chest adds no offset to the arm chain.
  if (!chest) chest = spine;
  this_trans = &T;
  this_pos0 = T.Position();
  swch_bl = 1;
  swch_br = -1;
  ds_val0 = ds_len = 0;
  move = Vec3(0);
  hip_trans = hips;
  spine_trans = spine;
  chest_trans = chest;
  lfoot_trans = lfoot;
  rfoot_trans = rfoot;
  neck_trans_ = neck;
  head_trans_ = head;
  hip_pos_start = T.InverseTransformPoint(hips->Position());
  spine_pos_start = T.InverseTransformPoint(spine->Position());
  chest_pos_start = T.InverseTransformPoint(chest->Position());
  l_upper_pos_start_fix = T.InverseTransformPoint(lupper->Position());
  r_upper_pos_start_fix = T.InverseTransformPoint(rupper->Position());
  // The feet start beside the character along its own right, turned as it is, so that a rig that never
  // moves keeps them at rest.
  bkl_pos = T.Position() - T.Right() * (foot_wide * scale);
  bkr_pos = T.Position() + T.Right() * (foot_wide * scale);
  _bkl_pos = bkl_pos;
  _bkr_pos = bkr_pos;
  bkl_ray_rot = bkr_ray_rot = bkl_qua = bkr_qua = T.Rotation();
  _bkl_ray_rot = _bkr_ray_rot = Quat(1, 0, 0, 0);
  hip_rot_start = glm::inverse(T.Rotation()) * hips->Rotation();
  spine_rot_start = spine->LocalRotation();
  neck_rot_start = neck->LocalRotation();
  head_rot_start = head->LocalRotation();
  chest_rot_start = chest->LocalRotation();
  ready_ = true;
  return true;
}

void RigwellBiped::OnFrame() {
  if (!Fixed_Update) PreUpdate(Time::Delta());
}

void RigwellBiped::OnFixedStep() {
  if (Fixed_Update) PreUpdate(Time::FixedDelta());
}

// Moves one foot for this update. The foot bone is a scratch pose: the Trans call's result is read
// back as the planted pose that the next update starts from, and only then does the Out call shape
// the pose that becomes the IK goal. PreUpdate must have set this update's progress, drive and
// swing sign first.
void RigwellBiped::Foot(float side, float gap, float H, float p, float d, float run, float sine, float wave) {
  bool left = side < 0;
  Transform& T = GetTransform();
  Vec3& planted = left ? bkl_pos : bkr_pos;
  Vec3& goal = left ? _bkl_pos : _bkr_pos;
  Quat& goalTurn = left ? bkl_qua : bkr_qua;
  Quat& plantedTurn = left ? bkl_ray_rot : bkr_ray_rot;
  Quat& groundTurn = left ? _bkl_ray_rot : _bkr_ray_rot;
  Transform& foot = left ? *lfoot_trans : *rfoot_trans;
  Vec3 P = T.Position();
  Vec3 g0 = P + T.Right() * (side * foot_wide);
  Vec3 fallback(g0.x, P.y, g0.z);
  // H / scale is hip_hi, so the limit is a tenth of it. In the air no ray is cast: the foot drifts
  // to its place beside the object and its goal keeps the last rotation.
  if (gap >= kAirborneGap * H / scale) {
    planted = math::Lerp(planted, fallback, kFallbackPull);
    goal = planted;
    return;
  }
  PhysicsHit hit;
  Vec3 ground = fallback;
  // The ray starts hip height above the object, so ground somewhat higher than its origin is still
  // found. On a miss the spot at the object's own height is used and groundTurn keeps its last
  // value.
  if (Physics::Raycast(g0 + T.Up() * H, -T.Up(), hit, kFootRay, groundLayer)) {
    ground = hit.point;
    groundTurn = math::FromToRotation(T.Up(), hit.normal);
  }
  // The lift grows with the square of the last update's pace: with foot_hi 0.2, hip_hi 1 and p 0.5
  // it is 0.05, and at pace 0 there is none.
  float lift = foot_hi * hip_hi * p * p;
  float progress = left ? cont_bl_lmt : cont_br_lmt;
  float swing = float(left ? swch_bl : swch_br);
  if (left)
    RigwellCore::Class1::LeftFootTrans(move, T, groundTurn, ground, mov_vec_local_z, step_distance, hip_hi,
                                       lift, progress, d, foot_wide, sine, run, bias, swing, planted,
                                       plantedTurn, foot);
  else
    RigwellCore::Class1::RightFootTrans(move, T, groundTurn, ground, mov_vec_local_z, step_distance, hip_hi,
                                        lift, progress, d, foot_wide, sine, run, bias, swing, planted,
                                        plantedTurn, foot);
  planted = foot.Position();
  plantedTurn = foot.Rotation();
  float drive = left ? bkl_qua_plus : bkr_qua_plus;
  float forward = scale * foot_forward * p * p;
  if (left)
    RigwellCore::Class1::LeftFootOut(T, planted, hip_hi, drive, d, bias, mov_vec_local_z, foot_rot, foot,
                                     plantedTurn, H * foot_shift, mov_vec, wave, scale * foot_up, forward);
  else
    RigwellCore::Class1::RightFootOut(T, planted, hip_hi, drive, d, bias, mov_vec_local_z, foot_rot, foot,
                                      plantedTurn, H * foot_shift, mov_vec, wave, scale * foot_up, forward);
  goal = foot.Position();
  goalTurn = foot.Rotation();
}

void RigwellBiped::PreUpdate(float dt) {
  if (retry_) {
    // A few updates give the animator time for its first one; then a rig that still finds nothing says so.
    retry_ = !Setup(++retries_ >= kSetupTries) && retries_ < kSetupTries;
  }
  // The pace divides by dt. Returning here leaves this_pos0 as it was, so the distance is counted
  // in the next update that runs.
  if (!ready_ || dt <= 0) return;
  if (!hip_trans || !spine_trans || !chest_trans || !lfoot_trans || !rfoot_trans) return;
  Transform& T = GetTransform();
  const float H = hip_hi * scale, p = ds_val0;
  // 1, 2: the distance that drives the cycle.
  this_trans = &T;
  Vec3 P = this_pos = T.Position();
  move = P - this_pos0;
  float L = glm::length(move);
  // The distance Stepping pretends to have travelled, so the legs move on the spot: 0.04 per
  // update with the defaults. Mix goes from it to the real distance as the last pace rises.
  float stepping = H * step_speed * 0.2f;
  if (footmode == Mode::Stepping) L = stepping;
  if (footmode == Mode::Mix) L = math::Lerp(stepping, glm::length(move), p);
  ds_len = L;
  // 3: the pace.
  float x = std::min(L / dt / (6 * H), 1.0f), v = 2 * x - x * x * x;
  // With H 1 a speed of 3 gives x 0.5 and v 0.875. The pace closes 8% of the gap per update when
  // rising and 10% when falling, so from 0 it first becomes 0.07. v peaks at about 1.09 near x
  // 0.82, so ds_val can pass 1 for a while.
  if (p < v - 0.01f)
    ds_val = p + 0.08f * (v - p);
  else if (v + 0.01f < p)
    ds_val = p - 0.1f * (p - v);
  else if (v < 0.01f)
    ds_val = 0;
  else if (v > 1)
    ds_val = 1;
  else
    ds_val = p;
  const float d = ds_val;
  // 4: the direction of motion.
  mov_vec = math::Normalize(move);
  float f = (glm::inverse(T.Rotation()) * mov_vec).z * d;
  mov_vec_local_z = f < 0 ? 0.5f * f : std::min(f, 1.0f);
  // 5: the ground under the body.
  PhysicsHit hit;
  // Without a hit the ground is taken at the object's own height, so gap is -H and the rig does
  // not count as airborne.
  float groundY = Physics::Raycast(P + T.Up() * H, -T.Up(), hit, kBodyRay) ? hit.point.y : P.y;
  float gap = P.y - H - groundY;
  if (gap > kAirborneGap) {
    if (cont_up < 1) {
      L *= 0.2f;
    } else {
      cont_up = 1;
      L = 0;
    }
    ds_len = L;
  }
  // 6, 7: the cycle and the feet's phases.
  float run = 2 * std::clamp(d, 0.5f, 1.0f) - 1;
  // One cycle takes scale × step_distance × 2.5 of travel up to pace 0.5 and × 8.5 at pace 1: with
  // the defaults 1.25 and 4.25. The feet run half a cycle apart.
  cont_up += L / (scale * step_distance * (2.5f + 6 * run));
  float bl = Fraction(cont_up), br = Fraction(cont_up + 0.5f);
  // The value of the cubed phase at which a foot's progress is complete: 0.2 at pace 0, 0.8 at
  // pace 1. The limited values reach 1 there, just where step 10 turns the swing sign to -1.
  float N = 0.6f * d + 0.2f;
  float kl = math::Clamp01(math::Lerp(bl * bl, bl * bl * bl, bl) / N);
  float kr = math::Clamp01(math::Lerp(br * br, br * br * br, br) / N);
  float sl = std::sin(kPi * kl), wl = std::sin(2 * kPi * kl), sr = std::sin(kPi * kr),
        wr = std::sin(2 * kPi * kr);
  cont_bl = bl * bl * bl;
  cont_br = br * br * br;
  bkl_qua_plus = sl + 1.8f * wl;
  bkr_qua_plus = sr + 1.8f * wr;
  cont_bl_lmt = math::Clamp01(cont_bl / N);
  cont_br_lmt = math::Clamp01(cont_br / N);
  // 8: the body's waves.
  float q = Fraction(cont_up);
  float s1 = Wave(q), s2 = Wave(2 * q), s4 = Wave(4 * q);
  // Squaring flattens the upper half of the wave and leaves the lower: 0.5 becomes 0.25, -0.5
  // stays.
  float b = s2 > 0 ? s2 * s2 : s2;
  // Spine and chest trail the hips by 0.05 of a cycle, neck and head by 0.1. fmod keeps the sign,
  // so a phase of 0.02 becomes -0.03, for which the sine gives the same as for 0.97.
  float q1 = Fraction(q - 0.05f), q2 = Fraction(q1 - 0.05f);
  float t1 = Wave(q1), t2 = Wave(2 * q1), u1 = Wave(q2), u2 = Wave(2 * q2);
  float a = Wave(Fraction(cont_up - 0.3f));
  // 9: the swings.
  Quat Sh = math::Euler(d * Vec3(-hip_rot.x * s2, -hip_rot.y * s1, -hip_rot.z * s1) + hip_rot_fix);
  // The swings scale with the pace, so at pace 0 just the fix angles remain on top of the rest
  // pose.
  hip_qua = Sh * hip_rot_start;
  Quat Ss = math::Euler(d * Vec3(spine_rot.x * t2, spine_rot.y * t1, spine_rot.z * t1) + spine_rot_fix);
  sp_qua = Ss * spine_rot_start;
  _chest_qua = math::Euler(d * Vec3(chest_rot.x * t2, chest_rot.y * t1, chest_rot.z * t1) + chest_rot_fix);
  chest_qua = _chest_qua * chest_rot_start;
  const Quat& Sc = _chest_qua;
  neck_qua = math::Euler(d * Vec3(-neck_rot.x * u2, -neck_rot.y * u1, -neck_rot.z * u1) + neck_rot_fix) *
             neck_rot_start;
  head_qua = math::Euler(d * Vec3(-head_rot.x * u2, -head_rot.y * u1, -head_rot.z * u1) + head_rot_fix) *
             head_rot_start;
  // 10: swing and stance.
  if (cont_bl0 > cont_bl) swch_bl = 1;
  // A phase lower than the last update's means the cycle wrapped, which sets the sign to 1;
  // passing N sets it to -1. The limit is tested last, so it wins when both hold.
  if (cont_bl > N) swch_bl = -1;
  if (cont_br0 > cont_br) swch_br = 1;
  if (cont_br > N) swch_br = -1;
  // 11: the feet.
  Foot(-1, gap, H, p, d, run, sl, wl);
  Foot(1, gap, H, p, d, run, sr, wr);
  // 12: the body.
  Vec3 m = T.InverseTransformPoint((_bkl_pos + _bkr_pos) * 0.5f);
  // The body follows half of the feet's midpoint sideways and vertically, and 0.5 to 0.4 of it
  // forward as run rises. It sinks by 0.07 H at pace 1 and bobs with b. Both foot goals must be
  // ready by now.
  Vec3 o(0.5f * m.x, 0.5f * m.y + 0.1f * hip_updown * H * (b + 0.1f * s4) * d - 0.07f * H * d,
         scale * hip_slid + (0.5f - 0.1f * run) * m.z - 0.05f * H * (b + 0.2f * s4) * (1 - d));
  body_pos = T.TransformPoint(o + Vec3(0, H / scale, 0));
  // 13: the frames of the arms' chain (scratch poses; the animator rewrites the bones).
  Vec3 hipsAt = hip_pos_start + o, spineAt = spine_pos_start - hip_pos_start,
       chestAt = chest_pos_start - spine_pos_start;
  hip_trans->SetPositionAndRotation(hipsAt, Sh);
  spine_trans->SetPositionAndRotation(spineAt, Ss);
  // With the spine standing in for the chest, this write would replace the spine's pose.
  if (chest_trans.Get() != spine_trans.Get()) chest_trans->SetPositionAndRotation(chestAt, Sc);
  // 14: the arms and hands.
  Quat Al = math::Euler(a * arm_rotate * d - arm_rot_fix.x, -arm_rot_fix.y, -arm_rot_fix.z);
  Quat Ar = math::Euler(-a * arm_rotate * d - arm_rot_fix.x, arm_rot_fix.y, arm_rot_fix.z);
  ftl_pos = l_upper_pos_start_fix - chest_pos_start + Al * Vec3(0, -arm_length, 0);
  ftr_pos = r_upper_pos_start_fix - chest_pos_start + Ar * Vec3(0, -arm_length, 0);
  // Carries a point from the chest's frame out through spine and hips to world space. Just the
  // bones' scales are read here; each of the three multiplies the point, and dividing by scale
  // cubed cancels that where each equals scale: 8 against 2 × 2 × 2.
  auto chain = [&](const Vec3& point) {
    Vec3 x = point / (scale * scale * scale);
    x = Through(chestAt, Sc, chest_trans->LossyScale(), x);
    x = Through(spineAt, Ss, spine_trans->LossyScale(), x);
    x = Through(hipsAt, Sh, hip_trans->LossyScale(), x);
    return T.TransformPoint(x);
  };
  _ftl_pos = chain(ftl_pos);
  _ftr_pos = chain(ftr_pos);
  Quat frame = T.Rotation() * Sh * Ss * Sc;
  ftl_qua = frame * Al * math::Euler(hand_rot_fix.x, -hand_rot_fix.y, -hand_rot_fix.z) * kLeftHandFrame;
  ftr_qua = frame * Ar * math::Euler(hand_rot_fix.x, hand_rot_fix.y, hand_rot_fix.z) * kRightHandFrame;
  // 15.
  if (cont_up > 1) cont_up -= 1;
  // Saved last, since the steps above compare against the previous update's values for the
  // distance, the pace and the wraps.
  this_pos0 = T.Position();
  cont_bl0 = cont_bl;
  cont_br0 = cont_br;
  ds_val0 = ds_val;
}

// The layer is ignored, so an IK pass on another layer sets the same goals again.
void RigwellBiped::OnAnimatorIK(int) {
  Animator* rig = animator.Get();
  if (!ready_ || !rig) return;
  for (IkGoal hand : {IkGoal::LeftHand, IkGoal::RightHand}) {
    rig->SetIKPositionWeight(hand, handWeight);
    rig->SetIKRotationWeight(hand, handWeight);
  }
  for (IkGoal foot : {IkGoal::LeftFoot, IkGoal::RightFoot}) {
    rig->SetIKPositionWeight(foot, footWeight);
    rig->SetIKRotationWeight(foot, footWeight);
  }
  rig->SetIKPosition(IkGoal::LeftHand, _ftl_pos);
  rig->SetIKPosition(IkGoal::RightHand, _ftr_pos);
  // The skeleton's hands rest in the model's axes: the humanoid hand frame comes off again.
  rig->SetIKRotation(IkGoal::LeftHand, ftl_qua * glm::inverse(kLeftHandFrame));
  rig->SetIKRotation(IkGoal::RightHand, ftr_qua * glm::inverse(kRightHandFrame));
  rig->SetIKPosition(IkGoal::LeftFoot, _bkl_pos);
  rig->SetIKPosition(IkGoal::RightFoot, _bkr_pos);
  rig->SetIKRotation(IkGoal::LeftFoot, bkl_qua);
  rig->SetIKRotation(IkGoal::RightFoot, bkr_qua);
  rig->SetBoneLocalRotation("Hips", hip_qua);
  rig->SetBoneLocalRotation("Spine", sp_qua);
  rig->SetBoneLocalRotation("Chest", chest_qua);
  rig->SetBoneLocalRotation("Neck", neck_qua);
  rig->SetBoneLocalRotation("Head", head_qua);
  rig->SetBodyPosition(body_pos);
}

}  // namespace stagor
