// Sound that comes back: the output goes away under the engine (its server killed, restarted)
// and the next note after it is back sounds again. First with an output of the test's own,
// then with a private PulseAudio server that is killed and started again.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sched.h>

#include <QTemporaryDir>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio/Engine.h"
#include "tests/platform/audio/AudioFixtures.h"

extern char** environ;

using namespace tqtest::audio;
using platform::audio::Engine;
using platform::audio::Output;

namespace {

constexpr int kRate = Engine::kSampleRate;
constexpr float kAudible = 1e-3f;

// The stand-in for a sound server: while it is up, outputs open; the test pulls their frames.
struct FakeServer {
  struct Stream : Output {
    Stream(RenderFn r, void* d) : render(r), data(d) {}
    void PauseFromRender() override { paused = true; }
    void ResumeFromRender() override { paused = false; }
    void Resume() override { paused = false; }
    bool Paused() const override { return paused; }
    bool Lost() const override { return lost; }
    Granted GrantedLatency() override { return {}; }
    long Underruns() const override { return 0; }
    const char* Name() const override { return "fake"; }
    int QueueFrames() const override { return queueFrames; }
    int queueFrames = 0;  // grown, as after underruns
    // As the sound server's stream: asks with rendering held (the test renders on its own
    // thread only between calls), and keeps what it was told.
    void DropQueuedSilence(bool (*silent)(void*), void* d) override { drops.push_back(silent(d)); }
    std::vector<bool> drops;
    // What the server would play next: nothing while paused or gone.
    std::vector<float> Pull(int frames) {
      std::vector<float> l(static_cast<std::size_t>(frames)), r(l.size());
      if (!paused && !lost) {
        for (int done = 0; done < frames; done += 128)
          render(data, std::min(128, frames - done), l.data() + done, r.data() + done);
      }
      return l;
    }
    RenderFn render;
    void* data;
    std::atomic<bool> paused{true};
    std::atomic<bool> lost{false};
  };

  std::atomic<bool> up{true};
  std::atomic<int> opens{0};  // every attempt
  std::mutex m;
  Stream* current = nullptr;  // the last one opened; the engine owns it

  std::unique_ptr<Output> Open(Output::RenderFn render, void* data) {
    ++opens;
    if (!up) return nullptr;
    auto s = std::make_unique<Stream>(render, data);
    std::lock_guard lock(m);
    current = s.get();
    return s;
  }
  Stream* Current() {
    std::lock_guard lock(m);
    return current;
  }
  void GoAway() {
    up = false;
    std::lock_guard lock(m);
    if (current) current->lost = true;
    current = nullptr;
  }
  // An engine whose every output is opened here.
  std::unique_ptr<Engine> NewEngine() {
    return Engine::Create(
        {.offline = false, .soundServer = false, .openOutput = [this](Output::RenderFn r, void* d) {
           return Open(r, d);
         }});
  }
};

// An engine on the stand-in server, its instruments loaded, with a channel of its own.
class SoundComesBack : public ::testing::Test {
 protected:
  void SetUp() override {
    engine = server.NewEngine();
    ASSERT_TRUE(engine->WaitReady(60000));
    if (!engine->Report().soundFont) GTEST_SKIP() << "no General-MIDI SoundFont installed";
    ASSERT_TRUE(engine->WaitPreloaded(10000));
    channel = engine->AcquireChannel();
  }

  FakeServer server;
  std::unique_ptr<Engine> engine;
  int channel = 0;
};

}  // namespace

TEST_F(SoundComesBack, TheNextNoteAfterTheServerIsBackSoundsAndNothingStaleWithIt) {
  engine->NoteOn(channel, 0, 69, 100, false);
  ASSERT_NE(server.Current(), nullptr);
  EXPECT_GT(Peak(server.Current()->Pull(kRate / 10)), kAudible) << "plays at first";
  engine->NoteOff(channel, 69);

  // Gone: a note meanwhile finds no server, and is not kept to sound later.
  server.GoAway();
  engine->NoteOn(channel, 0, 48, 100, false);
  ASSERT_TRUE(WaitUntil([&] { return server.opens == 2 && !engine->HasDevice(); }));
  engine->NoteOff(channel, 48);

  // Back: the next note opens the output again and is heard from its start, alone.
  server.up = true;
  engine->NoteOn(channel, 0, 81, 100, false);
  ASSERT_TRUE(WaitUntil([&] { return server.Current() != nullptr && engine->HasDevice(); }));
  const std::vector<float> back = server.Current()->Pull(kRate / 4);
  EXPECT_GT(Peak(back, 0, 256), kAudible) << "heard from its first period";
  EXPECT_NEAR(Cents(PitchHz(back, kRate), NoteHz(81)), 0, 30) << "only the note asked now";
  EXPECT_EQ(server.opens, 3);

  // Nothing stuck: once it ends, the output rests again, and the next note wakes it.
  engine->NoteOff(channel, 81);
  ASSERT_TRUE(WaitUntil([&] {
    server.Current()->Pull(1024);
    return server.Current()->Paused();
  }));
  engine->NoteOn(channel, 0, 69, 100, false);
  EXPECT_GT(Peak(server.Current()->Pull(kRate / 10)), kAudible);
  engine->NoteOff(channel, 69);
  EXPECT_EQ(server.opens, 3) << "a playing output is not opened again";
}

