// The ALSA output on alsa-lib's own devices: `null` takes frames without a sound card, and
// `file` over it keeps every frame that reached the device, so what was heard can be read back.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <thread>

#include "platform/audio/AlsaOutput.h"
#include "platform/audio/Engine.h"
#include "tests/platform/audio/AudioFixtures.h"

using namespace tqtest::audio;
using platform::audio::AlsaOutput;
using platform::audio::Engine;

namespace {

constexpr int kRate = Engine::kSampleRate;
constexpr float kAudible = 1e-3f;
constexpr float kQuiet = 1e-4f;
constexpr float kFrameUnit = 1.0f / 16777216.0f;  // a frame's number times this is exact

// A short real wait: only to see that nothing is rendered meanwhile.
void Linger() {
  std::this_thread::sleep_for(std::chrono::milliseconds(60));
}

std::string FileDevice(const std::string& path) {
  return "file:'" + path + "',raw";
}

// Stereo float frames the device has written so far.
std::uintmax_t FileFrames(const std::string& path) {
  std::error_code error;
  const std::uintmax_t bytes = std::filesystem::file_size(path, error);
  return error ? 0 : bytes / (2 * sizeof(float));
}

// Interleaved stereo floats, as the device was given them.
std::vector<float> ReadFrames(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  const std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
  std::vector<float> x(bytes.size() / sizeof(float));
  std::memcpy(x.data(), bytes.data(), x.size() * sizeof(float));
  return x;
}

// Numbers each frame it renders (left the number, right its negation) and, from the frame
// given, pauses the output; a pause may be taken back within the same call.
struct Numbering {
  AlsaOutput* out = nullptr;
  std::atomic<int> calls{0};
  std::atomic<int> pauseFrom{-1};
  std::atomic<int> undoFrom{-1};
  int next = 0;  // the rendering thread's

  static void Render(void* data, int frames, float* left, float* right) {
    auto* n = static_cast<Numbering*>(data);
    for (int i = 0; i < frames; ++i, ++n->next) {
      left[i] = static_cast<float>(n->next) * kFrameUnit;
      right[i] = -left[i];
    }
    const int pauseFrom = n->pauseFrom.load();
    if (pauseFrom >= 0 && n->next >= pauseFrom) {
      n->pauseFrom = -1;
      n->out->PauseFromRender();
      const int undoFrom = n->undoFrom.load();
      if (undoFrom >= 0 && n->next >= undoFrom) {
        n->undoFrom = -1;
        n->out->ResumeFromRender();
      }
    }
    ++n->calls;
  }
};

}  // namespace

TEST(AlsaOutput, OpensWhatTheDeviceGrantsAndNothingElseQuietly) {
  struct Case {
    const char* device;
    bool opens;
  } cases[] = {{"null", true}, {"tonquill-no-such-device", false}, {"hw:31,0", false}};
  for (const Case& c : cases) {
    Numbering n;
    testing::internal::CaptureStderr();
    auto out = AlsaOutput::Open(c.device, kRate, 128, 3, &Numbering::Render, &n);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << c.device;
    ASSERT_EQ(out != nullptr, c.opens) << c.device;
    if (!out) continue;
    const auto granted = out->GrantedLatency();
    EXPECT_NEAR(granted.bufferMs, 8.0, 0.1) << c.device;  // 3 x 128 frames at 48 kHz
    EXPECT_NEAR(granted.periodMs, 8.0 / 3, 0.1) << c.device;
    EXPECT_STREQ(out->Name(), "alsa");
    // Paused until it is first resumed: no frame is rendered.
    EXPECT_TRUE(out->Paused());
    Linger();
    EXPECT_EQ(n.calls, 0) << c.device;
  }
}

// Frames rendered before a pause and after the resume reach the device whole and in order:
// nothing of the new sound is dropped with the old queue, and nothing is rendered meanwhile.
TEST(AlsaOutput, EveryRenderedFrameReachesTheDeviceAcrossAPause) {
  QTemporaryDir dir;
  const std::string path = dir.filePath("device.raw").toStdString();
  Numbering n;
  int rendered = 0;
  {
    auto out = AlsaOutput::Open(FileDevice(path), kRate, 128, 3, &Numbering::Render, &n);
    ASSERT_TRUE(out);
    n.out = out.get();
    for (int stretch : {4800, 2000}) {
      const int until = rendered + stretch;
      n.pauseFrom = until;
      out->Resume();
      ASSERT_TRUE(WaitUntil([&] { return out->Paused() && n.pauseFrom < 0; }));
      const int calls = n.calls;
      Linger();
      EXPECT_EQ(n.calls, calls) << "rendered while paused";
      rendered = n.next;
      EXPECT_GE(rendered, until);
    }
  }  // closed: the file holds all the device was given
  const std::vector<float> x = ReadFrames(path);
  ASSERT_EQ(x.size(), 2u * static_cast<std::size_t>(rendered));
  int wrong = 0;
  for (int i = 0; i < rendered; ++i)
    wrong += x[2 * i] != static_cast<float>(i) * kFrameUnit || x[2 * i + 1] != -x[2 * i];
  EXPECT_EQ(wrong, 0);
}

