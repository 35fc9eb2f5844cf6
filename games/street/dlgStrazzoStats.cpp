/*
 * Charts the answers of the games played on one pitch over a chosen period. PitchStatFill lists
 * the days with games in both menus and selects the whole span; PitchStatCalc then sums the games
 * between the two chosen days and sizes the four bars. Changing the pitch runs both steps, while
 * changing a day runs just the second. shownRow_ holds the rows last drawn, which lstDait_Change
 * compares with the new choice to skip needless redraws.
 */
#include "games/street/dlgStrazzoStats.h"

#include <algorithm>
#include <string>

#include "core/FileRules.h"
#include "core/Look.h"
#include "core/PictureFamilies.h"
#include "core/modLookups.h"
#include "core/modScores.h"
#include "games/street/Pictures.h"
#include "platform/base/Array.h"
#include "platform/base/Date.h"

namespace {

constexpr int kBaseTop = 347;  // the bars stand on the base line's top edge

// Its counts and captions, centred in their columns.
constexpr Look::TextLook kCentred{.align = platform::Align::Center};

// Days are compared as this text, which drops the time of day, so two games of the same day match.
std::string DayOf(double seconds) {
  return platform::Date::FromTotalSeconds(seconds).ShortDate();
}

}  // namespace

dlgStrazzoStats::dlgStrazzoStats()
    : Window(503, 389, platform::WindowKind::MovableModal, "Absolute Pitch Strazzo Statistics") {
  PictureFamilies::Register();
  street::pictures::Register();
  SetBackColor(0xF8C300);
  for (int i = 0; i < 2; ++i) {
    auto* l = new platform::PopupMenu(this, 20, i == 0 ? 24 : 69, 98, 20);
    l->Change = [this, i] { lstDait_Change(i); };
    lstDait[i] = l;
  }
  cnvEgg = new platform::Canvas(this, 185, 19, 40, 60, platform::Picture::Named("imgEgg00Up"));
  // Two pictures an arrow, up then down: arrow i uses 2 * i and 2 * i + 1.
  welArrow = {platform::PictureStore("imgArrowLeftYUp"), platform::PictureStore("imgArrowLeftYDn"),
              platform::PictureStore("imgArrowRightYUp"),
              platform::PictureStore("imgArrowRightYDn")};
  for (int i = 0; i < 2; ++i) {
    auto* a = new platform::Canvas(this, i == 0 ? 155 : 208, 78, 42, 26, welArrow[2 * i].Image());
    a->MouseDown = [this, i](int x, int y) { return cnvArrow_MouseDown(i, x, y); };
    a->MouseUp = [this, i](int x, int y) { cnvArrow_MouseUp(i, x, y); };
    cnvArrow[i] = a;
  }
  cnvCancel = new platform::Canvas(this, 438, 24, 40, 60, platform::Picture::Named("imgEggOff"));
  cnvCancel->MouseDown = [this](int x, int y) { return cnvCancel_MouseDown(x, y); };
  cnvCancel->MouseUp = [this](int x, int y) { cnvCancel_MouseUp(x, y); };
  lblGameQtyTag = Look::Label(this, 261, 29, 152, 26, "Games played", kCentred.Sized(18));
  lblGameQty = Look::Label(this, 261, 58, 152, 26, "9999", kCentred.Sized(18));
  recDiv[1] = new platform::RectangleShape(this, 20, 145, 463, 2);
  recDiv[1]->SetFillColor(0xFFFFFF);
  recDiv[0] = new platform::RectangleShape(this, 20, 347, 463, 2);
  recDiv[0]->SetFillColor(0x000000);
  for (auto* d : recDiv) d->SetBorderWidth(0);
  // The bar index follows the order of the shares in PitchStatCalc, the tag index the order on
  // screen. They differ in the last two columns: errors are share 3 but stand third, correct
  // answers are share 2 but stand fourth.
  struct Bar {
    int left, bar, tag;
    const char* text;
    int fill, light, dark;
  };
  const platform::Array<Bar, 4> bars = {{{{64, 0, 0, "No target", 0x800040, 0xFF91C8, 0x510028},
                                          {155, 1, 1, "Had target", 0x8000FF, 0xC082FF, 0x3D0079},
                                          {292, 3, 2, "All errors", 0xD50000, 0xFF9595, 0x840000},
                                          {383, 2, 3, "Correct", 0x00D535, 0x91FFAC, 0x006A1B}}}};
  for (const auto& b : bars) {
    // Full height is 200 from top 147, which reaches the base line at 347 and makes one percent
    // two pixels.
    auto* r = new platform::RectangleShape(this, b.left, 147, 71, 200);
    r->SetFillColor(b.fill);
    r->SetBorderWidth(4);
    r->SetBevel(b.light, b.dark);
    recStat[b.bar] = r;
    lblStat[b.bar] = Look::Label(this, b.left, 123, 71, 20, "", kCentred.Sized(12));
    lblStatTag[b.tag] = Look::Label(this, b.left, 351, 71, 20, b.text, kCentred.Sized(12));
  }
}

