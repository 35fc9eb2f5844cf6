#include <functional>
#include <map>
#include <random>

#include <cstdlib>
#include <filesystem>

#include "core/TQL.h"
#include "core/modInputOutput.h"
#include "core/modLookupsFiles.h"
#include "core/modTestActions.h"
#include "platform/base/Files.h"
#include "tests/core/files_fixture.h"
#include "tests/core/files_ranges.h"
#include "tests/support/ui/UiTest.h"

using namespace tqfiles;

namespace {

class FileRobustness : public FilesTest {};

// Every value read from a file that indexes, picks or sizes something is in range.
void ExpectInRange() {
  EXPECT_EQ(OutOfRange(), "");
}

void LoadEverything() {
  modInputOutput::InitializeHBenches();
  modInputOutput::IOPlayers(false);
  modInputOutput::IOPrefs(false);
  modInputOutput::IOHarmonicScores(false);
  modInputOutput::IOChordScores(false, true);
  modInputOutput::IOPitchScores(false);
  modInputOutput::IOPitchStats(false);
  modInputOutput::IOPlimmer(false);
  for (int k = 0; k < 6; ++k) modLookups::CheckForBenchesH(k);
}

const char* kNames[] = {"TQLPrefs6",        "TQLPlayers",      "TQLHarmonicScoring",
                        "TQLHarmonyBench0", "TQLFrundleStats", "TQLFrundleLevs",
                        "TQLStrazzoScores", "TQLStrazzoStats", "TQLPlimScores"};

// A valid file of every kind, with values at the edges of their ranges.
std::map<std::string, Bytes> ValidFiles(const tqtest::TempPrefsFolder& prefs) {
  ResetGlobals();
  modVars::sPlayerNames = {"A", "B"};
  modVars::iCurrentPlayer = 1;
  modVars::iCurrentPlayer = 0;
  modInputOutput::IOPlayers(true);
  modInputOutput::IOPrefs(true);
  modInputOutput::IOHarmonicScores(true);
  modInputOutput::InitializeHBenches();
  modHTestVars::sUserNameH = "Somebody";
  modTestActions::FinishHScoring();
  modScores::dChordStats.assign(2, modScores::ChordStatsRecord{});
  modScores::dChordStats[1][1][3] = 74;
  modInputOutput::IOChordScores(true, false);
  modInputOutput::IOPitchScores(true);
  modInputOutput::IOPitchStats(true);
  modInputOutput::IOPitchStats(true);
  modInputOutput::IOPlimmer(true);
  std::map<std::string, Bytes> files;
  for (const char* n : kNames) files[n] = prefs.read(n);
  return files;
}

}  // namespace

TEST_F(FileRobustness, EmptyFiles) {
  for (const char* n : kNames) prefs.write(n, {});
  for (int k = 1; k < 6; ++k) prefs.write("TQLHarmonyBench" + std::to_string(k), {});
  LoadEverything();
  ExpectInRange();
}

TEST_F(FileRobustness, EveryTruncationOfAValidFile) {
  auto files = ValidFiles(prefs);
  for (const auto& [name, bytes] : files) {
    ASSERT_FALSE(bytes.empty()) << name;
    // Every cut in the first 64 bytes, then a spread over the rest.
    std::size_t step = std::max<std::size_t>(1, bytes.size() / 40);
    for (std::size_t cut = 0; cut < bytes.size(); cut += (cut < 64 ? 1 : step)) {
      for (const auto& [n, b] : files) prefs.write(n, b);
      prefs.write(name, Bytes(bytes.begin(), bytes.begin() + static_cast<long>(cut)));
      ResetGlobals();
      LoadEverything();
      ExpectInRange();
      if (HasFailure()) {
        ADD_FAILURE() << name << " cut at " << cut;
        return;
      }
    }
  }
}

TEST_F(FileRobustness, RandomBytes) {
  std::mt19937 rng(12345);
  for (int round = 0; round < 60; ++round) {
    for (const char* n : kNames) {
      Bytes b(static_cast<std::size_t>(rng() % 4000));
      for (auto& x : b) x = static_cast<std::uint8_t>(rng());
      if (round % 3 == 0 && b.size() >= 8) {  // past the version mark
        Bytes mark{0xC0, 0x18, 0x6A, 0x7E, 0xF9, 0xDB, 0x22, 0xD1};
        std::copy(mark.begin(), mark.end(), b.begin());
      }
      prefs.write(n, b);
    }
    ResetGlobals();
    LoadEverything();
    ExpectInRange();
    // Saves after garbage still work and keep their layout.
    modInputOutput::IOChordScores(true, false);
    modInputOutput::IOPitchStats(true);
    if (HasFailure()) {
      ADD_FAILURE() << "round " << round;
      return;
    }
  }
}

