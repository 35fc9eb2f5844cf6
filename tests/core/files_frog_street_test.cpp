/*
 * Checks how the frog and street games' scores, levels and game records go to their data files and
 * come back. A test puts bytes in the temporary preferences folder or values in the modVars and
 * modScores globals, calls a modInputOutput function with true to save or false to load, then
 * compares globals and file bytes with contents built by hand. Those globals are shared by all the
 * calls, so the fixture resets them around each test, and some tests reset them again between a
 * save and a load to prove that the values came from the file. Frog records live apart from the
 * levels and top list: a load reads them only when its second argument is true, and a save appends
 * those not yet on file.
 */
#include <algorithm>
#include <cmath>

#include "core/modInputOutput.h"
#include "platform/base/Array.h"
#include "platform/base/Files.h"
#include "tests/core/files_fixture.h"

using namespace tqfiles;

namespace {

class FrogFiles : public FilesTest {};
class StreetFiles : public FilesTest {};

// Builds a game that survives a save and load unchanged: its chord and level cells are whole
// numbers from 0 to 74, the range a load clamps them to. Rows 1 and 2 differ by one in every cell,
// so swapped rows would show.
modScores::ChordStatsRecord Game(double date, int score, int dist) {
  modScores::ChordStatsRecord r{};
  r[0][0] = date;
  r[0][1] = score;
  r[0][2] = dist;
  for (std::size_t q = 0; q < 50; ++q) {
    r[1][q] = static_cast<double>(q % 75);
    r[2][q] = static_cast<double>((q + 1) % 75);
    r[3][q] = 4;
  }
  return r;
}

// Spells a record as the file holds it: three cells of row 0, then rows 1 to 3 in full, which is 3
// + 3 * 50 = 153 Doubles or 1224 bytes. The other 47 cells of row 0 are not stored.
Bytes RecordBytes(const modScores::ChordStatsRecord& r) {
  B b;
  b.dbl(r[0][0]).dbl(r[0][1]).dbl(r[0][2]);
  for (std::size_t row = 1; row <= 3; ++row)
    for (double v : r[row]) b.dbl(v);
  return b.b;
}

// Spells the levels file: two 4-byte integers and ten ranks of three Doubles, 8 + 10 * 24 = 248
// bytes.
Bytes LevelsBytes(int flies, int level,
                  const platform::Array<platform::Array<double, 3>, 10>& top) {
  B b;
  b.i32(flies).i32(level);
  for (const auto& e : top) b.dbl(e[0]).dbl(e[1]).dbl(e[2]);
  return b.b;
}

}  // namespace

// With neither file there, a load creates both: one record of zeros, and levels with every field
// 0.
TEST_F(FrogFiles, FirstOpenWritesTheEmptyRecordAndTheLevels) {
  modInputOutput::IOChordScores(false, false);
  EXPECT_EQ(prefs.read("TQLFrundleStats"), Bytes(1224, 0));
  EXPECT_EQ(prefs.read("TQLFrundleLevs"), Bytes(248, 0));
}

TEST_F(FrogFiles, LevelsFixtureLoadsBack) {
  platform::Array<platform::Array<double, 3>, 10> top{};
  for (std::size_t k = 0; k < 10; ++k) top[k] = {3.0e9 + k, 900.0 - k, 40.0 + k};
  Bytes levels = LevelsBytes(7, 3, top);
  prefs.write("TQLFrundleLevs", levels);
  prefs.write("TQLFrundleStats", RecordBytes(Game(3.0e9, 100, 20)));
  // This load leaves a single empty record in memory although the file holds a game; the game
  // arrives with the second load, which asks for the records.
  modInputOutput::IOChordScores(false, false);
  EXPECT_EQ(modVars::iChordFlyCount, 7);
  EXPECT_EQ(modVars::iChordLevel, 3);
  EXPECT_EQ(modScores::iChordTop, top);
  EXPECT_EQ(modScores::dChordStats.size(), 1u);  // records not read
  EXPECT_EQ(modScores::dChordStats[0][0][0], 0.0);
  modInputOutput::IOChordScores(false, true);
  ASSERT_EQ(modScores::dChordStats.size(), 1u);
  EXPECT_EQ(modScores::dChordStats[0], Game(3.0e9, 100, 20));
}

