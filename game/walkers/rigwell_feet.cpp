/*
 * Computes world poses for the feet of a two-legged walker from values that are all passed in. The
 * left and right placement calls share FootTrans, where the side only mirrors the sideways offset,
 * and LeftFootOut serves the right foot too because its arithmetic has no side. Landing points are
 * built in the body's frame and then taken to world space, so they follow its turn and tilt. The
 * roll step reads its base point and turn from its parameters and not from the bone, so a
 * placement reaches it only if the caller passes it on.
 */
#include "game/walkers/rigwell_feet.h"

#include <cmath>

#include "engine/core/transform.h"

namespace stagor::RigwellCore {

namespace {
constexpr float kRunReach = 0.2f, kWalkReach = 0.1f;  // stride shares of the hip height
constexpr float kWalkLift = 0.1f;
constexpr float kRollDegrees = 30, kTrailRollDegrees = 40;
}  // namespace

Quat BlendRotation(const Quat& a, const Quat& b, float t) {
  t = math::Clamp01(t);
  // A quaternion and its negation are the same rotation, so a negative dot product means the other
  // sign is nearer. The flip also keeps the blend of two unit quaternions from passing through
  // zero length, which could not be normalised.
  Quat to = glm::dot(a, b) < 0 ? -b : b;
  return glm::normalize(
      Quat(a.w + (to.w - a.w) * t, a.x + (to.x - a.x) * t, a.y + (to.y - a.y) * t, a.z + (to.z - a.z) * t));
}

Transform& Class1::FootTrans(float side, Vec3 move, Transform& t, Quat groundTurn, Vec3 groundPoint,
                             float localZ, float change, float hip, float lift, float progress, float pace,
                             float wide, float swingSine, float run, float bias, float swing, Vec3 planted,
                             Quat plantedTurn, Transform& foot) {
  float g = t.InverseTransformPoint(groundPoint).y;
  // The running lift fades by the fourth power: full at progress 0, 0.0625 of it at 0.5 and none
  // at 1, so it adds nothing at landing.
  float rest = std::pow(1 - progress, 4.0f);
  Vec3 running = t.TransformPoint(Vec3(0, lift, 0) * rest * pace +
                                  Vec3(side * wide, g, hip * kRunReach * change * localZ));
  // Squaring the sine keeps the walking lift from changing sign with it. With hip, change and
  // localZ all 1, this placement reaches 0.1 ahead and the running one 0.2.
  Vec3 walking = t.TransformPoint(Vec3(side * wide, lift * pace * swingSine * swingSine * kWalkLift + g,
                                       hip * kWalkReach * change * localZ));
  Vec3 target = math::Lerp(walking, running, run + bias);
  if (swing != 1) {
    foot.SetRotation(plantedTurn);
    foot.SetPosition(planted);
    return foot;
  }
  // The carry grows with the square of `run`: at 0.5 it is 0.12 of `move`. Position uses
  // `progress` unclamped, while BlendRotation clamps it.
  foot.SetPosition(planted + kRunCarry * move * run * run + (target - planted) * progress);
  foot.SetRotation(BlendRotation(plantedTurn, groundTurn * t.Rotation(), progress));
  return foot;
}

Transform& Class1::LeftFootTrans(Vec3 move, Transform& this_trans, Quat _bkl_ray_rot, Vec3 bkl_ray_pos,
                                 float mov_vec_local_z, float change, float hip_hi, float _foot_hi,
                                 float cont_bl_lmt, float ds_val, float foot_wide, float cont_bl_sins,
                                 float run_ds_val, float bias, float swch_bl, Vec3 bkl_pos, Quat bkl_ray_rot,
                                 Transform& lfoot_trans) {
  // The two ground rotations differ by one underscore: `_bkl_ray_rot` is the turn being swung to,
  // `bkl_ray_rot` the planted one. Both are Quat, so a swap would still compile.
  return FootTrans(-1, move, this_trans, _bkl_ray_rot, bkl_ray_pos, mov_vec_local_z, change, hip_hi, _foot_hi,
                   cont_bl_lmt, ds_val, foot_wide, cont_bl_sins, run_ds_val, bias, swch_bl, bkl_pos,
                   bkl_ray_rot, lfoot_trans);
}

Transform& Class1::RightFootTrans(Vec3 move, Transform& this_trans, Quat _bkr_ray_rot, Vec3 bkr_ray_pos,
                                  float mov_vec_local_z, float change, float hip_hi, float _foot_hi,
                                  float cont_br_lmt, float ds_val, float foot_wide, float cont_br_sins,
                                  float run_ds_val, float bias, float swch_br, Vec3 bkr_pos, Quat bkr_ray_rot,
                                  Transform& rfoot_trans) {
  return FootTrans(1, move, this_trans, _bkr_ray_rot, bkr_ray_pos, mov_vec_local_z, change, hip_hi, _foot_hi,
                   cont_br_lmt, ds_val, foot_wide, cont_br_sins, run_ds_val, bias, swch_br, bkr_pos,
                   bkr_ray_rot, rfoot_trans);
}

Transform& Class1::LeftFootOut(Transform& this_trans, Vec3 bkl_pos, float hip_hi, float bkl_qua_plus,
                               float ds_val, float bias, float mov_vec_local_z, float foot_rot,
                               Transform& lfoot_trans, Quat bkl_ray_rot, float _foot_size, Vec3 mov_vec,
                               float cont_bl_sins_w, float foot_up, float foot_forward) {
  Transform& t = this_trans;
  // Only a foot behind the body counts here. Half a hip height back gives z = -0.5 and adds 0.25 *
  // 40 = 10 degrees of roll before `foot_rot`.
  float z = std::min(t.InverseTransformPoint(bkl_pos).z / hip_hi, 0.0f);
  float angle =
      ((ds_val * mov_vec_local_z + bias) * bkl_qua_plus * kRollDegrees + z * z * kTrailRollDegrees) *
      foot_rot;
  Quat q = glm::angleAxis(glm::radians(angle), math::kRight);
  lfoot_trans.SetRotation(bkl_ray_rot * q);
  // The sine of the quaternion's x (that is, of sin(angle / 2)), as the rig has always had it.
  float k = std::sin(q.x);
  Vec3 v = t.Up() * k * _foot_size + mov_vec * k * _foot_size * ds_val;
  // A negative roll would push the foot below its base point, so only upward movement is kept; the
  // sideways parts stay.
  if (v.y < 0) v.y = 0;
  lfoot_trans.SetPosition(bkl_pos + v + t.Up() * foot_up -
                          t.Forward() * std::min(cont_bl_sins_w, 0.0f) * hip_hi * ds_val * foot_forward);
  return lfoot_trans;
}

Transform& Class1::RightFootOut(Transform& this_trans, Vec3 bkr_pos, float hip_hi, float bkr_qua_plus,
                                float ds_val, float bias, float mov_vec_local_z, float foot_rot,
                                Transform& rfoot_trans, Quat bkr_ray_rot, float _foot_size, Vec3 mov_vec,
                                float cont_br_sins_w, float foot_up, float foot_forward) {
  return LeftFootOut(this_trans, bkr_pos, hip_hi, bkr_qua_plus, ds_val, bias, mov_vec_local_z, foot_rot,
                     rfoot_trans, bkr_ray_rot, _foot_size, mov_vec, cont_br_sins_w, foot_up, foot_forward);
}

}  // namespace stagor::RigwellCore
