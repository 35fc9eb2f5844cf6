/*
 * Shows a tile for each pitch and for the chords in use, and lets the player give one of them a
 * new key at a time. Releasing the mouse on a tile records the target in iChordChange and opens
 * the text field; the next key that edits the field sets bChangeMe, and the resulting text change
 * runs SetNewText, which stores the key, takes it from any other tile of the same kind and hides
 * the field. Keys go straight into modVars, so closing the dialog has nothing left to commit.
 */
#include "launcher/dlgKeyboardShorties.h"

#include <algorithm>
#include <cctype>

#include "core/Look.h"
#include "core/PictureFamilies.h"
#include "core/modLookups.h"
#include "core/modVars.h"
#include "platform/base/Array.h"
#include "platform/base/Format.h"

namespace {

// Left and top of every chord tile, block by block.
platform::Array<std::pair<int, int>, Counts::kChords> TilePlaces() {
  platform::Array<std::pair<int, int>, Counts::kChords> at{};
  auto block = [&](std::initializer_list<int> lefts, std::initializer_list<int> tops,
                   std::initializer_list<int> tiles) {
    // The tile numbers are used up row by row, left to right, so each list needs exactly lefts
    // times tops entries. In the first block, tile 5 is the third of the second row and lands at
    // 127, 174.
    auto tile = tiles.begin();
    for (int top : tops)
      for (int left : lefts) at[*tile++] = {left, top};
  };
  block({31, 79, 127}, {127, 174, 223}, {0, 1, 2, 3, 4, 5, 6, 7, 8});
  block({31, 79, 127}, {288, 336, 384}, {54, 55, 56, 57, 58, 59, 60, 61, 62});
  block({183, 232}, {127, 174}, {9, 10, 11, 12});
  block({185, 233}, {336}, {72, 73});
  block({210}, {384}, {74});
  block({292, 340, 388}, {127, 175, 223}, {45, 46, 47, 48, 49, 50, 51, 52, 53});
  block({292, 340, 388}, {288, 336, 384}, {63, 64, 65, 66, 67, 68, 69, 70, 71});
  block({461, 509, 556, 605, 653, 701}, {127, 174},
        {13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24});
  block({461, 509, 653, 701}, {223, 288}, {25, 26, 27, 28, 29, 30, 31, 32});
  block({461, 509, 557, 604, 653, 701}, {336, 384},
        {33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44});
  return at;
}

// The code of a key's first character (UTF-8 decoded); -1 for no key.
long FirstCode(const std::string& s) {
  if (s.empty()) return -1;
  unsigned char c = static_cast<unsigned char>(s[0]);
  if (c < 0x80) return c;
  // The lead byte tells how many bytes follow, and shifting the mask by that count strips most of
  // its length marks; the final result for C3 A9 is 3 * 64 + 41 = 233.
  int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : 1;
  long code = c & (0x3F >> extra);
  // The size check ends the loop early if the sequence is cut short.
  for (int i = 1; i <= extra && i < static_cast<int>(s.size()); ++i)
    code = (code << 6) | (static_cast<unsigned char>(s[static_cast<std::size_t>(i)]) & 0x3F);
  return code;
}

long FoldCase(long code) {
  // Only ASCII letters are folded: 85 for U becomes 117 for u, while accented capitals stay
  // distinct. The -1 of an empty key comes back as -1 and so never equals the code of a typed key.
  return code < 128 ? std::tolower(static_cast<int>(code)) : code;
}

}  // namespace

