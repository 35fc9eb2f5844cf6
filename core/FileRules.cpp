#include "core/FileRules.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/modVars.h"
#include "platform/base/Files.h"
#include "platform/base/MessageBox.h"

namespace FileRules {
namespace {
bool& noticeGiven() {
  static bool b = false;
  return b;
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

void Finish(platform::BinaryStream& s, const std::string& name) {
  if (!s.Close()) {
    ReportWriteFailure(name);
  } else if (s.Writable() && observer()) {
    observer()(name);
  }
}

void ReportWriteFailure(const std::string& name) {
  if (noticeGiven()) return;
  noticeGiven() = true;
  platform::MsgBox("The file \"" + name + "\" could not be saved in the folder " +
                       platform::PrefsFolder() + "." + "\r\r" +
                       "Your latest changes are kept only until you quit.",
                   platform::mb::Note, "Tonquill");
}

void ResetWriteFailureNotice() {
  noticeGiven() = false;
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
  if (std::isnan(v)) return 0;
  constexpr double lo = std::numeric_limits<int>::min();
  constexpr double hi = std::numeric_limits<int>::max();
  return static_cast<int>(std::clamp(v, lo, hi));
}

}  // namespace FileRules
