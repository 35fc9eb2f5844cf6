#pragma once
// The fixture of every test that opens the program's windows (launcher, games, dialogs): a
// fresh preferences folder, virtual time, recorded message boxes and notes, every global of
// core at its start value, the start-up run, every game registered, and no window left over.
// A test that derives from it needs no toolkit header: keys are typed by the characters
// Event_KeyDown receives (platform::key::Return, "a"), lists clicked by row.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/audio/AudioSink.h"
#include "platform/ui/Ui.h"
#include "tests/support/base/MessageRecorder.h"
#include "tests/support/base/TempPrefsFolder.h"
#include "tests/support/ui/UiTest.h"

namespace tqtest {

// Puts every global of core back to its value before start-up (TQL::ResetToStart) and the
// launcher's key source with it, and seeds the program's random numbers.
void ResetCore(std::uint64_t seed = 1);

// Every picture the window's canvases show exists (is no placeholder) and has the canvas's
// size; a failure names the picture.
void ExpectPicturesFit(platform::Window& w);

class GameTest : public ::testing::Test {
 protected:
  // ResetCore, the application's start-up (TQL's Open: preferences, players, key maps),
  // the splash counted as shown (modVars::bStarter), the picture families, RegisterAllGames,
  // and a quit that only counts.
  void SetUp() override;
  // Deletes every window, empties the game table and puts the games back, resets core.
  void TearDown() override;

  // Keys and clicks, as in tests/support/ui/UiTest.h.
  static bool Type(platform::Window& w, char code, int modifiers = 0) {
    return TypeKey(w, code, modifiers);
  }
  static bool Type(platform::Window& w, const std::string& text) { return TypeText(w, text); }

  // Chooses a help item: it leads to a page shipped beside the program whose name ends with
  // `ending`, and while pages cannot be opened every attempt names the page in one box.
  void ExpectHelpItemOpensShippedPage(platform::MenuItem& item, URLRecorder& urls,
                                      const std::string& ending);

  TempPrefsFolder prefs;
  VirtualClock clock;
  MessageRecorder messages;
  platform::RecordingSink sink;
  int quits = 0;  // times the program would have ended (modActions::QuitEverything)
};

}  // namespace tqtest
