#pragma once
// The player's shared enumerations.
#include <cstdint>

namespace stagor {

/// The creature's form.
enum class DSTATE : int32_t {
  Normal = 0,   // four legs: walks, stretches its neck, attacks
  Ragdoll = 1,  // the deer body is a physical puppet
  Ride = 2,     // sits in a vehicle
  Grab = 3,     // declared; nothing enters it
  Human = 4,    // the climbing human form
  Photo = 5,    // the selfie form
  Dead = 6,     // HP ran out and the revive was given up
};

/// Body-part flags of hit colliders, matched against the mask of an animation event.
enum HitType : int32_t {
  Other = 0,
  LEFT_HAND = 1,
  RIGHT_HAND = 2,
  LEFT_LEG = 4,
  RIGHT_LEG = 8,
  HEAD = 16,
};

}  // namespace stagor
