#pragma once
// The update loop: behaviours derived from UpdateFromEx register with the one UpdateManager while they are
// enabled, and it calls them from three plain arrays, one per pass (frame, fixed step, late frame). One
// engine hook per pass serves every registered behaviour.
//
// Order within a pass is registration order, changed only by removals: a removal moves the last entry into
// the hole. Entries added during a pass are called in that same pass. A registration made while no manager
// exists is lost; the behaviour is only registered at its next enable.
#include <vector>

#include "engine/core/component.h"
#include "game/framework/singleton.h"

namespace stagor {

class IUpdatable {
 public:
  virtual ~IUpdatable() = default;
  virtual void UpdateMe() = 0;
};

class IFixedUpdatable {
 public:
  virtual ~IFixedUpdatable() = default;
  virtual void FixedUpdateMe() = 0;
};

class ILateUpdatable {
 public:
  virtual ~ILateUpdatable() = default;
  virtual void LateUpdateMe() = 0;
};

/// An empty behaviour: the root of the update-loop bases.
class UpdateTest : public Behaviour {
 protected:
  UpdateTest() = default;
};

/// Registers with the UpdateManager in every enable and leaves it in every disable. Entries are kept as
/// references to their objects, so an implementation of the interfaces must be an engine Object. A subclass
/// that overrides OnEnable or OnDisable calls this class's hook, or it is never registered or never removed.
class UpdateFromEx : public UpdateTest, public IUpdatable, public IFixedUpdatable, public ILateUpdatable {
 public:
  void OnEnable() override;
  void OnDisable() override;
  void UpdateMe() override {}
  void FixedUpdateMe() override {}
  void LateUpdateMe() override {}

 protected:
  UpdateFromEx() = default;
};

/// The same contract for behaviours whose authored data holds dictionaries; every described field of this
/// engine is stored with the scene, so it differs from UpdateFromEx only by name.
class UpdateFromExSerialized : public UpdateFromEx {
 protected:
  UpdateFromExSerialized() = default;
};

class UpdateManager : public SingletonBehaver<UpdateManager> {
 public:
  static constexpr int InitialSize = 16;

  /// Appends each non-null argument to its array. Does nothing without a live manager.
  static void AddUpdatable(IUpdatable* updatable, IFixedUpdatable* fixedUpdatable,
                           ILateUpdatable* lateUpdatable);
  /// Removes the first slot holding each non-null argument. Does nothing without a live manager.
  static void RemoveUpdatable(IUpdatable* updatable, IFixedUpdatable* fixedUpdatable,
                              ILateUpdatable* lateUpdatable);
  /// When true, an array is halved after a removal leaves it less than half used. False without a manager.
  static bool ReduceArraySizeWhenNeed();
  static void ReduceArraySizeWhenNeed(bool value);

  void OnFrame() override;
  void OnFixedStep() override;
  void OnLateFrame() override;

  /// Entries in use per pass (0 frame, 1 fixed step, 2 late) and the array lengths; for tests.
  int Count(int pass) const;
  int Capacity(int pass) const;

  float GCInterval = 5.0f;  // kept for the scenes' data; nothing reads it
  float lastGCTime = 0;

 private:
  // A registered object: the interface to call, and its object so that a doomed or destroyed entry is
  // passed over like an empty slot instead of being called.
  template <class I>
  struct Slot {
    I* target = nullptr;
    RefBase object;
  };
  template <class I>
  using Array = std::vector<Slot<I>>;

  static UpdateManager* Live();
  template <class I>
  static void Append(Array<I>& array, int& count, I* target);
  /// Empties the first slot holding `target`; false when none does.
  template <class I>
  static bool Clear(Array<I>& array, const I* target);
  template <class I>
  void Refresh(Array<I>& array, int& count);
  void addUpdatable(IUpdatable* target);
  void addFixedUpdatable(IFixedUpdatable* target);
  void addLateUpdatable(ILateUpdatable* target);
  void removeUpdatable(const IUpdatable* target);
  void removeFixedUpdatable(const IFixedUpdatable* target);
  void removeLateUpdatable(const ILateUpdatable* target);
  /// Compaction after a removal: the last entries move into the holes.
  void refreshUpdatableArray();
  void refreshUpdatableArray_F();
  void refreshUpdatableArray_L();
  template <class I, class Call>
  static void Pass(const Array<I>& array, const int& count, Call call);

  int tail = 0;
  int tail_f = 0;
  int tail_l = 0;
  // Made with the component, so that a lookup before its create hook can already register.
  Array<IUpdatable> updatableArray = Array<IUpdatable>(InitialSize);
  Array<IFixedUpdatable> fixedUpdatableArray = Array<IFixedUpdatable>(InitialSize);
  Array<ILateUpdatable> lateUpdatableArray = Array<ILateUpdatable>(InitialSize);
  bool reduceArraySizeWhenNeed = false;
};

}  // namespace stagor
