#include "game/ads/ad_mgr_helper.h"

#include <charconv>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/ads/ad_hub.h"
#include "game/ads/network_adapters.h"
#include "game/ads/xm_adapters.h"
#include "game/framework/config_client.h"
#include "game/framework/run_forever.h"

namespace stagor {

namespace {
constexpr int kDraw = 100;  // draws are 0..99
constexpr int kFirstInterstitialPos = 3, kFirstNativePos = 11, kSecondBannerPos = 2, kFirstBannerPos = 1;

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    size_t at = text.find(separator, start);
    parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) return parts;
    start = at + 1;
  }
}

// A decimal integer with an optional sign and white space around it.
std::optional<int> Integer(std::string text) {
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && blank(text.back())) text.pop_back();
  size_t begin = 0;
  while (begin < text.size() && blank(text[begin])) ++begin;
  if (begin < text.size() && text[begin] == '+') ++begin;
  int value = 0;
  const char* first = text.data() + begin;
  const char* last = text.data() + text.size();
  auto [end, error] = std::from_chars(first, last, value);
  if (error != std::errc() || end != last || first == last) return std::nullopt;
  return value;
}

// "W#a,b,..." into the weight and `count` numbers.
bool ReadPart(const std::string& part, int& weight, int* numbers, size_t count) {
  auto pieces = Split(part, '#');
  if (pieces.size() < 2) return false;
  auto head = Integer(pieces[0]);
  auto list = Split(pieces[1], ',');
  if (!head || list.size() < count) return false;
  weight = *head;
  for (size_t i = 0; i < count; ++i) {
    auto value = Integer(list[i]);
    if (!value) return false;
    numbers[i] = *value;
  }
  return true;
}

// The first of eight placements whose running sum of weights passes the draw; 0 when none does. The sum
// is kept in 64 bits, so that large weights from the configuration cannot wrap it.
int Pick(const std::array<int, 8>& weights, int draw) {
  int64_t sum = 0;
  for (int k = 0; k < 8; ++k) {
    sum += weights[size_t(k)];
    if (draw < sum) return k + 1;
  }
  return 0;
}

const std::string& Position(int number) { return ConfigDyncmicClient::ins()->AdPos[size_t(number)]; }

ADMgr* LiveHub() {
  ADMgr* hub = ADMgr::Instance();
  return Alive(hub) ? hub : nullptr;
}
}  // namespace

std::optional<AdPointRule> AdPointRule::Parse(const std::string& text) {
  auto parts = Split(text, ';');
  if (parts.size() < 3) return std::nullopt;
  AdPointRule rule;
  int banner[2] = {0, 0};
  if (!ReadPart(parts[0], rule.banner, banner, 2) ||
      !ReadPart(parts[1], rule.interstitial, rule.interstitialWeights.data(), 8) ||
      !ReadPart(parts[2], rule.native, rule.nativeWeights.data(), 8))
    return std::nullopt;
  rule.bannerFirst = banner[0];
  return rule;
}

