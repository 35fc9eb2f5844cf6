// The interval game's scenes and dialogs.
#include "games/interval/dlgHarmonicLevel.h"
#include "games/interval/dlgHarmonicScoreNew.h"
#include "games/interval/dlgHarmonicScores.h"
#include "tests/games/interval/Fixture.h"
#include "tools/screenshots/Shots.h"

namespace {

using platform::Implicit;

// Plays two boxes of the interval game, the second at level 85, and then grabs its dialogs. The
// random picks are scripted ahead of the calls that use them, so the scenes come out the same on
// each run. The dialogs are modal and are grabbed inside responder steps, which have to be queued
// before ShowModal is called.
class IntervalShots : public IntervalTest {};

TEST_F(IntervalShots, ScenesAndDialogs) {
  const std::string& d = shots::Dir();
  frmHarmonicGame& g = GameAt(1);
  EXPECT_TRUE(tqtest::GrabWindowToPng(g, d + "/interval_factory.png"));
  ScriptRandom({Pick(2, 1, 4), Pick(1, 0, 1)});
  g.NextBox();
  ASSERT_TRUE(WaitForAnswer(g));
  EXPECT_TRUE(tqtest::GrabWindowToPng(g, d + "/interval_waiting.png"));
  g.ChangeLevel(85);
  // Queued before the answer is typed, so the picks are in place for whatever draws next.
  ScriptRandom({Pick(2, 1, 4), Pick(0, 0, 1), Pick(5, 1, 12), Pick(1, 0, 1), Pick(0, 0, 1),
                Pick(60, 57, 67), Pick(1, 1, 2)});
  Type(g, modVars::sPitchKeys[6]);
  ASSERT_TRUE(WaitForNoBox(g));
  g.NextBox();
  ASSERT_TRUE(WaitForAnswer(g));
  tqtest::Click(*g.cnvLabelX[4]);
  clock.Advance(60);
  EXPECT_TRUE(tqtest::GrabWindowToPng(g, d + "/interval_cargo.png"));

  tqtest::DialogResponder dialogs;
  dialogs.NextAs<dlgHarmonicLevel>([&](dlgHarmonicLevel& w) {
    EXPECT_TRUE(tqtest::GrabWindowToPng(w, d + "/interval_level.png"));
  });
  modVars::HarmonyGameLevel = 85;
  Implicit<dlgHarmonicLevel>::Get().ShowModal();
  g.HarmonicScore = 4321;
  // Two steps serve the single ShowModal below: the click on OK leads on to the score list, which
  // takes the second step. NextAs casts by reference, so a dialog of another type would throw
  // std::bad_cast.
  dialogs.NextAs<dlgHarmonicScoreNew>([&](dlgHarmonicScoreNew& w) {
    EXPECT_TRUE(tqtest::GrabWindowToPng(w, d + "/interval_new_score.png"));
    tqtest::Click(*w.cmdOK);
  });
  dialogs.NextAs<dlgHarmonicScores>([&](dlgHarmonicScores& w) {
    EXPECT_TRUE(tqtest::GrabWindowToPng(w, d + "/interval_scores.png"));
  });
  Implicit<dlgHarmonicScoreNew>::Get().ShowModal();
}

}  // namespace
