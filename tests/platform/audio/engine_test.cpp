// Engines of their own without a SoundFont: audio files need none. Offline, no device.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "platform/audio/Engine.h"
#include "platform/audio/MediaFile.h"
#include "tests/platform/audio/AudioFixtures.h"

using namespace tqtest::audio;
using platform::audio::Engine;
using platform::audio::Media;
using platform::audio::OpenMedia;

namespace {

constexpr int kRate = Engine::kSampleRate;

// An empty folder makes the SoundFont search fail, yet WaitReady must still return true: ready
// means the load has ended, not that it found anything.
std::unique_ptr<Engine> EngineWithoutSoundFont(const QTemporaryDir& empty) {
  auto engine = Engine::Create({.soundFontFolder = empty.path().toStdString(), .offline = true});
  EXPECT_TRUE(engine->WaitReady(10000));
  return engine;
}

// Advances the engine by `frames` and returns the left channel only; the right one is rendered and
// dropped.
std::vector<float> Render(Engine& e, int frames) {
  std::vector<float> l(static_cast<std::size_t>(frames)), r(l.size());
  e.Render(frames, l.data(), r.data());
  return l;
}

}  // namespace

TEST(NoSoundFont, AudioFilesPlayWhileNotesStaySilent) {
  QTemporaryDir dir;
  // Capturing starts before the engine exists, and the helper waits for the load to end, so the
  // message has been written when the text is fetched.
  testing::internal::CaptureStderr();
  auto engine = EngineWithoutSoundFont(dir);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_FALSE(engine->Report().soundFont);
  EXPECT_EQ(err, "Tonquill: no General-MIDI SoundFont found; sound is off.\n");

  const int channel = engine->AcquireChannel();
  engine->NoteOn(channel, 0, 69, 100, false);
  EXPECT_LT(Peak(Render(*engine, kRate / 5)), 1e-4f);

  const std::string wav = dir.filePath("tone.wav").toStdString();
  WriteFile(wav, SineWav(440, 0.5, 48000, 0.8));
  engine->PlayMedia(OpenMedia(wav, kRate), 1);
  std::vector<float> x;
  // The first audible block ends the loop and stays in x. The measurements use the tenth of a
  // second rendered next, which lies well inside the half-second tone.
  for (int i = 0; i < 5000 && Peak(x) < 0.01f; ++i) {
    x = Render(*engine, 128);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));  // decoding runs on its own thread
  }
  const auto rest = Render(*engine, kRate / 10);
  // The tone is made with 0.8 and is expected at half of that, 0.4.
  EXPECT_NEAR(Peak(rest), 0.4f, 0.05f);
  EXPECT_NEAR(Cents(PitchHz(rest, kRate), 440.0), 0, 10);
}

// The rendering thread hands what it stops playing on; it never frees it itself.
TEST(NoSoundFont, MediaThatStopsPlayingIsFreedOffTheRenderingThread) {
  QTemporaryDir dir;
  const std::string wav = dir.filePath("long.wav").toStdString();
  WriteFile(wav, SineWav(440, 3.0, 48000, 0.8));
  for (bool byAnother : {false, true}) {
    auto engine = EngineWithoutSoundFont(dir);
    std::atomic<bool> freed{false};
    // Not atomic: it is written before the release store to `freed` and read only after an acquire
    // load has seen true.
    std::thread::id freedOn;
    {
      auto opened = OpenMedia(wav, kRate);
      ASSERT_TRUE(opened);
      // A second Media around the same clip, so that its deleter can note the thread it runs on.
      // Moving the pointer into PlayMedia leaves the test no reference that could delay the
      // freeing or do it here.
      std::shared_ptr<Media> media(new Media{opened->kind, nullptr, opened->clip}, [&](Media* m) {
        freedOn = std::this_thread::get_id();
        delete m;
        freed.store(true, std::memory_order_release);
      });
      engine->PlayMedia(std::move(media), 1);
    }
    std::atomic<bool> rendering{true};
    // Stands in for the device's thread, since an offline engine renders only when asked.
    std::thread renderer([&] {
      while (rendering) {
        Render(*engine, 128);
        std::this_thread::sleep_for(std::chrono::microseconds(500));
      }
    });
    for (int i = 0; i < 10000 && engine->LastPeak() < 0.1f; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // Not an ASSERT: returning here would destroy a thread that is still joinable, which ends the
    // program.
    EXPECT_GT(engine->LastPeak(), 0.1f) << "the file plays";
    if (byAnother)
      engine->PlayMedia(OpenMedia(wav, kRate), 2);
    else
      engine->StopMedia(1);
    for (int i = 0; i < 10000 && !freed.load(std::memory_order_acquire); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // Taken before join(), after which get_id() names no thread and the comparison below would
    // pass whatever happened.
    const std::thread::id rendererId = renderer.get_id();
    rendering = false;
    renderer.join();
    ASSERT_TRUE(freed.load(std::memory_order_acquire)) << byAnother;
    EXPECT_NE(freedOn, rendererId) << byAnother;
  }
}
