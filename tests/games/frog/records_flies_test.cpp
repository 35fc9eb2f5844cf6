// Game records and the top ten, flies and the Super Fly Challenge, the starting distance and
// the high-score dialog; the records file and the levels file byte by byte.
#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "core/modScores.h"
#include "games/frog/dlgChordScores.h"
#include "platform/base/Array.h"
#include "platform/base/Date.h"
#include "platform/base/Format.h"
#include "tests/games/frog/Fixture.h"

namespace {

constexpr double kNow = 3.8e9;  // a fixed "now", seconds since 1904

void PutDouble(std::vector<std::uint8_t>& out, double v) {
  std::uint64_t bits;
  std::memcpy(&bits, &v, 8);
  for (int i = 7; i >= 0; --i) out.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
}

void PutInt32(std::vector<std::uint8_t>& out, std::int32_t v) {
  for (int i = 3; i >= 0; --i)
    out.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i)));
}

// One record as the file holds it: 153 big-endian Doubles.
std::vector<std::uint8_t> RecordBytes(double date, double score, double distance,
                                      const std::vector<platform::Array<int, 3>>& answers,
                                      std::size_t first) {
  std::vector<std::uint8_t> out;
  PutDouble(out, date);
  PutDouble(out, score);
  PutDouble(out, distance);
  for (std::size_t j = 0; j < 3; ++j)
    for (std::size_t q = 0; q < 50; ++q) PutDouble(out, answers[first + q][j]);
  return out;
}

std::vector<std::uint8_t> EmptyRecord() {
  return std::vector<std::uint8_t>(153 * 8, 0);
}

std::vector<std::uint8_t> LevelsBytes() {
  std::vector<std::uint8_t> out;
  PutInt32(out, modVars::iChordFlyCount);
  PutInt32(out, modVars::iChordLevel);
  for (const auto& row : modScores::iChordTop)
    for (double v : row) PutDouble(out, v);
  return out;
}

std::vector<std::uint8_t> Join(std::initializer_list<std::vector<std::uint8_t>> parts) {
  std::vector<std::uint8_t> out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

class RecordsTest : public FrogTest {
 protected:
  void SetUp() override {
    FrogTest::SetUp();
    platform::SetNowSource([] { return kNow; });
  }
  void TearDown() override {
    platform::SetNowSource({});
    FrogTest::TearDown();
  }
  // Plays a whole game from Next (or from the running challenge), answering wrong at the
  // hops given (counted from 0).
  void Play(frmFrundle& w, const std::set<int>& wrong = {}) {
    if (!w.bGameOn) tqtest::Click(*w.cnvNext);
    const int hops = w.iHopsToGo;
    for (int hop = 0; hop < hops; ++hop) {
      ASSERT_TRUE(NextQuestion(w)) << hop;
      if (wrong.count(hop))
        ClickChord(w, w.KordPlaying[4] == 0 ? 1 : 0);
      else
        ClickRight(w);
    }
    ASSERT_TRUE(Settle(w));
    ASSERT_FALSE(w.bGameOn);
  }
  static const std::string kStats, kLevs;
};

const std::string RecordsTest::kStats = "TQLFrundleStats";
const std::string RecordsTest::kLevs = "TQLFrundleLevs";

}  // namespace

TEST_F(RecordsTest, EachGameIsAppendedOnceAndTheLevelsFileRewritten) {
  modVars::iChordLevel = 1;
  frmFrundle& w = Open();
  EXPECT_EQ(prefs.read(kStats), EmptyRecord());  // a new file begins with the empty record
  Play(w, {3, 10});
  const auto first = w.KordAnswers;
  const double score1 = w.iPlayerScore, distance1 = w.iCurrentDistance;
  ASSERT_EQ(modScores::dChordStats.size(), 1u);  // the empty record 0 is filled in memory
  EXPECT_EQ(prefs.read(kStats),
            Join({EmptyRecord(), RecordBytes(kNow, score1, distance1, first, 0)}));
  // Two wrong answers on chords up to level 2 still earn a fly; the levels file holds it.
  EXPECT_EQ(modVars::iChordFlyCount, 1);
  EXPECT_EQ(modScores::iChordTop[0][1], score1);
  EXPECT_EQ(prefs.read(kLevs), LevelsBytes());
  EXPECT_EQ(prefs.read(kLevs).size(), 248u);
  Play(w, {0, 1, 2});
  ASSERT_EQ(modScores::dChordStats.size(), 2u);
  EXPECT_EQ(prefs.read(kStats),
            Join({EmptyRecord(), RecordBytes(kNow, score1, distance1, first, 0),
                  RecordBytes(kNow, w.iPlayerScore, w.iCurrentDistance, w.KordAnswers, 0)}));
  EXPECT_EQ(modVars::iChordFlyCount, 1);  // three wrong answers: no fly
  EXPECT_EQ(prefs.read(kLevs), LevelsBytes());
}

