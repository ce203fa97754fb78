#pragma once
// A procedural biped rig: from how far its object travels it derives a pace and a stepping cycle, plants
// each foot during its stance (a ray finds the ground under it) and swings it to a new point, bobs and
// sways the hips, spine, neck and head, swings the arms, and hands the results to the animator's IK pass:
// foot and hand goals with `footWeight` and `handWeight`, local rotations of the hips to the head, and the
// body position. It needs no walk cycle, only an animator whose graph names the bones' roles and runs IK.
//
// The bones it moves in its update (hips, spine, chest, feet) serve it as scratch frames; the animator
// rewrites them every frame. Missing bones, or a scale, hip height or stride not above 0, leave it idle
// (logged once); a step of no time is skipped.
#include "engine/core/component.h"
#include "engine/core/enum_table.h"
#include "engine/core/math.h"

namespace stagor {

class Animator;

class RigwellBiped : public Behaviour {
 public:
  enum class Mode : int32_t { Distance = 0, Stepping = 1, Mix = 2 };
  /// The names of its values, for content and dumps.
  static constexpr EnumRow<Mode> kModeNames[] = {
      {Mode::Distance, "Distance"}, {Mode::Stepping, "Stepping"}, {Mode::Mix, "Mix"}};
  static_assert(EnumRowsDense(kModeNames));
  static void Describe(Type<RigwellBiped>& type);
  void OnStart() override;
  void OnFrame() override;
  void OnFixedStep() override;
  void OnAnimatorIK(int layer) override;

  /// One update over `dt` seconds.
  void PreUpdate(float dt);

  bool Fixed_Update = true;
  float handWeight = 1, footWeight = 1;
  uint32_t groundLayer = 0;
  float scale = 1;
  float hip_hi = 1;
  float hip_slid = 0;
  float foot_up = 0.1f;
  float foot_wide = 0.1f;
  Vec3 arm_rot_fix{0};
  float arm_length = 0.6f;
  Vec3 hand_rot_fix{0}, hip_rot_fix{0}, spine_rot_fix{0}, chest_rot_fix{0}, neck_rot_fix{0}, head_rot_fix{0};
  Mode footmode = Mode::Distance;
  float step_distance = 0.5f;
  float step_speed = 0.2f;
  float bias = 0;
  float foot_hi = 0.2f;
  float foot_forward = 0.2f;
  float foot_rot = 1;
  float foot_shift = 0.2f;
  float hip_updown = 0.2f;
  Vec3 hip_rot{2, 10, 2}, spine_rot{1, 5, 1}, chest_rot{0}, neck_rot{0}, head_rot{1, 3, 1};
  float arm_rotate = 30;

  // State.
  Ref<Animator> animator;
  Vec3 this_pos0{0}, this_pos{0}, move{0};
  float ds_len = 0, ds_val = 0, ds_val0 = 0;
  Vec3 mov_vec{0};
  float mov_vec_local_z = 0;
  float cont_up = 0, cont_bl0 = 0, cont_br0 = 0;
  int swch_bl = 1, swch_br = -1;
  float cont_bl = 0, cont_br = 0, cont_bl_lmt = 0, cont_br_lmt = 0;
  float bkl_qua_plus = 0, bkr_qua_plus = 0;
  Vec3 bkl_pos{0}, bkr_pos{0}, _bkl_pos{0}, _bkr_pos{0};
  Quat bkl_qua{1, 0, 0, 0}, bkr_qua{1, 0, 0, 0};
  Quat bkl_ray_rot{1, 0, 0, 0}, bkr_ray_rot{1, 0, 0, 0}, _bkl_ray_rot{1, 0, 0, 0}, _bkr_ray_rot{1, 0, 0, 0};
  Vec3 body_pos{0};
  Quat hip_qua{1, 0, 0, 0}, sp_qua{1, 0, 0, 0}, chest_qua{1, 0, 0, 0}, _chest_qua{1, 0, 0, 0};
  Quat neck_qua{1, 0, 0, 0}, head_qua{1, 0, 0, 0};
  Vec3 ftl_pos{0}, ftr_pos{0}, _ftl_pos{0}, _ftr_pos{0};
  Quat ftl_qua{1, 0, 0, 0}, ftr_qua{1, 0, 0, 0};
  Vec3 hip_pos_start{0}, spine_pos_start{0}, chest_pos_start{0}, l_upper_pos_start_fix{0},
      r_upper_pos_start_fix{0};
  Ref<Transform> this_trans, hip_trans, spine_trans, chest_trans, lfoot_trans, rfoot_trans;
  Quat hip_rot_start{1, 0, 0, 0}, spine_rot_start{1, 0, 0, 0}, chest_rot_start{1, 0, 0, 0};
  Quat neck_rot_start{1, 0, 0, 0}, head_rot_start{1, 0, 0, 0};

 private:
  /// Both feet's part of the update; `side` -1 left, +1 right.
  void Foot(float side, float gap, float H, float p, float d, float run, float sine, float wave);
  /// Finds the bones and takes the start pose; false when they cannot be found yet (logged if `report`).
  bool Setup(bool report);
  bool ready_ = false, retry_ = false;
  int retries_ = 0;
  Ref<Transform> neck_trans_, head_trans_;
};

}  // namespace stagor