void AdMgrHelper::ShowAD(int Point) {
  if (Point < kFirstPoint || Point > kLastPoint) return;
  RunForever* runner = RunForever::ins.Get();
  if (!runner) {
    Log::Warn("ad point {}: no RunForever holds the rules", Point);
    return;
  }
  const std::string& text = runner->AdPoint[size_t(Point)];
  if (Point == 1)
    Log::Info("config.AdPos1==={}", Position(1));
  else
    Log::Info("config.AdPos==={}", text);
  // The rule is read only as far as the draw reaches: the three weights always, then the numbers of the
  // one part that the draw picks. What cannot be read loads nothing, rather than stop the game's own work.
  auto parts = Split(text, ';');
  auto head = [&](size_t part) -> std::optional<int> {
    if (part >= parts.size()) return std::nullopt;
    auto pieces = Split(parts[part], '#');
    return pieces.size() < 2 ? std::nullopt : Integer(pieces[0]);
  };
  std::optional<int> banner = head(0), interstitial = head(1), native = head(2);
  if (!banner || !interstitial || !native) {
    Log::Warn("ad point {}: the rule \"{}\" cannot be read; nothing is loaded", Point, text);
    return;
  }
  auto numbers = [&](size_t part, int* into, size_t count) {
    int weight = 0;
    if (ReadPart(parts[part], weight, into, count)) return true;
    Log::Warn("ad point {}: part {} of the rule \"{}\" cannot be read; nothing is loaded", Point, part + 1,
              text);
    return false;
  };
  const int64_t b = *banner, bi = b + *interstitial, bin = bi + *native;
  int r = Random::Range(0, kDraw);
  if (r <= b) {
    int split[2] = {0, 0};
    if (!numbers(0, split, 2)) return;
    int m = Random::Range(0, kDraw);
    XMBannerADMgr::Instance()->LoadWithPosition(Position(m < split[0] ? kFirstBannerPos : kSecondBannerPos));
  } else if (r <= bi) {
    std::array<int, 8> weights{};
    if (!numbers(1, weights.data(), 8)) return;
    int k = Pick(weights, Random::Range(0, kDraw));
    if (k) XMInterstitialADMgr::Instance()->LoadWithPosition(Position(kFirstInterstitialPos + k - 1));
  } else if (r <= bin) {
    std::array<int, 8> weights{};
    if (!numbers(2, weights.data(), 8)) return;
    int k = Pick(weights, Random::Range(0, kDraw));
    if (k) XMNativeADMgr::Instance()->LoadWithPosition(Position(kFirstNativePos + k - 1));
  }
}

bool AdMgrHelper::ShowReward(int) {
  XMVideoADMgr* video = XMVideoADMgr::Instance();
  if (Alive(video) && video->HasCached()) {
    Log::Info("小米激励播放");
    video->ADShow();
    return true;
  }
  if (ADMgr* hub = LiveHub()) {
    Log::Info("小米激励加载");
    hub->LoadAD(int(EADSDKType::XMADVideo));
  }
  return false;
}

bool AdMgrHelper::ShowInterstitial(int) {
  XMInterstitialADMgr* inter = XMInterstitialADMgr::Instance();
  if (Alive(inter) && inter->HasCached()) {
    inter->ADShow();
    return true;
  }
  if (ADMgr* hub = LiveHub()) hub->LoadAD(int(EADSDKType::XMADInter));
  return false;
}

namespace {
// A network's banner or full-screen placement: the adapter it shows through (made bare on demand when the
// configuration named none) and the type it loads when nothing is cached.
struct Placement {
  IADManager* (*adapter)();
  EADSDKType type;
};
// What the banner and full-screen requests do per network name.
struct NetworkPlacements {
  const char* name;
  Placement banner, fullScreen;  // fullScreen.adapter nullptr: none
  bool randomUser;               // the load carries a random user id and does not count
  bool showsTwice;               // a show that answered true is made a second time; false loads instead
  bool showsAnyway;              // with nothing cached the full-screen show is still made after the load
};
template <class T>
IADManager* Accessor() {
  return T::Instance();
}
const NetworkPlacements kNetworks[] = {
    {"Meta",
     {&Accessor<MetaAdBannerMgr>, EADSDKType::MetaAdBanner},
     {&Accessor<MetaAdFullscreenMgr>, EADSDKType::MetaAdFull},
     true,
     false,
     true},
    {"CSJ",
     {&Accessor<CSJBannerADMgr>, EADSDKType::CSJBanner},
     {&Accessor<CSJFullscreenADMgr>, EADSDKType::CSJFullscreen},
     false,
     true,
     true},
    {"GDT",
     {&Accessor<GDTBannerADMgr>, EADSDKType::GDTBanner},
     {nullptr, EADSDKType::None},
     false,
     false,
     false},
    {"M4399",
     {&Accessor<ADUnionBannerADMgr>, EADSDKType::ADUnionBanner},
     {nullptr, EADSDKType::None},
     false,
     false,
     false},
};

const NetworkPlacements* FindNetwork(const std::string& name) {
  for (const NetworkPlacements& network : kNetworks)
    if (name == network.name) return &network;
  return nullptr;
}

void RequestLoad(ADMgr* hub, EADSDKType type, bool randomUser) {
  if (!hub) return;
  if (randomUser)
    hub->LoadAD(int(type), std::to_string(Random::Range(1, 9999999)), false);
  else
    hub->LoadAD(int(type));
}

// Shows a cached ad of the placement, or asks for one; true only after a show.
bool ShowOrLoad(const NetworkPlacements& network, const Placement& placement, bool anyway) {
  ADMgr* hub = LiveHub();
  IADManager* adapter = placement.adapter();
  auto* component = dynamic_cast<Behaviour*>(adapter);
  if (component && Alive(component) && adapter->HasCached()) {
    if (!network.showsTwice) {
      adapter->ADShow();
      return true;
    }
    if (adapter->ADShow()) {
      adapter->ADShow();
      return true;
    }
    if (hub) hub->LoadAD(int(placement.type));
    return false;
  }
  RequestLoad(hub, placement.type, network.randomUser);
  if (anyway) adapter->ADShow();
  return false;
}
}  // namespace

