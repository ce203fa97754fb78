#include "engine/platform/store_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace stagor {

namespace {
namespace fs = std::filesystem;

std::string Reason(const char* what, const fs::path& path, int error) {
  return std::string(what) + " " + path.string() + ": " + std::strerror(error);
}

std::optional<std::string> ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return text.str();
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
    if (!fs::exists(candidate, error)) continue;
    std::optional<std::string> text = ReadAll(candidate);
    if (text && valid(*text)) {
      loaded.text = std::move(text);
      loaded.fromCopy = candidate != path_;
      if (loaded.fromCopy) loaded.notes.push_back("loaded the last good copy " + candidate.string());
      return loaded;
    }
    fs::path aside = AsideName(candidate);
    fs::rename(candidate, aside, error);
    loaded.notes.push_back(
        candidate.string() + " is unreadable" +
        (error ? " and could not be set aside: " + error.message() : "; it is kept as " + aside.string()));
    if (error) return loaded;  // a bad file that stays must not be written over
  }
  return loaded;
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

  int fd = Fails(WriteStep::Open) ? (errno = ENOSPC, -1)
                                  : open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return Reason("cannot create", temp, errno);
  for (size_t done = 0; done < text.size();) {
    ssize_t wrote =
        Fails(WriteStep::Write) ? (errno = ENOSPC, -1) : ::write(fd, text.data() + done, text.size() - done);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) {
      int code = wrote < 0 ? errno : ENOSPC;
      close(fd);
      return fail("cannot write", temp, code);
    }
    done += size_t(wrote);
  }
  if (Fails(WriteStep::Sync) ? (errno = EIO, true) : fsync(fd) != 0) {
    int code = errno;
    close(fd);
    return fail("cannot sync", temp, code);
  }
  if (close(fd) != 0) return fail("cannot close", temp, errno);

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
  bool removed = true;
  for (const fs::path& file : {path_, CopyPath(), TempPath()}) {
    std::error_code error;
    fs::remove(file, error);
    removed = removed && !error;
  }
  SyncFolder(path_.parent_path());
  return removed;
}

}  // namespace stagor
