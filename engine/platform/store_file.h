#pragma once
// One store on disk, written so that no crash, full disk or read-only folder loses the last completed
// write: the text goes to NAME.tmp and is synced, the current file is kept as NAME.bak (the last good
// copy), and NAME.tmp is renamed over NAME. A file that cannot be read back is renamed aside to
// NAME.bad-N and never written over; the last good copy loads instead.
#include <atomic>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace stagor {

/// The steps of a write, of setting a bad file aside and of removing the file (after its copy), so that
/// tests can make any one of them fail.
enum class WriteStep { Open, Write, Sync, KeepCopy, Rename, SetAside, RemoveFile };

/// Writes `bytes` to `path` through a synced temporary file and a rename, so that a reader finds the old
/// whole file or the new whole file and never a part. Returns the reason on failure (nothing changed).
std::optional<std::string> WriteFileAtomically(const std::filesystem::path& path, const std::string& bytes);

class StoreFile {
 public:
  explicit StoreFile(std::filesystem::path path) : path_(std::move(path)) {}

  struct Loaded {
    std::optional<std::string> text;  // nothing when there is no usable file (a new store)
    bool fromCopy = false;            // the last good copy was used
    std::vector<std::string> notes;   // what was set aside and why, for the log
    bool blocked = false;             // a bad file could not be set aside: nothing may be written
  };
  /// A store larger than this is set aside unread.
  static constexpr size_t kMaxBytes = size_t(8) << 20;
  /// Reads the file, or its last good copy when the file is missing or fails `valid`. Bad files (also
  /// ones that are not regular files, or too large) are set aside unread. Leftovers of an interrupted
  /// write are removed.
  Loaded Load(const std::function<bool(const std::string& text)>& valid) const;
  /// Writes `text` atomically; returns the reason on failure, in which case nothing on disk changed.
  /// Safe on any thread, one write at a time per file.
  std::optional<std::string> Write(const std::string& text) const;
  /// Removes the last good copy and any leftover of a write, then the file. False when one stays.
  bool Remove() const;

  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path CopyPath() const { return path_.string() + ".bak"; }
  std::filesystem::path TempPath() const { return path_.string() + ".tmp"; }

  /// Makes the write steps for which `fail` returns true fail as a full disk would (tests).
  using FaultInjector = bool (*)(WriteStep step);
  static void SetFaultInjector(FaultInjector fail) { fault_.store(fail); }

 private:
  static bool Fails(WriteStep step) {
    FaultInjector fail = fault_.load();
    return fail && fail(step);
  }
  static inline std::atomic<FaultInjector> fault_{nullptr};
  std::filesystem::path path_;
};

}  // namespace stagor
