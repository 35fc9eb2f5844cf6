// The menu bar mnuStrazzo (Game, Options, Help) and the commands of its items. The bar is made
// once for the whole run and installed again by every new street window, so its marks and the
// instrument item's text last from one opening to the next.
#include <string>

#include "core/GameId.h"
#include "core/modActions.h"
#include "core/modInputOutput.h"
#include "core/modScores.h"
#include "core/modVars.h"
#include "games/street/dlgStrazzoLevel.h"
#include "games/street/dlgStrazzoPitchCx.h"
#include "games/street/dlgStrazzoScores.h"
#include "games/street/dlgStrazzoStats.h"
#include "games/street/frmStrazzo.h"
#include "launcher/Links.h"
#include "launcher/dlgAbout.h"
#include "launcher/dlgInstrumentSelect.h"
#include "platform/base/MessageBox.h"

namespace {

// Runs a command on the street window that has the bar now.
std::function<void()> On(void (frmStrazzo::*command)()) {
  // The bar outlives every street window, so the handler keeps only the member pointer and looks
  // the window up when the item is chosen. With no street window, Peek gives null and the choice
  // does nothing.
  return [command] {
    if (auto* w = platform::Implicit<frmStrazzo>::Peek()) (w->*command)();
  };
}
// The same lookup with a fixed index. Each lambda holds its own copy of the value, so one command
// can serve a run of items such as the three speeds (0, 1 and 2).
std::function<void()> On(void (frmStrazzo::*command)(int), int index) {
  return [command, index] {
    if (auto* w = platform::Implicit<frmStrazzo>::Peek()) (w->*command)(index);
  };
}

// An item that carries a mark is checkable from the start, so that every marked item has one
// look, checked or not, before its mark is first set.
void Markable(platform::MenuItem* item) {
  item->SetChecked(true);
  item->SetChecked(false);
}

// BuildMenus finds the items by position, and separators take a position too, so adding, removing
// or moving a row here means changing the numbers there. In Game, for instance, the three quit-to
// items follow the separator at 5 and so hold 6, 7 and 8.
platform::MenuBar* MakeBar() {
  auto* bar = new platform::MenuBar;
  using W = frmStrazzo;
  auto* game = bar->AddMenu("&Game");
  game->Add("Game S&tatistics...", "Cmd+T", On(&W::_mnuStzStats_Action));
  game->AddSeparator();
  game->Add("S&elect Pitch...", "Cmd+E", On(&W::_mnuStzPitchCx_Action));
  game->Add("Select Starting &Level...", "Cmd+L", On(&W::_mnuStzLvl_Action));
  Markable(game->Add("Ran&dom Pitches", "Cmd+D", On(&W::_mnuStzPitchRand_Action)));
  game->AddSeparator();
  // The index is the item's place in its group. _mnuStzGameSwitch_Action adds 1 to it, so this row
  // asks for game 1 and the two below for games 2 and 3.
  game->Add("Quit to &Quarrow", "Cmd+I", On(&W::_mnuStzGameSwitch_Action, 0));
  game->Add("Quit to &Frundle", "Cmd+C", On(&W::_mnuStzGameSwitch_Action, 1));
  game->Add("Quit to &Plimmer", "Cmd+B", On(&W::_mnuStzGameSwitch_Action, 2));
  game->AddSeparator();
  game->Add("End &Game", "", On(&W::_mnuStzGameEnd_Action));
  game->Add("&Quit", "Cmd+Q", On(&W::_mnuStzQuit_Action));
  auto* opts = bar->AddMenu("&Options");
  Markable(opts->Add("&Animation Off", "Cmd+A", On(&W::_mnuStzAnim_Action)));
  opts->AddSeparator();
  // The indices must follow the order of the rows, since PlaySpeedChg uses them both to move the
  // mark and to pick the tick length from kTickMs.
  Markable(opts->Add("&Normal Speed", "Cmd+M", On(&W::_mnuStzSpeed_Action, 0)));
  Markable(opts->Add("&Slower Speed", "Cmd+W", On(&W::_mnuStzSpeed_Action, 1)));
  Markable(opts->Add("&Faster Speed", "Cmd+F", On(&W::_mnuStzSpeed_Action, 2)));
  opts->AddSeparator();
  // Indices 0 to 3 are the modes of InstrumentPick, which also uses them to choose the row it
  // marks.
  Markable(opts->Add("Pia&no", "Cmd+N", On(&W::_mnuStzInst_Action, 0)));
  Markable(opts->Add("&Guitar", "Cmd+G", On(&W::_mnuStzInst_Action, 1)));
  Markable(opts->Add("&Other Instrument...", "Cmd+O", On(&W::_mnuStzInst_Action, 2)));
  Markable(opts->Add("Randomi&ze", "Cmd+Z", On(&W::_mnuStzInst_Action, 3)));
  opts->Add("Choose &Random...", "Cmd+R", On(&W::_mnuStzInstRandCx_Action));
  auto* help = bar->AddMenu("&Help");
  help->Add("High &Scores", "Cmd+S", On(&W::_mnuStzScores_Action));
  help->AddSeparator();
  help->Add("&How to Play...", "Cmd+H", On(&W::_mnuStzInstrux_Action));
  help->AddSeparator();
  help->Add("Community &Forum", "", On(&W::_mnuStzForum_Action));
  help->Add("&About TQL...", "", On(&W::_mnuStzAbout_Action));
  return bar;
}

platform::MenuBar& TheBar() {
  // Kept for the whole run (never deleted: it outlives every street window).
  static platform::KeptMenuBar bar;
  if (!bar) bar = MakeBar();
  return *bar;
}

}  // namespace

