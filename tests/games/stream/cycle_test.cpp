// The window and its game cycle: opened from the launcher, a whole stream played, answered,
// launched and won; the buttons that refuse; cancel.
#include <gtest/gtest.h>

#include "launcher/frmMain.h"
#include "tests/games/stream/Fixture.h"

using platform::Picture;

namespace {

// Presses a button and lets go again at once; whether the button took the press.
bool Pressed(platform::Canvas& c) {
  tqtest::Press(c, 5, 5);
  const bool taken = c.PressTaken();
  tqtest::Release(5, 5);
  return taken;
}

}  // namespace

TEST_F(StreamTest, TheLaunchersKeyNOpensTheWindowAtTheHighestLevelReached) {
  modVars::iPlimLevel = 8;
  modInputOutput::IOPlimmer(true);
  modVars::iPlimLevel = 0;
  frmMain& launcher = platform::Implicit<frmMain>::Get();
  tqtest::TypeChar(launcher, "N");
  ASSERT_TRUE(platform::Implicit<frmPlimmer>::Exists());
  frmPlimmer& w = *platform::Implicit<frmPlimmer>::Peek();
  EXPECT_FALSE(launcher.Visible());
  EXPECT_TRUE(w.Visible());
  EXPECT_EQ(w.Width(), 950);
  EXPECT_EQ(w.Height(), 665);
  EXPECT_EQ(w.Title(), "Plimmer");
  tqtest::ExpectPicturesFit(w);
  EXPECT_EQ(w.iPlimCurrentLevel, 8);
  EXPECT_EQ(w.lblLevel->Text(), "9");
  EXPECT_EQ(w.lblMessages->Text(), "click Play Stream\rto begin");
  EXPECT_EQ(w.lblStream->Text(), "Play");
  EXPECT_EQ(w.iCurrentBox, -1);
  // Chords 0 and 1 are in play at level 8, and the help chord shows chord 1.
  EXPECT_TRUE(w.cnvChordCx[1]->Visible());
  EXPECT_FALSE(w.cnvChordCx[2]->Visible());
  EXPECT_TRUE(w.cnvHelpChord->Backdrop() == w.welChord[1].Image());
  // Every vessel sits at its row's start with a figure of its own.
  std::array<int, 5> figures = w.iPlimAnimal;
  std::sort(figures.begin(), figures.end());
  EXPECT_EQ(figures, (std::array<int, 5>{0, 1, 2, 3, 4}));
  for (int r = 0; r < 5; ++r) {
    EXPECT_EQ(w.cnvPlim[r]->Left(), 20);
    EXPECT_EQ(w.cnvPlim[r]->Top() + 52, w.recChord[5 * r]->Top());
  }
  // The box grid.
  EXPECT_EQ(w.iTotalBoxes, 24);
  for (auto [b, left, top] : {std::tuple{0, 74, 270}, {6, 241, 353}, {24, 742, 602}}) {
    EXPECT_EQ(w.recChord[b]->Left(), left);
    EXPECT_EQ(w.recChord[b]->Top(), top);
  }
}

TEST_F(StreamTest, AWholeStreamIsPlayedAnsweredLaunchedAndWon) {
  frmPlimmer& w = Open(0);
  tqtest::Click(*w.cnvNext);
  EXPECT_TRUE(w.bGameActive);
  EXPECT_TRUE(w.bStreamOn);
  EXPECT_EQ(w.lblStream->Text(), "Stop");
  EXPECT_EQ(w.lblMessages->Text(), "Put the matching chords in the boxes.");
  // The first chord sounds at once, each next one four ticks on; the stream then stops.
  const int chord = 4 * Period(0);
  clock.Advance(25 * chord);
  EXPECT_FALSE(w.bStreamOn);
  EXPECT_EQ(w.tmrNote->Mode(), 0);
  EXPECT_EQ(w.lblStream->Text(), "Play");
  const auto ons = NoteOns(w);
  ASSERT_FALSE(ons.empty());
  EXPECT_EQ(ons.front().timeMs, 0);
  for (int s = 0; s < 25; ++s) {
    SCOPED_TRACE(s);
    std::vector<int> heard;
    for (const auto& e : ons)
      if (e.timeMs >= s * chord && e.timeMs < (s + 1) * chord) heard.push_back(e.note);
    std::vector<int> want = SlotNotes(w, s);
    if (w.iStreamChords[s].kind == 1) {
      std::sort(heard.begin(), heard.end());
      std::sort(want.begin(), want.end());
    }
    EXPECT_EQ(heard, want);
  }
  // Nothing is left sounding.
  for (int n : {60, 64, 67}) {
    int on = 0;
    for (const auto& e : sink.NotesOf(w.notNotes.Id()))
      if (e.note == n) on += e.velocity > 0 ? 1 : -1;
    EXPECT_LE(on, 0) << n;
  }

  // Level 0 plays chord 0 only, block or in its spelled order, so the palette answers it all.
  ClickEveryChord(w);
  EXPECT_EQ(w.iCurrentBox, 0);
  EXPECT_TRUE(w.cnvRepeat->Backdrop() == Picture::Named("imgCheckUp"));
  EXPECT_EQ(w.lblMessages->Text(), "click Launch Plims\rto finish");
  tqtest::Click(*w.cnvRepeat);
  EXPECT_TRUE(w.bLaunch);
  EXPECT_TRUE(w.cnvNext->Backdrop() == Picture::Named("imgNoteButOff"));
  // Vessel 0 is at the first note place of box 0 on the first tick.
  EXPECT_EQ(w.cnvPlim[0]->Left(), 74 + 21 - 27);
  clock.Advance(5 * chord);
  EXPECT_GT(w.cnvPlim[0]->Left(), 600);
  clock.Advance(20 * chord);
  EXPECT_FALSE(w.bGameActive);
  EXPECT_EQ(w.iPlimCurrentLevel, 1);
  EXPECT_EQ(modVars::iPlimLevel, 1);
  EXPECT_EQ(w.lblLevel->Text(), "2");
  EXPECT_EQ(w.lblStream->Text(), "Restart");
  EXPECT_EQ(w.lblMessages->Text(), "click Play Stream\rto begin");
  EXPECT_EQ(prefs.read("TQLPlimScores"), (std::vector<std::uint8_t>{0, 0, 0, 1}));
  for (int b = 0; b < 25; ++b) EXPECT_EQ(w.iBoxChords[b].kind, 0);
  EXPECT_EQ(messages.count(), 0u);
}

