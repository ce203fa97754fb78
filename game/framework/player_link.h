#pragma once
// What the other systems ask of the player: where it is, what it aims at, its form, the move input, its
// life and the feel of a blow. The framework names no player class; the player's own registration fills
// these, and each entry answers for the player hub of the running scene, so that a scene without one
// gets what the entry's comment says.
#include <functional>
#include <optional>

#include "engine/core/math.h"
#include "game/framework/player_types.h"

namespace stagor {

class SceneObject;
class Transform;

struct PlayerLink {
  /// The deer's hurt box, what enemies aim at; null without a player.
  static inline std::function<Transform*()> hurtBox;
  /// Whether an object carries the deer's hurt box; false without a player.
  static inline std::function<bool(const SceneObject&)> isHurtBox;
  /// The creature's form; Normal without a player.
  static inline std::function<DSTATE()> form;
  /// The move input, x to the right and y forward; zero while paused, dead or without a player.
  static inline std::function<Vec2()> moveInput;
  /// The deer's life, or nothing without a player.
  static inline std::function<std::optional<float>()> health;
  /// Heals (positive) or hurts (negative) the deer by whole armour levels; nothing without a player.
  static inline std::function<void(int levels)> addHealthLevels;
  /// Switches the player's input on or off; nothing without a player.
  static inline std::function<void(bool enabled)> enableInput;
  /// Shakes the player's camera once; nothing without one.
  static inline std::function<void()> shakeCamera;
  /// Rumbles the pad's two motors for `seconds`.
  static inline std::function<void(float left, float right, float seconds)> vibrate;

  static Transform* HurtBox() { return hurtBox ? hurtBox() : nullptr; }
  static bool IsHurtBox(const SceneObject& object) { return isHurtBox && isHurtBox(object); }
  /// The hurt box's position; the origin without a player.
  static Vec3 Position();
  static DSTATE Form() { return form ? form() : DSTATE::Normal; }
  static Vec2 MoveInput() { return moveInput ? moveInput() : Vec2(0); }
  static std::optional<float> Health() { return health ? health() : std::nullopt; }
  static void AddHealthLevels(int levels) {
    if (addHealthLevels) addHealthLevels(levels);
  }
  static void EnableInput(bool enabled) {
    if (enableInput) enableInput(enabled);
  }
  static void ShakeCamera() {
    if (shakeCamera) shakeCamera();
  }
  static void Vibrate(float left, float right, float seconds) {
    if (vibrate) vibrate(left, right, seconds);
  }
};

}  // namespace stagor
