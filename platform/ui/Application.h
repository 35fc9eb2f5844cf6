#pragma once
// Start-up of the toolkit, the run loop and quitting; web pages in the default browser.

#include <functional>
#include <string>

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

// Opens a web page in the default browser.
void ShowURL(const std::string& url);
// Tests record addresses instead; an empty function restores the browser.
void SetURLOpener(std::function<void(const std::string&)> opener);

}  // namespace platform
