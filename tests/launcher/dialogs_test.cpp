
/*
 * Drives the OK/Cancel box, the player dialog and the instrument dialog with simulated keys and
 * clicks, then checks the controls and the modVars globals behind them. The OK/Cancel and
 * instrument dialogs run modally, so their input is queued with a DialogResponder before
 * ShowModal; the player dialog is opened through the launcher and driven directly. Settings go
 * into modVars before a dialog opens and results are read from there afterwards, with the
 * modInputOutput calls writing files and reading them back. A closed dialog goes away in
 * ProcessEvents, so the loops that reopen one run it at the end of each pass.
 */
#include <algorithm>

#include "core/modInputOutput.h"
#include "core/modLookups.h"
#include "launcher/dlgGenericOK.h"
#include "launcher/dlgInstrumentSelect.h"
#include "launcher/dlgSelectPlayer.h"
#include "tests/launcher/LauncherFixture.h"

namespace {

using platform::Implicit;
using platform::Picture;

class GenericOKTest : public LauncherTest {};

TEST_F(GenericOKTest, ReturnAnswersOkAndEscapeCancel) {
  const std::pair<char, bool> cases[] = {{platform::key::Return, true},
                                         {platform::key::Escape, false}};
  for (const auto& [key, answer] : cases) {
    SCOPED_TRACE(int(key));
    // Starts at the opposite of the expected answer, so a dialog that closed without writing the
    // flag fails the check after ShowModal.
    modVars::bGenericOKCancel = !answer;
    modVars::sGenericOKCancel = "Are you sure?\rReally?";
    modVars::iGenericOKCancelBug = 2;
    tqtest::DialogResponder responder;
    // The init capture copies the key, because a structured binding cannot be captured by plain
    // name before C++20.
    responder.NextAs<dlgGenericOK>([key = key](dlgGenericOK& d) {
      EXPECT_EQ(d.cnvBug->Backdrop(), Picture::Named("imgBox"));
      EXPECT_EQ(d.txtWarning->Text(), "Are you sure?\rReally?");
      tqtest::TypeKey(d, key);
    });
    Implicit<dlgGenericOK>::Get().ShowModal();
    EXPECT_EQ(modVars::bGenericOKCancel, answer);
    // Zero shows that the queued step ran; its expectations would otherwise be skipped unnoticed.
    EXPECT_EQ(responder.Unanswered(), 0);
    platform::ProcessEvents();
    EXPECT_FALSE(Implicit<dlgGenericOK>::Exists());
  }
}

TEST_F(GenericOKTest, PictureByNumber) {
  // 1 and 2 have their own pictures; 0 and 5, one below and one above them, share a fallback
  // picture.
  const std::pair<int, const char*> cases[] = {
      {1, "imgChord101"}, {2, "imgBox"}, {0, "imgChordPitchBig00"}, {5, "imgChordPitchBig00"}};
  for (const auto& [bug, picture] : cases) {
    modVars::iGenericOKCancelBug = bug;
    tqtest::DialogResponder responder;
    responder.NextAs<dlgGenericOK>([picture = picture](dlgGenericOK& d) {
      EXPECT_EQ(d.cnvBug->Backdrop(), Picture::Named(picture));
      tqtest::Click(*d.cmdOK);
    });
    Implicit<dlgGenericOK>::Get().ShowModal();
    EXPECT_TRUE(modVars::bGenericOKCancel);
    platform::ProcessEvents();
  }
}

class SelectPlayerTest : public LauncherTest {
 protected:
  // Names and current index must be set before this call, since the dialog edits a copy of the
  // names. PlayerChange returns with the dialog still open, which lets the tests go on to click in
  // it.
  dlgSelectPlayer& Open() {
    Implicit<frmMain>::Get().PlayerChange();
    return Implicit<dlgSelectPlayer>::Get();
  }
  // Index 1 is the green button that accepts, index 0 the red one that cancels.
  static void ClickGreen(dlgSelectPlayer& d) { tqtest::Click(*d.cnvCloze[1], 20, 13); }
  static void ClickRed(dlgSelectPlayer& d) { tqtest::Click(*d.cnvCloze[0], 20, 13); }
};

TEST_F(SelectPlayerTest, OnePlayerHasTwoDarkArrowsThatTakeNoPress) {
  dlgSelectPlayer& d = Open();
  EXPECT_EQ(d.txtPlayerName->Text(), "Player 1");
  EXPECT_EQ(d.cnvArrow[0]->Backdrop(), Picture::Named("imgArrowPushLeftDk"));
  EXPECT_EQ(d.cnvArrow[1]->Backdrop(), Picture::Named("imgArrowPushRightDk"));
  // Called directly because a simulated click does not show the return value: false means the
  // press is not taken.
  EXPECT_FALSE(d.cnvArrow_MouseDown(0, 5, 5));
  EXPECT_FALSE(d.cnvArrow_MouseDown(1, 5, 5));
  tqtest::Click(*d.cnvArrow[1], 20, 12);
  EXPECT_EQ(modVars::iCurrentPlayer, 0);
}

TEST_F(SelectPlayerTest, AddMakesTheNextDefaultPlayerCurrent) {
  modVars::sPlayerNames = {"Ann", "Bob", "Cy"};
  modVars::iCurrentPlayer = 1;
  dlgSelectPlayer& d = Open();
  // Add appends at the end and numbers the name by its place: after three names comes "Player 4",
  // at index 3.
  tqtest::Click(*d.cmdAdd);
  EXPECT_EQ(d.sTempNames, (std::vector<std::string>{"Ann", "Bob", "Cy", "Player 4"}));
  EXPECT_EQ(d.txtPlayerName->Text(), "Player 4");
  EXPECT_EQ(modVars::iCurrentPlayer, 3);
  // The new player is last, so only the left arrow can still step and the right one goes dark.
  EXPECT_EQ(d.cnvArrow[0]->Backdrop(), Picture::Named("imgArrowPushLeftUp"));
  EXPECT_EQ(d.cnvArrow[1]->Backdrop(), Picture::Named("imgArrowPushRightDk"));
}

TEST_F(SelectPlayerTest, RenameAndStepKeepTheNamesInTheWorkingCopy) {
  modVars::sPlayerNames = {"Ann", "Bob"};
  dlgSelectPlayer& d = Open();
  // Stepping stores the field's text under the player being left, with the outer spaces kept,
  // before the next name is shown.
  d.txtPlayerName->SetText("  Anna ");
  tqtest::Click(*d.cnvArrow[1], 20, 12);
  EXPECT_EQ(modVars::iCurrentPlayer, 1);
  EXPECT_EQ(d.txtPlayerName->Text(), "Bob");
  // A name of spaces only gets the default for its place, so index 1 becomes "Player 2".
  d.txtPlayerName->SetText("   ");
  tqtest::Click(*d.cnvArrow[0], 20, 12);
  EXPECT_EQ(d.sTempNames, (std::vector<std::string>{"  Anna ", "Player 2"}));
  // The index moves in modVars at once, while the names stay in sTempNames until the dialog is
  // accepted.
  EXPECT_EQ(modVars::sPlayerNames, (std::vector<std::string>{"Ann", "Bob"}));
  tqtest::Press(*d.cnvArrow[1], 20, 12);
  tqtest::Release(41, 12);  // outside: no step
  EXPECT_EQ(modVars::iCurrentPlayer, 0);
}

TEST_F(SelectPlayerTest, TheNameFieldHasNoFrame) {
  dlgSelectPlayer& d = Open();
  // Emptied first so that no letter can cover a sampled pixel.
  d.txtPlayerName->SetText("");
  const platform::TextField& f = *d.txtPlayerName;
  // The last column is Left + Width - 1: a field 10 wide at 5 covers 5 to 14.
  int right = f.Left() + f.Width() - 1, bottom = f.Top() + f.Height() - 1;
  int midX = f.Left() + f.Width() / 2, midY = f.Top() + f.Height() / 2;
  const std::pair<int, int> edge[] = {
      {f.Left(), midY}, {right, midY}, {midX, f.Top()}, {midX, bottom}, {f.Left(), f.Top()}};
  for (const auto& [x, y] : edge)
    EXPECT_EQ(tqtest::PixelAt(d, x, y), platform::RGB(0, 0, 0)) << x << "," << y;
}

TEST_F(SelectPlayerTest, OnlySpacesMakeANameEmpty) {
  // Only the space character counts as blank. A tab is a name of its own, so a tab between spaces
  // is stored unchanged.
  const std::pair<const char*, const char*> cases[] = {
      {"", "Player 1"}, {"   ", "Player 1"}, {"\t", "\t"}, {" \t ", " \t "}};
  modVars::sPlayerNames = {"Ann", "Bob"};
  for (const auto& [typed, stored] : cases) {
    SCOPED_TRACE(typed);
    // The check reads slot 0, so each pass has to start on that player although Add moves the
    // index on.
    modVars::iCurrentPlayer = 0;
    dlgSelectPlayer& d = Open();
    d.txtPlayerName->SetText(typed);
    // Add stores the field's text before it appends, which brings the typed name into sTempNames.
    tqtest::Click(*d.cmdAdd);
    EXPECT_EQ(d.sTempNames[0], stored);
    // Cancelling drops the added player, so the next pass starts with two names again.
    ClickRed(d);
    platform::ProcessEvents();
  }
}

TEST_F(SelectPlayerTest, ACurrentPlayerBeyondTheListStepsBackIntoIt) {
  // Made before the names change, so the label can show "Bob" at the end only if the dialog's OK
  // refreshes it.
  frmMain& launcher = Implicit<frmMain>::Get();
  modVars::sPlayerNames = {"Ann", "Bob"};
  modVars::iCurrentPlayer = 5;
  dlgSelectPlayer& d = Open();
  // From 5 the step goes to 1, the last index of two names, and not to 4.
  tqtest::Click(*d.cnvArrow[0], 20, 12);
  EXPECT_EQ(modVars::iCurrentPlayer, 1);
  EXPECT_EQ(d.txtPlayerName->Text(), "Bob");
  ClickGreen(d);
  EXPECT_EQ(launcher.lblPlayerName->Text(), "Bob");
}

TEST_F(SelectPlayerTest, OkOnANewPlayerSavesTheListAndLoadsFreshPreferences) {
  frmMain& launcher = Implicit<frmMain>::Get();
  modVars::sChordKeys[0] = "#";
  modVars::HarmonyInst = 41;
  // The flags count from row 0 and instruments from 1, so row 40 appears below as instrument 41.
  modVars::bInstrumentRandom[40] = true;
  // Stores these settings for the first player. The new one then shows which carry over: the
  // instruments stay, the changed chord key does not.
  modInputOutput::IOPrefs(true);
  dlgSelectPlayer& d = Open();
  tqtest::Click(*d.cmdAdd);
  d.txtPlayerName->SetText("Zoe");
  ClickGreen(d);
  platform::ProcessEvents();
  EXPECT_FALSE(Implicit<dlgSelectPlayer>::Exists());
  EXPECT_EQ(launcher.lblPlayerName->Text(), "Zoe");
  // The file name ends in the player's index: player 1 uses TQLPrefs61, while the first player has
  // plain TQLPrefs6.
  EXPECT_TRUE(prefs.exists("TQLPrefs61"));
  EXPECT_EQ(modVars::sChordKeys[0], "q");  // the new player's default keys
  EXPECT_EQ(modVars::HarmonyInst, 41);     // the settings then in force
  EXPECT_EQ(modVars::iRandomInstruments, (std::vector<int>{1, 25, 41}));

  // Overwrites the values in memory so that the expected ones can come only from the players file.
  modVars::sPlayerNames.clear();
  modVars::iCurrentPlayer = 9;
  modInputOutput::IOPlayers(false);
  EXPECT_EQ(modVars::sPlayerNames, (std::vector<std::string>{"Player 1", "Zoe"}));
  EXPECT_EQ(modVars::iCurrentPlayer, 1);
}

TEST_F(SelectPlayerTest, OkOnAnotherPlayerLoadsThatPlayersPreferences) {
  modVars::sPlayerNames = {"Ann", "Bob"};
  modVars::iCurrentPlayer = 1;
  modInputOutput::IOPrefs(true);  // a new file takes the default keys
  // Has to follow the first save, which would put the default key back.
  modVars::sPitchKeys[4] = "*";
  // Clears all 76 rows, piano and guitar included; 1 and 25 are still expected in the list after
  // loading.
  modVars::bInstrumentRandom.assign(76, false);
  modVars::bInstrumentRandom[70] = true;
  modInputOutput::IOPrefs(true);  // Bob's
  modVars::iCurrentPlayer = 0;
  modVars::sPitchKeys[4] = "K";
  modVars::bInstrumentRandom[70] = false;
  modInputOutput::IOPrefs(true);  // Ann's
  // iRandomInstruments is derived from the flags, so it is rebuilt after they are changed
  // directly.
  modLookups::RefreshRandInst();
  Implicit<frmMain>::Get();
  dlgSelectPlayer& d = Open();
  tqtest::Click(*d.cnvArrow[1], 20, 12);
  ClickGreen(d);
  EXPECT_EQ(modVars::sPitchKeys[4], "*");
  EXPECT_EQ(modVars::iRandomInstruments, (std::vector<int>{1, 25, 71}));
  EXPECT_EQ(Implicit<frmMain>::Get().lblPlayerName->Text(), "Bob");

  modVars::iCurrentPlayer = 0;
  modInputOutput::IOPlayers(false);
  EXPECT_EQ(modVars::iCurrentPlayer, 1);  // the players file holds the new index
}

TEST_F(SelectPlayerTest, CancelForgetsEverything) {
  modVars::sPlayerNames = {"Ann", "Bob"};
  modVars::iCurrentPlayer = 1;
  modInputOutput::IOPlayers(true);
  modInputOutput::IOPrefs(true);
  modVars::HarmonyInst = 41;  // in memory only
  modVars::sChordKeys[2] = "#";
  modVars::bInstrumentRandom[40] = true;
  modLookups::RefreshRandInst();
  // Names and contents of the preference files are taken before the dialog opens, so any write
  // made while it is open shows up.
  auto files = prefs.names();
  std::vector<std::vector<std::uint8_t>> before;
  for (const std::string& f : files) before.push_back(prefs.read(f));
  dlgSelectPlayer& d = Open();
  d.txtPlayerName->SetText("Robert");
  tqtest::Click(*d.cmdAdd);
  // Press and release are separate here so that the pressed picture can be checked in between.
  tqtest::Press(*d.cnvCloze[0], 20, 13);
  EXPECT_EQ(d.cnvCloze[0]->Backdrop(), Picture::Named("imgButtonRedDn"));
  tqtest::Release(20, 13);
  EXPECT_EQ(modVars::sPlayerNames, (std::vector<std::string>{"Ann", "Bob"}));
  EXPECT_EQ(modVars::iCurrentPlayer, 1);
  ASSERT_EQ(prefs.names(), files);
  for (std::size_t i = 0; i < files.size(); ++i) EXPECT_EQ(prefs.read(files[i]), before[i]);
  // 41 was never saved, so finding it here shows that cancelling does not reload the preferences
  // from disk.
  EXPECT_EQ(modVars::HarmonyInst, 41);
  EXPECT_EQ(modVars::sChordKeys[2], "#");
  EXPECT_EQ(modVars::iRandomInstruments, (std::vector<int>{1, 25, 41}));
}

TEST_F(SelectPlayerTest, AButtonReleasedOutsideOnlyComesBackUp) {
  dlgSelectPlayer& d = Open();
  tqtest::Press(*d.cnvCloze[1], 20, 13);
  EXPECT_EQ(d.cnvCloze[1]->Backdrop(), Picture::Named("imgButtonGreenDn"));
  tqtest::Release(60, 13);
  EXPECT_EQ(d.cnvCloze[1]->Backdrop(), Picture::Named("imgButtonGreenUp"));
  EXPECT_TRUE(Implicit<dlgSelectPlayer>::Exists());
  // A closed dialog can exist until events are processed, so its existence alone would not prove
  // that it is still open.
  EXPECT_FALSE(d.IsClosed());
}

// Names that are not valid UTF-8 show replacement characters, and every name the player does
// not edit is saved byte for byte, also those stepped past on the way.
TEST_F(SelectPlayerTest, NamesNotEditedAreSavedByteForByte) {
  // Builds the bytes of a players file: an eight-byte head whose byte 3 is the current player,
  // then each name as one length byte and its raw bytes. The first name gives 5 and five bytes.
  auto file = [](const std::string& third) {
    std::vector<std::uint8_t> b = {0, 0, 0, 2, 0, 0, 0, 2};
    // The second name is two literals because a hex escape swallows every hex digit after it, and
    // the letter b is one.
    for (std::string n : {std::string("Ann\xFF\xFE"),
                          std::string("B\xE9"
                                      "b\x80"),
                          third}) {
      b.push_back(static_cast<std::uint8_t>(n.size()));
      b.insert(b.end(), n.begin(), n.end());
    }
    return b;
  };
  prefs.write("TQLPlayers", file("C\xC3"));
  modInputOutput::IOPlayers(false);
  modVars::iCurrentPlayer = 0;
  dlgSelectPlayer& d = Open();
  // Each of the two invalid bytes shows as one replacement character, which is EF BF BD in UTF-8.
  EXPECT_EQ(d.txtPlayerName->Text(), "Ann\xEF\xBF\xBD\xEF\xBF\xBD");  // on screen only
  // The walk goes 0, 1, 2, then back 1, 0 and on to 1. Both unedited names are shown and left
  // again, where storing the displayed text would damage them.
  tqtest::Click(*d.cnvArrow[1], 20, 12);
  tqtest::Click(*d.cnvArrow[1], 20, 12);
  d.txtPlayerName->SetText("Cy");
  tqtest::Click(*d.cnvArrow[0], 20, 12);
  tqtest::Click(*d.cnvArrow[0], 20, 12);
  tqtest::Click(*d.cnvArrow[1], 20, 12);
  ClickGreen(d);
  platform::ProcessEvents();
  auto want = file("Cy");
  want[3] = 1;  // the current player
  EXPECT_EQ(prefs.read("TQLPlayers"), want);
}

TEST_F(SelectPlayerTest, ALongNameIsKeptWithin255Bytes) {
  std::string e = "\xC3\xA9";  // two bytes
  std::string longName;
  for (int i = 0; i < 200; ++i) longName += e;
  EXPECT_EQ(dlgSelectPlayer::LimitName(std::string(300, 'a')), std::string(255, 'a'));
  // 255 bytes would cut the 128th two-byte character in half, so 127 whole ones remain, which is
  // 254.
  EXPECT_EQ(dlgSelectPlayer::LimitName(longName).size(), 254u);  // never half a character
  EXPECT_EQ(dlgSelectPlayer::LimitName("Ann"), "Ann");

  dlgSelectPlayer& d = Open();
  // The same limit holds from field to file, where a name's length has to fit in one byte.
  d.txtPlayerName->SetText(longName);
  ClickGreen(d);
  modVars::sPlayerNames.clear();
  modInputOutput::IOPlayers(false);
  ASSERT_EQ(modVars::sPlayerNames.size(), 1u);
  EXPECT_EQ(modVars::sPlayerNames[0], longName.substr(0, 254));
}

class InstrumentTest : public LauncherTest {
 protected:
  // Opens the dialog modally and lets the step work in it. The step must close the dialog itself,
  // and iInstrumentChoice must be set beforehand.
  void Run(std::function<void(dlgInstrumentSelect&)> step) {
    tqtest::DialogResponder responder;
    responder.NextAs<dlgInstrumentSelect>(std::move(step));
    Implicit<dlgInstrumentSelect>::Get().ShowModal();
    EXPECT_EQ(responder.Unanswered(), 0);
    platform::ProcessEvents();
  }
  // Gives the row counted from 0; an unknown name gives the list's size, one past the last row.
  static int Row(const std::string& name) {
    const auto& names = modVars::sInstrumentList;
    return static_cast<int>(std::find(names.begin(), names.end(), name) - names.begin());
  }
  static std::vector<int> SelectedRows(const platform::ListBox& l) {
    std::vector<int> rows;
    for (int r = 0; r < l.ListCount(); ++r)
      if (l.Selected(r)) rows.push_back(r);
    return rows;
  }
};

TEST_F(InstrumentTest, SingleChoiceShowsAndStoresTheInstrument) {
  // The choice selects the variable that is read and written: 1 is HarmonyInst, 0 is
  // iStzInstrument and 3 is the random set.
  modVars::iInstrumentChoice = 1;
  modVars::HarmonyInst = 25;
  Run([](dlgInstrumentSelect& d) {
    EXPECT_TRUE(d.lstInstruments->Visible());
    EXPECT_FALSE(d.lstInstrumentsRand->Visible());
    EXPECT_EQ(d.lstInstruments->ListCount(), 76);
    // Instrument 25 is row 24, because rows count from 0.
    EXPECT_EQ(d.lstInstruments->ListIndex(), 24);
    EXPECT_EQ(d.lstInstruments->List(24), "Guitar");
    tqtest::TypeKey(d, platform::key::Return);
  });
  EXPECT_EQ(modVars::HarmonyInst, 25);

  modVars::iInstrumentChoice = 0;
  modVars::iStzInstrument = 1;
  Run([](dlgInstrumentSelect& d) {
    d.lstInstruments->SetListIndex(40);
    tqtest::Click(*d.cmdOK);
  });
  EXPECT_EQ(modVars::iStzInstrument, 41);
  EXPECT_EQ(modVars::HarmonyInst, 25);
}

TEST_F(InstrumentTest, NoRowChosenKeepsThePreviousInstrument) {
  modVars::iInstrumentChoice = 0;
  modVars::iStzInstrument = 5;
  Run([](dlgInstrumentSelect& d) {
    // With no row selected, OK has nothing to store and leaves 5 in place.
    d.lstInstruments->SetListIndex(-1);
    tqtest::Click(*d.cmdOK);
  });
  EXPECT_EQ(modVars::iStzInstrument, 5);

  modVars::iStzInstrument = 0;  // nothing to select at open
  Run([](dlgInstrumentSelect& d) {
    // Instrument 0 would be row 0 - 1 = -1, which is no selection.
    EXPECT_EQ(d.lstInstruments->ListIndex(), -1);
    tqtest::Click(*d.cmdOK);
  });
  EXPECT_EQ(modVars::iStzInstrument, 0);
}

TEST_F(InstrumentTest, RandomSetAlwaysHoldsPianoAndGuitar) {
  modVars::iInstrumentChoice = 3;
  modVars::bInstrumentRandom[73] = true;
  Run([](dlgInstrumentSelect& d) {
    EXPECT_TRUE(d.lstInstrumentsRand->Visible());
    EXPECT_FALSE(d.lstInstruments->Visible());
    EXPECT_EQ(d.lstInstrumentsRand->Left(), 20);
    EXPECT_EQ(d.lstInstrumentsRand->Top(), 26);
    EXPECT_EQ(SelectedRows(*d.lstInstrumentsRand), (std::vector<int>{0, 24, 73}));
    // the player takes guitar out and violin in
    tqtest::ClickRow(*d.lstInstrumentsRand, Row("Guitar"), platform::mod::Control);
    // A Control click toggles one row and leaves the rest selected, unlike a plain click.
    tqtest::ClickRow(*d.lstInstrumentsRand, Row("Violin"), platform::mod::Control);
    // the next click put guitar back
    EXPECT_EQ(SelectedRows(*d.lstInstrumentsRand), (std::vector<int>{0, 24, 40, 73}));
    tqtest::Click(*d.cmdOK);
  });
  EXPECT_TRUE(modVars::bInstrumentRandom[0]);
  EXPECT_TRUE(modVars::bInstrumentRandom[24]);
  EXPECT_TRUE(modVars::bInstrumentRandom[40]);
  EXPECT_EQ(modVars::iRandomInstruments, (std::vector<int>{1, 25, 41, 74}));
}

TEST_F(InstrumentTest, ClicksInTheRandomList) {
  struct Case {
    const char* name;
    int modifiers;
    std::vector<int> shown, stored;
  };
  // Shown is the selection right after the click, stored is what OK makes of it. Control on Guitar
  // turns 0, 24, 73 into 0, 73, and OK adds guitar again for 1, 25, 74. A plain click on Violin
  // leaves only row 40, and OK adds both fixed instruments.
  const Case cases[] = {{"Guitar", platform::mod::Control, {0, 73}, {1, 25, 74}},
                        {"Violin", 0, {40}, {1, 25, 41}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    modVars::iInstrumentChoice = 3;
    // OK rewrote the flags in the previous pass, so each case sets up its rows again.
    modVars::bInstrumentRandom.assign(76, false);
    for (int r : {0, 24, 73}) modVars::bInstrumentRandom[static_cast<std::size_t>(r)] = true;
    Run([&c](dlgInstrumentSelect& d) {
      tqtest::ClickRow(*d.lstInstrumentsRand, Row(c.name), c.modifiers);
      EXPECT_EQ(SelectedRows(*d.lstInstrumentsRand), c.shown);
      tqtest::Click(*d.cmdOK);
    });
    EXPECT_EQ(modVars::iRandomInstruments, c.stored);
  }
}

TEST_F(InstrumentTest, AClickInTheRandomListFirstSelectsPianoAndGuitarAgain) {
  modVars::iInstrumentChoice = 3;
  // The first click leaves row 24 alone. The second restores 0 and 24 before it toggles 24,
  // leaving 0. The third restores both again and adds 40.
  Run([](dlgInstrumentSelect& d) {
    tqtest::ClickRow(*d.lstInstrumentsRand, 0, platform::mod::Control);  // takes piano out
    tqtest::ClickRow(*d.lstInstrumentsRand, 24, platform::mod::Control);
    EXPECT_EQ(SelectedRows(*d.lstInstrumentsRand), (std::vector<int>{0}));
    tqtest::ClickRow(*d.lstInstrumentsRand, Row("Violin"), platform::mod::Control);
    EXPECT_EQ(SelectedRows(*d.lstInstrumentsRand), (std::vector<int>{0, 24, 40}));
    tqtest::Click(*d.cmdOK);
  });
  EXPECT_EQ(modVars::iRandomInstruments, (std::vector<int>{1, 25, 41}));
}

}  // namespace