TEST_F(FrogFiles, ReadingAllRecordsReplacesWhatMemoryHeld) {
  B s;
  for (int i = 0; i < 4; ++i) s.raw(RecordBytes(Game(3.0e9 + i, i, i)));
  prefs.write("TQLFrundleStats", s.b);
  prefs.write("TQLFrundleLevs", Bytes(248, 0));
  // More records than the file has, so leftovers would show if the load added to the list or only
  // overwrote its first four.
  modScores::dChordStats.assign(7, Game(1, 1, 1));
  modInputOutput::IOChordScores(false, true);
  ASSERT_EQ(modScores::dChordStats.size(), 4u);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(modScores::dChordStats[static_cast<std::size_t>(i)], Game(3.0e9 + i, i, i));
    for (std::size_t q = 3; q < 50; ++q) EXPECT_EQ(modScores::dChordStats[0][0][q], 0.0);
  }
}

// Every value of the records comes back as reading the file field by field gives it: the
// date, score and distance as stored (NaN and infinities as 0), the chords and levels as whole
// chord indices, and what a torn last record lacks, down to a cut Double, as 0.
TEST_F(FrogFiles, RecordsLoadFieldByField) {
  B s;
  // Values outside 0 to 74, fractions and non-finite numbers. The index is shifted by the record
  // number and k % 5 is added, so they fall on different fields: in record 0, k = 7 gives 12.5 + 2
  // = 14.5, a chord cell that must load as 14.
  const double odd[] = {-3.7, 74.99, 75, 1e300, -1e300, std::nan(""), INFINITY, 12.5, -0.0};
  for (int r = 0; r < 3; ++r)
    for (int k = 0; k < 153; ++k) s.dbl(k == 0 ? 3.0e9 + r * 7 : odd[(r + k) % 9] + k % 5);
  // A plain reader of its own, big-endian and one Double at a time, serves as the yardstick for
  // the load under test.
  const auto expected = [](const Bytes& bytes) {
    std::vector<modScores::ChordStatsRecord> out;
    std::size_t at = 0;
    auto next = [&] {
      // A Double cut short counts as 0, and jumping to the end uses up its leftover bytes. Without
      // that jump the outer loop would never see the end of the file and would add records for
      // ever.
      if (at + 8 > bytes.size()) {
        at = bytes.size();
        return 0.0;
      }
      std::uint64_t u = 0;
      for (int i = 0; i < 8; ++i) u = u << 8 | bytes[at++];
      const double v = std::bit_cast<double>(u);
      // Non-finite values become 0 before the clamp, so infinity loads as 0 while 1e300 in a chord
      // cell loads as 74. It also keeps NaN away from the conversion to int, which is undefined
      // for it.
      return std::isfinite(v) ? v : 0.0;
    };
    while (at < bytes.size()) {
      auto& r = out.emplace_back();
      for (std::size_t k = 0; k < 3; ++k) r[0][k] = next();
      // Clamping comes before truncation: -3.7 gives 0, and both 74.99 and 75 give 74.
      for (std::size_t row = 1; row <= 3; ++row)
        for (double& v : r[row])
          v = static_cast<double>(static_cast<int>(std::clamp(next(), 0.0, 74.0)));
    }
    return out;
  };
  // The cuts fall after whole records, after a lone date, inside the first chord of row 1 (27 = 3
  // * 8 + 3), inside the first cell of row 2, and so early that a record has not even a whole
  // date. One stray byte still makes a record, all zeros.
  for (std::size_t cut :
       {s.b.size(), std::size_t{2 * 1224}, std::size_t{2 * 1224 + 8}, std::size_t{2 * 1224 + 27},
        std::size_t{2 * 1224 + 3 * 8 + 50 * 8 + 5}, std::size_t{1224 + 1}, std::size_t{5}}) {
    const Bytes file(s.b.begin(), s.b.begin() + static_cast<long>(cut));
    prefs.write("TQLFrundleStats", file);
    prefs.write("TQLFrundleLevs", Bytes(248, 0));
    modInputOutput::IOChordScores(false, true);
    EXPECT_EQ(modScores::dChordStats, expected(file)) << "cut at " << cut;
  }
}

