// The control panel's small coin economy and its rewarded-video offers: the coin shop (heal, random
// weapon, random hint, the auto-attack switch), the weapon shop's six weapons, and the revive panel.
// Only these handlers spend "CoinNum". A video's handler is subscribed just before the request and
// removes itself when a video completes; its subscription ends with the panel.
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/platform/preferences.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/ads/ad_hub.h"
#include "game/ads/ad_mgr_helper.h"
#include "game/controls/button_panel.h"
#include "game/framework/time_scale_manager.h"
#include "game/player/head_controller.h"
#include "game/player/stagor_manager.h"
#include "game/screens/unlock_keys.h"
#include "game/screens/unlock_windows.h"
#include "game/world/tasks/game_date.h"

namespace stagor {

namespace {

constexpr const char* kCoinKey = "CoinNum";
constexpr const char* kExpKey = "Exp";
constexpr int kShopAdPoint = 4;

constexpr const char* kTips[] = {
    "1，地图的东方有座神秘小岛，解开密码打开未来世界的入口",
    "2，Pemmo等级A，解锁柯基小宝宝挑战通道",
    "3，迪迦奥特曼是真的存在的，解锁犀牛岛发现奥特曼的秘密",
    "4，不要去招惹那个趴在高楼上的怪物，很危险 ！",
    "5，拆除未来世界的警察局，打开地狱的入口",
    "6，击败最强赛亚人孙悟空，可获得至尊宝剑一把",
};

// The weapon shop's offers: price and the rack's object that a purchase hands over.
struct WeaponOffer {
  // Members are named by pointer so that the table can be constexpr with no panel or rack in
  // existence. The button is reached with this->* and the weapon with rack->* at the time of use.
  Ref<ui::Button> ButtonPanelManngers::*button;
  int price;
  Ref<SceneObject> WarEquip::*weapon;
};
// Row order is part of the contract. Row i is tied to the widget "bg/Gun(i+1)/Gold" and to offer
// number i+1, so the third row is bg/Gun3/Gold, offer 3, 90 coins and the Katana. Moving a row
// changes which button sells what.
constexpr WeaponOffer kWeaponOffers[] = {
    {&ButtonPanelManngers::Gun1, 60, &WarEquip::AK},
    {&ButtonPanelManngers::Gun2, 70, &WarEquip::Grenade},
    {&ButtonPanelManngers::Gun3, 90, &WarEquip::Katana},
    {&ButtonPanelManngers::Gun4, 80, &WarEquip::SubMachineGun},
    {&ButtonPanelManngers::Gun5, 50, &WarEquip::DesertEagle},
    {&ButtonPanelManngers::Gun6, 100, &WarEquip::EG01},
};

void SetShown(const Ref<SceneObject>& object, bool shown) {
  if (Alive(object)) object->SetActive(shown);
}

}  // namespace

void ButtonPanelManngers::FindShopWidgets() {
  // A dead base and a missing child both end in the warning and a null button. WireShops skips
  // such buttons, so a panel that lacks a widget still works with the rest.
  auto button = [](const Ref<SceneObject>& base, const std::string& path) -> ui::Button* {
    Transform* found = Alive(base) ? base->GetTransform().Find(path) : nullptr;
    if (!found) Log::Warn("the control panel has no \"{}\"", path);
    return found ? found->Owner().GetComponent<ui::Button>() : nullptr;
  };
  Ref<SceneObject> self = &Owner();
  Store = button(self, "Keyboard/Store/Keyboard");
  Weapon = button(self, "Keyboard/Weapon");
  WeaponClose = button(WeaponShop, "bg/CloseBtn");
  CloseShop = button(Shop, "bg/CloseBtn");
  AttackZiDongOpen = button(Shop, "bg/Sure");
  RundomGunGold = button(Shop, "bg/RundomGun/Gold");
  RundomGunVideo = button(Shop, "bg/RundomGun/Video");
  RundomBloodGold = button(Shop, "bg/RundomBlood/Gold");
  RundomBloodVideo = button(Shop, "bg/RundomBlood/Video");
  RundomTipGold = button(Shop, "bg/RundomTip/Gold");
  RundomTipVideo = button(Shop, "bg/RundomTip/Video");
  Cover = button(CoverPanel, "Watch");
  NoCover = button(CoverPanel, "NoWatch");
  for (size_t i = 0; i < std::size(kWeaponOffers); ++i)
    this->*kWeaponOffers[i].button = button(WeaponShop, "bg/Gun" + std::to_string(i + 1) + "/Gold");
}

// Appends to what the caller has already gathered and clears nothing. Run it after
// FindShopWidgets. An entry can still be null when its widget was not found, so the caller has to
// check each one.
void ButtonPanelManngers::ShopButtons(std::vector<Ref<ui::Button>>& buttons) const {
  buttons.insert(buttons.end(),
                 {Store, RundomGunGold, RundomGunVideo, RundomBloodGold, RundomBloodVideo, RundomTipGold,
                  RundomTipVideo, Weapon, Cover, NoCover, CloseShop, AttackZiDongOpen});
  for (const WeaponOffer& offer : kWeaponOffers) buttons.push_back(this->*offer.button);
}

// FindShopWidgets has to run first, because a button that is not alive at this point gets no
// handler and is not tried again here.
void ButtonPanelManngers::WireShops() {
  d = StagorManager::Instance();
  auto onClick = [this](const Ref<ui::Button>& button, std::function<void()> handler) {
    if (Alive(button)) button->onClick.AddListener(this, std::move(handler));
  };
  // Opening either shop stops game time, and the close buttons' handlers start it again. Another
  // way of closing a shop would have to call ToOne too, or the game would stay frozen.
  auto open = [](const Ref<SceneObject>& popup) {
    AdMgrHelper::ShowAD(kShopAdPoint);
    TimeScaleManager::ToZero();
    SetShown(popup, true);
  };
  onClick(Weapon, [this, open] { open(WeaponShop); });
  onClick(WeaponClose, [this] {
    TimeScaleManager::ToOne();
    SetShown(WeaponShop, false);
  });
  onClick(Store, [this, open] { open(Shop); });
  // Offers are numbered from 1 while the table counts from 0: the button of row 0 calls
  // BuyWeapon(1).
  for (size_t i = 0; i < std::size(kWeaponOffers); ++i)
    onClick(this->*kWeaponOffers[i].button, [this, i] { BuyWeapon(int(i) + 1); });
  onClick(RundomGunVideo, [this] { WatchVideo(&ButtonPanelManngers::RundomGunOnclcik); });
  onClick(RundomBloodVideo, [this] { WatchVideo(&ButtonPanelManngers::RundomBloodOnclcik); });
  onClick(RundomTipVideo, [this] { WatchVideo(&ButtonPanelManngers::RundomTipOnclcik); });
  onClick(RundomBloodGold, [this] {
    if (Pay(kShopPrice) && Alive(d)) d->ChangeHP();
  });
  onClick(RundomGunGold, [this] {
    if (Pay(kShopPrice) && Alive(d)) d->AddEquip();
  });
  // A tip bought with coins raises the watched-videos count as well, just as VideoWatched does for
  // a tip earned by a video.
  onClick(RundomTipGold, [this] {
    if (!Pay(kShopPrice)) return;
    Preferences::SetInt(unlock_keys::kWatchedVideos, Preferences::GetInt(unlock_keys::kWatchedVideos) + 1);
    ShowRandomTip();
  });
  onClick(Cover, [this] {
    Log::Info("Cover");
    WatchVideo(&ButtonPanelManngers::CoverOnclcik);
  });
  // Declining the revive resumes time and costs the player all of "Exp". Unlike CoverOnclcik, this
  // path starts no CoverTime, so it sets CoverWuDi without timing its end.
  onClick(NoCover, [this] {
    TimeScaleManager::ToOne();
    CoverWuDi = true;
    SetShown(CoverPanel, false);
    IsNoCover = true;
    Preferences::SetInt(kExpKey, 0);
  });
  onClick(CloseShop, [this] {
    Log::Info("111");
    TimeScaleManager::ToOne();
    SetShown(Shop, false);
  });
  // The mark's own active state is the switch's memory, and ZiDongOpen is copied from it. With no
  // live mark, each press therefore switches auto-attack on.
  onClick(AttackZiDongOpen, [this] {
    const bool on = !(Alive(SureOK) && SureOK->ActiveSelf());
    SetShown(SureOK, on);
    ZiDongOpen = on;
  });
}

// Checks and charges in one step. A price equal to the balance is accepted: 60 coins pay for a
// 60-coin weapon and leave 0, while 59 coins return false and stay as they were. As success
// already takes the coins, test other conditions before calling it.
bool ButtonPanelManngers::Pay(int price) {
  const int coins = Preferences::GetInt(kCoinKey);
  if (coins < price) return false;
  Preferences::SetInt(kCoinKey, coins - price);
  return true;
}

void ButtonPanelManngers::BuyWeapon(int offer) {
  if (offer < 1 || offer > int(std::size(kWeaponOffers))) return;
  const WeaponOffer& chosen = kWeaponOffers[offer - 1];
  // A weapon that was already handed over is gone (picking it up uses it) or still lies out: charge only
  // for one that the rack can still deliver.
  WarEquip* rack = WarEquip::instance.Get();
  // With no rack in the scene the weapon is null, and the purchase ends below before any coins are
  // taken.
  SceneObject* weapon = rack ? (rack->*chosen.weapon).Get() : nullptr;
  // Pay stands last because || stops at the first true condition: a missing weapon, or one already
  // lying out, returns without a charge.
  if (!weapon || weapon->ActiveSelf() || !Pay(chosen.price)) return;
  SetShown(BuySucess, true);
  if (GameDate* tracker = GameDate::instance.Get()) tracker->CloseBuySucess();
  // The rack is moved before the weapon is switched on. Without a live head controller it stays
  // where it is, and the paid weapon is still activated.
  if (Alive(d) && Alive(d->HeadControllerScript))
    rack->GetTransform().SetPosition(d->HeadControllerScript->GetTransform().Position());
  weapon->SetActive(true);
}

void ButtonPanelManngers::ShowRandomTip() {
  SetShown(Tip, true);
  if (Alive(TipWord)) TipWord->SetText(kTips[Random::Range(0, int(std::size(kTips)) - 1)]);
}

// The handler is connected before the request so that a completion arriving at once still finds
// it. Time stays stopped after a shop video, since the shop is still open and its close button
// resumes it; only CoverOnclcik resumes time itself.
void ButtonPanelManngers::WatchVideo(void (ButtonPanelManngers::*handler)(EADSDKType, const std::string&)) {
  TimeScaleManager::ToZero();
  if (ADMgr* hub = ADMgr::Instance()) hub->OnADComplete.Connect(this, handler);
  AdMgrHelper::ShowReward(0);
}

// Takes the same member pointer that WatchVideo connected, so each handler passes itself. If a
// handler stayed connected, the next completed video would run it again, and a video watched for
// healing could also hand out a weapon.
void ButtonPanelManngers::VideoWatched(void (ButtonPanelManngers::*handler)(EADSDKType, const std::string&)) {
  if (ADMgr* hub = ADMgr::Instance()) hub->OnADComplete.Disconnect(this, handler);
  Preferences::SetInt(unlock_keys::kWatchedVideos, Preferences::GetInt(unlock_keys::kWatchedVideos) + 1);
}

void ButtonPanelManngers::RundomGunOnclcik(EADSDKType, const std::string&) {
  VideoWatched(&ButtonPanelManngers::RundomGunOnclcik);
  if (Alive(d)) d->AddEquip();
}

void ButtonPanelManngers::RundomBloodOnclcik(EADSDKType, const std::string&) {
  VideoWatched(&ButtonPanelManngers::RundomBloodOnclcik);
  if (Alive(d)) d->ChangeHP();
}

void ButtonPanelManngers::RundomTipOnclcik(EADSDKType, const std::string&) {
  VideoWatched(&ButtonPanelManngers::RundomTipOnclcik);
  ShowRandomTip();
}

// CoverWuDi is raised here and CoverTime only lowers it, so the flag has to be set by the time
// that wait ends.
void ButtonPanelManngers::CoverOnclcik(EADSDKType, const std::string&) {
  VideoWatched(&ButtonPanelManngers::CoverOnclcik);
  IsCover = true;
  if (Alive(d)) d->Cover();
  SetShown(CoverPanel, false);
  CoverWuDi = true;
  StartRoutine(CoverTime());
  TimeScaleManager::ToOne();
}

Routine ButtonPanelManngers::CoverTime() {
  co_await Seconds(kCoverSeconds);
  CoverWuDi = false;
}

}  // namespace stagor
