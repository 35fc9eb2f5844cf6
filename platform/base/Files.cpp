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
#include <cstdint>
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

// Every file system call goes through here, so that tests can stop a save at any one of them.
struct CallFault {
  std::int64_t at = -1;  // the call that fails, counted from 1; -1 for none
  FaultMode mode = FaultMode::Fail;
  std::int64_t calls = 0;
};
CallFault& callFault() {
  static CallFault f;
  return f;
}

bool pass() {
  CallFault& f = callFault();
  ++f.calls;
  if (f.at < 0 || f.calls < f.at || (f.mode == FaultMode::Fail && f.calls > f.at)) return true;
  errno = EIO;
  return false;
}

namespace sys {
int access(const char* p, int m) {
  return pass() ? ::access(p, m) : -1;
}
ssize_t copy_file_range(int a, loff_t* ao, int b, loff_t* bo, std::size_t n, unsigned f) {
  return pass() ? ::copy_file_range(a, ao, b, bo, n, f) : -1;
}
int fchmod(int fd, mode_t m) {
  return pass() ? ::fchmod(fd, m) : -1;
}
int fchown(int fd, uid_t u, gid_t g) {
  return pass() ? ::fchown(fd, u, g) : -1;
}
int flock(int fd, int op) {
  return pass() ? ::flock(fd, op) : -1;
}
int fstat(int fd, struct ::stat* st) {
  return pass() ? ::fstat(fd, st) : -1;
}
int fsync(int fd) {
  return pass() ? ::fsync(fd) : -1;
}
int ftruncate(int fd, off_t n) {
  return pass() ? ::ftruncate(fd, n) : -1;
}
off_t lseek(int fd, off_t at, int how) {
  return pass() ? ::lseek(fd, at, how) : -1;
}
int lstat(const char* p, struct ::stat* st) {
  return pass() ? ::lstat(p, st) : -1;
}
int mkdir(const char* p, mode_t m) {
  return pass() ? ::mkdir(p, m) : -1;
}
int mkostemp(char* t, int f) {
  return pass() ? ::mkostemp(t, f) : -1;
}
int open(const char* p, int f, mode_t m = 0) {
  return pass() ? ::open(p, f, m) : -1;
}
DIR* opendir(const char* p) {
  return pass() ? ::opendir(p) : nullptr;
}
ssize_t pread(int fd, void* b, std::size_t n, off_t at) {
  return pass() ? ::pread(fd, b, n, at) : -1;
}
ssize_t readlink(const char* p, char* b, std::size_t n) {
  return pass() ? ::readlink(p, b, n) : -1;
}
int rename(const char* a, const char* b) {
  return pass() ? ::rename(a, b) : -1;
}
// A rename that fails with EEXIST rather than replace b; where the file system cannot do
// that, a hard link does the same.
int renameNew(const char* a, const char* b) {
  if (!pass()) return -1;
  if (::renameat2(AT_FDCWD, a, AT_FDCWD, b, RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return -1;
  if (::link(a, b) != 0) return -1;
  ::unlink(a);
  return 0;
}
int stat(const char* p, struct ::stat* st) {
  return pass() ? ::stat(p, st) : -1;
}
int unlink(const char* p) {
  return pass() ? ::unlink(p) : -1;
}
ssize_t write(int fd, const void* b, std::size_t n) {
  return pass() ? ::write(fd, b, n) : -1;
}
}  // namespace sys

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
    if (sys::stat(part.c_str(), &st) != 0) sys::mkdir(part.c_str(), 0700);
  }
}

// Asked from the syncing thread too.
std::mutex& writeFaultLock() {
  static std::mutex m;
  return m;
}
std::function<bool(const std::string&)>& writeFault() {
  static std::function<bool(const std::string&)> f;
  return f;
}
// Asked under the lock, so that no call of a fault outlives its replacement.
bool writeFails(const std::string& path) {
  std::lock_guard lock(writeFaultLock());
  return writeFault() && writeFault()(path);
}

std::function<bool(const std::string&)>& readFault() {
  static std::function<bool(const std::string&)> f;
  return f;
}

