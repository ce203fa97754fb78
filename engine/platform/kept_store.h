#pragma once
// A store kept in memory and written in the background: within a second of a change, at a scene
// change, when the window loses focus and at quit. The preference store and the save file build on it.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/platform/store_writer.h"

namespace stagor {

class KeptStore {
 public:
  /// Seconds of real time between a change and its write.
  static constexpr double kWriteDelay = 0.5;

  explicit KeptStore(std::string label) : label_(std::move(label)) {}
  virtual ~KeptStore();

  /// Loads the file (or its last good copy) into memory and writes changes to it from now on. A store that
  /// was open is closed first. Until a file is open the store lives in memory only, and so it stays when
  /// a damaged file could not be set aside.
  void OpenFile(const std::filesystem::path& path);
  /// Writes what changed, waits, and lets go of the file; the values stay in memory.
  void CloseFile();
  bool IsOpen() const { return writer_ != nullptr; }
  std::filesystem::path FilePath() const;

  /// Starts a write now if anything changed since the last one.
  void WriteNow();
  /// Writes now and waits until the text is on disk (or the write failed).
  void Flush();
  /// Forgets every value and removes the file with its last good copy (the player's erase-all).
  void EraseAll();
  /// Called once a frame: starts the write that a change asked for, and logs failures.
  void Tick();

  /// Every store, for the frame system.
  static void ForEach(const std::function<void(KeptStore&)>& visit);

 protected:
  void MarkChanged();
  StoreWriter* Writer() { return writer_.get(); }
  virtual std::string Serialize() const = 0;
  /// Replaces the values with the text's; false (values untouched) when the text is not a valid store.
  virtual bool Parse(const std::string& text) = 0;
  virtual void Clear() = 0;

 private:
  void Report();

  std::string label_;
  std::unique_ptr<StoreWriter> writer_;
  bool changed_ = false;
  double changedAt_ = 0;
  bool failing_ = false;
  bool listed_ = false;
};

}  // namespace stagor
