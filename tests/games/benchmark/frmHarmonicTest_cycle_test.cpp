// Whole runs, the draw, scoring, saving, and the press and reset rules.
#include <filesystem>
#include <map>

#include "core/TQL.h"
#include "launcher/dlgGenericOK.h"

#include "core/modLookupsFiles.h"
#include "platform/base/Date.h"
#include "tests/games/benchmark/Fixture.h"

namespace {

using platform::Timer;

// Plays whole benchmark runs and single items through the benchmark window, using keys, clicks and
// menu choices on a virtual clock. An item goes through a fixed cycle: a press starts it, its
// notes sound, one tile is placed per slot, and a second press submits it. The clock must settle
// between these steps, because notes and gliding tiles depend on timers. Sixty submitted items
// make a run, which is then written to the file of its kind. Other tests break into the cycle to
// check what a press, a reset, a failed save or leaving the window does at that moment.
struct RunLog {
  std::vector<int> draws;  // every interval drawn, in order
  std::vector<int> keys;   // the key note of every item
};

// Plays the rest of the run, one item at a time; right(i) says whether item i is answered
// right; answers go through keys or tile clicks.
RunLog PlayRun(frmHarmonicTest& w, tqtest::VirtualClock& clock, bool byClicks,
               const std::function<bool(int)>& right) {
  RunLog log;
  // Double kinds draw two intervals per item and need two answers before the item can be
  // submitted.
  const bool two = frmHarmonicTest::DoubleKind(modHTestVars::iWhichTest);
  for (int item = 0; item < 60; ++item) {
    tqtest::TypeChar(w, "\r");
    clock.RunUntilIdle(60000);
    EXPECT_TRUE(w.LabelWanted()) << "item " << item;
    log.keys.push_back(w.iKeySignature);
    for (int s = 0; s < (two ? 2 : 1); ++s) {
      const int drawn = w.iTestNotes[s];
      log.draws.push_back(drawn);
      int answer = right(item) ? drawn : (drawn + 1) % 12;
      // A wrong second answer must also avoid the tile already in slot 0. If both slots draw 4,
      // slot 0 holds 5, so slot 1 moves on from 5 to 6, which is still wrong.
      if (!right(item) && answer == w.iNoteGuess[0]) answer = (answer + 1) % 12;
      if (byClicks) {
        // Also the tile of slot 0 when the last item draws the same interval twice.
        EXPECT_TRUE(w.cnvLabel[answer]->Visible()) << "item " << item;
        tqtest::Click(*w.cnvLabel[answer]);
      } else {
        tqtest::TypeChar(w, BenchmarkTest::KeyOf(answer));
      }
      clock.RunUntilIdle(60000);
    }
    // The apostrophe submits the item just as Return does; using one key to start and the other to
    // submit covers both in each run.
    tqtest::TypeChar(w, "'");
    clock.RunUntilIdle(60000);
  }
  return log;
}

std::vector<std::uint8_t> ExpectedFile(int kind, const std::vector<int>& counts) {
  BenchBytes b;
  // This is the file after a first run: a header counting one record, today's date, a games figure
  // of 0 and the twelve counts.
  b.Text("Somebody").Int(1).Record(modLookups::DateBreak(platform::Date::Now()), 0, counts);
  return b.bytes;
}

TEST_F(BenchmarkTest, AWholeRunOfEveryKindDrawsEachIntervalEvenlyAndIsSaved) {
  for (int kind = 0; kind <= 5; ++kind) {
    for (bool byClicks : {false, true}) {
      SCOPED_TRACE(testing::Message() << "kind " << kind << (byClicks ? " clicks" : " keys"));
      tqtest::ResetCore(77 + kind);
      // The files of the previous round must go before Event_Open runs, so that this run counts as
      // the first of its kind and its file holds a single record.
      for (const std::string& name : prefs.names()) std::filesystem::remove(prefs.file(name));
      TQL::Event_Open();
      const tqtest::TempPrefsFolder& folder = prefs;
      frmHarmonicTest& w = Bench();
      w.Hide();  // nothing to paint keeps 12 whole runs fast
      if (kind != 0)
        tqtest::ChooseMenu(
            *std::array{w.mnuTwo, w.mnuOne, w.mnuTwoA, w.mnuOneA, w.mnuDouble, w.mnuDoubleA}[kind]);
      // Every third item is answered wrong.
      const RunLog log = PlayRun(w, clock, byClicks, [](int item) { return item % 3 != 0; });

      const bool two = frmHarmonicTest::DoubleKind(kind);
      std::map<int, int> perInterval;
      for (int d : log.draws) ++perInterval[d];
      ASSERT_EQ(perInterval.size(), 12u);
      // Sixty items give 60 draws or, in a double kind, 120. Spread evenly over twelve intervals,
      // that is 5 or 10 each.
      for (auto [interval, n] : perInterval) EXPECT_EQ(n, two ? 10 : 5) << interval;
      // No interval twice in a row while another still had draws left.
      std::array<int, 12> left{};
      left.fill(two ? 10 : 5);
      for (std::size_t i = 0; i < log.draws.size(); ++i) {
        // At this point left holds the stock before draw i. A repeat is allowed only if the other
        // eleven intervals are used up, which can happen near the end of a run.
        if (i > 0 && log.draws[i] == log.draws[i - 1]) {
          for (int j = 0; j < 12; ++j) {
            if (j != log.draws[i]) {
              EXPECT_EQ(left[static_cast<std::size_t>(j)], 0) << "draw " << i;
            }
          }
        }
        // Taken off after the check, so that the check sees what the draw itself could choose
        // from.
        --left[static_cast<std::size_t>(log.draws[i])];
      }
      EXPECT_NE(log.draws[0], 0);  // a new window's previous draw counts as 0
      // Kinds 2, 3 and 5 move the key note within 53 to 64, twelve neighbouring notes; the others
      // stay on 60.
      const bool randomKey = kind == 2 || kind == 3 || kind == 5;
      bool keyMoved = false;
      for (int k : log.keys) {
        EXPECT_GE(k, randomKey ? 53 : 60);
        EXPECT_LE(k, randomKey ? 64 : 60);
        keyMoved = keyMoved || k != log.keys[0];
      }
      // The range checks alone would pass if a moving key got stuck on one note, so at least one
      // change is required for these kinds, and none for the others.
      EXPECT_EQ(keyMoved, randomKey);

      // The record: right answers per interval, counted from what was drawn and answered.
      std::vector<int> counts(12, 0);
      // Turns a draw's position into its item. In a double kind, draws 6 and 7 both belong to item
      // 3, which was answered wrong, so neither is counted.
      const std::size_t perItem = two ? 2 : 1;
      for (std::size_t i = 0; i < log.draws.size(); ++i)
        if ((i / perItem) % 3 != 0) ++counts[static_cast<std::size_t>(log.draws[i])];
      // Compares the whole file byte for byte, so a change in field order, number width or text
      // length shows up here as well as a wrong count.
      EXPECT_EQ(folder.read("TQLHarmonyBench" + std::to_string(kind)), ExpectedFile(kind, counts));
      EXPECT_EQ(modVars::iNumBenchH[kind], 1);
      EXPECT_TRUE(modLookups::CheckForBenchesH(kind));

      // A new run of the same kind is offered at once.
      EXPECT_EQ(w.Title(), "Quarrow Benchmark #2 - " + frmHarmonicTest::KindName(kind));
      EXPECT_EQ(w.txtItems->Text(), "60");
      EXPECT_EQ(modHTestVars::iTestItems, 60);
      // The counters are cleared after saving and the stock of draws is refilled; otherwise the
      // next run would start with the results of this one.
      for (int c : modVars::iTestCorrectH[kind]) EXPECT_EQ(c, 0);
      for (int v : modHTestVars::iPitchesAvailable) EXPECT_EQ(v, two ? 10 : 5);
      EXPECT_EQ(w.txtMessage->Text(), "Your scores have been saved.\n\nPress Enter to restart.");
      tqtest::ResetUi();
    }
  }
}

TEST_F(BenchmarkTest,
       TheEndOfARunSwitchesAutoPlayAndAutoDropOffAndKeepsItsMessageUntilTheNextItem) {
  frmHarmonicTest& w = Bench();
  tqtest::DialogResponder responder;
  // The answer to the dialog has to be queued before the menu choice that brings it up.
  responder.Next([](platform::Window& d) { tqtest::Click(*dynamic_cast<dlgGenericOK&>(d).cmdOK); });
  tqtest::ChooseMenu(*w.mnuAutoDrop);
  tqtest::ChooseMenu(*w.mnuAutoPlayH);
  ASSERT_TRUE(w.mnuAutoDrop->Checked());
  // One Return is enough for the whole run: from here on the test types only answers, and the two
  // automatic modes do the submitting and starting.
  tqtest::TypeChar(w, "\r");
  for (int item = 0; item < 60; ++item) {
    Settle();  // Auto Play starts the next item, Auto Drop scores it
    ASSERT_TRUE(w.LabelWanted()) << item;
    tqtest::TypeChar(w, KeyOf(w.iTestNotes[0]));
  }
  Settle();
  EXPECT_FALSE(w.mnuAutoPlayH->Checked());
  EXPECT_FALSE(w.mnuAutoDrop->Checked());
  EXPECT_EQ(modVars::iNumBenchH[0], 1);
  // Auto Play must not start an item of the next run, which would also replace the message about
  // the saved scores.
  EXPECT_FALSE(w.bNotesPlayed);
  EXPECT_EQ(w.txtMessage->Text(), "Your scores have been saved.\n\nPress Enter to restart.");
  const auto bytes = prefs.read("TQLHarmonyBench0");
  EXPECT_EQ(bytes, ExpectedFile(0, std::vector<int>(12, 5)));
  tqtest::TypeChar(w, "\r");
  EXPECT_EQ(w.txtMessage->Text(), frmHarmonicTest::ChangeMessage(4));
  // Starting an item does not use it up; the number goes down when the item is submitted.
  EXPECT_EQ(w.txtItems->Text(), "60");
}

TEST_F(BenchmarkTest, ARunThatCannotBeStoredSaysSoAndKeepsItsNumber) {
  frmHarmonicTest& w = Bench();
  // Taken before the run, so that the failed save can be shown to leave the stored data as it was.
  const auto before = prefs.read("TQLHarmonyBench0");
  w.Hide();
  for (int item = 0; item < 60; ++item) {
    tqtest::TypeChar(w, "\r");
    Settle();
    tqtest::TypeChar(w, KeyOf(w.iTestNotes[0]));
    Settle();
    // The save comes with the press that submits item 59, the last one, so the folder is locked
    // just before that press and the rest of the run is undisturbed.
    if (item == 59) prefs.setReadOnly(true);
    tqtest::TypeChar(w, "\r");
    Settle();
  }
  prefs.setReadOnly(false);
  ASSERT_EQ(messages.count(), 1u);  // the notice naming the file
  EXPECT_NE(messages.last().text.find("TQLHarmonyBench0"), std::string::npos);
  EXPECT_EQ(w.txtMessage->Text(), "Your scores could not be saved.\n\nPress Enter to restart.");
  EXPECT_EQ(prefs.read("TQLHarmonyBench0"), before);
  EXPECT_EQ(modVars::iNumBenchH[0], 0);
  EXPECT_EQ(w.Title(), "Quarrow Benchmark #1 - Two Notes");
  // A full set of items is offered again even though the save failed, but under the same benchmark
  // number, since no run was stored.
  EXPECT_EQ(w.txtItems->Text(), "60");
}

TEST_F(BenchmarkTest, ADoubleItemCountsEachSlotForItsOwnNote) {
  struct Case {
    int first, second;       // tiles placed in slots 0 and 1
    std::vector<int> added;  // intervals whose count rises
  };
  // Drawn: 2 then 9.
  const Case cases[] = {{2, 9, {2, 9}}, {9, 2, {}}, {4, 9, {9}}, {2, 4, {2}}, {5, 6, {}}};
  // The case 9 then 2 holds both right notes in exchanged slots and earns nothing, while 4 then 9
  // earns the count for 9 alone.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.first << "," << c.second);
    frmHarmonicTest& w = Bench();
    tqtest::ChooseMenu(*w.mnuDouble);
    // Scripted so that slot 0 draws 2 and slot 1 draws 9. For the 2, the source returns 2.5 / 12,
    // the middle of that value's share of the range.
    ScriptDraws({{0, 11, 2}, {0, 11, 9}});
    tqtest::TypeChar(w, "\r");
    Settle();
    tqtest::TypeChar(w, KeyOf(c.first));
    Settle();
    tqtest::TypeChar(w, KeyOf(c.second));
    Settle();
    EXPECT_EQ(w.iNoteGuess, (std::array<int, 2>{c.first, c.second}));
    tqtest::TypeChar(w, "\r");
    std::array<int, 12> expected{};
    for (int a : c.added) expected[static_cast<std::size_t>(a)] = 1;
    EXPECT_EQ(modVars::iTestCorrectH[4], expected);
    // Two notes were judged, but they are one item, so the number falls by one.
    EXPECT_EQ(w.txtItems->Text(), "59");
    tqtest::ResetUi();
  }
}