// The engine takes a pause back when a note came while it decided to pause.
TEST(AlsaOutput, APauseTakenBackInTheSameCallPlaysOn) {
  Numbering n;
  auto out = AlsaOutput::Open("null", kRate, 128, 3, &Numbering::Render, &n);
  ASSERT_TRUE(out);
  n.out = out.get();
  n.undoFrom = 0;
  n.pauseFrom = 0;
  out->Resume();
  ASSERT_TRUE(WaitUntil([&] { return n.undoFrom < 0 && n.calls > 3; }));
  EXPECT_FALSE(out->Paused());
  n.pauseFrom = 0;
  ASSERT_TRUE(WaitUntil([&] { return out->Paused(); }));
}

// The whole way through the engine: a note, a rest that pauses the device, a second note.
// The device is given the second note from its first frame, and of the rest only the stretch
// of silence that decided the pause, however long the rest lasted.
TEST(AlsaOutput, TheEngineRestsWhenIdleAndResumesWithTheNotesStart) {
  QTemporaryDir dir;
  const std::string path = dir.filePath("device.raw").toStdString();
  const Engine::Options options{
      .offline = false, .alsaDevice = FileDevice(path), .soundServer = false};
  constexpr int kNote = 69, kVelocity = 100;
  {
    auto engine = Engine::Create(options);
    ASSERT_TRUE(engine->WaitReady(60000));
    const auto report = engine->Report();
    ASSERT_TRUE(report.soundFont);
    EXPECT_EQ(report.driver, "alsa");
    EXPECT_NEAR(report.grantedBufferMs, report.latencyMs, 0.1);
    EXPECT_TRUE(report.paused);
    const int channel = engine->AcquireChannel();
    for (int i = 0; i < 2; ++i) {
      engine->NoteOn(channel, 0, kNote, kVelocity, false);
      EXPECT_FALSE(engine->Report().paused);
      // Held until the device has been given the part of the note that is compared.
      const std::uintmax_t from = FileFrames(path);
      ASSERT_TRUE(WaitUntil([&] { return FileFrames(path) >= from + 8192; })) << i;
      engine->NoteOff(channel, kNote);
      ASSERT_TRUE(WaitUntil([&] { return engine->Report().paused; }));
      Linger();
    }
  }
  const std::vector<float> x = ReadFrames(path);
  std::vector<float> left(x.size() / 2), level(left.size());
  for (std::size_t i = 0; i < left.size(); ++i) {
    left[i] = x[2 * i];
    level[i] = std::max(std::fabs(x[2 * i]), std::fabs(x[2 * i + 1]));
  }

  // The same note from a fresh engine, offline.
  auto offline = Engine::Create({.offline = true});
  ASSERT_TRUE(offline->WaitReady(60000));
  offline->NoteOn(offline->AcquireChannel(), 0, kNote, kVelocity, false);
  std::vector<float> reference(8192), unused(reference.size());
  offline->Render(static_cast<int>(reference.size()), reference.data(), unused.data());

  auto onset = [](const std::vector<float>& y, std::size_t from) {
    for (std::size_t i = from; i < y.size(); ++i)
      if (std::fabs(y[i]) >= kAudible) return i;
    return y.size();
  };
  const std::size_t refOnset = onset(reference, 0);
  ASSERT_LT(refOnset, 1024u);

  const std::size_t first = onset(left, 0);
  ASSERT_LT(first, left.size());
  // The rest: from the first note's last sound above the quiet line to the second's onset.
  std::size_t quietFrom = first, second = left.size();
  for (std::size_t i = first; i < left.size(); ++i) {
    if (level[i] >= kQuiet) {
      if (i - quietFrom > static_cast<std::size_t>(kRate) / 4) {
        second = onset(left, i);
        break;
      }
      quietFrom = i;
    }
  }
  ASSERT_LT(second, left.size()) << "the second note never reached the device";
  // Half a second of quiet pauses; the pause comes within a period of it and the next note's
  // first audible sample a little into its first period.
  const std::size_t rest = second - quietFrom;
  EXPECT_GE(rest, static_cast<std::size_t>(kRate / 2));
  EXPECT_LE(rest, static_cast<std::size_t>(kRate / 2 + 4 * 128));

  for (std::size_t start : {first, second}) {
    ASSERT_LE(start + 4096, left.size());
    float worst = 0;
    for (std::size_t i = 0; i < 4096 - refOnset; ++i)
      worst = std::max(worst, std::fabs(left[start + i] - reference[refOnset + i]));
    EXPECT_LT(worst, 2e-3f) << (start == first ? "first note" : "second note");
  }
}
