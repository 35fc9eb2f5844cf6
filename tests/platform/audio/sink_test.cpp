/*
 * Note and media requests made through the players are caught by a RecordingSink, and the tests
 * read back what it recorded. A sink becomes the current one when constructed and gives way to the
 * one before when destroyed, so it is declared ahead of the players whose requests it should see,
 * including those they make while closing. Where event times matter, the clock is replaced too,
 * and the test moves it by hand.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/audio/AudioSink.h"
#include "platform/audio/MediaPlayer.h"
#include "platform/audio/NotePlayer.h"
#include "platform/base/Clock.h"
#include "tests/platform/audio/AudioFixtures.h"

using namespace platform;

namespace {
// The clock source captures `this`, so the object must stay where it is; the destructor clears the
// source before `now` goes away. Declared first in a test, it outlasts the sink and the players.
struct FakeClock {
  std::int64_t now = 1000;
  FakeClock() {
    SetClockSource([this] { return now; });
  }
  ~FakeClock() { SetClockSource({}); }
};
}  // namespace

TEST(RecordingSink, RecordsTimePlayerInstrumentNoteAndVelocity) {
  FakeClock clock;
  RecordingSink sink;
  NotePlayer a, b;
  ASSERT_NE(a.Id(), b.Id());
  a.SetInstrument(25);
  a.PlayNote(60, 127);
  clock.now = 1250;
  b.PlayNote(64, 100);
  b.SetInstrument(0);    // clamped to 1
  b.PlayNote(64, 300);   // clamped to 127
  b.PlayNote(128, 100);  // not a note: ignored
  a.SetInstrument(200);  // clamped to 128
  a.PlayNote(60, 0);
  // Five PlayNote calls leave four events, as note 128 is dropped. SetInstrument records nothing
  // itself; its clamped value shows up in the player's next note.
  const std::vector<NoteEvent> expected = {
      {1000, a.Id(), 25, 60, 127},
      {1250, b.Id(), 1, 64, 100},
      {1250, b.Id(), 1, 64, 127},
      {1250, a.Id(), 128, 60, 0},
  };
  EXPECT_EQ(sink.Notes(), expected);
  // Note 64 was started twice without a note-off and still counts once.
  EXPECT_EQ(sink.Sounding(b.Id()), std::set<int>{64});
  EXPECT_TRUE(sink.Sounding(a.Id()).empty());
}

TEST(RecordingSink, ClosingAPlayerEndsOnlyTheNotesItStillSounds) {
  RecordingSink sink;
  int id = 0;
  {
    NotePlayer p;
    id = p.Id();
    p.PlayNote(60, 127);
    p.PlayNote(64, 127);
    p.PlayNote(67, 127);
    p.PlayNote(64, 0);
    // Empties the record but not the player's own knowledge of its notes: 60 and 67 still sound,
    // 64 has ended, so closing adds exactly two note-offs.
    sink.Clear();
  }
  ASSERT_EQ(sink.Notes().size(), 2u);
  EXPECT_EQ(sink.Notes()[0].note, 60);
  EXPECT_EQ(sink.Notes()[1].note, 67);
  for (const auto& e : sink.Notes()) EXPECT_EQ(e.velocity, 0);
  EXPECT_TRUE(sink.Sounding(id).empty());
}

TEST(RecordingSink, MediaRequestsAreRecordedWithWhetherTheFileCanPlay) {
  QTemporaryDir dir;
  const std::string wav = dir.filePath("a.wav").toStdString();
  tqtest::audio::WriteFile(wav, tqtest::audio::SineWav(440, 0.1, 22050, 0.5));
  const std::string missing = dir.filePath("none.mid").toStdString();

  RecordingSink sink;
  MediaPlayer m;
  EXPECT_TRUE(m.Play(wav));
  EXPECT_FALSE(m.Open(missing));
  m.Play();  // holds nothing: no request
  // Play(wav) records an Open and a Play, the failed Open is the third event, and the last Play
  // adds none.
  ASSERT_EQ(sink.MediaEvents().size(), 3u);
  EXPECT_EQ(sink.MediaEvents()[0].action, MediaAction::Open);
  EXPECT_TRUE(sink.MediaEvents()[0].playable);
  EXPECT_EQ(sink.MediaEvents()[1].action, MediaAction::Play);
  EXPECT_EQ(sink.MediaEvents()[1].path, wav);
  EXPECT_EQ(sink.MediaEvents()[2].path, missing);
  EXPECT_FALSE(sink.MediaEvents()[2].playable);
  EXPECT_EQ(sink.MediaEvents()[2].player, m.Id());
}

TEST(RecordingSink, RemovingTheSinkRestoresTheOneBefore) {
  RecordingSink outer;
  {
    RecordingSink inner;
    EXPECT_EQ(CurrentAudioSink(), &inner);
  }
  EXPECT_EQ(CurrentAudioSink(), &outer);
}
