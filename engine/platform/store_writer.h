#pragma once
// Writes one store's text on a thread of its own, so that a slow disk never stalls a frame. Only the
// latest text waits: a newer one replaces a write that has not begun.
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/platform/store_file.h"

namespace stagor {

class StoreWriter {
 public:
  explicit StoreWriter(StoreFile file);
  ~StoreWriter();
  StoreWriter(const StoreWriter&) = delete;
  StoreWriter& operator=(const StoreWriter&) = delete;

  const StoreFile& File() const { return file_; }
  void Submit(std::string text);
  /// Blocks until every submitted text has been written or has failed.
  void Wait();
  /// What became of the writes since the last call: the newest failure's reason, if the newest finished
  /// write failed. `finished` counts the writes that ended.
  struct Outcome {
    int finished = 0;
    std::optional<std::string> error;
  };
  Outcome TakeOutcome();

 private:
  void Run();

  StoreFile file_;
  std::mutex mutex_;
  std::condition_variable wake_, idle_;
  std::optional<std::string> pending_;
  bool busy_ = false, stop_ = false;
  Outcome outcome_;
  std::thread thread_;
};

}  // namespace stagor
