/*
 * Builds the launcher window and routes its input. Pads, the Game menu and the letter keys end in
 * LaunchGame, while the player button and its menu item end in PlayerChange. PlayMainChord and
 * StopMainNotes share NotesInPlay, which remembers what has to be ended. CheckSound starts a
 * repeating timer whose action polls the sound set-up until it has an outcome, then shows a notice
 * if one is due. The notice flag and the key source belong to the program, so they outlast any one
 * window.
 */
#include "launcher/frmMain.h"

#include "core/FileRules.h"
#include "core/Look.h"
#include "core/PictureFamilies.h"
#include "core/modActions.h"
#include "core/modInputOutput.h"
#include "core/modLookups.h"
#include "core/modVars.h"
#include "launcher/Links.h"
#include "launcher/dlgAbout.h"
#include "launcher/dlgSelectPlayer.h"
#include "platform/audio/Audio.h"
#include "platform/base/Array.h"
#include "platform/base/MessageBox.h"

namespace {

// Set only when a notice is really shown, so a check that finds no problem leaves a later one free
// to tell.
bool gSoundNoticeShown = false;

// What the player can do about it, by what keeps the sound off.
const char* SoundNotice(platform::SoundProblem p) {
  switch (p) {
    case platform::SoundProblem::NoDevice:
      return "Tonquill cannot play sound: no sound device could be opened.\r\r"
             "Check that speakers or headphones are connected and switched on, and that the "
             "sound server (PulseAudio or PipeWire) is running.\r\r"
             "You can play meanwhile without sound; it starts again with the first note once "
             "a device is there.";
    case platform::SoundProblem::NoSoundFont:
      return "Tonquill cannot play notes: no General MIDI SoundFont was found.\r\r"
             "Install the package fluid-soundfont-gm (it puts default-GM.sf2 in "
             "/usr/share/sounds/sf2), then start Tonquill again.";
    case platform::SoundProblem::NoLibraries:
      return "Tonquill cannot play sound: its sound libraries could not be loaded.\r\r"
             "Install FluidSynth, libsndfile and the PulseAudio and ALSA client libraries "
             "(libfluidsynth3, libsndfile1, libpulse0, libasound2), then start Tonquill again.";
    // None and Pending come here; null tells the caller that there is nothing to show.
    default:
      return nullptr;
  }
}

// A function-local static is built on first use, so the source can be set before a launcher
// exists. It stays empty until SetHarmonicKeySource fills it.
std::function<int()>& KeySource() {
  static std::function<int()> source;
  return source;
}

// The launcher's game titles, each beside its pad, and the hint below each.
constexpr Look::TextLook kPadTitle{.size = 18, .align = platform::Align::Right, .italic = true};
constexpr Look::TextLook kClickToPlay{};

}  // namespace

