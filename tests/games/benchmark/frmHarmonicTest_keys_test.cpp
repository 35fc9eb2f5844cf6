// The fixed answer keys, Backspace and Return, the texts, the hint and the menu bar.

#include "launcher/Links.h"
#include "launcher/dlgAbout.h"
#include "platform/base/Files.h"
#include "tests/games/benchmark/Fixture.h"

namespace {

// The -1 in the last three cases is also what iNoteGuess[0] holds while no tile is placed, so one
// comparison covers both outcomes. Letters work in either case, and tiles 4, 5 and 6 each answer
// to two keys: "L" and "a" both give 4.
TEST_F(BenchmarkTest, AnswerKeysPlaceTheirTiles) {
  const std::pair<const char*, int> cases[] = {{"U", 0},  {"j", 1},  {"I", 2}, {"k", 3},  {"L", 4},
                                               {"a", 4},  {"O", 5},  {"w", 5}, {";", 6},  {"S", 6},
                                               {"e", 7},  {"D", 8},  {"r", 9}, {"F", 10}, {" ", 11},
                                               {"x", -1}, {"1", -1}, {"Q", -1}};
  for (const auto& [key, tile] : cases) {
    SCOPED_TRACE(key);
    // Fetched anew in each pass, because the ResetUi at the end of the previous one separates the
    // cases and no reference may be carried across it.
    frmHarmonicTest& w = Bench();
    // Return plays an item first; without it a letter places nothing, as the next test shows for
    // "U" right after opening.
    tqtest::TypeChar(w, "\r");
    tqtest::TypeChar(w, key);
    EXPECT_EQ(w.iNoteGuess[0], tile);
    EXPECT_EQ(w.IsMoving(), tile >= 0);
    tqtest::ResetUi();
  }
}

TEST_F(BenchmarkTest, KeysDoNothingWhileATileGlidesOrNothingIsWanted) {
  frmHarmonicTest& w = Bench();
  tqtest::TypeChar(w, "\b");  // at Open
  tqtest::TypeChar(w, "U");
  EXPECT_FALSE(w.IsMoving());
  EXPECT_FALSE(w.bNotesPlayed);

  tqtest::TypeChar(w, "\r");
  // A copy, not a reference, so the later comparison would notice if the Return typed in mid-glide
  // had drawn new notes.
  const auto drawn = w.iTestNotes;
  tqtest::TypeChar(w, "K");
  clock.Advance(30);
  // All five arrive while the tile of "K" is still gliding and must be dropped, not queued: Settle
  // would let a queued apostrophe score the item, and the count would no longer be 60.
  for (const char* key : {"\r", "'", "\b", "U", " "}) tqtest::TypeChar(w, key);
  Settle();
  EXPECT_EQ(w.iTestNotes, drawn);
  EXPECT_EQ(modHTestVars::iTestItems, 60);
  EXPECT_TRUE(w.cnvMover[0]->Visible());
  EXPECT_EQ(w.cnvMover[0]->Left(), 317);

  // The same key that was ignored in mid-glide counts now that the tile has landed, taking the
  // items from 60 to 59.
  tqtest::TypeChar(w, "'");  // scores
  EXPECT_EQ(modHTestVars::iTestItems, 59);
  Settle();
  tqtest::TypeKey(w, platform::key::Backspace);  // after scoring: nothing
  EXPECT_FALSE(w.IsMoving());

  tqtest::ChooseMenu(*w.mnuOneA);
  tqtest::TypeChar(w, "\r");
  clock.Advance(100);
  tqtest::TypeKey(w, platform::key::Backspace);  // during a cadence: nothing
  EXPECT_FALSE(w.IsMoving());
}

TEST_F(BenchmarkTest, InstructionTexts) {
  // Numbers 0 and 6 yield an empty text. The messages break lines with \n, while the window's own
  // StaticText1 below uses \r.
  EXPECT_EQ(frmHarmonicTest::ChangeMessage(0), "");
  EXPECT_EQ(frmHarmonicTest::ChangeMessage(6), "");
  EXPECT_EQ(frmHarmonicTest::ChangeMessage(2),
            "Please press Enter\nor click Play Next\nto continue.");
  EXPECT_EQ(frmHarmonicTest::ChangeMessage(5),
            "Please select the labels which match the sounds.\n\nPress Backspace\nto undo.");
  frmHarmonicTest& w = Bench();
  EXPECT_EQ(w.StaticText1->Text(),
            "It's okay to make plenty of wild guesses.\rThe initial benchmark is the \"before\" "
            "snapshot.\rAfter playing Quarrow, you can make new benchmarks and see your progress!");
  // The captions run against the answer index: position i belongs to tile 11 - i, so "L or A" at
  // position 7 is tile 4.
  std::vector<std::string> captions;
  for (auto* t : w.txtShortcut) captions.push_back(t->Text());
  EXPECT_EQ(captions, (std::vector<std::string>{"Space", "F", "R", "D", "E", "; or S", "O or W",
                                                "L or A", "K", "I", "J", "U"}));
}

// The hint starts out shown. Hiding it lowers both counter texts by 36, from 421 to 457 and from
// 433 to 469, which keeps them 12 apart.
TEST_F(BenchmarkTest, ShowHintMovesTheItemsCounter) {
  frmHarmonicTest& w = Bench();
  tqtest::TypeShortcut(w, "Cmd+H");
  EXPECT_FALSE(w.mnuHint->Checked());
  EXPECT_FALSE(w.recHint->Visible());
  EXPECT_EQ(w.txtItems->Top(), 457);
  EXPECT_EQ(w.txtRemaining->Top(), 469);
  tqtest::ChooseMenu(*w.mnuHint);
  EXPECT_TRUE(w.mnuHint->Checked());
  EXPECT_TRUE(w.recHint->Visible());
  EXPECT_EQ(w.txtItems->Top(), 421);
  EXPECT_EQ(w.txtRemaining->Top(), 433);
}

TEST_F(BenchmarkTest, TheMenuBar) {
  frmHarmonicTest& w = Bench();
  struct Item {
    platform::MenuItem* item;
    const char* text;
    const char* key;
  };
  const Item items[] = {{w.mnuGame, "&Benchmarks", ""},
                        {w.mnuTwo, "&Two Note", "Cmd+1"},
                        {w.mnuOne, "&One Note", "Cmd+2"},
                        {w.mnuTwoA, "T&wo Note Advanced", "Cmd+3"},
                        {w.mnuOneA, "O&ne Note Advanced", "Cmd+4"},
                        {w.mnuDouble, "&Double Notes", "Cmd+5"},
                        {w.mnuDoubleA, "Double &Notes Advanced", "Cmd+6"},
                        {w.mnuScores, "See &Results...", "Cmd+R"},
                        {w.mnuQuit, "&Quit Benchmarks", "Cmd+Q"},
                        {w.mnuOptions, "&Options", ""},
                        {w.mnuAutoPlayH, "&Auto Play", "Cmd+A"},
                        {w.mnuAutoDrop, "Auto &Drop", "Cmd+D"},
                        {w.mnuChordsSlow, "&Slower Chords", "Cmd+S"},
                        {w.mnuChordsFast, "&Faster Chords", "Cmd+F"},
                        {w.mnuHelpIB, "&Help", ""},
                        {w.mnuHint, "Sho&w Hint", "Cmd+H"},
                        {w.mnuIBenchHelp, "&How to Benchmark...", ""},
                        {w.mnuAbout, "About TQL...", ""}};
  for (const Item& i : items) {
    SCOPED_TRACE(i.text);
    EXPECT_EQ(i.item->Text(), i.text);
    EXPECT_EQ(i.item->Shortcut(), i.key);
    // Headings and items without a shortcut have an empty key, so the lookup through the menu bar
    // is made only for real ones.
    if (*i.key) {
      EXPECT_EQ(w.GetMenuBar()->FindShortcut(i.key), i.item);
    }
  }
  // Each kind key starts its kind's run.
  const char* titles[] = {"Two Notes",         "One Note",     "Two Notes Advanced",
                          "One Note Advanced", "Double Notes", "Double Notes Advanced"};
  // Counting down starts with the two double kinds, so the step from 4 to 3 also proves that the
  // second choice box is hidden again and the first goes back from 287 to 313.
  for (int k = 5; k >= 0; --k) {
    tqtest::TypeShortcut(w, "Cmd+" + std::to_string(k + 1));
    EXPECT_EQ(modHTestVars::iWhichTest, k);
    EXPECT_EQ(w.Title(), std::string("Quarrow Benchmark #1 - ") + titles[k]);
    EXPECT_EQ(w.recChoix[1]->Visible(), k >= 4);
    EXPECT_EQ(w.recChoix[0]->Left(), k >= 4 ? 287 : 313);
    // Kinds 0 and 2, the two-note ones, label the answers as intervals; the others use syllables.
    EXPECT_EQ(w.txtDegree[1]->Text(), k == 0 || k == 2 ? "Minor 2nd" : "Di / Ra");
  }
  // The title shows the stored count plus one, so 3 gives "#4". Choosing the kind again starts a
  // new run, which sets each pitch entry to 10.
  modVars::iNumBenchH[4] = 3;
  tqtest::ChooseMenu(*w.mnuDouble);
  EXPECT_EQ(w.Title(), "Quarrow Benchmark #4 - Double Notes");
  for (int v : modHTestVars::iPitchesAvailable) EXPECT_EQ(v, 10);

  tqtest::URLRecorder urls;
  tqtest::ChooseMenu(*w.mnuIBenchHelp);
  EXPECT_EQ(urls.urls, (std::vector<std::string>{Links::BenchmarkHelpPage}));
  EXPECT_TRUE(std::string(Links::BenchmarkHelpPage).ends_with("help/benchmarki.htm"));
  // The About window opens beside the benchmark and does not replace it, hence the check that both
  // exist.
  tqtest::ChooseMenu(*w.mnuAbout);
  EXPECT_TRUE(platform::Implicit<dlgAbout>::Exists());
  EXPECT_TRUE(BenchOpen());
}

TEST_F(BenchmarkTest, HowToBenchmarkOpensTheShippedPageOrSaysWhereItIs) {
  frmHarmonicTest& w = Bench();
  tqtest::URLRecorder urls;
  ExpectHelpItemOpensShippedPage(*w.mnuIBenchHelp, urls, "help/benchmarki.htm");
}

}  // namespace
