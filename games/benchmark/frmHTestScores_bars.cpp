// The two bar graphs: one bar per interval, scaled to the number of times an interval can be
// asked, with their scale labels and the games count.
#include <algorithm>

#include "games/benchmark/BenchFile.h"
#include "games/benchmark/frmHTestScores.h"
#include "platform/base/Array.h"

namespace {

constexpr int kFullBar = 212;
constexpr int kGamesTextSize = 24;

// The layout's quarter lines, used while a graph has no maximum.
constexpr platform::Array<int, 4> kTopScaleLines = {14, 67, 120, 173};
constexpr platform::Array<int, 4> kBottomScaleLines = {288, 341, 394, 447};

int BarHeight(int count, int max) {
  // No first record anywhere leaves the graph empty rather than undefined.
  if (max <= 0) return 0;
  const double h = kFullBar * (static_cast<double>(count) / max);
  return std::clamp(static_cast<int>(h), 0, kFullBar);
}

// Labels max - i (max \ 4). Each line and its label stand at the height of the value the label
// names, so that a bar of that count meets its line (quarter heights would put "4" at 3.75).
void PlaceScale(const platform::Array<platform::Line*, 4>& lines,
                const platform::Array<platform::StaticText*, 4>& labels, int base, int max,
                const platform::Array<int, 4>& empty) {
  for (std::size_t i = 0; i < 4; ++i) {
    const int value = max - static_cast<int>(i) * (max / 4);
    const int y = max > 0 ? base - BarHeight(value, max) : empty[i];
    labels[i]->SetText(std::to_string(value));
    labels[i]->SetTop(y);
    lines[i]->SetPoints(lines[i]->X1(), y, lines[i]->X2(), y);
  }
}

}  // namespace

int frmHTestScores::GuessQuantity(int kind) {
  return kind == 4 || kind == 5 ? 10 : 5;
}

void frmHTestScores::ResizeBars() {
  platform::Array<int, 12> pre{}, post{};
  int preMax = 0, postMax = 0, games = 0;
  bool hasPost = false;
  const bool cumulative = mnuCume->Checked();
  const bool everything = iReportType >= 6;
  const int first = everything ? 0 : iReportType;
  const int lastKind = everything ? 5 : iReportType;

  for (int kind = first; kind <= lastKind; ++kind) {
    const BenchFile::Contents file = BenchFile::Read(kind);
    const int n = static_cast<int>(file.records.size());
    if (n == 0) continue;
    int last = n;
    if (n == 1) {
      last = 1;
    } else if (!everything) {
      last = std::clamp(drpPostDate->ListIndex() + 2, 2, n);
    }
    const int q = GuessQuantity(kind);
    for (int r = 1; r <= last; ++r) {
      const BenchFile::Record& rec = file.records[static_cast<std::size_t>(r - 1)];
      for (std::size_t i = 0; i < 12; ++i) {
        const int v = rec.counts[i];
        if (r == 1) {
          pre[i] += v;
        } else {
          post[i] = cumulative ? post[i] + v : v;
        }
      }
      if (r == 1) {
        preMax += q;
      } else {
        postMax = cumulative ? postMax + q : q;
        hasPost = true;
      }
    }
    games += file.records[static_cast<std::size_t>(last - 1)].gamesPlayed;
  }

  const std::string gamesText = games < 1 ? "0" : std::to_string(games);
  txtGamesPlayed->SetText(gamesText);
  // Three digits fill the box; a longer figure gets smaller type rather than losing digits.
  const int digits = static_cast<int>(gamesText.size());
  txtGamesPlayed->SetTextSize(digits <= 3 ? kGamesTextSize : std::max(10, 72 / digits));
  const int b0 = linBot[0]->Y1(), b1 = linBot[1]->Y1();
  PlaceScale(linLine, txtScaleTop, b0, preMax, kTopScaleLines);
  PlaceScale(linPost, txtScaleBot, b1, postMax, kBottomScaleLines);
  for (std::size_t i = 0; i < 12; ++i) {
    int h = BarHeight(pre[i], preMax);
    recPreBar[i]->SetBounds(recPreBar[i]->Left(), b0 - h, recPreBar[i]->Width(), h);
    if (hasPost) {
      h = BarHeight(post[i], postMax);
      recBotBar[i]->SetBounds(recBotBar[i]->Left(), b1 - h, recBotBar[i]->Width(), h);
      recBotBar[i]->SetVisible(true);
    }
  }
  VizStuff(hasPost);
}

void frmHTestScores::VizStuff(bool b) {
  for (auto* t : txtScaleBot) t->SetVisible(b);
  for (auto* l : linPost) l->SetVisible(b);
  for (auto* r : recBotBar) r->SetVisible(b);
  drpPostDate->SetVisible(b && iReportType != 6);
}
