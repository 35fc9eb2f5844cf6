// One QApplication for every test program, offscreen unless told otherwise.
#include <gtest/gtest.h>
#include <QApplication>
#include <QDir>

#include <cstdlib>
#include <string>

#include "platform/base/AppEnd.h"

#ifdef TQ_TEST_SILENT_AUDIO
#include "platform/audio/AudioSink.h"
#endif

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  if (!getenv("XDG_RUNTIME_DIR")) {
    std::string dir = QDir::tempPath().toStdString() + "/tonquill-test-runtime";
    QDir().mkpath(QString::fromStdString(dir));
    QFile::setPermissions(QString::fromStdString(dir),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);
  }
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
#ifdef TQ_TEST_SILENT_AUDIO
  // Windows create note players; no test outside the sound layer loads the synthesizer.
  platform::RecordingSink silent;
#endif
  ::testing::InitGoogleTest(&argc, argv);
  int result = RUN_ALL_TESTS();
  // Pictures and texts still being drawn ahead use fonts: let them finish while the
  // application lives.
  platform::FinishBeforeApplicationEnds();
  return result;
}
