#include "platform/base/Files.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <mutex>
#include <set>
#include <thread>
#include <utility>
#include <vector>

#include "platform/base/AppEnd.h"

namespace platform {
namespace {

std::string& overridePath() {
  static std::string p;
  return p;
}

std::string homeFolder() {
  const char* home = std::getenv("HOME");
  if (home && home[0] == '/') return home;
  struct passwd pw {};
  struct passwd* found = nullptr;
  std::vector<char> buf(16384);
  if (::getpwuid_r(::getuid(), &pw, buf.data(), buf.size(), &found) == 0 && found &&
      found->pw_dir && found->pw_dir[0] == '/')
    return found->pw_dir;
  return {};
}

// A relative XDG_CONFIG_HOME is no base folder and is passed over.
std::string defaultFolder() {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  if (xdg && xdg[0] == '/') return std::string(xdg) + "/tonquill";
  std::string home = homeFolder();
  return home.empty() ? std::string() : home + "/.config/tonquill";
}

// Every missing folder on the way is made private to the user.
void makeFolders(const std::string& dir) {
  for (std::size_t at = 1; at <= dir.size(); ++at) {
    if (at < dir.size() && dir[at] != '/') continue;
    std::string part = dir.substr(0, at);
    struct stat st {};
    if (::stat(part.c_str(), &st) != 0) ::mkdir(part.c_str(), 0700);
  }
}

std::function<bool(const std::string&)>& writeFault() {
  static std::function<bool(const std::string&)> f;
  return f;
}

std::function<bool(const std::string&)>& readFault() {
  static std::function<bool(const std::string&)> f;
  return f;
}

bool writeAll(int fd, const char* p, std::size_t n) {
  while (n > 0) {
    ssize_t w = ::write(fd, p, n);
    if (w < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += w;
    n -= static_cast<std::size_t>(w);
  }
  return true;
}

std::string folderOf(const std::string& path) {
  auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// The file a chain of links ends at (the path itself when it is no link).
std::string followLinks(std::string path) {
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) break;
    std::vector<char> buf(4096);
    ssize_t n = ::readlink(path.c_str(), buf.data(), buf.size() - 1);
    if (n <= 0) break;
    std::string to(buf.data(), static_cast<std::size_t>(n));
    path = to[0] == '/' ? to : folderOf(path) + "/" + to;
  }
  return path;
}

// What open(..., 0666) would give: the user's file creation mask decides.
mode_t newFileMode() {
  mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

bool isTemporaryName(const std::string& n, const std::string& prefix) {
  static const std::string mark = ".tmp-";
  if (n.size() < prefix.size() + mark.size() + 6 || n.compare(0, prefix.size(), prefix) != 0)
    return false;
  std::size_t at = n.size() - 6 - mark.size();
  if (n.compare(at, mark.size(), mark) != 0) return false;
  return std::all_of(n.end() - 6, n.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
  });
}

// Takes files that are already in place to the disk, with their folders, off the caller's
// thread: the first start makes every data file at once, and waiting for the disk eight times
// would hold the first window back.
class Syncer {
 public:
  static Syncer& Get() {
    static Syncer* s = new Syncer;  // never destroyed: its thread may outlive main
    return *s;
  }
  void Add(int fd, std::string folder) {
    std::lock_guard lock(m_);
    if (!started_) {
      started_ = true;
      std::thread([this] { Loop(); }).detach();
      AtApplicationEnd([this] { Wait(); });
    }
    queue_.emplace_back(fd, std::move(folder));
    wake_.notify_all();
  }
  void Wait() {
    std::unique_lock lock(m_);
    ++waiting_;
    wake_.notify_all();
    idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
    --waiting_;
  }

 private:
  void Loop() {
    std::unique_lock lock(m_);
    for (;;) {
      wake_.wait(lock, [this] { return !queue_.empty(); });
      // Files made together (the first start makes them all) go to the disk together, once
      // the making is over: one wait on the disk for all, none while the first window is made.
      for (std::size_t seen = 0; seen != queue_.size() && !waiting_;) {
        seen = queue_.size();
        wake_.wait_for(lock, std::chrono::milliseconds(kQuietMs));
      }
      busy_ = true;
      std::deque<std::pair<int, std::string>> batch;
      batch.swap(queue_);
      lock.unlock();
      std::set<std::string> folders;
      for (auto& [fd, folder] : batch) {
        ::fsync(fd);
        ::close(fd);
        folders.insert(folder);
      }
      for (const std::string& folder : folders) {
        int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dir >= 0) {
          ::fsync(dir);
          ::close(dir);
        }
      }
      lock.lock();
      busy_ = false;
      if (queue_.empty()) idle_.notify_all();
    }
  }
  std::mutex m_;
  std::condition_variable wake_, idle_;
  std::deque<std::pair<int, std::string>> queue_;
  static constexpr int kQuietMs = 200;
  bool started_ = false;
  bool busy_ = false;
  int waiting_ = 0;
};

}  // namespace

void WaitForFileSyncs() {
  Syncer::Get().Wait();
}

std::string DefaultPrefsFolder() {
  return defaultFolder();
}

std::string PrefsFolder() {
  std::string dir = overridePath().empty() ? defaultFolder() : overridePath();
  if (!dir.empty()) makeFolders(dir);
  return dir;
}