// Points this window's item members at the shared bar. It must run before InitPitchStz, which sets
// marks and texts through these pointers.
void frmStrazzo::BuildMenus() {
  platform::MenuBar& bar = TheBar();
  auto* game = bar.Menu(0);
  auto* opts = bar.Menu(1);
  auto* help = bar.Menu(2);
  mnuStzGame = game;
  mnuStzStats = game->Item(0);
  mnuStzPitchCx = game->Item(2);
  mnuStzLvl = game->Item(3);
  mnuStzPitchRand = game->Item(4);
  for (int i = 0; i < 3; ++i) mnuStzGameSwitch[i] = game->Item(6 + i);
  mnuStzGameEnd = game->Item(10);
  mnuStzQuit = game->Item(11);
  mnuStzOpts = opts;
  mnuStzAnim = opts->Item(0);
  for (int i = 0; i < 3; ++i) mnuStzSpeed[i] = opts->Item(2 + i);
  for (int i = 0; i < 4; ++i) mnuStzInst[i] = opts->Item(6 + i);
  mnuStzInstRandCx = opts->Item(10);
  mnuStzHelp = help;
  mnuStzScores = help->Item(0);
  mnuStzInstrux = help->Item(2);
  mnuStzForum = help->Item(4);
  mnuStzAbout = help->Item(5);
  ShareMenuBar(&bar);
}

void frmStrazzo::_mnuStzStats_Action() {
  if (!modInputOutput::IOPitchStats(false)) {
    platform::MsgBox("There are no statistics to show.", platform::mb::OKOnly + platform::mb::Note,
                     "Pitch Statistics");
    return;
  }
  platform::Implicit<dlgStrazzoStats>::Get().ShowModal();
}

void frmStrazzo::_mnuStzPitchCx_Action() {
  // PitchSwitch resets the score and the tries, which would spoil a game in progress.
  if (bStzGameOn) {
    platform::MsgBox("Please finish your game before changing the pitch.");
    return;
  }
  platform::Implicit<dlgStrazzoPitchCx>::Get().ShowModal();
  // Runs however the dialog was closed, as its result is not looked at. It takes up the level of
  // whichever pitch is now current, resets the score line and saves the prefs.
  PitchSwitch();
}

void frmStrazzo::_mnuStzLvl_Action() {
  platform::Implicit<dlgStrazzoLevel>::Get().ShowModal();
  modInputOutput::IOPrefs(true);
}

