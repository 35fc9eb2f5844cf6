// The real sound path, rendered offline from the real SoundFont: no device is opened.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QTemporaryDir>
#include <chrono>
#include <memory>
#include <thread>

#include "platform/audio/Engine.h"
#include "platform/audio/MediaPlayer.h"
#include "platform/audio/NotePlayer.h"
#include "tests/platform/audio/AudioFixtures.h"

using namespace platform;
using namespace tqtest::audio;
using platform::audio::Engine;

namespace {

constexpr int kRate = Engine::kSampleRate;
constexpr float kSilent = 1e-3f;

std::unique_ptr<NotePlayer> gEarly;  // asked for a note before the SoundFont was loaded
// Sampled just before the early note is played; when false, the load test has nothing to prove and
// skips.
bool gEarlyDuringLoad = false;

// Starts the offline engine once for the program, with one note asked for during the load.
class OfflineAudio : public ::testing::Environment {
 public:
  // Offline mode is chosen before the first Get(). The early note is requested before WaitReady,
  // because afterwards it would be an ordinary note.
  void SetUp() override {
    Engine::SetOffline();
    Engine::Get();
    gEarly = std::make_unique<NotePlayer>();
    gEarly->SetInstrument(74);
    gEarlyDuringLoad = !Engine::Get().Report().ready;
    gEarly->PlayNote(69, 100);
    ASSERT_TRUE(Engine::Get().WaitReady(60000));
    ASSERT_TRUE(Engine::Get().Report().soundFont);
  }
  // Lets the player go here and not during static destruction, whose order across source files is
  // not fixed. It is already null if Settle has run.
  void TearDown() override { gEarly.reset(); }
};
// Registered during static initialization, so it is in place before the tests run; GoogleTest owns
// and deletes the environment.
const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new OfflineAudio);

// Moves the one engine that all these tests share forward by `seconds` and returns the left
// channel. Whatever a test leaves sounding is therefore heard by the next Render, in whichever
// test that is.
std::vector<float> Render(double seconds) {
  const int frames = static_cast<int>(seconds * kRate);
  std::vector<float> l(static_cast<std::size_t>(frames)), r(l.size());
  Engine::Get().Render(frames, l.data(), r.data());
  return l;
}

// Renders until the output is silent (release and reverb tails included).
void Settle() {
  // The early player would otherwise hold its note and the output might not fall silent. This is
  // also why the load test has to run before anything calls Settle.
  gEarly.reset();
  // Gives up after 100 blocks of 0.05 s, five seconds of sound, without reporting a failure.
  for (int i = 0; i < 100 && Peak(Render(0.05)) >= 1e-4f; ++i) {
  }
}

