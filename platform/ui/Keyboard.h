#pragma once
// The keyboard: the characters a KeyDown handler receives and the state of keys held down.

#include <string>

namespace platform {

// Characters of KeyDown for keys that type no printable character.
namespace key {
constexpr char Enter = 3;  // keypad Enter
constexpr char Backspace = 8, Tab = 9, Return = 13, Escape = 27;
constexpr char Left = 28, Right = 29, Up = 30, Down = 31, Space = 32, Delete = 127;
}  // namespace key

// Key codes of "is key K held down" (the original desktop's hardware codes).
namespace keycode {
constexpr int Return = 36, Tab = 48, Space = 49, Backspace = 51, Escape = 53, KeypadEnter = 76;
constexpr int Left = 123, Right = 124, Down = 125, Up = 126;
}  // namespace keycode

// Modifier bits as the toolkit reports them (Qt::KeyboardModifier values).
namespace mod {
constexpr int None = 0, Shift = 0x02000000, Control = 0x04000000, Option = 0x08000000,
              Command = 0x10000000, Keypad = 0x20000000;
}  // namespace mod

// A toolkit key that types one of the characters above (or Home, End, Page Up / Down), as the
// toolkit sends it: its key, whether it comes with the keypad flag, and the text its event
// carries (0: none).
struct ToolkitKey {
  int qtKey = 0;
  bool keypad = false;
  char text = 0;
};
// The key that types a KeyDown character; qtKey 0 for a printable character, which types itself.
ToolkitKey ToolkitKeyOf(char code);

// The character string KeyDown receives for a toolkit key (Qt::Key value), its modifiers and
// the text the toolkit typed; "" for keys that type nothing (a modifier alone).
std::string NormalizeKey(int qtKey, int modifiers, const std::string& text);

// The hardware code of a toolkit key, or -1.
int KeyCodeOf(int qtKey, int modifiers);

// Application-wide record of presses and releases.
bool KeyIsDown(int keyCode);
bool ControlKeyDown();
bool OptionKeyDown();
bool ShiftKeyDown();
bool CommandKeyDown();
// The modifiers held now (mod bits), asked of the system (or as a test set them).
int HeldModifiers();

// The platform records key events; a release clears the press of the same native scan code
// (0: none known, then the key's own code).
void RecordKeyEvent(bool press, int qtKey, int modifiers, unsigned scanCode);
void ClearHeldKeys();  // when the application deactivates
// Tests set the record; SetModifiersHeld overrides the system's modifiers until ClearKeyState.
void SetKeyHeld(int keyCode, bool held);
void SetModifiersHeld(int modifiers);
void ClearKeyState();

}  // namespace platform
