#pragma once
// Foot placement for a procedural biped rig, one foot at a time and keeping no state. Each call takes the
// character's transform T, the foot bone and the rig's values for that foot, writes the bone's world pose
// and hands the bone back; the rig then reads the pose into its own fields.
//
// LeftFootTrans/RightFootTrans move a foot between its planted point and its next landing point: in the
// stance (`swch` not exactly 1) it keeps its planted pose; in the swing it covers the share `cont_lmt` of
// what remains to its target (the walking placement blended towards the running one by `run_ds_val` +
// `bias`), carried along with the body when running. LeftFootOut/RightFootOut add the roll, lift and
// reach that make the IK goal. Angles are degrees; rotations blend by a normalised linear blend.
#include "engine/core/math.h"

namespace stagor {

class Transform;

namespace RigwellCore {

class Class1 {
 public:
  static Transform& LeftFootTrans(Vec3 move, Transform& this_trans, Quat _bkl_ray_rot, Vec3 bkl_ray_pos,
                                  float mov_vec_local_z, float change, float hip_hi, float _foot_hi,
                                  float cont_bl_lmt, float ds_val, float foot_wide, float cont_bl_sins,
                                  float run_ds_val, float bias, float swch_bl, Vec3 bkl_pos, Quat bkl_ray_rot,
                                  Transform& lfoot_trans);
  static Transform& RightFootTrans(Vec3 move, Transform& this_trans, Quat _bkr_ray_rot, Vec3 bkr_ray_pos,
                                   float mov_vec_local_z, float change, float hip_hi, float _foot_hi,
                                   float cont_br_lmt, float ds_val, float foot_wide, float cont_br_sins,
                                   float run_ds_val, float bias, float swch_br, Vec3 bkr_pos,
                                   Quat bkr_ray_rot, Transform& rfoot_trans);
  static Transform& LeftFootOut(Transform& this_trans, Vec3 bkl_pos, float hip_hi, float bkl_qua_plus,
                                float ds_val, float bias, float mov_vec_local_z, float foot_rot,
                                Transform& lfoot_trans, Quat bkl_ray_rot, float _foot_size, Vec3 mov_vec,
                                float cont_bl_sins_w, float foot_up, float foot_forward);
  static Transform& RightFootOut(Transform& this_trans, Vec3 bkr_pos, float hip_hi, float bkr_qua_plus,
                                 float ds_val, float bias, float mov_vec_local_z, float foot_rot,
                                 Transform& rfoot_trans, Quat bkr_ray_rot, float _foot_size, Vec3 mov_vec,
                                 float cont_br_sins_w, float foot_up, float foot_forward);

  /// The share of the body's displacement a running foot is carried along by in its swing.
  static constexpr float kRunCarry = 0.48f;

 private:
  /// Both sides of FootTrans; `side` is -1 for the left foot and +1 for the right.
  static Transform& FootTrans(float side, Vec3 move, Transform& t, Quat groundTurn, Vec3 groundPoint,
                              float localZ, float change, float hip, float lift, float progress, float pace,
                              float wide, float swingSine, float run, float bias, float swing, Vec3 planted,
                              Quat plantedTurn, Transform& foot);
};

/// The normalised linear blend of two rotations, the short way round; `t` clamped to 0..1.
Quat BlendRotation(const Quat& a, const Quat& b, float t);

}  // namespace RigwellCore
}  // namespace stagor
