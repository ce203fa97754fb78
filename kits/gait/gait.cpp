/*
 * Computes foot paths and leg bends with pure functions that keep nothing between calls. LegPhase
 * gives the u that StraightStep and TurnStep split into stance, below `duty`, and swing, above it.
 * TurnStep takes both its stance and its lift-off point from Planted, so the swing starts where
 * the stance ends. SolveLeg turns an ankle goal into rotations for the two bones.
 */
#include "kits/gait/gait.h"

#include <algorithm>
#include <cmath>

namespace stagor::gait {

namespace {
constexpr float kPi = 3.14159265f;
const glm::vec3 kRight(1, 0, 0);

float Angle(glm::vec3 v) { return std::atan2(v.z, v.y); }  // in the side plane, from +Y toward +Z
}  // namespace

float Ease(float s) { return s * s * (3 - 2 * s); }

float LegPhase(float cycle, float phase) {
  float u = cycle - phase;
  // Subtracting the floor wraps negative values too: cycle 0.2 less phase 0.5 is -0.3, which
  // becomes 0.7.
  u -= std::floor(u);
  return u;
}

FootStep StraightStep(float u, float duty, float stanceReach, float lift, float curl) {
  FootStep step;
  if (u < duty) {
    step.planted = true;
    // Runs from half the reach ahead at u = 0 to half behind at u = duty, where the swing takes
    // over.
    step.offset.z = stanceReach * (0.5f - u / duty);
    return step;
  }
  float s = (u - duty) / (1 - duty);
  step.offset.z = stanceReach * (Ease(s) - 0.5f);
  step.offset.y = lift * std::sin(kPi * s);
  step.tilt = curl * std::sin(kPi * s);
  return step;
}

glm::vec3 Planted(glm::vec3 touchdown, float cycles, float stride, float turn) {
  constexpr int kSteps = 16;
  glm::vec2 travelled(0);  // x, z in the body's frame at touchdown
  for (int k = 0; k < kSteps; ++k) {
    // The curved path is summed in 16 short straight pieces, each using the heading at its middle.
    float heading = glm::radians(turn * cycles * (k + 0.5f) / kSteps);
    travelled += glm::vec2(std::sin(heading), std::cos(heading)) * (stride * cycles / kSteps);
  }
  glm::vec2 rel(touchdown.x - travelled.x, touchdown.z - travelled.y);
  float turned = glm::radians(turn * cycles);
  float c = std::cos(turned), s = std::sin(turned);
  // Turns the remaining offset into the body's new heading; height is untouched.
  return {rel.x * c - rel.y * s, touchdown.y, rel.x * s + rel.y * c};
}

TurningStep TurnStep(glm::vec3 contact, float u, float duty, float stride, float turn, float lift,
                     float curl) {
  TurningStep step;
  float stanceReach = stride * duty;
  glm::vec3 touchdown = contact + glm::vec3(0, 0, stanceReach * 0.5f);
  glm::vec3 liftOff = Planted(touchdown, duty, stride, turn);
  if (u < duty) {
    step.planted = true;
    step.contact = Planted(touchdown, u, stride, turn);
    step.yaw = -glm::radians(turn * u);
    return step;
  }
  float s = (u - duty) / (1 - duty);
  step.contact = glm::mix(liftOff, touchdown, s * s * (3 - 2 * s));
  // Unwinds the yaw gathered in stance, so the foot lands at yaw 0, as the next stance begins.
  step.yaw = -glm::radians(turn * duty) * (1 - s * s * (3 - 2 * s));
  step.contact.y += lift * std::sin(kPi * s);
  step.tilt = curl * std::sin(kPi * s);
  return step;
}

LegSolve SolveLeg(glm::vec3 hip, glm::vec3 du, glm::vec3 dl, glm::vec3 ankle, bool kneeForward,
                  bool sideways) {
  LegSolve result;
  glm::quat swing(1, 0, 0, 0);
  if (sideways) {
    float out = ankle.x - hip.x - (du.x + dl.x);
    swing = glm::angleAxis(std::atan2(out, hip.y - ankle.y), glm::vec3(0, 0, 1));
    ankle = hip + glm::inverse(swing) * (ankle - hip);
  }
  // Turns about X keep each bone's extent along X, so the problem lives in the (y, z) plane.
  float a = glm::length(glm::vec2(du.y, du.z)), b = glm::length(glm::vec2(dl.y, dl.z));
  glm::vec3 toAnkle(0, ankle.y - hip.y, ankle.z - hip.z);
  float distance = glm::length(toAnkle);
  result.shortfall = std::max(0.0f, distance - (a + b));
  // Keeps the triangle solvable: never quite folded flat, never quite straight. The shortfall is
  // taken before this, from the true distance.
  distance = std::clamp(distance, std::abs(a - b) + 1e-4f, (a + b) * (1 - 1e-5f));
  // Law of cosines for the angle at the hip. With both bones 0.5 and distance 0.8 the cosine is
  // 0.8, about 37 degrees; for an ankle straight below, the knee lies 0.4 down and 0.3 to the
  // front or back.
  float bend = std::acos(std::clamp((a * a + distance * distance - b * b) / (2 * a * distance), -1.0f, 1.0f));
  float upperAngle = Angle(toAnkle) + (kneeForward ? -bend : bend);
  glm::vec3 knee = hip + a * glm::vec3(0, std::cos(upperAngle), std::sin(upperAngle));
  glm::vec3 shin = ankle - knee;
  result.upper = swing * glm::angleAxis(upperAngle - Angle(du), kRight);
  result.lower = swing * glm::angleAxis(Angle(glm::vec3(0, shin.y, shin.z)) - Angle(dl), kRight);
  result.knee = hip + result.upper * du;
  return result;
}

}  // namespace stagor::gait
