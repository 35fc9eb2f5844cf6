// The results window: which report shows, its menu bar, the pop-up of later benchmark dates,
// the title and the interval labels.
#include "games/benchmark/frmHTestScores.h"

#include "core/GameId.h"
#include "core/Look.h"
#include "core/PictureFamilies.h"
#include "core/modLookups.h"
#include "core/modVars.h"
#include "games/benchmark/BenchFile.h"
#include "games/benchmark/frmHarmonicTest.h"
#include "platform/base/Array.h"
#include "platform/base/Format.h"
#include "platform/base/MessageBox.h"

namespace {

// Kinds run from 0 to 5, so any report below this value is a single kind with a file of its own.
// ResizeBars and VizStuff test for the same report with a literal 6, so the three places must
// change together.
constexpr int kEverything = 6;

}  // namespace

frmHTestScores::frmHTestScores()
    : Window(750, 520, platform::WindowKind::Document, "Quarrow Results") {
  // Registration comes first because BuildLayout looks up the interval pictures by name.
  PictureFamilies::Register();
  BuildLayout();
  BuildMenuBar();
}

frmHTestScores::~frmHTestScores() = default;

void frmHTestScores::BuildLayout() {
  using platform::Align;
  txtTitle[0] =
      Look::Label(this, 12, 14, 148, 68, "Initial Benchmark", {.size = 22, .align = Align::Center});
  txtTitle[0]->SetMultiline(true);
  txtPretestDate = Look::Label(this, 14, 81, 140, 31, "", {.size = 18, .align = Align::Center});
  txtTitle[1] =
      Look::Label(this, 12, 341, 154, 53, "Other Benchmarks", {.size = 18, .align = Align::Center});
  txtTitle[1]->SetMultiline(true);
  drpPostDate = new platform::PopupMenu(this, 33, 401, 106, 20);
  drpPostDate->Change = [this] { drpPostDate_Change(); };
  txtTitle[2] = Look::Label(this, 16, 440, 88, 51, "Number of Games Played at Benchmark",
                            {.font = "Arial", .size = 12});
  txtTitle[2]->SetMultiline(true);
  txtGamesPlayed = Look::Label(this, 106, 438, 48, 44, "0", {.size = 24, .align = Align::Right});

  const int white = 0xFFFFFF;
  // The top values are quarters of the 212-pixel full bar above the baseline at 226: 226 - 212 =
  // 14, then steps of 53. They are only starting places: ResizeBars moves each line to the height
  // of its label's value, and returns to the same numbers, repeated beside it, while a graph has
  // no maximum.
  const platform::Array<int, 4> topLines = {14, 67, 120, 173}, botLines = {288, 341, 394, 447};
  for (std::size_t i = 0; i < 4; ++i) {
    linLine[i] = new platform::Line(this, 189, topLines[i], 729, topLines[i], 1, white);
    linPost[i] = new platform::Line(this, 189, botLines[i], 729, botLines[i], 1, white);
    txtScaleTop[i] =
        Look::Label(this, 178, topLines[i], 30, 20, "", {.font = "System", .size = 12});
    txtScaleBot[i] =
        Look::Label(this, 178, botLines[i], 30, 20, "", {.font = "System", .size = 12});
  }
  // ResizeBars reads the Y of these two lines as the foot of its bars, so moving a baseline moves
  // its whole graph.
  linBot[0] = new platform::Line(this, 171, 226, 729, 226);
  linBot[1] = new platform::Line(this, 171, 499, 729, 499);

  for (int i = 0; i <= 11; ++i) {
    // Index i stands for an interval of i + 1 semitones, and the octave (i = 11) is drawn first:
    // it gets column 0 at 228, i = 0 gets 270 and i = 10 gets 690.
    const int left = 228 + 42 * ((i + 1) % 12);
    // Filled black where a keyboard's black keys lie, counted from C.
    const bool black = i == 0 || i == 2 || i == 5 || i == 7 || i == 9;
    for (int g = 0; g < 2; ++g) {
      auto* bar = new platform::RectangleShape(this, left, g == 0 ? 226 : 499, 30, 0);
      bar->SetBorderWidth(3);
      bar->SetBevel(platform::RGB(255, 255, 255), platform::RGB(0, 0, 0));
      bar->SetFillColor(black ? platform::RGB(0, 0, 0) : platform::RGB(255, 255, 255));
      (g == 0 ? recPreBar : recBotBar)[i] = bar;
    }
    cnvLabels[i] =
        new platform::Canvas(this, 227 + 42 * ((i + 1) % 12), 235, 32, 32,
                             platform::Picture::Named("imgInt" + platform::TwoDigits(i)));
  }
  // Unlike the bars, these labels are indexed by column from left to right, so label 0 stands
  // under bar 11 and label k under bar k - 1.
  const platform::Array<int, 12> lefts = {222, 264, 306, 346, 390, 432,
                                          475, 516, 558, 600, 643, 684};
  for (std::size_t k = 0; k < 12; ++k) {
    txtNoteName[k] = Look::Label(this, lefts[k], 268, k == 3 ? 44 : 40, 20, "",
                                 {.size = 12, .align = Align::Center});
  }
}