TEST_F(BenchmarkTest, PressesWhileTheCadenceOrTheSecondNoteIsPendingStartNothing) {
  frmHarmonicTest& w = Bench();
  tqtest::ChooseMenu(*w.mnuDoubleA);
  tqtest::TypeChar(w, "\r");
  const auto drawn = w.iTestNotes;
  const auto left = modHTestVars::iPitchesAvailable;
  const int key = w.iKeySignature;
  // Tries both keys, the caption and the button surface, since each of these is a way to press.
  const auto press = [&] {
    tqtest::TypeChar(w, "\r");
    tqtest::TypeChar(w, "'");
    tqtest::Click(*w.txtPlayNext);
    tqtest::Click(*w.cnvPlayNext, 5, 5);
  };
  // The first burst of presses comes during the chords, the second during the gap between the two
  // notes. A restart at either moment would draw new intervals or a new key and take from the
  // stock, which the checks below compare.
  clock.Advance(1300);  // in the cadence
  press();
  EXPECT_EQ(w.iChordCycle, 2);
  clock.Advance(5000);  // the first note sounds, the second is pending
  ASSERT_EQ(w.tmrPlayNotes->Mode(), Timer::Multiple);
  press();
  EXPECT_EQ(w.iTestNotes, drawn);
  EXPECT_EQ(w.iKeySignature, key);
  EXPECT_EQ(modHTestVars::iPitchesAvailable, left);
  EXPECT_EQ(w.txtPlayNext->Left(), 302);  // the button is drawn raised again
  Settle();
  EXPECT_TRUE(w.LabelWanted());
  // The second note sounded once, 2000 ms after the first.
  int seconds = 0;
  // An interval sounds as the key note plus its index plus 1. If both slots drew the same
  // interval, the first note matches as well, which is why 2 is expected then.
  for (const auto& e : sink.NotesOf(w.notIntervals.Id()))
    if (e.note == key + drawn[1] + 1 && e.velocity == 127) ++seconds;
  EXPECT_EQ(seconds, drawn[1] == drawn[0] ? 2 : 1);
}

