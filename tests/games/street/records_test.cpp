// The street game's stored records as a damaged file or a damaged value leaves them: a
// statistics file torn inside a record, dates and roads beyond any range.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "core/modInputOutput.h"
#include "games/street/dlgStrazzoScores.h"
#include "games/street/dlgStrazzoStats.h"
#include "platform/base/Date.h"
#include "tests/games/street/Fixture.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

double Day(int d) {
  return platform::Date(2025, 3, d, 12).TotalSeconds();
}

void Int32(Bytes& b, std::int32_t v) {
  for (int s = 24; s >= 0; s -= 8) b.push_back(static_cast<std::uint8_t>(v >> s));
}

// One record as the file holds it: pitch class, date, misses, false alarms, right answers.
Bytes Record(int pitch, double date, int m, int f, int c) {
  Bytes b;
  Int32(b, pitch);
  std::uint64_t bits = 0;
  std::memcpy(&bits, &date, sizeof bits);
  for (int s = 56; s >= 0; s -= 8) b.push_back(static_cast<std::uint8_t>(bits >> s));
  Int32(b, m);
  Int32(b, f);
  Int32(b, c);
  return b;
}

Bytes Join(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

}  // namespace

// A file torn inside its third record: the game that ends next takes that record's place on
// the 24-byte grid, the two whole records stay, and every record reads back as it was saved.
TEST_F(StreetTest, AGameIsAppendedAfterTheLastWholeRecordOfATornStatisticsFile) {
  const Bytes a = Record(2, Day(3), 1, 2, 27), b = Record(0, Day(4), 3, 0, 27);
  const Bytes c = Record(5, Day(5), 9, 9, 9);
  for (std::size_t torn : {1u, 10u, 23u}) {
    SCOPED_TRACE(torn);
    const Bytes tail(c.begin(), c.begin() + static_cast<std::ptrdiff_t>(torn));
    prefs.write("TQLStrazzoStats", Join({a, b, tail}));
    // A won game of six chicks, each across with its first GO: 30 right.
    modVars::bStzAnimOff = true;
    platform::SetNowSource([] { return Day(6); });
    frmStrazzo& w = Open();
    StartGame(w);
    for (int chick = 0; chick < 6; ++chick) {
      Go(w, 5);
      Settle(w);
    }
    platform::SetNowSource({});
    ASSERT_FALSE(w.bStzGameOn);
    EXPECT_EQ(prefs.read("TQLStrazzoStats"), Join({a, b, Record(0, Day(6), 0, 0, 30)}));
    ASSERT_TRUE(modInputOutput::IOPitchStats(false));
    const auto& st = modScores::dStzStats;
    EXPECT_EQ(st[2][0], (modScores::StzStatsSlot{Day(3), 1, 2, 27}));
    EXPECT_EQ(st[0][0], (modScores::StzStatsSlot{Day(4), 3, 0, 27}));
    EXPECT_EQ(st[0][1], (modScores::StzStatsSlot{Day(6), 0, 0, 30}));
    EXPECT_EQ(st[5][0][0], 0);  // the torn record is no game
    w.Close();
    platform::FlushGraveyard();
  }
  // A file that holds only a torn record holds no game.
  prefs.write("TQLStrazzoStats", Bytes(a.begin(), a.begin() + 12));
  EXPECT_FALSE(modInputOutput::IOPitchStats(false));
  EXPECT_EQ(modScores::dStzStats[2][0][0], 0);
}

// Dates far outside the calendar have texts that read as another day or none: they get no
// row and no period holds them, and they do not hide the games dated after them.
TEST_F(StreetTest, TheStatisticsDialogGivesDamagedDatesNoRow) {
  prefs.write("TQLStrazzoStats", Join({Record(0, -1e300, 5, 5, 5), Record(0, Day(3), 1, 0, 4),
                                       Record(0, 1e300, 5, 5, 5), Record(0, 1e18, 5, 5, 5),
                                       Record(0, Day(4), 0, 1, 4)}));
  frmStrazzo& w = Open();
  tqtest::DialogResponder dialogs;
  dialogs.NextAs<dlgStrazzoStats>([&](dlgStrazzoStats& d) {
    ASSERT_EQ(d.lstDait[0]->ListCount(), 2);
    EXPECT_EQ(d.lstDait[0]->List(0), platform::Date::FromTotalSeconds(Day(3)).ShortDate());
    EXPECT_EQ(d.lstDait[1]->List(1), platform::Date::FromTotalSeconds(Day(4)).ShortDate());
    EXPECT_EQ(d.lblGameQty->Text(), "2");
    EXPECT_EQ(d.lblStat[0]->Text(), "50%");
    EXPECT_EQ(d.lblStat[2]->Text(), "80%");
    // A NaN date (only memory can hold one: a load reads it as none) is no day either.
    modScores::dStzStats[0][1][0] = NAN;
    d.PitchStatFill();
    EXPECT_EQ(d.lstDait[0]->ListCount(), 1);
    EXPECT_EQ(d.lblGameQty->Text(), "1");
    d.Close();
  });
  tqtest::ChooseMenu(*w.mnuStzStats);
  EXPECT_EQ(dialogs.Shown(), 1);
}

// Damaged rows of a top ten: no date text for a date beyond the calendar, a road within the
// levels' range, so that every text stays inside its box.
TEST_F(StreetTest, TheHighScoreDialogKeepsDamagedValuesInRange) {
  auto& t = modScores::dStzTop[0];
  t[0] = {1e300, 2147483647.0, 1e300};
  t[1] = {-1e300, 5000, -1e300};
  t[2] = {NAN, 4000, 3e9};
  t[3] = {Day(3), 3000, 7};
  frmStrazzo& w = Open();
  tqtest::DialogResponder dialogs;
  dialogs.NextAs<dlgStrazzoScores>([&](dlgStrazzoScores& d) {
    const char* roads[] = {"1000000", "0", "1000000", "7"};
    for (std::size_t i = 0; i < 4; ++i) {
      EXPECT_EQ(d.lblDates[i]->Text(),
                i == 3 ? platform::Date::FromTotalSeconds(Day(3)).ShortDate() : "")
          << i;
      EXPECT_EQ(d.lblDistance[i]->Text(), roads[i]) << i;
    }
    EXPECT_EQ(d.lblSkor[0]->Text(), "2,147,483,647");
    tqtest::Click(*d.cnvOK);
  });
  tqtest::ChooseMenu(*w.mnuStzScores);
  EXPECT_EQ(dialogs.Shown(), 1);
}
