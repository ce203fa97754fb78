/*
 * Routes traffic both ways between the game and named platform classes. Outgoing calls go through
 * a BridgeHandle to the recorder if one is set, else to the class registered under that name.
 * Incoming messages are queued by SendMessage and later matched by DeliverMessages to a scene
 * object and to its components that describe the method. Both directions share one static state,
 * of which only the queue is locked, so providing, finding and calling classes belong on the main
 * thread.
 */
#include "engine/platform/bridge.h"

#include <deque>

#include "engine/core/event_list.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace stagor {

namespace {
struct Message {
  std::string object, method, text;
};

struct State {
  std::mutex mutex;  // guards `queue`; the rest belongs to the main thread
  std::deque<Message> queue;
  std::map<std::string, std::shared_ptr<BridgeClass>> classes;
  std::shared_ptr<RecordingBridge> recorder;
};
State& S() {
  static State state;
  return state;
}

// Delivers one message; false when nothing received it.
bool Deliver(const Message& message) {
  SceneObject* object = World::Find(message.object);
  if (!object) return false;
  bool received = false;
  // A receiver may add or remove components: walk a snapshot of live references.
  std::vector<RefBase> receivers;
  for (auto& component : object->Components()) {
    const TypeInfo* type = component->GetType();
    // Components without type information or without the method are left out here, so an object
    // can exist and the message still count as not received.
    if (type && type->FindMethod(message.method)) {
      receivers.emplace_back();
      receivers.back().Set(component.get());
    }
  }
  for (const RefBase& ref : receivers) {
    auto* component = dynamic_cast<Component*>(ref.GetObject());
    // Checked again just before each call, because an earlier receiver of the same message may
    // have doomed this component.
    if (!component || component->IsDoomed()) continue;
    // Set before the call: reaching a live component is what counts, whatever its method then
    // does.
    received = true;
    World::Guard(*component, "a bridge message",
                 [&] { InvokeMethod(*component, message.method, Argument(message.text)); });
  }
  return received;
}
}  // namespace

// ---- Recording --------------------------------------------------------------------------------------

void RecordingBridge::Answer(const std::string& className, const std::string& method, BridgeValue value) {
  std::lock_guard lock(mutex_);
  answers_[{className, method}] = std::move(value);
}

std::vector<RecordingBridge::Call> RecordingBridge::Calls() const {
  std::lock_guard lock(mutex_);
  return calls_;
}

std::vector<RecordingBridge::Call> RecordingBridge::CallsTo(const std::string& className,
                                                            const std::string& method) const {
  std::vector<Call> found;
  // Calls() returns a copy made under the lock, so moving entries out of it leaves the recorded
  // list intact and the loop holds no lock.
  for (Call& call : Calls())
    if (call.className == className && call.method == method) found.push_back(std::move(call));
  return found;
}

BridgeValue RecordingBridge::CallStatic(const std::string& method, const BridgeArgs& args) {
  return Record("", method, args);
}

BridgeValue RecordingBridge::Record(const std::string& className, const std::string& method,
                                    const BridgeArgs& args) {
  std::lock_guard lock(mutex_);
  // Noted before the lookup, so calls without a prepared answer are recorded too. Those return the
  // empty value, which makes the typed BridgeHandle::Call use its fallback.
  calls_.push_back({className, method, args});
  auto it = answers_.find({className, method});
  return it == answers_.end() ? BridgeValue{} : it->second;
}

// ---- Classes and calls ------------------------------------------------------------------------------

BridgeValue BridgeHandle::Call(const std::string& method, const BridgeArgs& args) const {
  // The recorder comes first, so provided implementations do not run while recording is on.
  if (auto& recorder = S().recorder) return recorder->Record(className_, method, args);
  // A handle holds only the name and looks the class up on each call. Replacing or withdrawing a
  // class therefore affects handles already given out.
  auto it = S().classes.find(className_);
  if (it == S().classes.end()) return {};
  // A failing platform call reaches the caller, whose guard logs it in its own words.
  return it->second->CallStatic(method, args);
}

void Bridge::Provide(const std::string& className, std::shared_ptr<BridgeClass> implementation) {
  S().classes[className] = std::move(implementation);
}

void Bridge::Withdraw(const std::string& className) { S().classes.erase(className); }

std::optional<BridgeHandle> Bridge::FindClass(const std::string& className) {
  if (S().recorder || S().classes.contains(className)) return BridgeHandle(className);
  return std::nullopt;
}

BridgeValue Bridge::CallStatic(const std::string& className, const std::string& method,
                               const BridgeArgs& args) {
  std::optional<BridgeHandle> handle = FindClass(className);
  // Only this route warns about an absent class; FindClass and a handle's own Call stay silent, so
  // callers can probe for optional classes.
  if (!handle) {
    Log::Warn("bridge: no class {} on this platform for {}", className, method);
    return {};
  }
  return handle->Call(method, args);
}

// ---- Messages ---------------------------------------------------------------------------------------

void Bridge::SendMessage(const std::string& objectName, const std::string& method, const std::string& text) {
  std::lock_guard lock(S().mutex);
  S().queue.push_back({objectName, method, text});
}

void Bridge::DeliverMessages() {
  std::deque<Message> batch;
  {
    std::lock_guard lock(S().mutex);
    // Swapping empties the queue in one step and frees the lock before any receiver runs. A
    // receiver may then call SendMessage, which takes the same non-recursive mutex.
    batch.swap(S().queue);
  }
  // Messages sent while these are delivered wait for the next frame.
  for (const Message& message : batch)
    if (!Deliver(message))
      Log::Warn("bridge: no active object \"{}\" receives {}", message.object, message.method);
}

size_t Bridge::PendingMessages() {
  std::lock_guard lock(S().mutex);
  return S().queue.size();
}

std::shared_ptr<RecordingBridge> Bridge::Record() {
  S().recorder = std::make_shared<RecordingBridge>();
  return S().recorder;
}

void Bridge::Reset() {
  // Held for the queue's sake, since other threads may be sending. Handles that outlive the reset
  // find no class and give the empty value.
  std::lock_guard lock(S().mutex);
  S().queue.clear();
  S().classes.clear();
  S().recorder.reset();
}

}  // namespace stagor