// A note on a playing output does not wait behind the silence queued before it; what still
// sounds is never dropped.
TEST_F(SoundComesBack, ANoteOnAPlayingOutputDropsOnlyQueuedSilence) {
  engine->NoteOn(channel, 0, 69, 100, false);  // resumes a paused output: nothing to drop
  FakeServer::Stream* s = server.Current();
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(s->drops.empty());
  s->Pull(kRate / 10);
  engine->NoteOn(channel, 0, 72, 100, false);  // over a sounding note
  s->Pull(kRate / 10);
  engine->NoteOff(channel, 69);
  engine->NoteOff(channel, 72);
  // Quiet again but still playing: only silence is queued.
  for (int i = 0; i < 200 && engine->LastPeak() >= kAudible; ++i) s->Pull(1024);
  s->Pull(1024);
  ASSERT_FALSE(s->Paused());
  engine->NoteOn(channel, 0, 76, 100, false);
  EXPECT_EQ(s->drops, (std::vector<bool>{false, true}));
  EXPECT_GT(Peak(s->Pull(256)), kAudible) << "the note from the first block on";
  engine->NoteOff(channel, 76);
}

// Grown after underruns, the queue holds more than the configured length: a note drops it only
// once that much was rendered below the audible line, never the tail of what sounded before.
TEST_F(SoundComesBack, ANoteDropsAGrownQueueOnlyOnceAllOfItIsSilence) {
  constexpr int kGrown = 4 * 384;
  engine->NoteOn(channel, 0, 69, 100, false);
  FakeServer::Stream* s = server.Current();
  ASSERT_NE(s, nullptr);
  s->queueFrames = kGrown;
  s->Pull(kRate / 10);
  engine->NoteOff(channel, 69);
  auto quietFor = [&](int frames) {
    for (int i = 0; i < 2000 && engine->LastPeak() >= kAudible; ++i) s->Pull(128);
    s->Pull(frames - 128);  // the first quiet block is the last pulled above
  };
  quietFor(kGrown - 128);  // more than the configured length, less than the grown queue
  ASSERT_FALSE(s->Paused());
  engine->NoteOn(channel, 0, 72, 100, false);
  EXPECT_EQ(s->drops, (std::vector<bool>{false})) << "part of the queue may still sound";
  s->Pull(kRate / 10);
  engine->NoteOff(channel, 72);
  quietFor(kGrown);
  ASSERT_FALSE(s->Paused());
  engine->NoteOn(channel, 0, 76, 100, false);
  EXPECT_EQ(s->drops, (std::vector<bool>{false, true}));
  EXPECT_GT(Peak(s->Pull(256)), kAudible) << "the note from the first block on";
  engine->NoteOff(channel, 76);
}

namespace {

// A PulseAudio server of the test's own, with a null sink, on a socket in a private folder.
class PrivatePulse {
 public:
  explicit PrivatePulse(const QTemporaryDir& dir) : dir_(dir.path().toStdString()) {
    socket_ = dir_ + "/pulse.sock";
  }
  ~PrivatePulse() { Kill(); }
  static bool Installed() { return access("/usr/bin/pulseaudio", X_OK) == 0; }
  std::string Server() const { return "unix:" + socket_; }

  bool Start() {
    const std::string run = dir_ + "/run", state = dir_ + "/state";
    std::vector<std::string> env = {
        "XDG_RUNTIME_DIR=" + run, "PULSE_RUNTIME_PATH=" + run + "/pulse",
        "PULSE_STATE_PATH=" + state, "HOME=" + dir_, "PATH=/usr/bin:/bin"};
    std::filesystem::create_directories(run + "/pulse");
    std::filesystem::create_directories(state);
    std::filesystem::permissions(run, std::filesystem::perms::owner_all);
    std::vector<std::string> args = {
        "/usr/bin/pulseaudio",
        "-n",
        "--daemonize=no",
        "--exit-idle-time=-1",
        "--use-pid-file=no",
        "--disallow-exit",
        "--log-target=stderr",
        "--load=module-null-sink sink_name=tq_null rate=48000",
        "--load=module-native-protocol-unix socket=" + socket_ + " auth-anonymous=1"};
    std::vector<char*> argv, envp;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
    const int rc = posix_spawn(&pid_, argv[0], &fa, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&fa);
    if (rc != 0) return false;
    return WaitUntil([&] { return Answers(); }, 20000);
  }
  void Kill() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = 0;
    unlink(socket_.c_str());
  }

