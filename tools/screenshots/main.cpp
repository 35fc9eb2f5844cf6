// Grabs the program's windows in their main states (the launcher and its dialogs, every game
// and its dialogs) offscreen to PNG files in a folder: screenshots DIR. The windows are driven
// as the window tests drive them (tests/support: a fresh preferences folder, virtual time, no
// sound), one set per game; GoogleTest's options pick sets (--gtest_filter='Frog*').
#include <gtest/gtest.h>
#include <QApplication>
#include <QDir>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/audio/AudioSink.h"
#include "platform/base/AppEnd.h"
#include "tools/screenshots/Shots.h"

namespace {
std::string dir;
}

const std::string& shots::Dir() {
  return dir;
}

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  if (!getenv("XDG_RUNTIME_DIR")) {
    const std::string runtime = QDir::tempPath().toStdString() + "/tonquill-test-runtime";
    QDir().mkpath(QString::fromStdString(runtime));
    QFile::setPermissions(QString::fromStdString(runtime),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
  }
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  platform::RecordingSink silent;  // windows create note players; nothing sounds
  GTEST_FLAG_SET(brief, true);
  ::testing::InitGoogleTest(&argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: screenshots DIR [--gtest_filter=...]\n");
    return 2;
  }
  if (!QDir().mkpath(QString::fromLocal8Bit(argv[1]))) {
    std::fprintf(stderr, "screenshots: cannot make the folder %s\n", argv[1]);
    return 1;
  }
  dir = QDir(QString::fromLocal8Bit(argv[1])).absolutePath().toStdString();
  const int result = RUN_ALL_TESTS();
  platform::FinishBeforeApplicationEnds();
  const int pngs =
      static_cast<int>(QDir(QString::fromStdString(dir)).entryList({"*.png"}, QDir::Files).size());
  std::printf("%d PNG files in %s\n", pngs, dir.c_str());
  return result;
}
