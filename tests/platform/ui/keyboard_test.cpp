// Key normalisation and the key-held record.
#include <gtest/gtest.h>

#include <Qt>

#include "platform/ui/Keyboard.h"

namespace {

// Checks key translation by calling the functions directly, with no window and no event, so a
// failure here points at the tables and not at event delivery. One test feeds toolkit key,
// modifiers and typed text to NormalizeKey and compares the string a program would receive.
// Another goes the opposite way first, from a program character through ToolkitKeyOf, and then
// back through NormalizeKey. The last pins the numeric codes of KeyCodeOf, which are separate from
// the characters.
struct KeyCase {
  int qtKey;
  int mods;
  const char* text;
  std::string expect;
};

TEST(NormalizeKey, Table) {
  using platform::mod::Keypad;
  // The Control rows show that the key decides and not the text: Key_C carries "\x03", the very
  // string keypad Enter must give, yet has to come out as "c". Shift still selects the capital, so
  // Control with Shift on Key_P gives "P".
  const KeyCase cases[] = {
      {Qt::Key_Return, 0, "\r", "\r"},
      {Qt::Key_C, platform::mod::Control, "\x03", "c"},
      {Qt::Key_M, platform::mod::Control, "\r", "m"},
      {Qt::Key_P, platform::mod::Control | platform::mod::Shift, "\x10", "P"},
      {Qt::Key_Enter, Keypad, "\r", std::string(1, '\x03')},  // keypad Enter is not Return
      {Qt::Key_Escape, 0, "\x1b", "\x1b"},
      {Qt::Key_Tab, 0, "\t", "\t"},
      {Qt::Key_Backtab, platform::mod::Shift, "", "\t"},
      {Qt::Key_Backspace, 0, "\b", "\b"},
      {Qt::Key_Delete, 0, "\x7f", "\x7f"},
      {Qt::Key_Space, 0, " ", " "},
      {Qt::Key_Left, Keypad, "", std::string(1, '\x1c')},
      {Qt::Key_Right, Keypad, "", std::string(1, '\x1d')},
      {Qt::Key_Up, Keypad, "", std::string(1, '\x1e')},
      {Qt::Key_Down, Keypad, "", std::string(1, '\x1f')},
      {Qt::Key_A, 0, "a", "a"},
      {Qt::Key_A, platform::mod::Shift, "A", "A"},
      {Qt::Key_5, Keypad, "5", "5"},
      {Qt::Key_At, 0, "@", "@"},  // AltGr types "@" with no Option
      {Qt::Key_BracketLeft, 0, "[", "["},
      {Qt::Key_AsciiTilde, 0, "~", "~"},
      {Qt::Key_Shift, platform::mod::Shift, "", ""},
      {Qt::Key_Control, platform::mod::Control, "", ""},
      {Qt::Key_Eacute, 0, "\xc3\xa9", "\xc3\xa9"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(platform::NormalizeKey(c.qtKey, c.mods, c.text), c.expect) << "key " << c.qtKey;
}

// Tests type the program's characters through the same table: each comes back as itself.
TEST(NormalizeKey, EveryNamedCharacterTypesItself) {
  namespace key = platform::key;
  for (char code : {key::Return, key::Enter, key::Escape, key::Tab, key::Backspace, key::Delete,
                    key::Space, key::Left, key::Right, key::Up, key::Down}) {
    const platform::ToolkitKey k = platform::ToolkitKeyOf(code);
    ASSERT_NE(k.qtKey, 0) << int(code);
    // A zero text means the key types nothing, so it becomes an empty string; std::string(1, 0)
    // would hold one NUL character instead.
    const std::string text = k.text ? std::string(1, k.text) : std::string();
    EXPECT_EQ(platform::NormalizeKey(k.qtKey, k.keypad ? platform::mod::Keypad : 0, text),
              std::string(1, code))
        << int(code);
  }
  EXPECT_EQ(platform::ToolkitKeyOf('a').qtKey, 0);  // printable characters type themselves
}

TEST(KeyCodes, ArrowsAndKeypadEnterUseTheDesktopCodes) {
  EXPECT_EQ(platform::KeyCodeOf(Qt::Key_Left, 0), 123);
  EXPECT_EQ(platform::KeyCodeOf(Qt::Key_Right, 0), 124);
  EXPECT_EQ(platform::KeyCodeOf(Qt::Key_Down, 0), 125);
  EXPECT_EQ(platform::KeyCodeOf(Qt::Key_Up, 0), 126);
  EXPECT_EQ(platform::KeyCodeOf(Qt::Key_Enter, platform::mod::Keypad), 76);
  EXPECT_EQ(platform::KeyCodeOf(Qt::Key_Return, 0), 36);
  // A key with no code in the table gives -1.
  EXPECT_EQ(platform::KeyCodeOf(Qt::Key_F13, 0), -1);
}

}  // namespace
