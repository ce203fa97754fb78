/*
 * Runs the enabled animators once a frame and turns calls from game code into the values an
 * AnimatorPlayer works from. Enabling an animator puts it on one shared list; the system walks a
 * copy of that list and calls Update, which makes the player if needed and advances it.
 * Parameters, layer weights and IK goals live in the player, so without one the getters fall back
 * on defaults. The parameter setters, Play and CrossFade try to make the player first, while the
 * layer weight and IK setters work only on one that exists.
 */
#include "engine/anim/animator.h"

#include <cmath>

#include "engine/anim/animator_player.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

namespace stagor {

namespace {
// A static inside a function is made on first use, so the list is ready however early an animator
// is enabled. It holds references that read as null once their animator is destroyed.
std::vector<Ref<Animator>>& Running() {
  static std::vector<Ref<Animator>> running;
  return running;
}

class AnimationSystem final : public EngineSystem {
 public:
  void OnFrame() override {
    auto& running = Running();
    std::erase_if(running, [](const Ref<Animator>& ref) { return !ref.Get(); });  // destroyed unseen
    frame_ = running;  // handlers may enable or disable animators
    for (const Ref<Animator>& ref : frame_) {
      Animator* animator = ref.Get();
      // A handler run earlier in this loop may have destroyed or disabled this one. An animator
      // enabled during the loop is not in the copy and waits for the next frame.
      if (!animator || !animator->IsActiveAndEnabled()) continue;
      animator->Update(animator->unscaledTime ? Time::RealDelta() : Time::Delta());
    }
  }
  // Only the copy is dropped; the shared list loses its entries through OnDisable or the sweep in
  // OnFrame.
  void OnSceneUnload() override { frame_.clear(); }

