#pragma once
// The benchmark results: for one kind or all six, the first stored benchmark ("before") above
// and a later one, or all later ones added up ("after"), below, one bar per interval.
//
// Shown from the benchmark's See Results: platform::Implicit<frmHTestScores>::Get().

#include <string>

#include "platform/base/Array.h"
#include "platform/ui/Ui.h"

class frmHTestScores : public platform::Window {
 public:
  frmHTestScores();
  ~frmHTestScores() override;

  void Event_Open() override;

  void ChangeReportType(int k);
  void FillDropDown();
  void ChangeFormTitle();
  void FlipSnap();
  void drpPostDate_Change();

  // --- the graphs
  void ResizeBars();
  static int GuessQuantity(int kind);
  void VizStuff(bool b);

  // --- commands
  void _mnuKind_Action(int kind);  // the six kind items
  void _mnuEverything_Action();
  void _mnuSnap_Action();
  void _mnuCume_Action();
  void _mnuQuit_Action();
  void _mnuQuitGame_Action();

  // The report's name in the title: the kind names, "Everything" for 6.
  static std::string ReportName(int report);

  int iReportType = 0;

  // --- controls
  platform::Array<platform::StaticText*, 3> txtTitle{};
  platform::StaticText* txtPretestDate;
  platform::PopupMenu* drpPostDate;
  platform::StaticText* txtGamesPlayed;
  platform::Array<platform::StaticText*, 12> txtNoteName{};
  platform::Array<platform::Line*, 2> linBot{};
  platform::Array<platform::Line*, 4> linLine{};
  platform::Array<platform::Line*, 4> linPost{};
  platform::Array<platform::StaticText*, 4> txtScaleTop{};
  platform::Array<platform::StaticText*, 4> txtScaleBot{};
  platform::Array<platform::RectangleShape*, 12> recPreBar{};
  platform::Array<platform::RectangleShape*, 12> recBotBar{};
  platform::Array<platform::Canvas*, 12> cnvLabels{};

  // --- menu bar mnuHTestScores
  platform::MenuItem* mnuCategories;
  platform::MenuItem* mnuTwo;
  platform::MenuItem* mnuOne;
  platform::MenuItem* mnuTwoA;
  platform::MenuItem* mnuOneA;
  platform::MenuItem* mnuDouble;
  platform::MenuItem* mnuDoubleA;
  platform::MenuItem* mnuEverything;
  platform::MenuItem* mnuQuit;
  platform::MenuItem* mnuQuitGame;
  platform::MenuItem* mnuOptionsR;
  platform::MenuItem* mnuSnap;
  platform::MenuItem* mnuCume;

 private:
  void BuildLayout();
  void BuildMenuBar();
};
