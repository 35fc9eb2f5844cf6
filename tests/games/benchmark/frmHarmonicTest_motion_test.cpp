// The tiles' motion into the slots and back, the replacement after scoring, and undo.

#include "launcher/dlgGenericOK.h"
#include "tests/games/benchmark/Fixture.h"

namespace {

using platform::Timer;

TEST_F(BenchmarkTest, ATileGlidesIntoTheSlotAThirdOfTheWayAtATick) {
  // The lowest, a middle and the highest tile cover steep paths from below and from above.
  for (int tile : {0, 5, 11}) {
    SCOPED_TRACE(tile);
    frmHarmonicTest& w = Bench();
    tqtest::TypeChar(w, "\r");
    tqtest::Click(*w.cnvLabel[tile]);
    platform::Canvas& m = *w.cnvMover[0];
    // The tile itself is hidden at once, and a copy starts from the same place and does the
    // moving.
    EXPECT_FALSE(w.cnvLabel[tile]->Visible());
    EXPECT_EQ(m.Left(), 67);
    // Rows are 45 pixels apart, counted from the bottom: tile 0 is at 504, tile 5 at 279 and tile
    // 11 at 9.
    EXPECT_EQ(m.Top(), 504 - 45 * tile);
    std::vector<int> lefts;
    int ticks = 0;
    while (w.tmrMoveLabel->Mode() != Timer::Off) {
      const int left = m.Left(), top = m.Top();
      clock.Advance(10);
      ++ticks;
      // A tick without a sideways move is skipped. With the copy already at 317, the line formula
      // below would divide by zero.
      if (m.Left() != left) {
        lefts.push_back(m.Left());
        // Every step stays on the straight line to the slot, to a pixel.
        const double y = top + (160.0 - top) * (m.Left() - left) / (317.0 - left);
        EXPECT_NEAR(m.Top(), y, 1.0);
      }
    }
    // Each step is a third of the distance left, fraction dropped, but at least one pixel. From 67
    // there are 250 to go, so the first step is 83, to 150; then 167 / 3 gives 55, to 205. At 315
    // a third of 2 would be 0, and the minimum carries the copy on to 317.
    EXPECT_EQ(lefts, (std::vector<int>{150, 205, 242, 267, 283, 294, 301, 306, 309, 311, 313, 314,
                                       315, 316, 317}));
    // Fifteen ticks move the copy sideways and one does not, so a glide lasts 160 ms whichever
    // tile it is.
    EXPECT_EQ(ticks, 16);
    EXPECT_EQ(m.Top(), 160);
    EXPECT_EQ(w.txtMessage->Text(), frmHarmonicTest::ChangeMessage(2));
    EXPECT_EQ(w.iNoteGuess[0], tile);
    tqtest::ResetUi();
  }
}

TEST_F(BenchmarkTest, AfterScoringTheCopiesFallAndTheTilesSlideHome) {
  frmHarmonicTest& w = Bench();
  tqtest::ChooseMenu(*w.mnuDouble);
  // Each scripted draw names its range and the number it yields: here 1 and then 7 from 0 to 11. J
  // and E are the keys of those tiles, so both answers are right.
  ScriptDraws({{0, 11, 1}, {0, 11, 7}});
  tqtest::TypeChar(w, "\r");
  // The item has to play until answers are wanted, and each glide has to end before the next key,
  // or that key is dropped.
  Settle();
  tqtest::TypeChar(w, "J");
  Settle();
  // A copy rests 4 pixels right of its slot's left edge: 287 gives 291 here, and the single slot's
  // 313 gives 317 elsewhere.
  EXPECT_EQ(w.cnvMover[0]->Left(), 291);
  tqtest::TypeChar(w, "E");
  Settle();
  EXPECT_EQ(w.cnvMover[1]->Left(), 343);
  tqtest::TypeChar(w, "\r");
  // The used tiles are visible again as soon as the item is scored, but start beyond the left edge
  // and slide in from there.
  EXPECT_EQ(w.cnvLabel[1]->Left(), -40);
  EXPECT_EQ(w.cnvLabel[7]->Left(), -40);
  EXPECT_TRUE(w.cnvLabel[1]->Visible());
  std::vector<int> lefts, tops;
  int ticks = 0;
  while (w.tmrReplaceLabels->Mode() != Timer::Off) {
    clock.Advance(10);
    ++ticks;
    lefts.push_back(w.cnvLabel[1]->Left());
    EXPECT_EQ(w.cnvLabel[7]->Left(), w.cnvLabel[1]->Left());
    // The copies vanish partway through the replacement, so their tops are collected only while
    // they show.
    if (w.cnvMover[0]->Visible()) tops.push_back(w.cnvMover[0]->Top());
    EXPECT_EQ(w.cnvMover[1]->Visible(), w.cnvMover[0]->Visible());
  }
  // These 27 ticks of 10 ms are the 270 ms after which Auto Play begins the next item.
  EXPECT_EQ(ticks, 27);
  // The fall speeds up by one pixel a tick: 160 + 1 is 161, + 2 is 163, and the twelfth step of 12
  // reaches 238.
  EXPECT_EQ(tops, (std::vector<int>{161, 163, 166, 170, 175, 181, 188, 196, 205, 215, 226, 238}));
  // The slide slows down: tick n moves the tile by 30 / n, fraction dropped. From -40 it goes 30
  // to -10, 15 to 5, 10 to 15 and 7 to 22. From tick 16 on it moves one pixel at a time, reaching
  // 67 on tick 26.
  EXPECT_EQ(std::vector<int>(lefts.begin(), lefts.begin() + 12),
            (std::vector<int>{-10, 5, 15, 22, 28, 33, 37, 40, 43, 46, 48, 50}));
  EXPECT_EQ(lefts[24], 66);
  EXPECT_EQ(lefts[25], 67);
  EXPECT_FALSE(w.bNotesPlayed);
  EXPECT_EQ(w.txtMessage->Text(), frmHarmonicTest::ChangeMessage(2));
}

TEST_F(BenchmarkTest, WithAutoPlayTheNextItemBeginsAsTheReplacementEnds) {
  frmHarmonicTest& w = Bench();
  tqtest::ChooseMenu(*w.mnuAutoPlayH);
  EXPECT_TRUE(w.mnuAutoPlayH->Checked());
  tqtest::TypeChar(w, "\r");
  tqtest::TypeChar(w, KeyOf(w.iTestNotes[0]));
  Settle();
  tqtest::TypeChar(w, "\r");
  // Cleared only after Return, because scoring ends the old notes and those events would otherwise
  // be counted with the next item's.
  sink.Clear();
  const std::int64_t scored = clock.Now();
  // One millisecond short of the 27 ticks nothing may have sounded; the next millisecond must
  // bring both notes.
  clock.Advance(269);
  EXPECT_TRUE(sink.NotesOf(w.notIntervals.Id()).empty());
  clock.Advance(1);
  // An ASSERT, since the line below reads the first entry.
  ASSERT_EQ(sink.NotesOf(w.notIntervals.Id()).size(), 2u);
  EXPECT_EQ(sink.NotesOf(w.notIntervals.Id())[0].timeMs, scored + 270);
  EXPECT_TRUE(w.LabelWanted());
  tqtest::ChooseMenu(*w.mnuAutoPlayH);
  EXPECT_FALSE(w.mnuAutoPlayH->Checked());
}

TEST_F(BenchmarkTest, UndoTakesBackTheSecondSlotBeforeTheFirst) {
  frmHarmonicTest& w = Bench();
  tqtest::ChooseMenu(*w.mnuDouble);
  ScriptDraws({{0, 11, 3}, {0, 11, 10}});
  tqtest::TypeChar(w, "\r");
  Settle();
  tqtest::Click(*w.cnvLabel[3]);
  Settle();
  EXPECT_TRUE(w.LabelWanted());  // the first landing only waits
  tqtest::Click(*w.cnvLabel[10]);
  Settle();
  ASSERT_FALSE(w.LabelWanted());

  // Slot 0 cannot go while slot 1 is filled.
  tqtest::Click(*w.cnvMover[0]);
  ASSERT_EQ(messages.count(), 1u);
  EXPECT_EQ(messages.last().text, "You must undo your second choice before you can undo this one.");
  EXPECT_FALSE(w.IsMoving());

  // Slot 1 goes back home; the first tile stays; a new choice fills slot 1 again.
  tqtest::Click(*w.cnvMover[1]);
  EXPECT_TRUE(w.IsMoving());
  tqtest::Click(*w.cnvMover[0]);  // nothing while something moves
  // Had this Backspace been kept until the glide ended, it would have taken back slot 0 as well.
  tqtest::TypeChar(w, "\b");
  Settle();
  EXPECT_EQ(messages.count(), 1u);
  EXPECT_TRUE(w.cnvLabel[10]->Visible());
  EXPECT_EQ(w.cnvLabel[10]->Left(), 67);
  EXPECT_TRUE(w.cnvMover[0]->Visible());
  // Only the second guess is emptied. The item still wants an answer, so the message returns to
  // the text for two-slot items.
  EXPECT_EQ(w.iNoteGuess, (std::array<int, 2>{3, -1}));
  EXPECT_EQ(w.txtMessage->Text(), frmHarmonicTest::ChangeMessage(5));
  tqtest::TypeChar(w, "F");
  Settle();
  EXPECT_EQ(w.iNoteGuess, (std::array<int, 2>{3, 10}));

  // Backspace: slot 1, then slot 0.
  tqtest::TypeKey(w, platform::key::Backspace);
  Settle();
  EXPECT_EQ(w.iNoteGuess, (std::array<int, 2>{3, -1}));
  tqtest::TypeKey(w, platform::key::Backspace);
  Settle();
  EXPECT_EQ(w.iNoteGuess, (std::array<int, 2>{-1, -1}));
  EXPECT_FALSE(w.cnvMover[0]->Visible());
  EXPECT_TRUE(w.cnvLabel[3]->Visible());
  tqtest::TypeKey(w, platform::key::Backspace);  // nothing left to take back
  EXPECT_FALSE(w.IsMoving());
}

TEST_F(BenchmarkTest, ThePlacedTileOfAOneSlotItemKeepsEveryOtherTileOut) {
  frmHarmonicTest& w = Bench();
  ScriptDraws({{0, 11, 4}});
  tqtest::TypeChar(w, "\r");
  // K is tile 3 while the draw was 4: a wrong choice is placed and holds the slot just like a
  // right one.
  tqtest::TypeChar(w, "K");
  Settle();
  tqtest::Click(*w.cnvLabel[6]);
  tqtest::TypeChar(w, "E");
  EXPECT_FALSE(w.IsMoving());
  EXPECT_TRUE(w.cnvLabel[6]->Visible());
  EXPECT_EQ(w.iNoteGuess[0], 3);
  tqtest::TypeKey(w, platform::key::Backspace);
  Settle();
  // An undo in a one-slot item brings back text 4, where a two-slot item shows text 5.
  EXPECT_EQ(w.txtMessage->Text(), frmHarmonicTest::ChangeMessage(4));
  EXPECT_TRUE(w.LabelWanted());
}

TEST_F(BenchmarkTest, ARightOrBottomEdgeReleaseCounts) {
  struct Case {
    int x, y;
    bool placed;
  };
  // Positions 1 to 32 count on both axes, while 0 and 33 do not: the right and bottom edges are
  // inside, the left and top ones outside.
  const Case cases[] = {{32, 32, true},  {1, 1, true},   {32, 16, true}, {33, 16, false},
                        {16, 33, false}, {0, 16, false}, {16, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    frmHarmonicTest& w = Bench();
    tqtest::TypeChar(w, "\r");
    // The press must have been taken, or a refused release would prove nothing about the edges.
    ASSERT_TRUE(tqtest::Press(*w.cnvLabel[2], 16, 16));
    tqtest::Release(c.x, c.y);
    EXPECT_EQ(w.IsMoving(), c.placed);
    tqtest::ResetUi();
  }
  // Before the notes have sounded, a tile takes no press.
  frmHarmonicTest& w = Bench();
  // One Note plays a cadence first, so right after Return no answer is wanted yet.
  tqtest::ChooseMenu(*w.mnuOne);
  tqtest::TypeChar(w, "\r");
  tqtest::Click(*w.cnvLabel[2]);
  EXPECT_FALSE(w.IsMoving());
  EXPECT_TRUE(w.cnvLabel[2]->Visible());
}

TEST_F(BenchmarkTest, AutoDropAsksFirstAndThenScoresAsTheLastTileLands) {
  frmHarmonicTest& w = Bench();
  tqtest::DialogResponder responder;
  std::string text;
  // The answer has to be queued before the command is chosen, because the dialog is shown and
  // answered within that call.
  responder.NextAs<dlgGenericOK>([&](dlgGenericOK& d) {
    text = d.txtWarning->Text();
    EXPECT_EQ(d.cnvBug->Backdrop(), platform::Picture::Named("imgBox"));
    tqtest::Click(*d.cmdCancel);
  });
  tqtest::ChooseMenu(*w.mnuAutoDrop);
  EXPECT_EQ(text,
            "Are you sure you want to enable autodrop?\nThis means you will not be able to undo "
            "your selections.");
  EXPECT_EQ(modVars::iGenericOKCancelBug, 2);
  // Cancel must leave the item unchecked, so the second attempt asks again.
  EXPECT_FALSE(w.mnuAutoDrop->Checked());
  responder.NextAs<dlgGenericOK>([](dlgGenericOK& d) { tqtest::Click(*d.cmdOK); });
  tqtest::TypeShortcut(w, "Cmd+D");
  EXPECT_TRUE(w.mnuAutoDrop->Checked());

  tqtest::ChooseMenu(*w.mnuDouble);
  ScriptDraws({{0, 11, 1}, {0, 11, 5}});
  tqtest::TypeChar(w, "\r");
  Settle();
  tqtest::TypeChar(w, "J");
  Settle();
  EXPECT_EQ(modHTestVars::iTestItems, 60);  // the first landing waits
  tqtest::TypeChar(w, "W");
  while (w.tmrMoveLabel->Mode()) clock.Advance(10);
  EXPECT_EQ(modHTestVars::iTestItems, 59);  // scored with no press
  EXPECT_EQ(w.tmrReplaceLabels->Mode(), Timer::Multiple);
  // The counts are indexed by kind, then interval; one right answer each for 1 and 5 adds up to 2.
  EXPECT_EQ(modVars::iTestCorrectH[4][1] + modVars::iTestCorrectH[4][5], 2);

  tqtest::ChooseMenu(*w.mnuAutoDrop);  // unchecking asks nothing
  EXPECT_FALSE(w.mnuAutoDrop->Checked());
  EXPECT_EQ(responder.Shown(), 2);
}

}  // namespace

namespace {

TEST_F(BenchmarkTest, TheLastIntervalLeftCanFillBothSlotsByClickOrKey) {
  frmHarmonicTest& w = Bench();
  tqtest::ChooseMenu(*w.mnuDouble);
  // This has to follow the choice of kind, which refills every interval with 10. With two of
  // interval 5 and one item left, both notes can only be 5.
  modHTestVars::iPitchesAvailable.fill(0);
  modHTestVars::iPitchesAvailable[5] = 2;
  modHTestVars::iTestItems = 1;
  tqtest::TypeChar(w, "\r");
  Settle();
  ASSERT_EQ(w.iTestNotes, (std::array<int, 2>{5, 5}));
  tqtest::Click(*w.cnvLabel[5]);
  EXPECT_FALSE(w.cnvLabel[5]->Visible());  // on its way
  Settle();
  EXPECT_TRUE(w.cnvLabel[5]->Visible());  // in slot 0, and in its row to be chosen again
  tqtest::Click(*w.cnvLabel[5]);
  Settle();
  EXPECT_EQ(w.iNoteGuess, (std::array<int, 2>{5, 5}));
  EXPECT_FALSE(w.cnvLabel[5]->Visible());
  tqtest::TypeChar(w, "\b");
  Settle();
  // Taking back slot 1 returns the tile to its row, and taking back slot 0 must leave it showing
  // there.
  EXPECT_TRUE(w.cnvLabel[5]->Visible());
  tqtest::TypeChar(w, "\b");
  Settle();
  EXPECT_TRUE(w.cnvLabel[5]->Visible());
  EXPECT_EQ(w.iNoteGuess, (std::array<int, 2>{-1, -1}));
  tqtest::TypeChar(w, "O");
  Settle();
  tqtest::TypeChar(w, "O");
  Settle();
  tqtest::TypeChar(w, "\r");
  EXPECT_EQ(modVars::iNumBenchH[4], 1);  // the run's last item: saved
  // Both slots right: the stored tritone count (after name, count, date and games) is 2.
  const auto bytes = prefs.read("TQLHarmonyBench4");
  // The name takes 8 + 1 bytes and the count 4, which makes 13; the date takes 8 + 1, the games 4,
  // and the twelve interval counts 4 each.
  ASSERT_EQ(bytes.size(), 13u + 9u + 4u + 48u);
  // Counts are stored high byte first, so interval 5 starts 20 bytes into the table and its lowest
  // byte is 3 further on.
  EXPECT_EQ(bytes[13 + 9 + 4 + 4 * 5 + 3], 2);
  Settle();
  for (auto* t : w.cnvLabel) EXPECT_TRUE(t->Visible());
  EXPECT_EQ(w.cnvLabel[5]->Left(), 67);
}

}  // namespace

namespace {

// A tile pressed while answers were wanted but released after a key changed things.
TEST_F(BenchmarkTest, ATileReleasedAfterAKeyMovedSomethingDoesNothing) {
  struct Case {
    const char* name;
    bool doubleKind;
    bool takeBackFirst;  // Backspace sends the slot-0 copy home while the tile is held
    bool keyLanded;      // the key's copy is in its slot before the release
  };
  const Case cases[] = {{"the key filled the only slot", false, false, true},
                        {"the key's copy is still gliding", false, false, false},
                        {"Backspace sent the copy home", true, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    frmHarmonicTest& w = Bench();
    if (c.doubleKind) tqtest::ChooseMenu(*w.mnuDouble);
    tqtest::TypeChar(w, "\r");
    Settle();
    if (c.takeBackFirst) {
      // This fills slot 0 and leaves slot 1 open, so tile 2 can still be pressed.
      tqtest::TypeChar(w, "K");
      Settle();
    }
    ASSERT_TRUE(tqtest::Press(*w.cnvLabel[2], 16, 16));
    if (c.takeBackFirst) {
      tqtest::TypeChar(w, "\b");
      // Short enough that the copy is still on its way when the tile is released.
      clock.Advance(30);
    } else {
      tqtest::TypeChar(w, "K");
      if (c.keyLanded) {
        Settle();
      } else {
        clock.Advance(30);
      }
    }
    // A release at this spot normally places the tile, so only what the key changed can make it do
    // nothing.
    tqtest::Release(16, 16);
    Settle();
    EXPECT_TRUE(w.cnvLabel[2]->Visible());
    // Nor may the held tile slip into the second slot.
    EXPECT_FALSE(w.cnvMover[1]->Visible());
    if (c.takeBackFirst) {
      EXPECT_FALSE(w.cnvMover[0]->Visible());
      EXPECT_EQ(w.iNoteGuess, (std::array<int, 2>{-1, -1}));
      EXPECT_EQ(w.txtMessage->Text(), frmHarmonicTest::ChangeMessage(5));
    } else {
      EXPECT_EQ(w.iNoteGuess, (std::array<int, 2>{3, -1}));
      EXPECT_EQ(w.cnvMover[0]->Left(), 317);
    }
    tqtest::ResetUi();
  }
}

}  // namespace
