// The window tests' fixture: one reset of everything the program keeps between windows.
#include "tests/support/game/GameTest.h"

#include "core/PictureFamilies.h"
#include "core/TQL.h"
#include "core/modActions.h"
#include "core/modVars.h"
#include "games/Registry.h"
#include "launcher/frmMain.h"
#include "platform/base/Files.h"
#include "platform/base/Random.h"

namespace tqtest {

void ResetCore(std::uint64_t seed) {
  // The core's own reset comes first and the seeds last: the test random source is taken away
  // before SeedRnd, and modVars::XX gets the same seed, so both sequences start at a known point.
  TQL::ResetToStart();
  frmMain::SetHarmonicKeySource({});
  platform::SetRndSourceForTests({});
  platform::SeedRnd(seed);
  modVars::XX.Seed(seed);
}

void ExpectPicturesFit(platform::Window& w) {
  for (platform::Control* c : w.Controls()) {
    auto* canvas = dynamic_cast<platform::Canvas*>(c);
    // Other controls and canvases without a backdrop are passed over, so a window without pictures
    // passes.
    if (!canvas || canvas->Backdrop().IsNull()) continue;
    const platform::Picture& p = canvas->Backdrop();
    SCOPED_TRACE(p.Name());
    EXPECT_FALSE(p.Missing());
    EXPECT_EQ(p.Width(), canvas->Width());
    EXPECT_EQ(p.Height(), canvas->Height());
  }
}

void GameTest::SetUp() {
  ResetUi();
  ResetCore();
  TQL::Event_Open();
  // The seed ResetCore has just given is gone after Event_Open, hence the second seeding with the
  // same default of 1.
  modVars::XX.Seed(1);       // start-up makes the generator afresh
  modVars::bStarter = true;  // the splash has been and gone, as whenever a game runs
  PictureFamilies::Register();
  RegisterAllGames();
  modActions::SetQuitter([this] { ++quits; });
}

void GameTest::TearDown() {
  ResetUi();
  ResetCore();
  RegisterAllGames();
}

void GameTest::ExpectHelpItemOpensShippedPage(platform::MenuItem& item, URLRecorder& urls,
                                              const std::string& ending) {
  const std::size_t asked = urls.urls.size();
  ChooseMenu(item);
  // Stops here when nothing was recorded, since back() below needs an entry.
  ASSERT_EQ(urls.urls.size(), asked + 1);
  const std::string shipped = ProgramPageLocation(urls.urls.back());
  // The slash makes the whole file name count: "help.html" does not match a page called
  // "oldhelp.html".
  EXPECT_TRUE(shipped.ends_with("/" + ending)) << shipped;
  EXPECT_TRUE(platform::FileExists(shipped)) << shipped;
  urls.fail = true;
  const std::size_t before = messages.count();
  // Two attempts show that the first failure does not silence the next. With 3 boxes before, the
  // count must be 4 and then 5.
  for (std::size_t attempt = 1; attempt <= 2; ++attempt) {
    ChooseMenu(item);
    ASSERT_EQ(messages.count(), before + attempt);
    EXPECT_NE(messages.last().text.find(platform::PageLocation(urls.urls.back())),
              std::string::npos)
        << messages.last().text;
  }
  urls.fail = false;
}

}  // namespace tqtest