TEST_F(BenchmarkTest, AResetEndsTheItemInProgressAndCountsNothingOfIt) {
  // The order matters: the comparisons below treat each moment as including the steps of the
  // earlier ones, so BothPlaced also settles and places the first tile.
  enum Moment { Cadence, SecondNote, Answering, Gliding, BothPlaced };
  for (Moment m : {Cadence, SecondNote, Answering, Gliding, BothPlaced}) {
    SCOPED_TRACE(static_cast<int>(m));
    frmHarmonicTest& w = Bench();
    tqtest::ChooseMenu(*w.mnuDouble);
    tqtest::TypeChar(w, "\r");
    if (m == Cadence) clock.Advance(2000);
    if (m == SecondNote) clock.Advance(5100);
    if (m >= Answering) Settle();
    if (m >= Gliding) tqtest::TypeChar(w, KeyOf(w.iTestNotes[0]));
    // Forty milliseconds leave the first tile still on its way, so the reset has to deal with a
    // tile that is in neither its home place nor its slot.
    if (m == Gliding) clock.Advance(40);
    if (m == BothPlaced) {
      Settle();
      tqtest::TypeChar(w, KeyOf(w.iTestNotes[1]));
      Settle();
    }
    tqtest::ChooseMenu(*w.mnuOne);  // a new kind, one slot
    EXPECT_EQ(w.tmrPlayChord->Mode(), Timer::Off);
    EXPECT_EQ(w.tmrPlayNotes->Mode(), Timer::Off);
    EXPECT_TRUE(sink.Sounding(w.notIntervals.Id()).empty());
    EXPECT_FALSE(w.bNotesPlayed);
    // Forgets the notes played before the reset, so that any note found after settling must come
    // from a timer that outlived it.
    sink.Clear();
    Settle();
    EXPECT_TRUE(sink.NotesOf(w.notIntervals.Id()).empty());
    EXPECT_FALSE(w.cnvMover[0]->Visible());
    EXPECT_FALSE(w.cnvMover[1]->Visible());
    for (auto* t : w.cnvLabel) {
      EXPECT_TRUE(t->Visible());
      EXPECT_EQ(t->Left(), 67);
    }
    EXPECT_EQ(w.txtMessage->Text(), frmHarmonicTest::ChangeMessage(1));
    // Return now begins a fresh item of the new kind; the abandoned one is never scored.
    tqtest::TypeChar(w, "\r");
    Settle();
    tqtest::TypeChar(w, KeyOf(w.iTestNotes[0]));
    Settle();
    tqtest::TypeChar(w, "\r");
    EXPECT_EQ(modHTestVars::iTestItems, 59);
    int counted = 0;
    // Adds up the counts of all kinds, so a point credited to the abandoned double item under its
    // old kind would be noticed too.
    for (const auto& row : modVars::iTestCorrectH)
      for (int c : row) counted += c;
    EXPECT_EQ(counted, 1);
    tqtest::ResetUi();
    // These counters are global and the sum above covers all kinds, so this round's point would
    // otherwise be counted again in the next.
    modVars::iTestCorrectH = {};
  }
}

