// The menu bar mnuChords (Game, Options, Help), its check marks and the commands of their own.
#include <algorithm>
#include <string>

#include "core/GameId.h"
#include "core/modActions.h"
#include "core/modInputOutput.h"
#include "core/modScores.h"
#include "core/modVars.h"
#include "games/chordstats/frmChordStats.h"
#include "games/frog/frmFrundle.h"
#include "launcher/Links.h"
#include "launcher/dlgAbout.h"
#include "launcher/dlgKeyboardShorties.h"
#include "platform/base/Array.h"
#include "platform/base/MessageBox.h"

namespace {

// A name's position is the number that matters: BuildMenus passes it to _mnuWheelTop_Action, and
// ChordMenuSet uses the stored top as the same index. Reordering the names would therefore attach
// them to different tops.
const platform::Array<const char*, 12> kWheelNames = {"Doughnut", "Deer", "Rain",  "Mailbox",
                                                      "Mirror",   "Fox",  "Feet",  "Soap",
                                                      "Ladybug",  "Lock", "Table", "Teapot"};

}  // namespace

// Fills the item pointers that ChordMenuSet dereferences, so it has to run before the first call
// there. It sets no check marks itself.
void frmFrundle::BuildMenus() {
  auto* bar = new platform::MenuBar;
  mnuChordGame = bar->AddMenu("&Game");
  mnuChordStats =
      mnuChordGame->Add("Chord S&tatistics...", "Cmd+T", [this] { _mnuChordStats_Action(); });
  mnuChordGame->AddSeparator();
  mnuChordLevel = mnuChordGame->Add("Select Starting &Distance...", "Cmd+D",
                                    [this] { _mnuChordLevel_Action(); });
  mnuLevelRecall =
      mnuChordGame->Add("Start at &Selected Distance", "", [this] { _mnuLevelRecall_Action(); });
  mnuChordGame->AddSeparator();
  // The order is part of the logic, since _mnuCGameSwitch_Action works out the target game from
  // the row number alone.
  const platform::Array<std::pair<const char*, const char*>, 3> switches = {
      {{{"Quit to &Absolute Pitch Strazzo", "Cmd+P"},
        {"Quit to &Quarrow", "Cmd+I"},
        {"Quit to &Plimmer", "Cmd+B"}}}};
  for (int i = 0; i < 3; ++i) {
    const auto& s = switches[i];
    // The index is captured by value, so each item keeps its own number after the loop variable is
    // gone.
    mnuCGameSwitch[i] =
        mnuChordGame->Add(s.first, s.second, [this, i] { _mnuCGameSwitch_Action(i); });
  }
  mnuChordGame->AddSeparator();
  mnuChordQuit = mnuChordGame->Add("&Quit TQL", "Cmd+Q", [this] { _mnuChordQuit_Action(); });

  mnuChordOptions = bar->AddMenu("&Options");
  mnuChordAuto = mnuChordOptions->Add("&Auto Play", "Cmd+A", [this] { _mnuChordAuto_Action(); });
  mnuChordOptions->AddSeparator();
  mnuChordKeyboard = mnuChordOptions->Add("&Keyboard Shortcuts...", "Cmd+K",
                                          [this] { _mnuChordKeyboard_Action(); });
  mnuChordOptions->AddSeparator();
  mnuChordWheel = mnuChordOptions->AddSubmenu("Pitch Circle");
  mnuWheelClockwise[0] =
      mnuChordWheel->Add("Clockwise", "", [this] { _mnuWheelClockwise_Action(0); });
  mnuWheelClockwise[1] =
      mnuChordWheel->Add("Counter-clockwise", "", [this] { _mnuWheelClockwise_Action(1); });
  mnuChordWheel->AddSeparator();
  for (int i = 0; i < 12; ++i)
    mnuWheelTop[i] = mnuChordWheel->Add(kWheelNames[i], "", [this, i] { _mnuWheelTop_Action(i); });

  mnuChordHelp = bar->AddMenu("&Help");
  mnuChordScores = mnuChordHelp->Add("High &Scores", "Cmd+S", [this] { _mnuChordScores_Action(); });
  mnuChordHelp->AddSeparator();
  mnuChordInstructions =
      mnuChordHelp->Add("&How to play...", "Cmd+H", [this] { _mnuChordInstructions_Action(); });
  mnuChordHelp->AddSeparator();
  mnuChordForum = mnuChordHelp->Add("Community &Forum...", "", [this] { _mnuChordForum_Action(); });
  mnuChordAbout = mnuChordHelp->Add("&About TQL...", "", [this] { _mnuChordAbout_Action(); });
  SetMenuBar(bar);
}

