// Data files at the edges: torn records, huge files, saves cut short, unreadable files.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "core/TQL.h"
#include "core/modInputOutput.h"
#include "core/modLookupsFiles.h"
#include "core/modTestActions.h"
#include "platform/base/Files.h"
#include "tests/core/files_fixture.h"

using namespace tqfiles;
namespace fs = std::filesystem;

namespace {

class EdgeFiles : public FilesTest {};

long MaxResidentKiB() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_maxrss;
}

}  // namespace

TEST_F(EdgeFiles, ARunAfterATornRecordFollowsTheLastWholeRecord) {
  const Bytes whole = BenchRecordBytes("01/01/10", 0, 1);
  const Bytes torn = B().str("Somebody").i32(2).raw(whole).str("01/02/10").raw(Bytes(8, 0x11)).b;
  ASSERT_EQ(torn.size(), 91u);
  prefs.write("TQLHarmonyBench2", torn);
  modHTestVars::sUserNameH = "Somebody";
  modHTestVars::iWhichTest = 2;
  modVars::iNumBenchH[2] = 3;  // raised by the benchmark from the count it read
  for (int i = 0; i < 12; ++i) modVars::iTestCorrectH[2][i] = 30 + i;
  modTestActions::FinishHScoring();
  EXPECT_EQ(prefs.read("TQLHarmonyBench2"),
            B().str("Somebody").i32(2).raw(whole).raw(BenchRecordBytes("03/05/09", 0, 30)).b);
  EXPECT_EQ(modVars::iNumBenchH[2], 2);
  modInputOutput::InitializeHBenches();
  EXPECT_EQ(modVars::iNumBenchH[2], 2);
}

TEST_F(EdgeFiles, ABenchmarkHeaderOfAnotherLengthMovesTheRecordsBehindIt) {
  const Bytes one = BenchRecordBytes("01/01/10", 0, 1);
  prefs.write("TQLHarmonyBench0", B().str("NobodyXXXX").i32(1).raw(one).raw({7, 7}).b);
  modHTestVars::sUserNameH = "Ann";
  modHTestVars::iWhichTest = 0;
  modTestActions::FinishHScoring();
  Bytes want = B().str("Ann").i32(2).raw(one).str("03/05/09").raw(Bytes(13 * 4, 0)).b;
  EXPECT_EQ(prefs.read("TQLHarmonyBench0"), want);
}

TEST_F(EdgeFiles, StatisticsSlotsFollowTheLastDatedRecordOfEachPitch) {
  struct Rec {
    int pitch;
    double date;
    int count;
  } recs[] = {{3, 5e8, 1}, {3, 0, 2}, {3, 6e8, 3}, {5, 0, 4}, {5, 0, 5}, {3, 0, 6}};
  B b;
  for (const auto& r : recs) b.i32(r.pitch).dbl(r.date).i32(r.count).i32(0).i32(0);
  prefs.write("TQLStrazzoStats", b.b);
  ASSERT_TRUE(modInputOutput::IOPitchStats(false));
  using Slot = modScores::StzStatsSlot;
  const auto& st = modScores::dStzStats;
  for (const auto& p : st) ASSERT_EQ(p.size(), 3u);
  EXPECT_EQ(st[3][0], (Slot{5e8, 1, 0, 0}));
  EXPECT_EQ(st[3][1], (Slot{6e8, 3, 0, 0}));  // the undated record's slot, taken again
  EXPECT_EQ(st[3][2], (Slot{0, 6, 0, 0}));
  EXPECT_EQ(st[5][0], (Slot{0, 5, 0, 0}));
  EXPECT_EQ(st[5][1], Slot{});
  EXPECT_EQ(st[0][0], Slot{});
}

// A reader holds what its layout can use, not the file: a gigabyte of tail after every
// fixed-layout file costs neither time nor memory, and a save that changes nothing leaves it.
TEST_F(EdgeFiles, HugeFilesAreReadOnlyAsFarAsTheirLayoutReaches) {
  modVars::sPlayerNames = {"Ann", "Bob"};
  modVars::iCurrentPlayer = 1;
  modVars::HarmonyGameLevel = 17;
  modVars::iPlimLevel = 4;
  modVars::iChordFlyCount = 3;
  modInputOutput::IOPlayers(true);
  modInputOutput::IOPrefs(true);
  modInputOutput::IOHarmonicScores(true);
  modInputOutput::IOPitchScores(true);
  modInputOutput::IOPlimmer(true);
  modInputOutput::IOChordScores(true, false);
  const char* names[] = {"TQLPlayers",        "TQLPrefs61",     "TQLHarmonicScoring1",
                         "TQLStrazzoScores1", "TQLPlimScores1", "TQLFrundleLevs1"};
  const std::uintmax_t kHuge = std::uintmax_t{1} << 30;
  for (const char* n : names) fs::resize_file(prefs.file(n), kHuge);  // sparse: no disk used
  ResetGlobals();
  const long before = MaxResidentKiB();
  modInputOutput::IOPlayers(false);
  modInputOutput::IOPrefs(false);
  modInputOutput::IOHarmonicScores(false);
  modInputOutput::IOPitchScores(false);
  modInputOutput::IOPlimmer(false);
  modInputOutput::IOChordScores(false, false);
  EXPECT_LT(MaxResidentKiB() - before, 64 * 1024);
  EXPECT_EQ(modVars::sPlayerNames, (std::vector<std::string>{"Ann", "Bob"}));
  EXPECT_EQ(modVars::HarmonyGameLevel, 17);
  EXPECT_EQ(modVars::iPlimLevel, 4);
  EXPECT_EQ(modVars::iChordFlyCount, 3);
  modInputOutput::IOPrefs(true);
  modInputOutput::IOPlimmer(true);
  for (const char* n : names) EXPECT_EQ(fs::file_size(prefs.file(n)), kHuge) << n;
  EXPECT_EQ(messages.count(), 0u);
}