TEST_F(RecordsTest, AGameBelowTheUnlockedLevelEarnsNoFly) {
  modVars::iChordLevel = 8;
  modVars::ChordRememberLevel = true;
  modVars::iChordLevelChoice = 0;
  frmFrundle& w = Open();
  Play(w);
  EXPECT_LT(w.ActualLevel(), 8);
  EXPECT_EQ(modVars::iChordFlyCount, 0);
}

TEST_F(RecordsTest, TheTwentyFourthFlyBringsTheBigBug) {
  modVars::iChordFlyCount = 23;
  frmFrundle& w = Open();
  for (int i = 0; i < 23; ++i) EXPECT_TRUE(w.cnvFly[i]->Visible());
  EXPECT_FALSE(w.cnvFly[23]->Visible());
  EXPECT_FALSE(w.cnvBigBug->Visible());
  Play(w);
  EXPECT_EQ(modVars::iChordFlyCount, 24);
  for (auto* f : w.cnvFly) EXPECT_FALSE(f->Visible());
  EXPECT_TRUE(w.cnvBigBug->Visible());
  Play(w);
  EXPECT_EQ(modVars::iChordFlyCount, 24);
}

TEST_F(RecordsTest, ScoresEnterTheTopTenOnlyAboveTheTenthAndEqualScoresKeepTheirOrder) {
  frmFrundle& w = Open();
  for (std::size_t i = 0; i < 10; ++i)
    modScores::iChordTop[i] = {double(i + 1), 1000.0 - 100 * i, 7};
  auto& rec = modScores::dChordStats.back();
  rec[0] = {};
  rec[0][0] = 42;
  rec[0][1] = 100;  // equal to the tenth: stays out
  rec[0][2] = 3;
  w.CheckNewHigh();
  EXPECT_EQ(modScores::iChordTop[9][0], 10);
  rec[0][1] = 700;  // equal to rank 3: placed after it; the old tenth drops out
  w.CheckNewHigh();
  EXPECT_EQ(modScores::iChordTop[3][1], 700);
  EXPECT_EQ(modScores::iChordTop[3][0], 4);
  EXPECT_EQ(modScores::iChordTop[4][0], 42);
  EXPECT_EQ(modScores::iChordTop[4][2], 3);
  EXPECT_EQ(modScores::iChordTop[9][1], 200);
}

TEST_F(RecordsTest, AChallengePassedWithTwoErrorsRaisesTheLevelAndIsStoredOnce) {
  modVars::iChordFlyCount = 24;
  frmFrundle& w = Open();
  ASSERT_TRUE(w.cnvBigBug->Visible());
  messages.Answer(platform::mb::OK);
  tqtest::Click(*w.cnvBigBug);
  ASSERT_EQ(messages.count(), 1u);
  EXPECT_EQ(messages.last().text, "Are you ready to begin the Super Fly Challenge?");
  EXPECT_EQ(messages.last().title, "Frundle");
  EXPECT_EQ(messages.last().icon, platform::MsgIcon::Question);
  ASSERT_TRUE(w.bChallengeOn);
  EXPECT_EQ(w.lblScore->Text(), "Challenge");
  EXPECT_EQ(w.iHopsToGo, 100);
  EXPECT_EQ(w.iCurrentDistance, 2);
  Play(w, {5, 70});
  ASSERT_EQ(messages.count(), 2u);
  EXPECT_EQ(messages.last().text, "Congratulations!\n\nYou may now begin your game at 2 meters.");
  EXPECT_EQ(modVars::iChordLevel, 1);
  EXPECT_EQ(modVars::iChordFlyCount, 0);
  EXPECT_FALSE(w.cnvBigBug->Visible());
  EXPECT_FALSE(w.bChallengeOn);
  EXPECT_EQ(w.iCurrentDistance, 2);  // no metres gained
  // Two records of the challenge, after the empty record 0 which stays empty.
  ASSERT_EQ(modScores::dChordStats.size(), 3u);
  EXPECT_EQ(prefs.read(kStats), Join({EmptyRecord(), RecordBytes(kNow, 0, 2, w.KordAnswers, 0),
                                      RecordBytes(kNow, 0, 2, w.KordAnswers, 50)}));
  EXPECT_EQ(prefs.read(kLevs), LevelsBytes());
  EXPECT_EQ(modScores::iChordTop[0][1], 0);  // a challenge never enters the top ten
}

