// Playing a graph: time, transitions, events, the blended pose and root motion.
#include "engine/anim/animator_player.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"

namespace stagor {

namespace {
// A clip of `length` seconds at normalised time `t` of its state.
float ClipTime(const AnimationClip& clip, float t, bool loop) {
  // Looping wraps into 0..1 and, through floor, also works for negative times: 2.25 gives 0.25 and
  // -0.25 gives 0.75. Without looping the time is held at whichever end it has run past.
  float fraction = loop ? t - std::floor(t) : std::clamp(t, 0.0f, 1.0f);
  return fraction * clip.length;
}

// Heading in degrees about the up axis, read from where the rotated forward vector points on the
// ground: along +z is 0, along +x is 90.
float Yaw(const Quat& rotation) {
  Vec3 forward = rotation * math::kForward;
  return std::atan2(forward.x, forward.z) * math::kRad2Deg;
}
}  // namespace

// `graph` refers into the object `source` holds, so `source` must stay declared before `graph` in
// the class: members are initialised in declaration order.
AnimatorPlayer::AnimatorPlayer(Animator& animator, std::shared_ptr<const AnimatorGraph> played)
    : source(std::move(played)), graph(*source), animator_(animator), self_(&animator) {}

// Runs no exit hooks. With `layers` empty, Update returns at once and Info gives an invalid
// result.
void AnimatorPlayer::Stop() {
  layers.clear();
  behaviours.clear();
}

// Rebuilds everything indexed by parameter, layer or state. No enter hook runs here: `entered` is
// false on the new plays, and the next Update calls it.
void AnimatorPlayer::Start() {
  values.assign(graph.parameters.size(), 0.0f);
  velocities.assign(graph.parameters.size(), 0.0f);
  // A trigger starts unset whatever its default says.
  for (size_t i = 0; i < graph.parameters.size(); ++i)
    if (graph.parameters[i].kind != ParameterKind::Trigger) values[i] = graph.parameters[i].defaultValue;
  layers.assign(graph.layers.size(), LayerPlay());
  behaviours.assign(graph.layers.size(), {});
  for (size_t l = 0; l < graph.layers.size(); ++l) {
    const AnimatorLayer& layer = graph.layers[l];
    layers[l].weight = layer.weight;
    layers[l].current.state = layer.defaultState;
    for (const AnimatorState& state : layer.states) {
      // One list per state, even an empty one, so that the state's index also finds its
      // behaviours.
      auto& copies = behaviours[l].emplace_back();
      for (const auto& prototype : state.behaviours) copies.push_back(prototype->Clone());
    }
  }
}

// Whether this player is still the one its animator plays. A hook or event handler can destroy or
// disable the animator or give it another player, so the code asks again after calling out, before
// going on.
bool AnimatorPlayer::Alive() const {
  Animator* animator = self_.Get();
  return animator && stagor::Alive(animator) && animator->IsActiveAndEnabled() &&
         animator->player_.get() == this;
}

AnimatorStateInfo AnimatorPlayer::Info(int layer, const StatePlay& play) const {
  AnimatorStateInfo info;
  // A layer out of range or an empty slot, such as `next` outside a fade, gives the default info.
  if (layer < 0 || size_t(layer) >= layers.size() || !play.valid()) return info;
  const AnimatorState& state = graph.layers[size_t(layer)].states[size_t(play.state)];
  std::vector<float> weights;
  ChildWeights(state, weights);
  info.name = state.name;
  info.shortName = state.shortName;
  info.layerName = graph.layers[size_t(layer)].name;
  info.tag = state.tag;
  info.normalizedTime = play.time;
  info.length = StateLength(state, weights);
  info.speed = StateSpeed(state);
  info.loop = state.loop;
  info.valid = true;
  return info;
}

void AnimatorPlayer::ChildWeights(const AnimatorState& state, std::vector<float>& weights) const {
  const Motion& motion = state.motion;
  float x = motion.parameterX >= 0 ? values[size_t(motion.parameterX)] : 0;
  float y = motion.parameterY >= 0 ? values[size_t(motion.parameterY)] : 0;
  motion.Weights(x, y, weights);
}

// Seconds one cycle takes at speed 1. A blend takes the weighted mean of its children's lengths,
// so they share one normalised time and stay in step: weights 0.25 and 0.75 on clips of 1.0 s and
// 0.6 s give 0.25 + 0.45 = 0.7 s. A time scale of 0 counts as 1, a negative one by its size.
float AnimatorPlayer::StateLength(const AnimatorState& state, const std::vector<float>& weights) const {
  if (state.motion.kind == BlendKind::Clip) return state.motion.clip->length;
  float length = 0;
  for (size_t i = 0; i < weights.size(); ++i) {
    const BlendChild& child = state.motion.children[i];
    length += weights[i] * child.clip->length / (child.timeScale != 0 ? std::abs(child.timeScale) : 1);
  }
  return length;
}

// May be zero, which holds the state still, or negative, which runs its time backwards.
float AnimatorPlayer::StateSpeed(const AnimatorState& state) const {
  float speed = state.speed;
  if (state.speedParameter >= 0) speed *= values[size_t(state.speedParameter)];
  return speed;
}

void AnimatorPlayer::Notify(int layer, const StatePlay& play, BehaviourHook hook) {
  const auto& list = behaviours[size_t(layer)][size_t(play.state)];
  if (list.empty()) return;
  auto copies = list;  // a handler may change what plays
  // Taken once, before the handlers run, so each sees the same snapshot even if an earlier one has
  // changed the state.
  AnimatorStateInfo info = Info(layer, play);
  static const char* const names[] = {"OnStateEnter", "OnStateUpdate", "OnStateExit"};
  for (auto& behaviour : copies) {
    // Also tested before the first handler, so a disabled animator gets no hooks, exit hooks
    // included.
    if (!Alive()) return;
    World::Guard(animator_, names[int(hook)], [&] {
      if (hook == BehaviourHook::Enter) behaviour->OnStateEnter(animator_, info, layer);
      if (hook == BehaviourHook::Update) behaviour->OnStateUpdate(animator_, info, layer);
      if (hook == BehaviourHook::Exit) behaviour->OnStateExit(animator_, info, layer);
    });
  }
}

void AnimatorPlayer::Enter(int layer, StatePlay& play) {
  // Set before the hook runs, so that a handler that jumps away at once still gets the matching
  // exit.
  play.entered = true;
  Notify(layer, play, BehaviourHook::Enter);
}

void AnimatorPlayer::Exit(int layer, StatePlay& play) {
  // A state that was not entered gets no exit hook. The flag is cleared before the hook, so a jump
  // made inside the exit handler cannot exit the same play twice.
  if (!play.entered) return;
  play.entered = false;
  Notify(layer, play, BehaviourHook::Exit);
}

// Starts `state` in place of `play`, which must already have been exited.
void AnimatorPlayer::Replace(int layer, StatePlay& play, int state, float normalizedTime) {
  // `previous` equals `time`, so the first step is measured from the start point; the new play is
  // fresh and not yet entered.
  play = StatePlay{state, normalizedTime, normalizedTime};
  layers[size_t(layer)].changes++;
}

// Switches a layer to a state without a fade. A NaN time means none was asked for: a state already
// playing alone then goes on undisturbed, while a given time restarts it.
bool AnimatorPlayer::Jump(int layer, int state, float normalizedTime) {
  LayerPlay& play = layers[size_t(layer)];
  bool same = play.current.state == state && !play.Fading();
  if (same && std::isnan(normalizedTime)) return true;
  if (play.Fading() && play.next.state == state && std::isnan(normalizedTime)) {
    // Already fading in: the target takes over at once, where it has got to.
    Exit(layer, play.current);
    // The copy brings the target's time and `entered` flag along, so it is not entered a second
    // time.
    play.current = play.next;
    play.next = StatePlay();
    play.changes++;
    return true;
  }
  float time = std::isnan(normalizedTime) ? 0 : normalizedTime;
  // A fade cut short has two states entered, and both must be exited: the target here, the source
  // below.
  if (play.Fading()) {
    Exit(layer, play.next);
    play.next = StatePlay();
  }
  // Must come before Replace, which overwrites the `entered` flag that Exit depends on.
  Exit(layer, play.current);
  Replace(layer, play.current, state, time);
  // If an exit handler disabled the animator, the new state stays unentered and a later Update can
  // still enter it.
  if (Alive()) Enter(layer, play.current);
  return true;
}

// Starts a cross-fade. As in Jump, a NaN time leaves a state that is already playing alone, or
// already fading in, as it is. The target is entered as the fade starts, while the source is
// exited when it ends, so both count as entered in between.
bool AnimatorPlayer::Fade(int layer, int state, float seconds, float normalizedTime) {
  LayerPlay& play = layers[size_t(layer)];
  if (play.Fading() && play.next.state == state && std::isnan(normalizedTime)) return true;
  if (!play.Fading() && play.current.state == state && std::isnan(normalizedTime)) return true;
  // Also keeps `fadeDuration` above zero during a fade, which Update divides by.
  if (seconds <= 0) return Jump(layer, state, normalizedTime);
  if (play.Fading()) {
    // A new fade during a fade: the old target takes over at once and fades out in its turn.
    Exit(layer, play.current);
    play.current = play.next;
    play.next = StatePlay();
    play.changes++;
  }
  play.next = StatePlay{state, std::isnan(normalizedTime) ? 0 : normalizedTime};
  play.next.previous = play.next.time;
  play.fadeElapsed = 0;
  play.fadeDuration = seconds;
  // The source falls silent by default; TakeTransition turns its events back on after this call
  // where they are wanted.
  play.sourceFires = false;
  play.changes++;
  if (Alive()) Enter(layer, play.next);
  return true;
}

// All conditions must hold, and an empty list does. Parameter indices are used unchecked, so they
// must be valid.
bool AnimatorPlayer::ConditionsHold(const AnimatorTransition& transition) const {
  for (const TransitionCondition& condition : transition.conditions) {
    float value = values[size_t(condition.parameter)];
    bool holds = false;
    switch (condition.op) {
      case ConditionOp::If:
        holds = value != 0;
        break;
      case ConditionOp::IfNot:
        holds = value == 0;
        break;
      case ConditionOp::Greater:
        holds = value > condition.threshold;
        break;
      case ConditionOp::Less:
        holds = value < condition.threshold;
        break;
      case ConditionOp::Equals:
        // Compared as whole numbers because the values are stored as floats: 2.4 equals 2, and 1.6
        // does too.
        holds = std::lround(value) == std::lround(condition.threshold);
        break;
      case ConditionOp::NotEquals:
        holds = std::lround(value) != std::lround(condition.threshold);
        break;
    }
    if (!holds) return false;
  }
  return true;
}

// Takes the first transition in list order that qualifies, at most one per call. It must run after
// Advance, since the exit-time test needs `previous` and `time` to span this update's step.
void AnimatorPlayer::TakeTransition(int layerIndex) {
  LayerPlay& play = layers[size_t(layerIndex)];
  const AnimatorLayer& layer = graph.layers[size_t(layerIndex)];
  const AnimatorState& state = layer.states[size_t(play.current.state)];
  for (const AnimatorTransition& transition : layer.transitions) {
    if (transition.from >= 0 && transition.from != play.current.state) continue;
    // Otherwise an any-state transition whose conditions stay true would restart its own target
    // again and again.
    if (transition.from < 0 && transition.to == play.current.state && !transition.canTransitionToSelf)
      continue;
    if (transition.hasExitTime) {
      // For an exit time of 0.75 on a loop, a step from 0.7 to 0.8 takes the floor from -1 to 0
      // and counts; 0.8 to 0.9 stays at 0 and does not; 1.7 to 1.8 counts again.
      float exit = transition.exitTime, before = play.current.previous, now = play.current.time;
      // On a loop, each time a cycle passes the exit time; otherwise from the exit time on.
      bool reached =
          state.loop && exit < 1 ? std::floor(now - exit) > std::floor(before - exit) : now >= exit;
      if (!reached) continue;
    }
    if (!ConditionsHold(transition)) continue;
    // Triggers are cleared only once the whole transition qualifies, so one that still waits for
    // its exit time or another condition keeps its trigger.
    for (const TransitionCondition& condition : transition.conditions)
      if (graph.parameters[size_t(condition.parameter)].kind == ParameterKind::Trigger)
        values[size_t(condition.parameter)] = 0;  // used up
    // With no conditions the source is simply running out, so its remaining events still belong to
    // it during the fade.
    bool atExit = transition.hasExitTime && transition.conditions.empty();
    if (transition.duration <= 0) {
      Jump(layerIndex, transition.to, transition.offset);
    } else {
      Fade(layerIndex, transition.to, transition.duration, transition.offset);
      // Has to follow Fade, which resets the flag.
      play.sourceFires = atExit;
    }
    return;
  }
}

// Moves a play by one step in normalised time: 0.02 s at speed 1.5 over a 0.6 s state adds 0.03 /
// 0.6 = 0.05. Time is not wrapped, so 2.3 means the third cycle; the exit-time, event and root
// motion code rely on that.
void AnimatorPlayer::Advance(int layer, StatePlay& play, float seconds, bool fire) {
  const AnimatorState& state = graph.layers[size_t(layer)].states[size_t(play.state)];
  ChildWeights(state, weights_);
  float length = StateLength(state, weights_);
  float step = seconds * StateSpeed(state);
  play.previous = play.time;
  // A state without length passes a whole cycle per step, which avoids dividing by zero and still
  // lets exit times be reached; at zero speed it stays put.
  play.time += length > 0 ? step / length : (step != 0 ? 1.0f : 0.0f);
  if (fire) FireEvents(layer, play);
  play.fresh = false;
}

void AnimatorPlayer::FireEvents(int layer, const StatePlay& play) {
  const AnimatorState& state = graph.layers[size_t(layer)].states[size_t(play.state)];
  // A blend fires the events of its heaviest clip only, so that footsteps are not doubled.
  const AnimationClip* clip = state.motion.clip.get();
  if (state.motion.kind != BlendKind::Clip) {
    ChildWeights(state, weights_);
    size_t best = size_t(std::max_element(weights_.begin(), weights_.end()) - weights_.begin());
    clip = state.motion.children[best].clip.get();
  }
  if (!clip || clip->events.empty() || clip->length <= 0) return;
  float from = play.previous, to = play.time;
  // Once a state that does not loop is held at its end, both bounds are 1 and nothing fires any
  // more.
  if (!state.loop) from = std::min(from, 1.0f), to = std::min(to, 1.0f);
  // Backward steps fire nothing, and a step of no length only matters to a fresh play, whose start
  // point may carry an event.
  if (to < from || (to == from && !play.fresh)) return;
  LayerPlay& owner = layers[size_t(layer)];
  uint64_t changes = owner.changes;
  int firstCycle = int(std::floor(from)), lastCycle = int(std::floor(to));
  // Reaching 1 would otherwise count as a second cycle and fire an event at time 0 again.
  if (!state.loop) firstCycle = lastCycle = 0;
  SceneObject& object = animator_.Owner();
  // A long step can cover several cycles. From 0.9 to 2.1, an event halfway through the clip is
  // tried at 0.5, 1.5 and 2.5 and fires once, at 1.5.
  for (int cycle = firstCycle; cycle <= lastCycle; ++cycle) {
    for (const ClipEvent& event : clip->events) {
      float at = float(cycle) + event.time / clip->length;
      // The start is excluded and the end included, so an event exactly on the border of two
      // updates fires in the first of them and not again.
      bool inside = (play.fresh ? at >= from : at > from) && at <= to;
      if (!inside) continue;
      bool received = false;
      // By index with the size read anew, because a handler may add components. Each component
      // that has the method gets the event.
      for (size_t i = 0; i < object.Components().size(); ++i) {
        Component* component = object.Components()[i].get();
        const TypeInfo* type = component->GetType();
        const MethodInfo* method = type ? event.Receiver(*type) : nullptr;
        if (!method || component->IsDoomed()) continue;
        received = true;
        Argument argument;
        if (method->parameter) {
          // The method's parameter decides which of the event's values is passed; other kinds get
          // a default argument.
          switch (method->parameter->kind) {
            case ValueKind::Int:
              argument = event.intValue;
              break;
            case ValueKind::Float:
              argument = event.floatValue;
              break;
            case ValueKind::Bool:
              argument = event.intValue != 0;
              break;
            case ValueKind::String:
              argument = event.text;
              break;
            default:
              break;
          }
        }
        World::Guard(*component, "clip event", [&] { method->invoke(type->cast(component), argument); });
        // A handler that jumped, disabled or destroyed the animator ends this clip's events.
        if (!Alive() || owner.changes != changes) return;
      }
      // Once per clip and event in the run, not once per character playing it.
      static std::set<std::string> warned;
      bool aimed = event.name.find('.') != std::string::npos;
      // The insert comes last, so a name is remembered only when it is actually reported.
      if (!received && !aimed && warned.insert(clip->name + "/" + event.name).second)
        Log::Warn("{}: clip \"{}\" event \"{}\" has no receiver", animator_.Path(), clip->name, event.name);
    }
  }
}

// One step of everything played: each layer advances and fades or changes state, then the pose is
// blended and written, root motion applied, IK run, and the update hooks called last.
void AnimatorPlayer::Update(float seconds) {
  if (layers.empty()) return;
  if (!bound_) Bind();
  for (size_t l = 0; l < layers.size() && Alive(); ++l) {
    LayerPlay& play = layers[l];
    int layer = int(l);
    if (!play.current.entered) Enter(layer, play.current);
    if (!Alive()) return;
    // Read after the enter hook, so that what is compared below covers changes made by event
    // handlers during the advance.
    uint64_t changes = play.changes;
    Advance(layer, play.current, seconds, !play.Fading() || play.sourceFires);
    if (!Alive()) return;
    // If a handler changed the state, the rest of this layer's step is skipped: the new play would
    // otherwise be advanced, or tested for transitions, within the same update.
    if (play.Fading() && play.changes == changes) {
      Advance(layer, play.next, seconds, true);
      if (!Alive()) return;
      play.fadeElapsed += seconds;
      // Fading is asked again because the target's own events may have ended the fade. The target
      // then becomes current with its time kept; transitions out of it are first tried on the next
      // update.
      if (play.fadeElapsed >= play.fadeDuration && play.Fading()) {
        Exit(layer, play.current);
        play.current = play.next;
        play.next = StatePlay();
        play.changes++;
      }
    } else if (!play.Fading() && play.changes == changes) {
      TakeTransition(layer);
    }
  }
  if (!Alive()) return;

  // The pose of every layer, then root motion, the bones, the properties and the IK pass.
  Vec3 rootDelta(0);
  float rootYaw = 0;
  for (size_t l = 0; l < layers.size(); ++l) {
    for (auto& a : accum_[l]) a = Accum();
    LayerPlay& play = layers[l];
    // 0.1 s into a 0.4 s fade gives the source 0.75 and the target 0.25.
    float fade = play.Fading() ? math::Clamp01(play.fadeElapsed / play.fadeDuration) : 0;
    Accumulate(int(l), play.current, 1 - fade);
    if (play.Fading()) Accumulate(int(l), play.next, fade);
    // Only the base layer moves the character.
    if (l == 0 && rootBone_ >= 0) {
      RootMotion(play.current, 1 - fade, rootDelta, rootYaw);
      if (play.Fading()) RootMotion(play.next, fade, rootDelta, rootYaw);
    }
  }
  WritePose();
  WriteProperties();

  // Cleared first, so that an animator without a root bone does not report an earlier step again.
  animator_.deltaPosition_ = Vec3(0);
  animator_.deltaRotation_ = Quat(1, 0, 0, 0);
  if (rootBone_ >= 0) {
    Transform* bone = bones_[size_t(rootBone_)].bone.Get();
    Transform* parent = bone ? bone->Parent() : nullptr;
    // The travel was sampled in the space of the root bone's parent, so the parent's transform
    // carries it out of there.
    animator_.deltaPosition_ = parent ? parent->TransformVector(rootDelta) : rootDelta;
    animator_.deltaRotation_ = math::AngleAxis(rootYaw, math::kUp);
  }
  bool taken = false;
  for (auto& component : animator_.Owner().Components()) {
    const TypeInfo* type = component->GetType();
    if (!type || !(type->hooks & kHookAnimatorMove) || !component->IsActiveAndEnabled()) continue;
    taken = true;
    World::Guard(*component, "OnAnimatorMove", [&] { component->OnAnimatorMove(); });
    if (!Alive()) return;
  }
  // A component with the OnAnimatorMove hook takes over root motion; the built-in kind is the
  // fallback.
  if (!taken && animator_.applyRootMotion) animator_.ApplyBuiltinRootMotion();

  // After the pose and root motion, since writing the pose later would overwrite the limbs IK has
  // placed.
  RunIk();
  if (!Alive()) return;
  for (size_t l = 0; l < layers.size(); ++l) {
    for (StatePlay* play : {&layers[l].current, &layers[l].next}) {
      if (!play->valid() || !play->entered) continue;
      Notify(int(l), *play, BehaviourHook::Update);
      if (!Alive()) return;
    }
  }
}

// Adds one play's clips into the layer's sums for each bone. Nothing is normalised here; WritePose
// divides by the gathered weight.
void AnimatorPlayer::Accumulate(int layer, const StatePlay& play, float weight) {
  if (!play.valid() || weight <= 0) return;
  const AnimatorState& state = graph.layers[size_t(layer)].states[size_t(play.state)];
  ChildWeights(state, weights_);
  auto& accum = accum_[size_t(layer)];
  for (size_t c = 0; c < weights_.size(); ++c) {
    float w = weight * weights_[c];
    if (w <= 0) continue;
    const AnimationClip& clip = state.motion.ClipAt(c);
    float time = ClipTime(clip, play.time, state.loop);
    const std::vector<int>& map = trackBones_[&clip];
    for (size_t t = 0; t < clip.tracks.size(); ++t) {
      int bone = map[t];
      if (bone < 0) continue;
      BonePose pose = AnimationClip::Sample(clip.tracks[t], time, bones_[size_t(bone)].rest);
      Accum& a = accum[size_t(bone)];
      Vec4 rotation(pose.rotation.x, pose.rotation.y, pose.rotation.z, pose.rotation.w);
      // A quaternion and its negative are the same rotation, but summed with opposite signs they
      // would cancel out.
      if (glm::dot(rotation, a.rotation) < 0) rotation = -rotation;  // the short way
      a.position += pose.position * w;
      a.scale += pose.scale * w;
      a.rotation += rotation * w;
      a.weight += w;
    }
  }
}

// The root bone's ground travel (and rise, when the graph asks) and turn over this update, weighted.
void AnimatorPlayer::RootMotion(const StatePlay& play, float weight, Vec3& delta, float& yaw) {
  if (!play.valid() || weight <= 0) return;
  const AnimatorState& state = graph.layers[0].states[size_t(play.state)];
  ChildWeights(state, weights_);
  const BonePose& rest = bones_[size_t(rootBone_)].rest;
  for (size_t c = 0; c < weights_.size(); ++c) {
    float w = weight * weights_[c];
    const AnimationClip& clip = state.motion.ClipAt(c);
    const std::vector<int>& map = trackBones_[&clip];
    const BoneTrack* track = nullptr;
    for (size_t t = 0; t < clip.tracks.size(); ++t)
      if (map[t] == rootBone_) track = &clip.tracks[t];
    if (w <= 0 || clip.length <= 0) continue;
    // A gait keeps its root in place; its ground speed is its travel, and a turning gait's root turns.
    const bool gait = graph.rootMotionFromSpeed && clip.speed > 0;
    // The normalised step times the clip's length is seconds of clip: a step of 0.05 in a 0.6 s
    // clip at speed 2 travels 0.06 forward.
    if (gait) delta += Vec3(0, 0, clip.speed * (play.time - play.previous) * clip.length) * w;
    if (!track) continue;
    auto at = [&](float normalised) { return AnimationClip::Sample(*track, normalised * clip.length, rest); };
    auto travel = [&](float from, float to) {
      BonePose a = at(from), b = at(to);
      // The body has already turned by the root's turn so far, so the travel is taken in that frame.
      float turned = math::DeltaAngle(Yaw(rest.rotation), Yaw(a.rotation));
      // If the root has turned 90 degrees so far and now moves along +x, this turns the travel
      // back to +z, straight ahead for the body.
      Vec3 travel = math::AngleAxis(-turned, math::kUp) * (b.position - a.position);
      return std::pair(travel, math::DeltaAngle(Yaw(a.rotation), Yaw(b.rotation)));
    };
    float from = play.previous, to = play.time;
    // Time past the end brings no more travel, though `time` itself goes on growing.
    if (!state.loop) from = std::clamp(from, 0.0f, 1.0f), to = std::clamp(to, 0.0f, 1.0f);
    Vec3 move(0);
    float turn = 0;
    if (!state.loop || std::floor(from) == std::floor(to)) {
      auto [m, r] =
          travel(from - (state.loop ? std::floor(from) : 0), to - (state.loop ? std::floor(to) : 0));
      move = m, turn = r;
    } else {
      // Across the loop's end: to the end, whole cycles, then from the start.
      auto [tail, tailTurn] = travel(from - std::floor(from), 1);
      auto [cycle, cycleTurn] = travel(0, 1);
      auto [head, headTurn] = travel(0, to - std::floor(to));
      // From 0.8 to 3.1 this is 2 whole cycles between the tail and the head. Backwards it goes
      // negative and still adds up: for even travel, 1.1 to 0.9 gives 0.9 - 2 + 0.9 = -0.2 of a
      // cycle.
      float cycles = std::floor(to) - std::floor(from) - 1;
      move = tail + cycle * cycles + head;
      turn = tailTurn + cycleTurn * cycles + headTurn;
    }
    // A gait's travel was already added from its speed, so only its turn is taken from the track.
    if (!gait) delta += Vec3(move.x, graph.rootMotionVertical ? move.y : 0, move.z) * w;
    yaw += turn * w;
  }
}

// Starts each bone at rest and lays the layers over it in order, so a later layer covers the
// earlier ones by its weight.
void AnimatorPlayer::WritePose() {
  for (size_t b = 0; b < bones_.size(); ++b) {
    BoneBinding& binding = bones_[b];
    Transform* bone = binding.bone.Get();
    if (!bone) continue;
    BonePose pose = binding.rest;
    for (size_t l = 0; l < layers.size(); ++l) {
      const Accum& a = accum_[l][b];
      if (a.weight <= 0 || !binding.inMask[l]) continue;
      // The base layer counts in full whatever its weight says.
      float layerWeight = l == 0 ? 1 : math::Clamp01(layers[l].weight);
      // A bone that only some of the blended clips move has gathered less than 1, and so keeps
      // part of what lies beneath: 0.3 gathered at layer weight 0.5 moves it 0.15 of the way.
      float s = layerWeight * std::min(a.weight, 1.0f);
      Vec4 r = a.rotation / a.weight;
      // The mean of unit quaternions is shorter than one unless they agree, hence the normalising.
      // The constructor takes w first.
      Quat rotation = glm::normalize(Quat(r.w, r.x, r.y, r.z));
      pose.position = glm::mix(pose.position, a.position / a.weight, s);
      pose.scale = glm::mix(pose.scale, a.scale / a.weight, s);
      pose.rotation = math::Slerp(pose.rotation, rotation, s);
    }
    if (int(b) == rootBone_) {
      // The ground travel and turn went to root motion; the bone keeps its rest place on the ground.
      pose.position.x = binding.rest.position.x;
      pose.position.z = binding.rest.position.z;
      if (graph.rootMotionVertical) pose.position.y = binding.rest.position.y;
      // Turns the heading back to that of the rest pose and leaves the lean in place; otherwise
      // the turn would show twice, in the bone and in the root motion.
      float turn = math::DeltaAngle(Yaw(pose.rotation), Yaw(binding.rest.rotation));
      pose.rotation = math::AngleAxis(turn, math::kUp) * pose.rotation;
    }
    bone->SetLocalPosition(pose.position);
    bone->SetLocalRotation(pose.rotation);
    bone->SetLocalScale(pose.scale);
  }
}

}  // namespace stagor
