// The four dialogs of the street game: statistics, starting level, pitch choice, high scores.
#include <gtest/gtest.h>

#include <set>

#include "core/modInputOutput.h"
#include "games/street/dlgStrazzoLevel.h"
#include "games/street/dlgStrazzoPitchCx.h"
#include "games/street/dlgStrazzoScores.h"
#include "games/street/dlgStrazzoStats.h"
#include "platform/base/Array.h"
#include "platform/base/Date.h"
#include "platform/base/Format.h"
#include "tests/games/street/Fixture.h"

namespace {

double Day(int d, int hour = 12) {
  return platform::Date(2025, 3, d, hour).TotalSeconds();
}

// Records games straight into the statistics file: pitch class, date, misses, false alarms,
// right answers.
void Record(std::initializer_list<platform::Array<double, 5>> games) {
  for (const auto& g : games) {
    modVars::iStzCurrentPitch = static_cast<int>(g[0]);
    modScores::iStzStatShot = {static_cast<int>(g[2]), static_cast<int>(g[3]),
                               static_cast<int>(g[4])};
    platform::SetNowSource([d = g[1]] { return d; });
    modInputOutput::IOPitchStats(true);
  }
  platform::SetNowSource({});
  modVars::iStzCurrentPitch = 0;
}

platform::Array<int, 4> Heights(const dlgStrazzoStats& d) {
  return {d.recStat[0]->Height(), d.recStat[1]->Height(), d.recStat[3]->Height(),
          d.recStat[2]->Height()};
}
platform::Array<std::string, 4> Shares(const dlgStrazzoStats& d) {
  return {d.lblStat[0]->Text(), d.lblStat[1]->Text(), d.lblStat[3]->Text(), d.lblStat[2]->Text()};
}

}  // namespace

