// Answers by mouse and keys: the palette, the boxes and their dots, typed notes and chords,
// Backspace, abandoned entries, Tab, the arrows and Delete.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>

#include "tests/games/stream/Fixture.h"

using platform::Picture;

namespace {

// A game in progress at the level with the stream stopped and box 0 current; slot b is set.
void SetSlot(frmPlimmer& w, int b, const frmPlimmer::Row& row) {
  w.iStreamChords[b] = row;
}

std::string PitchKey(int pc) {
  return modVars::sPitchKeys[pc];
}

}  // namespace

class BoxTest : public StreamTest {
 protected:
  frmPlimmer& Game(int level) {
    frmPlimmer& w = Open(level);
    tqtest::Click(*w.cnvNext);
    tqtest::Click(*w.cnvNext);
    return w;
  }
};

TEST_F(BoxTest, PaletteTilesFillTheCurrentBoxAndMoveOnAfterBox24ToBox0) {
  frmPlimmer& w = Game(8);
  SetSlot(w, 0, {{0, 1, 2, -1}, 1, 1});
  SetSlot(w, 1, {{2, 0, 1, -1}, 0, -1});
  tqtest::Click(*w.cnvChordCx[1]);
  EXPECT_EQ(w.iBoxChords[0], (frmPlimmer::Row{{0, 1, 2, -1}, 1, 1}));
  EXPECT_TRUE(w.cnvChordPiq[0]->Visible());
  EXPECT_TRUE(w.cnvChordPiq[0]->Backdrop() == w.welChord[1].Image());
  EXPECT_EQ(w.iCurrentBox, 1);
  EXPECT_EQ(w.recChord[1]->BorderWidth(), 3);
  EXPECT_EQ(w.recChord[0]->BorderWidth(), 1);
  EXPECT_FALSE(w.cnvSpk->Visible());  // box 1 is empty
  // A broken slot shows the chord's dots in spelled order, centred for three.
  tqtest::Click(*w.cnvChordCx[0]);
  EXPECT_EQ(w.iBoxChords[1], (frmPlimmer::Row{{0, 1, 2, -1}, 0, -1}));
  EXPECT_FALSE(w.cnvChordPiq[1]->Visible());
  for (int j = 0; j < 3; ++j) {
    EXPECT_TRUE(w.cnvDot[4 + j]->Visible());
    EXPECT_EQ(w.cnvDot[4 + j]->Left(), w.recChord[1]->Left() + 21 + 38 * j);
  }
  EXPECT_TRUE(w.cnvDot[4]->Backdrop() == w.welPitch[12].Image());  // C4
  EXPECT_FALSE(w.cnvDot[7]->Visible());
  // A click on a box makes it current; box 24's chord moves the box to 0.
  tqtest::Click(*w.recChord[24]);
  EXPECT_EQ(w.iCurrentBox, 24);
  tqtest::Click(*w.cnvChordCx[0]);
  EXPECT_EQ(w.iCurrentBox, 0);
  EXPECT_TRUE(w.cnvSpk->Visible());
  EXPECT_EQ(w.cnvSpk->Left(), 74 + 13);
  EXPECT_EQ(w.cnvZap->Top(), 270 - 27);
  // The zap button empties the current box only when released on it.
  ASSERT_TRUE(tqtest::Press(*w.cnvZap, 5, 5));
  EXPECT_TRUE(w.cnvZap->Backdrop() == Picture::Named("imgZapDn"));
  tqtest::Release(60, 5);
  EXPECT_EQ(w.iBoxChords[0].kind, 1);
  tqtest::Click(*w.cnvZap);
  EXPECT_EQ(w.iBoxChords[0].kind, 0);
  EXPECT_EQ(w.iBoxChords[0].chord, 1);
  EXPECT_FALSE(w.cnvChordPiq[0]->Visible());
  EXPECT_FALSE(w.cnvZap->Visible());
}