bool writeAll(int fd, const char* p, std::size_t n) {
  while (n > 0) {
    ssize_t w = sys::write(fd, p, n);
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
    if (sys::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) break;
    std::vector<char> buf(4096);
    ssize_t n = sys::readlink(path.c_str(), buf.data(), buf.size() - 1);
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

// The saves of an open group: each new version waits in its temporary file, still held.
struct Waiting {
  std::string target, tmp;
  int fd = -1;
};
struct Group {
  int depth = 0;
  bool broken = false;  // a member could not be written: none of them lands
  std::vector<Waiting> waiting;
};
Group& group() {
  static Group g;
  return g;
}

// Where a file's content is read from: its waiting new version while a group is open.
std::string current(const std::string& path) {
  Group& g = group();
  if (g.waiting.empty()) return path;
  std::string target = followLinks(path);
  for (const auto& w : g.waiting)
    if (w.target == target) return w.tmp;
  return path;
}

// Each entry: a file's name in the folder, then the name of its waiting version beside the
// file's target. The first format gave that version's full path, spelled as the folder was
// spelled in the run that wrote it.
const char kJournalMark[] = "TQL pending saves 2";
const char kOldJournalMark[] = "TQL pending saves 1";
const char kJournalEnd[] = "end";

std::string baseName(const std::string& path) {
  return path.substr(path.rfind('/') + 1);
}

void syncFolderOf(const std::string& path) {
  int dir = sys::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    sys::fsync(dir);
    ::close(dir);
  }
}

// The waiting version a journal entry names for the file `name` of `folder`: one of that
// file's temporary files, beside its target as the folder is spelled now. Empty when the entry
// names none. A full path from the first format counts only when it is that very file, so
// that no spelling of the folder (a trailing slash, "/.", a linked folder) loses an entry.
std::string waitingVersion(const std::string& folder, const std::string& name,
                           const std::string& tmp) {
  if (name.empty() || name.find('/') != std::string::npos || name == "." || name == "..") return {};
  const std::string target = followLinks(folder + "/" + name);
  const std::string base = baseName(target), tmpName = baseName(tmp);
  if (tmpName.size() != base.size() + 11 || !isTemporaryName(tmpName, base)) return {};
  const std::string here = folderOf(target) + "/" + tmpName;
  struct stat st {};
  if (sys::lstat(here.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return {};
  if (tmp.find('/') != std::string::npos) {
    struct stat named {};
    if (sys::lstat(tmp.c_str(), &named) != 0 || named.st_dev != st.st_dev ||
        named.st_ino != st.st_ino)
      return {};
  }
  return here;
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
  void Add(int fd, std::string folder, std::string path) {
    std::lock_guard lock(m_);
    if (!started_) {
      started_ = true;
      std::thread([this] { Loop(); }).detach();
      AtApplicationEnd([this] { Wait(); });
    }
    queue_.push_back({fd, std::move(folder), std::move(path)});
    wake_.notify_all();
  }
  void Wait() {
    std::unique_lock lock(m_);
    ++waiting_;
    wake_.notify_all();
    idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
    --waiting_;
  }
  // The files made new whose flush failed, since the last look.
  std::vector<std::string> TakeFailures() {
    std::lock_guard lock(m_);
    return std::exchange(failed_, {});
  }
  bool TakeFailure(const std::string& path) {
    std::lock_guard lock(m_);
    auto it = std::find(failed_.begin(), failed_.end(), path);
    if (it == failed_.end()) return false;
    failed_.erase(it);
    return true;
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
      std::deque<Entry> batch;
      batch.swap(queue_);
      lock.unlock();
      std::set<std::string> folders, failedFolders;
      std::vector<std::string> failed;
      for (const Entry& e : batch) {
        if (writeFails(e.path) || ::fsync(e.fd) != 0) failed.push_back(e.path);
        ::close(e.fd);
        folders.insert(e.folder);
      }
      // A folder that did not reach the disk may have lost the names of its new files; one
      // that is gone took them with it, and there is nothing to tell.
      for (const std::string& folder : folders) {
        const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        const bool gone = dir < 0 && errno == ENOENT;
        if (!gone && (dir < 0 || writeFails(folder) || ::fsync(dir) != 0))
          failedFolders.insert(folder);
        if (dir >= 0) ::close(dir);
      }
      for (const Entry& e : batch)
        if (failedFolders.count(e.folder) &&
            std::find(failed.begin(), failed.end(), e.path) == failed.end())
          failed.push_back(e.path);
      lock.lock();
      failed_.insert(failed_.end(), failed.begin(), failed.end());
      busy_ = false;
      if (queue_.empty()) idle_.notify_all();
    }
  }
  std::mutex m_;
  std::condition_variable wake_, idle_;
  struct Entry {
    int fd;
    std::string folder, path;
  };
  std::deque<Entry> queue_;
  std::vector<std::string> failed_;
  static constexpr int kQuietMs = 200;
  bool started_ = false;
  bool busy_ = false;
  int waiting_ = 0;
};

}  // namespace

void WaitForFileSyncs() {
  Syncer::Get().Wait();
}

std::vector<std::string> TakeFailedFileSyncs() {
  return Syncer::Get().TakeFailures();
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
  return sys::stat(current(path).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

PathKind KindOf(const std::string& path) {
  struct stat st {};
  if (path.empty() || sys::stat(current(path).c_str(), &st) != 0) return PathKind::None;
  if (S_ISREG(st.st_mode)) return PathKind::File;
  return S_ISDIR(st.st_mode) ? PathKind::Folder : PathKind::Other;
}

std::int64_t FileLength(const std::string& path) {
  struct stat st {};
  if (sys::stat(current(path).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
  return static_cast<std::int64_t>(st.st_size);
}

bool CreateEmptyFile(const std::string& path) {
  if (FileExists(path)) return true;
  return FileRewrite(path).Commit();
}

bool DeleteFile(const std::string& path) {
  return sys::unlink(path.c_str()) == 0;
}

int OpenForReading(const std::string& path) {
  if (path.empty() || (readFault() && readFault()(path))) return -1;
  int fd = sys::open(current(path).c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat st {};
  if (sys::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return -1;
  }
  return fd;
}

FileRewrite::FileRewrite(const std::string& path, bool newOnly) : newOnly_(newOnly) {
  if (path.empty() || writeFails(path)) return;
  path_ = path;
  target_ = followLinks(path);
  // A folder (or anything but a file) where the file should be is left alone.
  if (struct stat st{}; sys::lstat(target_.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return;
  // An existing file we may not write stays as it is, as an in-place write would leave it.
  if (sys::access(target_.c_str(), F_OK) == 0 && sys::access(target_.c_str(), W_OK) != 0) return;
  tmp_ = target_ + ".tmp-XXXXXX";
  fd_ = sys::mkostemp(tmp_.data(), O_CLOEXEC);
  if (fd_ < 0) {
    tmp_.clear();
    return;
  }
  // Held while the save runs, so that start-up cleaning tells it from a stale one.
  sys::flock(fd_, LOCK_EX);
  ok_ = true;
}

FileRewrite::~FileRewrite() {
  if (fd_ >= 0) ::close(fd_);
  if (!tmp_.empty()) sys::unlink(tmp_.c_str());
}

bool FileRewrite::Write(const void* p, std::size_t n) {
  ok_ = ok_ && writeAll(fd_, static_cast<const char*>(p), n);
  if (ok_) length_ += static_cast<std::int64_t>(n);
  return ok_;
}

// Zeros are left as a hole: the file reads them back and takes no disk for them.
bool FileRewrite::Zeros(std::int64_t n) {
  if (ok_ && n > 0) ok_ = sys::lseek(fd_, static_cast<off_t>(n), SEEK_CUR) >= 0;
  if (ok_) length_ += n;
  return ok_;
}

bool FileRewrite::copyData(int fd, std::int64_t from, std::int64_t n) {
  loff_t off = from;
  // The kernel copies (or shares) the blocks; the plain loop is for file systems that cannot.
  while (ok_ && n > 0) {
    ssize_t c = sys::copy_file_range(fd, &off, fd_, nullptr, static_cast<std::size_t>(n), 0);
    if (c > 0) {
      n -= c;
      length_ += c;
      continue;
    }
    if (c < 0 && errno == EINTR) continue;
    if (c == 0) return ok_ = false;  // the old file is shorter than it was
    break;
  }
  std::vector<char> buf;
  while (ok_ && n > 0) {
    buf.resize(65536);
    ssize_t r = sys::pread(fd, buf.data(), std::min<std::size_t>(buf.size(), std::size_t(n)), off);
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) return ok_ = false;
    Write(buf.data(), static_cast<std::size_t>(r));
    off += r;
    n -= r;
  }
  return ok_;
}

// Only the data extents are copied: the holes of a sparse file stay holes.
bool FileRewrite::CopyFrom(int fd, std::int64_t from, std::int64_t n) {
  struct stat st {};
  if (ok_ && n > 0 && (sys::fstat(fd, &st) != 0 || st.st_size < from + n)) return ok_ = false;
  const std::int64_t end = from + n;
  std::int64_t at = from;
  while (ok_ && at < end) {
    off_t data = sys::lseek(fd, static_cast<off_t>(at), SEEK_DATA);
    if (data < 0) data = errno == ENXIO ? end : at;  // ENXIO: a hole up to the end
    if (data > at) {
      Zeros(std::min<std::int64_t>(data, end) - at);
      at = std::min<std::int64_t>(data, end);
      continue;
    }
    off_t hole = sys::lseek(fd, static_cast<off_t>(at), SEEK_HOLE);
    std::int64_t to = hole > at ? std::min<std::int64_t>(hole, end) : end;
    copyData(fd, at, to - at);
    at = to;
  }
  return ok_;
}

bool FileRewrite::Commit() {
  if (!ok_) return false;
  struct stat st {};
  const bool existed = sys::stat(target_.c_str(), &st) == 0;
  if (existed && newOnly_) ok_ = false;  // what was stored there stays
  if (!ok_) return false;
  if (existed) {
    ok_ = sys::fchmod(fd_, st.st_mode & 07777) == 0;
    // A file of another owner (root saving a user's file) keeps its owner where it may.
    if ((st.st_uid != ::geteuid() || st.st_gid != ::getegid()) &&
        sys::fchown(fd_, st.st_uid, st.st_gid) != 0) {
      // Not allowed: the new file is the saving user's, with the same permissions.
    }
  } else {
    ok_ = sys::fchmod(fd_, newFileMode()) == 0;
  }
  // A hole at the end still counts in the length.
  ok_ = ok_ && sys::ftruncate(fd_, static_cast<off_t>(length_)) == 0;
  Group& g = group();
  // A file made new outside a group reaches the disk from the syncing thread.
  if (existed || g.depth > 0) ok_ = sys::fsync(fd_) == 0 && ok_;
  if (g.depth > 0) {
    // Lands with the rest of the group; until then it stays held, so no cleaning takes it.
    if (!ok_) {
      g.broken = true;
      return false;
    }
    for (auto it = g.waiting.begin(); it != g.waiting.end(); ++it) {
      if (it->target != target_) continue;
      sys::unlink(it->tmp.c_str());  // an earlier version in the same group
      ::close(it->fd);
      g.waiting.erase(it);
      break;
    }
    g.waiting.push_back({target_, tmp_, fd_});
    fd_ = -1;
    tmp_.clear();
    return true;
  }
  if (!existed) {
    // No old version to keep safe: in place at once, on the disk shortly after. Should the
    // machine stop first, the file is found empty or short, which every reader copes with.
    if (ok_) ok_ = sys::renameNew(tmp_.c_str(), target_.c_str()) == 0;
    if (!ok_) {
      ::close(fd_);
      fd_ = -1;
      return false;
    }
    tmp_.clear();
    sys::flock(fd_, LOCK_UN);
    Syncer::Get().Add(fd_, folderOf(target_), path_);
    fd_ = -1;
    return true;
  }
  // Renamed while still held, so that no start-up cleaning takes it for a stale one.
  if (ok_) ok_ = sys::rename(tmp_.c_str(), target_.c_str()) == 0;
  ::close(fd_);
  fd_ = -1;
  if (!ok_) return false;
  tmp_.clear();
  syncFolderOf(target_);
  return true;
}

SaveGroup::SaveGroup() {
  if (group().depth++ == 0) group().broken = false;
}

SaveGroup::~SaveGroup() {
  Commit();
}

std::vector<std::string> SaveGroup::Commit() {
  if (done_) return {};
  done_ = true;
  Group& g = group();
  if (--g.depth > 0) return {};
  std::vector<Waiting> list = std::move(g.waiting);
  g.waiting.clear();
  std::vector<std::string> lost;
  auto drop = [&](std::size_t from) {
    for (std::size_t i = from; i < list.size(); ++i) {
      sys::unlink(list[i].tmp.c_str());
      ::close(list[i].fd);
      lost.push_back(list[i].target);
    }
  };
  if (g.broken) {
    drop(0);
    return lost;
  }
  // More than one file: the journal names them all before the first lands.
  const std::string folder = PrefsFolder();
  const std::string journal = folder.empty() ? std::string() : folder + "/" + kJournalName;
  const bool journaled = list.size() > 1;
  if (journaled) {
    std::string j(kJournalMark, sizeof kJournalMark);
    for (const auto& w : list) {
      std::string name = baseName(w.target);
      // A file reached through a link in the folder is named by the link.
      if (folderOf(w.target) != folder) {
        if (DIR* d = sys::opendir(folder.c_str())) {
          while (dirent* e = ::readdir(d))
            if (e->d_name[0] != '.' && followLinks(folder + "/" + e->d_name) == w.target)
              name = e->d_name;
          ::closedir(d);
        }
      }
      j += name + '\0' + baseName(w.tmp) + '\0';
    }
    j.append(kJournalEnd, sizeof kJournalEnd);
    FileRewrite out(journal);
    if (journal.empty() || !out.Write(j.data(), j.size()) || !out.Commit()) {
      drop(0);
      return lost;
    }
    // A new journal reaches the disk from the syncing thread: it must be there before the
    // first rename, or a power cut could leave some files landed and a journal read as empty.
    WaitForFileSyncs();
    if (Syncer::Get().TakeFailure(journal)) {
      sys::unlink(journal.c_str());
      drop(0);
      return lost;
    }
  }
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (sys::rename(list[i].tmp.c_str(), list[i].target.c_str()) != 0) {
      // Not left for the next start to finish: a later save of this run would be undone.
      sys::unlink(list[i].tmp.c_str());
      lost.push_back(list[i].target);
    } else {
      syncFolderOf(list[i].target);
    }
    ::close(list[i].fd);
  }
  if (journaled) sys::unlink(journal.c_str());
  return lost;
}

void FinishPendingSaves(const std::string& folder) {
  if (folder.empty()) return;
  const std::string journal = folder + "/" + kJournalName;
  int fd = OpenForReading(journal);
  if (fd < 0) return;
  std::string j;
  char buf[4096];
  for (ssize_t r; j.size() < (1u << 20) &&
                  (r = sys::pread(fd, buf, sizeof buf, static_cast<off_t>(j.size()))) > 0;)
    j.append(buf, static_cast<std::size_t>(r));
  ::close(fd);
  // Fields end in a zero byte: the mark, then name and temporary file by turns, then the end.
  std::vector<std::string> f;
  for (std::size_t at = 0, z; (z = j.find('\0', at)) != std::string::npos; at = z + 1)
    f.push_back(j.substr(at, z - at));
  // A journal the previous version left after an upgrade is finished the same way.
  const bool whole = f.size() >= 3 && f.size() % 2 == 0 &&
                     (f.front() == kJournalMark || f.front() == kOldJournalMark) &&
                     f.back() == kJournalEnd;
  for (std::size_t i = 1; whole && i + 1 < f.size() - 1; i += 2) {
    const std::string tmp = waitingVersion(folder, f[i], f[i + 1]);
    if (tmp.empty()) continue;  // landed already, or no file of ours
    const std::string target = tmp.substr(0, tmp.size() - 11);
    if (sys::rename(tmp.c_str(), target.c_str()) == 0) syncFolderOf(target);
  }
  // A damaged journal names nothing to finish: its temporary files are stale ones.
  sys::unlink(journal.c_str());
  syncFolderOf(journal);
}

void RemoveStaleTemporaries(const std::string& folder, const std::string& prefix) {
  if (folder.empty()) return;
  DIR* d = sys::opendir(folder.c_str());
  if (!d) return;
  while (dirent* e = ::readdir(d)) {
    std::string name = e->d_name;
    if (!isTemporaryName(name, prefix)) continue;
    std::string path = folder + "/" + name;
    struct stat st {};
    if (sys::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    int fd = sys::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    if (sys::flock(fd, LOCK_EX | LOCK_NB) == 0) sys::unlink(path.c_str());
    ::close(fd);
  }
  ::closedir(d);
}

void SetWriteFaultForTests(std::function<bool(const std::string&)> fault) {
  std::lock_guard lock(writeFaultLock());
  writeFault() = std::move(fault);
}

void SetReadFaultForTests(std::function<bool(const std::string&)> fault) {
  readFault() = std::move(fault);
}

void SetCallFaultForTests(std::int64_t n, FaultMode mode) {
  callFault() = {n, mode, 0};
}

std::int64_t FileCallsForTests() {
  return callFault().calls;
}

}  // namespace platform
