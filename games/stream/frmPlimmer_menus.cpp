// The menu bar mnuNotes (Game, Options, Help) and its commands, and the level arrows beside
// the level number.
#include <string>

#include "core/GameId.h"
#include "core/modActions.h"
#include "core/modInputOutput.h"
#include "core/modLookups.h"
#include "core/modVars.h"
#include "games/stream/frmPlimmer.h"
#include "launcher/Links.h"
#include "launcher/dlgAbout.h"
#include "platform/base/Array.h"
#include "platform/base/MessageBox.h"

namespace {

// The menu bar is made once, at the window's first opening, and outlives every instance of
// the window: a window opened again gets the same bar, its items' marks and texts as they
// were. Its items act on whichever instance is open.
struct KeptBar {
  // Empty until MakeBar assigns it; BuildMenus tests this to decide whether the items still have
  // to be made.
  platform::KeptMenuBar bar;
  platform::MenuItem *game, *quit, *options, *keys, *singles, *help, *instrux, *forum, *about;
  // switches follows menu order, while speeds is indexed by the speed number that PlimSpeed takes,
  // which is not the order shown in the menu.
  platform::Array<platform::MenuItem*, 3> switches, speeds;
};

KeptBar& Kept() {
  static KeptBar k;  // never deleted: the toolkit is gone when statics die
  return k;
}

// The instance is looked up when the command fires, not when the item is made, so an item never
// holds a pointer to a closed window. With no window open the command does nothing.
void OnWindow(void (frmPlimmer::*action)()) {
  if (frmPlimmer* w = platform::Implicit<frmPlimmer>::Peek()) (w->*action)();
}

void OnWindow(void (frmPlimmer::*action)(int), int index) {
  if (frmPlimmer* w = platform::Implicit<frmPlimmer>::Peek()) (w->*action)(index);
}

void MakeBar(KeptBar& k) {
  k.bar = new platform::MenuBar;
  k.game = k.bar->AddMenu("&Game");
  const platform::Array<std::pair<const char*, const char*>, 3> switches = {
      {{{"Quit to &Absolute Pitch Strazzo", "Cmd+P"},
        {"Quit to &Quarrow", "Cmd+I"},
        {"Quit to &Frundle", "Cmd+C"}}}};
  for (int i = 0; i < 3; ++i) {
    const auto& s = switches[i];
    k.switches[i] =
        k.game->Add(s.first, s.second, [i] { OnWindow(&frmPlimmer::_mnuNGameSwitch_Action, i); });
  }
  k.game->AddSeparator();
  k.quit = k.game->Add("&Quit TQL", "Cmd+Q", [] { OnWindow(&frmPlimmer::_mnuNoteQuit_Action); });

  k.options = k.bar->AddMenu("&Options");
  const platform::Array<std::tuple<int, const char*, const char*>, 3> speeds = {
      {{{1, "Slo&w Speed", "Cmd+W"}, {0, "&Normal Speed", "Cmd+M"}, {2, "&Fast Speed", "Cmd+F"}}}};
  // The index is the speed number, not the row: Slow is added first but stored in speeds[1], and
  // Normal second in speeds[0]. PlimSpeed marks item i when i equals the speed, so a changed
  // number here would tick the wrong item.
  for (const auto& [index, text, key] : speeds)
    k.speeds[index] =
        k.options->Add(text, key, [i = index] { OnWindow(&frmPlimmer::_mnuPlimSpeed_Action, i); });
  k.options->AddSeparator();
  k.keys = k.options->Add("&Keyboard Shortcuts...", "Cmd+K",
                          [] { OnWindow(&frmPlimmer::_mnuPlimKeys_Action); });
  k.singles = k.options->Add("&Single-Key Chord Shortcuts", "",
                             [] { OnWindow(&frmPlimmer::_mnuNoteSingles_Action); });

  k.help = k.bar->AddMenu("&Help");
  k.instrux =
      k.help->Add("&How to Play...", "Cmd+H", [] { OnWindow(&frmPlimmer::_mnuNInstrux_Action); });
  k.help->AddSeparator();
  k.forum =
      k.help->Add("Community &Forum...", "", [] { OnWindow(&frmPlimmer::_mnuNForum_Action); });
  k.about = k.help->Add("&About TQL...", "", [] { OnWindow(&frmPlimmer::_mnuNAbout_Action); });
}

}  // namespace

