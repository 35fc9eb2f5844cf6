#include "platform/base/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace platform {
namespace {

std::string& overridePath() {
  static std::string p;
  return p;
}

std::string defaultFolder() {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  if (xdg && *xdg) return std::string(xdg) + "/tonquill";
  const char* home = std::getenv("HOME");
  if (home && *home) return std::string(home) + "/.config/tonquill";
  return ".tonquill";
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

}  // namespace

std::string PrefsFolder() {
  std::string dir = overridePath().empty() ? defaultFolder() : overridePath();
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  return dir;
}

std::string PrefsFile(const std::string& name) {
  return PrefsFolder() + "/" + name;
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
  return WriteFileAtomic(path, nullptr, 0);
}

bool DeleteFile(const std::string& path) {
  return ::unlink(path.c_str()) == 0;
}

bool ReadFileBytes(const std::string& path, std::vector<std::uint8_t>& out) {
  out.clear();
  if (!FileExists(path)) return false;
  if (readFault() && readFault()(path)) return false;
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (in.bad()) {
    out.clear();
    return false;
  }
  return true;
}

bool WriteFileAtomic(const std::string& path, const void* data, std::size_t size) {
  if (writeFault() && writeFault()(path)) return false;
  // An existing file we may not write stays as it is, as an in-place write would leave it.
  if (::access(path.c_str(), F_OK) == 0 && ::access(path.c_str(), W_OK) != 0) return false;
  std::string tmp = path + ".tmp-XXXXXX";
  int fd = ::mkstemp(tmp.data());
  if (fd < 0) return false;
  bool ok = writeAll(fd, static_cast<const char*>(data), size);
  ok = ::fchmod(fd, 0644) == 0 && ok;
  ok = ::fsync(fd) == 0 && ok;
  ok = ::close(fd) == 0 && ok;
  if (ok) ok = ::rename(tmp.c_str(), path.c_str()) == 0;
  if (!ok) ::unlink(tmp.c_str());
  return ok;
}

void SetWriteFaultForTests(std::function<bool(const std::string&)> fault) {
  writeFault() = std::move(fault);
}

void SetReadFaultForTests(std::function<bool(const std::string&)> fault) {
  readFault() = std::move(fault);
}

}  // namespace platform
