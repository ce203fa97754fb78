// The networks' table of adapter profiles by class name, and the inert GAD rows.
#include "game/ads/network_adapters.h"

#include <stdexcept>

#include "game/ads/network_rows.h"

namespace stagor {

namespace adrows {
using namespace adsteps;

// GAD: no network; a reported load makes the cache test and the show answer true for good.
void AddGAD(Table& all) {
  // One base serves the three rows: FromRow takes it by value and overwrites only the row's own
  // fields, so settersRefuse carries over to each profile.
  AdapterProfile base;
  base.settersRefuse = true;
  auto callbacks = [](const char* failPrefix, bool failWithText, bool loadOkRaises, bool skips) {
    std::vector<AdStep> loadOk = {Loaded(), Debug(kLoaded)};
    // The raise goes in at position 1, between the two fixed steps: GADBanner gets Loaded, Raise,
    // Debug, while GADInterstitial keeps just Loaded and Debug.
    if (loadOkRaises) loadOk.insert(loadOk.begin() + 1, Raise(HubEvent::LoadOk, kLoadOkMsg));
    Callbacks all = {
        Cb("OnADShow", {Debug(kShown), Raise(HubEvent::Show, kShowMsg)}),
        Cb("OnADClose", {Debug(kClosed), Raise(HubEvent::Close, kCloseMsg), Request()}),
        Cb("OnADComplete", {Debug(kCompleted), Raise(HubEvent::Complete, kCompleteMsg), Complete()}),
        CbText("OnADLoadFail", {failWithText ? RaiseText(HubEvent::LoadFail, failPrefix)
                                             : Raise(HubEvent::LoadFail, failPrefix),
                                DebugText("")}),
        Cb("OnADLoadOk", loadOk),
        Cb("OnADClicked", {Debug(kClicked)})};
    if (skips)
      all.push_back(Cb("OnADVideoSkiped", {Debug("from android/ios, OnADVideoSkiped"), Run("OnADComplete")}));
    return all;
  };
  Row rows[] = {{"GADBanner", EADSDKType::GADBanner, EADStyle::Banner, nullptr, "", LoadArgs::None, "", "",
                 callbacks("ADVIDEO_LOAD_FAIL:", true, true, false)},
                {"GADInterstitial", EADSDKType::GADInterstitial, EADStyle::FullScreenVideo, nullptr, "",
                 LoadArgs::None, "", "", callbacks(kLoadFailMsg, false, false, true)},
                {"GADReward", EADSDKType::GADReward, EADStyle::RewardVideo, nullptr, "", LoadArgs::None, "",
                 "", callbacks(kLoadFailMsg, false, true, true)}};
  // Moving the row empties its callbacks but not className, a plain pointer, so the key is still
  // good. A class name used twice would replace the earlier profile.
  for (Row& row : rows) all[row.className] = FromRow(base, std::move(row));
}

}  // namespace adrows

namespace {
const adrows::Table& Profiles() {
  // Built once, on the first lookup, and never changed afterwards, so references into the map hold
  // for the rest of the run.
  static const adrows::Table all = [] {
    adrows::Table made;
    adrows::AddGDT(made);
    adrows::AddADUnion(made);
    adrows::AddCSJ(made);
    adrows::AddMetaAd(made);
    adrows::AddLG(made);
    adrows::AddIronSource(made);
    adrows::AddGAD(made);
    return made;
  }();
  return all;
}
}  // namespace

// Uses find rather than operator[], so an unknown name can't add an empty profile. The name must
// not be null, because it is turned into a std::string for the search.
const AdapterProfile& NetworkProfile(const char* className) {
  auto found = Profiles().find(className);
  if (found == Profiles().end()) throw std::out_of_range(std::string("no adapter row ") + className);
  return found->second;
}

}  // namespace stagor