std::string PrefsFile(const std::string& name) {
  std::string dir = PrefsFolder();
  return dir.empty() ? std::string() : dir + "/" + name;
}

void SetPrefsFolderOverride(const std::string& path) {
  overridePath() = path;
}

bool FileExists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::int64_t FileLength(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
  return static_cast<std::int64_t>(st.st_size);
}

bool CreateEmptyFile(const std::string& path) {
  if (FileExists(path)) return true;
  return FileRewrite(path).Commit();
}

bool DeleteFile(const std::string& path) {
  return ::unlink(path.c_str()) == 0;
}

int OpenForReading(const std::string& path) {
  if (path.empty() || (readFault() && readFault()(path))) return -1;
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return -1;
  }
  return fd;
}

FileRewrite::FileRewrite(const std::string& path) {
  if (path.empty() || (writeFault() && writeFault()(path))) return;
  target_ = followLinks(path);
  // An existing file we may not write stays as it is, as an in-place write would leave it.
  if (::access(target_.c_str(), F_OK) == 0 && ::access(target_.c_str(), W_OK) != 0) return;
  tmp_ = target_ + ".tmp-XXXXXX";
  fd_ = ::mkostemp(tmp_.data(), O_CLOEXEC);
  if (fd_ < 0) {
    tmp_.clear();
    return;
  }
  // Held while the save runs, so that start-up cleaning tells it from a stale one.
  ::flock(fd_, LOCK_EX);
  ok_ = true;
}

FileRewrite::~FileRewrite() {
  if (fd_ >= 0) ::close(fd_);
  if (!tmp_.empty()) ::unlink(tmp_.c_str());
}

bool FileRewrite::Write(const void* p, std::size_t n) {
  ok_ = ok_ && writeAll(fd_, static_cast<const char*>(p), n);
  return ok_;
}

bool FileRewrite::Zeros(std::int64_t n) {
  static const char zeros[4096] = {};
  while (ok_ && n > 0) {
    auto k = static_cast<std::size_t>(std::min<std::int64_t>(n, sizeof zeros));
    Write(zeros, k);
    n -= static_cast<std::int64_t>(k);
  }
  return ok_;
}

bool FileRewrite::CopyFrom(int fd, std::int64_t from, std::int64_t n) {
  loff_t off = from;
  // The kernel copies (or shares) the blocks; the plain loop is for file systems that cannot.
  while (ok_ && n > 0) {
    ssize_t c = ::copy_file_range(fd, &off, fd_, nullptr, static_cast<std::size_t>(n), 0);
    if (c > 0) {
      n -= c;
      continue;
    }
    if (c < 0 && errno == EINTR) continue;
    if (c == 0) return ok_ = false;  // the old file is shorter than it was
    break;
  }
  std::vector<char> buf;
  while (ok_ && n > 0) {
    buf.resize(65536);
    ssize_t r = ::pread(fd, buf.data(), std::min<std::size_t>(buf.size(), std::size_t(n)), off);
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) return ok_ = false;
    Write(buf.data(), static_cast<std::size_t>(r));
    off += r;
    n -= r;
  }
  return ok_;
}

bool FileRewrite::Commit() {
  if (!ok_) return false;
  struct stat st {};
  const bool existed = ::stat(target_.c_str(), &st) == 0;
  if (existed) {
    ok_ = ::fchmod(fd_, st.st_mode & 07777) == 0;
    // A file of another owner (root saving a user's file) keeps its owner where it may.
    if ((st.st_uid != ::geteuid() || st.st_gid != ::getegid()) &&
        ::fchown(fd_, st.st_uid, st.st_gid) != 0) {
      // Not allowed: the new file is the saving user's, with the same permissions.
    }
  } else {
    ok_ = ::fchmod(fd_, newFileMode()) == 0;
  }
  if (!existed) {
    // No old version to keep safe: in place at once, on the disk shortly after. Should the
    // machine stop first, the file is found empty or short, which every reader copes with.
    if (ok_) ok_ = ::rename(tmp_.c_str(), target_.c_str()) == 0;
    if (!ok_) {
      ::close(fd_);
      fd_ = -1;
      return false;
    }
    tmp_.clear();
    ::flock(fd_, LOCK_UN);
    Syncer::Get().Add(fd_, folderOf(target_));
    fd_ = -1;
    return true;
  }
  ok_ = ::fsync(fd_) == 0 && ok_;
  // Renamed while still held, so that no start-up cleaning takes it for a stale one.
  if (ok_) ok_ = ::rename(tmp_.c_str(), target_.c_str()) == 0;
  ::close(fd_);
  fd_ = -1;
  if (!ok_) return false;
  tmp_.clear();
  int dir = ::open(folderOf(target_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

void RemoveStaleTemporaries(const std::string& folder, const std::string& prefix) {
  if (folder.empty()) return;
  DIR* d = ::opendir(folder.c_str());
  if (!d) return;
  while (dirent* e = ::readdir(d)) {
    std::string name = e->d_name;
    if (!isTemporaryName(name, prefix)) continue;
    std::string path = folder + "/" + name;
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) ::unlink(path.c_str());
    ::close(fd);
  }
  ::closedir(d);
}

void SetWriteFaultForTests(std::function<bool(const std::string&)> fault) {
  writeFault() = std::move(fault);
}

void SetReadFaultForTests(std::function<bool(const std::string&)> fault) {
  readFault() = std::move(fault);
}

}  // namespace platform
