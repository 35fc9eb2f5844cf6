// Opening pages: where an address leads, the browser's opener run for it, and the one box
// that says a page could not be opened.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/base/Files.h"
#include "platform/ui/Application.h"
#include "tests/support/base/MessageRecorder.h"
#include "tests/support/base/TempPrefsFolder.h"
#include "tests/support/ui/UiTest.h"

namespace {

using platform::PageLocation;

// A file that cannot be opened reads as an empty string, so a comparison with the expected text
// fails rather than the read.
std::string ReadAll(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Runs the event loop until done() or ten seconds have passed (an opener is a real process).
template <class F>
bool RunUntil(F done) {
  // The steady clock keeps the limit at ten seconds even when the system time is changed during
  // the wait.
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!done() && std::chrono::steady_clock::now() < end) {
    platform::ProcessEvents();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  // Asked once more after the loop, so a condition met by the last round of events counts even
  // when the time ran out with it.
  return done();
}

bool NoOpenerRuns() {
  return platform::RunningOpenersForTests() == 0;
}

class ShowURLTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The spaces in the name are deliberate: they must arrive as %20 in the address the opener
    // gets.
    page = folder.file("how to play.htm");
    folder.write("how to play.htm", {'<', 'p', '>'});
  }
  // The command outlives the fixture, so it is cleared here, before the folder its output file
  // lies in is removed with the members.
  void TearDown() override { platform::SetBrowserCommandForTests({}); }
  // An opener that writes the address it is given into a file, then ends as told.
  void OpenerWritingTo(const std::string& file, int exitCode) {
    // With sh -c, the word after the script becomes $0 and the next one $1. "opener" fills $0, so
    // the address added behind it lands in $1.
    platform::SetBrowserCommandForTests(
        {"/bin/sh", "-c", "printf %s \"$1\" > '" + file + "'; exit " + std::to_string(exitCode),
         "opener"});
  }
  tqtest::TempPrefsFolder folder;
  tqtest::MessageRecorder messages;
  std::string page;
};

TEST_F(ShowURLTest, AnAddressWithASchemeStaysAndAPathLiesBesideTheProgram) {
  struct Case {
    const char* address;
    const char* folder;
    const char* location;
  } cases[] = {
      {"help/quarrow.htm", "/opt/tq", "/opt/tq/help/quarrow.htm"},
      {"help/quarrow.htm", "/opt/tq/tests/..", "/opt/tq/help/quarrow.htm"},
      {"./help/../help/a.htm", "/opt/tq/", "/opt/tq/help/a.htm"},
      {"/usr/share/doc/tq/a.htm", "/opt/tq", "/usr/share/doc/tq/a.htm"},
      {"https://www.orvanta.example/help/a.htm", "/opt/tq",
       "https://www.orvanta.example/help/a.htm"},
      {"file:///usr/share/a.htm", "/opt/tq", "file:///usr/share/a.htm"},
      {"mailto:x@orvanta.example", "/opt/tq", "mailto:x@orvanta.example"},
      {"a:b.htm", "/opt/tq", "/opt/tq/a:b.htm"},  // one letter before the colon: no scheme
      {"help/x:y.htm", "/opt/tq", "/opt/tq/help/x:y.htm"},
  };
  for (const Case& c : cases) EXPECT_EQ(PageLocation(c.address, c.folder), c.location) << c.address;
  // Without a folder argument, a path is resolved against the program's own folder.
  EXPECT_EQ(PageLocation("help/a.htm"), platform::ApplicationFolder() + "/help/a.htm");
  // The line above would hold for whatever ApplicationFolder() returned; this ties it to the real
  // directory that holds the test program.
  EXPECT_TRUE(platform::FileExists(platform::ApplicationFolder() + "/test_platform_ui"));
}

TEST_F(ShowURLTest, APageThatIsThereGoesToTheOpenerAsAFileAddress) {
  const std::string got = folder.file("got");
  OpenerWritingTo(got, 0);
  platform::ShowURL(page);
  // Waits for a length, not for the file to exist: the shell creates it empty before printf writes
  // the address.
  ASSERT_TRUE(RunUntil([&] { return platform::FileLength(got) > 0; }));
  EXPECT_EQ(ReadAll(got), "file://" + folder.path() + "/how%20to%20play.htm");
  // A failure is told only once the opener has ended, so counting boxes earlier could miss one.
  ASSERT_TRUE(RunUntil(NoOpenerRuns));
  EXPECT_EQ(messages.count(), 0u);
}