// The number each kind item passes on selects the benchmark file and the kind name, so it must
// stay with its item if the menu is reordered.
void frmHTestScores::BuildMenuBar() {
  auto* bar = new platform::MenuBar;
  mnuCategories = bar->AddMenu("&Categories");
  mnuTwo = mnuCategories->Add("&Two Notes", "Cmd+1", [this] { _mnuKind_Action(0); });
  mnuOne = mnuCategories->Add("&One Note", "Cmd+2", [this] { _mnuKind_Action(1); });
  mnuTwoA = mnuCategories->Add("T&wo Notes Advanced", "Cmd+3", [this] { _mnuKind_Action(2); });
  mnuOneA = mnuCategories->Add("O&ne Note Advanced", "Cmd+4", [this] { _mnuKind_Action(3); });
  mnuDouble = mnuCategories->Add("&Double Notes", "Cmd+5", [this] { _mnuKind_Action(4); });
  mnuDoubleA =
      mnuCategories->Add("Do&uble Notes Advanced", "Cmd+6", [this] { _mnuKind_Action(5); });
  mnuCategories->AddSeparator();
  mnuEverything =
      mnuCategories->Add("Show &Everything", "Cmd+E", [this] { _mnuEverything_Action(); });
  mnuCategories->AddSeparator();
  mnuQuit = mnuCategories->Add("&Quit to Benchmarking", "Cmd+Q", [this] { _mnuQuit_Action(); });
  mnuQuitGame = mnuCategories->Add("Quit to &Quarrow", "Cmd+I", [this] { _mnuQuitGame_Action(); });
  mnuOptionsR = bar->AddMenu("&Options");
  mnuSnap = mnuOptionsR->Add("&Snapshot", "Cmd+S", [this] { _mnuSnap_Action(); });
  mnuCume = mnuOptionsR->Add("&Cumulative", "Cmd+C", [this] { _mnuCume_Action(); });
  SetMenuBar(bar);
}

std::string frmHTestScores::ReportName(int report) {
  return report == kEverything ? "Everything" : frmHarmonicTest::KindName(report);
}

void frmHTestScores::Event_Open() {
  SetBackColor(modVars::BC);
  // Counting down lets the lowest kind with a record win: with records for 1 and 4, the report is
  // first 4, then 1. With none, iReportType keeps its value.
  for (int k = 5; k >= 0; --k)
    if (BenchFile::HoldsRecord(k)) iReportType = k;
  ChangeReportType(iReportType);
  mnuSnap->SetChecked(true);
  mnuCume->SetChecked(false);
  // With nothing stored anywhere the graphs still show, empty.
  if (!BenchFile::HoldsRecord(iReportType)) {
    // ChangeReportType has returned after its message without drawing, so the title and the empty
    // graphs are set here.
    ChangeFormTitle();
    ResizeBars();
  }
}