// Copies the shared settings into the check marks. The marks don't follow the settings by
// themselves, so code that changes a setting calls this afterwards.
void frmFrundle::ChordMenuSet() {
  mnuChordAuto->SetChecked(modVars::ChordAutoPlay);
  mnuLevelRecall->SetChecked(modVars::ChordRememberLevel);
  mnuWheelClockwise[0]->SetChecked(!modVars::bChordClockwise);
  mnuWheelClockwise[1]->SetChecked(modVars::bChordClockwise);
  // A top outside the ring is brought into it, as the preferences reader does.
  modVars::iChordWheelTop = std::clamp(modVars::iChordWheelTop, 0, 11);
  // The clamp keeps this index within the twelve items and also writes the corrected value back to
  // the shared setting: a stored 14 marks item 11, and -1 marks item 0.
  mnuWheelTop[modVars::iChordWheelTop]->SetChecked(true);
}

void frmFrundle::_mnuChordStats_Action() {
  modInputOutput::PrepareChordRecords();  // while the player reads the question
  const int answer =
      platform::MsgBox("Click OK to load the statistics screen.\nThis may take a few moments.",
                       platform::mb::OKCancel + platform::mb::Note, "Frundle");
  // Every answer but OK ends here, and the records prepared before the question are dropped rather
  // than left waiting.
  if (answer != platform::mb::OK) {
    modInputOutput::DropPreparedChordRecords();
    return;
  }
  // The load must come before the test below, which reads the table it fills.
  modInputOutput::IOChordScores(false, true);
  const auto& stats = modScores::dChordStats;
  // ChordStatsAdd stores the time of a game in the first slot, so a single record with 0 there is
  // an unused row and counts as no games. Testing for empty first keeps stats[0] from being read
  // when there is no row.
  if (stats.size() <= 1 && (stats.empty() || stats[0][0][0] == 0)) {
    platform::MsgBox("You have not yet played any games.");
    return;
  }
  // Hidden, not closed: a game in progress keeps its state until the statistics close.
  platform::Implicit<frmChordStats>::Get().Show();
  Hide();
}

void frmFrundle::_mnuCGameSwitch_Action(int index) {
  // Rows 0 and 1 are used as ids unchanged, while row 2 becomes 3, so id 2 is never a target.
  const GameId target = index < 2 ? index : index + 1;
  modActions::SwitchToGame(GameIds::Frog, target);
}

void frmFrundle::_mnuChordQuit_Action() {
  if (modActions::QuitEverything(bGameOn)) return;
}

void frmFrundle::_mnuChordAuto_Action() {
  modVars::ChordAutoPlay = !modVars::ChordAutoPlay;
  // Has to follow the toggle, or the mark would show the previous state.
  ChordMenuSet();
}

void frmFrundle::_mnuChordKeyboard_Action() {
  // The window is given no argument, so the shared number is set before it is shown.
  modVars::iKeyboardShorties = 2;
  platform::Implicit<dlgKeyboardShorties>::Get().Show();
}

void frmFrundle::_mnuChordScores_Action() {
  // The list opens modally, so the command returns only once it is closed.
  HighScoreShow();
}

void frmFrundle::_mnuChordInstructions_Action() {
  platform::ShowURL(Links::FrundleHelp);
}

void frmFrundle::_mnuChordForum_Action() {
  platform::ShowURL(Links::CommunityForum);
}

void frmFrundle::_mnuChordAbout_Action() {
  dlgAbout::ShowBox();
}
