/*
 * Keeps enabled behaviours in three parallel arrays and calls their hooks once per pass. Enabling
 * and disabling go through the static add and remove calls, which look the manager up and forward
 * to shared templates working on one array and its count. Append writes at the count, Clear
 * empties a slot, Refresh closes the hole, and Pass walks the slots below the count. Between these
 * operations the used slots are contiguous from index 0, so the count is also the next free index.
 */
#include "game/framework/update_manager.h"

namespace stagor {

// The behaviour implements all three interfaces, so it takes a slot in each array even if it
// overrides just one hook.
void UpdateFromEx::OnEnable() { UpdateManager::AddUpdatable(this, this, this); }
void UpdateFromEx::OnDisable() { UpdateManager::RemoveUpdatable(this, this, this); }

// A manager that still exists as a pointer but is no longer alive is reported as null, so callers
// need one check.
UpdateManager* UpdateManager::Live() {
  UpdateManager* manager = Instance();
  return Alive(manager) ? manager : nullptr;
}

void UpdateManager::AddUpdatable(IUpdatable* updatable, IFixedUpdatable* fixedUpdatable,
                                 ILateUpdatable* lateUpdatable) {
  // The manager is looked up again before each append, as a call may have removed it.
  if (UpdateManager* manager = Live(); manager && updatable) manager->addUpdatable(updatable);
  if (UpdateManager* manager = Live(); manager && fixedUpdatable) manager->addFixedUpdatable(fixedUpdatable);
  if (UpdateManager* manager = Live(); manager && lateUpdatable) manager->addLateUpdatable(lateUpdatable);
}

void UpdateManager::RemoveUpdatable(IUpdatable* updatable, IFixedUpdatable* fixedUpdatable,
                                    ILateUpdatable* lateUpdatable) {
  if (UpdateManager* manager = Live(); manager && updatable) manager->removeUpdatable(updatable);
  if (UpdateManager* manager = Live(); manager && fixedUpdatable)
    manager->removeFixedUpdatable(fixedUpdatable);
  if (UpdateManager* manager = Live(); manager && lateUpdatable) manager->removeLateUpdatable(lateUpdatable);
}

// The three passes' operations differ only by the array and count they use.
void UpdateManager::addUpdatable(IUpdatable* target) { Append(updatableArray, tail, target); }
void UpdateManager::addFixedUpdatable(IFixedUpdatable* target) {
  Append(fixedUpdatableArray, tail_f, target);
}
void UpdateManager::addLateUpdatable(ILateUpdatable* target) { Append(lateUpdatableArray, tail_l, target); }
void UpdateManager::removeUpdatable(const IUpdatable* target) {
  if (Clear(updatableArray, target)) refreshUpdatableArray();
}
void UpdateManager::removeFixedUpdatable(const IFixedUpdatable* target) {
  if (Clear(fixedUpdatableArray, target)) refreshUpdatableArray_F();
}
void UpdateManager::removeLateUpdatable(const ILateUpdatable* target) {
  if (Clear(lateUpdatableArray, target)) refreshUpdatableArray_L();
}
void UpdateManager::refreshUpdatableArray() { Refresh(updatableArray, tail); }
void UpdateManager::refreshUpdatableArray_F() { Refresh(fixedUpdatableArray, tail_f); }
void UpdateManager::refreshUpdatableArray_L() { Refresh(lateUpdatableArray, tail_l); }

bool UpdateManager::ReduceArraySizeWhenNeed() {
  UpdateManager* manager = Live();
  return manager && manager->reduceArraySizeWhenNeed;
}

void UpdateManager::ReduceArraySizeWhenNeed(bool value) {
  if (UpdateManager* manager = Live()) manager->reduceArraySizeWhenNeed = value;
}

// Duplicates are not looked for: a target added twice holds two slots and is called twice per
// pass. With 16 slots used, the 17th entry grows the array to 32 and lands at index 16.
template <class I>
void UpdateManager::Append(Array<I>& array, int& count, I* target) {
  int n = count;
  // Doubling keeps every entry at its index; the new slots are empty.
  if (n == int(array.size())) array.resize(std::max<size_t>(1, array.size() * 2));
  array[size_t(n)].target = target;
  // The cast goes across from the interface to the Object base, and gives null for a target
  // without one.
  array[size_t(n)].object.Set(dynamic_cast<const Object*>(target));
  count = n + 1;
}

template <class I>
bool UpdateManager::Clear(Array<I>& array, const I* target) {
  // The whole array is searched, not only the used part.
  for (auto& slot : array)
    if (slot.target == target) {
      slot = {};
      return true;
    }
  return false;
}

// Fills each hole from the end. With A, hole, C, D, the D moves to index 1, C stays, and the scan
// stops at index 3, which becomes the count.
template <class I>
void UpdateManager::Refresh(Array<I>& array, int& count) {
  int last = count - 1;
  for (int i = 0; i < int(array.size()); ++i) {
    if (array[size_t(i)].target) continue;
    while (last > i && !array[size_t(last)].target) --last;
    if (last <= i) {
      count = i;
      break;
    }
    array[size_t(i)] = array[size_t(last)];
    array[size_t(last)] = {};
    --last;
  }
  // Entries sit below the count by now, so the cut drops empty slots only. Of 16 slots, 7 used
  // gives 8, while 8 used changes nothing.
  if (reduceArraySizeWhenNeed && count < int(array.size()) / 2) array.resize(array.size() / 2);
}

template <class I, class Call>
void UpdateManager::Pass(const Array<I>& array, const int& count, Call call) {
  // The count and the array are read again after every call: entries added during the pass run in it.
  for (int i = 0; i < count; ++i) {
    // A copy, because the call may grow or shrink the array and leave a reference into it
    // dangling.
    Slot<I> slot = array[size_t(i)];
    if (slot.target && Alive(slot.object.GetObject())) call(*slot.target);
  }
}

void UpdateManager::OnFrame() {
  Pass(updatableArray, tail, [](IUpdatable& entry) { entry.UpdateMe(); });
}
void UpdateManager::OnFixedStep() {
  Pass(fixedUpdatableArray, tail_f, [](IFixedUpdatable& entry) { entry.FixedUpdateMe(); });
}
void UpdateManager::OnLateFrame() {
  Pass(lateUpdatableArray, tail_l, [](ILateUpdatable& entry) { entry.LateUpdateMe(); });
}

// Any number other than 0 or 1 selects the late pass.
int UpdateManager::Count(int pass) const { return pass == 0 ? tail : pass == 1 ? tail_f : tail_l; }
int UpdateManager::Capacity(int pass) const {
  return int(pass == 0   ? updatableArray.size()
             : pass == 1 ? fixedUpdatableArray.size()
                         : lateUpdatableArray.size());
}

}  // namespace stagor