TEST_F(BoxTest, AFourNoteChordInAThreeNoteSlotAndTheOtherWayRound) {
  frmPlimmer& w = Game(1105);
  SetSlot(w, 0, {{0, 1, 2, -1}, 7, -1});  // three-note slot
  SetSlot(w, 1, {{0, 1, 2, 3}, 9, -1});   // four-note slot
  tqtest::Click(*w.cnvChordCx[9]);
  for (int j = 0; j < 4; ++j) EXPECT_TRUE(w.cnvDot[j]->Visible());
  EXPECT_EQ(w.cnvDot[2]->Left(), 74 + 97);
  EXPECT_EQ(w.cnvDot[3]->Left(), 74 + 116);  // over the third
  tqtest::Click(*w.cnvChordCx[7]);
  EXPECT_EQ(w.cnvDot[4]->Left(), 241 + 2);
  EXPECT_EQ(w.cnvDot[6]->Left(), 241 + 78);
  EXPECT_FALSE(w.cnvDot[7]->Visible());
}

TEST_F(BoxTest, PitchKeysTypeTheStreamsNotesInTheirOctave) {
  frmPlimmer& w = Game(1105);
  SetSlot(w, 0, {{2, 0, 1, -1}, 7, -1});  // D5, G4, B4
  tqtest::TypeText(w, PitchKey(2));
  EXPECT_EQ(w.iBoxChords[0].kind, -3);
  EXPECT_EQ(w.iBoxChords[0].tones[0], 74);
  tqtest::TypeText(w, PitchKey(6));  // F#, a semitone below G4
  EXPECT_EQ(w.iBoxChords[0].tones[1], 66);
  tqtest::TypeText(w, "x");  // in no map: nothing
  EXPECT_EQ(w.iTypeCycle, 2);
  tqtest::TypeText(w, PitchKey(0));  // C, eleven below B4
  EXPECT_EQ(w.iBoxChords[0], (frmPlimmer::Row{{74, 66, 60, 0}, -1, -2}));
  EXPECT_EQ(w.iCurrentBox, 1);
  EXPECT_TRUE(w.cnvDot[1]->Backdrop() == w.welPitch[18].Image());
  // A note below the lowest picture (A#3 typed for G#3's place) shows its pitch class dark.
  SetSlot(w, 1, {{0, 1, 2, -1}, 13, -1});  // A3, C4, E4
  EXPECT_EQ(modVars::KordTones[13][0], 57);
  tqtest::TypeText(w, PitchKey(10));
  EXPECT_EQ(w.iBoxChords[1].tones[0], 46);
  EXPECT_TRUE(w.cnvDot[4]->Visible());
  EXPECT_TRUE(w.cnvDot[4]->Backdrop() == w.welPitch[10].Image());
}

TEST_F(BoxTest, TypedBlockChordsMatchTheChordTableInTypedOrder) {
  struct Case {
    int slot;  // the block slot's chord: 0 has three notes, 25, 26 and 29 four
    std::vector<int> pcs;
    int chord;  // -1: nothing placed
  };
  // Three typed notes match only three-note rows and four only four-note rows: E, F, A is
  // no three-note chord (row 40 is E4,F4,A4,C5), and E, G, B, C is row 26, not row 22
  // (E4,G4,B4) with an empty fourth place read as a C, also typed where another chord plays;
  // D, F, A, C is row 29, not row 19.
  const Case cases[] = {{0, {0, 4, 7}, 0},       {0, {4, 7, 0}, 5},     {0, {4, 7, 11}, 22},
                        {0, {4, 5, 9}, -1},      {0, {0, 1, 2}, -1},    {26, {4, 7, 11, 0}, 26},
                        {25, {4, 7, 11, 0}, 26}, {29, {2, 5, 9, 0}, 29}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chord);
    frmPlimmer& w = Game(1105);
    SetSlot(w, 0, {{0, 1, 2, c.slot == 0 ? -1 : 3}, c.slot, 1});  // a block slot
    for (int pc : c.pcs) tqtest::TypeText(w, PitchKey(pc));
    EXPECT_EQ(w.iCurrentBox, 1);
    EXPECT_EQ(w.iBoxChords[0].kind, c.chord < 0 ? 0 : 1);
    if (c.chord >= 0) {
      EXPECT_EQ(w.iBoxChords[0].chord, c.chord);
    }
    for (auto* d : w.cnvBufDot) EXPECT_FALSE(d->Visible());
    tqtest::ResetUi();
  }
}

