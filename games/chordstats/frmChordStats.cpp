// The statistics window's layout, its opening and closing, and the date period.
#include "games/chordstats/frmChordStats.h"

#include <algorithm>
#include <cmath>

#include "core/GameId.h"
#include "core/Look.h"
#include "core/modLookups.h"
#include "core/modScores.h"
#include "core/modVars.h"
#include "games/chordstats/Pictures.h"
#include "games/chordstats/dlgChordStatsLoading.h"
#include "platform/base/Date.h"

using platform::Picture;

namespace {

// Left edges of the legend's swatches and of its captions and readouts, by category.
constexpr std::array<int, 6> kSwatchLeft = {20, 133, 243, 347, 467, 606};
constexpr std::array<int, 6> kCaptionLeft = {44, 155, 265, 369, 489, 628};

}  // namespace

frmChordStats::frmChordStats()
    : Window(775, 484, platform::WindowKind::MovableModal, "Frundle Statistics") {
  chordstats::pictures::Register();
  ChordErrors.assign(1, {});
  ChordConfusions.assign(1, {});

  for (int i = 0; i < 2; ++i) {
    const int top = i == 0 ? 15 : 47;
    lblFrom[i] = Look::Label(this, 20, top, 44, 20, i == 0 ? "From" : "To", {.size = 12});
    drpDateBound[i] = new platform::PopupMenu(this, 64, top, 102, 20);
    drpDateBound[i]->Change = [this, i] { drpDateBound_Change(i); };
    cnvArrow[i] =
        new platform::Canvas(this, i == 0 ? 64 : 117, 77, 41, 25,
                             Picture::Named(i == 0 ? "imgCArrowLtOff" : "imgCArrowRtOff"));
    cnvArrow[i]->MouseDown = [this, i](int x, int y) { return cnvArrow_MouseDown(i, x, y); };
    cnvArrow[i]->MouseUp = [this, i](int x, int y) { cnvArrow_MouseUp(i, x, y); };
  }

  const char* captions[] = {"Number of Games", "Highest Score", "Distance Traveled"};
  for (int i = 0; i < 3; ++i)
    lblCaption[i] = Look::Label(this, 178, 11 + 30 * i, 150, 24, captions[i], {.size = 14});
  // The distance row lies below the sample tile and may take the room up to the width boxes.
  lblNumGames = Look::Label(this, 331, 11, 78, 24, "", {.size = 14});
  lblHighestScore = Look::Label(this, 331, 41, 78, 24, "", {.size = 14});
  lblDistance = Look::Label(this, 331, 71, 172, 24, "", {.size = 14});

  cnvSample = new platform::Canvas(this, 411, 21, 46, 46, Picture::Named("imgTileBlank"));
  cnvSample->MouseDown = [this](int x, int y) { return cnvSample_MouseDown(x, y); };
  cnvSample->MouseUp = [this](int x, int y) { cnvSample_MouseUp(x, y); };

  lblBarWidth = Look::Label(this, 505, 12, 104, 20, "Bars", {.size = 12});
  for (int i = 0; i < 2; ++i) {
    optBarWidth[i] = new platform::CheckBox(this, 505, i == 0 ? 32 : 51, 104, 20,
                                            i == 0 ? "Proportional" : "Fixed", i == 0);
    optBarWidth[i]->Action = [this, i] { optBarWidth_Action(i); };
  }
  chkShowCorrect = new platform::CheckBox(this, 636, 32, 116, 20, "Show exact", true);
  chkShowCorrect->Action = [this] { chkShowCorrect_Action(); };

  sepAxis[0] = new platform::Separator(this, 20, 411, 735, 4);
  sepAxis[1] = new platform::Separator(this, 20, 103, 735, 4);

  // Column set 0, the Total column; the computation copies it for the chords' columns.
  for (int t = 0; t < 6; ++t) {
    auto* r = new platform::RectangleShape(this, 20, 105, 25, 0);
    r->SetFillColor(chordstats::pictures::kCategoryColour[t]);
    r->SetBevel({255, 255, 255}, {0, 0, 0});
    r->SetVisible(false);
    Family(t).push_back(r);
    WireBar(r, 0);
  }

  for (int t = 0; t < 6; ++t) {
    auto* swatch = new platform::RectangleShape(this, kSwatchLeft[t], 446, 18, 30);
    swatch->SetFillColor(chordstats::pictures::kCategoryColour[t]);
    swatch->SetBorderColor(Look::kInk);
    swatch->SetBorderWidth(2);
    recLegend[6 + t] = swatch;
    lblLegend[t] = Look::Label(this, kCaptionLeft[t], 444,
                               kSwatchLeft[std::min(t + 1, 5)] - kCaptionLeft[t] - 2, 20,
                               chordstats::pictures::kCategoryCaption[t], {.size = 12});
    lblStat[t] = Look::Label(this, kCaptionLeft[t], 460, 88, 20, "",
                             {.font = "Arial", .size = 11, .bold = true});
    lblStat[t]->SetAlignment(platform::Align::Center);
  }
  lblLegend[5]->SetWidth(775 - kCaptionLeft[5] - 62);

  lblChord = Look::Label(this, 4, 417, 60, 17, "Total", {.font = "Arial", .size = 10});
  lblChord->SetAlignment(platform::Align::Center);

  // 426, not 429: at 429 the 58-pixel button would lose its bottom 3 pixels to the window's edge.
  cnvOK = new platform::Canvas(this, 716, 426, 58, 58, Picture::Named("imgCheckUp"));
  cnvOK->MouseDown = [this](int x, int y) { return cnvOK_MouseDown(x, y); };
  cnvOK->MouseUp = [this](int x, int y) { cnvOK_MouseUp(x, y); };
}

