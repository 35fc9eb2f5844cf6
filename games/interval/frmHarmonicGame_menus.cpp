// The menu bar of the interval game and what each item does.
#include "core/GameId.h"
#include "core/modActions.h"
#include "core/modVars.h"
#include "games/benchmark/frmHarmonicTest.h"
#include "games/interval/dlgHarmonicLevel.h"
#include "games/interval/dlgHarmonicScores.h"
#include "games/interval/frmHarmonicGame.h"
#include "launcher/Links.h"
#include "launcher/dlgAbout.h"
#include "launcher/dlgInstrumentSelect.h"
#include "launcher/dlgKeyboardShorties.h"
#include "platform/base/Array.h"
#include "platform/base/MessageBox.h"

// Builds the four menus and keeps a pointer to each item whose check mark, caption or enabled
// state may be needed later. Each action is a lambda holding this, so the items must not outlive
// the window. The finished bar is installed by the last line.
void frmHarmonicGame::BuildMenus() {
  auto* bar = new platform::MenuBar;
  FileMenu = bar->AddMenu("&Game");
  mnuRestartGame = FileMenu->Add("Restart Game", "Cmd+X", [this] { _mnuRestartGame_Action(); });
  mnuHarmonyLevel =
      FileMenu->Add("Choose &Level...", "Cmd+L", [this] { _mnuHarmonyLevel_Action(); });
  mnuHRemember = FileMenu->Add("&Remember Level", "", [this] { _mnuHRemember_Action(); });
  FileMenu->AddSeparator();
  // This caption is only a first value: Event_Open replaces it according to whether a benchmark
  // exists.
  mnuTest = FileMenu->Add("Benchmarking...", "", [this] { _mnuTest_Action(); });
  FileMenu->AddSeparator();
  // A row's position is the index handed to _mnuHGameSwitch_Action, which turns it into a game
  // number, so rows can't be reordered or inserted without changing that mapping.
  const platform::Array<std::pair<const char*, const char*>, 3> switches = {{{
      {"Quit to &Absolute Pitch Strazzo", "Cmd+P"},
      {"Quit to &Frundle", "Cmd+C"},
      {"Quit to &Plimmer", "Cmd+B"},
  }}};
  for (int i = 0; i < 3; ++i) {
    const auto& s = switches[i];
    mnuHGameSwitch[i] = FileMenu->Add(s.first, s.second, [this, i] { _mnuHGameSwitch_Action(i); });
  }
  FileMenu->AddSeparator();
  mnuHQuit = FileMenu->Add("&Quit TQL", "Cmd+Q", [this] { _mnuHQuit_Action(); });

  mnuHarmonicOptions = bar->AddMenu("&Options");
  // The check mark is itself the auto play setting: cnvSwitch_MouseUp and the action below read it
  // from the item.
  mnuAutoInterval =
      mnuHarmonicOptions->Add("&Auto Play", "Cmd+A", [this] { _mnuAutoInterval_Action(); });
  mnuRepeatInterval =
      mnuHarmonicOptions->Add("&Repeat Interval", "Cmd+V", [this] { _mnuRepeatInterval_Action(); });
  mnuHarmonicOptions->AddSeparator();
  mnuHKeyboard = mnuHarmonicOptions->Add("&Keyboard Shortcuts...", "Cmd+K",
                                         [this] { _mnuHKeyboard_Action(); });
  mnuHarmonicOptions->AddSeparator();
  mnuInstPiano =
      mnuHarmonicOptions->Add("&Piano sounds", "Cmd+N", [this] { _mnuInstPiano_Action(); });
  mnuInstGuitar =
      mnuHarmonicOptions->Add("&Guitar sounds", "Cmd+G", [this] { _mnuInstGuitar_Action(); });
  mnuInstOther =
      mnuHarmonicOptions->Add("&Other Instrument...", "Cmd+O", [this] { _mnuInstOther_Action(); });
  mnuHInstRandy =
      mnuHarmonicOptions->Add("Randomi&ze", "Cmd+Z", [this] { _mnuHInstRandy_Action(); });
  mnuHRandSelect = mnuHarmonicOptions->Add("Ran&dom Instruments...", "Cmd+D",
                                           [this] { _mnuHRandSelect_Action(); });

  mnuHSpeed = bar->AddMenu("Speed");
  mnuFast = mnuHSpeed->Add("&Faster Chords", "Cmd+F", [this] { _mnuFast_Action(); });
  mnuSlow = mnuHSpeed->Add("Slowe&r Chords", "Cmd+R", [this] { _mnuSlow_Action(); });
  mnuHSpeed->AddSeparator();
  mnuGameSlower = mnuHSpeed->Add("Slo&wer Animation", "Cmd+[", [this] { _mnuGameSlower_Action(); });
  mnuGameFaster = mnuHSpeed->Add("F&aster Animation", "Cmd+]", [this] { _mnuGameFaster_Action(); });
  mnuHSpeed->AddSeparator();
  mnuAnimSmooth = mnuHSpeed->Add("Sm&ooth Animation", "", [this] { _mnuAnimSmooth_Action(); });
  mnuAnimRuf = mnuHSpeed->Add("Rough Animation", "", [this] { _mnuAnimRuf_Action(); });

  mnuHelp = bar->AddMenu("&Help");
  mnuHarmonicScores =
      mnuHelp->Add("&High Scores", "Cmd+S", [this] { _mnuHarmonicScores_Action(); });
  mnuHelp->AddSeparator();
  mnuMessages = mnuHelp->Add("Show &Messages", "", [this] { _mnuMessages_Action(); });
  mnuHelpLaunch = mnuHelp->Add("&How to Play...", "Cmd+H", [this] { _mnuHelpLaunch_Action(); });
  mnuHelp->AddSeparator();
  mnuHForum = mnuHelp->Add("Community &Forum...", "", [this] { _mnuHForum_Action(); });
  mnuAbout = mnuHelp->Add("&About TQL...", "", [this] { _mnuAbout_Action(); });
  SetMenuBar(bar);
}

