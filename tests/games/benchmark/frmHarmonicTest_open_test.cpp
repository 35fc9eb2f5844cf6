/*
 * Checks what a benchmark window shows and which shared run variables it has set before any key or
 * click reaches it.
 */
#include "tests/games/benchmark/Fixture.h"

namespace {

TEST_F(BenchmarkTest, AFreshWindowOffersTheFirstTwoNoteRun) {
  frmHarmonicTest& w = Bench();
  EXPECT_TRUE(w.Visible());
  EXPECT_EQ(w.Title(), "Quarrow Benchmark #1 - Two Notes");
  EXPECT_EQ(w.BackColor(), platform::RGB(87, 151, 184));
  EXPECT_EQ(w.Width(), 472);
  EXPECT_EQ(w.Height(), 550);
  EXPECT_EQ(w.txtItems->Text(), "60");
  EXPECT_EQ(w.txtPlayNext->Text(), "Play Next");
  EXPECT_EQ(w.recChoix[0]->Left(), 313);
  EXPECT_FALSE(w.recChoix[1]->Visible());
  EXPECT_EQ(w.txtDegree[0]->Text(), "Octave (Tonic)");
  EXPECT_EQ(w.txtDegree[7]->Text(), "Perfect 5th");
  EXPECT_EQ(w.txtMessage->Text(), "Please press Enter\nor click Play Next\nto begin.");
  EXPECT_EQ(modHTestVars::sUserNameH, "Somebody");
  EXPECT_EQ(modHTestVars::iTestItems, 60);
  EXPECT_TRUE(w.mnuChordsSlow->Checked());
  EXPECT_TRUE(w.mnuHint->Checked());
  EXPECT_FALSE(w.mnuChordsFast->Checked());
  EXPECT_FALSE(w.mnuAutoPlayH->Checked());
  EXPECT_FALSE(w.mnuAutoDrop->Checked());
  // The opening period is 1250 although Slower Chords is checked; choosing that command sets 1200.
  EXPECT_EQ(w.tmrPlayChord->Period(), 1250);
  // Five of each of the 12 intervals make up the 60 items.
  for (int v : modHTestVars::iPitchesAvailable) EXPECT_EQ(v, 5);
  tqtest::ExpectPicturesFit(w);
}

}  // namespace