// Memory made ahead for a load changes nothing in what it loads, whatever became of the file
// meanwhile, and declining the load leaves the records in memory as they were.
TEST_F(FrogFiles, MemoryMadeAheadLoadsTheRecordsAsTheyAre) {
  auto file = [](int n) {
    B s;
    for (int i = 0; i < n; ++i) s.raw(RecordBytes(Game(3.0e9 + i, i, i)));
    return s.b;
  };
  prefs.write("TQLFrundleLevs", Bytes(248, 0));
  struct {
    int before, after;  // records on file when the memory is made, and when they are loaded
    std::size_t loaded;
  } cases[] = {{4, 4, 4}, {4, 9, 9}, {9, 2, 2}, {4, 0, 1}};
  // The file stays the same, grows, shrinks or is emptied between the preparation and the load;
  // what counts is its content at the load.
  for (const auto& c : cases) {
    modScores::dChordStats.assign(1, Game(1, 1, 1));
    // Asks for spare capacity from the round before to be given back, so that each round starts
    // with little memory of its own.
    modScores::dChordStats.shrink_to_fit();
    prefs.write("TQLFrundleStats", file(c.before));
    modInputOutput::PrepareChordRecords();
    prefs.write("TQLFrundleStats", file(c.after));
    modInputOutput::IOChordScores(false, true);
    ASSERT_EQ(modScores::dChordStats.size(), c.loaded) << c.before << " then " << c.after;
    // The bound is 0 when the file was emptied, because the one record then in memory is the old
    // one, checked below.
    for (std::size_t i = 0; i < (c.after ? c.loaded : 0); ++i)
      EXPECT_EQ(modScores::dChordStats[i], Game(3.0e9 + double(i), int(i), int(i)));
    if (!c.after) {
      EXPECT_EQ(modScores::dChordStats[0], Game(1, 1, 1));  // an empty file: as it was
    }
  }
  modScores::dChordStats.assign(1, Game(1, 1, 1));
  modScores::dChordStats.shrink_to_fit();
  prefs.write("TQLFrundleStats", file(6));
  modInputOutput::PrepareChordRecords();
  // Dropping the prepared memory touches neither the current record nor the next load, which still
  // finds all six games.
  modInputOutput::DropPreparedChordRecords();
  EXPECT_EQ(modScores::dChordStats, std::vector<modScores::ChordStatsRecord>(1, Game(1, 1, 1)));
  modInputOutput::IOChordScores(false, true);
  EXPECT_EQ(modScores::dChordStats.size(), 6u);
}

TEST_F(FrogFiles, EveryNewRecordReachesTheFileExactlyOnce) {
  modInputOutput::IOChordScores(false, false);     // first open: the empty record
  // The file already holds the empty record from the first open. Filling record 0 in memory must
  // append the game behind those zeros, not replace them, so the file ends with four records for
  // three games.
  modScores::dChordStats[0] = Game(3.1e9, 10, 5);  // the game reuses record 0
  modInputOutput::IOChordScores(true, false);
  // A challenge adds two records; the challenge's end saves once more.
  modScores::dChordStats.push_back(Game(3.2e9, 20, 6));
  modScores::dChordStats.push_back(Game(3.2e9 + 1, 30, 7));
  modInputOutput::IOChordScores(true, false);
  // Only the level changes before this save, so the records file must stay as it is while the
  // levels file is written anew.
  modVars::iChordLevel = 1;
  modInputOutput::IOChordScores(true, false);
  Bytes want = B().raw(Bytes(1224, 0))
                   .raw(RecordBytes(Game(3.1e9, 10, 5)))
                   .raw(RecordBytes(Game(3.2e9, 20, 6)))
                   .raw(RecordBytes(Game(3.2e9 + 1, 30, 7)))
                   .b;
  EXPECT_EQ(prefs.read("TQLFrundleStats"), want);
  EXPECT_EQ(prefs.read("TQLFrundleLevs").size(), 248u);
  // Byte 7 is the lowest byte of the second big-endian integer, the chord level.
  EXPECT_EQ(prefs.read("TQLFrundleLevs")[7], 1);
}