frmMain::frmMain() : Window(377, 454, platform::WindowKind::Document, "Tonquill v6.1") {
  PictureFamilies::Register();
  SetMinimizeButton(true);

  lblPlayerName = new platform::StaticText(this, 39, 35, 238, 34, "Player 1");
  lblPlayerName->SetFont(Look::kHeavy, 24);
  cnvPlayerSelect = new platform::Canvas(this, 279, 19, 59, 57,
                                         platform::Picture::Named("imgButtonMultiPlayerUp"));
  cnvPlayerSelect->MouseDown = [this](int x, int y) { return cnvPlayerSelect_MouseDown(x, y); };
  cnvPlayerSelect->MouseUp = [this](int x, int y) { cnvPlayerSelect_MouseUp(x, y); };
  cnvPlayerSelect->MouseExit = [this] { cnvPlayerSelect_MouseExit(); };
  new platform::Separator(this, 24, 81, 317, 4);

  struct Pad {
    int left, top, w, h;
    const char* picture;
  };
  // The first four rows follow the game numbers, since a row's index goes to LaunchGame. The fifth
  // is a small picture inside the second: 39 to 71 across and 225 to 257 down, within 26 to 84 and
  // 212 to 270. cnvLaunch_MouseUp therefore treats it as pad 1.
  const platform::Array<Pad, 5> pads = {{{{30, 118, 58, 67, "imgChik4"},
                                          {26, 212, 58, 58, "imgBox"},
                                          {26, 303, 56, 56, "imgChordShow1"},
                                          {30, 381, 54, 52, "imgPlim2a"},
                                          {39, 225, 32, 32, "imgInt04"}}}};
  for (int i = 0; i < 5; ++i) {
    const Pad& p = pads[i];
    auto* c =
        new platform::Canvas(this, p.left, p.top, p.w, p.h, platform::Picture::Named(p.picture));
    // The index is captured by value because the handlers run after the loop variable is gone.
    c->MouseDown = [this, i](int x, int y) { return cnvLaunch_MouseDown(i, x, y); };
    c->MouseUp = [this, i](int x, int y) { cnvLaunch_MouseUp(i, x, y); };
    cnvLaunch[i] = c;
  }
  Look::Label(this, 93, 126, 247, 24, "Absolute Pitch Strazzo ", kPadTitle);
  Look::Label(this, 97, 162, 100, 20, "click to play!", kClickToPlay);
  Look::Label(this, 121, 212, 219, 24, "Quarrow ", kPadTitle);
  Look::Label(this, 96, 248, 100, 20, "click to play!", kClickToPlay);
  Look::Label(this, 182, 303, 156, 24, "Frundle ", kPadTitle);
  Look::Label(this, 97, 334, 100, 20, "click to play!", kClickToPlay);
  Look::Label(this, 182, 387, 156, 24, "Plimmer ", kPadTitle);
  Look::Label(this, 97, 418, 231, 20, "click to play!", kClickToPlay);
  for (int y : {154, 240, 329, 413}) new platform::Line(this, 93, y, 340, y);

  auto* bar = new platform::MenuBar;
  FileMenu = bar->AddMenu("&Game");
  // A row's position is the number its item hands to LaunchGame, so moving a row changes the game
  // that opens.
  const platform::Array<std::pair<const char*, const char*>, 4> games = {{{
      {"&Absolute Pitch Strazzo", "Cmd+P"},
      {"&Quarrow", "Cmd+L"},
      {"&Frundle", "Cmd+C"},
      {"Vornek", "Cmd+B"},
  }}};
  for (int i = 0; i < 4; ++i) {
    const auto& g = games[i];
    mnuGameSelect[i] = FileMenu->Add(g.first, g.second, [this, i] { _mnuGameSelect_Action(i); });
  }
  FileMenu->AddSeparator();
  // Cmd+P belongs to the first game item; the player item carries no key.
  mnuPlayerSelect = FileMenu->Add("&Select Player...", "", [this] { _mnuPlayerSelect_Action(); });
  FileMenu->AddSeparator();
  mnuMainQuit = FileMenu->Add("&Quit TQL", "Cmd+Q", [this] { _mnuMainQuit_Action(); });
  mnuHelp = bar->AddMenu("&Help");
  mnuWeb = mnuHelp->Add("&Orvanta Online", "Cmd+A", [this] { _mnuWeb_Action(); });
  mnuAbout = mnuHelp->Add("&About TQL...", "", [this] { _mnuAbout_Action(); });
  SetMenuBar(bar);

  tmrSoundCheck = new platform::Timer(this, 100);
  tmrSoundCheck->Action = [this] { tmrSoundCheck_Action(); };

  // The hook looks the launcher up on each call instead of capturing this, so it keeps no pointer
  // to a window that may be gone, and does nothing when Peek gives null.
  modActions::SetStopMainNotes([] {
    if (frmMain* m = platform::Implicit<frmMain>::Peek()) m->StopMainNotes();
  });
}

frmMain::~frmMain() = default;

void frmMain::SetHarmonicKeySource(std::function<int()> source) {
  KeySource() = std::move(source);
}

void frmMain::Event_Open() {
  SetBackColor(modVars::BC);
  // A negative player number becomes a huge unsigned value in the cast, so the one comparison
  // below rejects it as well as a number past the end; the label then keeps its text.
  std::size_t p = static_cast<std::size_t>(modVars::iCurrentPlayer);
  if (p < modVars::sPlayerNames.size()) lblPlayerName->SetText(modVars::sPlayerNames[p]);
}

bool frmMain::Event_KeyDown(const std::string& key) {
  if (modLookups::TextEquals(key, "C")) LaunchGame(GameIds::Frog);
  if (modLookups::TextEquals(key, "L")) LaunchGame(GameIds::Interval);
  if (modLookups::TextEquals(key, "P")) LaunchGame(GameIds::Street);
  if (modLookups::TextEquals(key, "N")) LaunchGame(GameIds::Stream);
  return false;
}