TEST_F(RecordsTest, AChallengeFailedWithThreeErrorsChangesNothingButItsRecords) {
  modVars::iChordFlyCount = 24;
  modVars::iChordLevel = 2;
  frmFrundle& w = Open();
  messages.Answer(platform::mb::OK);
  tqtest::Click(*w.cnvBigBug);
  Play(w, {0, 40, 99});
  EXPECT_EQ(messages.last().text, "You got 122.\nYou need 123.\n\nTry again soon!");
  EXPECT_EQ(modVars::iChordLevel, 2);
  EXPECT_EQ(modVars::iChordFlyCount, 24);
  EXPECT_TRUE(w.cnvBigBug->Visible());
  EXPECT_EQ(prefs.read(kStats).size(), 3u * 153 * 8);
  EXPECT_EQ(prefs.read(kLevs), LevelsBytes());
  // Cancel at the question starts nothing.
  messages.Answer(platform::mb::Cancel);
  tqtest::Click(*w.cnvBigBug);
  EXPECT_FALSE(w.bGameOn);
}

// The big bug takes clicks during a game too: the challenge replaces the game mid-hop, which
// leaves no record, and the frog starts afresh from the shore.
TEST_F(RecordsTest, AChallengeStartedDuringAGameReplacesItMidHop) {
  modVars::iChordFlyCount = 24;
  frmFrundle& w = Open();
  tqtest::Click(*w.cnvNext);
  ASSERT_TRUE(NextQuestion(w));
  ClickRight(w);
  clock.Advance(300);  // the frog in the air
  messages.Answer(platform::mb::OK);
  tqtest::Click(*w.cnvBigBug);
  ASSERT_TRUE(w.bChallengeOn);
  EXPECT_EQ(w.iHopsToGo, 100);
  clock.Advance(600);
  EXPECT_EQ(w.iFrogPosition, 0);
  EXPECT_EQ(w.cnvFrog->Left(), 32);
  EXPECT_EQ(w.cnvFrog->Top(), 146);
  EXPECT_TRUE(w.Aktive());
  EXPECT_EQ(modScores::dChordStats.size(), 1u);
  EXPECT_EQ(modScores::dChordStats[0][0][0], 0);
  EXPECT_EQ(prefs.read(kStats), EmptyRecord());
}

// Fault mended: the unlocked level stops where the chord table can serve its games.
TEST_F(RecordsTest, APassAtTheTopLevelRaisesItNoFurther) {
  modVars::iChordLevel = 70;
  frmFrundle& w = Open();
  w.bChallengeOn = true;
  w.NewChordGame();
  w.KordAnswers.assign(100, {0, 0, 0});
  w.bPitchAnswers.fill(true);
  w.ChallengeFinish();
  EXPECT_EQ(modVars::iChordLevel, 70);
  EXPECT_EQ(messages.last().text, "Congratulations!\n\nYou may now begin your game at 140 meters.");
  // A level beyond the table in memory still shows only the table's tiles.
  modVars::iChordLevel = 90;
  modVars::ChordRememberLevel = false;
  w.bGameOn = false;
  w.ChordLevelSet(0);
  EXPECT_TRUE(w.cnvAnswer->Backdrop() == w.welChord[74].Image());
}

TEST_F(RecordsTest, TheSelectorStepsWithinZeroAndTheUnlockedLevel) {
  modVars::iChordLevel = 3;
  modVars::ChordRememberLevel = true;
  modVars::iChordLevelChoice = 2;
  frmFrundle& w = Open();
  tqtest::ChooseMenu(*w.mnuChordLevel);
  EXPECT_TRUE(w.cnvLevelArrow[0]->Visible());
  EXPECT_TRUE(w.cnvAnswer->Backdrop() == w.welChord[2].Image());
  EXPECT_EQ(modVars::iChordLevelChoice, 2);
  auto shows = [&](int i, const char* name) {
    return w.cnvLevelArrow[i]->Backdrop() == platform::Picture::Named(name);
  };
  tqtest::Click(*w.cnvLevelArrow[1]);
  EXPECT_EQ(modVars::iChordLevelChoice, 3);
  EXPECT_TRUE(shows(1, "imgCArrowRtOff"));
  tqtest::Click(*w.cnvLevelArrow[1]);  // refused at the top
  EXPECT_EQ(modVars::iChordLevelChoice, 3);
  for (int i = 0; i < 3; ++i) tqtest::Click(*w.cnvLevelArrow[0]);
  EXPECT_EQ(modVars::iChordLevelChoice, 0);
  EXPECT_TRUE(shows(0, "imgCArrowLtOff"));
  EXPECT_TRUE(w.cnvAnswer->Backdrop() == w.welChord[0].Image());
  // With the choice switched off the arrows step from the unlocked level.
  tqtest::ChooseMenu(*w.mnuLevelRecall);
  EXPECT_FALSE(modVars::ChordRememberLevel);
  EXPECT_FALSE(w.mnuLevelRecall->Checked());
  tqtest::ChooseMenu(*w.mnuChordLevel);  // opens on the unlocked level
  EXPECT_TRUE(w.cnvAnswer->Backdrop() == w.welChord[3].Image());
  tqtest::Click(*w.cnvLevelArrow[0]);
  EXPECT_EQ(modVars::iChordLevelChoice, 2);
  // A new game starts at the unlocked level and hides the arrows.
  tqtest::Click(*w.cnvNext);
  EXPECT_EQ(w.iCurrentDistance, 6);
  EXPECT_FALSE(w.cnvLevelArrow[0]->Visible());
  tqtest::ChooseMenu(*w.mnuChordLevel);
  EXPECT_EQ(messages.last().text,
            "Please finish your game\nbefore changing the starting distance.");
}

