// Every launcher window, and the picture families as SVG files (DIR/families).
#include <filesystem>
#include <fstream>

#include "core/PictureFamilies.h"
#include "core/modLookups.h"
#include "launcher/dlgAbout.h"
#include "launcher/dlgGenericOK.h"
#include "launcher/dlgInstrumentSelect.h"
#include "launcher/dlgKeyboardShorties.h"
#include "launcher/dlgSelectPlayer.h"
#include "platform/audio/AudioSink.h"
#include "tests/launcher/LauncherFixture.h"
#include "tools/screenshots/Shots.h"

namespace {

using platform::Implicit;

// Walks through the launcher's windows in one test and shows the missing sound device notice in
// another. Windows that do not block are grabbed directly after they are shown, modal ones inside
// a responder step queued beforehand. What a window displays is set through the modVars globals
// before it opens, so the assignments must stay ahead of the calls that show it. The first test
// also writes the family pictures out as SVG text.
class LauncherShots : public LauncherTest {};

TEST_F(LauncherShots, EveryWindow) {
  const std::string& d = shots::Dir();
  modVars::bStarter = false;
  dlgAbout::ShowBox();
  EXPECT_TRUE(tqtest::GrabWindowToPng(Implicit<dlgAbout>::Get(), d + "/splash.png"));
  tqtest::TypeKey(Implicit<dlgAbout>::Get(), platform::key::Return);
  platform::ProcessEvents();
  frmMain& m = Implicit<frmMain>::Get();
  EXPECT_TRUE(tqtest::GrabWindowToPng(m, d + "/launcher.png"));

  modVars::sPlayerNames = {"Player 1", "Ann"};
  m.PlayerChange();
  EXPECT_TRUE(tqtest::GrabWindowToPng(Implicit<dlgSelectPlayer>::Get(), d + "/player.png"));
  Implicit<dlgSelectPlayer>::Get().Close();

  modVars::sGenericOKCancel =
      "Are you sure you want to enable autodrop?\rThis means you will not be able to undo your "
      "selections.";
  modVars::iGenericOKCancelBug = 2;
  tqtest::DialogResponder responder;
  // The steps are taken in the order queued, so this one and the instrument step below must match
  // the order of the two ShowModal calls.
  responder.NextAs<dlgGenericOK>([&](dlgGenericOK& w) {
    EXPECT_TRUE(tqtest::GrabWindowToPng(w, d + "/generic_ok.png"));
    tqtest::Click(*w.cmdOK);
  });
  modVars::iInstrumentChoice = 1;
  modVars::HarmonyInst = 25;
  responder.NextAs<dlgInstrumentSelect>([&](dlgInstrumentSelect& w) {
    EXPECT_TRUE(tqtest::GrabWindowToPng(w, d + "/instrument.png"));
    tqtest::Click(*w.cmdOK);
  });
  Implicit<dlgGenericOK>::Get().ShowModal();
  Implicit<dlgInstrumentSelect>::Get().ShowModal();
  modVars::iInstrumentChoice = 3;
  // The earlier instrument step is used up, so the second showing needs its own; without one the
  // dialog would be closed ungrabbed.
  responder.NextAs<dlgInstrumentSelect>([&](dlgInstrumentSelect& w) {
    EXPECT_TRUE(tqtest::GrabWindowToPng(w, d + "/instrument_random.png"));
    tqtest::Click(*w.cmdOK);
  });
  Implicit<dlgInstrumentSelect>::Get().ShowModal();

  modLookups::MakeChords();
  modVars::iChordLevel = 70;
  modVars::iKeyboardShorties = 2;
  dlgKeyboardShorties& k = Implicit<dlgKeyboardShorties>::Get();
  k.Show();
  tqtest::Enter(*k.cnvPitch[3]);
  tqtest::Enter(*k.cnvKord[26]);
  // Clicks at the point 20, 20 of the control instead of its middle.
  tqtest::Click(*k.cnvKord[26], 20, 20);
  EXPECT_TRUE(tqtest::GrabWindowToPng(k, d + "/shortcuts.png"));

  // the family pictures as SVG files, for a contact sheet
  std::filesystem::create_directories(d + "/families");
  // The folder has to exist by now, since ofstream does not create one and would fail without a
  // message. Each stream is a temporary, so its file is closed at the end of the statement.
  for (const auto& family : platform::PictureFamilies())
    for (const auto& name : family.names)
      std::ofstream(d + "/families/" + name + ".svg") << family.svg(name);
}

// The notice of a program without a sound device, as the launcher first shows.
TEST_F(LauncherShots, NoSoundNotice) {
  // The notice state is static and outlives a test: it is cleared here so that the notice can
  // appear, and again at the end so that later tests start afresh.
  frmMain::ForgetSoundNotice();
  platform::RecordingSink sound;
  sound.SetProblem(platform::SoundProblem::NoDevice);
  modVars::bStarter = false;
  dlgAbout::ShowBox();
  // No DialogResponder is alive here, because the box has to be shown for real. The lambda closes
  // the splash window and lets 100 ms pass, within which the notice must come up.
  EXPECT_TRUE(tqtest::GrabMessageBoxToPng(
      [this] {
        tqtest::TypeKey(Implicit<dlgAbout>::Get(), platform::key::Return);
        clock.Advance(100);
      },
      shots::Dir() + "/no_sound_notice.png"));
  frmMain::ForgetSoundNotice();
}

}  // namespace
