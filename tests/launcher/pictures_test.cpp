/*
 * Checks that the pictures the launcher's windows draw exist at the size of their controls, and
 * that picture names and chord indexes agree. The first test opens windows one after another and
 * hands them to ExpectPicturesFit. The other two open no window and ask PictureFamilies directly,
 * comparing its names, indexes and SVG text with tables written out here.
 */
#include "core/PictureFamilies.h"
#include "launcher/dlgAbout.h"
#include "launcher/dlgKeyboardShorties.h"
#include "launcher/dlgSelectPlayer.h"
#include "platform/base/Format.h"
#include "tests/launcher/LauncherFixture.h"

namespace {

using platform::Implicit;
using platform::Picture;

class PicturesTest : public LauncherTest {};

TEST_F(PicturesTest, EveryWindowsPicturesExistAtTheirControlsSize) {
  tqtest::ExpectPicturesFit(Implicit<frmMain>::Get());
  dlgAbout::ShowBox();
  tqtest::ExpectPicturesFit(Implicit<dlgAbout>::Get());
  Implicit<frmMain>::Get().PlayerChange();
  tqtest::ExpectPicturesFit(Implicit<dlgSelectPlayer>::Get());
  // Both are set before the dialog is shown: opener 2 at chord level 70 brings out chord tiles 0
  // to 74, so their pictures are measured too.
  modVars::iKeyboardShorties = 2;
  modVars::iChordLevel = 70;
  dlgKeyboardShorties& k = Implicit<dlgKeyboardShorties>::Get();
  k.Show();
  tqtest::ExpectPicturesFit(k);
  for (const auto& stores : {k.welPitchOff, k.welPitchLit, k.welPitchUnlit})
    for (const auto& s : stores) EXPECT_EQ(s.Image().Width(), 58) << s.Image().Name();
  for (const auto& s : k.welKordGlow) EXPECT_FALSE(s.Image().Missing()) << s.Image().Name();
  for (const char* name : {"imgButtonMultiPlayerDn", "imgArrowPushLeftDk", "imgArrowPushRightDk",
                           "imgButtonRedDn", "imgButtonGreenDn", "imgCheckDn", "imgChord101"})
    EXPECT_FALSE(Picture::Named(name).Missing()) << name;
}

TEST_F(PicturesTest, ChordTileNamesFollowTheFamilies) {
  // The first digit is a group and the last two count from 01 inside it, while the index runs on
  // across groups: 109 gives 8, so 201 gives 9. The -1 names overrun a group, use 00, name no
  // known group or have a digit too many.
  const std::pair<const char*, int> cases[] = {
      {"imgChord101", 0},  {"imgChord109", 8},  {"imgChord201", 9},  {"imgChord204", 12},
      {"imgChord301", 13}, {"imgChord420", 44}, {"imgChord501", 45}, {"imgChord612", 68},
      {"imgChord701", 69}, {"imgChord706", 74}, {"imgChord110", -1}, {"imgChord205", -1},
      {"imgChord707", -1}, {"imgChord100", -1}, {"imgChord801", -1}, {"imgChord1011", -1}};
  for (const auto& [name, chord] : cases) {
    EXPECT_EQ(PictureFamilies::ChordIndexOfTile(name), chord) << name;
    if (chord >= 0) {
      EXPECT_EQ(PictureFamilies::ChordTileName(chord), name);
    }
  }
  EXPECT_FALSE(PictureFamilies::Picture("imgChordPitchBig12"));
  EXPECT_FALSE(PictureFamilies::Picture("imgTileGlow11"));
  EXPECT_FALSE(PictureFamilies::Picture("imgInt12"));
  EXPECT_TRUE(PictureFamilies::Picture("imgChordPitch12"));
}

TEST_F(PicturesTest, PitchPicturesShowTheNoteNameInEveryStateAndSize) {
  const std::pair<const char*, int> looks[] = {
      {"imgChordPitchBig", 58}, {"imgChordPitchBigLit", 58}, {"imgChordPitchBigOff", 58},
      {"imgChordPitch", 38},    {"imgChordPitchLit", 38},    {"imgChordPitchOff", 38},
      {"imgChordPitchDk", 38}};
  // Indexed by semitone up from C, a sharp sharing the letter of the note below: 6 gives F and 10
  // gives A.
  const char letters[] = "CCDDEFFGGAAB";
  for (int k = 0; k < 12; ++k) {
    const std::string nn = platform::TwoDigits(k);
    std::vector<std::string> seen;
    for (const auto& [prefix, size] : looks) {
      const std::string name = prefix + nn;
      const std::optional<std::string> svg = PictureFamilies::Picture(name);
      ASSERT_TRUE(svg) << name;
      // Matching up to the closing tag keeps a text of "C#" from passing as "C".
      EXPECT_NE(svg->find(std::string(">") + letters[k] + "</text>"), std::string::npos) << name;
      const Picture p = Picture::Named(name);
      EXPECT_EQ(p.Width(), size) << name;
      EXPECT_EQ(p.Height(), size) << name;
      // no two states or sizes draw the same picture
      for (const std::string& other : seen) EXPECT_NE(*svg, other) << name;
      seen.push_back(*svg);
    }
  }
  EXPECT_FALSE(PictureFamilies::Picture("imgChordPitchDk12"));
}

}  // namespace