TEST_F(StreetTest, TheStatisticsDialogShowsThePeriodsSharesAsBars) {
  Record({{0, Day(3), 3, 1, 36},
          {2, Day(4), 1, 2, 0},
          {2, Day(4, 15), 0, 0, 5},
          {2, Day(6), 71, 0, 29},
          {2, Day(9), 0, 0, 0},
          {3, Day(9), 2000000000, -1999999999, 5},
          {7, Day(1), 0, 0, 5},
          {7, Day(2), 0, 0, 5},
          {7, Day(3), 0, 0, 5},
          {7, Day(5), 0, 0, 5}});
  frmStrazzo& w = Open();
  modVars::iStzCurrentPitch = 5;
  tqtest::DialogResponder dialogs;
  dialogs.NextAs<dlgStrazzoStats>([&](dlgStrazzoStats& d) {
    EXPECT_EQ(d.Title(), "Absolute Pitch Strazzo Statistics");
    tqtest::ExpectPicturesFit(d);
    // It opens on C whatever the game plays: 3 misses, 1 false alarm, 36 right.
    EXPECT_EQ(d.iPitchShowing, 0);
    EXPECT_TRUE(Shows(d.cnvEgg, "imgEgg00Up"));
    EXPECT_EQ(d.lblGameQty->Text(), "1");
    EXPECT_EQ(Shares(d), (platform::Array<std::string, 4>{"75%", "25%", "10%", "90%"}));
    EXPECT_EQ(Heights(d), (platform::Array<int, 4>{150, 50, 20, 180}));
    EXPECT_EQ(d.recStat[0]->Top(), 197);
    EXPECT_EQ(d.lblStat[0]->Top(), 172);
    EXPECT_EQ(d.recStat[2]->Top(), 167);
    EXPECT_EQ(d.lblStat[2]->Top(), 142);
    // Left from C wraps to B, which has no games: no bars, the tags stay.
    tqtest::Click(*d.cnvArrow[0]);
    EXPECT_EQ(d.iPitchShowing, 11);
    EXPECT_EQ(d.lblGameQty->Text(), "0");
    EXPECT_FALSE(d.recStat[0]->Visible());
    EXPECT_TRUE(d.lblStatTag[0]->Visible());
    tqtest::Click(*d.cnvArrow[1]);
    tqtest::Click(*d.cnvArrow[1]);
    tqtest::Click(*d.cnvArrow[1]);
    ASSERT_EQ(d.iPitchShowing, 2);
    // D: three days, oldest first; every game of the period counts, one without answers too.
    ASSERT_EQ(d.lstDait[0]->ListCount(), 3);
    EXPECT_EQ(d.lstDait[1]->ListIndex(), 2);
    EXPECT_EQ(d.lstDait[0]->List(0), platform::Date::FromTotalSeconds(Day(4)).ShortDate());
    EXPECT_EQ(d.lblGameQty->Text(), "4");
    // One day only: misses 1 and false alarms 2; 5 right of 8.
    d.lstDait[1]->SetListIndex(0);  // as the player chooses it
    EXPECT_EQ(d.lblGameQty->Text(), "2");
    EXPECT_EQ(Shares(d), (platform::Array<std::string, 4>{"33%", "66%", "38%", "62%"}));
    // The first day after the last moves the last along.
    d.lstDait[0]->SetListIndex(1);  // as the player chooses it
    EXPECT_EQ(d.lstDait[1]->ListIndex(), 1);
    EXPECT_EQ(d.lblGameQty->Text(), "1");
    // 29 right of 100: 0.29 x 100 falls just below 29.
    EXPECT_EQ(Shares(d), (platform::Array<std::string, 4>{"100%", "0%", "72%", "28%"}));
    // A day whose games hold no answers at all divides by nothing.
    d.lstDait[1]->SetListIndex(2);  // as the player chooses it
    d.lstDait[0]->SetListIndex(2);  // as the player chooses it
    EXPECT_EQ(d.lblGameQty->Text(), "1");
    EXPECT_EQ(Shares(d), (platform::Array<std::string, 4>{"0%", "0%", "0%", "0%"}));
    // D#: a damaged record's negative count counts as none; the shares stay whole percents.
    d.IncrementPitch(1);
    EXPECT_EQ(Shares(d), (platform::Array<std::string, 4>{"100%", "0%", "100%", "0%"}));
    EXPECT_EQ(Heights(d), (platform::Array<int, 4>{200, 0, 200, 0}));
    // G has more games than D: D's lists held none of them.
    d.IncrementPitch(4);
    EXPECT_EQ(d.lstDait[0]->ListCount(), 4);
    EXPECT_EQ(d.lblGameQty->Text(), "4");
    EXPECT_EQ(Shares(d), (platform::Array<std::string, 4>{"0%", "0%", "0%", "100%"}));
    EXPECT_EQ(d.recStat[0]->Top(), 347);
    EXPECT_EQ(d.lblStat[0]->Top(), 322);
    // The close button acts only when released on it; Escape closes too.
    tqtest::Press(*d.cnvCancel, 5, 5);
    tqtest::Release(-20, 5);
    EXPECT_FALSE(d.IsClosed());
    EXPECT_TRUE(Shows(d.cnvCancel, "imgEggOff"));
    Type(d, platform::key::Escape);
    EXPECT_TRUE(d.IsClosed());
  });
  tqtest::TypeShortcut(w, "Cmd+T");
  EXPECT_EQ(dialogs.Shown(), 1);
  EXPECT_EQ(messages.count(), 0u);
}

TEST_F(StreetTest, TheLevelDialogTakesArrowsAndTypedRoadsUpToTheHighest) {
  struct {
    int top, level;
    const char* keys;
    std::vector<int> levels;  // after each key
  } cases[] = {
      {30, 7, "124", {1, 12, 12}}, {12, 1, "123", {1, 12, 3}},
      {50, 1, "2^5", {2, 3, 5}},  // ^: the up arrow
      {1, 1, "29", {1, 1}},        {9, 1, "05", {1, 5}},
  };
  for (const auto& c : cases) {
    modScores::iStzLevels[0] = c.top;
    modVars::iStzCurrentLevel = c.level;
    dlgStrazzoLevel& d = platform::Implicit<dlgStrazzoLevel>::Get();
    d.Show();
    std::vector<int> got;
    for (const char* k = c.keys; *k; ++k) {
      if (*k == '^')
        Type(d, platform::key::Up);
      else
        Type(d, std::string(1, *k));
      got.push_back(d.iNewLvl);
    }
    EXPECT_EQ(got, c.levels) << c.keys;
    d.Close();
    platform::FlushGraveyard();
  }
}