TEST_F(StreamTest, ButtonsRefusePressesOutsideTheirStateAndReleasesOutsideDoNothing) {
  frmPlimmer& w = Open(0);
  // No game: give up and the disabled launch button take no press.
  EXPECT_FALSE(Pressed(*w.cnvDefeat));
  EXPECT_FALSE(Pressed(*w.cnvRepeat));
  // Play released outside restores its picture and starts nothing.
  ASSERT_TRUE(tqtest::Press(*w.cnvNext, 5, 5));
  EXPECT_TRUE(w.cnvNext->Backdrop() == Picture::Named("imgNoteButDn"));
  tqtest::Release(200, 5);
  EXPECT_TRUE(w.cnvNext->Backdrop() == Picture::Named("imgNoteButUp"));
  EXPECT_FALSE(w.bGameActive);
  tqtest::Click(*w.cnvNext);
  ASSERT_TRUE(w.bStreamOn);
  // The preview refuses while the stream plays.
  EXPECT_FALSE(Pressed(*w.cnvSpk));
  // Stop; give up fills the boxes with the stream; launched, Play and give up refuse.
  tqtest::Click(*w.cnvNext);
  EXPECT_FALSE(w.bStreamOn);
  tqtest::Click(*w.cnvDefeat);
  EXPECT_TRUE(w.bGaveUp);
  EXPECT_EQ(w.iBoxChords, w.iStreamChords);
  tqtest::Click(*w.cnvRepeat);
  ASSERT_TRUE(w.bLaunch);
  EXPECT_FALSE(Pressed(*w.cnvNext));
  tqtest::Click(*w.cnvDefeat);  // giving up once launched is ignored
  EXPECT_TRUE(w.bLaunch);
  // A given-up game wins without a level change and keeps its answers.
  clock.Advance(25 * 4 * Period(0));
  EXPECT_FALSE(w.bGameActive);
  EXPECT_EQ(w.iPlimCurrentLevel, 0);
  EXPECT_EQ(modVars::iPlimLevel, 0);
  EXPECT_EQ(w.lblMessages->Text(), "Hooray!\rYou made it!");
  EXPECT_EQ(w.iBoxChords, w.iStreamChords);
}

TEST_F(StreamTest, CancelEmptiesTheBoxesAndKeepsLevelFiguresAndCaption) {
  frmPlimmer& w = Open(0);
  tqtest::Click(*w.cnvNext);
  clock.Advance(2 * Period(0));
  tqtest::Click(*w.cnvChordCx[0]);
  const auto figures = w.iPlimAnimal;
  tqtest::Click(*w.cnvReset);
  EXPECT_FALSE(w.bGameActive);
  EXPECT_EQ(w.tmrNote->Mode(), 0);
  EXPECT_EQ(w.iBoxChords[0].kind, 0);
  EXPECT_EQ(w.iBoxChords[0].chord, 0);  // emptying keeps the chord column
  EXPECT_EQ(w.lblMessages->Text(), "click Play Stream\rto begin");
  EXPECT_EQ(w.lblStream->Text(), "Stop");  // cancel leaves the caption
  EXPECT_EQ(w.iPlimAnimal, figures);
  EXPECT_TRUE(w.cnvArrowNav[0]->Backdrop() == Picture::Named("imgMinusOff"));
  // Play composes a new game from the idle state.
  tqtest::Click(*w.cnvNext);
  EXPECT_TRUE(w.bGameActive);
  EXPECT_TRUE(w.cnvArrowNav[1]->Backdrop() == Picture::Named("imgPlusOff"));
}
