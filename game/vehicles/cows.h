#pragma once
// Milk cows: one ridden on the ground that boosts on its milk, one ridden through the air by its jets,
// a cow carried by a flying mount, a grazing cow that now and then jets milk, the milk's push, and the
// segway's wheels.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/enum_table.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/physics/rigidbody.h"
#include "game/framework/update_manager.h"

namespace stagor {

class Animator;
class AudioSource;
class DVehicle;
class ParticleSystem;
class Puppet;
class SceneObject;
class SkinnedMeshRenderer;
class MaterialAsset;
class Transform;

namespace Tallridge::Lanecraft {
class SolidController;
}

/// A teat: its base and a point along its jet.
struct Chikubi {
  static void Describe(Type<Chikubi>& type);
  Ref<Transform> top, angle;
};

/// A cow carried by a flying mount: its teats jet while the mount flies.
class CowFly : public Behaviour {
 public:
  static void Describe(Type<CowFly>& type);

  Ref<Animator> animator_dragon, animator_cow;
  std::vector<Chikubi> chikubis;
  std::vector<Ref<ParticleSystem>> particles;
  bool IsRiding = true;
  Ref<AudioSource> moo;

  void MilkStart();
  void MilkFinish();
  void Moo();
  void OnStart() override;
  void OnFrame() override;
};

/// A milk cow on the physics controller: it walks with the stick, and while Q is held it rises on its
/// milk and runs harder.
class CarCow : public Behaviour {
 public:
  static constexpr float kMilkEngineForce = 1800;
  static constexpr float kNormalEngineForce = 700;
  static void Describe(Type<CarCow>& type);

  Ref<Animator> anim;
  Ref<CowFly> cowFly;
  float height_normal = 0;
  float height_milk = 0.6f;
  Ref<Tallridge::Lanecraft::SolidController> solidController;
  Ref<SceneObject> speedFX;

  void OnStart() override;
  void OnFrame() override;
};

/// A ridden cow flown by its milk: the stick pushes it up and sideways along the camera and turns it,
/// and the jet hurts what it meets.
class CowMilkController : public UpdateFromEx {
 public:
  static void Describe(Type<CowMilkController>& type);

  Ref<Rigidbody> rig;
  float force = 100000;
  float force_r = 100000;
  ForceMode forceMode = ForceMode::Force;
  bool isDeersRagdoll = true;
  bool enabledForce = true, enabledTorque = true;
  Ref<ParticleSystem> milk;
  Ref<AudioSource> randomizer;  // the milk's sound, played at a pitch varied by a tenth
  bool isMilkActive = false;
  Ref<Transform> getOffPoint;
  Ref<DVehicle> dVehicle;

  void OnStart() override;
  void UpdateMe() override;

 private:
  void Jet(bool on);
};

/// A cow that now and then jets milk: a limp one is pushed through the air by it, an animated one only
/// plays its flight.
class MilkFly : public UpdateFromEx {
 public:
  static void Describe(Type<MilkFly>& type);

  bool moveByPhysics = false;
  Ref<Animator> animator;
  Ref<Puppet> puppet;
  Ref<Rigidbody> body;
  std::vector<Chikubi> chikubis;
  std::vector<float> forces;
  std::vector<Ref<ParticleSystem>> particles;
  float milkIntervalMin = 8, milkIntervalMax = 16;
  float pushMilkTime = 15;
  float counter = 0;
  bool pushMilk = false;

  void OnStart() override;
  void FixedUpdateMe() override;

 private:
  Routine JetRoutine();
  void PlayAll(bool play);
};

/// Pushes bodies out of its trigger while any key is held; a ragdoll goes limp first.
class MilkPusher : public UpdateFromEx {
 public:
  static void Describe(Type<MilkPusher>& type);
  float force = 300;
  void OnTriggerStay(Collider& other) override;
};

/// The segway's wheels and body follow the stick.
class SegwayRide : public UpdateFromEx {
 public:
  static void Describe(Type<SegwayRide>& type);
  float tire_speed = 1000;
  Ref<SceneObject> tire_r, tire_l, segwayBody;
  void UpdateMe() override;
};

/// A cow's renderer and its coats, for scenes that swap them.
class CowTypeChanger : public Behaviour {
 public:
  enum class CowType : int32_t { Normal = 0, Big = 1, Black = 2 };
  /// The names of its values, for content and dumps.
  static constexpr EnumRow<CowType> kCowTypeNames[] = {
      {CowType::Normal, "Normal"}, {CowType::Big, "Big"}, {CowType::Black, "Black"}};
  static_assert(EnumRowsDense(kCowTypeNames));
  static void Describe(Type<CowTypeChanger>& type);
  Ref<SkinnedMeshRenderer> skinned;
  std::vector<std::shared_ptr<MaterialAsset>> materials;
};

}  // namespace stagor
