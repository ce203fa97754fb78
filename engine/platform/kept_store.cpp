#include "engine/platform/kept_store.h"

#include <algorithm>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace stagor {

namespace {
std::vector<KeptStore*>& Stores() {
  // Never destroyed: stores that are themselves statics leave it during the program's exit.
  static auto* stores = new std::vector<KeptStore*>();
  return *stores;
}
}  // namespace

// A write that was submitted still finishes as the writer's thread ends; call CloseFile to write the rest.
KeptStore::~KeptStore() { std::erase(Stores(), this); }

void KeptStore::ForEach(const std::function<void(KeptStore&)>& visit) {
  for (KeptStore* store : std::vector(Stores())) visit(*store);
}

void KeptStore::OpenFile(const std::filesystem::path& path) {
  CloseFile();
  if (!listed_) {
    Stores().push_back(this);
    listed_ = true;
  }
  StoreFile file(path);
  StoreFile::Loaded loaded = file.Load([&](const std::string& text) { return Parse(text); });
  for (const std::string& note : loaded.notes) Log::Warn("{}: {}", label_, note);
  if (!loaded.text) Clear();
  changed_ = false;
  failing_ = false;
  if (loaded.blocked) {
    Log::Warn("{}: kept in memory only in this run, so that the damaged file stays as it is", label_);
    return;
  }
  writer_ = std::make_unique<StoreWriter>(std::move(file));
}

void KeptStore::CloseFile() {
  if (!writer_) return;
  Flush();
  writer_.reset();
}

std::filesystem::path KeptStore::FilePath() const { return writer_ ? writer_->File().Path() : ""; }

void KeptStore::MarkChanged() {
  if (!changed_) changedAt_ = Time::RealNow();
  changed_ = true;
}

void KeptStore::WriteNow() {
  if (!writer_ || !changed_) return;
  changed_ = false;
  writer_->Submit(Serialize());
}

void KeptStore::Flush() {
  WriteNow();
  if (!writer_) return;
  writer_->Wait();
  Report();
}

void KeptStore::EraseAll() {
  Clear();
  changed_ = false;
  if (!writer_) return;
  // A write under way finishes first, so that it cannot bring the values back.
  writer_->Wait();
  Report();
  if (!writer_->File().Remove())
    Log::Warn("{}: {} could not be removed", label_, writer_->File().Path().string());
}

void KeptStore::Tick() {
  if (!writer_) return;
  Report();
  double now = Time::RealNow();
  // The clock goes back to zero when the world is reset.
  if (changed_ && (now - changedAt_ >= kWriteDelay || now < changedAt_)) WriteNow();
}

void KeptStore::Report() {
  StoreWriter::Outcome outcome = writer_->TakeOutcome();
  if (outcome.finished == 0) return;
  if (outcome.error) {
    // The values stay in memory and go out again with the next try; one line per failing spell.
    if (!failing_) Log::Warn("{}: not saved, will retry: {}", label_, *outcome.error);
    failing_ = true;
    MarkChanged();
    changedAt_ = Time::RealNow();
  } else if (failing_) {
    Log::Info("{}: saved again", label_);
    failing_ = false;
  }
}

}  // namespace stagor
