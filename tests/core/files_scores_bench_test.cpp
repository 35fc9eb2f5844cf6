/*
 * Checks the harmony high score file and the six benchmark files byte by byte, along with the date
 * text that both store. High scores go through IOHarmonicScores, which loads with false and saves
 * with true. For benchmarks, InitializeHBenches sets up the files and takes the user name and
 * counts from their headers, FinishHScoring appends a run to the file chosen by iWhichTest, and
 * CheckForBenchesH tells whether a file holds any runs.
 */
#include "core/modInputOutput.h"
#include "core/modLookupsFiles.h"
#include "core/modTestActions.h"
#include "tests/core/files_fixture.h"

using namespace tqfiles;

namespace {
class ScoreFiles : public FilesTest {};
}  // namespace

// Month, day and year are padded to two digits, so the text has eight characters in each case, and
// 2000 ends in "00".
TEST_F(ScoreFiles, DateBreak) {
  EXPECT_EQ(modLookups::DateBreak(platform::Date(2009, 3, 5)), "03/05/09");
  EXPECT_EQ(modLookups::DateBreak(platform::Date(2010, 12, 25)), "12/25/10");
  EXPECT_EQ(modLookups::DateBreak(platform::Date(2000, 1, 1)), "01/01/00");
}

// Loading a missing file creates it. The tables get default entries, but the games played come
// from memory. An entry takes 4 + 9 + 4 + 11 = 28 bytes, so twenty entries and two integers make
// 568.
TEST_F(ScoreFiles, NewHighScoreFileHoldsTheDefaultTables) {
  modVars::HarmonyGamesPlayed = {3, 4};
  modInputOutput::IOHarmonicScores(false);
  B b;
  for (int e = 0; e < 20; ++e) b.i32(0).str("03/05/09").i32(1).str("Mr. Nobody");
  b.i32(3).i32(4);
  EXPECT_EQ(prefs.read("TQLHarmonicScoring"), b.b);
  EXPECT_EQ(b.b.size(), 568u);
}

TEST_F(ScoreFiles, HighScoreFixtureLoadsBack) {
  B b;
  for (int t = 0; t < 2; ++t)
    for (int p = 0; p < 10; ++p)
      b.i32(1000 * t + p).str("12/25/10").i32(p + 2).str(t ? "Bob" : "Ann");
  b.i32(17).i32(0);
  prefs.write("TQLHarmonicScoring", b.b);
  modInputOutput::IOHarmonicScores(false);
  EXPECT_EQ(modScores::iHarmonicScores[1][9], 1009);
  EXPECT_EQ(modScores::iHarmonicLevels[0][3], 5);
  EXPECT_EQ(modScores::sHarmonicDates[1][0], "12/25/10");
  EXPECT_EQ(modScores::sHarmonicScores[1][4], "Bob");
  EXPECT_EQ(modVars::HarmonyGamesPlayed[0], 17);
  modInputOutput::IOHarmonicScores(true);
  EXPECT_EQ(prefs.read("TQLHarmonicScoring"), b.b);
}

TEST_F(ScoreFiles, FirstStartMakesSixEmptyBenchmarkFiles) {
  modInputOutput::InitializeHBenches();
  for (int n = 0; n < 6; ++n) {
    std::string name = "TQLHarmonyBench" + std::to_string(n);
    EXPECT_EQ(prefs.read(name), B().str("NobodyXXXX").i32(0).b) << name;
    EXPECT_FALSE(modLookups::CheckForBenchesH(n));
    EXPECT_EQ(modVars::iNumBenchH[n], 0);
  }
  // The placeholder name in the new headers must not be taken for a user's name.
  EXPECT_EQ(modHTestVars::sUserNameH, "");
}