dlgKeyboardShorties::dlgKeyboardShorties()
    : Window(775, 485, platform::WindowKind::MovableModal, "Keyboard Shortcuts") {
  PictureFamilies::Register();
  using platform::Picture;
  cnvPitchFrame1 =
      new platform::Canvas(this, 20, 14, 727, 76, Picture::Named("imgChordPitchFrame"));
  const platform::Array<int, 12> lefts = {35, 92, 150, 208, 266, 324, 382, 440, 498, 556, 614, 672};
  for (int k = 0; k < 12; ++k) {
    welPitchOff[k] = platform::PictureStore("imgChordPitchBigOff" + platform::TwoDigits(k));
    welPitchLit[k] = platform::PictureStore("imgChordPitchBigLit" + platform::TwoDigits(k));
    welPitchUnlit[k] = platform::PictureStore("imgChordPitchBig" + platform::TwoDigits(k));
    auto* c = new platform::Canvas(this, lefts[k], 22, 58, 58, welPitchOff[k].Image());
    // k is captured by value, so each handler keeps the number of its own tile after the loop has
    // moved on.
    c->MouseEnter = [this, k] { cnvPitch_MouseEnter(k); };
    c->MouseExit = [this, k] { cnvPitch_MouseExit(k); };
    c->MouseDown = [this, k](int x, int y) { return cnvPitch_MouseDown(k, x, y); };
    c->MouseUp = [this, k](int x, int y) { cnvPitch_MouseUp(k, x, y); };
    cnvPitch[k] = c;
    auto* l = new platform::StaticText(this, lefts[k], 91, 58, 20);
    l->SetFont(Look::kHeavy, 14);
    l->SetAlignment(platform::Align::Center);
    l->SetMouseTransparent(true);
    lblPitch[k] = l;
  }

  const auto places = TilePlaces();
  for (int j = 0; j < Counts::kChords; ++j) {
    welKord[j] = platform::PictureStore(PictureFamilies::ChordTileName(j));
    auto* c = new platform::Canvas(this, places[j].first, places[j].second, 46, 46);
    // Chord tiles and their labels start hidden; Event_Open reveals those the opener uses.
    c->SetVisible(false);
    c->MouseEnter = [this, j] { cnvKord_MouseEnter(j); };
    c->MouseExit = [this] { cnvKordGlow_MouseExit(); };
    c->MouseDown = [this, j](int x, int y) { return cnvKord_MouseDown(j, x, y); };
    c->MouseUp = [this, j](int x, int y) { cnvKord_MouseUp(j, x, y); };
    cnvKord[j] = c;
  }
  for (int g = 0; g <= 10; ++g)
    welKordGlow[g] = platform::PictureStore("imgTileGlow" + std::to_string(g));
  // the glow and the key labels lie above the tiles and leave the clicks to them
  cnvKordGlow = new platform::Canvas(this, 0, 443, 46, 46);
  cnvKordGlow->SetVisible(false);
  cnvKordGlow->SetMouseTransparent(true);
  // A second loop rather than part of the first, because every label has to be created after the
  // glow to lie above it.
  for (int j = 0; j < Counts::kChords; ++j) {
    auto* l = new platform::StaticText(this, places[j].first + 1, places[j].second + 10, 44, 25);
    l->SetFont(Look::kHeavy, j == Counts::kLastChord ? 14 : 24);
    l->SetAlignment(platform::Align::Center);
    l->SetMouseTransparent(true);
    l->SetVisible(false);
    lblChord[j] = l;
  }

  StaticText1 =
      new platform::StaticText(this, 185, 239, 93, 87, "Keyboard shortcuts are case sensitive.");
  StaticText1->SetFont(Look::kHeavy, 14);
  StaticText1->SetAlignment(platform::Align::Center);
  StaticText1->SetMultiline(true);
  lblNewCut = new platform::StaticText(this, 177, 448, 344, 22, "Enter the new keyboard shortcut:");
  lblNewCut->SetFont(Look::kHeavy, 18);
  lblNewCut->SetVisible(false);
  txtShortcut = new platform::TextField(this, 527, 443, 55, 34);
  txtShortcut->SetMaxLength(1);
  txtShortcut->SetFont(Look::kHeavy, 16);
  txtShortcut->SetAlignment(platform::Align::Center);
  txtShortcut->SetBackColor(platform::RGB(255, 255, 255));
  txtShortcut->SetVisible(false);
  txtShortcut->KeyDown = [this](const std::string& key) { return txtShortcut_KeyDown(key); };
  txtShortcut->TextChange = [this] { txtShortcut_TextChange(); };
  cnvOK = new platform::Canvas(this, 581, 249, 58, 58, Picture::Named("imgCheckUp"));
  cnvOK->MouseDown = [this](int x, int y) { return cnvOK_MouseDown(x, y); };
  cnvOK->MouseUp = [this](int x, int y) { cnvOK_MouseUp(x, y); };
}

std::string dlgKeyboardShorties::Caption(const std::string& key) {
  // A bare space would leave the label looking as if no key were set. Only the display changes;
  // the stored key remains a space.
  return key == " " ? "SP" : key;
}