void dlgStrazzoStats::Event_Open() {
  iPitchShowing = 0;
  PitchStatFill();
}

bool dlgStrazzoStats::Event_KeyDown(const std::string& key) {
  if (key == "\x1b") {
    Close();
    return false;
  }
  int step = 0;
  if (platform::KeyIsDown(platform::keycode::Left)) step = -1;
  if (platform::KeyIsDown(platform::keycode::Right)) step = 1;
  if (step != 0) IncrementPitch(step);
  return false;
}

// Wraps round at both ends: a step down from 0 shows 11, a step up from 11 shows 0.
void dlgStrazzoStats::IncrementPitch(int step) {
  int n = iPitchShowing + step;
  if (n < 0) n = 11;
  if (n > 11) n = 0;
  iPitchShowing = n;
  PitchStatFill();
}

void dlgStrazzoStats::PitchStatFill() {
  const int p = iPitchShowing;
  cnvEgg->SetBackdrop(street::pictures::EggName(p, "Up"));
  for (auto* l : lstDait) l->DeleteAllRows();
  const auto& games = modScores::dStzStats[p];
  std::string previous;
  // A zero date ends the used part of the table. PitchStatCalc walks it with the same end and the
  // same date test, so the games it counts are those whose days are listed here.
  for (std::size_t j = 0; j < games.size() && games[j][0] != 0; ++j) {
    // A damaged date has no day of the calendar: it gets no row, and no period holds it.
    if (!FileRules::CalendarDate(games[j][0])) continue;
    const std::string day = DayOf(games[j][0]);
    // Games of one day that follow each other share a row. Both menus get the same rows, so a row
    // number means the same day in either, which lstDait_Change relies on when it compares them.
    if (lstDait[0]->ListCount() == 0 || day != previous)
      for (auto* l : lstDait) l->AddRow(day);
    previous = day;
  }
  // Without days there is no period to parse, so the bars and their figures are hidden and
  // PitchStatCalc is not run.
  if (lstDait[0]->ListCount() == 0) {
    lblGameQty->SetText("0");
    for (auto* r : recStat) r->SetVisible(false);
    for (auto* l : lblStat) l->SetVisible(false);
    return;
  }
  // The first and last rows make the widest period, so a newly shown pitch starts with all its
  // listed games counted.
  lstDait[0]->SetListIndex(0, false);
  lstDait[1]->SetListIndex(lstDait[1]->ListCount() - 1, false);
  PitchStatCalc();
  // An earlier pitch without games may have hidden these.
  for (auto* r : recStat) r->SetVisible(true);
  for (auto* l : lblStat) l->SetVisible(true);
}

