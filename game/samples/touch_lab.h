#pragma once
// The touch lab's scripts: pinch and touch movers, a time slider drawn by the immediate-mode GUI, a bee
// that follows, a spawner that drops exploding cell clusters, flickering lamps, a figure that flashes
// colours, crates whose faces are mapped to their size, an outline that widens with distance, a
// particle switch on a toggle and a key, and a projectile marker.
#include <string>
#include <vector>

#include "engine/core/asset.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/input/input.h"
#include "engine/particles/particle_system.h"
#include "engine/render/material.h"
#include "engine/render/model_asset.h"
#include "engine/render/render_assets.h"
#include "engine/render/renderers.h"
#include "engine/ui/immediate_gui.h"
#include "engine/ui/selectable.h"
#include "game/framework/update_manager.h"

namespace stagor {

/// Moves its object along its sensitivities by how much two fingers pinch together.
class PinchMove2 : public Behaviour {
 public:
  static void Describe(Type<PinchMove2>& type);
  void OnFrame() override;
  float sensitivityX = 0, sensitivityY = 0, sensitivityZ = 0;
  Touch touchZero, touchOne;
};

/// As PinchMove2 with three fingers, measured between the first and the third.
class PinchMove3 : public Behaviour {
 public:
  static void Describe(Type<PinchMove3>& type);
  void OnFrame() override;
  float sensitivityX = 0, sensitivityY = 0, sensitivityZ = 0;
  Touch touchZero, touchOne;
};

/// Lifts its object by a three-finger pinch, by 1.2 to 8 metres a frame.
class PinchVerticalTranslation : public Behaviour {
 public:
  static constexpr float kMinLift = 1.2f, kMaxLift = 8;
  static void Describe(Type<PinchVerticalTranslation>& type);
  void OnFrame() override;
  float sensitivity = 0.5f;
  Touch touchZero, touchOne, touchTwo;
};

/// Turns its object by how far from the screen's corner one finger was.
class TouchRotate : public Behaviour {
 public:
  static void Describe(Type<TouchRotate>& type);
  void OnFrame() override;
  float sensitivityX = 0, sensitivityY = 0, sensitivityZ = 0;
  Touch touchZero;
};

/// A "Time" slider in the corner that sets the time scale (0.02 to 1) and leaves it there.
class RainGUI : public GuiBehaviour {
 public:
  static void Describe(Type<RainGUI>& type);
  void OnGUI() override;
  float currentTime = 1;
};

/// Flies after its target, closing a share of the gap each physics step while farther than `distance`.
class FlyFollower : public Behaviour {
 public:
  static void Describe(Type<FlyFollower>& type);
  void OnFixedStep() override;
  Ref<Transform> target;
  float speed = 100;
  float distance = 2;
};

/// Makes a copy of its stencil at its place every `RepeatTime` seconds and lets it go after a while.
class ObjectInstance : public Behaviour {
 public:
  static void Describe(Type<ObjectInstance>& type);
  void OnStart() override;
  void RepeatInstance();
  Ref<SceneObject> stencil;
  bool Repeating = true;
  float RepeatTime = 2;  // game seconds
  float StartTime = 0;
  float DestroyTimeDelay = 2;

 private:
  Routine Repeat();
};

/// Blows its children's bodies apart from their own centres and shrinks them to nothing over `timer`.
class CellExplosion : public Behaviour {
 public:
  static void Describe(Type<CellExplosion>& type);
  void OnStart() override;
  float minForce = 0, maxForce = 0;
  float radious = 0;  // metres
  float timer = 2;    // seconds to shrink away, at one step a frame of 60
  float size = 0;     // shrink step a frame

 private:
  Routine Shrink(Ref<Transform> cell);
};

/// Now and then switches each of its materials' glow off, or back on.
class LightFlicker : public UpdateFromEx {
 public:
  static void Describe(Type<LightFlicker>& type);
  void OnStart() override;
  void UpdateMe() override;
  float emissive = 0;
  float savedEmissive = 0;
  float flickPercent = 0.99f;  // above this random share a material flips
  Ref<MeshRenderer> renderer;
};

/// After the first attack, dresses its figure in its material and flashes it a random colour often.
class GamingFlash : public Behaviour {
 public:
  static void Describe(Type<GamingFlash>& type);
  void OnFrame() override;
  AssetRef<MaterialAsset> material;
  float interval = 0.4f;  // game seconds
  float lastFlash = 0;
  bool started = false;
};

class UV {
 public:
  static void Describe(Type<UV>& type);
  UV() = default;
  /// The entry `index` of `uvs`, which must hold it.
  UV(int index, const std::vector<Vec2>& uvs);
  int index = 0;
  Vec2 position{0};
};

/// Lays out the texture coordinates of a box mesh face by face, scaled by the box's own size so that
/// boxes of any size show the texture at one density.
class MasterCube : public Behaviour {
 public:
  enum class FaceSide { Front = 0, Back = 1, Left = 2, Right = 3, Top = 4, Bottom = 5 };
  static constexpr EnumRow<FaceSide> kFaceSideNames[] = {
      {FaceSide::Front, "Front"}, {FaceSide::Back, "Back"}, {FaceSide::Left, "Left"},
      {FaceSide::Right, "Right"}, {FaceSide::Top, "Top"},   {FaceSide::Bottom, "Bottom"}};
  struct Face {
    static void Describe(Type<Face>& type);
    FaceSide side = FaceSide::Front;
    Vec2 offset{0};
    Vec2 scale{1};
    float rotation = 0;  // degrees
    std::vector<UV> uvs;
  };
  static void Describe(Type<MasterCube>& type);
  void OnStart() override;
  /// Maps one face onto the mesh of the object's renderer.
  void ApplyFace(const Face& face);

  AssetRef<MeshAsset> mesh;
  Face front{FaceSide::Front}, back{FaceSide::Back}, right{FaceSide::Right}, left{FaceSide::Left},
      top{FaceSide::Top}, bottom{FaceSide::Bottom};
  Vec2 offset{0};
  Vec2 scale{1};
  float rotation = 0;
  Vec3 oldScale{0};
};

/// Widens the outline ("_LineSize") of what it watches with the distance between them.
class DistanceScaling : public Behaviour {
 public:
  static void Describe(Type<DistanceScaling>& type);
  void OnStart() override;
  void OnFrame() override;
  Ref<SceneObject> renderObject;
  float minDistance = 0, maxDistance = 0, scalingAmount = 0;
  float initialSize = 0, normalizedDistance = 0, scaledAmount = 0, scaledSize = 0, dist = 0;
};

/// Switches a particle system's emission by a toggle, and the toggle by a key.
class EffectButtonLoop : public Behaviour {
 public:
  static void Describe(Type<EffectButtonLoop>& type);
  void OnStart() override;
  void OnFrame() override;
  void offOnButton();
  std::string button;
  Ref<ui::Toggle> myToggle;
  Ref<ParticleSystem> ps;
};

/// Marks a projectile; it has no data and does nothing.
class ExplodingProjectile : public Behaviour {
 public:
  static void Describe(Type<ExplodingProjectile>&) {}
};

}  // namespace stagor
