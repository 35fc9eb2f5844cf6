/*
 * Checks how the preferences and the player list travel between the modVars globals and their
 * files. The usual path is to fill the globals with SetKnownPrefs, save with IOPrefs(true), then
 * compare the file with KnownPrefsBytes or clear memory and load with IOPrefs(false).
 * KnownPrefsBytes takes the key maps and triggers from those same globals, so SetKnownPrefs has to
 * run before it. Other tests start from a missing, foreign, longer or cut file and check what
 * memory, the file and the messages hold afterwards.
 */
#include "core/modInputOutput.h"
#include "core/modLists.h"
#include "tests/core/files_fixture.h"

using namespace tqfiles;

namespace {

// The plain numbers and flags here are repeated as literals in KnownPrefsBytes, so a value changed
// in one must be changed in the other.
void SetKnownPrefs() {
  using namespace modVars;
  HarmonyGameLevel = 25;
  HarmonyGameType = 1;
  HarmonyRememberLevel = true;
  HarmonyChordSpeed = false;
  HarmonyAnimSpeed = -3;
  HarmonyAnimRuf = 2;
  HarmonySingOct = 7;
  HarmonyInst = 41;
  ChordAutoPlay = true;
  ChordRememberLevel = true;
  iChordLevelChoice = 5;
  iChordHeightTolerance = 150;
  bChordClockwise = true;
  iChordWheelTop = 9;
  bInstrumentRandom.assign(76, false);
  // The first, a middle and the last of the 76 flags are on, so a list that is shifted or one
  // short does not match.
  bInstrumentRandom[0] = bInstrumentRandom[24] = bInstrumentRandom[75] = true;
  bHarmonyInstRandy = true;
  for (int i = 0; i < 12; ++i) sPitchKeys[i] = std::string(1, char('a' + i));
  for (int i = 0; i < 75; ++i) sChordKeys[i] = std::string(1, char('!' + i));
  // One empty key among the 75 takes a length byte and no text, which makes the chord keys 74 * 2
  // + 1 = 149 bytes long.
  sChordKeys[3] = "";
  iStzInstrument = 25;
  bStzAnimOff = true;
  bStzInstRand = true;
  iStzSpeed = 2;
  for (auto& t : sStzTriggers) t = "";
  sStzTriggers[4] = "/music/e.mid";
  iStzCurrentPitch = 4;
  iStzCurrentLevel = 12;
  bNoteShorties = true;
  iPlimSpeed = 1;
}

// The order of the calls is the file layout. Integers take four bytes, flags one, and a text one
// length byte plus its characters.
Bytes KnownPrefsBytes() {
  using namespace modVars;
  B b;
  b.raw({0xC0, 0x18, 0x6A, 0x7E, 0xF9, 0xDB, 0x22, 0xD1});
  b.i32(25).i32(1).boo(true).boo(false).i32(-3).i32(2).i32(7).i32(41);
  b.boo(true).boo(true).i32(5).i32(150).boo(true).i32(9);
  for (int i = 0; i < 76; ++i) b.boo(i == 0 || i == 24 || i == 75);
  b.boo(true);
  // The key maps begin at byte 126: 8 for the mark, 36 for nine integers and 82 for the flags.
  for (const auto& k : sPitchKeys) b.str(k);
  for (const auto& k : sChordKeys) b.str(k);
  b.i32(25).boo(true).boo(true).i32(2).boo(true);
  for (const auto& t : sStzTriggers) b.str(t);
  b.i32(4).i32(12).boo(true).i32(1);
  return b.b;
}

class PrefsFiles : public FilesTest {};

}  // namespace

TEST_F(PrefsFiles, FixtureBytesAndLoadBack) {
  prefs.write("TQLPrefs6", {});  // present, so the save keeps our keys
  SetKnownPrefs();
  Bytes expected = KnownPrefsBytes();
  modInputOutput::IOPrefs(true);
  EXPECT_EQ(prefs.read("TQLPrefs6"), expected);
  // The 249 is 8 for the mark, 56 for fourteen integers, 86 for flags and 99 for the length bytes
  // of the texts, so the whole file has 347 bytes.
  EXPECT_EQ(expected.size(), 249u + 12 + 74 + 12);  // 99 texts: 12 + 74 + 12 bytes

  // Clearing memory first means that the values checked below can only come from the file.
  ResetGlobals();
  modInputOutput::IOPrefs(false);
  EXPECT_TRUE(modInputOutput::KeyMapsRead());
  EXPECT_EQ(messages.count(), 0u);
  auto saved = modVars::sChordKeys;
  SetKnownPrefs();  // what the load must have given
  EXPECT_EQ(saved, modVars::sChordKeys);
  modInputOutput::IOPrefs(true);  // a save after a load changes nothing
  EXPECT_EQ(prefs.read("TQLPrefs6"), expected);
}