bool AdMgrHelper::ShowBanner(int Num) {
  const std::shared_ptr<ConfigDyncmicClient>& config = ConfigDyncmicClient::ins();
  if (!config || !config->EnableADBanner) return false;
  if (Num < 0 || size_t(Num) >= config->OrderADBanner.size()) {
    Log::Error("OrderADBanner has no entry {}", Num);
    return false;
  }
  const std::string& name = config->OrderADBanner[size_t(Num)];
  if (name == "XM") {
    ADMgr* hub = LiveHub();
    if (!hub) return false;
    hub->LoadAD(int(EADSDKType::XMADBanner));
    return true;
  }
  const NetworkPlacements* network = FindNetwork(name);
  return network && ShowOrLoad(*network, network->banner, false);
}

bool AdMgrHelper::ShowFullScreen(int) {
  const std::shared_ptr<ConfigDyncmicClient>& config = ConfigDyncmicClient::ins();
  if (!config || !config->EnableADFullScreen) return false;
  if (config->OrderADFullScreen.empty()) {
    Log::Error("OrderADFullScreen is empty");
    return false;
  }
  const std::string& name = config->OrderADFullScreen.front();
  if (name == "XM") {
    XMInterstitialADMgr* inter = XMInterstitialADMgr::Instance();
    if (Alive(inter) && inter->HasCached()) {
      inter->ADShow();
      return true;
    }
    if (ADMgr* hub = LiveHub()) hub->LoadAD(int(EADSDKType::XMADInter));
    return false;
  }
  const NetworkPlacements* network = FindNetwork(name);
  return network && network->fullScreen.adapter &&
         ShowOrLoad(*network, network->fullScreen, network->showsAnyway);
}

bool AdMgrHelper::ShowSplash(int) {
  ADMgr* hub = LiveHub();
  if (!hub) return false;
  hub->LoadAD(int(EADSDKType::XMADKaiPing));
  return true;
}

bool AdMgrHelper::ShowNative(int) {
  ADMgr* hub = LiveHub();
  if (!hub) return false;
  XMNativeADMgr* native = XMNativeADMgr::Instance();
  if (native->HasCached()) {
    native->ADShow();
    return true;
  }
  hub->LoadAD(int(EADSDKType::XMADNative));
  return false;
}

// Both read the full-screen order and return false; an empty order is logged instead of failing.
bool AdMgrHelper::ShowNative_SX(int) {
  if (ConfigDyncmicClient::ins()->OrderADFullScreen.empty()) Log::Warn("OrderADFullScreen is empty");
  return false;
}

bool AdMgrHelper::ShowNative_Shu(int Num) { return ShowNative_SX(Num); }

}  // namespace stagor
