#pragma once
// Climbing: the ledge search every climbing ability shares, wall climbing with its sideways moves and
// corners, the short one-shot climbs (dropping to hang from the edge one stands on, climbing onto a low
// wall, stepping up), and ladders. A ledge is a climbable near-vertical face whose near-horizontal top
// belongs to the same object.
#include <string>

#include "engine/core/routine.h"
#include "game/player/ambulor/third_person_engine.h"

namespace stagor {

class ClimbIK;
class Collider;
struct PhysicsHit;

/// A cast hit kept across steps; the references read as absent once the object goes.
struct LedgeHit {
  Vec3 point{0};
  Vec3 normal{0};
  float distance = 0;
  Ref<Collider> collider;
  Ref<Transform> transform;

  static LedgeHit From(const PhysicsHit& hit);
  bool Empty() const { return !transform; }
};

/// Laddering layer 20.
inline constexpr uint32_t kLadderLayers = 1u << 20;

class ThirdPersonAbstractClimbing : public ThirdPersonAbility {
 public:
  static void Describe(Type<ThirdPersonAbstractClimbing>& type);
  void OnCreate() override;
  void OnEnterAbility() override;
  void OnExitAbility() override;
  void AbortAbility() override;

  bool HasFoundLedge(LedgeHit& capsuleHit, bool m_IsAlreadyClimbing);
  void AddHitsToList(const LedgeHit& front, std::vector<LedgeHit>& fronts, std::vector<LedgeHit>& tops);
  bool CastLedgeFromTop(const LedgeHit& front, LedgeHit& top);
  bool FreeAboveLedge();
  Vec3 CalculatePositionOnLedge();
  Quat CalculateRotation();
  void SetCharacterPositionOnLedge();
  Routine UpdateCharacterPos();

  Transform* CurrentLedgeTransform() const { return m_CurrentLedgeTransform.Get(); }
  uint32_t ClimbingMask() const { return m_ClimbableMask; }
  void SetClimbingMask(uint32_t mask) { m_ClimbableMask = mask; }
  float HorizontalDeltaFromLedge() const { return m_ForwardDeltaFromLedge; }

  uint32_t m_ClimbableMask = 0;
  float m_CastCapsuleRadius = 0.3f;
  int m_Iterations = 10;
  float m_VerticalLinecastStartPoint = 2;
  float m_VerticalLinecastEndPoint = 1.5f;
  bool m_UpdateCastByVerticalSpeed = false;
  float m_MaxDistanceToFindLedge = 1;
  float m_VerticalDeltaFromLedge = 1;
  float m_ForwardDeltaFromLedge = 0.3f;
  float m_PositioningSmoothnessTime = 0.1f;
  LedgeHit frontHit, topHit;
  Ref<Transform> m_CurrentLedgeTransform;
  Ref<Transform> hitReference;
  uint32_t m_LadderMask = kLadderLayers;

 protected:
  ThirdPersonAbstractClimbing() = default;
  /// The bottom of the downward rays above the feet: lower while falling when the ability asks.
  float RayBottom() const;
  /// The climbing start, with the capsule off until the climb's end.
  static void StartWithoutCapsule(ThirdPersonAbstractClimbing& climb);
  /// Makes the reference orientation once, facing opposite to `normal`.
  Transform& HitReference(const Vec3& normal);
};

class ClimbingAbility : public ThirdPersonAbstractClimbing {
 public:
  enum class ClimbType { Braced = 0, Hang = 1 };
  static void Describe(Type<ClimbingAbility>& type);
  ClimbingAbility();
  void OnCreate() override;
  bool TryEnterAbility() override;
  void OnEnterAbility() override;
  void FixedUpdateAbility() override;
  void OnExitAbility() override;
  std::string GetEnterState() override;
  void AbortAbility() override;

  void WallOnFeet();
  void InputControl();
  Routine ChangeClimbType(ClimbType type);
  // Sideways and round corners.
  bool CanClimbSide(float hordirection, bool canTurn);
  void CheckToTurn();
  Routine TurnCharacterOnLedge(float direction, float timeToFinish);
  Routine FixCharacterPosition(Vec3 target);
  Routine InternalTurn(float angleDelta, std::string state);