// A save copies the data of a sparse tail and keeps its holes: the file takes no more disk
// than it did, and data beyond a hole (here 64 KiB at 1 GiB) comes through where it was.
TEST_F(EdgeFiles, ASaveKeepsTheHolesOfASparseTail) {
  auto blocks = [&](const char* n) {
    struct stat st {};
    ::stat(prefs.file(n).c_str(), &st);
    return static_cast<std::int64_t>(st.st_blocks) * 512;
  };
  modInputOutput::IOPrefs(true);
  const std::int64_t kHuge = std::int64_t{1} << 30;
  std::vector<char> island(65536, 'x');
  {
    int fd = ::open(prefs.file("TQLPrefs6").c_str(), O_WRONLY);
    ASSERT_EQ(::pwrite(fd, island.data(), island.size(), kHuge), ssize_t(island.size()));
    ::close(fd);
  }
  const std::int64_t before = blocks("TQLPrefs6");
  if (before > (8 << 20)) GTEST_SKIP() << "this file system keeps no holes";
  modVars::HarmonyGameLevel = 9;
  modInputOutput::IOPrefs(true);
  EXPECT_LE(blocks("TQLPrefs6"), before + 65536);
  EXPECT_EQ(fs::file_size(prefs.file("TQLPrefs6")), std::uintmax_t(kHuge) + island.size());
  int fd = ::open(prefs.file("TQLPrefs6").c_str(), O_RDONLY);
  std::vector<char> got(island.size() + 16);
  EXPECT_EQ(::pread(fd, got.data(), got.size(), kHuge - 16), ssize_t(got.size()));
  ::close(fd);
  EXPECT_EQ(std::string(got.begin(), got.begin() + 16), std::string(16, '\0'));
  EXPECT_EQ(std::string(got.begin() + 16, got.end()), std::string(island.begin(), island.end()));
  ResetGlobals();
  modInputOutput::IOPrefs(false);
  EXPECT_EQ(modVars::HarmonyGameLevel, 9);
  EXPECT_EQ(messages.count(), 0u);
}

TEST_F(EdgeFiles, ARewriteKeepsTheOldTailWithoutReadingIt) {
  modVars::iPlimLevel = 4;
  modInputOutput::IOPlimmer(true);
  fs::resize_file(prefs.file("TQLPlimScores"), 8 << 20);
  {
    int fd = ::open(prefs.file("TQLPlimScores").c_str(), O_WRONLY);
    const char tail[] = "end";
    ASSERT_EQ(::pwrite(fd, tail, 3, (8 << 20) - 3), 3);
    ::close(fd);
  }
  modVars::iPlimLevel = 5;
  modInputOutput::IOPlimmer(true);
  Bytes b = prefs.read("TQLPlimScores");
  ASSERT_EQ(b.size(), std::size_t{8} << 20);
  EXPECT_EQ(Bytes(b.begin(), b.begin() + 4), B().i32(5).b);
  EXPECT_EQ(std::string(b.end() - 3, b.end()), "end");
  EXPECT_EQ(prefs.names(), std::vector<std::string>{"TQLPlimScores"});
}