// Renders until sound starts (decoding runs on its own thread), then `seconds` from there.
std::vector<float> RenderFromOnset(double seconds) {
  // The block in which sound starts is kept, so the result is 128 frames longer than `seconds` and
  // the onset lies somewhere in those first 128. If nothing sounds in 2000 tries the result is
  // empty.
  for (int i = 0; i < 2000; ++i) {
    std::vector<float> block = Render(128.0 / kRate);
    if (Peak(block) >= kSilent) {
      std::vector<float> rest = Render(seconds);
      block.insert(block.end(), rest.begin(), rest.end());
      return block;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return {};
}

// Starts from silence so that only this note is measured. It returns with the release still to be
// rendered, which the Settle of the next call takes care of.
std::vector<double> NoteSpectrum(NotePlayer& p, int note) {
  Settle();
  p.PlayNote(note, 100);
  Render(0.05);  // past the attack
  auto s = Spectrum(Render(8192.0 / kRate));
  p.PlayNote(note, 0);
  return s;
}

// Each test starts from silence, since the engine outlives them all. The load test is deliberately
// not on this fixture: SetUp would drop the early note before it could be heard.
class SoundPath : public ::testing::Test {
 protected:
  void SetUp() override { Settle(); }
  QTemporaryDir dir;
  std::string Path(const char* name) { return dir.filePath(name).toStdString(); }
};

}  // namespace

// First in this suite: renders the note the environment asked for during the load.
TEST(SoundPathLoad, ANoteAskedForDuringTheLoadSoundsOnceItIsReady) {
  if (!gEarlyDuringLoad) GTEST_SKIP() << "the SoundFont was loaded before the note";
  const auto x = Render(0.25);
  EXPECT_GT(Peak(x), 0.01f);
  // Pitch is measured from frame 2048 on, past the attack. The tolerance of 25 cents is a quarter
  // of a semitone.
  EXPECT_NEAR(Cents(PitchHz({x.begin() + 2048, x.end()}, kRate), 440.0), 0, 25);
}

TEST_F(SoundPath, ANoteSoundsAtItsPitch) {
  NotePlayer p;
  p.SetInstrument(74);  // flute: a clear fundamental (the piano's samples run sharp)
  for (int note : {45, 60, 69, 81}) {
    Settle();
    p.PlayNote(note, 100);
    const auto x = Render(0.2);
    p.PlayNote(note, 0);
    EXPECT_GT(Peak(x), 0.01f) << note;
    EXPECT_NEAR(Cents(PitchHz({x.begin() + 2048, x.end()}, kRate), NoteHz(note)), 0, 25) << note;
  }
}

TEST_F(SoundPath, ANoteStopsAfterItsNoteOffAndRelease) {
  NotePlayer p;
  p.SetInstrument(20);  // church organ: holds until released
  p.PlayNote(60, 100);
  const auto held = Render(1.5);
  // Only the last 4800 frames count, here and in the tests below: first to show that the note is
  // still held, then that release and reverb have died away.
  EXPECT_GT(Peak(held, held.size() - 4800), 0.01f) << "the organ still sounds while held";
  p.PlayNote(60, 0);
  const auto after = Render(3.0);
  EXPECT_LT(Peak(after, after.size() - 4800), kSilent);
}

TEST_F(SoundPath, ClosingAPlayerSilencesItsNotes) {
  auto p = std::make_unique<NotePlayer>();
  p->SetInstrument(20);
  p->PlayNote(60, 100);
  p->PlayNote(67, 100);
  Render(0.2);
  // No note-off was sent for either note, so ending them is left to the player's destructor.
  p.reset();
  const auto after = Render(3.0);
  EXPECT_LT(Peak(after, after.size() - 4800), kSilent);
}

TEST_F(SoundPath, PlayersOnDifferentInstrumentsStayApart) {
  NotePlayer piano, square;
  square.SetInstrument(81);
  const auto pianoAlone = NoteSpectrum(piano, 69);
  const auto squareAlone = NoteSpectrum(square, 69);
  // If the two sounds were alike, the comparisons below would pass or fail without saying anything
  // about the channels.
  ASSERT_LT(Similarity(pianoAlone, squareAlone), 0.8) << "the measure tells them apart";
  // Program changes on the other player, away and back, must leave the piano's channel as it was.
  square.SetInstrument(82);
  square.SetInstrument(81);
  const auto pianoAgain = NoteSpectrum(piano, 69);
  EXPECT_GT(Similarity(pianoAgain, pianoAlone), 0.95);
  EXPECT_LT(Similarity(pianoAgain, squareAlone), 0.8);
}

TEST_F(SoundPath, PlayersBeyondTheChannelCountStillSound) {
  std::vector<std::unique_ptr<NotePlayer>> players;
  // `<=` makes one player more than there are channels.
  for (int i = 0; i <= Engine::kNoteChannels; ++i)
    players.push_back(std::make_unique<NotePlayer>());
  for (auto& p : players) {  // each takes its channel at its first note
    // Velocity 1 and an immediate note-off: enough to claim a channel, and soon gone.
    p->PlayNote(30, 1);
    p->PlayNote(30, 0);
  }
  Settle();
  // The last player, which had to share, now changes its instrument and must still sound at the
  // right pitch.
  players.back()->SetInstrument(74);
  players.back()->PlayNote(69, 100);
  const auto x = Render(0.2);
  EXPECT_GT(Peak(x), 0.01f);
  EXPECT_NEAR(Cents(PitchHz({x.begin() + 2048, x.end()}, kRate), 440.0), 0, 25);
}

// More players than channels: players share a channel, and one player's note-off must not
// end the same note of another player on it.
TEST_F(SoundPath, ANoteOffOnASharedChannelEndsOnlyItsOwnPlayersNote) {
  std::vector<std::unique_ptr<NotePlayer>> players;
  for (int i = 0; i <= Engine::kNoteChannels; ++i) {
    players.push_back(std::make_unique<NotePlayer>());
    players.back()->SetInstrument(20);  // church organ: holds until released
    players.back()->PlayNote(60, 100);  // the last one shares its channel with another
  }
  Render(0.2);
  // Stops at the last player but one; the last is left holding its note.
  for (std::size_t i = 0; i + 1 < players.size(); ++i) players[i]->PlayNote(60, 0);
  const auto held = Render(3.0);
  EXPECT_GT(Peak(held, held.size() - 4800), 0.01f) << "the last player's note still sounds";
  players.back()->PlayNote(60, 0);
  const auto after = Render(3.0);
  EXPECT_LT(Peak(after, after.size() - 4800), kSilent) << "and every note has ended";
}

TEST_F(SoundPath, AMidiFilePlaysOnChannelsOfItsOwn) {
  NotePlayer piano;  // the first free channel: 0, as the file's
  const auto pianoAlone = NoteSpectrum(piano, 69);
  Settle();
  const std::string mid = Path("tune.mid");
  // Programs in a MIDI file count from 0 while SetInstrument counts from 1, so 80 here is the
  // instrument 81 used above.
  WriteFile(mid, OneNoteMidi(80, 57, 240));  // square lead, A3 for a quarter second
  MediaPlayer m;
  ASSERT_TRUE(m.Open(mid));
  m.Play();
  const auto x = RenderFromOnset(0.15);
  EXPECT_GT(Peak(x), 0.01f);
  // Note 57 is an octave below A 220's upper neighbour at 440 Hz, so 220 Hz is expected; hearing
  // the piano's 69 instead would be 1200 cents off.
  EXPECT_NEAR(Cents(PitchHz({x.begin() + 1024, x.end()}, kRate), NoteHz(57)), 0, 25);
  const auto tail = Render(3.0);
  EXPECT_LT(Peak(tail, tail.size() - 4800), kSilent) << "the file ends and does not loop";
  const auto pianoAfter = NoteSpectrum(piano, 69);
  EXPECT_GT(Similarity(pianoAfter, pianoAlone), 0.95) << "the file's program change stays out";
}

TEST_F(SoundPath, AStoppedMidiFileFallsSilentAndPlaysAgainFromItsStart) {
  const std::string mid = Path("long.mid");
  // 240 ticks last a quarter second in these files, so 960 * 4 ticks last four.
  WriteFile(mid, OneNoteMidi(19, 60, 960 * 4));  // church organ, four seconds
  MediaPlayer m;
  ASSERT_TRUE(m.Open(mid));
  for (int round = 0; round < 2; ++round) {
    m.Play();
    const auto x = RenderFromOnset(0.5);
    EXPECT_NEAR(Cents(PitchHz({x.begin() + 4800, x.end()}, kRate), NoteHz(60)), 0, 25) << round;
    m.Stop();
    // About half a second has played, and 3 s more end at 3.5 s, inside the four-second note.
    // Silence there comes from Stop, not from the file running out.
    const auto tail = Render(3.0);
    EXPECT_LT(Peak(tail, tail.size() - 4800), kSilent) << round;
  }
}

TEST_F(SoundPath, AWavFilePlaysOnceAtItsPitch) {
  const std::string wav = Path("tone.wav");
  WriteFile(wav, SineWav(330, 0.3, 22050, 0.8));  // another rate than the output's
  MediaPlayer m;
  ASSERT_TRUE(m.Open(wav));
  m.Play();
  const auto x = RenderFromOnset(0.6);
  // At 48000 frames a second the 0.3 s tone is 14400 frames. It starts within the first block of
  // 128, so it is over before frame 14528, and the silence check can begin at 14600.
  ASSERT_GT(x.size(), 14400u);
  EXPECT_NEAR(Peak(x, 0, 12000), 0.4f, 0.05f);
  EXPECT_NEAR(Cents(PitchHz({x.begin() + 1000, x.begin() + 9000}, kRate), 330.0), 0, 10);
  EXPECT_LT(Peak(x, 14600), 1e-4f) << "no looping";
  m.Play();  // again from the start
  EXPECT_NEAR(Peak(RenderFromOnset(0.1)), 0.4f, 0.05f);
}

TEST_F(SoundPath, OpeningAnotherFileStopsTheOneBefore) {
  const std::string wav = Path("long.wav");
  WriteFile(wav, SineWav(440, 2.0, 48000, 0.8));
  MediaPlayer m;
  ASSERT_TRUE(m.Play(wav));
  EXPECT_GT(Peak(RenderFromOnset(0.1)), 0.3f);
  // A failed Open still gives up the file held before. The silence check covers the whole next
  // tenth of a second, so the sound has to be cut at once, long before the 2 s tone would end.
  EXPECT_FALSE(m.Open(Path("missing.wav")));
  EXPECT_FALSE(m.HasMedia());
  EXPECT_LT(Peak(Render(0.1)), 1e-4f);
}

TEST_F(SoundPath, OnlyRegularReadableMediaFilesAreOpened) {
  WriteFile(Path("ok.wav"), SineWav(440, 0.1, 44100, 0.5));
  WriteFile(Path("ok.mid"), OneNoteMidi(0, 60, 240));
  WriteFile(Path("empty.wav"), {});
  WriteFile(Path("text.wav"), {'h', 'e', 'l', 'l', 'o', '\n'});
  auto midi = OneNoteMidi(0, 60, 240);
  WriteFile(Path("cut.mid"), {midi.begin(), midi.end() - 6});
  // Bytes 10 and 11 of a MIDI header hold the track count, high byte first.
  midi[11] = 0;  // no tracks
  WriteFile(Path("notracks.mid"), midi);
  // Opening a pipe for reading normally blocks until someone writes; an Open that did so would
  // hang the test instead of failing it.
  ASSERT_EQ(mkfifo(Path("pipe").c_str(), 0600), 0);
  struct Case {
    std::string path;
    bool playable;
  };
  const Case cases[] = {
      {Path("ok.wav"), true},
      {Path("ok.mid"), true},
      {Path("missing.wav"), false},
      {dir.path().toStdString(), false},
      {"ok.wav", false},
      {"/dev/null", false},
      {Path("pipe"), false},
      {Path("empty.wav"), false},
      {Path("text.wav"), false},
      {Path("cut.mid"), false},
      {Path("notracks.mid"), false},
      {"", false},
  };
  MediaPlayer m;
  // One player takes all cases in turn, so the first refusal comes while ok.mid is held and must
  // also clear HasMedia.
  for (const Case& c : cases) {
    EXPECT_EQ(m.Open(c.path), c.playable) << c.path;
    EXPECT_EQ(m.HasMedia(), c.playable) << c.path;
  }
}

TEST(SoundFont, TheFirstOfTheKnownNamesIsTaken) {
  // `expected` is null where no known name is present, and FindSoundFont then returns an empty
  // string.
  struct Case {
    std::vector<const char*> present;
    const char* expected;
  };
  const Case cases[] = {
      {{"default-GM.sf2", "FluidR3_GM.sf2", "TimGM6mb.sf2"}, "default-GM.sf2"},
      {{"FluidR3_GM.sf2", "TimGM6mb.sf2"}, "FluidR3_GM.sf2"},
      {{"TimGM6mb.sf2", "other.sf2"}, "TimGM6mb.sf2"},
      {{"other.sf2"}, nullptr},
  };
  for (const Case& c : cases) {
    QTemporaryDir dir;
    // One byte is content enough: the choice goes by name and not by what the file holds.
    for (const char* name : c.present) WriteFile(dir.filePath(name).toStdString(), {1});
    const std::string found = platform::audio::FindSoundFont(dir.path().toStdString());
    EXPECT_EQ(found, c.expected ? dir.filePath(c.expected).toStdString() : "");
  }
  QTemporaryDir dir;  // a folder by a known name is no SoundFont
  ASSERT_EQ(mkdir(dir.filePath("default-GM.sf2").toStdString().c_str(), 0700), 0);
  WriteFile(dir.filePath("TimGM6mb.sf2").toStdString(), {1});
  EXPECT_EQ(platform::audio::FindSoundFont(dir.path().toStdString()),
            dir.filePath("TimGM6mb.sf2").toStdString());
}
