// The target egg's sound: the built-in melodies on the sequencer, and melody files named in
// the preferences, present, missing or unusable.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <set>
#include <string>

#include "core/modInputOutput.h"
#include "tests/games/street/Fixture.h"

namespace {

struct Shape {
  int notes, length, lowest, highest;
};

}  // namespace

TEST_F(StreetTest, EveryMelodyKeepsItsCountLengthAndRange) {
  frmStrazzo& w = Open();
  const std::array<Shape, 12> shapes = {{{20, 32, 48, 67},
                                         {22, 26, 45, 69},
                                         {13, 24, 43, 62},
                                         {36, 36, 34, 80},
                                         {19, 23, 40, 74},
                                         {36, 50, 46, 72},
                                         {21, 17, 54, 78},
                                         {16, 22, 38, 67},
                                         {33, 52, 37, 76},
                                         {36, 32, 38, 69},
                                         {35, 24, 46, 82},
                                         {35, 57, 55, 72}}};
  for (int p = 0; p < 12; ++p) {
    const auto& m = w.iSdMelody[p];
    const auto& s = shapes[static_cast<std::size_t>(p)];
    int end = 0;
    while (m[end][0] != -1000) ++end;
    EXPECT_EQ(end, s.notes) << p;
    EXPECT_EQ(m[end][1], s.length) << p;
    int lo = 200, hi = -200, most = 0;
    for (int r = 0; r < end; ++r) {
      const auto& row = m[r];
      lo = std::min(lo, 60 + p + row[0]);
      hi = std::max(hi, 60 + p + row[0]);
      EXPECT_LE(row[1] + row[2], s.length) << p << " row " << r;
      EXPECT_EQ(row[3], 100);
    }
    for (int t = 0; t < s.length; ++t) {
      int n = 0;
      for (int r = 0; r < end; ++r) {
        const auto& row = m[r];
        n += row[1] <= t && t < row[1] + row[2] ? 1 : 0;
      }
      most = std::max(most, n);
    }
    EXPECT_EQ(lo, s.lowest) << p;
    EXPECT_EQ(hi, s.highest) << p;
    EXPECT_LE(most, 5) << p;
    const auto& first = m[p == 11 ? 30 : 0];
    EXPECT_EQ(first[0], p == 11 ? -12 : 0) << p;
    EXPECT_EQ(first[1], 0) << p;
  }
}

TEST_F(StreetTest, TheTargetEggPlaysTheBuiltInMelodyOfThePitchToItsLastTick) {
  struct {
    int pitch;
    std::set<int> tickZero;
    int stopMs;
  } cases[] = {{7, {67, 43}, 22 * 125}, {0, {60, 48}, 32 * 125}, {11, {59}, 57 * 125}};
  for (const auto& c : cases) {
    modScores::iStzLevels[c.pitch] = 1;
    modVars::iStzCurrentPitch = c.pitch;
    frmStrazzo& w = Open();
    Type(w, platform::key::Return);
    sink.Clear();
    const auto start = clock.Now();
    Type(w, " ");  // Space before the target was heard plays it
    std::set<int> first;
    for (const auto& e : NoteOns(w))
      if (e.timeMs == start) first.insert(e.note);
    EXPECT_EQ(first, c.tickZero) << c.pitch;
    for (const auto& e : NoteOns(w)) EXPECT_EQ(e.velocity, 100);
    clock.Advance(c.stopMs - 1);
    EXPECT_TRUE(w.AnyTimersOn()) << c.pitch;
    clock.Advance(1);
    EXPECT_FALSE(w.AnyTimersOn()) << c.pitch;
    EXPECT_TRUE(sink.Sounding(w.notStrazzo.Id()).empty()) << c.pitch;
    // Asked again, the target does not reset the eggs' colouring.
    w.iEggColor[0] = c.pitch;
    Type(w, "w");
    EXPECT_EQ(w.iEggColor[0], c.pitch);
    Settle(w);
    w.Close();
    platform::FlushGraveyard();
  }
}