// The fields are picked from the start to the very end of the layout, so a field read with the
// wrong width shows up in those after it. The -3 also checks that the sign survives.
TEST_F(PrefsFiles, LoadedValuesFieldByField) {
  prefs.write("TQLPrefs6", {});
  SetKnownPrefs();
  modInputOutput::IOPrefs(true);
  ResetGlobals();
  modInputOutput::IOPrefs(false);
  EXPECT_EQ(modVars::HarmonyGameLevel, 25);
  EXPECT_EQ(modVars::HarmonyAnimSpeed, -3);
  EXPECT_EQ(modVars::HarmonySingOct, 7);
  EXPECT_EQ(modVars::iChordWheelTop, 9);
  EXPECT_TRUE(modVars::bInstrumentRandom[75]);
  EXPECT_FALSE(modVars::bInstrumentRandom[1]);
  EXPECT_EQ(modVars::sPitchKeys[11], "l");
  EXPECT_EQ(modVars::sChordKeys[3], "");
  EXPECT_EQ(modVars::sStzTriggers[4], "/music/e.mid");
  EXPECT_TRUE(modVars::bStzInstRand);
  EXPECT_EQ(modVars::iStzCurrentLevel, 12);
  EXPECT_EQ(modVars::iPlimSpeed, 1);
}

TEST_F(PrefsFiles, MissingFileIsCreatedWithDefaultKeys) {
  modInputOutput::IOPrefs(false);
  Bytes b = prefs.read("TQLPrefs6");
  // Without eight bytes the range taken below would run past the end, so the test stops here.
  ASSERT_GE(b.size(), 8u);
  EXPECT_EQ(Bytes(b.begin(), b.begin() + 8),
            (Bytes{0xC0, 0x18, 0x6A, 0x7E, 0xF9, 0xDB, 0x22, 0xD1}));
  auto keys = modVars::sChordKeys;
  auto pitch = modVars::sPitchKeys;
  // This fills both maps with the defaults. If neither differs from the copies taken before, the
  // load had already set them.
  modLists::MakeChordKeys();
  EXPECT_EQ(keys, modVars::sChordKeys);
  EXPECT_EQ(pitch, modVars::sPitchKeys);
  EXPECT_TRUE(modInputOutput::KeyMapsRead());
}

TEST_F(PrefsFiles, VersionMismatchGivesTheMessageAndChangesNothing) {
  // The mark differs, and 99 stands where HarmonyGameLevel is stored. A load that went on past the
  // mark would not leave the 3 and the "q" set below.
  Bytes other = B().dbl(-6.103).i32(99).raw(Bytes(300, 1)).b;
  prefs.write("TQLPrefs6", other);
  modVars::HarmonyGameLevel = 3;
  modVars::sPitchKeys[0] = "q";
  modInputOutput::IOPrefs(false);
  ASSERT_EQ(messages.count(), 1u);
  EXPECT_EQ(messages.last().text,
            "This is a new version of the software.\nYour preferences must be reset.\n\n"
            "We apologize for any inconvenience.");
  EXPECT_EQ(messages.last().flags, 64);
  EXPECT_EQ(messages.last().title, "Tonquill");
  EXPECT_EQ(modVars::HarmonyGameLevel, 3);
  EXPECT_EQ(modVars::sPitchKeys[0], "q");
  EXPECT_EQ(modVars::iChordHeightTolerance, 0);
  EXPECT_FALSE(modInputOutput::KeyMapsRead());
  EXPECT_EQ(prefs.read("TQLPrefs6"), other);  // left as it is until the next save
  modInputOutput::IOPrefs(true);
  EXPECT_EQ(prefs.read("TQLPrefs6")[0], 0xC0);
}

// A save writes over the start of the file and does not shorten it. The 28-character path makes
// 375 bytes. The second save writes 347, so the last 28 bytes stay from the first: the end of the
// path and the old closing fields.
TEST_F(PrefsFiles, ShorterSaveKeepsTheOldTail) {
  prefs.write("TQLPrefs6", {});
  SetKnownPrefs();
  modVars::sStzTriggers[11] = "/a/long/path/to/a/melody.mid";
  modInputOutput::IOPrefs(true);
  Bytes longer = prefs.read("TQLPrefs6");
  modVars::sStzTriggers[11] = "";
  modInputOutput::IOPrefs(true);
  Bytes shorter = KnownPrefsBytes();
  Bytes now = prefs.read("TQLPrefs6");
  ASSERT_EQ(now.size(), longer.size());
  EXPECT_EQ(Bytes(now.begin(), now.begin() + static_cast<long>(shorter.size())), shorter);
  EXPECT_EQ(Bytes(now.begin() + static_cast<long>(shorter.size()), now.end()),
            Bytes(longer.begin() + static_cast<long>(shorter.size()), longer.end()));
}