TEST_F(BoxTest, BackspaceAndLeavingABoxGiveBackWhatItHeld) {
  frmPlimmer& w = Game(8);
  SetSlot(w, 0, {{0, 1, 2, -1}, 1, 1});
  SetSlot(w, 1, {{0, 2, 1, -1}, 0, -1});
  tqtest::Click(*w.cnvChordCx[1]);  // box 0: chord 1
  tqtest::Click(*w.cnvChordCx[0]);  // box 1: chord 0 in a broken slot
  // A click on the tile inside a box does nothing.
  tqtest::Click(*w.cnvChordPiq[0]);
  EXPECT_EQ(w.iCurrentBox, 2);
  // Box 0: two notes typed, then the box clicked again: chord 1 comes back.
  tqtest::Click(*w.recChord[0], 3, 3);
  tqtest::TypeText(w, PitchKey(0));
  tqtest::TypeText(w, PitchKey(4));
  EXPECT_TRUE(w.cnvBufDot[1]->Visible());
  EXPECT_FALSE(w.cnvChordPiq[0]->Visible());
  tqtest::Click(*w.recChord[0], 3, 3);  // its margin: the tile takes no click
  EXPECT_EQ(w.iBoxChords[0], (frmPlimmer::Row{{0, 1, 2, -1}, 1, 1}));
  EXPECT_TRUE(w.cnvChordPiq[0]->Visible());
  EXPECT_FALSE(w.cnvBufDot[0]->Visible());
  // Box 1: a note typed over the placed chord, taken back with Backspace: the chord returns.
  tqtest::Click(*w.recChord[1], 3, 3);
  tqtest::TypeText(w, PitchKey(7));
  EXPECT_EQ(w.iBoxChords[1].kind, -3);
  tqtest::TypeKey(w, platform::key::Backspace);
  EXPECT_EQ(w.iBoxChords[1], (frmPlimmer::Row{{0, 1, 2, -1}, 0, -1}));
  tqtest::TypeKey(w, platform::key::Backspace);  // nothing typed: nothing happens
  EXPECT_EQ(w.iBoxChords[1].kind, -1);
  // The same entry abandoned by leaving the box empties it.
  tqtest::TypeText(w, PitchKey(7));
  tqtest::TypeKey(w, platform::key::Tab);
  EXPECT_EQ(w.iBoxChords[1].kind, 0);
  EXPECT_EQ(w.iCurrentBox, 2);
}