// Every instance points its own menu members at the same kept items, so a mark set through one
// instance is still there for the next.
void frmPlimmer::BuildMenus() {
  KeptBar& k = Kept();
  if (!k.bar) MakeBar(k);
  ShareMenuBar(k.bar);
  mnuNoteGame = k.game;
  mnuNGameSwitch = k.switches;
  mnuNoteQuit = k.quit;
  mnuPlimOptions = k.options;
  mnuPlimSpeed = k.speeds;
  mnuPlimKeys = k.keys;
  mnuNoteSingles = k.singles;
  mnuNHelp = k.help;
  mnuNInstrux = k.instrux;
  mnuNForum = k.forum;
  mnuNAbout = k.about;
}

// Only the timers go with the window. The menu items it points to belong to the kept bar and must
// not be deleted here.
frmPlimmer::~frmPlimmer() {
  delete tmrNote;
  delete tmrLose;
  delete tmrLoseEnd;
}

// The menu has no entry for this game, so indexes from GameIds::Stream upward move up by one:
// index equal to Stream gives Stream + 1, and Stream itself is never the target. The labels in
// MakeBar must keep the order of the ids.
void frmPlimmer::_mnuNGameSwitch_Action(int index) {
  const GameId target = index < GameIds::Stream ? index : index + 1;
  modActions::SwitchToGame(GameIds::Stream, target);
}

void frmPlimmer::_mnuNoteQuit_Action() {
  if (modActions::QuitEverything(bGameActive)) return;
}

// Refused while the stream sounds, before PlimSpeed can change the period of the running note
// timer or move the menu mark.
void frmPlimmer::_mnuPlimSpeed_Action(int index) {
  if (bStreamOn) {
    platform::MsgBox("You cannot change plims mid-stream.",
                     platform::mb::OKOnly + platform::mb::Stop, "Plimmer");
    return;
  }
  PlimSpeed(index);
}

void frmPlimmer::_mnuPlimKeys_Action() {
  KeyboardShortiesN();
}

void frmPlimmer::_mnuNoteSingles_Action() {
  // The flag is flipped first, since the mark is set from it and IOPrefs runs after it.
  modVars::bNoteShorties = !modVars::bNoteShorties;
  mnuNoteSingles->SetChecked(modVars::bNoteShorties);
  if (bGameActive) ClearDotBuffer();
  modInputOutput::IOPrefs(true);
}

void frmPlimmer::_mnuNInstrux_Action() {
  platform::ShowURL(Links::PlimmerHelp);
}

void frmPlimmer::_mnuNForum_Action() {
  platform::ShowURL(Links::CommunityForum);
}

void frmPlimmer::_mnuNAbout_Action() {
  dlgAbout::ShowBox();
}

// Each arrow has three pictures in a row, left from 0 and right from 3: idle, pressed, off. Both
// start as off, and only outside a game is an arrow with a level to go to made idle. At level 0
// with iPlimLevel 2, left keeps picture 2 and right gets 3.
void frmPlimmer::SetArrowImg() {
  cnvArrowNav[0]->SetBackdrop(welArrowNav[2].Image());
  cnvArrowNav[1]->SetBackdrop(welArrowNav[5].Image());
  if (bGameActive) return;
  if (iPlimCurrentLevel > 0) cnvArrowNav[0]->SetBackdrop(welArrowNav[0].Image());
  if (iPlimCurrentLevel < modVars::iPlimLevel) cnvArrowNav[1]->SetBackdrop(welArrowNav[3].Image());
}

bool frmPlimmer::cnvArrowNav_MouseDown(int index, int, int) {
  if (bLaunch || bGameActive) return false;
  // The same limits as in SetArrowImg, so an arrow drawn as off does not take a press.
  if (index == 0 ? iPlimCurrentLevel <= 0 : iPlimCurrentLevel >= modVars::iPlimLevel) return false;
  cnvArrowNav[index]->SetBackdrop(welArrowNav[3 * index + 1].Image());
  return true;
}

void frmPlimmer::cnvArrowNav_MouseUp(int index, int x, int y) {
  auto* a = cnvArrowNav[index];
  // The idle picture comes back wherever the button is released; the level shifts only if
  // CheckMouseUp accepts the point.
  a->SetBackdrop(welArrowNav[3 * index].Image());
  if (modLookups::CheckMouseUp(a->Height(), a->Width(), x, y)) LevelShift(index);
}