void frmStrazzo::_mnuStzPitchRand_Action() {
  // A game keeps the rules it started with: its pitch, its table and its level rise.
  if (bStzGameOn) {
    platform::MsgBox("Please finish your game before changing Random Pitches.");
    // Sets the mark from the unchanged flag, so that the two agree after a refused choice.
    mnuStzPitchRand->SetChecked(modVars::bStzPitchRand);
    return;
  }
  bool bNew = !modVars::bStzPitchRand;
  // Random pitches open up once the level of pitch 0 reaches iStzLvlRelease, which BuildQryNames
  // sets to the last index of the ladder's two opening blocks. Below that the flag is forced off,
  // whatever it was.
  if (modScores::iStzLevels[0] < iStzLvlRelease) {
    platform::MsgBox("You are currently playing with only one pitch.",
                     platform::mb::OKOnly + platform::mb::Note, "Absolute Pitch Strazzo");
    modVars::bStzPitchRand = false;
    bNew = false;
  } else {
    modVars::bStzPitchRand = bNew;
  }
  mnuStzPitchRand->SetChecked(bNew);
}

void frmStrazzo::_mnuStzGameSwitch_Action(int index) {
  modActions::SwitchToGame(GameIds::Street, index + 1);
}

void frmStrazzo::_mnuStzGameEnd_Action() {
  if (!bStzGameOn) {
    platform::MsgBox("You must be playing a game\nbefore you can end a game.",
                     platform::mb::OKOnly + platform::mb::Caution);
    return;
  }
  const int answer = platform::MsgBox("End your game now?",
                                      platform::mb::OKCancel + platform::mb::Question, "End Game");
  // This item does not look at the timers, so a walk or flash may still be running here. The full
  // form of GameZap stops both.
  if (answer == platform::mb::OK) GameZap(true);
}

void frmStrazzo::_mnuStzQuit_Action() {
  if (modActions::QuitEverything(bStzGameOn)) return;
}

void frmStrazzo::_mnuStzAnim_Action() {
  modVars::bStzAnimOff = !modVars::bStzAnimOff;
  mnuStzAnim->SetChecked(modVars::bStzAnimOff);
  modInputOutput::IOPrefs(true);
}

void frmStrazzo::_mnuStzSpeed_Action(int index) {
  PlaySpeedChg(index);
}

void frmStrazzo::_mnuStzInst_Action(int index) {
  // Written before the dialog opens. _mnuStzInstRandCx_Action does the same with 3 for the same
  // dialog.
  modVars::iInstrumentChoice = 0;
  if (index == 2) platform::Implicit<dlgInstrumentSelect>::Get().ShowModal();
  // For index 2 the dialog has to come first, since InstrumentPick then reads iStzInstrument for
  // the item's text and for the player.
  InstrumentPick(index);
}

void frmStrazzo::_mnuStzInstRandCx_Action() {
  modVars::iInstrumentChoice = 3;
  platform::MsgBox(
      std::string("Please use ") + "CONTROL" +
          " and the mouse button\rto select the instruments which will be used for randomized "
          "levels.",
      platform::mb::OKOnly + platform::mb::Question, "Tonquill");
  platform::Implicit<dlgInstrumentSelect>::Get().ShowModal();
  // Mode 3 turns random instruments on, so choosing the set also starts using it: PlayTones then
  // draws an instrument at the start of each sound. An empty set leaves the current instrument in
  // place.
  InstrumentPick(3);
}

void frmStrazzo::_mnuStzScores_Action() {
  platform::Implicit<dlgStrazzoScores>::Get().ShowModal();
}

void frmStrazzo::_mnuStzInstrux_Action() {
  platform::ShowURL(Links::StrazzoHelp);
}

void frmStrazzo::_mnuStzForum_Action() {
  platform::ShowURL(Links::CommunityForum);
}

void frmStrazzo::_mnuStzAbout_Action() {
  dlgAbout::ShowBox();
}