TEST_F(EdgeFiles, StartRemovesOnlyItsOwnStaleTemporaries) {
  for (const char* n : {"TQLPrefs6.tmp-AbC123", "TQLPlayers.tmp-zz99zz", "TQLPrefs6.tmp-Held01",
                        "TQLPrefs6.tmp-abc", "notes.tmp-abcdef", "TQLPrefs6"})
    prefs.write(n, {1});
  fs::create_symlink("TQLPrefs6", prefs.file("TQLPlimScores.tmp-Link01"));
  fs::create_directory(prefs.file("TQLFolder.tmp-Dir001"));
  // A save running in another copy of the program holds its temporary file.
  int held = ::open(prefs.file("TQLPrefs6.tmp-Held01").c_str(), O_RDONLY);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);
  TQL::Event_Open();
  ::close(held);
  for (const char* gone : {"TQLPrefs6.tmp-AbC123", "TQLPlayers.tmp-zz99zz"})
    EXPECT_FALSE(fs::exists(fs::symlink_status(prefs.file(gone)))) << gone;
  for (const char* kept : {"TQLPrefs6.tmp-Held01", "TQLPrefs6.tmp-abc", "notes.tmp-abcdef",
                           "TQLPlimScores.tmp-Link01", "TQLFolder.tmp-Dir001", "TQLPrefs6"})
    EXPECT_TRUE(fs::exists(fs::symlink_status(prefs.file(kept)))) << kept;
}

TEST_F(EdgeFiles, UnreadableFilesAreToldAtStartAndNeverWrittenOver) {
  modVars::sPlayerNames = {"Ann"};
  modInputOutput::IOPlayers(true);
  modInputOutput::IOPrefs(true);
  const Bytes players = prefs.read("TQLPlayers"), prefsFile = prefs.read("TQLPrefs6");
  ResetGlobals();
  const std::string a = prefs.file("TQLPlayers"), b = prefs.file("TQLPrefs6");
  // Root reads past permission bits, so the fault stands in for them.
  platform::SetReadFaultForTests([&](const std::string& p) { return p == a || p == b; });
  TQL::Event_Open();
  ASSERT_EQ(messages.count(), 2u);
  EXPECT_NE(messages.shown()[0].text.find("\"TQLPlayers\""), std::string::npos);
  EXPECT_NE(messages.shown()[1].text.find("\"TQLPrefs6\""), std::string::npos);
  EXPECT_NE(messages.last().text.find("could not be read"), std::string::npos);
  EXPECT_EQ(modVars::sPlayerNames, std::vector<std::string>{"Player 1"});  // someone to play as
  // Quitting saves both; neither is replaced by the defaults, and nothing more is said.
  modInputOutput::IOPrefs(true);
  modInputOutput::IOPlayers(true);
  modInputOutput::IOPrefs(false);
  platform::SetReadFaultForTests({});
  EXPECT_EQ(messages.count(), 2u);
  EXPECT_EQ(prefs.read("TQLPlayers"), players);
  EXPECT_EQ(prefs.read("TQLPrefs6"), prefsFile);
}

// A records file of more games than years of play bring is read from its newest games on,
// so that it cannot exhaust memory; the file keeps them all.
TEST_F(EdgeFiles, HugeRecordFilesAreReadFromTheirNewestRecords) {
  auto build = [&](const std::string& name, const Bytes& oldest, std::int64_t records,
                   const Bytes& newest) {
    const auto rec = static_cast<std::int64_t>(oldest.size());
    prefs.write(name, oldest);
    fs::resize_file(prefs.file(name), static_cast<std::uintmax_t>(rec * (records - 1)));
    std::ofstream(prefs.file(name), std::ios::binary | std::ios::app)
        .write(reinterpret_cast<const char*>(newest.data()), rec);
  };
  // Street: one record more than is kept, the oldest dated for pitch 5, the newest for pitch 7;
  // the undated records between them (a sparse hole of zeros) all share slot 0 of pitch 0.
  const std::int64_t pitchRecords = FileRules::kMaxPitchRecords + 1;
  build("TQLStrazzoStats", B().i32(5).dbl(1e9).i32(1).i32(1).i32(1).b, pitchRecords,
        B().i32(7).dbl(2e9).i32(2).i32(2).i32(2).b);
  ASSERT_TRUE(modInputOutput::IOPitchStats(false));
  EXPECT_EQ(modScores::dStzStats[5][0][0], 0.0);
  EXPECT_EQ(modScores::dStzStats[7][0], (modScores::StzStatsSlot{2e9, 2, 2, 2}));

  // Frog: a game record of only its date.
  auto game = [](double date) {
    B b;
    b.dbl(date);
    for (int i = 1; i < 153; ++i) b.dbl(0);
    return b.b;
  };
  const std::int64_t chordRecords = FileRules::kMaxChordRecords + 1;
  prefs.write("TQLFrundleLevs", Bytes(248, 0));
  build("TQLFrundleStats", game(1e9), chordRecords, game(2e9));
  modInputOutput::IOChordScores(false, true);
  ASSERT_EQ(modScores::dChordStats.size(), static_cast<std::size_t>(FileRules::kMaxChordRecords));
  EXPECT_EQ(modScores::dChordStats.front()[0][0], 0.0);
  EXPECT_EQ(modScores::dChordStats.back()[0][0], 2e9);
  EXPECT_EQ(fs::file_size(prefs.file("TQLFrundleStats")),
            static_cast<std::uintmax_t>(chordRecords * 1224));
}
