#include "core/FileRules.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <vector>

#include "core/modVars.h"
#include "platform/base/Date.h"
#include "platform/base/Files.h"
#include "platform/base/MessageBox.h"

namespace FileRules {
namespace {
// Every global of this module, with its value at program start.
struct State {
  std::set<std::string> told;        // files whose failure was told, each once per run
  std::set<std::string> unreadable;  // files left alone on purpose
  bool quitting = false;             // from the quit on, failed saves are gathered
  std::vector<std::string> notSavedAtQuit;
  std::function<void(const std::string&)> observer;
};
// Built on first use, so a call made while other files' globals are still being constructed finds
// it ready.
State& state() {
  static State s;
  return s;
}
std::set<std::string>& told() {
  return state().told;
}
std::set<std::string>& unreadable() {
  return state().unreadable;
}
bool& quitting() {
  return state().quitting;
}
std::vector<std::string>& notSavedAtQuit() {
  return state().notSavedAtQuit;
}
std::string inFolder() {
  std::string folder = platform::PrefsFolder();
  return folder.empty() ? std::string(", because no home folder was found")
                        : " in the folder " + folder;
}
std::function<void(const std::string&)>& observer() {
  return state().observer;
}
// The sets and messages work with bare names, so a path from a save group is cut down to its last
// part before it is reported.
std::string baseName(const std::string& path) {
  auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

void tellFailedFlushes();

// Something other than a file where a data file should be: said once, and left alone.
bool toldInTheWay(const std::string& name) {
  const platform::PathKind kind = platform::KindOf(DataPath(name));
  if (kind != platform::PathKind::Folder && kind != platform::PathKind::Other) return false;
  if (!unreadable().insert(name).second) return true;
  const std::string what =
      kind == platform::PathKind::Folder ? "a folder" : "something that is not a file";
  platform::MsgBox("Where Tonquill keeps its file \"" + name + "\", in the folder " +
                       platform::PrefsFolder() + ", there is " + what + " of that name." + "\r\r" +
                       "Tonquill leaves it as it is and does not store that file. " +
                       "Until it is moved away, what the file would hold lasts only while " +
                       "Tonquill runs.",
                   platform::mb::Caution, "Tonquill");
  return true;
}
// A file made new reaches the disk after its save returned: a flush that failed is told with
// the next save, or at the quit.
void tellFailedFlushes() {
  for (const std::string& path : platform::TakeFailedFileSyncs())
    ReportWriteFailure(baseName(path));
}
}  // namespace

std::string PlayerSuffix() {
  int p = modVars::iCurrentPlayer;
  // Widened before the sign is turned, because negating the lowest int would overflow. Player -3
  // gets the suffix "3".
  return p == 0 ? std::string() : std::to_string(p < 0 ? -static_cast<long long>(p) : p);
}

std::string DataPath(const std::string& name) {
  return platform::PrefsFile(name);
}

bool Finish(platform::BinaryStream& s, const std::string& name) {
  const bool stored = s.Close();
  if (!stored) ReportWriteFailure(name);
  if (stored && s.Writable() && observer()) observer()(name);
  tellFailedFlushes();
  return stored;
}

// During a quit the told set is not consulted: a file whose failure was already shown earlier in
// the run is listed again in the closing message.
void ReportWriteFailure(const std::string& name) {
  // A file that could not be read was told of already, and is left as it is on purpose.
  if (unreadable().count(name) || toldInTheWay(name)) return;
  if (quitting()) {
    auto& q = notSavedAtQuit();
    if (std::find(q.begin(), q.end(), name) == q.end()) q.push_back(name);
    return;
  }
  if (!told().insert(name).second) return;
  platform::MsgBox("The file \"" + name + "\" could not be saved" + inFolder() + "." + "\r\r" +
                       "Your latest changes are kept only until you quit.",
                   platform::mb::Note, "Tonquill");
}

void ReportReadFailure(const std::string& name) {
  // The insertion here is also what later keeps ReportWriteFailure quiet about this file.
  if (toldInTheWay(name) || !unreadable().insert(name).second) return;
  platform::MsgBox("The file \"" + name + "\" in the folder " + platform::PrefsFolder() +
                       " could not be read." + "\r\r" +
                       "Tonquill goes on without what it holds and leaves the file as it is.",
                   platform::mb::Caution, "Tonquill");
}

void SaveTogether(const std::function<void()>& saves) {
  platform::SaveGroup group;
  saves();
  for (const std::string& path : group.Commit()) ReportWriteFailure(baseName(path));
  tellFailedFlushes();
}

void BeginQuit() {
  quitting() = true;
}

void TellQuitFailures() {
  platform::WaitForFileSyncs();
  tellFailedFlushes();
  std::vector<std::string> names = std::move(notSavedAtQuit());
  notSavedAtQuit().clear();
  quitting() = false;
  if (names.empty()) return;
  std::string text;
  if (names.size() == 1) {
    text = "Tonquill could not save the file \"" + names[0] + "\"" + inFolder() + " as it quit." +
           "\r\r" + "The latest changes to it are lost.";
  } else {
    text = "Tonquill could not save these files" + inFolder() + " as it quit:" + "\r";
    for (const auto& n : names) text += "\r\"" + n + "\"";
    text += std::string("\r\r") + "The latest changes to them are lost.";
  }
  platform::MsgBox(text, platform::mb::Caution, "Tonquill");
}

void ResetWriteFailureNotice() {
  platform::TakeFailedFileSyncs();  // an earlier run's
  State fresh;
  fresh.observer = std::move(observer());
  state() = std::move(fresh);
}

void ResetToStart() {
  platform::TakeFailedFileSyncs();
  state() = State{};
}

void RemoveStaleTemporaries() {
  // The saves of a game's end that a kill cut short are finished first.
  platform::FinishPendingSaves(platform::PrefsFolder());
  platform::RemoveStaleTemporaries(platform::PrefsFolder(), "TQL");
}

void SetWriteObserver(std::function<void(const std::string&)> f) {
  observer() = std::move(f);
}

int Clamp(int v, int lo, int hi) {
  // Needs lo <= hi; std::clamp is undefined otherwise.
  return std::clamp(v, lo, hi);
}

std::int64_t WholeRecordsEnd(std::int64_t length, std::int64_t recordBytes) {
  // Also keeps a zero record size out of the remainder below. With 100-byte records, a length of
  // 250 gives 200.
  if (length <= 0 || recordBytes <= 0) return 0;
  return length - length % recordBytes;
}

bool CalendarDate(double seconds) {
  if (seconds == 0 || !std::isfinite(seconds)) return false;
  const std::string text = platform::Date::FromTotalSeconds(seconds).ShortDate();
  const auto back = platform::Date::ParseShortDate(text);
  // The short date carries no time of day, so both sides are cut to whole days: 90000 and 86400
  // seconds are both day 1. A text that does not parse gives false.
  return back && std::floor(back->TotalSeconds() / 86400.0) == std::floor(seconds / 86400.0);
}

}  // namespace FileRules