// A single kind without records is refused before anything changes, so the current report stays
// up.
void frmHTestScores::ChangeReportType(int k) {
  if (k < kEverything && !BenchFile::HoldsRecord(k)) {
    platform::MsgBox("You have not completed any benchmarks for that game.");
    return;
  }
  // Set before the calls below, which all read the report from this field.
  iReportType = k;
  if (k != kEverything) {
    FillDropDown();
  } else {
    // The sum over all kinds has no single later date to pick, so the marks are forced to
    // cumulative and FlipSnap leaves them alone during this report.
    mnuSnap->SetChecked(false);
    mnuCume->SetChecked(true);
    drpPostDate->SetVisible(false);
    ResizeBars();
  }
  ChangeFormTitle();
}

// Record 1 is the "before" benchmark and goes to the date label; later ones become pop-up rows, so
// row i holds record i + 2, the offset ResizeBars uses to find the chosen record.
void frmHTestScores::FillDropDown() {
  drpPostDate->DeleteAllRows();
  const BenchFile::Contents file = BenchFile::Read(iReportType);
  const int n = static_cast<int>(file.records.size());
  for (int r = 1; r <= n; ++r) {
    const std::string& date = file.records[static_cast<std::size_t>(r - 1)].date;
    if (r == 1) {
      txtPretestDate->SetText(date);
    } else {
      drpPostDate->AddRow(date);
    }
  }
  if (n >= 2) {
    // Selects the newest benchmark: with three records the rows are 0 and 1, and row 1 leads back
    // to record 3. The redraw is left to the pop-up's Change handler; with one record there is no
    // row to select, so the other branch redraws directly.
    drpPostDate->SetListIndex(n - 2);
  } else {
    ResizeBars();
  }
}

void frmHTestScores::ChangeFormTitle() {
  // Same rule as the benchmark window: kinds 0 and 2 go without solfege, while the other kinds and
  // Everything use it.
  const bool solfege = !(iReportType == 0 || iReportType == 2);
  SetTitle("Quarrow Results - " + ReportName(iReportType));
  for (int k = 0; k <= 11; ++k) txtNoteName[k]->SetText(modLookups::DegreeLabel(k, solfege, true));
}

// Keeps exactly one of the two items checked by swapping their marks. It does not redraw, so
// callers follow it with ResizeBars.
void frmHTestScores::FlipSnap() {
  const bool c = mnuCume->Checked();
  if (iReportType != kEverything) {
    mnuCume->SetChecked(!c);
    mnuSnap->SetChecked(c);
  }
}

void frmHTestScores::drpPostDate_Change() {
  // In snapshot mode the lower graph shows the chosen record alone; in cumulative mode it adds up
  // record 2 through the chosen one.
  ResizeBars();
}

void frmHTestScores::_mnuKind_Action(int kind) {
  ChangeReportType(kind);
}

void frmHTestScores::_mnuEverything_Action() {
  ChangeReportType(kEverything);
}

void frmHTestScores::_mnuSnap_Action() {
  // This also holds during Everything, where FlipSnap changes nothing and the same graphs are
  // drawn again.
  if (mnuCume->Checked()) {
    FlipSnap();
    ResizeBars();
  }
}

void frmHTestScores::_mnuCume_Action() {
  if (!mnuCume->Checked() && iReportType < kEverything) {
    FlipSnap();
    ResizeBars();
  } else if (iReportType == kEverything) {
    platform::MsgBox("Showing everything is automatically cumulative.");
  }
}

void frmHTestScores::_mnuQuit_Action() {
  platform::Implicit<frmHarmonicTest>::Get().Show();
  Close();
}

void frmHTestScores::_mnuQuitGame_Action() {
  // Until the interval game is there to go back to, the results stay open.
  if (GameIds::Show(GameIds::Interval)) Close();
}
