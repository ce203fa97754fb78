#pragma once
// Position, rotation and scale in a hierarchy. World values are cached and recomputed when a transform
// or one of its parents changes. Re-parenting keeps the world pose unless asked not to.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace stagor {

class Transform final : public Component {
 public:
  static void Describe(Type<Transform>& type);

  Vec3 LocalPosition() const { return localPosition_; }
  Quat LocalRotation() const { return localRotation_; }
  Vec3 LocalScale() const { return localScale_; }
  void SetLocalPosition(const Vec3& position);
  void SetLocalRotation(const Quat& rotation);
  void SetLocalScale(const Vec3& scale);
  Vec3 LocalEulerAngles() const { return math::ToEuler(localRotation_); }
  void SetLocalEulerAngles(const Vec3& degrees) { SetLocalRotation(math::Euler(degrees)); }

  Vec3 Position() const;
  Quat Rotation() const;
  Vec3 EulerAngles() const { return math::ToEuler(Rotation()); }
  /// The world scale, exact without rotation under uneven scale.
  Vec3 LossyScale() const;
  void SetPosition(const Vec3& position);
  void SetRotation(const Quat& rotation);
  void SetEulerAngles(const Vec3& degrees) { SetRotation(math::Euler(degrees)); }
  void SetPositionAndRotation(const Vec3& position, const Quat& rotation);

  Vec3 Forward() const { return Rotation() * math::kForward; }
  Vec3 Right() const { return Rotation() * math::kRight; }
  Vec3 Up() const { return Rotation() * math::kUp; }
  void SetForward(const Vec3& forward) { SetRotation(math::LookRotation(forward, math::kUp)); }

  const Mat4& LocalToWorld() const;
  Mat4 WorldToLocal() const;
  Vec3 TransformPoint(const Vec3& point) const;
  Vec3 TransformDirection(const Vec3& direction) const { return Rotation() * direction; }
  Vec3 TransformVector(const Vec3& vector) const;
  Vec3 InverseTransformPoint(const Vec3& point) const;
  Vec3 InverseTransformDirection(const Vec3& direction) const;
  Vec3 InverseTransformVector(const Vec3& vector) const;

  void Translate(const Vec3& delta, bool worldSpace = false);
  /// Rotates by Euler degrees about the local axes, or the world's.
  void Rotate(const Vec3& degrees, bool worldSpace = false);
  void RotateAround(const Vec3& point, const Vec3& axis, float degrees);
  void LookAt(const Vec3& target, const Vec3& up = math::kUp);

  Transform* Parent() const { return parent_; }
  /// Keeps the world pose by default; pass false to keep the local values instead.
  void SetParent(Transform* parent, bool keepWorldPose = true);
  Transform& Root();
  size_t ChildCount() const { return children_.size(); }
  Transform* Child(size_t index) const { return index < children_.size() ? children_[index] : nullptr; }
  const std::vector<Transform*>& Children() const { return children_; }
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling() { SetSiblingIndex(int(1 << 30)); }
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  /// Finds a descendant by a path of names ("Arm/Hand"), also among inactive children; case-sensitive.
  Transform* Find(const std::string& path) const;
  /// Depth-first search of all descendants by name.
  Transform* FindDeep(const std::string& name) const;
  bool IsChildOf(const Transform& ancestor) const;
  void DetachChildren();

  /// Rises with every change of this transform's world pose, its own or a parent's, and never returns
  /// to a value it had; bodies use it to notice that code moved them.
  uint64_t Version() const;

 private:
  friend class SceneObject;
  friend class World;
  friend class SceneBuilder;
  void MarkDirty();
  void MarkSubtreeDirty();
  void KeepVersionRising();
  void UpdateWorld() const;
  void Attach(Transform* parent, int index);
  void Detach();

  Vec3 localPosition_{0};
  Quat localRotation_{1, 0, 0, 0};
  Vec3 localScale_{1};
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  uint64_t version_ = 0;  // this transform's own changes; Version() adds its parents'
  mutable bool dirty_ = true;
  mutable Mat4 world_{1};
  mutable Quat worldRotation_{1, 0, 0, 0};
};

}  // namespace stagor