// Fault mended: a torn last record read as a game was overwritten by the next game saved and
// then appended by the save after it; it now takes its place whole at the first save.
TEST_F(FrogFiles, ATornLastRecordReadAsAGameIsWrittenWholeOnce) {
  const Bytes first = RecordBytes(Game(3.1e9, 10, 5));
  const Bytes torn = RecordBytes(Game(3.2e9, 20, 6));
  // 100 bytes hold twelve whole Doubles and half of a thirteenth: date, score, distance and nine
  // chords. The tenth chord is cut and therefore reads as 0.
  prefs.write("TQLFrundleStats", B().raw(first).raw(Bytes(torn.begin(), torn.begin() + 100)).b);
  prefs.write("TQLFrundleLevs", LevelsBytes(0, 0, {}));
  modInputOutput::IOChordScores(false, true);
  ASSERT_EQ(modScores::dChordStats.size(), 2u);
  // Read as far as the 100 bytes reach: date, score, distance and nine chords played.
  modScores::ChordStatsRecord padded = Game(3.2e9, 20, 6);
  for (std::size_t q = 9; q < 50; ++q) padded[1][q] = 0;
  padded[2] = {};
  padded[3] = {};
  ASSERT_EQ(RecordBytes(modScores::dChordStats[1]), RecordBytes(padded)) << "fixture";
  modScores::dChordStats.push_back(Game(3.3e9, 30, 7));
  modInputOutput::IOChordScores(true, false);
  // The record padded with zeros takes the place of its 100 torn bytes, and the new game follows
  // at a whole multiple of 1224. The second save finds nothing new to add.
  const Bytes want = B().raw(first).raw(RecordBytes(padded)).raw(RecordBytes(Game(3.3e9, 30, 7))).b;
  EXPECT_EQ(prefs.read("TQLFrundleStats"), want);
  modInputOutput::IOChordScores(true, false);
  EXPECT_EQ(prefs.read("TQLFrundleStats"), want);
}

// The older layout keeps a 9-byte head (two integers and a Boolean) and the records in one file.
// Conversion moves the integers to the levels file, ranks the records for the top list and leaves
// the records file without a head.
TEST_F(FrogFiles, OlderLayoutIsConverted) {
  B old;
  old.i32(9).i32(2).boo(true);
  for (int i = 0; i < 12; ++i) old.raw(RecordBytes(Game(3.0e9 + i, 100 * i, i)));
  prefs.write("TQLFrundleStats", old.b);
  modInputOutput::IOChordScores(false, false);
  Bytes s = prefs.read("TQLFrundleStats");
  ASSERT_EQ(s.size(), 12u * 1224);
  EXPECT_EQ(Bytes(s.begin(), s.begin() + 1224), RecordBytes(Game(3.0e9, 0, 0)));
  platform::Array<platform::Array<double, 3>, 10> top{};
  // Scores run from 0 to 1100 in file order, so rank 0 is record 11 and rank 9 is record 2 with
  // 200; records 0 and 1 miss the list.
  for (std::size_t k = 0; k < 10; ++k)
    top[k] = {3.0e9 + static_cast<double>(11 - k), 100.0 * static_cast<double>(11 - k),
              static_cast<double>(11 - k)};
  EXPECT_EQ(prefs.read("TQLFrundleLevs"), LevelsBytes(9, 2, top));
  EXPECT_EQ(modVars::iChordFlyCount, 9);
  EXPECT_EQ(modScores::dChordStats.size(), 12u);
  // Just the two files remain, with no temporary file left from the rewriting.
  EXPECT_EQ(prefs.names(), (std::vector<std::string>{"TQLFrundleLevs", "TQLFrundleStats"}));
}

TEST_F(FrogFiles, OlderLayoutWithThreeRecordsLeavesEmptyRanks) {
  B old;
  old.i32(1).i32(0).boo(false);
  for (int i = 0; i < 3; ++i) old.raw(RecordBytes(Game(3.0e9 + i, 5 + i, i)));
  prefs.write("TQLFrundleStats", old.b);
  modInputOutput::IOChordScores(false, false);
  EXPECT_EQ(modScores::iChordTop[0][1], 7.0);
  EXPECT_EQ(modScores::iChordTop[2][1], 5.0);
  // Ranks without a game get score and distance -1, which sets them apart from a real game that
  // scored 0.
  for (std::size_t k = 3; k < 10; ++k)
    EXPECT_EQ(modScores::iChordTop[k], (platform::Array<double, 3>{0, -1, -1}));
}