TEST_F(BenchmarkTest, AResetTakesBackBothPlacedTilesSlotZeroFirst) {
  frmHarmonicTest& w = Bench();
  tqtest::ChooseMenu(*w.mnuDouble);
  ScriptDraws({{0, 11, 3}, {0, 11, 8}});
  tqtest::TypeChar(w, "\r");
  Settle();
  // K and D are the keys of 3 and 8, the two intervals scripted above, so both slots are filled
  // when the reset comes.
  tqtest::TypeChar(w, "K");
  Settle();
  tqtest::TypeChar(w, "D");
  Settle();
  tqtest::ChooseMenu(*w.mnuTwo);
  std::vector<std::string> seen;
  while (w.IsMoving()) {
    clock.Advance(10);
    // Records a message only when it differs from the last one seen. Steps of 10 ms are meant to
    // catch the prompt shown between the two arrivals, which one long settle would skip.
    if (seen.empty() || seen.back() != w.txtMessage->Text()) seen.push_back(w.txtMessage->Text());
  }
  // Each arrival shows the prompt of the newly chosen one-slot kind; the last, message 1.
  EXPECT_EQ(seen, (std::vector<std::string>{frmHarmonicTest::ChangeMessage(1),
                                            frmHarmonicTest::ChangeMessage(4),
                                            frmHarmonicTest::ChangeMessage(1)}));
  EXPECT_TRUE(w.cnvLabel[3]->Visible());
  EXPECT_TRUE(w.cnvLabel[8]->Visible());
  // A value of -1 marks an empty slot; 0 would not do, because it is a real interval.
  EXPECT_EQ(w.iNoteGuess, (std::array<int, 2>{-1, -1}));
}