TEST_F(PrefsFiles, LongTextIsCutAtACharacterBoundarySoFieldsStayAligned) {
  prefs.write("TQLPrefs6", {});
  SetKnownPrefs();
  // The slash and 253 letters fill 254 bytes, and the length byte allows 255. Cutting there would
  // keep one byte of the three-byte sign, so the whole sign is dropped.
  std::string longPath = "/" + std::string(253, 'x') + "\xE2\x82\xAC" + "more";  // euro sign at 254
  modVars::sStzTriggers[0] = longPath;
  modInputOutput::IOPrefs(true);
  ResetGlobals();
  modInputOutput::IOPrefs(false);
  EXPECT_EQ(modVars::sStzTriggers[0], "/" + std::string(253, 'x'));
  // These two fields are stored after the triggers, so they come back right only if the length
  // byte agrees with the text written.
  EXPECT_EQ(modVars::iStzCurrentPitch, 4);
  EXPECT_EQ(modVars::iPlimSpeed, 1);
}

TEST_F(PrefsFiles, PlayerSuffix) {
  struct {
    int player;
    const char* prefs;
  } cases[] = {{0, "TQLPrefs6"}, {1, "TQLPrefs61"}, {10, "TQLPrefs610"}};
  for (const auto& c : cases) {
    modVars::iCurrentPlayer = c.player;
    // The base name has nine characters, so what follows is the suffix: nothing for player 0, "10"
    // for player 10.
    EXPECT_EQ(FileRules::PlayerSuffix(), std::string(c.prefs).substr(9));
    modInputOutput::IOPrefs(true);
    EXPECT_TRUE(prefs.exists(c.prefs)) << c.prefs;
    modInputOutput::IOPlayers(true);
  }
  // Each player number has its own preferences file, while the three saves of the player list all
  // went to one file.
  EXPECT_EQ(prefs.names(),
            (std::vector<std::string>{"TQLPlayers", "TQLPrefs6", "TQLPrefs61", "TQLPrefs610"}));
}

// Two integers of four bytes, a length byte and the eight characters of "Player 1" make the 17
// bytes.
TEST_F(PrefsFiles, NewPlayerListIsSeventeenBytes) {
  modInputOutput::IOPlayers(false);
  EXPECT_EQ(prefs.read("TQLPlayers"), B().i32(0).i32(0).str("Player 1").b);
  EXPECT_EQ(modVars::sPlayerNames, std::vector<std::string>{"Player 1"});
}

TEST_F(PrefsFiles, PlayerListFixtureAndLoad) {
  modVars::sPlayerNames = {"Ann", "Bob", "Cy"};
  modVars::iCurrentPlayer = 2;
  prefs.write("TQLPlayers", {});
  modInputOutput::IOPlayers(true);
  // Three names give a last index of 2, not a count of 3. The current player is also 2 here.
  Bytes expected = B().i32(2).i32(2).str("Ann").str("Bob").str("Cy").b;
  EXPECT_EQ(prefs.read("TQLPlayers"), expected);
  ResetGlobals();
  modInputOutput::IOPlayers(false);
  EXPECT_EQ(modVars::sPlayerNames, (std::vector<std::string>{"Ann", "Bob", "Cy"}));
  EXPECT_EQ(modVars::iCurrentPlayer, 2);
}

TEST_F(PrefsFiles, KeyMapsCountAsReadOnlyWhenTheFileHoldsThem) {
  modLists::MakeChordKeys();
  const auto defPitch = modVars::sPitchKeys;
  const auto defChord = modVars::sChordKeys;
  SetKnownPrefs();
  const auto knownChord = modVars::sChordKeys;
  const Bytes full = KnownPrefsBytes();
  // The key maps take bytes 126 to 299: 12 pitch keys, then 74 chord keys and one empty one.
  struct {
    std::size_t cut;
    bool held;
  } cases[] = {{126, false}, {200, false}, {298, false}, {299, true}, {full.size(), true}};
  // At 200 and 298 the twelve pitch keys are whole, yet both maps must fall back to the defaults,
  // because they are taken together or not at all. At 298 just the character of the last chord key
  // is missing. At 299 the maps count as read although every later field is absent.
  for (const auto& c : cases) {
    prefs.write("TQLPrefs6", Bytes(full.begin(), full.begin() + static_cast<long>(c.cut)));
    ResetGlobals();
    modInputOutput::IOPrefs(false);
    EXPECT_EQ(modInputOutput::KeyMapsRead(), c.held) << c.cut;
    EXPECT_EQ(modVars::HarmonyGameLevel, 25) << c.cut;
    EXPECT_EQ(modVars::sChordKeys, c.held ? knownChord : defChord) << c.cut;
    if (!c.held) {
      EXPECT_EQ(modVars::sPitchKeys, defPitch) << c.cut;
    }
  }
  EXPECT_EQ(messages.count(), 0u);
}