TEST_F(ScoreFiles, UserNameComesFromTheHeaders) {
  for (int n = 0; n < 6; ++n)
    prefs.write("TQLHarmonyBench" + std::to_string(n), B().str("NobodyXXXX").i32(0).b);
  // Only file 3 has a real name. The placeholders in the files before and after it must not
  // replace that name.
  prefs.write("TQLHarmonyBench3",
              B().str("Somebody").i32(1).raw(BenchRecordBytes("01/02/10", 0, 0)).b);
  modInputOutput::InitializeHBenches();
  EXPECT_EQ(modHTestVars::sUserNameH, "Somebody");
  EXPECT_EQ(modVars::iNumBenchH[3], 1);
  EXPECT_TRUE(modLookups::CheckForBenchesH(3));
}

TEST_F(ScoreFiles, FinishedRunsAreAppendedInOrder) {
  modInputOutput::InitializeHBenches();
  modHTestVars::sUserNameH = "Somebody";
  modHTestVars::iWhichTest = 1;
  modVars::HarmonyGamesPlayed = {5, 8};
  for (int i = 0; i < 12; ++i) modVars::iTestCorrectH[1][i] = 10 + i;
  // The count in memory already includes the run about to be saved, so the first run is stored
  // with a count of 1, not 2.
  modVars::iNumBenchH[1] = 1;
  modTestActions::FinishHScoring();
  Bytes one = B().str("Somebody").i32(1).raw(BenchRecordBytes("03/05/09", 8, 10)).b;
  EXPECT_EQ(prefs.read("TQLHarmonyBench1"), one);

  for (int i = 0; i < 12; ++i) modVars::iTestCorrectH[1][i] = 20 + i;
  modVars::iNumBenchH[1] = 2;
  modTestActions::FinishHScoring();
  for (int i = 0; i < 12; ++i) modVars::iTestCorrectH[1][i] = 30 + i;
  modVars::iNumBenchH[1] = 3;
  modTestActions::FinishHScoring();
  // The header is rewritten with the new count at each save, while the earlier records keep their
  // bytes and the new one goes after them.
  Bytes three = B().str("Somebody")
                    .i32(3)
                    .raw(BenchRecordBytes("03/05/09", 8, 10))
                    .raw(BenchRecordBytes("03/05/09", 8, 20))
                    .raw(BenchRecordBytes("03/05/09", 8, 30))
                    .b;
  EXPECT_EQ(prefs.read("TQLHarmonyBench1"), three);
  EXPECT_TRUE(modLookups::CheckForBenchesH(1));
}

// The file holds two runs but memory says 1. A position worked out from memory would fall on a
// stored record, so the new run must go third and the count become 3.
TEST_F(ScoreFiles, CountIsTakenFromTheFileSoNoRecordIsOverwritten) {
  modHTestVars::sUserNameH = "Somebody";
  prefs.write("TQLHarmonyBench4", B().str("Somebody")
                                      .i32(2)
                                      .raw(BenchRecordBytes("01/01/10", 0, 1))
                                      .raw(BenchRecordBytes("01/02/10", 0, 2))
                                      .b);
  modHTestVars::iWhichTest = 4;
  modVars::iNumBenchH[4] = 1;  // memory lags behind the file
  modTestActions::FinishHScoring();
  Bytes want = B().str("Somebody")
                   .i32(3)
                   .raw(BenchRecordBytes("01/01/10", 0, 1))
                   .raw(BenchRecordBytes("01/02/10", 0, 2))
                   .str("03/05/09")
                   .raw(Bytes(13 * 4, 0))
                   .b;
  EXPECT_EQ(prefs.read("TQLHarmonyBench4"), want);
  // Memory is brought into line with the file after the save.
  EXPECT_EQ(modVars::iNumBenchH[4], 3);
}

// InitializeHBenches is not called here, so the file does not exist yet. The check must answer
// false, and finishing a run must create the file with that run in it.
TEST_F(ScoreFiles, MissingBenchmarkFileAfterStartUpDoesNotStop) {
  EXPECT_FALSE(modLookups::CheckForBenchesH(2));
  modHTestVars::iWhichTest = 2;
  modHTestVars::sUserNameH = "Somebody";
  modTestActions::FinishHScoring();
  EXPECT_TRUE(modLookups::CheckForBenchesH(2));
}