int dlgKeyboardShorties::LastChordIndex() {
  int n = -1;
  // The result is an index, not a count: level 1 gives 5, so tiles 0 to 5 are shown. Any opener
  // other than 2 or 3 leaves -1 and shows no chord tiles.
  if (modVars::iKeyboardShorties == 2) n = modVars::iChordLevel + 4;
  if (modVars::iKeyboardShorties == 3) {
    if (modVars::KordTones[0][0] == 0) modLookups::MakeChords();
    n = modLookups::PlimChordCount(modVars::iPlimLevel);
  }
  // no tile lies beyond the last chord
  return std::min(n, Counts::kLastChord);
}

void dlgKeyboardShorties::Event_Open() {
  SetBackColor(modVars::BC);
  for (std::size_t k = 0; k < 12; ++k) lblPitch[k]->SetText(Caption(modVars::sPitchKeys[k]));
  int n = LastChordIndex();
  if (n > 0) {
    // LastChordIndex builds the chord tables only for opener 3, so opener 2 relies on this call.
    if (modVars::KordTones[0][0] == 0) modLookups::MakeChords();
    for (int j = 0; j <= n; ++j) {
      cnvKord[j]->SetBackdrop(welKord[j].Image());
      cnvKord[j]->SetVisible(true);
      lblChord[j]->SetText(Caption(modVars::sChordKeys[j]));
      lblChord[j]->SetVisible(true);
    }
  }
}

bool dlgKeyboardShorties::Event_KeyDown(const std::string& key) {
  if (key == "\r") {
    Close();
    return true;
  }
  return false;
}

void dlgKeyboardShorties::SetFieldText(const std::string& text) {
  // a change of the dialog's own is never the player's entry
  bChangeMe = false;
  txtShortcut->SetText(text);
}

void dlgKeyboardShorties::OpenEntry() {
  lblNewCut->SetVisible(true);
  txtShortcut->SetVisible(true);
  txtShortcut->SetFocus();
  // With the old caption selected, the first typed character replaces it.
  txtShortcut->SelectAll();
}

void dlgKeyboardShorties::cnvPitch_MouseEnter(int k) {
  // The hover text goes in only while the field is hidden, so moving over other pitches does not
  // overwrite an entry in progress. The pitch release relies on this and does not fill the field
  // itself.
  if (!txtShortcut->Visible()) SetFieldText(lblPitch[k]->Text());
  cnvPitch[k]->SetBackdrop(welPitchLit[k].Image());
}

void dlgKeyboardShorties::cnvPitch_MouseExit(int k) {
  cnvPitch[k]->SetBackdrop(welPitchOff[k].Image());
}

bool dlgKeyboardShorties::cnvPitch_MouseDown(int k, int, int) {
  cnvPitch[k]->SetBackdrop(welPitchUnlit[k].Image());
  // While an entry is open a pitch press reports false and leaves the entry as it is, whereas a
  // press on a chord tile hides the field and abandons it.
  return !txtShortcut->Visible();
}

void dlgKeyboardShorties::cnvPitch_MouseUp(int k, int x, int y) {
  if (modLookups::CheckMouseUp(cnvPitch[k]->Height(), cnvPitch[k]->Width(), x, y)) {
    // Pitches are stored as negative numbers shifted by one, because pitch 0 could not be told
    // from chord 0 otherwise: pitch 0 becomes -1 and pitch 11 becomes -12.
    iChordChange = -(k + 1);
    OpenEntry();
  }
  cnvPitch[k]->SetBackdrop(welPitchUnlit[k].Image());
}

void dlgKeyboardShorties::cnvKord_MouseEnter(int j) {
  // There are eleven glow pictures, 0 to 10, so the property is forced into that range before it
  // is used as an index.
  int glow = std::clamp(modVars::KordProperties[j][3], 0, 10);
  cnvKordGlow->Move(cnvKord[j]->Left(), cnvKord[j]->Top());
  cnvKordGlow->SetBackdrop(welKordGlow[glow].Image());
  cnvKordGlow->SetVisible(true);
}

void dlgKeyboardShorties::cnvKordGlow_MouseExit() {
  cnvKordGlow->SetVisible(false);
}

bool dlgKeyboardShorties::cnvKord_MouseDown(int, int, int) {
  if (txtShortcut->Visible()) {
    txtShortcut->SetVisible(false);
    lblNewCut->SetVisible(false);
  }
  return true;
}