void frmChordStats::Event_Open() {
  SetBackColor(modVars::BC);
  SetHasBackColor(true);
  NoCalq = true;

  std::vector<double> dates;
  dates.reserve(modScores::dChordStats.size());
  for (const auto& r : modScores::dChordStats)
    if (r[0][0] != 0) dates.push_back(r[0][0]);
  std::sort(dates.begin(), dates.end());
  // One row per play date; the texts of one day are equal, so only a new day is formatted.
  std::vector<std::string> rows;
  double lastDay = NAN;
  std::string lastText;
  // Whether a day's text reads back as that day depends on its year alone (one the short
  // date can hold), so one day of each year is read back.
  int checkedYear = 0;
  bool yearReadsBack = false;
  for (double d : dates) {
    const double day = std::floor(d / 86400.0);
    if (day == lastDay) continue;
    lastDay = day;
    const platform::Date date = platform::Date::FromTotalSeconds(d);
    std::string text = date.ShortDate();
    // A damaged date beyond the calendar's range has a text that reads back as another day (or
    // as none); as a bound it would leave the period's real games out, so it gets no row.
    if (rows.empty() || date.Year() != checkedYear) {
      const auto back = platform::Date::ParseShortDate(text);
      checkedYear = date.Year();
      yearReadsBack = back && std::floor(back->TotalSeconds() / 86400.0) == day;
    }
    if (!yearReadsBack) continue;
    if (rows.empty() || text != lastText) rows.push_back(text);
    lastText = text;
  }
  drpDateBound[0]->AddRows(rows);
  drpDateBound[1]->AddRows(rows);

  const int n = drpDateBound[0]->ListCount();
  drpDateBound[0]->SetListIndex(std::max(n - 6, 0));
  drpDateBound[1]->SetListIndex(n - 1);
  StatCalc(true);
  ShowPercents(0);
  NoCalq = false;
}

void frmChordStats::Event_Close() {
  if (auto* loading = platform::Implicit<dlgChordStatsLoading>::Peek()) loading->Close();
}

bool frmChordStats::Event_KeyDown(const std::string& key) {
  if (key == std::string(1, platform::key::Return)) {
    GameIds::Show(GameIds::Frog);
    Close();
  }
  return false;
}

void frmChordStats::drpDateBound_Change(int index) {
  int f = drpDateBound[0]->ListIndex();
  int t = drpDateBound[1]->ListIndex();
  if (t < f) {
    // The pop-up that changed wins; the other follows (and raises its own change).
    if (index == 0) {
      drpDateBound[1]->SetListIndex(f);
    } else {
      drpDateBound[0]->SetListIndex(t);
    }
  }
  SetArrowPictures();
  if (!NoCalq) StatCalc(false);
}

// An arrow is greyed exactly when its move would leave the list.
void frmChordStats::SetArrowPictures() {
  const int f = drpDateBound[0]->ListIndex();
  const int t = drpDateBound[1]->ListIndex();
  const int last = drpDateBound[0]->ListCount() - 1;
  const int span = t - f;
  cnvArrow[0]->SetBackdrop(f <= 0 || span > f ? "imgCArrowLtOff" : "imgCArrowLtUp");
  cnvArrow[1]->SetBackdrop(t == last || t + span > last ? "imgCArrowRtOff" : "imgCArrowRtUp");
}

bool frmChordStats::cnvArrow_MouseDown(int index, int x, int y) {
  const bool back = index == 0;
  if (cnvArrow[index]->Backdrop() == Picture::Named(back ? "imgCArrowLtOff" : "imgCArrowRtOff"))
    return false;
  cnvArrow[index]->SetBackdrop(back ? "imgCArrowLtDn" : "imgCArrowRtDn");
  return true;
}

void frmChordStats::cnvArrow_MouseUp(int index, int x, int y) {
  cnvArrow[index]->SetBackdrop(index == 0 ? "imgCArrowLtUp" : "imgCArrowRtUp");
  if (modLookups::CheckMouseUp(cnvArrow[index]->Height(), cnvArrow[index]->Width(), x, y))
    StatPeriodChange(index);
}

void frmChordStats::StatPeriodChange(int direction) {
  const int f = drpDateBound[0]->ListIndex();
  const int t = drpDateBound[1]->ListIndex();
  const int span = t - f;
  const int same = f == t ? 1 : 0;
  const int from = direction != 0 ? t + same : f - span - same;
  const int to = direction != 0 ? t + span + same : f - same;
  NoCalq = true;
  drpDateBound[0]->SetListIndex(from);
  drpDateBound[1]->SetListIndex(to);
  NoCalq = false;
  StatCalc(false);
}

bool frmChordStats::cnvOK_MouseDown(int x, int y) {
  cnvOK->SetBackdrop("imgCheckDn");
  return true;
}

void frmChordStats::cnvOK_MouseUp(int x, int y) {
  cnvOK->SetBackdrop("imgCheckUp");
  if (modLookups::CheckMouseUp(cnvOK->Height(), cnvOK->Width(), x, y)) {
    GameIds::Show(GameIds::Frog);
    Close();
  }
}