 private:
  std::vector<Ref<Animator>> frame_;
};

// A value that is not a number would poison the pose: refuse it, loudly.
bool Finite(const Animator& animator, float value) {
  if (std::isfinite(value)) return true;
  Log::Error("{}: refused a value that is not a finite number", animator.Path());
  return false;
}
// Stops at the first bad component, so one bad vector logs one error.
bool Finite(const Animator& animator, const Vec3& value) {
  return Finite(animator, value.x) && Finite(animator, value.y) && Finite(animator, value.z);
}

const char* KindName(ParameterKind kind) {
  // Indexed by the enum's value, so the order here must follow ParameterKind.
  static const char* const names[] = {"float", "int", "bool", "trigger"};
  return names[int(kind)];
}
}  // namespace

void InstallAnimationSystem() {
  // The world is handed the address of this object, so it has to be static; the flag keeps a
  // second call from adding it twice.
  static AnimationSystem system;
  static bool installed = false;
  if (!installed) World::AddSystem(&system);
  installed = true;
}

// "Play" is bound to the one-argument PlayByName because a pointer to Play would carry neither its
// default layer nor its default time.
void Animator::Describe(Type<Animator>& type) {
  type.Field("graph", &Animator::graph)
      .Field("speed", &Animator::speed)
      .Field("applyRootMotion", &Animator::applyRootMotion)
      .Field("unscaledTime", &Animator::unscaledTime)
      .Method("Play", &Animator::PlayByName)
      .Method("SetTrigger", &Animator::SetTrigger)
      .Method("ResetTrigger", &Animator::ResetTrigger);
}

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::OnEnable() {
  Running().push_back(this);
  // The same graph again keeps the rest pose of the bones found when it was first played here.
  if (player_ && &player_->graph == graph.get())
    player_->Start();
  else
    EnsurePlayer();
}

void Animator::OnDisable() {
  // No state exits: the bones simply stay where they are, for code to move.
  auto& running = Running();
  running.erase(std::remove(running.begin(), running.end(), Ref<Animator>(this)), running.end());
  // Stopped but kept, so its values can still be read and OnEnable can start it again.
  if (player_) player_->Stop();
}

// Leaves a player that matches the graph alone. A changed or cleared graph drops the old player
// together with its parameter values, and a new one is made only while the animator is enabled.
// Values set on a disabled animator that has no player are therefore lost without a warning.
void Animator::EnsurePlayer() {
  if (player_ && &player_->graph == graph.get()) return;
  player_.reset();
  if (!graph || !IsActiveAndEnabled()) return;
  player_ = std::make_shared<AnimatorPlayer>(*this, graph);
  // The player is already stored when Start runs, so a call back into this animator from there
  // would find it and not make a second.
  player_->Start();
}

void Animator::Update(float seconds) {
  EnsurePlayer();
  // Held here, so that a clip event or hook that destroys this animator does not pull the player away.
  if (std::shared_ptr<AnimatorPlayer> player = player_) player->Update(seconds * speed);
}

void Animator::Rebind() {
  if (player_) player_->Rebind();
}

// Parameters.
namespace {
// Gives the parameter's index, or -1 when it can't be used, which callers must test before
// indexing. A missing player is silent; an unknown name or another kind is logged. Kinds must
// match exactly: SetBool on a trigger is refused.
int Find(const AnimatorPlayer* player, const Animator& animator, const std::string& name,
         ParameterKind kind) {
  if (!player) return -1;
  int index = player->graph.FindParameter(name);
  if (index < 0) {
    Log::Warn("{}: no parameter \"{}\"", animator.Path(), name);
  } else if (player->graph.parameters[size_t(index)].kind != kind) {
    Log::Warn("{}: parameter \"{}\" is not of kind {}", animator.Path(), name, KindName(kind));
    index = -1;
  }
  return index;
}
}  // namespace

void Animator::SetFloat(const std::string& name, float value) {
  EnsurePlayer();
  if (int i = Find(player_.get(), *this, name, ParameterKind::Float); i >= 0 && Finite(*this, value)) {
    player_->values[size_t(i)] = value;
    // A plain set also clears the damping speed, so a later damped call starts from rest.
    player_->velocities[size_t(i)] = 0;
  }
}
void Animator::SetFloat(const std::string& name, float value, float dampTime, float deltaTime) {
  EnsurePlayer();
  int i = Find(player_.get(), *this, name, ParameterKind::Float);
  if (i < 0 || !Finite(*this, value)) return;
  // The damping speed is kept per parameter between calls, which is what makes the motion smooth
  // over frames. A dampTime of zero or less takes the value at once.
  float& current = player_->values[size_t(i)];
  current = dampTime > 0
                ? math::SmoothDamp(current, value, player_->velocities[size_t(i)], dampTime, deltaTime)
                : value;
}
float Animator::GetFloat(const std::string& name) const {
  int i = Find(player_.get(), *this, name, ParameterKind::Float);
  return i >= 0 ? player_->values[size_t(i)] : 0.0f;
}
void Animator::SetInteger(const std::string& name, int value) {
  EnsurePlayer();
  // Every kind shares one array of floats, so whole numbers are exact only up to 16,777,216.
  if (int i = Find(player_.get(), *this, name, ParameterKind::Int); i >= 0)
    player_->values[size_t(i)] = float(value);
}
int Animator::GetInteger(const std::string& name) const {
  int i = Find(player_.get(), *this, name, ParameterKind::Int);
  return i >= 0 ? int(player_->values[size_t(i)]) : 0;
}
void Animator::SetBool(const std::string& name, bool value) {
  EnsurePlayer();
  if (int i = Find(player_.get(), *this, name, ParameterKind::Bool); i >= 0)
    player_->values[size_t(i)] = value;
}
bool Animator::GetBool(const std::string& name) const {
  int i = Find(player_.get(), *this, name, ParameterKind::Bool);
  return i >= 0 && player_->values[size_t(i)] != 0;
}
void Animator::SetTrigger(const std::string& name) {
  EnsurePlayer();
  // A flag, not a count: setting it twice before a transition uses it is the same as once.
  if (int i = Find(player_.get(), *this, name, ParameterKind::Trigger); i >= 0)
    player_->values[size_t(i)] = 1;
}
void Animator::ResetTrigger(const std::string& name) {
  EnsurePlayer();
  if (int i = Find(player_.get(), *this, name, ParameterKind::Trigger); i >= 0)
    player_->values[size_t(i)] = 0;
}
// Asks without logging, and answers false while there is no player, even if the graph has the
// parameter.
bool Animator::HasParameter(const std::string& name) const {
  return player_ && player_->graph.FindParameter(name) >= 0;
}

// States.
namespace {
// The layer and state a name means; layer -1 searches all layers in order.
std::pair<int, int> Locate(const AnimatorGraph& graph, const std::string& name, int layer) {
  // The first layer that has the name wins, so a short name used in two layers means the earlier
  // one. A layer past the end finds nothing.
  for (size_t l = 0; l < graph.layers.size(); ++l) {
    if (layer >= 0 && int(l) != layer) continue;
    if (int state = graph.layers[l].FindState(name); state >= 0) return {int(l), state};
  }
  return {-1, -1};
}
}  // namespace

bool Animator::Play(const std::string& state, int layer, float normalizedTime) {
  EnsurePlayer();
  // Zero layers also covers a missing player, so this must come before player_ is used below.
  if (!LayerCount()) return false;
  auto [l, s] = Locate(player_->graph, state, layer);
  if (s < 0) {
    Log::Warn("{}: no state \"{}\"", Path(), state);
    return false;
  }
  // The time is not checked with Finite, because the default kNoTime is itself not a number.
  return player_->Jump(l, s, normalizedTime);
}

bool Animator::CrossFade(const std::string& state, float seconds, int layer, float normalizedTime) {
  EnsurePlayer();
  if (!LayerCount()) return false;
  auto [l, s] = Locate(player_->graph, state, layer);
  if (s < 0) {
    Log::Warn("{}: no state \"{}\"", Path(), state);
    return false;
  }
  return player_->Fade(l, s, seconds, normalizedTime);
}

void Animator::PlayByName(const std::string& state) { Play(state); }

AnimatorStateInfo Animator::GetCurrentStateInfo(int layer) const {
  if (!player_ || layer < 0 || layer >= LayerCount()) return {};
  return player_->Info(layer, player_->layers[size_t(layer)].current);
}
AnimatorStateInfo Animator::GetNextStateInfo(int layer) const {
  if (!player_ || layer < 0 || layer >= LayerCount()) return {};
  return player_->Info(layer, player_->layers[size_t(layer)].next);
}
bool Animator::IsInTransition(int layer) const {
  return player_ && layer >= 0 && layer < LayerCount() && player_->layers[size_t(layer)].Fading();
}
int Animator::LayerCount() const { return player_ ? int(player_->layers.size()) : 0; }
int Animator::GetLayerIndex(const std::string& name) const {
  return player_ ? player_->graph.FindLayer(name) : -1;
}
float Animator::GetLayerWeight(int layer) const {
  return layer >= 0 && layer < LayerCount() ? player_->layers[size_t(layer)].weight : 0.0f;
}
void Animator::SetLayerWeight(int layer, float weight) {
  if (layer >= 0 && layer < LayerCount() && Finite(*this, weight))
    player_->layers[size_t(layer)].weight = math::Clamp01(weight);
}

std::vector<StateBehaviour*> Animator::Behaviours() const {
  // Behaviours of the current states come first and then those of all states, so a current one
  // appears twice. GetBehaviour takes the first match and relies on this order. The player owns
  // the behaviours, so the pointers should not be kept beyond it.
  std::vector<StateBehaviour*> found;
  if (!player_) return found;
  for (size_t l = 0; l < player_->layers.size(); ++l)
    for (const auto& behaviour : player_->behaviours[l][size_t(player_->layers[l].current.state)])
      found.push_back(behaviour.get());
  for (const auto& layer : player_->behaviours)
    for (const auto& state : layer)
      for (const auto& behaviour : state) found.push_back(behaviour.get());
  return found;
}

void Animator::ApplyBuiltinRootMotion() {
  Transform& transform = GetTransform();
  // Both deltas are in world space, hence the plain sum and the turn multiplied on the left. Each
  // call moves the transform again.
  transform.SetPositionAndRotation(transform.Position() + deltaPosition_,
                                   deltaRotation_ * transform.Rotation());
}

// The IK pass.
void Animator::SetIKPosition(IkGoal goal, const Vec3& position) {
  if (player_ && Finite(*this, position)) player_->goals[int(goal)].position = position;
}
void Animator::SetIKPositionWeight(IkGoal goal, float weight) {
  if (player_ && Finite(*this, weight)) player_->goals[int(goal)].weight = math::Clamp01(weight);
}
void Animator::SetIKHintPosition(IkGoal goal, const Vec3& position) {
  if (!player_ || !Finite(*this, position)) return;
  player_->goals[int(goal)].hint = position;
  // The flag is needed because a hint at the world's origin is a valid position, not a sign of
  // none.
  player_->goals[int(goal)].hasHint = true;
}
void Animator::SetIKRotation(IkGoal goal, const Quat& rotation) {
  if (player_ && Finite(*this, Vec3(rotation.x, rotation.y, rotation.z)) && std::isfinite(rotation.w))
    player_->goals[int(goal)].rotation = glm::normalize(rotation);
}
void Animator::SetIKRotationWeight(IkGoal goal, float weight) {
  if (player_ && Finite(*this, weight)) player_->goals[int(goal)].rotationWeight = math::Clamp01(weight);
}
void Animator::SetBoneLocalRotation(const std::string& role, const Quat& rotation) {
  if (!player_) return;
  int bone = player_->RoleIndex(role);
  // Appended, not replaced: two calls for one bone leave two entries, in call order. An unknown
  // role is ignored silently.
  if (bone >= 0) player_->localRotations.emplace_back(bone, glm::normalize(rotation));
}
Transform* Animator::GetBoneTransform(const std::string& role) const {
  return player_ ? player_->RoleBone(role) : nullptr;
}
Vec3 Animator::GetIKPosition(IkGoal goal) const {
  return player_ ? player_->goals[int(goal)].position : Vec3(0);
}
void Animator::SetLookAtPosition(const Vec3& position) {
  if (player_ && Finite(*this, position)) player_->lookAt = position;
}
void Animator::SetLookAtWeight(float weight, float bodyWeight, float headWeight) {
  // All three are checked before one is stored, so a bad value leaves the old weights whole.
  if (!player_ || !Finite(*this, weight) || !Finite(*this, bodyWeight) || !Finite(*this, headWeight)) return;
  player_->lookWeight = math::Clamp01(weight);
  player_->lookBodyWeight = math::Clamp01(bodyWeight);
  player_->lookHeadWeight = math::Clamp01(headWeight);
}
Vec3 Animator::BodyPosition() const {
  if (!player_) return GetTransform().Position();
  // A position set by code wins over the bone's, so reading after SetBodyPosition gives the new
  // place even before the bone has moved. Without a body bone the object's own position stands in.
  if (player_->bodySet) return player_->bodyPosition;
  Transform* body = player_->BodyBone();
  return body ? body->Position() : GetTransform().Position();
}
void Animator::SetBodyPosition(const Vec3& position) {
  if (!player_ || !Finite(*this, position)) return;
  player_->bodyPosition = position;
  player_->bodySet = true;
}

}  // namespace stagor
