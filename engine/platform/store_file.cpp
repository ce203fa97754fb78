#include "engine/platform/store_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace stagor {

namespace {
namespace fs = std::filesystem;

std::string Reason(const char* what, const fs::path& path, int error) {
  return std::string(what) + " " + path.string() + ": " + std::strerror(error);
}

// Reads a store file without ever blocking on it or holding more than the limit: anything but a
// regular file of at most `limit` bytes gives nothing, with the reason in `why`.
std::optional<std::string> ReadBounded(const fs::path& path, size_t limit, std::string& why) {
  int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    why = std::string("unreadable: ") + std::strerror(errno);
    return std::nullopt;
  }
  struct stat info {};
  std::optional<std::string> text;
  if (fstat(fd, &info) != 0) {
    why = std::string("unreadable: ") + std::strerror(errno);
  } else if (!S_ISREG(info.st_mode)) {
    why = "not a regular file";
  } else if (uint64_t(info.st_size) > limit) {
    why = "larger than " + std::to_string(limit) + " bytes";
  } else {
    text.emplace();
    char buffer[65536];
    while (true) {
      ssize_t got = ::read(fd, buffer, sizeof buffer);
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) {
        why = std::string("unreadable: ") + std::strerror(errno);
        text.reset();
        break;
      }
      if (got == 0) break;
      text->append(buffer, size_t(got));
      if (text->size() > limit) {  // it grew while being read
        why = "larger than " + std::to_string(limit) + " bytes";
        text.reset();
        break;
      }
    }
  }
  close(fd);
  return text;
}

// A name beside the file that nothing else uses, so that a set-aside file is never replaced.
fs::path AsideName(const fs::path& path) {
  for (int n = 1;; ++n) {
    fs::path candidate = path.string() + ".bad-" + std::to_string(n);
    std::error_code error;
    if (!fs::exists(candidate, error) && !error) return candidate;
    if (n > 100000) return path.string() + ".bad";
  }
}

void SyncFolder(const fs::path& folder) {
  int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}
}  // namespace

StoreFile::Loaded StoreFile::Load(const std::function<bool(const std::string&)>& valid) const {
  Loaded loaded;
  std::error_code error;
  fs::remove(TempPath(), error);
  for (const fs::path& candidate : {path_, CopyPath()}) {
    if (!fs::exists(fs::symlink_status(candidate, error))) continue;
    std::string why = "unreadable";
    std::optional<std::string> text = ReadBounded(candidate, kMaxBytes, why);
    if (text && valid(*text)) {
      loaded.text = std::move(text);
      loaded.fromCopy = candidate != path_;
      if (loaded.fromCopy) loaded.notes.push_back("loaded the last good copy " + candidate.string());
      return loaded;
    }
    fs::path aside = AsideName(candidate);
    if (Fails(WriteStep::SetAside))
      error = std::make_error_code(std::errc::permission_denied);
    else
      fs::rename(candidate, aside, error);
    loaded.notes.push_back(
        candidate.string() + " is " + why +
        (error ? " and could not be set aside: " + error.message() : "; it is kept as " + aside.string()));
    // A bad file that stays must not be written over, nor become the last good copy of a later write;
    // the last good copy may still be read.
    if (error) loaded.blocked = true;
  }
  return loaded;
}

namespace {
// Writes and syncs `text` at `temp`; on failure removes it and gives the reason.
std::optional<std::string> WriteSynced(const fs::path& temp, const std::string& text,
                                       bool (*fails)(WriteStep)) {
  auto fail = [&](const char* what, int code) {
    ::unlink(temp.c_str());
    return Reason(what, temp, code);
  };
  int fd = fails(WriteStep::Open)
               ? (errno = ENOSPC, -1)
               : open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC, 0644);
  if (fd < 0) return Reason("cannot create", temp, errno);
  for (size_t done = 0; done < text.size();) {
    ssize_t wrote =
        fails(WriteStep::Write) ? (errno = ENOSPC, -1) : ::write(fd, text.data() + done, text.size() - done);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) {
      int code = wrote < 0 ? errno : ENOSPC;
      close(fd);
      return fail("cannot write", code);
    }
    done += size_t(wrote);
  }
  if (fails(WriteStep::Sync) ? (errno = EIO, true) : fsync(fd) != 0) {
    int code = errno;
    close(fd);
    return fail("cannot sync", code);
  }
  if (close(fd) != 0) return fail("cannot close", errno);
  return std::nullopt;
}

bool NeverFails(WriteStep) { return false; }
}  // namespace

std::optional<std::string> WriteFileAtomically(const fs::path& path, const std::string& bytes) {
  std::error_code error;
  fs::path folder = path.parent_path();
  if (!folder.empty()) fs::create_directories(folder, error);
  fs::path temp = path.string() + ".tmp";
  if (auto failed = WriteSynced(temp, bytes, &NeverFails)) return failed;
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    int code = errno;
    ::unlink(temp.c_str());
    return Reason("cannot replace", path, code);
  }
  SyncFolder(folder);
  return std::nullopt;
}

std::optional<std::string> StoreFile::Write(const std::string& text) const {
  std::error_code error;
  fs::path folder = path_.parent_path();
  if (!folder.empty()) fs::create_directories(folder, error);
  fs::path temp = TempPath();
  auto fail = [&](const char* what, const fs::path& path, int code) {
    ::unlink(temp.c_str());
    return Reason(what, path, code);
  };
  if (auto failed = WriteSynced(temp, text, &StoreFile::Fails)) return failed;

  // The current file becomes the last good copy through a second name, so that the file itself is
  // never missing; a folder without hard links moves it instead.
  if (fs::exists(path_, error)) {
    fs::path copy = CopyPath(), link = copy.string() + ".new";
    ::unlink(link.c_str());
    bool kept = !Fails(WriteStep::KeepCopy) &&
                (::link(path_.c_str(), link.c_str()) == 0 ? ::rename(link.c_str(), copy.c_str()) == 0
                                                          : ::rename(path_.c_str(), copy.c_str()) == 0);
    if (!kept) {
      int code = errno ? errno : EIO;
      ::unlink(link.c_str());
      return fail("cannot keep the last good copy", copy, code);
    }
  }
  if (Fails(WriteStep::Rename) ? (errno = EIO, true) : ::rename(temp.c_str(), path_.c_str()) != 0)
    return fail("cannot replace", path_, errno);
  SyncFolder(folder);
  return std::nullopt;
}

bool StoreFile::Remove() const {
  // The last good copy goes first: were the file removed first, a stop in between would leave the copy
  // to load at the next start and bring the erased values back.
  bool removed = true;
  for (const fs::path& file : {TempPath(), fs::path(CopyPath().string() + ".new"), CopyPath()}) {
    std::error_code error;
    fs::remove(file, error);
    removed = removed && !error;
  }
  SyncFolder(path_.parent_path());
  std::error_code error;
  if (Fails(WriteStep::RemoveFile)) return false;
  fs::remove(path_, error);
  SyncFolder(path_.parent_path());
  return removed && !error;
}

}  // namespace stagor
