/*
 * Runs the program's opening step, TQL::Event_Open, with no stored files, with preferences it
 * rejects, and with preferences saved by an earlier start. Each run resets the globals first, so
 * what is found in modVars afterwards comes from the defaults or the files and not from earlier
 * values. The last test compares the colour texts of the pictures with fixed values.
 */
#include "core/FileTypes.h"
#include "core/Look.h"
#include "core/SvgParts.h"
#include "core/TQL.h"
#include "core/modInputOutput.h"
#include "core/modLists.h"
#include "platform/base/Files.h"
#include "tests/core/files_fixture.h"

using namespace tqfiles;

namespace {

class Startup : public FilesTest {
 protected:
  void TearDown() override {
    // The observer refers to a vector local to the test, so it is removed before the base teardown
    // runs.
    FileRules::SetWriteObserver({});
    FilesTest::TearDown();
  }
};

}  // namespace

TEST_F(Startup, FirstStartCreatesTheFilesInOrder) {
  modVars::ResetToStart();
  std::vector<std::string> written;
  FileRules::SetWriteObserver([&](const std::string& n) { written.push_back(n); });
  TQL::Event_Open();
  EXPECT_EQ(written,
            (std::vector<std::string>{"TQLHarmonyBench0", "TQLHarmonyBench1", "TQLHarmonyBench2",
                                      "TQLHarmonyBench3", "TQLHarmonyBench4", "TQLHarmonyBench5",
                                      "TQLPlayers", "TQLPrefs6"}));
  EXPECT_EQ(prefs.read("TQLPlayers"), B().i32(0).i32(0).str("Player 1").b);
  EXPECT_EQ(modVars::BC, platform::RGB(87, 151, 184));
  EXPECT_EQ(modVars::BC, Look::kBackground);  // the scenes are drawn on the windows' colour
  EXPECT_EQ(modVars::IntervalLevelNotes,
            (std::array<int, 12>{12, 6, 4, 2, 9, 11, 5, 10, 3, 8, 1, 7}));
  EXPECT_EQ(modVars::bInstrumentRandom.size(), 76u);
  EXPECT_EQ(modVars::iRandomInstruments, (std::vector<int>{1, 25}));
  // Keeps what the start left before MakeChordKeys overwrites it with the defaults for comparison.
  auto keys = modVars::sChordKeys;
  auto pitch = modVars::sPitchKeys;
  modLists::MakeChordKeys();
  EXPECT_EQ(keys, modVars::sChordKeys);
  EXPECT_EQ(pitch, modVars::sPitchKeys);
  EXPECT_NE(platform::FindFileType("TQL"), nullptr);
  EXPECT_EQ(messages.count(), 0u);
}

TEST_F(Startup, PrefsOfAnotherVersionGiveDefaultKeysAndStartValues) {
  prefs.write("TQLPrefs6", B().dbl(1.0).raw(Bytes(400, 7)).b);
  modVars::ResetToStart();
  TQL::Event_Open();
  EXPECT_EQ(messages.count(), 1u);
  auto keys = modVars::sChordKeys;
  modLists::MakeChordKeys();
  EXPECT_EQ(keys, modVars::sChordKeys);
  // Without this, two empty maps would also compare equal.
  EXPECT_FALSE(keys[0].empty());
  EXPECT_EQ(modVars::HarmonyGameLevel, 0);
  EXPECT_EQ(modVars::iStzSpeed, 0);
  EXPECT_FALSE(modVars::bNoteShorties);
}

TEST_F(Startup, StoredKeysStayEvenWhenPitchKeyZeroIsEmpty) {
  modVars::ResetToStart();
  TQL::Event_Open();  // first start: files with default keys
  // An empty first key must not be taken as a sign that no keys were stored. The "%" is by default
  // the key of chord 24, so a stored duplicate has to survive as well.
  modVars::sPitchKeys[0] = "";
  modVars::sChordKeys[5] = "%";
  modInputOutput::IOPrefs(true);
  // Wipes the changed keys from memory, so they can only return from the file.
  modVars::ResetToStart();
  TQL::Event_Open();
  EXPECT_EQ(modVars::sPitchKeys[0], "");
  EXPECT_EQ(modVars::sChordKeys[5], "%");
}

TEST(Look, PicturesSpellTheProgramsColours) {
  EXPECT_STREQ(SvgParts::kInk, "#1E3C4B");
  EXPECT_STREQ(SvgParts::kIvory, "#FFF8E6");
  // The background 87, 151, 184 is 57, 97, B8 in hexadecimal.
  EXPECT_STREQ(SvgParts::Hex(Look::kBackground).text, "#5797B8");
}
