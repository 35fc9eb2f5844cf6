#pragma once
// What the benchmarks that play a game by themselves share: the program opened as it starts,
// on a data folder of its own, and the processor time the process has used.
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/PictureFamilies.h"
#include "core/TQL.h"
#include "games/Registry.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSink.h"
#include "platform/audio/Engine.h"
#include "platform/base/Files.h"
#include "platform/ui/Ui.h"

namespace bench {

// User and system time of every thread so far, in seconds.
inline double CpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// The program opened offscreen unless a display is given, its notes going to sink (null: the
// synthesizer), its data in a fresh temporary folder that Close removes.
class Program {
 public:
  // False, having said why, when no folder could be made.
  bool Open(int argc, char** argv, const char* name, platform::AudioSink* sink = nullptr) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
      setenv("QT_QPA_PLATFORM", "offscreen", 0);
    platform::InitApplication(argc, argv);
    sink_ = sink;
    if (sink_) platform::SetAudioSink(sink_);
    platform::StartAudio();
    folder_ =
        (std::filesystem::temp_directory_path() / ("tq-" + std::string(name) + "-XXXXXX")).string();
    if (!mkdtemp(folder_.data())) {
      std::perror((std::string(name) + ": a temporary folder").c_str());
      return false;
    }
    platform::SetPrefsFolderOverride(folder_);
    PictureFamilies::Register();
    RegisterAllGames();
    TQL::Event_Open();
    return true;
  }
  // Until the synthesizer is up and the SoundFont loaded, so the first note is not held up.
  static void WaitForSound() {
    platform::audio::Engine::Get().WaitReady(60000);
    platform::audio::Engine::Get().WaitPreloaded(10000);
  }
  void Close() {
    if (sink_) platform::SetAudioSink(nullptr);
    platform::ShutdownApplication();
    std::filesystem::remove_all(folder_);
  }

 private:
  std::string folder_;
  platform::AudioSink* sink_ = nullptr;
};

}  // namespace bench
