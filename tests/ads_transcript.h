#pragma once
// A recording of what the ad layer does, in order: the calls it makes on the platform bridges and on the ad
// package, its log lines with their level and the hub's events (as the hub's listener logs them). The
// networks' bridges and the package are replaced by recorders that answer what a test tells them.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/ad_package.h"
#include "engine/platform/bridge.h"

namespace stagor::testing {

class Transcript {
 public:
  std::vector<std::string> lines;
  void Add(std::string line) { lines.push_back(std::move(line)); }
  std::vector<std::string> Take() {
    auto taken = std::move(lines);
    lines.clear();
    return taken;
  }
};

inline std::string ArgText(const BridgeValue& value) {
  if (auto* flag = std::get_if<bool>(&value)) return *flag ? "true" : "false";
  if (auto* number = std::get_if<int64_t>(&value)) return std::to_string(*number);
  if (auto* text = std::get_if<std::string>(&value)) return *text;
  return "()";
}

/// One network's bridge class: notes each call as "Class.method(a, b)" and answers from its table.
class RecordingNetwork : public BridgeClass {
 public:
  RecordingNetwork(std::string className, Transcript& transcript)
      : shortName_(className.substr(className.rfind('.') + 1)), transcript_(transcript) {}
  BridgeValue CallStatic(const std::string& method, const BridgeArgs& args) override {
    std::string line = shortName_ + "." + method + "(";
    for (size_t i = 0; i < args.size(); ++i) line += (i ? ", " : "") + ArgText(args[i]);
    transcript_.Add(line + ")");
    auto thrown = throws.find(method);
    if (thrown != throws.end()) throw std::runtime_error(thrown->second);
    auto answer = answers.find(method);
    return answer == answers.end() ? BridgeValue() : answer->second;
  }
  std::map<std::string, BridgeValue> answers;
  std::map<std::string, std::string> throws;

 private:
  std::string shortName_;
  Transcript& transcript_;
};

/// The ad package: notes the calls as "package.X" and "unit.X"; the last object made can be told to
/// notify.
class RecordingPackage : public AdPackage {
 public:
  class Unit : public AdUnit {
   public:
    explicit Unit(Transcript& transcript) : transcript_(transcript) {}
    void Load() override { transcript_.Add("unit.Load()"); }
    void Show() override { transcript_.Add("unit.Show()"); }
    bool ShowAt(float y) override {
      transcript_.Add("unit.ShowAt(" + std::to_string(int(y)) + ")");
      return showAnswer;
    }
    void ShowAtEdge(bool top) override {
      transcript_.Add(top ? "unit.ShowAtEdge(top)" : "unit.ShowAtEdge(bottom)");
    }
    bool IsValid() const override { return !Disposed(); }
    void Dispose() override {
      transcript_.Add("unit.Dispose()");
      AdUnit::Dispose();
    }
    bool showAnswer = true;

   private:
    Transcript& transcript_;
  };

  explicit RecordingPackage(Transcript& transcript) : transcript_(transcript) {}
  bool IsInitialized() const override { return initialized_; }
  void Initialize() override {
    transcript_.Add("package.Initialize()");
    initialized_ = true;
  }
  std::shared_ptr<AdUnit> Create(AdUnitKind kind, const std::string& placementId, int heightClass) override {
    static const char* kinds[] = {"BannerView", "Interstitial", "RewardedVideo"};
    transcript_.Add(std::string("package.Create(") + kinds[int(kind)] + ", " + placementId + ", " +
                    std::to_string(heightClass) + ")");
    last = std::make_shared<Unit>(transcript_);
    return last;
  }
  std::shared_ptr<Unit> last;

 private:
  Transcript& transcript_;
  bool initialized_ = false;
};

}  // namespace stagor::testing