void dlgStrazzoStats::PitchStatCalc() {
  const auto& games = modScores::dStzStats[iPitchShowing];
  const std::string fromDay = lstDait[0]->Text(), toDay = lstDait[1]->Text();
  const auto from = platform::Date::ParseShortDate(fromDay);
  const auto to = platform::Date::ParseShortDate(toDay);
  const double tFrom = from ? from->TotalSeconds() : 0, tTo = to ? to->TotalSeconds() : 0;
  int count = 0;
  long long M = 0, F = 0, C = 0, T = 0;
  for (std::size_t j = 0; j < games.size() && games[j][0] != 0; ++j) {
    const double d = games[j][0];
    if (!FileRules::CalendarDate(d)) continue;
    const std::string day = DayOf(d);
    // The two end days are matched by text because a parsed day carries no time: a game played in
    // the afternoon of the last day lies after tTo and would be missed by the comparison alone.
    if (!(day == fromDay || day == toDay || (tFrom < d && d < tTo))) continue;
    count += 1;
    // A count is never negative; one read from a damaged file counts as none, so that every
    // share stays within 0 to 100 %.
    const auto m = std::max(0LL, static_cast<long long>(games[j][1]));
    const auto f = std::max(0LL, static_cast<long long>(games[j][2]));
    const auto c = std::max(0LL, static_cast<long long>(games[j][3]));
    M += m;
    F += f;
    C += c;
    T += m + f + c;
  }
  lblGameQty->SetText(std::to_string(count));
  platform::Array<int, 4> share{};
  // The first two shares split the errors between them, the last two split all answers. With M 3,
  // F 1 and C 12, E is 4 and T is 16: the shares are 75 and 25, then 75 correct and 25 errors.
  // Without errors the first two stay 0.
  const long long E = M + F;
  if (E > 0) {
    share[0] = static_cast<int>(static_cast<double>(M) / static_cast<double>(E) * 100.0);
    share[1] = static_cast<int>(static_cast<double>(F) / static_cast<double>(E) * 100.0);
  }
  // A damaged file may hold games without answers: they show no right answers and no errors.
  share[2] = T > 0 ? static_cast<int>(static_cast<double>(C) / static_cast<double>(T) * 100.0) : 0;
  // Taken from 100 so that the pair adds up despite the cut fractions. The first two are cut
  // separately and may not: M 1 and F 2 give 33 and 66.
  share[3] = T > 0 ? 100 - share[2] : 0;
  for (std::size_t i = 0; i < 4; ++i) {
    // The bars grow upwards, so the top moves with the height: 75 % is 150 high with its top at
    // 197, and its 20 high label sits at 172, five pixels clear of the bar.
    const int h = 2 * share[i];
    recStat[i]->SetBounds(recStat[i]->Left(), kBaseTop - h, recStat[i]->Width(), h);
    lblStat[i]->SetText(std::to_string(share[i]) + "%");
    lblStat[i]->SetTop(recStat[i]->Top() - lblStat[i]->Height() - 5);
  }
  // Noted after drawing, so that the next choice is compared with what the bars really show.
  shownRow_ = {lstDait[0]->ListIndex(), lstDait[1]->ListIndex()};
}

void dlgStrazzoStats::lstDait_Change(int index) {
  // A choice in either list: the period is kept in order, then drawn when it changed.
  iJunk = shownRow_[index];
  const int a = lstDait[0]->ListIndex(), b = lstDait[1]->ListIndex();
  // The menu just changed wins and the other follows it. If the first day moves to row 5 while the
  // last is at row 3, the last moves to row 5 and the period is that one day.
  if (b < a) {
    if (index == 0)
      lstDait[1]->SetListIndex(a, false);
    else
      lstDait[0]->SetListIndex(b, false);
  }
  // Testing the changed menu is enough: the other one moves here only when this one has left the
  // row last drawn.
  if (lstDait[index]->ListIndex() != iJunk) PitchStatCalc();
}

bool dlgStrazzoStats::cnvArrow_MouseDown(int index, int, int) {
  cnvArrow[index]->SetBackdrop(welArrow[2 * index + 1].Image());
  return true;
}

void dlgStrazzoStats::cnvArrow_MouseUp(int index, int x, int y) {
  auto* a = cnvArrow[index];
  // The up picture returns wherever the button is released; the pitch changes only if that is over
  // the arrow.
  a->SetBackdrop(welArrow[2 * index].Image());
  if (modLookups::CheckMouseUp(a->Height(), a->Width(), x, y)) IncrementPitch(index == 0 ? -1 : 1);
}

bool dlgStrazzoStats::cnvCancel_MouseDown(int, int) {
  cnvCancel->SetBackdrop("imgEggOffDn");
  return true;
}

void dlgStrazzoStats::cnvCancel_MouseUp(int x, int y) {
  if (modLookups::CheckMouseUp(cnvCancel->Height(), cnvCancel->Width(), x, y)) {
    Close();
    return;
  }
  cnvCancel->SetBackdrop("imgEggOff");
}