  std::string m_DropInput = "Fire3";
  std::string m_JumpInput = "Jump";
  Vec3 m_HopUpMotionMultiplier{1, 1.75f, 1};
  Vec3 m_SideJumpMultiplier{2, 2, 2};
  Vec3 m_BackJumpMultiplier{2, 3, 2};
  std::string m_BraceFromTopStateName = "Climb.Brace From Top";
  std::string m_BeginHangStateName = "Climb.Begin Hang";
  std::string m_BracedHangStateName = "Climb.Braced";
  std::string m_HangStateName = "Climb.Hanging";
  std::string m_DropBracedStateName = "Climb.Drop from braced";
  std::string m_DropHangStateName = "Climb.Drop from Hang";
  std::string m_BracedClimbUpStateName = "Climb.Brace Climb Up";
  std::string m_HangClimbUpStateName = "Climb.Hang Climb Up";
  std::string m_HopUpStateName = "Climb.Hop Up";
  std::string m_JumpBackStateName = "Climb.Brace Jump Back";
  std::string m_BracedLookStateName = "Climb.LookToJump";
  std::string m_HangToBracedStateName = "Climb.Hang to Braced";
  std::string m_BracedToHangStateName = "Climb.Braced to Hang";
  std::string m_BracedTurnLeftStateName = "Climb.Braced Turn Left";
  std::string m_BracedTurnRightStateName = "Climb.Braced Turn Right";
  std::string m_HangTurnLeftStateName = "Climb.Hang Turn Left";
  std::string m_HangTurnRightStateName = "Climb.Hang Turn Right";
  float m_SideCapsuleRadius = 0.1f;
  float m_SideCapsuleHeight = 0.75f;
  float m_SideMaxDistanceToCast = 1;
  float m_SideDistanceFromCharacter = 0.7f;
  float m_CharacterOffsetOnSide = 0.5f;
  float m_TimeToTurnLedge = 2.2f;
  bool m_SideAdjustment = false;
  std::string startState;
  bool bWallOnFoot = false;
  Ref<ClimbIK> m_ClimbIK;
  float m_MoveMultiplier = 1;
  float m_MultiplierLastTime = 0;
  Vec3 m_LedgeLastPosition{0};
  Ref<Transform> m_LastLedgeTransform;
  float m_LastTime = 0;

 private:
  bool JumpReported();
  bool PanelJump() const;
  bool IsState(const std::string& state) const;
};

class DropToClimbAbility : public ThirdPersonAbility {
 public:
  static void Describe(Type<DropToClimbAbility>& type);
  DropToClimbAbility();
  bool TryEnterAbility() override;
  void OnEnterAbility() override;
  void OnExitAbility() override;
  bool CastBellow(LedgeHit& hitBellow);
  Routine SetPos();

  uint32_t DroppableLayer() const { return m_DroppableLayer; }
  void SetDroppableLayer(uint32_t mask) { m_DroppableLayer = mask; }
  bool AutomaticDrop() const { return m_AutomaticDrop; }

  uint32_t m_DroppableLayer = 0;
  float m_DistanceToCast = 0.3f;
  float m_MaxHeightBellow = 0.1f;
  float m_OffseFromLedge = 0.2f;
  bool m_AutomaticDrop = true;
  std::string inputKeyToDrop = "Fire3";
  Vec3 m_PositionFromLedge{0};
  Quat m_RotationOnLedge{1, 0, 0, 0};
};

class LowerClimbAbility : public ThirdPersonAbstractClimbing {
 public:
  static void Describe(Type<LowerClimbAbility>& type);
  LowerClimbAbility();
  bool TryEnterAbility() override;
  void OnEnterAbility() override;

  std::string m_InputName = "Jump";
};

class StepUpAbility : public ThirdPersonAbstractClimbing {
 public:
  static void Describe(Type<StepUpAbility>& type);
  StepUpAbility();
  bool TryEnterAbility() override;
  void OnEnterAbility() override;
};

class ClimbLadderAbility : public ThirdPersonAbility {
 public:
  static void Describe(Type<ClimbLadderAbility>& type);
  ClimbLadderAbility();
  void FixedUpdateMe() override;
  bool TryEnterAbility() override;
  void OnEnterAbility() override;
  void FixedUpdateAbility() override;
  bool TryExitAbility() override;
  void OnExitAbility() override;
  void OnAnimatorIK(int layer) override;
  void AbortAbility() override;

  bool FoundLadder(LedgeHit& hitFromBottom);
  void ManageLadder(const LedgeHit& hit);
  bool FreeAbove();
  Routine SetCharacterPositionOnLadder(LedgeHit bottomHit);
  uint32_t LadderMask() const { return m_LadderMask; }

  std::string m_LadderClimbUp = "Climb.Brace Climb Up";
  std::string m_LadderJumpUp = "Climb.Hop Up";
  float m_OffsetFromLadder = 0.35f;
  float m_MaxDistanceToCast = 1;
  uint32_t m_LadderMask = 2;
  float transitionTimeToPosition = 0.05f;
  Vec3 m_MultiplierOnJump{2, 2, 2};
  std::string m_EnterLadderInput = "Jump";
  std::string m_DropLadderInput = "Fire3";
  bool bDropped = false;

 private:
  bool lowerHit_ = false;
  // The grab started by this step's entry test, undone when the engine refuses the ladder.
  RoutineId grab_{};
  bool grabbing_ = false, grabLocked_ = false;
  Vec3 velocityBeforeGrab_{0};
};

}  // namespace stagor
