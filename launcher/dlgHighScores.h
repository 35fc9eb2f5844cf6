#pragma once
// The ten best games of a game, as the frog and the street game show them: three headed
// columns (date, score and how far the game went) of ten rows, and below them two showpieces
// beside the OK button, which alone closes it. Each game's dialog derives from it with its own
// title, texts and pictures, and fills the rows when it opens.

#include <array>
#include <string>

#include "platform/base/Array.h"
#include "platform/ui/Ui.h"

class dlgHighScores : public platform::Window {
 public:
  struct Column {
    const char* heading;
    int headLeft, headWidth;  // the heading, centred over its column
    int left, width;          // the rows
    platform::Align align;
  };
  struct Box {
    int left, top, width, height;
  };
  struct Layout {
    const char* title;
    void (*registerPictures)();  // before the first picture is asked for
    platform::Color ink;
    std::array<Column, 3> columns;
    std::array<Box, 2> showy;
    Box ok;
    const char* okUp;
    const char* okDown;  // the pressed OK picture, or nullptr for none
  };

  explicit dlgHighScores(const Layout& layout);
  bool Event_KeyDown(const std::string& key) override;
  bool cnvOK_MouseDown(int x, int y);
  void cnvOK_MouseUp(int x, int y);

  platform::Array<platform::StaticText*, 3> lblHeading{};
  platform::Array<platform::StaticText*, 10> lblDates{};
  platform::Array<platform::StaticText*, 10> lblSkor{};
  platform::Array<platform::StaticText*, 10> lblDistance{};
  platform::Array<platform::Canvas*, 2> cnvShowy{};
  platform::Canvas* cnvOK = nullptr;

 private:
  const char* okUp_;
  const char* okDown_;
};