TEST_F(FileRobustness, HugeCountsDoNotAllocate) {
  prefs.write("TQLPlayers", B().i32(0x7FFFFFFF).i32(0x7FFFFFFF).str("X").b);
  prefs.write("TQLHarmonyBench0", B().str("Somebody").i32(0x7FFFFFFF).b);
  modInputOutput::IOPlayers(false);
  // The list can hold no more names than the file has bytes left.
  EXPECT_LE(modVars::sPlayerNames.size(), 2u);
  EXPECT_EQ(modVars::sPlayerNames[0], "X");
  EXPECT_LT(modVars::iCurrentPlayer, static_cast<int>(modVars::sPlayerNames.size()));
  modInputOutput::InitializeHBenches();
  EXPECT_EQ(modVars::iNumBenchH[0], 0);
}

// Each file that could not be saved is told once, by name: a later failure of another file
// is news too, a second one of the same file is not.
TEST_F(FileRobustness, UnwritableFolderKeepsOldContentAndTellsOncePerFile) {
  Bytes old = B().i32(5).b;
  prefs.write("TQLPlimScores", old);
  prefs.write("TQLPrefs6", B().i32(1).b);
  prefs.setReadOnly(true);
  modVars::iPlimLevel = 9;
  modInputOutput::IOPlimmer(true);
  modInputOutput::IOPrefs(true);
  modInputOutput::IOPitchScores(true);  // cannot even be created
  prefs.setReadOnly(false);
  EXPECT_EQ(prefs.read("TQLPlimScores"), old);
  EXPECT_EQ(prefs.read("TQLPrefs6"), B().i32(1).b);
  EXPECT_FALSE(prefs.exists("TQLStrazzoScores"));
  ASSERT_EQ(messages.count(), 3u);
  const char* told[] = {"\"TQLPlimScores\"", "\"TQLPrefs6\"", "\"TQLStrazzoScores\""};
  for (std::size_t i = 0; i < 3; ++i)
    EXPECT_NE(messages.shown()[i].text.find(told[i]), std::string::npos) << told[i];
  prefs.setReadOnly(true);
  modInputOutput::IOPlimmer(true);
  modInputOutput::IOPrefs(true);
  prefs.setReadOnly(false);
  EXPECT_EQ(messages.count(), 3u);
  EXPECT_EQ(modVars::iPlimLevel, 9);  // the program goes on with the value in memory
  modInputOutput::IOPlimmer(true);
  EXPECT_EQ(prefs.read("TQLPlimScores"), B().i32(9).b);
}

TEST_F(FileRobustness, SavesIntoAnUnwritableFolderNeverResetMemory) {
  prefs.setReadOnly(true);
  modVars::sPitchKeys[0] = "z";
  modVars::sChordKeys[0] = "#";
  modVars::sPlayerNames = {"Ann", "Bob"};
  modVars::iCurrentPlayer = 1;
  modScores::iHarmonicScores[0][0] = 777;
  modScores::sHarmonicScores[0][0] = "Bob";
  for (int round = 0; round < 2; ++round) {  // each save meets the missing file again
    modInputOutput::IOPrefs(true);
    modInputOutput::IOPlayers(true);
    modInputOutput::IOHarmonicScores(true);
  }
  EXPECT_EQ(modVars::sPitchKeys[0], "z");
  EXPECT_EQ(modVars::sChordKeys[0], "#");
  EXPECT_EQ(modVars::sPlayerNames, (std::vector<std::string>{"Ann", "Bob"}));
  EXPECT_EQ(modVars::iCurrentPlayer, 1);
  EXPECT_EQ(modScores::iHarmonicScores[0][0], 777);
  EXPECT_EQ(modScores::sHarmonicScores[0][0], "Bob");
  EXPECT_EQ(messages.count(), 3u);  // once for each of the three files
  prefs.setReadOnly(false);
  EXPECT_TRUE(prefs.names().empty());
  modInputOutput::IOPlayers(true);
  EXPECT_EQ(prefs.read("TQLPlayers"), B().i32(1).i32(1).str("Ann").str("Bob").b);
}