TEST_F(StreetTest, MelodyFilesReplaceTheirPitchAndUnusablePathsAreReset) {
  const std::string dir = prefs.path();
  const std::string good = dir + "/c-target.mid";
  // A Standard MIDI file of one note.
  const unsigned char smf[] = {'M', 'T', 'h', 'd',  0,   0,   0, 6,    0,    0,  0, 1,
                               0,   96,  'M', 'T',  'r', 'k', 0, 0,    0,    12, 0, 0x90,
                               60,  100, 96,  0x80, 60,  0,   0, 0xFF, 0x2F, 0};
  std::ofstream(good, std::ios::binary).write(reinterpret_cast<const char*>(smf), sizeof smf);
  modVars::sStzTriggers = {};
  modVars::sStzTriggers[0] = good;
  modVars::sStzTriggers[1] = dir + "/gone.wav";  // missing
  modVars::sStzTriggers[2] = "c-target.mid";     // relative: depends on where the program runs
  modVars::sStzTriggers[3] = dir;                // a folder
  frmStrazzo& w = Open();
  EXPECT_EQ(w.fTriggers[0], good);
  for (std::size_t p = 1; p < 12; ++p) {
    EXPECT_EQ(modVars::sStzTriggers[p], "XXXXX") << p;
    EXPECT_TRUE(w.fTriggers[p].empty()) << p;
  }
  // The file plays instead of the melody, on the media player, with no timer to wait on.
  Type(w, platform::key::Return);
  Type(w, "w");
  ASSERT_FALSE(sink.MediaEvents().empty());
  EXPECT_EQ(sink.MediaEvents().back().action, platform::MediaAction::Play);
  EXPECT_EQ(sink.MediaEvents().back().path, good);
  EXPECT_TRUE(NoteOns(w).empty());
  EXPECT_TRUE(w.bTargPlayed);
  EXPECT_FALSE(w.AnyTimersOn());
  // Another pitch keeps its built-in melody.
  w.GameZap(true);
  modVars::iStzCurrentPitch = 1;
  modScores::iStzLevels[1] = 1;
  Type(w, platform::key::Return);
  Type(w, "w");
  EXPECT_FALSE(NoteOns(w).empty());
  // The next save writes the paths as they now stand.
  modInputOutput::IOPrefs(true);
  const auto bytes = prefs.read("TQLPrefs6");
  const std::string text(bytes.begin(), bytes.end());
  EXPECT_NE(text.find(good), std::string::npos);
  EXPECT_EQ(text.find("gone.wav"), std::string::npos);
}

// A melody file that went away after the window opened, or that is no sound at all: the
// target egg plays the built-in melody instead, and the player is told once per file.
TEST_F(StreetTest, AMelodyFileThatCannotBePlayedGivesWayToTheBuiltInMelodyWithOneNotice) {
  const std::string gone = prefs.path() + "/later-gone.wav";
  const std::string junk = prefs.path() + "/not-a-sound.mid";
  std::ofstream(gone) << "RIFF";
  std::ofstream(junk) << "this is no melody";
  modVars::sStzTriggers = {};
  modVars::sStzTriggers[0] = gone;
  modVars::sStzTriggers[2] = junk;
  modScores::iStzLevels[2] = 1;
  frmStrazzo& w = Open();
  std::remove(gone.c_str());
  for (int pitch : {0, 2}) {
    const std::string& file = pitch == 0 ? gone : junk;
    w.GameZap(true);
    modVars::iStzCurrentPitch = pitch;
    messages.clear();
    Type(w, platform::key::Return);
    sink.Clear();
    Type(w, "w");
    EXPECT_TRUE(w.bTargPlayed);
    EXPECT_TRUE(Shows(w.cnvEggBut[0], "imgEgg13Up"));
    ASSERT_EQ(messages.count(), 1u) << file;
    EXPECT_EQ(messages.last().text, "The melody file \"" + file +
                                        "\" could not be played.\n\nThe game plays its own "
                                        "melody for this pitch instead.");
    EXPECT_EQ(messages.last().icon, platform::MsgIcon::Caution);
    EXPECT_EQ(messages.last().title, "Absolute Pitch Strazzo");
    // The pitch's own melody, from its first tick.
    std::set<int> first;
    for (const auto& e : NoteOns(w))
      if (e.timeMs == clock.Now()) first.insert(e.note);
    EXPECT_EQ(first, pitch == 0 ? (std::set<int>{60, 48}) : (std::set<int>{62, 50, 47, 43}));
    Settle(w);
    // Asked again: the melody again, without a second notice.
    sink.Clear();
    Type(w, "w");
    EXPECT_FALSE(NoteOns(w).empty());
    EXPECT_EQ(messages.count(), 1u);
    Settle(w);
  }
  EXPECT_EQ(modVars::sStzTriggers[2], junk);  // the stored path is kept
}
