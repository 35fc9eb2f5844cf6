// Key normalisation and the record of keys held down.
#include "platform/ui/Keyboard.h"

#include <QGuiApplication>

#include <map>
#include <set>
#include <unordered_map>

namespace platform {

namespace {
// Turns toolkit keys into the strings KeyDown receives and into numeric key codes, and remembers
// which codes are held. RecordKeyEvent passes each press through KeyCodeOf and files the code
// under its native scan code, or in g_held when the scan code is 0; a release undoes that.
// KeyIsDown searches both stores. Modifiers stay outside this record: HeldModifiers asks the
// system for them, unless g_testMods holds an override.
std::multiset<int> g_held;         // codes of presses without a native scan code
std::map<unsigned, int> g_byScan;  // native scan code -> code of the press
int g_testMods = -1;               // set by tests; -1: ask the system

// Keys that type no printable character, and Space: the one table both ways go through (the
// first row of a character is the key a test types for it).
struct NamedKey {
  char code;  // what KeyDown gets
  ToolkitKey key;
};
// Row order matters for Tab: NormalizeKey maps both Key_Tab and Key_Backtab to character 9, while
// ToolkitKeyOf(9) stops at the first match, Key_Tab. Return and Enter carry the same text but give
// 13 and 3, so they can only be told apart by qtKey.
constexpr NamedKey kNamedKeys[] = {
    {key::Return, {Qt::Key_Return, false, '\r'}},
    {key::Enter, {Qt::Key_Enter, true, '\r'}},
    {key::Escape, {Qt::Key_Escape, false, key::Escape}},
    {key::Tab, {Qt::Key_Tab, false, key::Tab}},
    {key::Tab, {Qt::Key_Backtab, false, key::Tab}},
    {key::Backspace, {Qt::Key_Backspace, false, key::Backspace}},
    {key::Delete, {Qt::Key_Delete, false, key::Delete}},
    {key::Space, {Qt::Key_Space, false, key::Space}},
    {key::Left, {Qt::Key_Left, true, 0}},
    {key::Right, {Qt::Key_Right, true, 0}},
    {key::Up, {Qt::Key_Up, true, 0}},
    {key::Down, {Qt::Key_Down, true, 0}},
    {'\x01', {Qt::Key_Home, false, 0}},
    {'\x04', {Qt::Key_End, false, 0}},
    {'\x0B', {Qt::Key_PageUp, false, 0}},
    {'\x0C', {Qt::Key_PageDown, false, 0}},
};

bool IsModifierKey(int k) {
  switch (k) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
      return true;
    default:
      return false;
  }
}

}  // namespace

ToolkitKey ToolkitKeyOf(char code) {
  for (const NamedKey& n : kNamedKeys)
    if (n.code == code) return n.key;
  return {};
}

// The table is searched before modifiers and text are looked at, so Return gives 13 whatever is
// held with it and whatever text came along.
std::string NormalizeKey(int k, int modifiers, const std::string& text) {
  for (const NamedKey& n : kNamedKeys)
    if (n.key.qtKey == k) return std::string(1, n.code);
  if (IsModifierKey(k)) return {};
  // Control with a letter types a control character (Ctrl+C is 3): the letter itself.
  if ((modifiers & mod::Control) && k >= Qt::Key_A && k <= Qt::Key_Z) {
    // Ctrl+C: Key_C - Key_A is 2, and 2 + 'a' is 'c'; with Shift also held it is 'C'.
    char c = static_cast<char>(k - Qt::Key_A + ((modifiers & mod::Shift) ? 'A' : 'a'));
    return std::string(1, c);
  }
  if (!text.empty()) return text;
  // Last resort for a key that came without text. Qt's values in this range equal ASCII, so Key_A
  // gives "A" even without Shift; the bounds also keep larger key values from being cut down to a
  // wrong char.
  if (k >= 0x20 && k < 0x7F) return std::string(1, static_cast<char>(k));
  return {};
}

