// Checks that every item of the street game's menus that carries a check mark is checkable
// from the window's opening, checked or not, so that all of them share one look: run by ctest
// as Street.MarkedMenuItemsShareOneLook; exits 1 naming each item that is not.
#include <QAction>
#include <QDir>
#include <QFile>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "games/street/frmStrazzo.h"
#include "platform/audio/AudioSink.h"
#include "platform/ui/Application.h"
#include "platform/ui/detail/Toolkit.h"
#include "tests/support/base/TempPrefsFolder.h"

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  if (!getenv("XDG_RUNTIME_DIR")) {
    const std::string dir = QDir::tempPath().toStdString() + "/tonquill-test-runtime";
    QDir().mkpath(QString::fromStdString(dir));
    QFile::setPermissions(QString::fromStdString(dir),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);
  }
  platform::InitApplication(argc, argv);
  tqtest::TempPrefsFolder prefs;
  platform::RecordingSink sink;
  frmStrazzo& w = platform::Implicit<frmStrazzo>::Get();
  std::vector<platform::MenuItem*> marked = {w.mnuStzPitchRand, w.mnuStzAnim};
  for (auto* m : w.mnuStzSpeed) marked.push_back(m);
  for (auto* m : w.mnuStzInst) marked.push_back(m);
  int failures = 0;
  for (auto* m : marked) {
    if (platform::Toolkit::Action(*m)->isCheckable()) continue;
    std::fprintf(stderr, "not checkable: %s\n", m->Text().c_str());
    ++failures;
  }
  w.Close();
  platform::FlushGraveyard();
  platform::ShutdownApplication();
  return failures == 0 ? 0 : 1;
}
