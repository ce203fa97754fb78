#include "engine/core/object.h"

#include <deque>
#include <vector>

#include "engine/core/log.h"

namespace stagor {
namespace {
struct SlotEntry {
  Object* object = nullptr;
  uint32_t generation = 0;
};
// Slot 0 is never handed out, so a zero Ref is always absent. The table outlives every static object
// (it is never freed), so objects destroyed at exit still find their slots.
std::vector<SlotEntry>& Slots() {
  static auto* slots = new std::vector<SlotEntry>(1);
  return *slots;
}
std::deque<uint32_t>& FreeSlots() {
  static auto* free = new std::deque<uint32_t>();
  return *free;
}
size_t live = 0;
}  // namespace

Object::Object() {
  auto& slots = Slots();
  auto& free = FreeSlots();
  if (free.empty()) {
    slot_ = uint32_t(slots.size());
    slots.push_back({});
  } else {
    // The oldest freed slot goes first, so a freed slot rests as long as possible before reuse.
    slot_ = free.front();
    free.pop_front();
  }
  SlotEntry& entry = slots[slot_];
  generation_ = ++entry.generation;
  entry.object = this;
  ++live;
}

Object::~Object() {
  SlotEntry& entry = Slots()[slot_];
  entry.object = nullptr;
  FreeSlots().push_back(slot_);
  --live;
}

Object* Object::Resolve(uint32_t slot, uint32_t generation) {
  auto& slots = Slots();
  if (slot >= slots.size()) return nullptr;
  const SlotEntry& entry = slots[slot];
  return entry.generation == generation ? entry.object : nullptr;
}

size_t Object::LiveCount() { return live; }

void ThrowDeadReference(const char* typeName) {
  throw DeadReference(fmt::format("used an absent reference to {}", typeName));
}

}  // namespace stagor
