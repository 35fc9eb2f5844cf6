#pragma once
// Start-up of the toolkit, the run loop and quitting; pages in the default browser.

#include <functional>
#include <string>
#include <vector>

namespace platform {

// Creates the application object (when none exists yet), substitutes the fonts and keeps the
// program running when its last window hides. Call once at the start of main.
void InitApplication(int& argc, char** argv);

// The font substitutions and the application-wide key record; InitApplication does this, and
// the first window does it too when the application object was made elsewhere (tests).
void SetupPlatform();

// Runs work once the first window has been drawn (or after a second if none is), so that
// start-up work the first window does not need stays off its way.
void AfterFirstPaint(std::function<void()> work);

// Runs the event loop until QuitApplication; returns its exit code.
int RunApplication();
void QuitApplication(int code = 0);
// Deletes every window and the application object (at the end of main).
void ShutdownApplication();

// Turns of the event loop: runs what is posted (deferred deletions included).
void ProcessEvents();

// The folder of the running program (the program runs from where it was built: the files it
// ships lie beside it).
std::string ApplicationFolder();

// Where an address leads: one with a scheme ("https://...", "file://...") as it is; any other
// is a page shipped with the program, a path relative to folder (the program's own unless
// given), made absolute.
std::string PageLocation(const std::string& address, const std::string& folder = {});

// Opens a page in the default browser, without waiting for it. When it cannot be opened (no
// such file, no browser, the browser's opener failing) a message box names the page's
// location, once per call.
void ShowURL(const std::string& address);
// Tests open addresses with a function of their own instead (false: it could not be opened);
// an empty function restores the browser.
void SetURLOpener(std::function<bool(const std::string&)> opener);
// Tests run this command instead of the browser opener (the location is its last argument);
// empty restores it.
void SetBrowserCommandForTests(std::vector<std::string> command);
// The openers started whose end has not been seen yet.
int RunningOpenersForTests();

}  // namespace platform