TEST_F(BoxTest, ZappingABoxMidEntryEndsTheEntry) {
  struct Case {
    const char* what;
    frmPlimmer::Row slot;
    bool held;    // the box held chord 1 from the palette before the entry
    bool button;  // emptied by the zap button, else by Delete
  };
  const Case cases[] = {
      {"block slot, zap button", {{0, 1, 2, -1}, 1, 1}, true, true},
      {"block slot, Delete", {{0, 1, 2, -1}, 1, 1}, true, false},
      {"block slot empty before, Delete", {{0, 1, 2, -1}, 1, 1}, false, false},
      {"broken slot, zap button", {{0, 2, 1, -1}, 1, -1}, true, true},
      {"broken slot empty before, Delete", {{0, 2, 1, -1}, 1, -1}, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    frmPlimmer& w = Game(8);
    SetSlot(w, 0, c.slot);
    if (c.held) {
      tqtest::Click(*w.cnvChordCx[1]);
      tqtest::Click(*w.recChord[0], 3, 3);
    }
    tqtest::TypeText(w, PitchKey(0));
    tqtest::TypeText(w, PitchKey(5));  // two of chord 1's three notes
    ASSERT_EQ(w.iBoxChords[0].kind, -3);
    if (c.button) {
      ASSERT_TRUE(w.cnvZap->Visible());
      tqtest::Click(*w.cnvZap);
    } else {
      tqtest::TypeKey(w, platform::key::Delete);
    }
    EXPECT_EQ(w.iBoxChords[0].kind, 0);
    for (auto* d : w.cnvBufDot) EXPECT_FALSE(d->Visible());
    for (int j = 0; j < 4; ++j) EXPECT_FALSE(w.cnvDot[j]->Visible());
    EXPECT_EQ(w.iBoxBuffer, (std::array<int, 4>{}));
    EXPECT_EQ(w.iTypeCycle, 0);
    // The next keys are a whole entry of their own.
    for (int pc : {0, 5, 9}) tqtest::TypeText(w, PitchKey(pc));
    EXPECT_EQ(w.iCurrentBox, 1);
    EXPECT_EQ(w.iBoxChords[0].kind, c.slot.kind == 1 ? 1 : -2);
    if (c.slot.kind == 1) {
      EXPECT_EQ(w.iBoxChords[0].chord, 1);
    }
    tqtest::ResetUi();
  }
}

TEST_F(BoxTest, TabArrowsAndDeleteMoveAndEmptyBoxes) {
  frmPlimmer& w = Game(0);
  struct Case {
    int from;
    char key;
    int mods, to;
  };
  const Case cases[] = {{24, platform::key::Tab, 0, 0},
                        {0, platform::key::Tab, platform::mod::Shift, 24},
                        {0, platform::key::Left, 0, 24},
                        {5, platform::key::Right, 0, 6},
                        {5, platform::key::Up, 0, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from * 100 + c.key);
    w.SwitchBox(c.from);
    tqtest::TypeKey(w, c.key, c.mods);
    EXPECT_EQ(w.iCurrentBox, c.to);
  }
  w.SwitchBox(3);
  tqtest::TypeKey(w, platform::key::Delete);  // empty: nothing
  EXPECT_EQ(w.iBoxChords[3].kind, 0);
  tqtest::Click(*w.cnvChordCx[0]);
  w.SwitchBox(3);
  tqtest::TypeKey(w, platform::key::Delete);
  EXPECT_EQ(w.iBoxChords[3].kind, 0);
}

TEST_F(BoxTest, SingleKeyChordsAnswerBlockSlotsOnlyAndOnlyChordsInPlayAndOn) {
  modVars::bNoteShorties = true;
  frmPlimmer& w = Game(8);
  SetSlot(w, 0, {{0, 1, 2, -1}, 0, 1});
  SetSlot(w, 1, {{0, 1, 2, -1}, 0, -1});
  tqtest::TypeText(w, modVars::sChordKeys[2]);  // chord 2 is not in play
  tqtest::TypeText(w, PitchKey(0));             // pitch keys do nothing in a block slot
  EXPECT_EQ(w.iBoxChords[0].kind, 0);
  tqtest::TypeText(w, modVars::sChordKeys[1]);
  EXPECT_EQ(w.iBoxChords[0].chord, 1);
  EXPECT_EQ(w.iCurrentBox, 1);
  tqtest::TypeText(w, modVars::sChordKeys[0]);  // a broken slot takes pitch keys
  EXPECT_EQ(w.iBoxChords[1].kind, 0);
}

TEST_F(BoxTest, APaletteChordOverAHalfTypedBlockEntryLeavesNoTypedDotBehind) {
  frmPlimmer& w = Game(8);
  SetSlot(w, 0, {{0, 1, 2, -1}, 1, 1});
  tqtest::TypeText(w, PitchKey(5));
  tqtest::TypeText(w, PitchKey(9));
  ASSERT_TRUE(w.cnvBufDot[1]->Visible());
  tqtest::Click(*w.cnvChordCx[1]);
  EXPECT_EQ(w.iBoxChords[0], (frmPlimmer::Row{{0, 1, 2, -1}, 1, 1}));
  EXPECT_TRUE(w.cnvChordPiq[0]->Visible());
  for (auto* d : w.cnvBufDot) EXPECT_FALSE(d->Visible());
  EXPECT_EQ(w.iBoxBuffer, (std::array<int, 4>{}));
}

TEST_F(BoxTest, SingleKeysOfChordsThatDifferOnlyInCaseAnswerTheirOwnChords) {
  modVars::bNoteShorties = true;
  frmPlimmer& w = Game(1105);  // the last level: every chord in play
  ASSERT_EQ(modVars::sChordKeys[0], "q");
  ASSERT_EQ(modVars::sChordKeys[54], "Q");
  for (int b = 0; b < 2; ++b) SetSlot(w, b, {{0, 1, 2, -1}, 0, 1});
  tqtest::TypeText(w, "q");
  tqtest::TypeText(w, "Q");
  EXPECT_EQ(w.iBoxChords[0].chord, 0);
  EXPECT_EQ(w.iBoxChords[1].chord, 54);
}

TEST_F(StreamTest, ThePaletteSwitchesChordsOutsideAGameAndKeepsOneOn) {
  frmPlimmer& w = Open(20);  // chords 0 to 2
  tqtest::Click(*w.cnvChordCx[1]);
  EXPECT_FALSE(w.bChordActive[1]);
  EXPECT_TRUE(w.cnvChordStrike[1]->Visible());
  tqtest::Click(*w.cnvChordCx[2]);
  tqtest::Click(*w.cnvChordCx[0]);  // the last one on
  ASSERT_EQ(messages.count(), 1u);
  EXPECT_EQ(messages.last().text, "You must have at least one chord in play.");
  EXPECT_EQ(messages.last().title, "Plimmer");
  EXPECT_TRUE(w.bChordActive[0]);
  tqtest::Click(*w.cnvChordCx[1]);  // a crossed-out tile switches back on
  EXPECT_TRUE(w.bChordActive[1]);
  EXPECT_FALSE(w.cnvChordStrike[1]->Visible());
  // During a game a switched-off chord takes no press and no pointing.
  tqtest::Click(*w.cnvNext);
  EXPECT_TRUE(w.IsCustomGame());
  tqtest::Click(*w.cnvChordCx[2]);
  EXPECT_EQ(w.iBoxChords[0].kind, 0);
  const auto help = w.cnvHelpChord->Backdrop();
  tqtest::Enter(*w.cnvChordCx[2]);
  EXPECT_TRUE(w.cnvHelpChord->Backdrop() == help);
  // Pointing at a chord that is on shows it from its lowest note up.
  tqtest::Enter(*w.cnvChordCx[1]);
  EXPECT_TRUE(w.cnvHelpChord->Backdrop() == w.welChord[1].Image());
  for (int j = 0; j < 3; ++j) EXPECT_EQ(w.cnvHelpDot[j]->Left(), 16 + 48 * j);
  EXPECT_FALSE(w.cnvHelpDot[3]->Visible());
  EXPECT_EQ(w.lblEquals->Left(), 164);
  tqtest::Leave(*w.cnvChordCx[1]);
  EXPECT_TRUE(w.cnvHelpChord->Backdrop() == w.welChord[2].Image());
  // A level change brings every chord back on.
  tqtest::Click(*w.cnvReset);
  tqtest::Click(*w.cnvArrowNav[0]);
  for (int k = 0; k <= 2; ++k) {
    EXPECT_TRUE(w.bChordActive[k]);
    EXPECT_FALSE(w.cnvChordStrike[k]->Visible());
  }
}

TEST_F(BoxTest, PlayAndStopResolveAHalfTypedEntryAndBox0StartsAfresh) {
  frmPlimmer& w = Game(8);
  for (int b : {0, 3}) SetSlot(w, b, {{0, 1, 2, -1}, 1, 1});  // block slots of chord 1
  SetSlot(w, 4, {{0, 2, 1, -1}, 0, -1});
  w.SwitchBox(3);
  tqtest::Click(*w.cnvChordCx[1]);  // box 3: chord 1
  w.SwitchBox(3);
  tqtest::TypeText(w, PitchKey(0));
  tqtest::TypeText(w, PitchKey(5));
  tqtest::TypeKey(w, platform::key::Return);  // Play: box 3 gets its chord back
  EXPECT_EQ(w.iBoxChords[3], (frmPlimmer::Row{{0, 1, 2, -1}, 1, 1}));
  EXPECT_EQ(w.iCurrentBox, 0);
  EXPECT_EQ(w.iTypeCycle, 0);
  // Box 0 takes a whole entry of its own: C, F, A is chord 1.
  tqtest::TypeKey(w, platform::key::Return);  // Stop
  for (int pc : {0, 5, 9}) tqtest::TypeText(w, PitchKey(pc));
  EXPECT_EQ(w.iBoxChords[0].kind, 1);
  EXPECT_EQ(w.iBoxChords[0].chord, 1);
  EXPECT_EQ(w.iBoxChords[3].chord, 1);
  // A half-typed broken box left by Stop is emptied.
  w.SwitchBox(4);
  tqtest::TypeText(w, PitchKey(0));
  tqtest::TypeKey(w, platform::key::Return);
  EXPECT_EQ(w.iBoxChords[4].kind, 0);
}

TEST_F(BoxTest, PlayAndStopTakeTheBoxToolsAndFrameToBox0WhereAnswersNowGo) {
  frmPlimmer& w = Game(8);
  const auto* box0 = w.recChord[0];
  const auto* box7 = w.recChord[7];
  // Where the zap button stands over box 7 (the strip above the box, its middle).
  const int zapX = box7->Left() + 114 + 14, zapY = box7->Top() - 27 + 14;
  struct Step {
    const char* what;
    bool playing;  // Return leaves the stream playing (Play) or stopped (Stop)
  };
  for (const Step& step : {Step{"Play again", true}, Step{"Stop", false}}) {
    SCOPED_TRACE(step.what);
    tqtest::Click(*w.recChord[7], 3, 3);  // beside its tile or dots
    tqtest::Click(*w.cnvChordCx[0]);      // box 7: chord 0
    tqtest::Click(*w.recChord[7], 3, 3);  // beside its tile or dots
    ASSERT_TRUE(w.cnvZap->Visible());
    tqtest::TypeKey(w, platform::key::Return);
    ASSERT_EQ(w.bStreamOn, step.playing);
    ASSERT_EQ(w.iCurrentBox, 0);
    EXPECT_EQ(w.cnvZap->Left(), box0->Left() + 114);
    EXPECT_EQ(w.cnvSpk->Left(), box0->Left() + 13);
    EXPECT_EQ(w.cnvZap->Top(), box0->Top() - 27);
    EXPECT_FALSE(w.cnvZap->Visible());  // box 0 is empty
    EXPECT_FALSE(w.cnvSpk->Visible());
    EXPECT_EQ(box7->BorderWidth(), 1);
    EXPECT_EQ(box0->BorderWidth(), step.playing ? 3 : 1);
    tqtest::ClickAt(w, zapX, zapY);  // where the zap button stood
    EXPECT_NE(w.iBoxChords[7].kind, 0);
  }
}

TEST_F(BoxTest, GivingUpOverAHalfTypedBlockEntryLeavesNoTypedDotAndKeepsTheBox) {
  frmPlimmer& w = Game(8);
  SetSlot(w, 3, {{0, 1, 2, -1}, 1, 1});
  w.SwitchBox(3);
  tqtest::TypeText(w, PitchKey(0));
  tqtest::TypeText(w, PitchKey(5));
  ASSERT_TRUE(w.cnvBufDot[1]->Visible());
  tqtest::Click(*w.cnvDefeat);
  EXPECT_EQ(w.iBoxChords[3], (frmPlimmer::Row{{0, 1, 2, -1}, 1, 1}));
  for (auto* d : w.cnvBufDot) EXPECT_FALSE(d->Visible());
  EXPECT_EQ(w.iBoxBuffer, (std::array<int, 4>{}));
  EXPECT_EQ(w.iTypeCycle, 0);
  EXPECT_EQ(w.iCurrentBox, 3);
  EXPECT_EQ(w.recChord[3]->BorderWidth(), 3);
  EXPECT_EQ(w.recChord[24]->BorderWidth(), 1);
  EXPECT_TRUE(w.cnvZap->Visible());
  EXPECT_EQ(w.cnvZap->Left(), w.recChord[3]->Left() + 114);
}

namespace {

// Answers box after box with chord 0 from the palette; Tab passes over the boxes in `skip`.
void AnswerAllBut(frmPlimmer& w, std::initializer_list<int> skip) {
  for (int b = 0; b < frmPlimmer::kSlots; ++b) {
    if (std::find(skip.begin(), skip.end(), b) != skip.end())
      tqtest::TypeKey(w, platform::key::Tab);
    else
      tqtest::Click(*w.cnvChordCx[0]);
  }
}

void TabTo(frmPlimmer& w, int b) {
  for (int i = 0; i < frmPlimmer::kSlots && w.iCurrentBox != b; ++i)
    tqtest::TypeKey(w, platform::key::Tab);
}

bool LaunchLit(const frmPlimmer& w) {
  return w.cnvRepeat->Backdrop() == Picture::Named("imgCheckUp");
}

bool LaunchDark(const frmPlimmer& w) {
  return w.cnvRepeat->Backdrop() == Picture::Named("imgCheckOff");
}

constexpr const char* kAnswering = "Put the matching chords in the boxes.";
constexpr const char* kReady = "click Launch Plims\rto finish";

}  // namespace

class ReadyTest : public BoxTest {
 protected:
  // Every chord in play; Play and Stop by Return a while into a new stream, box 0 current;
  // then every slot a block chord 0 but the one the case sets.
  frmPlimmer& StoppedByKeys() {
    frmPlimmer& w = Open(1105);
    tqtest::TypeKey(w, platform::key::Return);
    clock.Advance(3 * stream::timing::kNoteMs);
    tqtest::TypeKey(w, platform::key::Return);
    for (auto& r : w.iStreamChords) r = {{0, 1, 2, -1}, 0, 1};
    return w;
  }
};

TEST_F(ReadyTest, TheLastBoxFilledByTypingLightsTheLaunchButton) {
  struct Case {
    const char* what;
    int box;  // the box answered last
    frmPlimmer::Row slot;
    bool chordKeys;  // the single-key option
  };
  const Case cases[] = {
      {"broken slot, three notes", 12, {{2, 0, 1, -1}, 1, -1}, false},
      {"broken slot, four notes, box 24", 24, {{3, 1, 0, 2}, 9, -1}, false},
      {"broken slot, box 0", 0, {{1, 2, 0, -1}, 0, -1}, true},  // broken slots take pitch keys
      {"block slot, pitch keys", 12, {{0, 1, 2, -1}, 1, 1}, false},
      {"block slot, single-key chord", 7, {{0, 1, 2, -1}, 1, 1}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    modVars::bNoteShorties = c.chordKeys;
    frmPlimmer& w = StoppedByKeys();
    w.iStreamChords[c.box] = c.slot;
    AnswerAllBut(w, {c.box});
    TabTo(w, c.box);
    ASSERT_EQ(w.iCurrentBox, c.box);
    ASSERT_TRUE(LaunchDark(w));
    ASSERT_EQ(w.lblMessages->Text(), kAnswering);
    if (c.slot.kind == 1 && c.chordKeys)
      tqtest::TypeText(w, modVars::sChordKeys[c.slot.chord]);
    else
      TypeSlot(w, c.box);
    EXPECT_EQ(w.iBoxChords[c.box].kind, c.slot.kind == 1 ? 1 : -2);
    if (c.slot.kind == 1) {
      EXPECT_EQ(w.iBoxChords[c.box].chord, c.slot.chord);
    }
    EXPECT_EQ(w.iCurrentBox, (c.box + 1) % frmPlimmer::kSlots);
    EXPECT_TRUE(LaunchLit(w));
    EXPECT_EQ(w.lblMessages->Text(), kReady);
    clock.Advance(4 * stream::timing::kNoteMs);  // the stream stays stopped
    EXPECT_FALSE(w.bStreamOn);
    // The lit button takes the press and launches.
    tqtest::Click(*w.cnvRepeat);
    EXPECT_TRUE(w.bLaunch);
    tqtest::ResetUi();
  }
}

TEST_F(ReadyTest, ATypedEntryThatLeavesABoxEmptyKeepsTheLaunchButtonDark) {
  struct Case {
    const char* what;
    frmPlimmer::Row slot;  // box 12's slot, typed last
    std::vector<int> pcs;
    bool otherEmpty;  // box 20 is left empty too
    int kind;         // what box 12 holds after the keys
  };
  const Case cases[] = {
      {"broken slot typed, box 20 empty", {{2, 0, 1, -1}, 1, -1}, {9, 0, 5}, true, -2},
      {"block slot typed, box 20 empty", {{0, 1, 2, -1}, 1, 1}, {0, 5, 9}, true, 1},
      // C, C#, D is no chord: the box is emptied as the next one is made current.
      {"block notes that are no chord", {{0, 1, 2, -1}, 1, 1}, {0, 1, 2}, false, 0},
      {"broken slot half typed", {{2, 0, 1, -1}, 1, -1}, {9, 0}, false, -3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    frmPlimmer& w = StoppedByKeys();
    w.iStreamChords[12] = c.slot;
    if (c.otherEmpty)
      AnswerAllBut(w, {12, 20});
    else
      AnswerAllBut(w, {12});
    TabTo(w, 12);
    for (int pc : c.pcs) tqtest::TypeText(w, PitchKey(pc));
    EXPECT_EQ(w.iBoxChords[12].kind, c.kind);
    EXPECT_TRUE(LaunchDark(w));
    EXPECT_EQ(w.lblMessages->Text(), kAnswering);
    // The dark button takes no press.
    tqtest::Click(*w.cnvRepeat);
    EXPECT_FALSE(w.bLaunch);
    tqtest::ResetUi();
  }
}
