// The street game's window in its main states, and its dialogs.
#include <gtest/gtest.h>

#include <string>

#include "core/modInputOutput.h"

#include "games/street/dlgStrazzoLevel.h"
#include "games/street/dlgStrazzoPitchCx.h"
#include "games/street/dlgStrazzoScores.h"
#include "games/street/dlgStrazzoStats.h"
#include "platform/base/Date.h"
#include "tests/games/street/Fixture.h"
#include "tools/screenshots/Shots.h"

// Plays a street game far enough to grab it painted and walking, then fills in scores and
// statistics and grabs four dialogs. The level is set before the window opens, both as the current
// one and in the level table. The dialogs are opened through the menus, and each takes one queued
// step that grabs and closes it.
class StreetShots : public StreetTest {};

TEST_F(StreetShots, MainStatesAndDialogs) {
  const std::string& d = shots::Dir();
  modVars::iStzCurrentLevel = 12;
  modScores::iStzLevels[0] = 12;
  frmStrazzo& w = Open();
  EXPECT_TRUE(tqtest::GrabWindowToPng(w, d + "/street_open.png"));
  StartGame(w);
  ListenAll(w);
  Colour(w, 3);
  w.iNumLit = 1;
  Type(w, "\t");
  EXPECT_TRUE(tqtest::GrabWindowToPng(w, d + "/street_painted.png"));
  Type(w, platform::key::Return);
  clock.Advance(1200);
  EXPECT_TRUE(tqtest::GrabWindowToPng(w, d + "/street_walking.png"));
  Settle(w);
  // The dialogs.
  modScores::dStzTop[0][0] = {platform::Date(2025, 3, 4).TotalSeconds(), 12345, 12};
  modScores::iStzLevels[4] = 3;
  // Stores three games in turn: {3, 0, 20}, {2, 1, 21} and {1, 2, 22}.
  for (int g = 0; g < 3; ++g) {
    modScores::iStzStatShot = {3 - g, g, 20 + g};
    modInputOutput::IOPitchStats(true);
  }
  tqtest::DialogResponder dialogs;
  auto grab = [&](const char* name) {
    // The name is captured by value because grab has returned by the time the step runs.
    return [&d, name](platform::Window& dlg) {
      EXPECT_TRUE(tqtest::GrabWindowToPng(dlg, d + "/" + name));
      dlg.Close();
    };
  };
  // The order must match the menu choices below. If one of them opened no dialog, its step would
  // go to the next dialog and save that under the wrong name.
  dialogs.Next(grab("street_scores.png"));
  dialogs.Next(grab("street_stats.png"));
  dialogs.Next(grab("street_level.png"));
  dialogs.Next(grab("street_pitch.png"));
  tqtest::ChooseMenu(*w.mnuStzScores);
  tqtest::ChooseMenu(*w.mnuStzStats);
  tqtest::ChooseMenu(*w.mnuStzLvl);
  w.GameZap(true);
  tqtest::ChooseMenu(*w.mnuStzPitchCx);
}
