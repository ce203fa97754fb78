#pragma once
// The player's shared enumerations, which other systems name too.
#include <cstdint>
#include "engine/core/enum_table.h"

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
/// The names of its values, for content and dumps.
inline constexpr EnumRow<DSTATE> kDSTATENames[] = {
    {DSTATE::Normal, "Normal"}, {DSTATE::Ragdoll, "Ragdoll"}, {DSTATE::Ride, "Ride"}, {DSTATE::Grab, "Grab"},
    {DSTATE::Human, "Human"},   {DSTATE::Photo, "Photo"},     {DSTATE::Dead, "Dead"}};
static_assert(EnumRowsDense(kDSTATENames));

/// Body-part flags of hit colliders, matched against the mask of an animation event.
enum HitType : int32_t {
  Other = 0,
  LEFT_HAND = 1,
  RIGHT_HAND = 2,
  LEFT_LEG = 4,
  RIGHT_LEG = 8,
  HEAD = 16,
};
/// The names of its values, for content and dumps.
inline constexpr EnumRow<HitType> kHitTypeNames[] = {
    {HitType::Other, "Other"},       {HitType::LEFT_HAND, "LEFT_HAND"}, {HitType::RIGHT_HAND, "RIGHT_HAND"},
    {HitType::LEFT_LEG, "LEFT_LEG"}, {HitType::RIGHT_LEG, "RIGHT_LEG"}, {HitType::HEAD, "HEAD"}};
static_assert(EnumRowsDistinct(kHitTypeNames));

}  // namespace stagor