// With a box in play the request goes to NoLoader and the game carries on. With neither a box nor
// a game under way nothing happens.
void frmHarmonicGame::_mnuRestartGame_Action() {
  if (BoxInPlay)
    NoLoader();
  else if (bHGameOn)
    RestartGame();
}

void frmHarmonicGame::_mnuHarmonyLevel_Action() {
  if (BoxInPlay) {
    NoLoader();
    return;
  }
  // ChangeLevel runs however the dialog is left. If the level is unchanged it merely sets the same
  // tiles again.
  platform::Implicit<dlgHarmonicLevel>::Get().ShowModal();
  ChangeLevel(modVars::HarmonyGameLevel);
}

void frmHarmonicGame::_mnuHRemember_Action() {
  // Changes nothing in the running game: the flag is read by Event_Open and ChangeGame when they
  // choose a starting level. The warning appears only when the item is switched on.
  modVars::HarmonyRememberLevel = !modVars::HarmonyRememberLevel;
  mnuHRemember->SetChecked(modVars::HarmonyRememberLevel);
  if (modVars::HarmonyRememberLevel)
    platform::MsgBox(std::string("Please note:  This feature is not recommended.") + "\r\r" +
                     "You will learn more quickly if you begin each new game from the initial "
                     "level.");
}

void frmHarmonicGame::_mnuTest_Action() {
  // The benchmark window is shown before this one closes, and Close comes last, as nothing here
  // should use the window after it.
  platform::Implicit<frmHarmonicTest>::Get().Show();
  Close();  // saves; a game in progress is dropped
}

void frmHarmonicGame::_mnuHGameSwitch_Action(int index) {
  // Target 1 has no menu item, so indexes from 1 upwards move up by one: 0, 1, 2 become 0, 2, 3.
  int target = index < 1 ? index : index + 1;
  modActions::SwitchToGame(GameIds::Interval, target);
}

void frmHarmonicGame::_mnuHQuit_Action() {
  // Code added below this line would run only when the windows are still open, and it must stay
  // below: after a true result this window is gone.
  if (modActions::QuitEverything(bHGameOn)) return;  // every window is closed now
}

void frmHarmonicGame::_mnuAutoInterval_Action() {
  bool on = !mnuAutoInterval->Checked();
  mnuAutoInterval->SetChecked(on);
  // The picture follows the check mark only while a box is in play. Otherwise the switch keeps its
  // position and the new setting shows when a game is started.
  if (BoxInPlay) cnvSwitch->SetBackdrop(on ? "imgSwitchAuto" : "imgSwitchOn");
}

