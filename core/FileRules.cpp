#include "core/FileRules.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

#include "core/modVars.h"
#include "platform/base/Files.h"
#include "platform/base/MessageBox.h"

namespace FileRules {
namespace {
bool& noticeGiven() {
  static bool b = false;
  return b;
}
std::set<std::string>& unreadable() {
  static std::set<std::string> names;
  return names;
}
std::string inFolder() {
  std::string folder = platform::PrefsFolder();
  return folder.empty() ? std::string(", because no home folder was found")
                        : " in the folder " + folder;
}
std::function<void(const std::string&)>& observer() {
  static std::function<void(const std::string&)> f;
  return f;
}
}  // namespace

std::string PlayerSuffix() {
  int p = modVars::iCurrentPlayer;
  return p == 0 ? std::string() : std::to_string(p < 0 ? -static_cast<long long>(p) : p);
}

std::string DataPath(const std::string& name) {
  return platform::PrefsFile(name);
}

bool Finish(platform::BinaryStream& s, const std::string& name) {
  if (!s.Close()) {
    ReportWriteFailure(name);
    return false;
  }
  if (s.Writable() && observer()) observer()(name);
  return true;
}

void ReportWriteFailure(const std::string& name) {
  // A file that could not be read was told of already, and is left as it is on purpose.
  if (noticeGiven() || unreadable().count(name)) return;
  noticeGiven() = true;
  platform::MsgBox("The file \"" + name + "\" could not be saved" + inFolder() + "." + "\r\r" +
                       "Your latest changes are kept only until you quit.",
                   platform::mb::Note, "Tonquill");
}

void ReportReadFailure(const std::string& name) {
  if (!unreadable().insert(name).second) return;
  platform::MsgBox("The file \"" + name + "\" in the folder " + platform::PrefsFolder() +
                       " could not be read." + "\r\r" +
                       "Tonquill goes on without what it holds and leaves the file as it is.",
                   platform::mb::Caution, "Tonquill");
}

void ResetWriteFailureNotice() {
  noticeGiven() = false;
  unreadable().clear();
}

void RemoveStaleTemporaries() {
  platform::RemoveStaleTemporaries(platform::PrefsFolder(), "TQL");
}

void SetWriteObserver(std::function<void(const std::string&)> f) {
  observer() = std::move(f);
}

int Clamp(int v, int lo, int hi) {
  return std::clamp(v, lo, hi);
}

}  // namespace FileRules