TEST_F(FrogFiles, InterruptedConversionIsFinishedNextTime) {
  // The levels file was written, the records file not yet replaced.
  B old;
  old.i32(4).i32(1).boo(false).raw(RecordBytes(Game(3.0e9, 50, 9)));
  prefs.write("TQLFrundleStats", old.b);
  prefs.write("TQLFrundleLevs", Bytes(248, 0));
  // The records file still has its head, so the conversion runs again and the fly count comes from
  // there: 4, not the 0 in the levels file.
  modInputOutput::IOChordScores(false, false);
  EXPECT_EQ(prefs.read("TQLFrundleStats"), RecordBytes(Game(3.0e9, 50, 9)));
  EXPECT_EQ(modVars::iChordFlyCount, 4);
}

// A missing records file is created with one empty record, and the levels already stored are not
// reset along with it.
TEST_F(FrogFiles, LevelsWithoutRecordsAreKept) {
  platform::Array<platform::Array<double, 3>, 10> top{};
  top[0] = {3.0e9, 500, 30};
  Bytes levels = LevelsBytes(12, 5, top);
  prefs.write("TQLFrundleLevs", levels);
  modInputOutput::IOChordScores(false, false);
  EXPECT_EQ(prefs.read("TQLFrundleLevs"), levels);
  EXPECT_EQ(modVars::iChordLevel, 5);
  EXPECT_EQ(modScores::iChordTop[0][1], 500.0);
  EXPECT_EQ(prefs.read("TQLFrundleStats"), Bytes(1224, 0));
}

// The top list can be rebuilt from the records, best score first, so a lost levels file is
// replaced without touching the games.
TEST_F(FrogFiles, RecordsWithoutLevelsAreKept) {
  Bytes recs = B().raw(RecordBytes(Game(3.0e9, 40, 3))).raw(RecordBytes(Game(3.1e9, 60, 4))).b;
  prefs.write("TQLFrundleStats", recs);
  modInputOutput::IOChordScores(false, false);
  EXPECT_EQ(prefs.read("TQLFrundleStats"), recs);
  EXPECT_EQ(modScores::iChordTop[0][1], 60.0);
  EXPECT_EQ(modScores::iChordTop[1][1], 40.0);
  EXPECT_EQ(prefs.read("TQLFrundleLevs").size(), 248u);
}

TEST_F(StreetFiles, ScoresFixtureAndLoad) {
  B b;
  for (int p = 0; p < 12; ++p) {
    modScores::iStzLevels[p] = p + 1;
    b.i32(p + 1);
  }
  for (int p = 0; p < 12; ++p) {
    modScores::iStzChix[p] = 2 * p;
    b.i32(2 * p);
  }
  double v = 0;
  // The tables follow the two rows of twelve integers: 3216 - 96 = 3120 bytes, or 390 Doubles.
  // Steps of 0.5 are exact in binary and make every cell different, so a misplaced one is noticed.
  for (auto& t : modScores::dStzTop)
    for (auto& e : t)
      for (double& x : e) {
        x = v;
        b.dbl(v);
        v += 0.5;
      }
  modInputOutput::IOPitchScores(true);
  EXPECT_EQ(prefs.read("TQLStrazzoScores"), b.b);
  EXPECT_EQ(b.b.size(), 3216u);
  // A copy, because the reset clears the global before the load fills it again.
  auto top = modScores::dStzTop;
  ResetGlobals();
  modInputOutput::IOPitchScores(false);
  EXPECT_EQ(modScores::dStzTop, top);
  EXPECT_EQ(modScores::iStzLevels[11], 12);
  EXPECT_EQ(modScores::iStzChix[11], 22);
}