void frmMain::LaunchGame(GameId game) {
  GameIds::Show(game);
}

void frmMain::PlayerChange() {
  platform::Implicit<dlgSelectPlayer>::Get().Show();
}

// Sounds a three-note chord built on the key k. With k = 60, type 1 gives 60, 64, 67 and type 2
// gives 60, 65, 69; types 4 and 5 are their minor forms, with 63 for 64 and 68 for 69. Call
// StopMainNotes before the next chord, because the new notes overwrite the record of the old ones.
// An unknown type changes nothing.
void frmMain::PlayMainChord(int type) {
  // Calling an empty std::function throws, hence the test; without a source the key is 60.
  int k = KeySource() ? KeySource()() : 60;
  platform::Array<int, 3> notes{};
  switch (type) {
    case 1:
      notes = {k, k + 4, k + 7};
      break;
    case 2:
      notes = {k, k + 5, k + 9};
      break;
    case 3:
      notes = {k - 1, k + 2, k + 7};
      break;
    case 4:
      notes = {k, k + 3, k + 7};
      break;
    case 5:
      notes = {k, k + 5, k + 8};
      break;
    default:
      return;
  }
  for (std::size_t i = 0; i < 3; ++i) NotesInPlay[i] = notes[i];
  NotesInPlay[3] = -1;
  for (int n : notes) notMain.PlayNote(n, 127);
}

// Asked as the splash closes: the notice comes on the timer, once the splash is gone.
void frmMain::CheckSound() {
  if (gSoundNoticeShown) return;
  tmrSoundCheck->SetMode(platform::Timer::Multiple);
}

void frmMain::tmrSoundCheck_Action() {
  const platform::SoundProblem p = platform::CurrentSoundProblem();
  // Still setting up: the timer keeps running and asks again.
  if (p == platform::SoundProblem::Pending) return;
  // The timer is stopped and the flag set before the box opens, so that a tick arriving while it
  // is up cannot open a second one.
  tmrSoundCheck->SetMode(platform::Timer::Off);
  const char* notice = SoundNotice(p);
  if (!notice || gSoundNoticeShown) return;
  gSoundNoticeShown = true;
  platform::MsgBox(notice, platform::mb::Caution, "No Sound");
}

// Clears the flag only; CheckSound has to be called again to start the timer.
void frmMain::ForgetSoundNotice() {
  gSoundNoticeShown = false;
}

void frmMain::StopMainNotes() {
  for (int& n : NotesInPlay) {
    // Velocity 0 ends a note. The test skips -1 and also the 0 the slots start with; the -1 stored
    // afterwards makes a second call do nothing.
    if (n >= 1) notMain.PlayNote(n, 0);
    n = -1;
  }
}

bool frmMain::cnvLaunch_MouseDown(int, int, int) {
  return true;
}

void frmMain::cnvLaunch_MouseUp(int index, int x, int y) {
  platform::Canvas* c = cnvLaunch[index];
  // The canvas was taken before this change of index, so the release is still measured against the
  // small picture's own size.
  if (index > 3) index = 1;
  if (modLookups::CheckMouseUp(c->Height(), c->Width(), x, y)) LaunchGame(index);
}

bool frmMain::cnvPlayerSelect_MouseDown(int, int) {
  cnvPlayerSelect->SetBackdrop("imgButtonMultiPlayerDn");
  return true;
}

void frmMain::cnvPlayerSelect_MouseUp(int x, int y) {
  if (modLookups::CheckMouseUp(cnvPlayerSelect->Height(), cnvPlayerSelect->Width(), x, y))
    PlayerChange();
}

void frmMain::cnvPlayerSelect_MouseExit() {
  cnvPlayerSelect->SetBackdrop("imgButtonMultiPlayerUp");
}

void frmMain::_mnuGameSelect_Action(int index) {
  LaunchGame(index);
}

void frmMain::_mnuPlayerSelect_Action() {
  PlayerChange();
}

void frmMain::_mnuMainQuit_Action() {
  FileRules::BeginQuit();
  modInputOutput::IOPrefs(true);
  modActions::QuitEverything(false);  // this window is closed now: nothing may follow
}

void frmMain::_mnuWeb_Action() {
  platform::ShowURL(Links::MakerWebSite);
}

void frmMain::_mnuAbout_Action() {
  dlgAbout::ShowBox();
}