TEST_F(FileRobustness, UnreadableFileKeepsItsContentAndTellsOnce) {
  struct {
    const char* file;
    void (*save)();
  } cases[] = {
      {"TQLPrefs6", [] { modInputOutput::IOPrefs(true); }},
      {"TQLPlayers", [] { modInputOutput::IOPlayers(true); }},
      {"TQLHarmonicScoring", [] { modInputOutput::IOHarmonicScores(true); }},
      {"TQLHarmonyBench0", [] { modTestActions::FinishHScoring(); }},
      {"TQLFrundleStats", [] { modInputOutput::IOChordScores(true, false); }},
      {"TQLStrazzoScores", [] { modInputOutput::IOPitchScores(true); }},
      {"TQLStrazzoStats", [] { modInputOutput::IOPitchStats(true); }},
      {"TQLPlimScores", [] { modInputOutput::IOPlimmer(true); }},
  };
  auto files = ValidFiles(prefs);
  for (const auto& c : cases) {
    for (const auto& [n, b] : files) prefs.write(n, b);
    ResetGlobals();
    FileRules::ResetWriteFailureNotice();
    messages.clear();
    const std::string path = prefs.file(c.file);
    platform::SetReadFaultForTests([path](const std::string& p) { return p == path; });
    modScores::dChordStats[0][0][0] = 3.0e9;  // a game to save
    c.save();
    c.save();
    platform::SetReadFaultForTests({});
    ASSERT_EQ(messages.count(), 1u) << c.file;
    EXPECT_NE(messages.last().text.find(std::string("\"") + c.file + "\""), std::string::npos);
    for (const auto& [n, b] : files) EXPECT_EQ(prefs.read(n), b) << c.file << ": " << n;
  }
}

// A folder where a data file should be is told as what was found, once, at start: nothing was
// changed, so nothing is said to be kept until the quit, and the folder is never touched.
TEST_F(FileRobustness, AFolderWhereADataFileShouldBeIsToldAndLeftAlone) {
  namespace fs = std::filesystem;
  fs::create_directories(prefs.file("TQLPrefs6") + "/inside");
  TQL::Event_Open();
  ASSERT_EQ(messages.count(), 1u);
  const std::string text = messages.last().text;
  EXPECT_NE(text.find("\"TQLPrefs6\""), std::string::npos) << text;
  EXPECT_NE(text.find("there is a folder of that name"), std::string::npos) << text;
  EXPECT_NE(text.find("leaves it as it is"), std::string::npos) << text;
  EXPECT_EQ(text.find("could not be saved"), std::string::npos) << text;
  EXPECT_EQ(text.find("until you quit"), std::string::npos) << text;
  EXPECT_TRUE(prefs.exists("TQLPlayers"));  // the other files go on as ever
  modVars::HarmonyGameLevel = 4;
  modInputOutput::IOPrefs(true);
  modInputOutput::IOPrefs(false);
  EXPECT_EQ(messages.count(), 1u);
  EXPECT_TRUE(fs::is_directory(prefs.file("TQLPrefs6") + "/inside"));
  EXPECT_EQ(modVars::HarmonyGameLevel, 4);
  if (const char* dir = std::getenv("TQ_SHOTS_DIR")) {
    EXPECT_TRUE(tqtest::GrabMessageBoxToPng(messages.last(),
                                            std::string(dir) + "/file_folder_in_the_way.png"));
    messages.Listen();
  }
}

// A file made new is in place when its save returns and reaches the disk later: a flush that
// fails is told as a failed save with the next save, a game's end or the quit, and the file
// stays as it was saved.
TEST_F(FileRobustness, ANewFileWhoseFlushFailsIsToldAsNotSaved) {
  const struct {
    const char* label;
    std::function<void()> next;
    const char* told;
  } cases[] = {
      {"the next save",
       [] {
         platform::WaitForFileSyncs();
         modInputOutput::IOPrefs(true);
       },
       "The file \"TQLPlimScores\" could not be saved in the folder "},
      {"a game's end",
       [] {
         platform::WaitForFileSyncs();
         FileRules::SaveTogether([] { modInputOutput::IOPrefs(true); });
       },
       "The file \"TQLPlimScores\" could not be saved in the folder "},
      {"the quit",
       [] {
         FileRules::BeginQuit();
         FileRules::TellQuitFailures();
       },
       "Tonquill could not save the file \"TQLPlimScores\" in the folder "},
  };
  const std::string file = prefs.file("TQLPlimScores");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    FileRules::ResetWriteFailureNotice();
    messages.clear();
    std::filesystem::remove(file);
    // Made, but its bytes cannot reach the disk.
    platform::SetWriteFaultForTests(
        [&](const std::string& p) { return p == file && std::filesystem::exists(p); });
    modVars::iPlimLevel = 9;
    modInputOutput::IOPlimmer(true);
    EXPECT_EQ(messages.count(), 0u);  // in place: the flush comes later
    c.next();
    platform::SetWriteFaultForTests({});
    ASSERT_EQ(messages.count(), 1u);
    EXPECT_EQ(messages.last().text.rfind(c.told, 0), 0u) << messages.last().text;
    EXPECT_EQ(prefs.read("TQLPlimScores"), B().i32(9).b);
    modInputOutput::IOPrefs(true);
    EXPECT_EQ(messages.count(), 1u);  // told once
  }
}