// Fault mended: the chosen distance lives in the shared preferences while the unlocked level
// is each player's own, so another player's choice starts no game beyond this player's level.
TEST_F(RecordsTest, AChoiceAboveTheUnlockedLevelStartsAtTheUnlockedLevel) {
  modVars::iChordLevel = 1;
  modVars::ChordRememberLevel = true;
  modVars::iChordLevelChoice = 4;
  frmFrundle& w = Open();
  tqtest::Click(*w.cnvNext);
  EXPECT_EQ(w.iCurrentDistance, 2);
  EXPECT_EQ(w.ActualLevel(), 1);
  EXPECT_EQ(modVars::iChordLevelChoice, 4);  // the stored choice itself is kept
}

TEST_F(RecordsTest, WithNothingUnlockedTheStartingDistanceExplainsTheChallenge) {
  frmFrundle& w = Open();
  tqtest::ChooseMenu(*w.mnuChordLevel);
  EXPECT_EQ(messages.last().text,
            "You must complete a Super Fly Challenge\nbefore starting at a greater "
            "distance.\n\nYou need 24 more flies!");
  EXPECT_FALSE(w.cnvLevelArrow[0]->Visible());
  modVars::iChordFlyCount = 24;
  tqtest::ChooseMenu(*w.mnuChordLevel);
  EXPECT_EQ(messages.last().text,
            "You must complete a Super Fly Challenge\nbefore starting at a greater distance.");
}

TEST_F(RecordsTest, TheHighScoreDialogShowsTheTopTen) {
  modVars::iChordLevel = 4;
  frmFrundle& w = Open();
  modScores::iChordTop[0] = {platform::Date(2024, 3, 5).TotalSeconds(), 2500, 42};
  modScores::iChordTop[1] = {0, -1, 0};
  tqtest::DialogResponder dialogs;
  bool seen = false;
  dialogs.NextAs<dlgChordScores>([&](dlgChordScores& d) {
    seen = true;
    EXPECT_EQ(d.Title(), "Frundle High Scores");
    EXPECT_EQ(d.lblSkor[0]->Text(), "2,500");
    EXPECT_EQ(d.lblDistance[0]->Text(), "42 m");
    EXPECT_EQ(d.lblDates[0]->Text(), platform::Date(2024, 3, 5).ShortDate());
    EXPECT_EQ(d.lblDates[1]->Text(), "");
    EXPECT_EQ(d.lblSkor[1]->Text(), "");
    EXPECT_EQ(d.lblDistance[1]->Text(), "");
    EXPECT_EQ(d.lblDates[2]->Text(), platform::Date().ShortDate());
    EXPECT_EQ(d.lblSkor[2]->Text(), platform::Format(0, "#,###,###"));
    EXPECT_EQ(d.lblDistance[2]->Text(), "0 m");
    EXPECT_TRUE(d.cnvShowy[0]->Backdrop() == w.welChord[4].Image());
    EXPECT_TRUE(d.cnvShowy[1]->Backdrop() == w.welChord[4].Image());
    tqtest::TypeKey(d, platform::key::Escape);  // only OK closes it
    EXPECT_FALSE(d.IsClosed());
    tqtest::Click(*d.cnvOK);
  });
  tqtest::ChooseMenu(*w.mnuChordScores);
  EXPECT_TRUE(seen);
  EXPECT_FALSE(platform::Implicit<dlgChordScores>::Exists());
  // Each command shows the dialog once, afresh, and one click on OK ends it.
  dialogs.NextAs<dlgChordScores>([&](dlgChordScores& d) { tqtest::Click(*d.cnvOK); });
  tqtest::ChooseMenu(*w.mnuChordScores);
  EXPECT_EQ(dialogs.Shown(), 2);
  EXPECT_EQ(dialogs.Unanswered(), 0);
  EXPECT_FALSE(platform::Implicit<dlgChordScores>::Exists());
}
