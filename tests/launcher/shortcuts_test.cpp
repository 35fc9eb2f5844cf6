/*
 * Drives the dialog that assigns keys to pitch and chord tiles, and checks the tiles shown, their
 * captions and the key tables in modVars. A test sets levels and keys first, calls Open, then
 * sends mouse and key events through tqtest. A click on a tile opens an entry in txtShortcut, and
 * the next character typed is stored for that tile and closes the entry. Expected keys that a test
 * does not set itself, such as the space on pitch 0, are those in place after SetUp.
 */
#include "core/PictureFamilies.h"
#include "core/modInputOutput.h"
#include "core/modLookups.h"
#include "launcher/dlgKeyboardShorties.h"
#include "tests/launcher/LauncherFixture.h"

namespace {

using platform::Implicit;
using platform::Picture;

class ShortcutTest : public LauncherTest {
 protected:
  void SetUp() override {
    LauncherTest::SetUp();
    modLookups::MakeChords();
  }
  // The opener has to be in modVars before Show, as the tiles shown depend on it and on the
  // levels. The reference is to the shared implicit dialog and is good only until that dialog
  // closes.
  dlgKeyboardShorties& Open(int opener) {
    modVars::iKeyboardShorties = opener;
    dlgKeyboardShorties& d = Implicit<dlgKeyboardShorties>::Get();
    d.Show();
    return d;
  }
  // Returns the index of the last chord tile shown, or -1 for none. Each tile must agree with its
  // label, and a gap fails: with 0, 1 and 3 visible, last is 1 when j is 3, not the 2 expected.
  static int ShownTiles(dlgKeyboardShorties& d) {
    int last = -1;
    for (int j = 0; j < 75; ++j) {
      bool shown = d.cnvKord[j]->Visible();
      EXPECT_EQ(shown, d.lblChord[j]->Visible()) << j;
      if (shown) {
        EXPECT_EQ(last, j - 1) << "tiles shown in one run from 0";
        last = j;
      }
    }
    return last;
  }
  // Opens an entry on a tile and types one key into it.
  static void Enter(dlgKeyboardShorties& d, platform::Canvas& tile, const std::string& key) {
    tqtest::Click(tile, 20, 20);
    // A failed assertion returns from this helper only; the calling test carries on.
    ASSERT_TRUE(d.txtShortcut->Visible());
    tqtest::TypeChar(d, key);
  }
};

TEST_F(ShortcutTest, TilesShownPerOpener) {
  struct Case {
    int opener, chordLevel, plimLevel, last;
  };
  // Opener 2 shows tiles up to the chord level plus 4, stopping at 74: level 30 ends at 34 and
  // level 200 at 74. Opener 3 goes by the other level, with nothing at 7 and two tiles from 8.
  const Case cases[] = {{1, 5, 20, -1},  {2, 0, 0, 4},  {2, 30, 0, 34}, {2, 70, 0, 74},
                        {2, 200, 0, 74}, {3, 0, 7, -1}, {3, 0, 8, 1},   {3, 0, 16, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "opener " << c.opener << " levels " << c.chordLevel << "," << c.plimLevel);
    modVars::iChordLevel = c.chordLevel;
    modVars::iPlimLevel = c.plimLevel;
    dlgKeyboardShorties& d = Open(c.opener);
    EXPECT_EQ(ShownTiles(d), c.last);
    for (int k = 0; k < 12; ++k) EXPECT_TRUE(d.cnvPitch[k]->Visible());
    if (c.last >= 0) {
      std::string name = PictureFamilies::ChordTileName(c.last);
      EXPECT_EQ(d.cnvKord[c.last]->Backdrop(), Picture::Named(name));
    }
    tqtest::ResetUi();
  }
}

TEST_F(ShortcutTest, ASpaceShowsAsSP) {
  modVars::iChordLevel = 70;
  dlgKeyboardShorties& d = Open(2);
  EXPECT_EQ(d.lblPitch[0]->Text(), "SP");
  EXPECT_EQ(d.lblPitch[1]->Text(), "U");
  EXPECT_EQ(d.lblChord[74]->Text(), "SP");
  Enter(d, *d.cnvKord[3], " ");
  EXPECT_EQ(modVars::sChordKeys[3], " ");
  EXPECT_EQ(d.lblChord[3]->Text(), "SP");
  // A key belongs to one chord at a time, so giving the space to chord 3 empties chord 74 and its
  // label.
  EXPECT_EQ(modVars::sChordKeys[74], "");
  EXPECT_EQ(d.lblChord[74]->Text(), "");
  EXPECT_FALSE(d.txtShortcut->Visible());
  EXPECT_FALSE(d.lblNewCut->Visible());
}

TEST_F(ShortcutTest, AnEntryStartsWithTheTilesCaption) {
  modVars::iChordLevel = 70;
  dlgKeyboardShorties& d = Open(2);
  // Hovering already puts the caption in the field; the click then opens the entry with both
  // letters selected.
  tqtest::Enter(*d.cnvPitch[0]);
  EXPECT_EQ(d.txtShortcut->Text(), "SP");
  tqtest::Click(*d.cnvPitch[0], 20, 20);
  EXPECT_EQ(d.txtShortcut->Text(), "SP");
  EXPECT_EQ(d.txtShortcut->SelLength(), 2);
  tqtest::TypeChar(d, "x");  // replaces all of it
  EXPECT_EQ(modVars::sPitchKeys[0], "x");
  EXPECT_EQ(d.lblPitch[0]->Text(), "x");

  tqtest::Click(*d.cnvKord[74], 20, 20);
  EXPECT_EQ(d.txtShortcut->Text(), "SP");
  tqtest::TypeKey(d, platform::key::Backspace);
  EXPECT_FALSE(d.txtShortcut->Visible());
  // "SP" is only how a space is shown. Erasing it stores neither the caption nor an empty key.
  EXPECT_EQ(modVars::sChordKeys[74], " ");
  EXPECT_EQ(d.lblChord[74]->Text(), "SP");
}

TEST_F(ShortcutTest, AKeyAfterTheCaretMovedStillReplacesTheWholeCaption) {
  modVars::iChordLevel = 70;
  dlgKeyboardShorties& d = Open(2);
  tqtest::Click(*d.cnvKord[74], 20, 20);
  // Right drops the selection and leaves the caret after "SP", where an ordinary Backspace would
  // take just the "P".
  tqtest::TypeKey(d, platform::key::Right);
  tqtest::TypeKey(d, platform::key::Backspace);  // no "S" left over
  EXPECT_FALSE(d.txtShortcut->Visible());
  EXPECT_EQ(modVars::sChordKeys[74], " ");
  EXPECT_EQ(d.lblChord[74]->Text(), "SP");

  tqtest::Click(*d.cnvPitch[0], 20, 20);
  // With the caret now in front of "SP", plain typing would give "zSP"; the stored key must still
  // be "z" alone.
  tqtest::TypeKey(d, platform::key::Left);
  tqtest::TypeChar(d, "z");
  EXPECT_FALSE(d.txtShortcut->Visible());
  EXPECT_EQ(modVars::sPitchKeys[0], "z");
}

TEST_F(ShortcutTest, ChordKeysAreClearedByCharacterCode) {
  modVars::iChordLevel = 40;
  // Plants the same key in the pitch table, so the check below can tell whether a chord entry
  // reaches into it.
  modVars::sPitchKeys[5] = "a";
  dlgKeyboardShorties& d = Open(2);
  Enter(d, *d.cnvKord[10], "a");  // chord 3 had "a"
  EXPECT_EQ(modVars::sChordKeys[10], "a");
  EXPECT_EQ(d.lblChord[10]->Text(), "a");
  EXPECT_EQ(modVars::sChordKeys[3], "");
  EXPECT_EQ(d.lblChord[3]->Text(), "");
  EXPECT_EQ(modVars::sPitchKeys[5], "a");  // the other map is not looked at

  Enter(d, *d.cnvKord[11], "A");  // "A" is chord 57's, beyond the last tile shown
  EXPECT_EQ(modVars::sChordKeys[11], "A");
  EXPECT_EQ(modVars::sChordKeys[10], "a");
  // At chord level 40 the last tile shown is 44, so emptying chord 57 proves that hidden chords
  // are searched as well.
  EXPECT_EQ(modVars::sChordKeys[57], "");
}

// Unlike chord keys, pitch keys clash whatever their case, so "u" on pitch 2 takes the "U" from
// pitch 1. The chord table keeps both forms, since a pitch entry leaves it alone.
TEST_F(ShortcutTest, PitchKeysAreClearedIgnoringCase) {
  dlgKeyboardShorties& d = Open(1);
  Enter(d, *d.cnvPitch[2], "u");  // pitch 1 has "U"
  EXPECT_EQ(modVars::sPitchKeys[2], "u");
  EXPECT_EQ(d.lblPitch[2]->Text(), "u");
  EXPECT_EQ(modVars::sPitchKeys[1], "");
  EXPECT_EQ(d.lblPitch[1]->Text(), "");
  EXPECT_EQ(modVars::sChordKeys[46], "u");
  EXPECT_EQ(modVars::sChordKeys[64], "U");
}

TEST_F(ShortcutTest, AnEmptiedPitchKeyZeroSurvivesTheNextStart) {
  dlgKeyboardShorties& d = Open(1);
  Enter(d, *d.cnvPitch[3], " ");  // pitch 0 had the space
  EXPECT_EQ(modVars::sPitchKeys[0], "");
  EXPECT_EQ(d.lblPitch[0]->Text(), "");
  tqtest::TypeKey(d, platform::key::Return);
  platform::ProcessEvents();
  EXPECT_FALSE(Implicit<dlgKeyboardShorties>::Exists());
  modInputOutput::IOPrefs(true);  // as the game window saves when it closes
  // Without this reset the checks would read values still in memory and say nothing about what was
  // saved. The emptied key has to load as empty, not turn back into the default space.
  modVars::ResetToStart();
  TQL::Event_Open();
  EXPECT_EQ(modVars::sPitchKeys[0], "");
  EXPECT_EQ(modVars::sPitchKeys[3], " ");
}

TEST_F(ShortcutTest, BackspaceClosesTheEntryAndKeepsTheKey) {
  modVars::iChordLevel = 70;
  dlgKeyboardShorties& d = Open(2);
  tqtest::Click(*d.cnvKord[74], 20, 20);
  ASSERT_TRUE(d.txtShortcut->Visible());
  tqtest::TypeKey(d, platform::key::Backspace);
  EXPECT_FALSE(d.txtShortcut->Visible());
  EXPECT_EQ(modVars::sChordKeys[74], " ");
  EXPECT_EQ(d.lblChord[74]->Text(), "SP");
}

TEST_F(ShortcutTest, ErasingAnEmptyKeyClosesTheEntryToo) {
  for (char key : {platform::key::Backspace, platform::key::Delete}) {
    SCOPED_TRACE(int(key));
    modVars::sChordKeys[3] = "";  // given away to another chord earlier
    dlgKeyboardShorties& d = Open(2);
    tqtest::Click(*d.cnvKord[3], 20, 20);
    ASSERT_TRUE(d.txtShortcut->Visible());
    // The field is already empty, so this key changes no text; the entry must close even so.
    tqtest::TypeKey(d, key);
    EXPECT_FALSE(d.txtShortcut->Visible());
    EXPECT_FALSE(d.lblNewCut->Visible());
    EXPECT_FALSE(d.bChangeMe);
    EXPECT_EQ(modVars::sChordKeys[3], "");
    tqtest::Enter(*d.cnvPitch[2]);  // browsing again: the field follows the tiles
    EXPECT_EQ(d.txtShortcut->Text(), "J");
    EXPECT_EQ(modVars::sPitchKeys[2], "J");
    tqtest::ResetUi();
  }
}

TEST_F(ShortcutTest, AKeyThatChangesNothingIsNoEntry) {
  dlgKeyboardShorties& d = Open(1);
  tqtest::Click(*d.cnvPitch[4], 20, 20);
  tqtest::TypeKey(d, platform::key::Left);
  EXPECT_TRUE(d.txtShortcut->Visible());
  tqtest::Click(*d.cnvPitch[6], 20, 20);  // not taken while the entry is open
  tqtest::Enter(*d.cnvPitch[7]);          // the dialog's own change of the field
  EXPECT_EQ(modVars::sPitchKeys[4], "K");
  EXPECT_EQ(modVars::sPitchKeys[7], ";");
  // iChordChange names the tile being edited: a chord by its index, pitch k as -(k + 1), which
  // keeps pitch 0 apart from chord 0. Here -5 means that pitch 4 is still the one being edited.
  EXPECT_EQ(d.iChordChange, -5);
}

TEST_F(ShortcutTest, PressesWhileAnEntryIsOpen) {
  dlgKeyboardShorties& d = Open(2);
  tqtest::Click(*d.cnvPitch[5], 20, 20);
  ASSERT_EQ(d.iChordChange, -6);
  // a pitch tile only changes its picture
  EXPECT_FALSE(d.cnvPitch_MouseDown(8, 5, 5));
  EXPECT_EQ(d.cnvPitch[8]->Backdrop(), Picture::Named("imgChordPitchBig08"));
  EXPECT_EQ(d.iChordChange, -6);
  // a chord tile closes the entry unstored; its release opens one for the chord
  tqtest::Press(*d.cnvKord[2], 20, 20);
  EXPECT_FALSE(d.txtShortcut->Visible());
  tqtest::Release(20, 20);
  EXPECT_TRUE(d.txtShortcut->Visible());
  EXPECT_EQ(d.iChordChange, 2);
  EXPECT_EQ(d.txtShortcut->Text(), "e");
  EXPECT_EQ(modVars::sPitchKeys[5], "L");
}

// The picture's name carries the tile's state ahead of the two-digit pitch: Off at rest, Lit under
// the mouse, and neither while pressed.
TEST_F(ShortcutTest, PitchTilePictures) {
  dlgKeyboardShorties& d = Open(1);
  platform::Canvas& tile = *d.cnvPitch[9];
  EXPECT_EQ(tile.Backdrop(), Picture::Named("imgChordPitchBigOff09"));
  tqtest::Enter(tile);
  EXPECT_EQ(tile.Backdrop(), Picture::Named("imgChordPitchBigLit09"));
  EXPECT_EQ(d.txtShortcut->Text(), "D");
  tqtest::Leave(tile);
  EXPECT_EQ(tile.Backdrop(), Picture::Named("imgChordPitchBigOff09"));
  tqtest::Press(tile, 20, 20);
  EXPECT_EQ(tile.Backdrop(), Picture::Named("imgChordPitchBig09"));
  // The picture is 58 pixels wide, so x = 70 is outside the tile: no entry opens and the pressed
  // picture stays.
  tqtest::Release(70, 20);
  EXPECT_EQ(tile.Backdrop(), Picture::Named("imgChordPitchBig09"));
  EXPECT_FALSE(d.txtShortcut->Visible());
}

TEST_F(ShortcutTest, TheGlowFollowsTheTileAndLeavesItsClicks) {
  modVars::iChordLevel = 40;
  dlgKeyboardShorties& d = Open(2);
  platform::Canvas& tile = *d.cnvKord[28];
  tqtest::Enter(tile);
  EXPECT_TRUE(d.cnvKordGlow->Visible());
  EXPECT_EQ(d.cnvKordGlow->Left(), tile.Left());
  EXPECT_EQ(d.cnvKordGlow->Top(), tile.Top());
  EXPECT_EQ(d.cnvKordGlow->Backdrop(), Picture::Named("imgTileGlow10"));
  // Aimed at a place in the dialog instead of at the tile, so whatever lies on top is hit first.
  // An entry for chord 28 shows that the click got through to the tile.
  tqtest::ClickAt(d, tile.Left() + 23, tile.Top() + 23);  // on the glow and the key label
  EXPECT_EQ(d.iChordChange, 28);
  EXPECT_TRUE(d.txtShortcut->Visible());
  tqtest::Leave(tile);
  EXPECT_FALSE(d.cnvKordGlow->Visible());
}

TEST_F(ShortcutTest, OkClosesOnlyWhenReleasedInside) {
  dlgKeyboardShorties& d = Open(1);
  tqtest::Press(*d.cnvOK, 20, 20);
  EXPECT_EQ(d.cnvOK->Backdrop(), Picture::Named("imgCheckDn"));
  // x = -4 is just left of the button, so a press can be taken back by sliding off before release.
  tqtest::Release(-4, 20);
  EXPECT_EQ(d.cnvOK->Backdrop(), Picture::Named("imgCheckUp"));
  EXPECT_FALSE(d.IsClosed());
  // This click destroys the dialog and leaves d dangling, which is why the last check asks
  // Implicit instead.
  tqtest::Click(*d.cnvOK, 20, 20);
  EXPECT_FALSE(platform::Implicit<dlgKeyboardShorties>::Exists());  // closed and gone
}

}  // namespace