int KeyCodeOf(int k, int modifiers) {
  static const std::unordered_map<int, int> codes = {
      {Qt::Key_A, 0},        {Qt::Key_S, 1},          {Qt::Key_D, 2},
      {Qt::Key_F, 3},        {Qt::Key_H, 4},          {Qt::Key_G, 5},
      {Qt::Key_Z, 6},        {Qt::Key_X, 7},          {Qt::Key_C, 8},
      {Qt::Key_V, 9},        {Qt::Key_B, 11},         {Qt::Key_Q, 12},
      {Qt::Key_W, 13},       {Qt::Key_E, 14},         {Qt::Key_R, 15},
      {Qt::Key_Y, 16},       {Qt::Key_T, 17},         {Qt::Key_1, 18},
      {Qt::Key_2, 19},       {Qt::Key_3, 20},         {Qt::Key_4, 21},
      {Qt::Key_6, 22},       {Qt::Key_5, 23},         {Qt::Key_Equal, 24},
      {Qt::Key_9, 25},       {Qt::Key_7, 26},         {Qt::Key_Minus, 27},
      {Qt::Key_8, 28},       {Qt::Key_0, 29},         {Qt::Key_BracketRight, 30},
      {Qt::Key_O, 31},       {Qt::Key_U, 32},         {Qt::Key_BracketLeft, 33},
      {Qt::Key_I, 34},       {Qt::Key_P, 35},         {Qt::Key_Return, 36},
      {Qt::Key_L, 37},       {Qt::Key_J, 38},         {Qt::Key_Apostrophe, 39},
      {Qt::Key_K, 40},       {Qt::Key_Semicolon, 41}, {Qt::Key_Backslash, 42},
      {Qt::Key_Comma, 43},   {Qt::Key_Slash, 44},     {Qt::Key_N, 45},
      {Qt::Key_M, 46},       {Qt::Key_Period, 47},    {Qt::Key_Tab, 48},
      {Qt::Key_Space, 49},   {Qt::Key_QuoteLeft, 50}, {Qt::Key_Backspace, 51},
      {Qt::Key_Escape, 53},  {Qt::Key_Enter, 76},     {Qt::Key_Left, 123},
      {Qt::Key_Right, 124},  {Qt::Key_Down, 125},     {Qt::Key_Up, 126},
      {Qt::Key_Delete, 117}, {Qt::Key_Home, 115},     {Qt::Key_End, 119},
      {Qt::Key_PageUp, 116}, {Qt::Key_PageDown, 121}};
  // Must come before the map lookup, which knows these digits only as the top row: 8 gives 28
  // there but pad[8], 91, on the keypad. The pad codes skip 90.
  if ((modifiers & mod::Keypad) && k >= Qt::Key_0 && k <= Qt::Key_9) {
    static const int pad[10] = {82, 83, 84, 85, 86, 87, 88, 89, 91, 92};
    return pad[k - Qt::Key_0];
  }
  auto it = codes.find(k);
  // A miss has to be negative, because 0 is the valid code of Key_A.
  return it == codes.end() ? -1 : it->second;
}

bool KeyIsDown(int keyCode) {
  if (g_held.count(keyCode)) return true;
  // The map is keyed by scan code, so finding a code takes a scan. Two physical keys may share one
  // code, which then stays down until both are released.
  for (const auto& [scan, code] : g_byScan)
    if (code == keyCode) return true;
  return false;
}
bool ControlKeyDown() {
  return (HeldModifiers() & mod::Control) != 0;
}
bool OptionKeyDown() {
  return (HeldModifiers() & mod::Option) != 0;
}
bool ShiftKeyDown() {
  return (HeldModifiers() & mod::Shift) != 0;
}
bool CommandKeyDown() {
  return (HeldModifiers() & mod::Command) != 0;
}
int HeldModifiers() {
  // Zero is a valid override meaning no modifier is held; only a negative value asks the system.
  if (g_testMods >= 0) return g_testMods;
  if (!QGuiApplication::instance()) return 0;
  return static_cast<int>(QGuiApplication::queryKeyboardModifiers());
}

void RecordKeyEvent(bool press, int qtKey, int modifiers, unsigned scanCode) {
  if (press) {
    const int code = KeyCodeOf(qtKey, modifiers);
    // Modifier keys have no entry in KeyCodeOf, so their presses end here unrecorded.
    if (code < 0) return;
    if (scanCode)
      g_byScan[scanCode] = code;
    else
      g_held.insert(code);
    return;
  }
  // The key of a release may differ from its press (Shift changes "1" into "!").
  if (scanCode && g_byScan.erase(scanCode)) return;
  // Reached without a scan code, or when no press was recorded under it: the key's own code is
  // then the only link to the press.
  const int code = KeyCodeOf(qtKey, modifiers);
  // Erasing by value removes every copy, so one release undoes several repeated presses in g_held.
  if (code >= 0) g_held.erase(code);
}

void ClearHeldKeys() {
  g_held.clear();
  g_byScan.clear();
}

void SetKeyHeld(int keyCode, bool held) {
  if (held)
    g_held.insert(keyCode);
  else
    g_held.erase(keyCode);
}
void SetModifiersHeld(int modifiers) {
  g_testMods = modifiers;
}
// Unlike ClearHeldKeys, this also drops the modifier override.
void ClearKeyState() {
  ClearHeldKeys();
  g_testMods = -1;
}

}  // namespace platform