TEST_F(BenchmarkTest, ThePressRule) {
  frmHarmonicTest& w = Bench();
  // A slot still empty: only the button is redrawn.
  tqtest::TypeChar(w, "\r");
  // Kind 0 takes an answer straight after the press, without the clock having to move first.
  ASSERT_TRUE(w.LabelWanted());
  const auto drawn = w.iTestNotes;
  tqtest::TypeChar(w, "\r");
  tqtest::Click(*w.recPlayNext);
  EXPECT_EQ(w.iTestNotes, drawn);
  EXPECT_EQ(w.txtPlayNext->Text(), "Submit");
  // Pressed, released outside: nothing, and the button raised.
  tqtest::TypeChar(w, KeyOf(drawn[0]));
  Settle();
  ASSERT_TRUE(tqtest::Press(*w.cnvPlayNext, 5, 5));
  // While held down, the button's caption sits 2 pixels further right and lower, at 304 and 385
  // instead of 302 and 383.
  EXPECT_EQ(w.txtPlayNext->Left(), 304);
  EXPECT_EQ(w.txtPlayNext->Top(), 385);
  // The point is one pixel past the last column that counts: 111 is outside, while 110 in the
  // release further down is still inside.
  tqtest::Release(111, 5);
  EXPECT_EQ(w.txtPlayNext->Left(), 302);
  EXPECT_EQ(w.txtPlayNext->Top(), 383);
  EXPECT_EQ(modHTestVars::iTestItems, 60);
  // Released on the button's bottom right corner: it counts.
  ASSERT_TRUE(tqtest::Press(*w.cnvPlayNext, 5, 5));
  tqtest::Release(110, 50);
  EXPECT_EQ(modHTestVars::iTestItems, 59);
  EXPECT_EQ(w.txtPlayNext->Text(), "Play Next");
  EXPECT_EQ(w.txtPlayNext->Left(), 302);
}

