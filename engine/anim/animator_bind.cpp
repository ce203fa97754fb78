// Finding what an animator writes (bones by name, properties by path, type and field), writing the
// properties, and the IK pass.
#include <cmath>

#include "engine/anim/animator_player.h"
#include "engine/anim/ik.h"
#include "engine/core/content_json.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"

namespace stagor {

namespace {
// A part's place in this table is its offset in a vector's floats, so "z" gives 2. The colour
// table below must keep the same order, since PartIndex tests both at one index.
const char* const kParts[] = {"x", "y", "z", "w"};
const char* const kColourParts[] = {"r", "g", "b", "a"};

// Gives -1 for the empty string and for longer texts such as "xy", which Bind then refuses for a
// vector field.
int PartIndex(const std::string& part) {
  for (int i = 0; i < 4; ++i)
    if (part == kParts[i] || part == kColourParts[i]) return i;
  return -1;
}

// Zero means the kind has no parts that can be driven, and Bind uses the width to refuse a part
// beyond the end, such as "z" on a Vec2.
int VectorWidth(ValueKind kind) {
  switch (kind) {
    case ValueKind::Vec2:
      return 2;
    case ValueKind::Vec3:
      return 3;
    case ValueKind::Vec4:
      return 4;
    default:
      return 0;
  }
}

// The part counts only in the default case. That case trusts the address to hold floats and the
// part to be in range, which Bind checks before it keeps a binding.
void StoreNumber(const FieldInfo& field, void* address, int part, float value) {
  switch (field.type->kind) {
    case ValueKind::Float:
      *static_cast<float*>(address) = value;
      break;
    // A curve blends through fractions, so a bool flips at the halfway point: 0.49 stores false
    // and 0.5 stores true.
    case ValueKind::Bool:
      *static_cast<bool*>(address) = value >= 0.5f;
      break;
    case ValueKind::Int:
      // Rounds to nearest with halves away from zero, so 2.5 becomes 3 and -2.5 becomes -3. The
      // byte count keeps the write within the field's own size.
      StoreInt(address, field.type->intBytes, std::lround(value));
      break;
    default:  // a part of a vector of floats
      static_cast<float*>(address)[part] = value;
      break;
  }
}

// The inverse of StoreNumber, so that WriteProperties can mix a field's present value with the
// curves as floats. A new kind must be added to both.
float LoadNumber(const FieldInfo& field, const void* address, int part) {
  switch (field.type->kind) {
    case ValueKind::Float:
      return *static_cast<const float*>(address);
    case ValueKind::Bool:
      return *static_cast<const bool*>(address) ? 1.0f : 0.0f;
    case ValueKind::Int:
      return float(LoadInt(address, field.type->intBytes, field.type->intSigned));
    default:
      return static_cast<const float*>(address)[part];
  }
}
}  // namespace

// Drops nothing yet: the old bindings stay until Bind next runs, for example from RoleIndex.
void AnimatorPlayer::Rebind() { bound_ = false; }

// Resolves each name once and stores indices into bones_ and properties_. A name that can't be
// resolved is kept as -1, so the index lists stay parallel to the tracks of their clip.
void AnimatorPlayer::Bind() {
  bound_ = true;
  bones_.clear();
  trackBones_.clear();
  trackProperties_.clear();
  properties_.clear();
  Transform& root = animator_.GetTransform();
  std::map<std::string, int> boneByName;
  auto bone = [&](const std::string& name) -> int {
    // Misses are remembered as well, so a missing bone is searched for once per bind however many
    // clips name it.
    if (auto known = boneByName.find(name); known != boneByName.end()) return known->second;
    Transform* found = root.FindDeep(name);
    int index = -1;
    if (found) {
      index = int(bones_.size());
      // Records the local pose the bone has at this moment, so the result depends on when Bind
      // runs.
      BoneBinding binding{found, {found->LocalPosition(), found->LocalRotation(), found->LocalScale()}};
      for (const AnimatorLayer& layer : graph.layers) {
        // An empty mask takes in each bone. Otherwise a bone is in when it or an ancestor below
        // the root is named: with "Spine" in the mask, a "Head" somewhere under it is in too. The
        // root's own name is not tested.
        bool inside = layer.mask.empty();
        for (Transform* at = found; at && at != &root && !inside; at = at->Parent())
          inside = std::find(layer.mask.begin(), layer.mask.end(), at->Name()) != layer.mask.end();
        binding.inMask.push_back(inside);
      }
      bones_.push_back(std::move(binding));
    }
    boneByName[name] = index;
    return index;
  };
  std::map<std::string, int> propertyByKey;
  auto property = [&](const PropertyTrack& track, const std::string& clip) -> int {
    // Clips that drive the same path, type and field share one binding, which is what lets
    // WriteProperties blend them.
    std::string key = track.path + "|" + track.type + "|" + track.field;
    if (auto known = propertyByKey.find(key); known != propertyByKey.end()) return known->second;
    int index = -1;
    auto fail = [&](const std::string& why) {
      Log::Error("{}: clip \"{}\" drives {}.{} on \"{}\": {}", animator_.Path(), clip, track.type,
                 track.field, track.path, why);
    };
    Transform* at = track.path.empty() ? &root : root.Find(track.path);
    const TypeInfo* type = Types::Find(track.type);
    Component* component = at && type ? at->Owner().GetComponent(*type) : nullptr;
    // Splits at the first dot: "offset.x" gives the name "offset" and the part "x", while "speed"
    // gives an empty part.
    std::string name = track.field.substr(0, track.field.find('.'));
    std::string part =
        track.field.find('.') == std::string::npos ? "" : track.field.substr(track.field.find('.') + 1);
    PropertyBinding binding{component};
    if (component) {
      // The first field with the name wins. Its owner is kept because WriteProperties must cast
      // the component to that type before it takes the field's address.
      component->GetType()->ForEachField([&](const TypeInfo& owner, const FieldInfo& field) {
        if (field.name == name && !binding.field) binding.owner = &owner, binding.field = &field;
      });
    }
    if (!at) {
      fail("no such object");
    } else if (!component) {
      fail("no such component");
    } else if (!binding.field) {
      fail("no such field");
    } else {
      ValueKind kind = binding.field->type->kind;
      binding.part = PartIndex(part);
      bool number = kind == ValueKind::Float || kind == ValueKind::Int || kind == ValueKind::Bool;
      bool vector = VectorWidth(kind) > 0 && binding.part >= 0 && binding.part < VectorWidth(kind);
      // A number must come without a part and a vector with one inside its width. A whole vector
      // is refused, since a curve yields a single float.
      if ((number && part.empty()) || vector) {
        index = int(properties_.size());
        properties_.push_back(binding);
      } else {
        fail("not a number, or not one part of a vector");
      }
    }
    // Failures are stored too, so the error is logged for the first clip that has the bad track
    // and not again for the rest.
    propertyByKey[key] = index;
    return index;
  };
  for (const AnimatorLayer& layer : graph.layers) {
    for (const AnimatorState& state : layer.states) {
      for (const AnimationClip* clip : state.motion.Clips()) {
        // States may share a clip; filling its lists twice would append the indices again and
        // break the match with its tracks.
        if (trackBones_.count(clip)) continue;
        auto& tracks = trackBones_[clip];
        for (const BoneTrack& track : clip->tracks) tracks.push_back(bone(track.bone));
        auto& props = trackProperties_[clip];
        for (const PropertyTrack& track : clip->properties) props.push_back(property(track, clip->name));
      }
    }
  }
  rootBone_ = graph.rootMotionBone.empty() ? -1 : bone(graph.rootMotionBone);
  const IkSkeleton& skeleton = graph.ikSkeleton;
  const std::vector<std::string>* limbs[4] = {&skeleton.leftFoot, &skeleton.rightFoot, &skeleton.leftHand,
                                              &skeleton.rightHand};
  // The order left foot, right foot, left hand, right hand is the goal index used by goals in
  // RunIk and by the table in RoleIndex.
  for (int goal = 0; goal < 4; ++goal) {
    limbBones_[goal].clear();
    for (const std::string& name : *limbs[goal]) limbBones_[goal].push_back(bone(name));
  }
  lookBones_.clear();
  for (const std::string& name : skeleton.lookAt) lookBones_.push_back(bone(name));
  bodyBone = skeleton.body.empty() ? -1 : bone(skeleton.body);
  // Must follow the last call of bone(), which can still lengthen bones_; each layer gets one
  // entry per bone.
  accum_.assign(graph.layers.size(), std::vector<Accum>(bones_.size()));
}

// Blends the curves of the playing clips into one value per binding, then writes it. Bind must
// have run for the current graph, because the lists are indexed by its clips and tracks.
void AnimatorPlayer::WriteProperties() {
  if (properties_.empty()) return;
  for (PropertyBinding& binding : properties_) binding.sum = binding.weight = 0;
  for (size_t l = 0; l < layers.size(); ++l) {
    LayerPlay& play = layers[l];
    float layerWeight = l == 0 ? 1 : math::Clamp01(play.weight);
    // With 0.1 of a 0.4 second fade elapsed, the next state weighs 0.25 and the current one 0.75.
    float fade = play.Fading() ? math::Clamp01(play.fadeElapsed / play.fadeDuration) : 0;
    std::pair<const StatePlay*, float> plays[] = {{&play.current, 1 - fade}, {&play.next, fade}};
    for (auto [state, weight] : plays) {
      if (!state->valid() || weight <= 0) continue;
      const AnimatorState& source = graph.layers[l].states[size_t(state->state)];
      ChildWeights(source, weights_);
      for (size_t c = 0; c < weights_.size(); ++c) {
        float w = weight * layerWeight * weights_[c];
        const AnimationClip& clip = source.motion.ClipAt(c);
        const std::vector<int>& map = trackProperties_[&clip];
        for (size_t p = 0; p < clip.properties.size(); ++p) {
          if (map[p] < 0 || w <= 0) continue;
          // State time is counted in clip lengths: a looping state at 2.25 samples at 0.25 of the
          // clip, while one that doesn't loop holds its end.
          float time =
              source.loop ? state->time - std::floor(state->time) : std::clamp(state->time, 0.0f, 1.0f);
          PropertyBinding& binding = properties_[size_t(map[p])];
          binding.sum += clip.properties[p].curve.Evaluate(time * clip.length) * w;
          binding.weight += w;
        }
      }
    }
  }
  for (PropertyBinding& binding : properties_) {
    Component* component = binding.component.Get();
    if (!component || binding.weight <= 0) continue;
    void* address = binding.field->address(binding.owner->cast(component));
    // With a weight of 0.25 and a curve value of 8 the sum is 2; a field now at 4 adds 3, giving
    // 5. Above 1 the sum is averaged: 2 and 4 at full weight on two layers give 3.
    float value = binding.sum;
    // Where the clips cover less than all of the weight, the rest keeps the field's own value.
    if (binding.weight < 1)
      value += LoadNumber(*binding.field, address, binding.part) * (1 - binding.weight);
    else
      value /= binding.weight;
    StoreNumber(*binding.field, address, binding.part, value);
  }
}

// The graph's own role table comes first, and a role listed there doesn't fall back to the limbs
// even if its bone isn't found.
int AnimatorPlayer::RoleIndex(const std::string& role) {
  if (!bound_) Bind();
  const IkSkeleton& skeleton = graph.ikSkeleton;
  // Searches the bones that Bind collected, not the whole hierarchy.
  auto named = [&](const std::string& name) {
    for (size_t i = 0; i < bones_.size(); ++i)
      if (bones_[i].bone && bones_[i].bone->Owner().name == name) return int(i);
    return -1;
  };
  auto found = skeleton.roles.find(role);
  if (found != skeleton.roles.end()) return named(found->second);
  struct Limb {
    const char* role;
    int goal, bone;
  };
  // The numbers are the goal index and the place in the limb, 0 for the upper bone and 2 for the
  // end. "LeftUpperArm" is thus bone 0 of goal 2.
  static const Limb kLimbs[] = {{"LeftFoot", 0, 2},     {"RightFoot", 1, 2},    {"LeftHand", 2, 2},
                                {"RightHand", 3, 2},    {"LeftUpperArm", 2, 0}, {"RightUpperArm", 3, 0},
                                {"LeftUpperLeg", 0, 0}, {"RightUpperLeg", 1, 0}};
  for (const Limb& limb : kLimbs)
    if (role == limb.role && limbBones_[limb.goal].size() == 3)
      return limbBones_[limb.goal][size_t(limb.bone)];
  if (role == "Hips") return bodyBone;
  return -1;
}

Transform* AnimatorPlayer::RoleBone(const std::string& role) {
  int index = RoleIndex(role);
  return index >= 0 ? bones_[size_t(index)].bone.Get() : nullptr;
}

// Each layer with IK runs a full pass on the pose left by the one before. Within a pass the order
// matters: parents are moved before the limbs that hang from them are solved.
void AnimatorPlayer::RunIk() {
  for (size_t l = 0; l < layers.size(); ++l) {
    if (!graph.layers[l].ik) continue;
    // Goals last for one pass, so the components must set them again in each OnAnimatorIK call.
    for (IkGoalState& goal : goals) goal = IkGoalState();
    lookWeight = 0;
    bodySet = false;
    localRotations.clear();
    for (auto& component : animator_.Owner().Components()) {
      const TypeInfo* type = component->GetType();
      if (!type || !(type->hooks & kHookAnimatorIK) || !component->IsActiveAndEnabled()) continue;
      World::Guard(*component, "OnAnimatorIK", [&] { component->OnAnimatorIK(int(l)); });
      // A callback may end this player, so no member may be touched after it until this test has
      // passed.
      if (!Alive()) return;
    }
    // Moving the body after the limbs were solved would drag hands and feet off their goals.
    if (bodySet && bodyBone >= 0)
      if (Transform* body = bones_[size_t(bodyBone)].bone.Get()) body->SetPosition(bodyPosition);
    for (const auto& [index, rotation] : localRotations)
      if (Transform* bone = bones_[size_t(index)].bone.Get()) bone->SetLocalRotation(rotation);
    for (int g = 0; g < 4; ++g) {
      const IkGoalState& goal = goals[g];
      const std::vector<int>& limb = limbBones_[g];
      if (goal.weight <= 0 || limb.size() != 3) continue;
      Transform* upper = limb[0] >= 0 ? bones_[size_t(limb[0])].bone.Get() : nullptr;
      Transform* middle = limb[1] >= 0 ? bones_[size_t(limb[1])].bone.Get() : nullptr;
      Transform* end = limb[2] >= 0 ? bones_[size_t(limb[2])].bone.Get() : nullptr;
      if (!upper || !middle || !end) continue;
      // Without a hint the limb keeps bending the way the clip bends it.
      Vec3 hint = goal.hasHint ? goal.hint
                               : middle->Position() +
                                     (middle->Position() - (upper->Position() + end->Position()) * 0.5f);
      // With upper at height 2, end at 0 and middle at height 1 but 0.3 forward, the default hint
      // lies at height 1 and 0.6 forward, on the side the joint already bends to.
      ik::SolveTwoBone(*upper, *middle, *end, goal.position, hint, goal.weight);
    }
    // A separate loop after the solve, because turning the upper and middle bones also turns the
    // end bone.
    for (int g = 0; g < 4; ++g) {
      const IkGoalState& goal = goals[g];
      const std::vector<int>& limb = limbBones_[g];
      if (goal.rotationWeight <= 0 || limb.size() != 3 || limb[2] < 0) continue;
      Transform* end = bones_[size_t(limb[2])].bone.Get();
      if (!end) continue;
      // A quaternion and its negative are the same rotation. Flipping the sign makes mix take the
      // shorter way round, which it doesn't choose by itself.
      Quat from = end->Rotation(), to = glm::dot(from, goal.rotation) < 0 ? -goal.rotation : goal.rotation;
      end->SetRotation(glm::normalize(glm::mix(from, to, goal.rotationWeight)));
    }
    if (lookWeight > 0 && !lookBones_.empty()) {
      Vec3 forward = animator_.GetTransform().Forward();
      size_t count = lookBones_.size();
      for (size_t i = 0; i < count; ++i) {
        Transform* bone = lookBones_[i] >= 0 ? bones_[size_t(lookBones_[i])].bone.Get() : nullptr;
        if (!bone) continue;
        // The last bone listed is the head. With three bones and a body weight of 0.6, the first
        // takes 0.3 and the second 0.3 / 0.7, about 0.43, of the rest; together they cover 0.6. A
        // lone bone is the head, so the division by count - 1 is not reached.
        bool head = i + 1 == count;
        // The body's share is spread over the spine bones; each takes its part of what remains.
        float share = head ? lookHeadWeight
                           : lookBodyWeight / float(count - 1) /
                                 std::max(1.0f - lookBodyWeight * float(i) / float(count - 1), 0.01f);
        // The aim axis is the character's forward in the bone's own space, so it doesn't matter
        // how the bone's axes are laid out.
        ik::SolveAim(*bone, bone->InverseTransformDirection(forward), lookAt,
                     math::Clamp01(lookWeight * share));
      }
    }
  }
}

}  // namespace stagor
