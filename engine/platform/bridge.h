#pragma once
// The bridge to the platform side (the phone's own code, or a desktop stand-in). Code asks for a class
// by name and may find none; it calls static methods by class and method name with text, int and bool
// arguments; the platform answers later by queueing messages to named objects, which are delivered
// between frames. Tests swap in a recording bridge that notes every call.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace stagor {

/// An argument or a result: nothing, a flag, a whole number or a text.
using BridgeValue = std::variant<std::monostate, bool, int64_t, std::string>;
using BridgeArgs = std::vector<BridgeValue>;

/// What a platform class offers. Implementations are registered by class name.
class BridgeClass {
 public:
  virtual ~BridgeClass() = default;
  /// Runs a static method; throws std::invalid_argument for a method it does not have.
  virtual BridgeValue CallStatic(const std::string& method, const BridgeArgs& args) = 0;
};

/// A class found by name. Calls through a handle whose class was withdrawn do nothing and give nothing;
/// what the platform's method throws reaches the caller.
class BridgeHandle {
 public:
  const std::string& ClassName() const { return className_; }
  BridgeValue Call(const std::string& method, const BridgeArgs& args = {}) const;
  template <class T>
  T Call(const std::string& method, const BridgeArgs& args, T fallback) const {
    BridgeValue value = Call(method, args);
    const T* result = std::get_if<T>(&value);
    return result ? *result : fallback;
  }

 private:
  friend class Bridge;
  explicit BridgeHandle(std::string className) : className_(std::move(className)) {}
  std::string className_;
};

/// Notes every call and every message; answers with what a test told it, else with nothing.
class RecordingBridge : public BridgeClass {
 public:
  struct Call {
    std::string className, method;
    BridgeArgs args;
  };
  void Answer(const std::string& className, const std::string& method, BridgeValue value);
  std::vector<Call> Calls() const;
  /// The calls to one class and method, in order.
  std::vector<Call> CallsTo(const std::string& className, const std::string& method) const;

  BridgeValue CallStatic(const std::string& method, const BridgeArgs& args) override;
  BridgeValue Record(const std::string& className, const std::string& method, const BridgeArgs& args);

 private:
  mutable std::mutex mutex_;
  std::vector<Call> calls_;
  std::map<std::pair<std::string, std::string>, BridgeValue> answers_;
};

class Bridge {
 public:
  /// Makes a class available under `className` ("com.example.Store"); replaces one of that name.
  static void Provide(const std::string& className, std::shared_ptr<BridgeClass> implementation);
  static void Withdraw(const std::string& className);
  /// The class, or nothing when no implementation is present on this platform.
  static std::optional<BridgeHandle> FindClass(const std::string& className);
  /// A static call; an absent class gives nothing (with a warning).
  static BridgeValue CallStatic(const std::string& className, const std::string& method,
                                const BridgeArgs& args = {});

  /// Queues `method(text)` for the active object named `objectName`. Safe on any thread.
  static void SendMessage(const std::string& objectName, const std::string& method, const std::string& text);
  /// Delivers the queued messages in order: each calls the described method of that name, with the text,
  /// on every component of the object that has one. Runs between frames.
  static void DeliverMessages();
  static size_t PendingMessages();

  /// From now on every class is found and every call is recorded (tests). Returns the recorder.
  static std::shared_ptr<RecordingBridge> Record();
  /// Forgets the recorder, the implementations and the queue.
  static void Reset();
};

}  // namespace stagor