TEST_F(StreetTest, AcceptingAnotherLevelEndsTheGameAndClearsTheChicks) {
  modScores::iStzLevels[0] = 21;
  modScores::iStzChix[0] = 7;
  modInputOutput::IOPitchScores(true);
  modVars::iStzCurrentLevel = 1;
  frmStrazzo& w = Open();
  StartGame(w);
  tqtest::DialogResponder dialogs;
  dialogs.NextAs<dlgStrazzoLevel>([&](dlgStrazzoLevel& d) {
    tqtest::ExpectPicturesFit(d);
    EXPECT_TRUE(Shows(d.cnvArrowLvl[0], "imgArrowLeftYOff"));
    EXPECT_EQ(d.cnvNumGn[0]->Left(), 92);
    EXPECT_EQ(d.cnvThs->Left(), 105);
    EXPECT_EQ(d.cnvStz->Left(), 152);
    Type(d, "5");
    EXPECT_TRUE(Shows(d.cnvArrowLvl[0], "imgArrowLeftYUp"));
    tqtest::Click(*d.cnvArrowLvl[1]);
    tqtest::Click(*d.cnvArrowLvl[1]);
    tqtest::Click(*d.cnvArrowLvl[0]);
    EXPECT_EQ(d.iNewLvl, 6);
    Type(d, "1");
    Type(d, "2");
    EXPECT_EQ(d.iNewLvl, 12);
    EXPECT_EQ(d.cnvNumGn[0]->Left(), 81);
    EXPECT_EQ(d.cnvNumGn[1]->Left(), 94);
    EXPECT_EQ(d.cnvThs->Left(), 116);
    EXPECT_EQ(d.cnvStz->Left(), 163);
    Type(d, platform::key::Return);  // Return does not accept
    EXPECT_FALSE(d.IsClosed());
    Type(d, platform::key::Enter);  // the keypad's Enter does
    EXPECT_TRUE(d.IsClosed());
  });
  tqtest::ChooseMenu(*w.mnuStzLvl);
  EXPECT_EQ(modVars::iStzCurrentLevel, 12);
  EXPECT_FALSE(w.bStzGameOn);
  EXPECT_EQ(modScores::iStzChix[0], 0);
  EXPECT_EQ(modScores::iStzLevels[0], 21);
  EXPECT_TRUE(Shows(w.cnvNumGn[1], "imgGn2"));
  // Cancelled, or the same level accepted: nothing changes, the game goes on.
  StartGame(w);
  modScores::iStzChix[0] = 3;
  dialogs.NextAs<dlgStrazzoLevel>([](dlgStrazzoLevel& d) { Type(d, platform::key::Escape); });
  dialogs.NextAs<dlgStrazzoLevel>([](dlgStrazzoLevel& d) { tqtest::Click(*d.cnvPitchEgg[1]); });
  dialogs.NextAs<dlgStrazzoLevel>([](dlgStrazzoLevel& d) { tqtest::Click(*d.cnvPitchEgg[0]); });
  for (int k = 0; k < 3; ++k) tqtest::ChooseMenu(*w.mnuStzLvl);
  EXPECT_TRUE(w.bStzGameOn);
  EXPECT_EQ(modScores::iStzChix[0], 3);
}