// Whichever file system call of a statistics save fails (an I/O error, not a kill), the games
// stored stay: the file holds them, with the new game or without it. A failed check for the
// file must not make the save take their place with a file of the newest game alone.
TEST_F(StreetFiles, AFailedCallOfAStatisticsSaveKeepsTheStoredGames) {
  modScores::iStzStatShot = {1, 2, 3};
  modVars::iStzCurrentPitch = 3;
  for (int i = 0; i < 2; ++i) ASSERT_TRUE(modInputOutput::IOPitchStats(true));
  const auto stored = prefs.read("TQLStrazzoStats");
  ASSERT_EQ(stored.size(), 48u);
  // With -1 no call fails. This run yields the file a full save makes, and the number of calls
  // that the loop then fails one by one.
  platform::SetCallFaultForTests(-1, platform::FaultMode::Fail);
  ASSERT_TRUE(modInputOutput::IOPitchStats(true));
  const std::int64_t calls = platform::FileCallsForTests();
  const auto appended = prefs.read("TQLStrazzoStats");
  ASSERT_EQ(appended.size(), 72u);
  for (std::int64_t n = 1; n <= calls; ++n) {
    // Each round starts from the two stored games, and the fault is set only around the save. The
    // fixture's fixed clock gives every new record the same date, so whole files can be compared.
    prefs.write("TQLStrazzoStats", stored);
    platform::SetCallFaultForTests(n, platform::FaultMode::Fail);
    modInputOutput::IOPitchStats(true);
    platform::SetCallFaultForTests(-1, platform::FaultMode::Fail);
    const auto now = prefs.read("TQLStrazzoStats");
    EXPECT_TRUE(now == stored || now == appended) << "call " << n << " failed: " << now.size();
  }
}

TEST_F(StreetFiles, StatsRecordsAndSlots) {
  modScores::iStzStatShot = {1, 2, 3};
  modVars::iStzCurrentPitch = 3;
  EXPECT_TRUE(modInputOutput::IOPitchStats(true));
  double now = platform::Date(2009, 3, 5, 14, 30, 0).TotalSeconds();
  EXPECT_EQ(prefs.read("TQLStrazzoStats"), B().i32(3).dbl(now).i32(1).i32(2).i32(3).b);
  // With the first save this makes four records of 24 bytes, 96 in all, three of them for pitch 3.
  for (int p : {3, 7, 3}) {
    modVars::iStzCurrentPitch = p;
    modInputOutput::IOPitchStats(true);
  }
  EXPECT_EQ(prefs.read("TQLStrazzoStats").size(), 96u);
  EXPECT_TRUE(modInputOutput::IOPitchStats(false));
  const auto& st = modScores::dStzStats;
  // Every pitch gets as many slots as the one with the most games, here three; slots without a
  // game stay 0.
  for (const auto& p : st) ASSERT_EQ(p.size(), 3u);
  for (std::size_t j = 0; j < 3; ++j) EXPECT_EQ(st[3][j], (modScores::StzStatsSlot{now, 1, 2, 3}));
  EXPECT_EQ(st[7][0][0], now);
  EXPECT_EQ(st[7][1][0], 0.0);
  EXPECT_EQ(st[0][0][0], 0.0);
}

TEST_F(StreetFiles, MissingOrEmptyStatsGiveFalse) {
  // Stale slots, to show that a load without data cuts each pitch back to one empty slot. The
  // first load also creates the empty file, so the last one meets a file of no bytes and still
  // returns false.
  modScores::dStzStats[2].resize(5, modScores::StzStatsSlot{1, 1, 1, 1});
  EXPECT_FALSE(modInputOutput::IOPitchStats(false));
  EXPECT_TRUE(prefs.exists("TQLStrazzoStats"));
  EXPECT_EQ(prefs.read("TQLStrazzoStats").size(), 0u);
  for (const auto& p : modScores::dStzStats) EXPECT_EQ(p, std::vector<modScores::StzStatsSlot>(1));
  EXPECT_FALSE(modInputOutput::IOPitchStats(false));
}

TEST_F(StreetFiles, StreamLevelFile) {
  modVars::iPlimLevel = 6;
  // With no file yet, a load writes out the level in memory; once there is one, the file's level
  // wins.
  modInputOutput::IOPlimmer(false);
  EXPECT_EQ(prefs.read("TQLPlimScores"), B().i32(6).b);
  prefs.write("TQLPlimScores", B().i32(11).b);
  modInputOutput::IOPlimmer(false);
  EXPECT_EQ(modVars::iPlimLevel, 11);
}

