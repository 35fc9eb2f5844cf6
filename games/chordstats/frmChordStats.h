#pragma once
// The frog game's statistics window: the recorded answers of a period of play dates as a
// stacked bar chart of six response categories per chord, with the period's figures.
//
// Opened by the frog game's statistics command once every record is loaded:
//   platform::Implicit<frmChordStats>::Get().Show();   then the frog window hides.
// Closing it shows the frog game again.

#include <array>
#include <vector>

#include "core/Counts.h"
#include "platform/ui/Ui.h"

class frmChordStats : public platform::Window {
 public:
  frmChordStats();

  void Event_Open() override;
  void Event_Close() override;
  bool Event_KeyDown(const std::string& key) override;

  // --- answer classification and the computation
  // The response category (0 exact .. 5 no match) of an answer to a played chord.
  static int GiveErrorType(int played, int answered);
  void StatCalc(bool bFirst);

  // --- date period
  void drpDateBound_Change(int index);
  bool cnvArrow_MouseDown(int index, int x, int y);
  void cnvArrow_MouseUp(int index, int x, int y);
  void StatPeriodChange(int direction);
  bool cnvOK_MouseDown(int x, int y);
  void cnvOK_MouseUp(int x, int y);

  // --- chart, legend and readouts
  void SizeTangles();
  void ShowPercents(int column);
  void ShowChordID(int column);
  static bool AccidentalCheck(int chord);
  void Bar_MouseEnter(int column);
  bool Bar_MouseDown(int column, int x, int y);
  void Bar_MouseUp(platform::RectangleShape& bar, int x, int y);
  bool cnvSample_MouseDown(int x, int y);
  void cnvSample_MouseUp(int x, int y);
  void optBarWidth_Action(int index);
  void chkShowCorrect_Action();

  // --- confusions
  void ShowConfusions();

  // The six bar rectangles of one column, by category (0 exact .. 5 no match).
  std::array<platform::RectangleShape*, 6> ColumnSet(int column) const;
  // The highest chord row of the period computed last (u).
  int HighestRow() const { return static_cast<int>(ChordErrors.size()) - 1; }

  // Window properties
  bool NoCalq = false;
  std::vector<std::array<int, 6>> ChordErrors;  // (chord 0..u, category 0..5)
  // (chord played 0..u, answered 0..kLastChord)
  std::vector<std::array<int, Counts::kChords>> ChordConfusions;
  int iRecQty = 0;
  int CurrentChord = 0;

  // Controls
  std::array<platform::StaticText*, 2> lblFrom;
  std::array<platform::PopupMenu*, 2> drpDateBound;
  std::array<platform::Canvas*, 2> cnvArrow;
  platform::Canvas* cnvOK;
  std::array<platform::StaticText*, 3> lblCaption;  // "Number of Games" ...
  platform::StaticText* lblNumGames;
  platform::StaticText* lblHighestScore;
  platform::StaticText* lblDistance;
  std::array<platform::Separator*, 2> sepAxis;  // 0 the base line, 1 the top line
  // Bar families, one member per column (member 0 the Total column).
  std::vector<platform::RectangleShape*> recCorrect, recChroma, recHeight, recStructure, recHSCombo,
      recWrong;
  std::array<platform::RectangleShape*, 12> recLegend{};  // swatches 6..11
  std::array<platform::StaticText*, 6> lblLegend;
  std::array<platform::StaticText*, 6> lblStat;
  platform::StaticText* lblChord;
  platform::Canvas* cnvSample;
  platform::StaticText* lblBarWidth;
  std::array<platform::CheckBox*, 2> optBarWidth;
  platform::CheckBox* chkShowCorrect;

 private:
  std::vector<platform::RectangleShape*>& Family(int category);
  void MakeColumnSet(int column);
  void WireBar(platform::RectangleShape* bar, int column);
  void SetArrowPictures();
  void PlaceCaption(int column);
  int captionColumn_ = 0;  // the column lblChord names
};
