/*
 * Writes a store's text on one background thread. Submit leaves the text in a single waiting slot,
 * replacing any text not yet picked up, so several quick submits may end in one write of the
 * newest.
 */
#include "engine/platform/store_writer.h"

namespace stagor {

StoreWriter::StoreWriter(StoreFile file) : file_(std::move(file)), thread_([this] { Run(); }) {}

StoreWriter::~StoreWriter() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

void StoreWriter::Submit(std::string text) {
  {
    std::lock_guard lock(mutex_);
    pending_ = std::move(text);
  }
  wake_.notify_all();
}

void StoreWriter::Wait() {
  std::unique_lock lock(mutex_);
  // Both tests are needed: the slot is already empty while its text is still being written.
  idle_.wait(lock, [&] { return !pending_ && !busy_; });
}

StoreWriter::Outcome StoreWriter::TakeOutcome() {
  std::lock_guard lock(mutex_);
  Outcome outcome = outcome_;
  outcome_ = {};
  return outcome;
}

void StoreWriter::Run() {
  std::unique_lock lock(mutex_);
  while (true) {
    // A stop still writes what waits, so that quitting loses nothing.
    wake_.wait(lock, [&] { return pending_ || stop_; });
    if (!pending_) return;
    std::string text = std::move(*pending_);
    pending_.reset();
    busy_ = true;
    // Unlocked during the disk write, so Submit and TakeOutcome need not wait for it.
    lock.unlock();
    std::optional<std::string> error = file_.Write(text);
    lock.lock();
    busy_ = false;
    ++outcome_.finished;
    outcome_.error = std::move(error);
    if (!pending_) idle_.notify_all();
  }
}

}  // namespace stagor