TEST_F(BenchmarkTest, SeeResultsNeedsAStoredTwoNoteRun) {
  frmHarmonicTest& w = Bench();
  // All other kinds have a stored run here, so the refusal depends on kind 0 alone.
  modVars::iNumBenchH = {0, 1, 1, 1, 1, 1};
  tqtest::ChooseMenu(*w.mnuScores);
  ASSERT_EQ(messages.count(), 1u);
  EXPECT_EQ(messages.last().text,
            "Please complete the initial benchmark\nin order to view the results.");
  EXPECT_TRUE(BenchOpen());
  EXPECT_FALSE(ResultsOpen());

  prefs.write("TQLHarmonyBench0",
              BenchBytes().Text("Somebody").Int(1).Record("01/02/26", 3, {5}).bytes);
  // The count and the file are set together: the count opens the way to the results, and the file
  // gives the results window a record to show.
  modVars::iNumBenchH[0] = 1;
  tqtest::TypeShortcut(w, "Cmd+R");
  platform::ProcessEvents();
  EXPECT_TRUE(ResultsOpen());
  EXPECT_FALSE(BenchOpen());
}

TEST_F(BenchmarkTest, QuitGoesBackToAFreshIntervalGameAndStoresNothing) {
  GameIds::Unregister(GameIds::Interval);  // the real interval game is registered by the fixture
  frmHarmonicTest& w = Bench();
  tqtest::ChooseMenu(*w.mnuQuit);  // no interval game to go back to yet: it stays
  EXPECT_TRUE(BenchOpen());

  FakeIntervalGame::Register();
  tqtest::TypeChar(w, "\r");
  Settle();
  tqtest::TypeChar(w, KeyOf(w.iTestNotes[0]));
  Settle();
  // The item is answered but not submitted at this point, so leaving must drop it without writing
  // anything.
  const auto before = prefs.read("TQLHarmonyBench0");
  tqtest::TypeShortcut(w, "Cmd+Q");
  platform::ProcessEvents();
  EXPECT_FALSE(BenchOpen());
  EXPECT_EQ(FakeIntervalGame::opens, 1);
  EXPECT_EQ(prefs.read("TQLHarmonyBench0"), before);
  // Cmd+Q in this window leads back to the interval game; it must not end the program.
  EXPECT_EQ(quits, 0);
}

}  // namespace