TEST_F(StreetTest, ThePitchChoiceOpensPitchesByTheLevelsReached) {
  struct {
    platform::Array<int, 12> levels;
    std::vector<int> open;
  } cases[] = {
      {{1}, {0}},
      {{99}, {0}},
      {{100}, {0, 2, 4, 5, 7, 9, 11}},
      {{100, 0, 99, 0, 99, 99, 0, 99, 0, 99, 0, 99}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
      {{100, 0, 99, 0, 98, 99, 3, 99, 0, 99, 0, 99}, {0, 2, 4, 5, 6, 7, 9, 11}},
  };
  frmStrazzo& w = Open();
  for (const auto& c : cases) {
    modScores::iStzLevels = c.levels;
    dlgStrazzoPitchCx& d = platform::Implicit<dlgStrazzoPitchCx>::Get();
    d.Show();
    std::vector<int> open;
    for (int i = 0; i < 12; ++i) {
      const bool off = Shows(d.cnvPitchCx[i], "imgEggOff");
      EXPECT_EQ(off, d.Locked(i));
      if (!off) open.push_back(i);
    }
    EXPECT_EQ(open, c.open);
    d.Close();
    platform::FlushGraveyard();
  }
  // Hover, a press released outside, and the choice of a pitch never played.
  modScores::iStzLevels = {100};
  tqtest::DialogResponder dialogs;
  dialogs.NextAs<dlgStrazzoPitchCx>([&](dlgStrazzoPitchCx& d) {
    tqtest::Enter(*d.cnvPitchCx[4]);
    EXPECT_EQ(d.lblHighLvl->Text(), "Furthest Road = 0");
    tqtest::Leave(*d.cnvPitchCx[4]);
    EXPECT_EQ(d.lblHighLvl->Text(), "");
    tqtest::Enter(*d.cnvPitchCx[1]);  // locked: no text
    EXPECT_EQ(d.lblHighLvl->Text(), "");
    tqtest::Click(*d.cnvPitchCx[1]);
    EXPECT_FALSE(d.IsClosed());
    tqtest::Press(*d.cnvPitchCx[4], 5, 5);
    tqtest::Release(60, 5);
    EXPECT_TRUE(Shows(d.cnvPitchCx[4], "imgEgg04Up"));
    EXPECT_FALSE(d.IsClosed());
    tqtest::Click(*d.cnvPitchCx[4]);
  });
  tqtest::ChooseMenu(*w.mnuStzPitchCx);
  EXPECT_EQ(modVars::iStzCurrentPitch, 4);
  EXPECT_EQ(modScores::iStzLevels[4], 1);
  EXPECT_EQ(modVars::iStzCurrentLevel, 1);
  EXPECT_TRUE(Shows(w.cnvStz, "imgStz4"));
  // A pitch now played is a candidate of the random draw.
  std::set<int> drawn;
  modVars::bStzPitchRand = true;
  for (int k = 0; k < 100; ++k) {
    w.GiveRandPitch();
    drawn.insert(modVars::iStzCurrentPitch);
  }
  EXPECT_EQ(drawn, (std::set<int>{0, 4}));
}

TEST_F(StreetTest, TheHighScoreDialogShowsTheTableOfThePitchOrOfRandomPlay) {
  auto& c = modScores::dStzTop[3];
  c[0] = {Day(2), 12345, 14};
  c[1] = {Day(3), 536, 9};
  c[2] = {Day(4), 20, 1};
  modScores::dStzTop[12][0] = {Day(5), 777, 3};
  modVars::iStzCurrentPitch = 3;
  modScores::iStzLevels[3] = 1;
  frmStrazzo& w = Open();
  tqtest::DialogResponder dialogs;
  dialogs.NextAs<dlgStrazzoScores>([&](dlgStrazzoScores& d) {
    EXPECT_EQ(d.Title(), "Absolute Pitch Strazzo High Scores");
    tqtest::ExpectPicturesFit(d);
    EXPECT_EQ(d.lblSkor[0]->Text(), "12,345");
    EXPECT_EQ(d.lblSkor[1]->Text(), "536");
    EXPECT_EQ(d.lblDistance[0]->Text(), "14");
    EXPECT_EQ(d.lblDates[2]->Text(), platform::Date::FromTotalSeconds(Day(4)).ShortDate());
    for (std::size_t i = 3; i < 10; ++i) {
      EXPECT_EQ(d.lblDates[i]->Text(), "");
      EXPECT_EQ(d.lblSkor[i]->Text(), "");
    }
    for (auto* egg : d.cnvShowy) EXPECT_TRUE(Shows(egg, "imgEgg03Up"));
    tqtest::Press(*d.cnvOK, 5, 5);
    tqtest::Release(-30, 5);
    EXPECT_FALSE(d.IsClosed());
    EXPECT_TRUE(Shows(d.cnvOK, "imgButGoUp"));
    tqtest::Click(*d.cnvOK);
  });
  dialogs.NextAs<dlgStrazzoScores>([&](dlgStrazzoScores& d) {
    EXPECT_EQ(d.lblSkor[0]->Text(), "777");
    EXPECT_EQ(d.lblSkor[1]->Text(), "");
    tqtest::Click(*d.cnvOK);
  });
  tqtest::TypeShortcut(w, "Cmd+S");
  modVars::bStzPitchRand = true;
  StartGame(w);  // during a game too
  tqtest::TypeShortcut(w, "Cmd+S");
  EXPECT_EQ(dialogs.Shown(), 2);
  EXPECT_TRUE(w.bStzGameOn);
}