void frmHarmonicGame::_mnuRepeatInterval_Action() {
  // The same test that lets a click on the box through, so menu and mouse repeat the sound under
  // equal conditions: a game is on, the box waits for its answer, and neither slide nor bounce is
  // running.
  if (JustWaiting())
    RepeatSound();
  else
    platform::MsgBox("You must play an interval before you can repeat it!");
}

void frmHarmonicGame::_mnuHKeyboard_Action() {
  // Set before the dialog is fetched, so the value is in place when the dialog is shown.
  modVars::iKeyboardShorties = 1;
  platform::Implicit<dlgKeyboardShorties>::Get().Show();
}

void frmHarmonicGame::_mnuInstPiano_Action() {
  ChangeHInstrument(1);
}

void frmHarmonicGame::_mnuInstGuitar_Action() {
  ChangeHInstrument(25);
}

void frmHarmonicGame::_mnuInstOther_Action() {
  // Here 2 is a request for the instrument dialog. That is why Event_Open doesn't pass a stored 2
  // through ChangeHInstrument but calls ShowInstrument instead.
  ChangeHInstrument(2);
}

void frmHarmonicGame::_mnuHInstRandy_Action() {
  // Flips the setting and its check mark together; Event_Open sets the mark from the same flag.
  modVars::bHarmonyInstRandy = !modVars::bHarmonyInstRandy;
  mnuHInstRandy->SetChecked(modVars::bHarmonyInstRandy);
}

void frmHarmonicGame::_mnuHRandSelect_Action() {
  // Stored ahead of both the message and the modal dialog, since ShowModal holds this method until
  // the dialog is closed.
  modVars::iInstrumentChoice = 3;
  // Ctrl-click is how this desktop adds rows to a list
  platform::MsgBox(std::string("Please use ") + "CONTROL" + " and the mouse button" + "\r" +
                       "to select the instruments which will be used for randomized levels.",
                   platform::mb::OKOnly + platform::mb::Question, "Tonquill");
  platform::Implicit<dlgInstrumentSelect>::Get().ShowModal();
}

void frmHarmonicGame::_mnuFast_Action() {
  // True is the faster setting, matching HarmonyChordSpeed, which Event_Open uses to check either
  // this item or the slower one.
  ChangeChordSpeed(true);
}

void frmHarmonicGame::_mnuSlow_Action() {
  ChangeChordSpeed(false);
}

void frmHarmonicGame::_mnuGameSlower_Action() {
  // A larger HarmonyAnimSpeed means slower motion, hence plus one here and minus one for faster.
  // The number alone has no effect until ChangeSpeed is called.
  modVars::HarmonyAnimSpeed += 1;
  ChangeSpeed();
}

void frmHarmonicGame::_mnuGameFaster_Action() {
  modVars::HarmonyAnimSpeed -= 1;
  ChangeSpeed();
}

void frmHarmonicGame::_mnuAnimSmooth_Action() {
  ChangeRuf(1);
}

void frmHarmonicGame::_mnuAnimRuf_Action() {
  // The value is a divisor of the frame count in FlightStep: 2 halves n, so a tile covers twice
  // the distance per step. If n were 20 with 100 pixels to go, the step would grow from 5 to 10.
  ChangeRuf(2);
}

void frmHarmonicGame::_mnuHarmonicScores_Action() {
  // A score dialog that still exists is closed first, so ShowModal isn't called on one already
  // open.
  if (auto* d = platform::Implicit<dlgHarmonicScores>::Peek()) d->Close();
  platform::Implicit<dlgHarmonicScores>::Get().ShowModal();
}

void frmHarmonicGame::_mnuMessages_Action() {
  bool on = !mnuMessages->Checked();
  mnuMessages->SetChecked(on);
  // Only the visibility changes. The game goes on writing to txtMessage while it is hidden, so
  // switching it back on shows the current message and not an old one.
  txtMessage->SetVisible(on);
}

void frmHarmonicGame::_mnuHelpLaunch_Action() {
  platform::ShowURL(Links::QuarrowHelp);
}

void frmHarmonicGame::_mnuHForum_Action() {
  platform::ShowURL(Links::CommunityForum);
}

void frmHarmonicGame::_mnuAbout_Action() {
  dlgAbout::ShowBox();
}