namespace {

// An ordinary game as the frog game adds it: the empty record 0 is filled, else one more.
void PlayGame(const modScores::ChordStatsRecord& g) {
  auto& st = modScores::dChordStats;
  // A date above 0 marks record 0 as used. The list must not be empty here, which the load before
  // the first game sees to.
  if (st[0][0][0] > 0) {
    st.push_back(g);
  } else {
    st.back() = g;
  }
  modInputOutput::IOChordScores(true, false);
}

// Makes reads of one path fail for as long as it lives. The destructor lifts the fault even when a
// failed ASSERT leaves the test early, so later tests can read again.
struct ReadFault {
  explicit ReadFault(const std::string& path) {
    platform::SetReadFaultForTests([path](const std::string& p) { return p == path; });
  }
  ~ReadFault() { platform::SetReadFaultForTests({}); }
};

}  // namespace

TEST_F(FrogFiles, EachPlayersFilesHoldOnlyThatPlayersGames) {
  modInputOutput::IOChordScores(false, false);
  for (int g = 0; g < 3; ++g) PlayGame(Game(3.0e9 + g, 100 + g, 10));
  modVars::iChordFlyCount = 3;
  modScores::iChordTop[0] = {3.0e9, 102, 10};
  modInputOutput::IOChordScores(true, false);
  const Bytes player0 = prefs.read("TQLFrundleStats");
  // The empty record from the first open and three games; the save just before this added no
  // record.
  ASSERT_EQ(player0.size(), 4u * 1224);

  // Player 1's file names end in 1, while player 0's have no number. Loading after the switch must
  // also empty the records in memory, or player 0's games would be saved into player 1's file.
  modVars::iCurrentPlayer = 1;
  modInputOutput::IOChordScores(false, false);
  EXPECT_EQ(prefs.read("TQLFrundleStats1"), Bytes(1224, 0));
  EXPECT_EQ(prefs.read("TQLFrundleLevs1"), Bytes(248, 0));
  PlayGame(Game(3.5e9, 7, 4));
  EXPECT_EQ(prefs.read("TQLFrundleStats1"),
            B().raw(Bytes(1224, 0)).raw(RecordBytes(Game(3.5e9, 7, 4))).b);

  modVars::iCurrentPlayer = 0;
  modInputOutput::IOChordScores(false, false);
  EXPECT_EQ(modVars::iChordFlyCount, 3);
  PlayGame(Game(3.6e9, 8, 5));
  EXPECT_EQ(prefs.read("TQLFrundleStats"), B().raw(player0).raw(RecordBytes(Game(3.6e9, 8, 5))).b);
}

// After a plain load, memory does not mirror the file: record 0 is empty although a game is
// stored. The save must skip that record and append the other two. Their scores are 0, so a zero
// score does not make a record count as empty.
TEST_F(FrogFiles, AFreshRunsChallengeAppendsOnlyItsTwoRecords) {
  Bytes stored = RecordBytes(Game(3.0e9, 40, 3));
  prefs.write("TQLFrundleStats", stored);
  prefs.write("TQLFrundleLevs", Bytes(248, 0));
  modInputOutput::IOChordScores(false, false);
  // Record 0 stays empty in memory; records 1 and 2 hold the challenge.
  modScores::dChordStats.push_back(Game(3.2e9, 0, 6));
  modScores::dChordStats.push_back(Game(3.2e9 + 1, 0, 7));
  modInputOutput::IOChordScores(true, false);
  EXPECT_EQ(prefs.read("TQLFrundleStats"), B().raw(stored)
                                               .raw(RecordBytes(Game(3.2e9, 0, 6)))
                                               .raw(RecordBytes(Game(3.2e9 + 1, 0, 7)))
                                               .b);
}

TEST_F(FrogFiles, PlainOpenReadsOnlyTheLevelsFile) {
  platform::Array<platform::Array<double, 3>, 10> top{};
  top[0] = {3.0e9, 70, 8};
  prefs.write("TQLFrundleLevs", LevelsBytes(6, 2, top));
  prefs.write("TQLFrundleStats", RecordBytes(Game(3.0e9, 70, 8)));
  // An attempt to read the records would fail and be reported, so the message count of 0 below
  // shows that none was made.
  ReadFault fault(prefs.file("TQLFrundleStats"));
  modInputOutput::IOChordScores(false, false);
  EXPECT_EQ(modVars::iChordFlyCount, 6);
  EXPECT_EQ(modVars::iChordLevel, 2);
  EXPECT_EQ(modScores::iChordTop, top);
  EXPECT_EQ(messages.count(), 0u);
}