 private:
  bool Answers() const {
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    std::snprintf(a.sun_path, sizeof a.sun_path, "%s", socket_.c_str());
    const bool ok = connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    close(fd);
    return ok;
  }
  std::string dir_, socket_;
  pid_t pid_ = 0;
};

bool HeardAfter(Engine& engine, int channel, int note, int waitMs = 5000) {
  engine.ArmProbe();
  engine.NoteOn(channel, 0, note, 100, false);
  const bool heard = WaitUntil([&] { return engine.ProbeResult().has_value(); }, waitMs);
  engine.NoteOff(channel, note);
  return heard;
}

// PULSE_SERVER names the server for the test's lifetime, and is put back after it.
class ServerNamed {
 public:
  explicit ServerNamed(const std::string& server) {
    if (const char* was = std::getenv("PULSE_SERVER")) saved_ = was;
    setenv("PULSE_SERVER", server.c_str(), 1);
  }
  ~ServerNamed() {
    if (saved_)
      setenv("PULSE_SERVER", saved_->c_str(), 1);
    else
      unsetenv("PULSE_SERVER");
  }
  ServerNamed(const ServerNamed&) = delete;
  ServerNamed& operator=(const ServerNamed&) = delete;

 private:
  std::optional<std::string> saved_;
};

}  // namespace

// A server of the test's own, never the desktop's, named for the test; where there is no
// pulseaudio program to start one (a PipeWire desktop), the test says so rather than pass unseen.
class OwnServer : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!PrivatePulse::Installed())
      GTEST_SKIP() << "no /usr/bin/pulseaudio to start a private server with (CI installs it)";
    ASSERT_TRUE(pulse.Start());
    named.emplace(pulse.Server());
  }
  // An engine on that server (the ALSA fallback pointed at no device).
  static std::unique_ptr<Engine> Ready() {
    auto engine = Engine::Create({.offline = false, .alsaDevice = "tq-no-such-device"});
    EXPECT_TRUE(engine->WaitReady(60000));
    return engine;
  }

  QTemporaryDir dir;
  PrivatePulse pulse{dir};
  std::optional<ServerNamed> named;
};
TEST_F(OwnServer, SoundComesBackAfterTheServerIsKilledAndStartedAgain) {
  {
    auto engine = Ready();
    if (!engine->Report().soundFont) GTEST_SKIP() << "no General-MIDI SoundFont installed";
    ASSERT_EQ(engine->Report().driver, "pulseaudio");
    ASSERT_TRUE(engine->WaitPreloaded(10000));
    const int channel = engine->AcquireChannel();
    EXPECT_TRUE(HeardAfter(*engine, channel, 69)) << "before the server goes";

    pulse.Kill();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_FALSE(HeardAfter(*engine, channel, 60, 300)) << "no server, no sound";
    ASSERT_TRUE(pulse.Start());
    std::this_thread::sleep_for(std::chrono::milliseconds(100));  // an earlier attempt ends
    EXPECT_TRUE(HeardAfter(*engine, channel, 72)) << "the next note after it is back";
    EXPECT_TRUE(WaitUntil([&] { return engine->Report().paused; })) << "rests again when quiet";
    EXPECT_TRUE(HeardAfter(*engine, channel, 76));
  }
}

namespace {

// Every thread of this process that runs at a realtime policy, by name.
std::vector<std::string> RealtimeThreads() {
  std::vector<std::string> names;
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
    const int policy =
        sched_getscheduler(std::stoi(task.path().filename().string())) & ~SCHED_RESET_ON_FORK;
    if (policy != SCHED_RR && policy != SCHED_FIFO) continue;
    std::string name;
    std::getline(std::ifstream(task.path() / "comm"), name);
    names.push_back(name);
  }
  return names;
}

}  // namespace

// The thread raised is the one that renders, never the one that opened the stream (which goes
// on loading instruments).
TEST_F(OwnServer, OnlyTheServerConnectionsRenderingThreadIsMadeRealtime) {
  {
    auto engine = Ready();
    const auto report = engine->Report();
    ASSERT_EQ(report.driver, "pulseaudio");
    EXPECT_NE(report.priority, "");
    if (report.priority.rfind("realtime", 0) == 0)
      EXPECT_EQ(RealtimeThreads(), std::vector<std::string>{"tonquill-sound"});
    else
      EXPECT_TRUE(RealtimeThreads().empty()) << report.priority;
  }
}
