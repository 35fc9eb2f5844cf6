#include "core/FileRules.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

#include "core/modVars.h"
#include "platform/base/Date.h"
#include "platform/base/Files.h"
#include "platform/base/MessageBox.h"

namespace FileRules {
namespace {
// Every global of this module, with its value at program start.
struct State {
  bool noticeGiven = false;
  std::set<std::string> unreadable;
  std::function<void(const std::string&)> observer;
};
State& state() {
  static State s;
  return s;
}
bool& noticeGiven() {
  return state().noticeGiven;
}
std::set<std::string>& unreadable() {
  return state().unreadable;
}
std::string inFolder() {
  std::string folder = platform::PrefsFolder();
  return folder.empty() ? std::string(", because no home folder was found")
                        : " in the folder " + folder;
}
std::function<void(const std::string&)>& observer() {
  return state().observer;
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
  State fresh;
  fresh.observer = std::move(observer());
  state() = std::move(fresh);
}

void ResetToStart() {
  state() = State{};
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

double Finite(double v) {
  return std::isfinite(v) ? v : 0.0;
}

int WholeInt(double v) {
  if (!std::isfinite(v)) return 0;
  constexpr double lo = std::numeric_limits<int>::min();
  constexpr double hi = std::numeric_limits<int>::max();
  return static_cast<int>(std::clamp(std::trunc(v), lo, hi));
}

std::int64_t WholeRecordsEnd(std::int64_t length, std::int64_t recordBytes) {
  if (length <= 0 || recordBytes <= 0) return 0;
  return length - length % recordBytes;
}

bool CalendarDate(double seconds) {
  if (seconds == 0 || !std::isfinite(seconds)) return false;
  const std::string text = platform::Date::FromTotalSeconds(seconds).ShortDate();
  const auto back = platform::Date::ParseShortDate(text);
  return back && std::floor(back->TotalSeconds() / 86400.0) == std::floor(seconds / 86400.0);
}

}  // namespace FileRules