TEST_F(ShowURLTest, AMissingPageIsNamedInOneBoxAndNoOpenerRuns) {
  const std::string got = folder.file("got");
  OpenerWritingTo(got, 0);
  // The same page is asked for twice to show that a repeated failure is told again, each box being
  // there as soon as ShowURL returns.
  for (int attempt = 1; attempt <= 2; ++attempt) {
    platform::ShowURL("help/no-such-page.htm");
    ASSERT_EQ(messages.count(), std::size_t(attempt));
    // The box names the full path that was looked for, not the relative address asked for.
    EXPECT_NE(messages.last().text.find(platform::ApplicationFolder() + "/help/no-such-page.htm"),
              std::string::npos)
        << messages.last().text;
    EXPECT_EQ(messages.last().icon, platform::MsgIcon::Caution);
  }
  // A file address is checked for existence as well, and the box quotes it in its address form.
  platform::ShowURL("file://" + folder.path() + "/gone.htm");
  ASSERT_EQ(messages.count(), 3u);
  EXPECT_NE(messages.last().text.find("file://" + folder.path() + "/gone.htm"), std::string::npos);
  ASSERT_TRUE(RunUntil(NoOpenerRuns));
  // The opener's redirection would have created this file, so its absence shows that none ran.
  EXPECT_FALSE(platform::FileExists(got));
}

TEST_F(ShowURLTest, AnOpenerThatFailsOrCannotStartGivesOneBoxPerAttempt) {
  // The opener ends with a failure: the box comes once it has ended.
  const std::string got = folder.file("got");
  OpenerWritingTo(got, 3);
  platform::ShowURL(page);
  platform::ShowURL("https://www.orvanta.example/forum/");
  // Two openers may run side by side; counted before RunUntil handles the event of either one
  // ending.
  EXPECT_EQ(platform::RunningOpenersForTests(), 2);
  ASSERT_TRUE(RunUntil([&] { return messages.count() == 2; }));
  std::vector<std::string> texts = {messages.shown()[0].text, messages.shown()[1].text};
  // The openers may end in either order. Sorted, the text with the page comes before the one with
  // the https address, which the indexes below rely on.
  std::sort(texts.begin(), texts.end());
  EXPECT_NE(texts[0].find(page), std::string::npos) << texts[0];
  EXPECT_NE(texts[1].find("https://www.orvanta.example/forum/"), std::string::npos) << texts[1];
  ASSERT_TRUE(RunUntil(NoOpenerRuns));
  // Counted again after both have ended: a failed opener gives no second box.
  EXPECT_EQ(messages.count(), 2u);

  // No opener at all: at once.
  messages.clear();
  // A program that does not exist fails at the start itself, so the box is expected without
  // running the event loop.
  platform::SetBrowserCommandForTests({folder.file("no-such-opener")});
  platform::ShowURL(page);
  ASSERT_EQ(messages.count(), 1u);
  EXPECT_NE(messages.last().text.find(page), std::string::npos);
  ASSERT_TRUE(RunUntil(NoOpenerRuns));
  EXPECT_EQ(messages.count(), 1u);
}

TEST_F(ShowURLTest, TestsOpenWithTheirOwnFunctionAndMayMakeItFail) {
  tqtest::URLRecorder urls;
  platform::ShowURL("https://example.org/help");
  EXPECT_EQ(messages.count(), 0u);
  // From here the recorder still notes each address but reports that opening it failed.
  urls.fail = true;
  platform::ShowURL("https://example.org/help");
  platform::ShowURL("help/quarrow.htm");
  // The replacement function gets the relative address just as it was passed, while the box
  // further down shows the location it resolves to.
  EXPECT_EQ(urls.urls, (std::vector<std::string>{"https://example.org/help",
                                                 "https://example.org/help", "help/quarrow.htm"}));
  ASSERT_EQ(messages.count(), 2u);
  EXPECT_NE(messages.shown()[0].text.find("https://example.org/help"), std::string::npos);
  EXPECT_NE(messages.shown()[1].text.find(PageLocation("help/quarrow.htm")), std::string::npos);
}

}  // namespace
