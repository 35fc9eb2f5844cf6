// Cargo rounds of double-note and combination boxes, a mixed game in the last tier, and the
// high-score dialogs with the file they write.
#include <cstdint>

#include "games/interval/dlgHarmonicScoreNew.h"
#include "games/interval/dlgHarmonicScores.h"
#include "platform/base/Date.h"
#include "tests/games/interval/Fixture.h"

namespace {

using platform::Implicit;

// Scripts one box of a known kind and answers it by clicks and keys. In the checks below, tile t
// stands for t + 1 semitones above the key, and tile 11 also stands for the key itself.
class CargoTest : public IntervalTest {
 protected:
  // A double-note box at level 73: the tritone, then the key itself.
  void DoubleNoteBox(frmHarmonicGame& g) {
    // One number per draw, in the order the game draws them, so an added or dropped draw shifts
    // all the later ones. The fourth draw fixes the key at 60, which makes the right notes 66
    // (tile 5) and 60 (tile 11).
    ScriptRandom({Pick(2, 1, 4), Pick(1, 0, 1), Pick(0, 0, 1), Pick(60, 57, 67), Pick(1, 1, 2)});
    tqtest::Click(*g.cnvSwitch);
    // A failed ASSERT leaves just this helper, not the test that called it; the test goes on with
    // a box that is not ready.
    ASSERT_TRUE(WaitForAnswer(g));
  }
  // A combination box at level 85: 5 above the key, then 1 below it.
  void CombinationBox(frmHarmonicGame& g) {
    // The third draw gives the 5 and the last one the 1, around a key of 60: notes 65 and 59. They
    // lie 6 semitones apart, so the right answer is cargo tiles 4 and 10 with interval tile 5.
    ScriptRandom({Pick(2, 1, 4), Pick(0, 0, 1), Pick(5, 1, 12), Pick(1, 0, 1), Pick(0, 0, 1),
                  Pick(60, 57, 67), Pick(1, 1, 2)});
    tqtest::Click(*g.cnvSwitch);
    ASSERT_TRUE(WaitForAnswer(g));
  }
  // Picks a cargo tile by a click and waits until the box takes the next input.
  void PickCargo(frmHarmonicGame& g, int tile) {
    ASSERT_TRUE(tqtest::Click(*g.cnvLabelX[tile]));
    // The second condition is for the pick that completes an answer: loading then starts and the
    // box does not ask for more input. Stopping there lets a test look at the load while it runs.
    RunUntil([&] { return g.bLabelReady || g.tmrLoadCargo->Mode() != platform::Timer::Off; });
  }
  // The keys are listed from the key note upwards, so tile 5 has entry 6 while tile 11 wraps round
  // to entry 0.
  static std::string KeyOf(int tile) { return modVars::sPitchKeys[tile == 11 ? 0 : tile + 1]; }
};

TEST_F(CargoTest, ADoubleNoteBoxAnsweredRight) {
  frmHarmonicGame& g = GameAt(73);
  DoubleNoteBox(g);
  EXPECT_EQ(g.txtMessage->Text(), "Click the cargo which matches the tones.");
  // Drops the tones the box itself played, so that the notes counted below begin with the loaded
  // cargo.
  sink.Clear();
  PickCargo(g, 5);
  EXPECT_EQ(g.cnvXMover[0]->Left(), 343);
  EXPECT_EQ(g.cnvXMover[0]->Top(), 172);
  EXPECT_EQ(g.cnvLabelX[5]->Left(), 56);  // a copy came home
  EXPECT_TRUE(g.cnvLabelX[5]->Visible());
  // The second note is the key itself, 0 semitones up, which is answered with tile 11.
  PickCargo(g, 11);
  ASSERT_TRUE(WaitForNoBox(g));
  EXPECT_EQ(Started(g.notIntervals.Id()),
            (std::vector<int>{66, 60, 60, 66}));  // loaded, then the bounce
  EXPECT_EQ(g.iLabelMoved, 5);                    // the tube dropped the tritone label
  // Each tile earns the rank of its interval: 2 for tile 5, 1 for tile 11, then 2 again for the
  // tritone label, 5 in all.
  EXPECT_EQ(g.HarmonicScore, 2 + 1 + 2);          // both notes, then the label
  EXPECT_EQ(g.PileLoaded, 1);
  EXPECT_EQ(g.cnvLabelBox[0]->Backdrop(), g.welTiles[5].Image());
}

TEST_F(CargoTest, WithRoughAnimationEveryPieceStillStopsOnItsPlace) {
  frmHarmonicGame& g = GameAt(73);
  // The roughness is chosen before the box starts, so each movement of this box runs in the larger
  // steps.
  tqtest::ChooseMenu(*g.mnuAnimRuf);
  DoubleNoteBox(g);
  PickCargo(g, 5);
  EXPECT_EQ(g.cnvLabelX[5]->Left(), 56);  // -41 by 8 to 55, then 56
  EXPECT_EQ(g.cnvXMover[0]->Top(), 172);
  PickCargo(g, 11);
  // The second pick rests 29 pixels above the first, which stopped at 172 just as it does with
  // smooth animation.
  EXPECT_EQ(g.cnvXMover[1]->Top(), 143);
  // The slide starts once the cargo has been loaded, so this is the moment to read where the
  // pieces lie in the box, before they travel with it.
  ASSERT_TRUE(RunUntil([&] { return g.tmrSlideBox->Mode() != platform::Timer::Off; }));
  EXPECT_GE(g.cnvXMover[0]->Top(), 212);
  EXPECT_GE(g.cnvXMover[1]->Top(), 212);
  EXPECT_EQ(g.cnvLabelMain->Top(), 214);  // the dropped label lies in the box
  EXPECT_EQ(g.cnvLabelMain->Left(), 345);
  ASSERT_TRUE(WaitForNoBox(g));
  EXPECT_EQ(g.PileLoaded, 1);
}

TEST_F(CargoTest, ADoubleNoteBoxAnsweredInTheWrongOrderIsRejected) {
  frmHarmonicGame& g = GameAt(73);
  DoubleNoteBox(g);
  // Both notes are in the box, but the guess is compared place by place: 60 then 66 does not match
  // 66 then 60, and neither note earns points.
  PickCargo(g, 11);
  PickCargo(g, 5);
  ASSERT_TRUE(WaitForNoBox(g));
  EXPECT_EQ(g.HarmonicScore, 0);
  EXPECT_EQ(g.PileRejected, 1);
}

TEST_F(CargoTest, UndoTakesBackTheLastPickByKeyOrByAClickOnIt) {
  frmHarmonicGame& g = GameAt(73);
  DoubleNoteBox(g);
  PickCargo(g, 5);
  Type(g, platform::key::Backspace);
  ASSERT_TRUE(RunUntil([&] { return g.bLabelReady; }));
  EXPECT_EQ(g.NoteGuess, (std::array<int, 2>{-1, -1}));
  // The second half needs a fresh game; from here on the test uses h, fetched anew, and no longer
  // g.
  tqtest::ResetUi();

  frmHarmonicGame& h = GameAt(85);  // a combination box waits with two picks for its tile
  CombinationBox(h);
  PickCargo(h, 4);
  PickCargo(h, 3);
  // Two picks would send a double-note box to loading. This one still lacks its interval tile, so
  // it stays ready and the picks can be taken back.
  ASSERT_EQ(h.NoteGuess, (std::array<int, 2>{4, 3}));
  ASSERT_TRUE(h.bLabelReady);
  Type(h, platform::key::Backspace);
  ASSERT_TRUE(RunUntil([&] { return h.bLabelReady; }));
  // The last pick goes first: {4, 3} becomes {4, -1}, where -1 marks an empty place.
  EXPECT_EQ(h.NoteGuess, (std::array<int, 2>{4, -1}));
  EXPECT_LT(h.cnvXMover[1]->Top(), 21);  // the pick rose into the tube
  // A click on the piece that is left does the same as the key.
  ASSERT_TRUE(tqtest::Click(*h.cnvXMover[0]));
  ASSERT_TRUE(RunUntil([&] { return h.bLabelReady; }));
  EXPECT_EQ(h.NoteGuess, (std::array<int, 2>{-1, -1}));
  Type(h, platform::key::Backspace);  // nothing left to take back
  EXPECT_TRUE(h.bLabelReady);
  // now the right answer, the interval tile first
  Type(h, KeyOf(5));
  // With the interval tile given first, the box must become ready again, since both notes are
  // still to come.
  ASSERT_TRUE(RunUntil([&] { return h.bLabelReady; }));
  PickCargo(h, 4);
  PickCargo(h, 10);
  ASSERT_TRUE(WaitForNoBox(h));
  // 7 for tile 4, 6 for tile 10 and 2 for the interval tile. The picks taken back cost nothing,
  // and giving the interval tile first does not change the sum.
  EXPECT_EQ(h.HarmonicScore, 7 + 6 + 2);
  EXPECT_EQ(h.PileLoaded, 1);
}

TEST_F(CargoTest, ACombinationBoxRightAndWrong) {
  struct Case {
    std::vector<int> picks;
    int tile;
    int score;
    bool loaded;
    std::vector<int> loadedNotes;
  };
  // The box holds 65 and 59. The second case loads 60 in place of 59, so the first note alone
  // scores and the right interval tile earns nothing. The third has both notes right, 7 + 6, but
  // the wrong interval tile, so the box is rejected with 13 points kept.
  const Case cases[] = {{{4, 10}, 5, 7 + 6 + 2, true, {65, 59}},
                        {{4, 11}, 5, 7, false, {65, 60}},
                        {{4, 10}, 11, 7 + 6, false, {65, 59}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tile);
    frmHarmonicGame& g = GameAt(85);
    CombinationBox(g);
    EXPECT_EQ(g.txtMessage->Text(), "");
    PickCargo(g, c.picks[0]);
    PickCargo(g, c.picks[1]);
    // The interval tile comes last here and starts the loading, so the sink is emptied just before
    // it.
    sink.Clear();
    Type(g, KeyOf(c.tile));
    ASSERT_TRUE(WaitForNoBox(g));
    auto started = Started(g.notIntervals.Id());
    // More notes may follow the two loaded ones, so just the first two are compared; this check
    // also keeps the range below from running past the end.
    ASSERT_GE(started.size(), 2u);
    EXPECT_EQ(std::vector<int>(started.begin(), started.begin() + 2), c.loadedNotes);
    EXPECT_EQ(g.HarmonicScore, c.score);
    EXPECT_EQ(g.PileLoaded, c.loaded ? 1 : 0);
    EXPECT_EQ(g.cnvLabel[c.tile]->Left(), 12);  // the tile came back
    tqtest::ResetUi();
  }
}

TEST_F(CargoTest, ADoubleNoteBoxTakesNoIntervalTileAndNoClickWhileLoading) {
  frmHarmonicGame& g = GameAt(73);
  g.LoadCycle = 1;  // a double-score load: the interval tiles are in play too
  // The level is set again so that its tiles are laid out for the load cycle just changed.
  g.ChangeLevel(73);
  // One draw more than in DoubleNoteBox: with several box types possible, the second number picks
  // type 6 from 2 to 6.
  ScriptRandom({Pick(2, 1, 4), Pick(6, 2, 6), Pick(1, 0, 1), Pick(0, 0, 1), Pick(60, 57, 67),
                Pick(1, 1, 2)});
  tqtest::Click(*g.cnvSwitch);
  ASSERT_TRUE(WaitForAnswer(g));
  ASSERT_EQ(g.iLevCycle, 6);
  // The tile must be enabled, or the refusal below would prove nothing about the type of box.
  ASSERT_TRUE(g.cnvLabel[5]->Enabled());
  Type(g, KeyOf(5));
  tqtest::Click(*g.cnvLabel[11]);
  EXPECT_EQ(g.iLabelMoved, -1);
  EXPECT_TRUE(g.cnvLabel[5]->Visible());
  EXPECT_TRUE(g.cnvLabel[11]->Visible());
  PickCargo(g, 5);
  PickCargo(g, 11);
  // The second pick has completed the answer, so the click that follows falls in the middle of the
  // loading.
  ASSERT_EQ(g.tmrLoadCargo->Mode(), platform::Timer::Multiple);
  tqtest::Click(*g.cnvBoxMain, 20, 40);  // refused while the box is loaded
  EXPECT_EQ(g.tmrBounceBox->Mode(), platform::Timer::Off);
  ASSERT_TRUE(WaitForNoBox(g));
  EXPECT_EQ(g.PileLoaded, 1);
  for (std::size_t i = 0; i < 12; ++i) EXPECT_TRUE(g.cnvLabel[i]->Visible()) << i;
}

TEST_F(CargoTest, ABoxOfOneIntervalTakesNoCargo) {
  frmHarmonicGame& g = GameAt(97);  // the last tier: cargo tiles beside every box type
  // The second draw picks box type 2 and the third an interval of 0, which is why tile 11 is the
  // right answer further down.
  ScriptRandom({Pick(1, 1, 4), Pick(2, 2, 7), Pick(0, 0, 11), Pick(60, 57, 67), 0.0});
  tqtest::Click(*g.cnvSwitch);
  ASSERT_TRUE(WaitForAnswer(g));
  ASSERT_EQ(g.iLevCycle, 2);
  ASSERT_TRUE(g.cnvLabelX[4]->Enabled());
  tqtest::Click(*g.cnvLabelX[4]);
  // Gives a pick that was wrongly accepted time to show itself before the state is checked.
  clock.Advance(500);
  EXPECT_EQ(g.NoteGuess, (std::array<int, 2>{-1, -1}));
  EXPECT_FALSE(g.cnvXMover[0]->Visible());
  EXPECT_TRUE(g.cnvLabelX[4]->Visible());
  EXPECT_TRUE(g.JustWaiting());  // the box still waits for its interval tile
  Type(g, KeyOf(11));
  ASSERT_TRUE(WaitForNoBox(g));
  EXPECT_EQ(g.PileLoaded, 1);
  EXPECT_EQ(g.PileRejected, 0);
}

TEST_F(CargoTest, TheLastTierMixesBoxTypesAndEveryOneCanBeAnsweredRight) {
  frmHarmonicGame& g = GameAt(100);
  // The boxes are not scripted here; a fixed seed makes the same mixture come up on every run.
  platform::SeedRnd(11);
  std::set<int> types;
  for (int box = 0; box < 8; ++box) {
    tqtest::Click(*g.cnvSwitch);
    ASSERT_TRUE(WaitForAnswer(g));
    types.insert(g.iLevCycle);
    // Folds an offset from the key into 1 to 12, so that subtracting 1 gives the cargo tile. -5
    // becomes 7 (tile 6), 14 becomes 2 (tile 1), and 0, 12 and -12 all become 12 (tile 11). It
    // shifts by one octave at most, so it holds for -12 to 24.
    auto degree = [](int v) {
      if (v < 0) v += 12;
      if (v > 12) v -= 12;
      return v == 0 ? 12 : v;
    };
    // Types up to 5 take one interval tile, type 6 takes two cargo tiles, and type 7 takes both
    // kinds.
    if (g.iLevCycle <= 5) {
      Type(g, KeyOf(g.iIntervalTest == 0 ? 11 : g.iIntervalTest - 1));
    } else {
      int a = g.iIntervalTest == 0 ? 12 : g.iIntervalTest;
      int b = g.iIntervalTest2 == 0 ? 12 : g.iIntervalTest2;
      if (g.iLevCycle == 7) {
        // The distance comes from the unfolded offsets: 5 and -1 are 6 apart, tile 5. Folding
        // first would turn -1 into 11 and give 6 here as well, but 5 and -5 would shrink from 10
        // to 2.
        int d = std::abs(g.iIntervalTest - g.iIntervalTest2);
        Type(g, KeyOf(d - 1));
        ASSERT_TRUE(RunUntil([&] { return g.bLabelReady; }));
      }
      PickCargo(g, degree(a) - 1);
      PickCargo(g, degree(b) - 1);
    }
    ASSERT_TRUE(WaitForNoBox(g));
    EXPECT_EQ(g.PileRejected, 0) << "box type " << g.iLevCycle;
  }
  // Without this the test could pass on one type of box repeated eight times.
  EXPECT_GE(types.size(), 3u);
  EXPECT_GT(g.HarmonicScore, 0);
}

// --- high scores

class HighScoreTest : public IntervalTest {
 protected:
  void SetUp() override {
    IntervalTest::SetUp();
    // With the time fixed, the date stored with a new score is known in advance.
    platform::SetNowSource([] { return platform::Date(2026, 12, 26, 14, 0).TotalSeconds(); });
  }
  void TearDown() override {
    platform::SetNowSource({});
    IntervalTest::TearDown();
  }
  // Fills sub-game 0 alone. Each name carries its starting place, so a later check can see which
  // entries moved. Call it after the game is open, because opening reads the table from the file
  // and would overwrite these values.
  static void Table(std::array<int, 10> scores) {
    for (std::size_t p = 0; p < 10; ++p) {
      modScores::iHarmonicScores[0][p] = scores[p];
      modScores::iHarmonicLevels[0][p] = static_cast<int>(p) + 1;
      modScores::sHarmonicScores[0][p] = "P" + std::to_string(p);
      modScores::sHarmonicDates[0][p] = "01/02/26";
    }
  }
  // Ends a game with this score and answers the new-score dialog with a name.
  static void EndGame(tqtest::DialogResponder& dialogs, frmHarmonicGame& g, int score,
                      const std::string& name) {
    g.HarmonicScore = score;
    // Both answers are queued before GameOver, which shows the dialogs while it runs. If the score
    // does not reach the table, the steps stay unused.
    dialogs.NextAs<dlgHarmonicScoreNew>([name](dlgHarmonicScoreNew& d) {
      d.txtName->SetText(name);
      Type(d, platform::key::Return);
    });
    dialogs.NextAs<dlgHarmonicScores>([](dlgHarmonicScores& d) { tqtest::Click(*d.cmdOK); });
    g.GameOver();
  }
};

TEST_F(HighScoreTest, WhereANewScoreGoes) {
  struct Case {
    int score;
    int place;  // -1: no dialog
  };
  // A tie goes below the score already there: 900 lands on place 1 and 500 on place 5. For the
  // same reason 100 does not displace the tenth entry, while 101 does.
  const Case cases[] = {{1000, 0}, {900, 1}, {850, 1}, {500, 5}, {101, 9}, {100, -1}, {50, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.score);
    tqtest::DialogResponder dialogs;
    frmHarmonicGame& g = Game();
    Table({900, 800, 700, 600, 500, 400, 300, 200, 150, 100});
    g.ChangeLevel(33);
    EndGame(dialogs, g, c.score, "Ann");
    if (c.place < 0) {
      EXPECT_EQ(dialogs.Shown(), 0);
      EXPECT_EQ(modScores::iHarmonicScores[0][9], 100);
    } else {
      EXPECT_EQ(dialogs.Titles(),
                (std::vector<std::string>{"Congratulations!", "Quarrow High Scores"}));
      auto p = static_cast<std::size_t>(c.place);
      EXPECT_EQ(modScores::iHarmonicScores[0][p], c.score);
      EXPECT_EQ(modScores::sHarmonicScores[0][p], "Ann");
      EXPECT_EQ(modScores::iHarmonicLevels[0][p], 33);
      EXPECT_EQ(modScores::sHarmonicDates[0][p], "12/26/26");
      if (p < 9) {
        // The entry that held this place has moved down by one, and the one above it has not
        // moved.
        EXPECT_EQ(modScores::sHarmonicScores[0][p + 1], "P" + std::to_string(p));
      }
      if (p > 0) {
        EXPECT_EQ(modScores::sHarmonicScores[0][p - 1], "P" + std::to_string(p - 1));
      }
      EXPECT_EQ(modScores::iHarmonicScores[0][9],
                c.place == 9 ? c.score : 150);  // the old tenth is gone
    }
    tqtest::ResetUi();
  }
}

TEST_F(HighScoreTest, NamesAreTrimmedBlankIsNobodyAndLongOnesFitTheFile) {
  const std::string e = "\xC3\xA9";  // é, two bytes
  std::string longName;
  for (int i = 0; i < 200; ++i) longName += e;
  // The limit counts bytes, not letters: 400 bytes are cut to 254, which is 127 whole letters. The
  // file keeps a name's length in a single byte, so a longer name would not fit.
  const std::pair<std::string, std::string> cases[] = {{"  Ann Lee  ", "Ann Lee"},
                                                       {"   ", "Mr. Nobody"},
                                                       {"", "Mr. Nobody"},
                                                       {longName, longName.substr(0, 254)}};
  for (const auto& [typed, stored] : cases) {
    EXPECT_EQ(dlgHarmonicScoreNew::StoredName(typed), stored);
  }
  tqtest::DialogResponder dialogs;
  frmHarmonicGame& g = Game();
  Table({0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  EndGame(dialogs, g, 10, longName);
  EXPECT_EQ(modScores::sHarmonicScores[0][0], longName.substr(0, 254));
  g.Close();
  // Empties the tables in memory, so that the name found after reopening must have come from the
  // file.
  modScores::ResetToStart();
  Game();  // the next Open reads the table back: the name shown is the name written
  EXPECT_EQ(modScores::sHarmonicScores[0][0], longName.substr(0, 254));
}

// A player's name that is not valid UTF-8 shows a replacement character in the field and, left
// as shown, goes into the table byte for byte; an edited name is stored as typed.
TEST_F(HighScoreTest, APlayersNameLeftAsShownIsStoredByteForByte) {
  // The literal is split because a hex escape takes in every hex digit that follows, and the
  // letter b is one.
  modVars::sPlayerNames = {
      "B\xE9"
      "b"};
  modVars::iCurrentPlayer = 0;
  // The empty string means that the field is left as shown.
  for (const std::string typed : {"", "Bo"}) {
    SCOPED_TRACE(typed);
    tqtest::DialogResponder dialogs;
    frmHarmonicGame& g = Game();
    Table({0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    g.HarmonicScore = 10;
    std::string shown;
    dialogs.NextAs<dlgHarmonicScoreNew>([&](dlgHarmonicScoreNew& d) {
      shown = d.txtName->Text();
      if (!typed.empty()) d.txtName->SetText(typed);
      Type(d, platform::key::Return);
    });
    dialogs.NextAs<dlgHarmonicScores>([](dlgHarmonicScores& d) { tqtest::Click(*d.cmdOK); });
    g.GameOver();
    // The three bytes in the middle are the UTF-8 form of the replacement character, standing for
    // the one invalid byte.
    EXPECT_EQ(shown,
              "B\xEF\xBF\xBD"
              "b");
    EXPECT_EQ(modScores::sHarmonicScores[0][0], typed.empty() ? std::string("B\xE9"
                                                                            "b")
                                                              : typed);
    tqtest::ResetUi();
  }
}

TEST_F(HighScoreTest, TheFileHoldsExactlyTheNewTableAndTheNextOpenReadsIt) {
  frmHarmonicGame& g = Game();
  modVars::HarmonyGamesPlayed = {3, 0};
  // Clears the scores of both sub-games. It has to come before Table, which fills the first one
  // again.
  modScores::iHarmonicScores = {};
  Table({900, 800, 700, 600, 500, 400, 300, 200, 150, 100});
  // The whole file is compared, so the other sub-game needs known entries too.
  for (std::size_t p = 0; p < 10; ++p) {
    modScores::iHarmonicLevels[1][p] = 1;
    modScores::sHarmonicScores[1][p] = "Mr. Nobody";
    modScores::sHarmonicDates[1][p] = "01/02/26";
  }
  g.ChangeLevel(14);
  // Read before the game ends, because the save overwrites the start of this file.
  const auto before = prefs.read("TQLHarmonicScoring");
  tqtest::DialogResponder dialogs;
  EndGame(dialogs, g, 650, "Zoe");

  std::vector<std::uint8_t> expected;
  // Four bytes, highest first: 650 is written as 0, 0, 2, 138.
  auto i32 = [&](std::int32_t v) {
    for (int s = 24; s >= 0; s -= 8) expected.push_back(static_cast<std::uint8_t>(v >> s));
  };
  // One length byte, then the characters with no terminator.
  auto str = [&](const std::string& s) {
    expected.push_back(static_cast<std::uint8_t>(s.size()));
    expected.insert(expected.end(), s.begin(), s.end());
  };
  // 650 goes in between 700 and 600 at index 3, the entries below it move down, and the old tenth
  // with its 100 and level 10 drops out.
  const int scores[10] = {900, 800, 700, 650, 600, 500, 400, 300, 200, 150};
  const int levels[10] = {1, 2, 3, 14, 4, 5, 6, 7, 8, 9};
  const char* names[10] = {"P0", "P1", "P2", "Zoe", "P3", "P4", "P5", "P6", "P7", "P8"};
  for (int p = 0; p < 10; ++p) {
    i32(scores[p]);
    str(p == 3 ? "12/26/26" : "01/02/26");
    i32(levels[p]);
    str(names[p]);
  }
  for (int p = 0; p < 10; ++p) {
    i32(0);
    str("01/02/26");
    i32(1);
    str("Mr. Nobody");
  }
  i32(4);  // games played, counted by this game's end
  i32(0);
  // a rewrite never shortens the file: the older, longer file's tail stays behind the table
  if (before.size() > expected.size())
    expected.insert(expected.end(), before.begin() + static_cast<long>(expected.size()),
                    before.end());
  EXPECT_EQ(prefs.read("TQLHarmonicScoring"), expected);

  g.Close();
  // As above, clearing the memory makes the reopened game show what the file holds.
  modScores::ResetToStart();
  Game();
  EXPECT_EQ(modScores::sHarmonicScores[0][3], "Zoe");
  EXPECT_EQ(modScores::iHarmonicScores[0][3], 650);
  EXPECT_EQ(modScores::iHarmonicLevels[0][3], 14);
}

TEST_F(HighScoreTest, TheListShowsTheTenEntriesOfTheSubGame) {
  tqtest::DialogResponder dialogs;
  frmHarmonicGame& g = Game();
  // The first score is long enough to need two thousands separators, and the last one checks that
  // zero is shown as a digit and not left blank.
  Table({1234567, 800, 700, 600, 500, 400, 300, 200, 150, 0});
  dialogs.NextAs<dlgHarmonicScores>([](dlgHarmonicScores& d) {
    EXPECT_EQ(d.txtGame[0]->Text(), "Listening");
    EXPECT_EQ(d.txtScore[0]->Text(), "1,234,567");
    EXPECT_EQ(d.txtName[0]->Text(), "P0");
    EXPECT_EQ(d.txtLevel[3]->Text(), "4");
    EXPECT_EQ(d.txtDate[9]->Text(), "01/02/26");
    EXPECT_EQ(d.txtScore[9]->Text(), "0");
    Type(d, platform::key::Escape);
  });
  tqtest::ChooseMenu(*g.mnuHarmonicScores);
  // The checks inside the dialog step run just when the dialog appears; no steps left proves that
  // they did.
  EXPECT_EQ(dialogs.StepsLeft(), 0);
  EXPECT_FALSE(Implicit<dlgHarmonicScores>::Exists());
  // The same menu item now lists the other sub-game, and the heading follows.
  modVars::HarmonyGameType = 1;
  dialogs.NextAs<dlgHarmonicScores>(
      [](dlgHarmonicScores& d) { EXPECT_EQ(d.txtGame[0]->Text(), "Singing"); });
  tqtest::ChooseMenu(*g.mnuHarmonicScores);
}

TEST_F(HighScoreTest, TheNewScoreDialogShowsTheScoreAndThePlayersName) {
  modVars::sPlayerNames = {"Player 1", "Ann"};
  modVars::iCurrentPlayer = 1;
  tqtest::DialogResponder dialogs;
  frmHarmonicGame& g = Game();
  Table({0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  g.HarmonicScore = 12345;
  dialogs.NextAs<dlgHarmonicScoreNew>([](dlgHarmonicScoreNew& d) {
    EXPECT_EQ(d.Title(), "Congratulations!");
    EXPECT_EQ(d.txtSkor->Text(), "12,345");
    EXPECT_EQ(d.txtName->Text(), "Ann");
    EXPECT_TRUE(d.txtName->HasFocus());
    Type(d, platform::key::Escape);  // Escape presses OK too: the score is kept
  });
  g.GameOver();
  EXPECT_EQ(modScores::iHarmonicScores[0][0], 12345);
  EXPECT_EQ(modScores::sHarmonicScores[0][0], "Ann");
  // a name typed at once replaces the one offered
  g.HarmonicScore = 20000;
  dialogs.NextAs<dlgHarmonicScoreNew>([](dlgHarmonicScoreNew& d) {
    // The keys go to the dialog one by one, as a player types them, where SetText would replace
    // the field's content in any case.
    Type(d, "Zoe");
    Type(d, platform::key::Return);
  });
  g.GameOver();
  // 20000 beats the 12345 stored a moment ago, so the new name takes first place.
  EXPECT_EQ(modScores::sHarmonicScores[0][0], "Zoe");
}

}  // namespace