TEST_F(FrogFiles, SaveMeetingTheOlderLayoutTakesProgressFromItsHead) {
  B old;
  old.i32(9).i32(2).boo(false);
  for (int i = 0; i < 3; ++i) old.raw(RecordBytes(Game(3.0e9 + i, 5 + i, i)));
  prefs.write("TQLFrundleStats", old.b);
  // Progress in memory that must lose: the head of the older file gives 9 flies and level 2, and
  // the 999 vanishes because the top list is ranked anew from the records.
  modVars::iChordFlyCount = 20;
  modVars::iChordLevel = 5;
  modScores::iChordTop[0] = {1, 999, 1};
  modScores::dChordStats = {Game(3.3e9, 50, 8)};
  modInputOutput::IOChordScores(true, false);
  // Drops the 9-byte head; the stored games stay in order, with the new one behind them.
  Bytes recs(old.b.begin() + 9, old.b.end());
  EXPECT_EQ(prefs.read("TQLFrundleStats"), B().raw(recs).raw(RecordBytes(Game(3.3e9, 50, 8))).b);
  // The new game's 50 comes first, then the stored scores 7, 6 and 5, which are the file's records
  // in reverse.
  platform::Array<platform::Array<double, 3>, 10> top{};
  top[0] = {3.3e9, 50, 8};
  for (std::size_t k = 1; k <= 3; ++k)
    top[k] = {3.0e9 + static_cast<double>(3 - k), static_cast<double>(8 - k),
              static_cast<double>(3 - k)};
  for (std::size_t k = 4; k < 10; ++k) top[k] = {0, -1, -1};
  EXPECT_EQ(prefs.read("TQLFrundleLevs"), LevelsBytes(9, 2, top));
}

TEST_F(FrogFiles, HugeRecordScoresStayInTheIntegerRange) {
  B old;
  old.i32(0).i32(0).boo(false);
  old.raw(RecordBytes(Game(3.0e9, 5, 5)));
  auto huge = Game(3.1e9, 0, 0);
  huge[0][1] = 1e300;
  huge[0][2] = 1e19;
  old.raw(RecordBytes(huge));
  huge[0][1] = -1e300;
  old.raw(RecordBytes(huge));
  prefs.write("TQLFrundleStats", old.b);
  modInputOutput::IOChordScores(false, false);
  // Scores and distances beyond a 32-bit integer stop at its limits. The lowest score still takes
  // rank 2, ahead of the unused ranks, though those carry -1.
  const auto& top = modScores::iChordTop;
  EXPECT_EQ(top[0][1], 2147483647.0);
  EXPECT_EQ(top[0][2], 2147483647.0);
  EXPECT_EQ(top[1][1], 5.0);
  EXPECT_EQ(top[2][1], -2147483648.0);
}

TEST_F(StreetFiles, LevelsHaveNoSmallUpperBound) {
  struct {
    std::int32_t stored;
    int loaded;
  } cases[] = {{100, 100}, {123456, 123456}, {-5, 0}, {2000000000, FileRules::kMaxLevel}};
  // Each value goes through two files, as a pitch's level in the scores and as the current level
  // in the preferences. Negative levels load as 0 and very large ones as kMaxLevel.
  for (const auto& c : cases) {
    ResetGlobals();
    modScores::iStzLevels[3] = c.stored;
    modInputOutput::IOPitchScores(true);
    modVars::iStzCurrentLevel = c.stored;
    modInputOutput::IOPrefs(true);
    Bytes scores = prefs.read("TQLStrazzoScores");
    ResetGlobals();
    modInputOutput::IOPitchScores(false);
    modInputOutput::IOPrefs(false);
    EXPECT_EQ(modScores::iStzLevels[3], c.loaded) << c.stored;
    EXPECT_EQ(modVars::iStzCurrentLevel, c.loaded) << c.stored;
    // A level that loads unchanged must also save back to the same bytes; a clamped one cannot, so
    // it is left out.
    if (c.loaded == c.stored) {
      modInputOutput::IOPitchScores(true);
      EXPECT_EQ(prefs.read("TQLStrazzoScores"), scores);
    }
  }
}
