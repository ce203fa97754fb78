/*
 * Holds notifications from ad objects in one shared queue until DeliverNotices runs their
 * handlers. Notify appends under a mutex; DeliverNotices takes the whole queue and hands each
 * entry to its object's Deliver, which checks for disposal at that moment. A notice queued before
 * Dispose is therefore dropped too.
 */
#include "engine/platform/ad_package.h"

#include <deque>
#include <mutex>

#include "engine/platform/application.h"

namespace stagor {

namespace {
struct Queued {
  // Weak, so a waiting notice does not keep its ad object alive; if the object is gone by
  // delivery, lock() gives null and the notice is skipped.
  std::weak_ptr<AdUnit> unit;
  AdNotice notice;
  std::string text;
};

struct PackageState {
  std::shared_ptr<AdPackage> package;
  std::deque<Queued> queue;
  std::mutex mutex;
};
PackageState& P() {
  static PackageState state;
  return state;
}
}  // namespace

void AdUnit::On(AdNotice notice, Handler handler) { handlers_[size_t(notice)] = std::move(handler); }

void AdUnit::Notify(AdNotice notice, const std::string& text) {
  std::lock_guard lock(P().mutex);
  P().queue.push_back({weak_from_this(), notice, text});
}

void AdUnit::Deliver(AdNotice notice, const std::string& text) {
  if (disposed_) return;
  // A copy, so that a handler that replaces this object's handlers does not end itself.
  Handler handler = handlers_[size_t(notice)];
  if (handler) handler(text);
}

AdPackage* AdPackage::Current() { return P().package.get(); }

void AdPackage::Provide(std::shared_ptr<AdPackage> package) { P().package = std::move(package); }

void AdPackage::DeliverNotices() {
  std::deque<Queued> due;
  {
    std::lock_guard lock(P().mutex);
    // Handlers run after the lock is released, so one may call Notify without deadlocking; its
    // notice waits for the next delivery.
    due.swap(P().queue);
  }
  for (Queued& queued : due)
    if (std::shared_ptr<AdUnit> unit = queued.unit.lock()) unit->Deliver(queued.notice, queued.text);
}

size_t AdPackage::PendingNotices() {
  std::lock_guard lock(P().mutex);
  return P().queue.size();
}

ScreenOrientation AdPackage::Orientation() {
  ScreenSize size = Application::WindowSize();
  return size.height > size.width ? ScreenOrientation::Portrait : ScreenOrientation::Landscape;
}

void AdPackage::Reset() {
  std::lock_guard lock(P().mutex);
  P().package.reset();
  P().queue.clear();
}

}  // namespace stagor