void dlgKeyboardShorties::cnvKord_MouseUp(int j, int x, int y) {
  if (modLookups::CheckMouseUp(cnvKord[j]->Height(), cnvKord[j]->Width(), x, y)) {
    // The caption goes in before OpenEntry, which selects whatever the field holds at that moment.
    SetFieldText(lblChord[j]->Text());
    OpenEntry();
    iChordChange = j;
  }
}

bool dlgKeyboardShorties::txtShortcut_KeyDown(const std::string& key) {
  if (key == "\r" || key == "\x03") {  // Return ends the dialog, as outside the field
    Close();
    return true;
  }
  unsigned char c = key.empty() ? 0 : static_cast<unsigned char>(key[0]);
  // keys that change nothing in the field (arrows, Tab, Escape) are no entry
  bool printable = key.size() > 1 || c >= 32;
  // A key longer than one byte is a multi-byte UTF-8 character and counts as printable. Backspace
  // is below 32, so it needs its own test.
  if (printable || c == platform::key::Backspace) bChangeMe = true;
  // The arrows clear the flag outright, whatever an earlier key may have left in it.
  if (c == platform::key::Left || c == platform::key::Right || c == platform::key::Up ||
      c == platform::key::Down)
    bChangeMe = false;
  if (c == platform::key::Delete) bChangeMe = true;
  // erasing an empty field changes no text, so no text change would end the entry
  if ((c == platform::key::Backspace || c == platform::key::Delete) &&
      txtShortcut->Text().empty()) {
    // The text is empty here, so SetNewText keeps the stored key and merely ends the entry.
    SetNewText();
    return true;
  }
  // the key replaces the whole field: never part of a caption such as "SP" is left
  if (bChangeMe) txtShortcut->SelectAll();
  return false;
}

void dlgKeyboardShorties::txtShortcut_TextChange() {
  SetNewText();
}

void dlgKeyboardShorties::SetNewText() {
  // Text set by the dialog itself arrives with the flag off and stops here, so hovering or opening
  // a tile never stores its caption as a key.
  if (!bChangeMe) return;
  bool pitch = iChordChange < 0;
  // Undoes the shift for pitches: -3 gives index 2. Chord numbers are used unchanged.
  std::size_t index = static_cast<std::size_t>(pitch ? -iChordChange - 1 : iChordChange);
  std::string s = txtShortcut->Text();
  // An erased field changes no key; the entry just closes.
  if (!s.empty()) {
    if (pitch) {
      // the games compare pitch keys ignoring case, so "u" and "U" cannot both stand
      long code = FoldCase(FirstCode(s));
      modVars::sPitchKeys[index] = s;
      for (std::size_t k = 0; k < 12; ++k)
        if (k != index && FoldCase(FirstCode(modVars::sPitchKeys[k])) == code) {
          // The earlier owner loses its key, so one key never stands for two pitches: giving u to
          // pitch 2 empties pitch 7 if that held U.
          modVars::sPitchKeys[k] = "";
          lblPitch[k]->SetText("");
        }
      lblPitch[index]->SetText(Caption(s));
    } else {
      // Chord codes are compared without folding, so a (97) and A (65) can belong to two chords.
      // Pitch keys and chord keys are not checked against each other.
      long code = FirstCode(s);
      modVars::sChordKeys[index] = s;
      // Runs over all chords, not just the visible ones, so a chord whose tile is hidden can lose
      // its key too.
      for (std::size_t j = 0; j < std::size_t{Counts::kChords}; ++j)
        if (j != index && FirstCode(modVars::sChordKeys[j]) == code) {
          modVars::sChordKeys[j] = "";
          lblChord[j]->SetText("");
        }
      lblChord[index]->SetText(Caption(s));
    }
  }
  lblNewCut->SetVisible(false);
  txtShortcut->SetVisible(false);
  // Cleared last, so text changes after this point are ignored until another editing key arrives.
  bChangeMe = false;
}

bool dlgKeyboardShorties::cnvOK_MouseDown(int, int) {
  cnvOK->SetBackdrop("imgCheckDn");
  return true;
}

void dlgKeyboardShorties::cnvOK_MouseUp(int x, int y) {
  // The up picture returns before the position test, so a release outside the button also resets
  // it.
  cnvOK->SetBackdrop("imgCheckUp");
  if (modLookups::CheckMouseUp(cnvOK->Height(), cnvOK->Width(), x, y)) Close();
}
