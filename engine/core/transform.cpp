/*
 * Keeps local position, rotation and scale as the source of truth and derives world values from
 * them lazily. Setters write local values and mark the subtree dirty; the next world read
 * recomputes from the topmost dirty ancestor down. World setters convert through the parent and
 * then store local values. SetParent also keeps the World's root list, the version counts and the
 * active state in step with the hierarchy.
 */
#include "engine/core/transform.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/core/world_state.h"

namespace stagor {

void Transform::Describe(Type<Transform>&) {}

void Transform::MarkDirty() {
  // Version() adds the parents' counts, so this one step moves every descendant's version too.
  ++version_;
  MarkSubtreeDirty();
}

void Transform::MarkSubtreeDirty() {
  // A world pose is computed after its parent's, and marking marks a whole subtree: so every descendant
  // of a dirty transform is dirty already, and the walk stops there.
  if (dirty_) return;
  dirty_ = true;
  for (Transform* child : children_) child->MarkSubtreeDirty();
}

// Walks up to the root on each call: own count 3 under a parent with 5 gives 8.
uint64_t Transform::Version() const {
  uint64_t version = version_;
  for (const Transform* at = parent_; at; at = at->parent_) version += at->version_;
  return version;
}

// Must run while parent_ still points to the old parent, or the old sum is lost. With own count 3
// and parent count 5, detaching stores 9, so a later parent can only add to that.
void Transform::KeepVersionRising() {
  // Under another parent the sum starts from another base: it starts above every value it had before.
  version_ = Version() + 1;
}

// Asking the parent for its matrix refreshes the ancestors first, so a clean transform has no
// dirty ancestor. MarkSubtreeDirty depends on that when it stops early. Rotation is multiplied
// separately from the matrix, which keeps scale out of it.
void Transform::UpdateWorld() const {
  if (!dirty_) return;
  Mat4 local = math::TRS(localPosition_, localRotation_, localScale_);
  if (parent_) {
    world_ = parent_->LocalToWorld() * local;
    worldRotation_ = parent_->Rotation() * localRotation_;
  } else {
    world_ = local;
    worldRotation_ = localRotation_;
  }
  dirty_ = false;
}

// The reference points into the cache, whose contents change at a later recompute; copy the matrix
// to keep an old pose, as SetParent does.
const Mat4& Transform::LocalToWorld() const {
  UpdateWorld();
  return world_;
}

Mat4 Transform::WorldToLocal() const { return glm::inverse(LocalToWorld()); }

namespace {
bool Finite(const Vec3& v, const char* what, const Transform& t) {
  if (math::IsFinite(v)) return true;
  Log::Error("{}: refused a {} that is not finite", t.Owner().Path(), what);
  return false;
}
}  // namespace

void Transform::SetLocalPosition(const Vec3& position) {
  if (!Finite(position, "position", *this)) return;
  localPosition_ = position;
  MarkDirty();
}

void Transform::SetLocalRotation(const Quat& rotation) {
  if (!math::IsFinite(rotation)) {
    Log::Error("{}: refused a rotation that is not finite", Owner().Path());
    return;
  }
  float length = glm::length(rotation);
  // Stored rotations have unit length: (2, 0, 0, 0) becomes (1, 0, 0, 0). One too short to
  // normalize becomes the identity.
  localRotation_ = length > 1e-6f ? rotation / length : Quat(1, 0, 0, 0);
  MarkDirty();
}

void Transform::SetLocalScale(const Vec3& scale) {
  if (!Finite(scale, "scale", *this)) return;
  localScale_ = scale;
  MarkDirty();
}

Vec3 Transform::Position() const { return Vec3(LocalToWorld()[3]); }

Quat Transform::Rotation() const {
  UpdateWorld();
  return worldRotation_;
}

// Multiplies scales by axis and ignores rotation: 2 under a parent of 3 gives 6.
Vec3 Transform::LossyScale() const {
  Vec3 scale = localScale_;
  for (const Transform* at = parent_; at; at = at->parent_) scale *= at->localScale_;
  return scale;
}

void Transform::SetPosition(const Vec3& position) {
  if (!Finite(position, "position", *this)) return;
  if (parent_)
    localPosition_ = Vec3(parent_->WorldToLocal() * Vec4(position, 1));
  else
    localPosition_ = position;
  MarkDirty();
}

// The finite check and the normalizing happen in SetLocalRotation.
void Transform::SetRotation(const Quat& rotation) {
  Quat local = parent_ ? glm::inverse(parent_->Rotation()) * rotation : rotation;
  SetLocalRotation(local);
}

void Transform::SetPositionAndRotation(const Vec3& position, const Quat& rotation) {
  SetPosition(position);
  SetRotation(rotation);
}

Vec3 Transform::TransformPoint(const Vec3& point) const { return Vec3(LocalToWorld() * Vec4(point, 1)); }
// The fourth component 0 leaves translation out, while scale still applies; points use 1.
Vec3 Transform::TransformVector(const Vec3& vector) const { return Vec3(LocalToWorld() * Vec4(vector, 0)); }
Vec3 Transform::InverseTransformPoint(const Vec3& point) const {
  return Vec3(WorldToLocal() * Vec4(point, 1));
}
Vec3 Transform::InverseTransformDirection(const Vec3& direction) const {
  return glm::inverse(Rotation()) * direction;
}
Vec3 Transform::InverseTransformVector(const Vec3& vector) const {
  return Vec3(WorldToLocal() * Vec4(vector, 0));
}

// A local delta is rotated but not scaled, so a length of 1 moves 1 world unit even on an object
// scaled by 2.
void Transform::Translate(const Vec3& delta, bool worldSpace) {
  SetPosition(Position() + (worldSpace ? delta : TransformDirection(delta)));
}

void Transform::Rotate(const Vec3& degrees, bool worldSpace) {
  Quat turn = math::Euler(degrees);
  // Multiplying on the left turns about the world's axes, on the right about the object's own.
  if (worldSpace)
    SetRotation(turn * Rotation());
  else
    SetLocalRotation(localRotation_ * turn);
}

// Swings the offset from the point, then turns the object by the same amount. At (1, 0, 0), half a
// turn about the y axis through the origin gives (-1, 0, 0).
void Transform::RotateAround(const Vec3& point, const Vec3& axis, float degrees) {
  Quat turn = math::AngleAxis(degrees, axis);
  SetPosition(point + turn * (Position() - point));
  SetRotation(turn * Rotation());
}

void Transform::LookAt(const Vec3& target, const Vec3& up) {
  Vec3 direction = target - Position();
  // A target at the object's own position gives no direction, so the rotation stays.
  if (glm::length(direction) < 1e-6f) return;
  SetRotation(math::LookRotation(direction, up));
}

Transform& Transform::Root() {
  Transform* at = this;
  while (at->parent_) at = at->parent_;
  return *at;
}

int Transform::SiblingIndex() const {
  const auto& siblings = parent_ ? parent_->children_ : std::vector<Transform*>();
  if (!parent_) {
    auto roots = World::Roots();
    auto it = std::find(roots.begin(), roots.end(), &Owner());
    return it == roots.end() ? 0 : int(it - roots.begin());
  }
  return int(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) {
    auto& roots = World::S().roots;
    // Removing first means the index counts the remaining entries: moving A to 1 in A, B, C gives
    // B, A, C. The clamp then uses the shortened size, so a huge index means last.
    std::erase(roots, &Owner());
    roots.insert(roots.begin() + std::clamp<long>(index, 0, long(roots.size())), &Owner());
    return;
  }
  auto& list = parent_->children_;
  std::erase(list, this);
  list.insert(list.begin() + std::clamp<long>(index, 0, long(list.size())), this);
}

// Leaves the World's root list and the dirty flag to the caller.
void Transform::Detach() {
  if (parent_) std::erase(parent_->children_, this);
  KeepVersionRising();
  parent_ = nullptr;
}

// The transform must already be out of its former list. An index that is negative or past the end
// appends.
void Transform::Attach(Transform* parent, int index) {
  KeepVersionRising();
  parent_ = parent;
  auto& list = parent->children_;
  if (index < 0 || index >= int(list.size()))
    list.push_back(this);
  else
    list.insert(list.begin() + index, this);
  MarkDirty();
}

void Transform::SetParent(Transform* parent, bool keepWorldPose) {
  if (parent == parent_) return;
  // The walk starts at the new parent itself, so it also refuses making a transform its own
  // parent.
  for (Transform* at = parent; at; at = at->parent_)
    if (at == this) {
      Log::Error("{}: cannot become a child of its own descendant", Owner().Path());
      return;
    }
  if (Owner().IsTemplate() != (parent && parent->Owner().IsTemplate()) && parent) {
    Log::Error("{}: live objects and templates do not mix", Owner().Path());
    return;
  }
  bool wasActive = Owner().ActiveInHierarchy();
  // The world pose and active state are taken before unlinking, since afterwards they would follow
  // the new parent.
  Mat4 world = LocalToWorld();
  Quat worldRotation = Rotation();
  auto& roots = World::S().roots;
  if (parent_)
    Detach();
  else
    std::erase(roots, &Owner());
  if (parent) {
    Attach(parent, -1);
  } else {
    roots.push_back(&Owner());
    // Detach does not mark the cache, so without this a new root would keep the matrix computed
    // under its old parent.
    MarkDirty();
  }
  if (keepWorldPose) {
    Mat4 parentWorld = parent ? parent->LocalToWorld() : Mat4(1);
    Mat4 local = glm::inverse(parentWorld) * world;
    localPosition_ = Vec3(local[3]);
    Vec3 parentScale = parent ? parent->LossyScale() : Vec3(1);
    Vec3 worldScale =
        Vec3(glm::length(Vec3(world[0])), glm::length(Vec3(world[1])), glm::length(Vec3(world[2])));
    // Divides the old world scale by the new parent's: 6 under a parent of 2 gives 3. A parent
    // scale of zero gives 0 instead of dividing by it.
    localScale_ = Vec3(parentScale.x != 0 ? worldScale.x / parentScale.x : 0,
                       parentScale.y != 0 ? worldScale.y / parentScale.y : 0,
                       parentScale.z != 0 ? worldScale.z / parentScale.z : 0);
    // A mirrored pose keeps its mirror on the x axis.
    if (glm::determinant(glm::mat3(local)) < 0) localScale_.x = -localScale_.x;
    localRotation_ = parent ? glm::inverse(parent->Rotation()) * worldRotation : worldRotation;
    MarkDirty();
  }
  Owner().scene_ = parent ? parent->Owner().scene_ : Owner().scene_;
  for (auto& component : Owner().components_)
    World::Guard(*component, "OnTransformParentChanged", [&] { component->OnTransformParentChanged(); });
  // Moving under an inactive parent puts the subtree to sleep, and moving out can wake it; an
  // unchanged state calls neither.
  bool isActive = Owner().ActiveInHierarchy();
  if (!wasActive && isActive)
    World::Wake(Owner());
  else if (wasActive && !isActive)
    World::Sleep(Owner(), false);
}

// If one "Arm" has no "Hand", the search goes on to the next child named "Arm". An empty path
// returns this transform.
Transform* Transform::Find(const std::string& path) const {
  if (path.empty()) return const_cast<Transform*>(this);
  auto slash = path.find('/');
  std::string head = path.substr(0, slash);
  for (Transform* child : children_)
    if (child->Owner().name == head && !child->Owner().IsDoomed()) {
      if (slash == std::string::npos) return child;
      if (Transform* found = child->Find(path.substr(slash + 1))) return found;
    }
  return nullptr;
}

// Checks all direct children before descending, so a direct child wins over a deeper match beneath
// an earlier sibling.
Transform* Transform::FindDeep(const std::string& name) const {
  for (Transform* child : children_)
    if (child->Owner().name == name) return child;
  for (Transform* child : children_)
    if (Transform* found = child->FindDeep(name)) return found;
  return nullptr;
}

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* at = this; at; at = at->parent_)
    if (at == &ancestor) return true;
  return false;
}

// SetParent removes the child from children_, so the loop takes the last one until none remain
// instead of iterating. The children join the roots in reverse order and keep their world pose.
void Transform::DetachChildren() {
  while (!children_.empty()) children_.back()->SetParent(nullptr);
}

}  // namespace stagor
