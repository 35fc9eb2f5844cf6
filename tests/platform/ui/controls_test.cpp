// The controls games build scenes from: clones made at run time, stacking, dragging, lines,
// little arrows and menu separators, checked by clicks and by the pixels drawn.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "platform/ui/detail/Toolkit.h"
#include "tests/support/ui/UiTest.h"

using namespace platform;

namespace {

// Differs from both swatches and from every fill used below, so a pixel of this colour means
// nothing is drawn there.
constexpr Color kBack{0x5797B8};

// Two flat test pictures of a known colour, so a pixel tells which one is drawn.
void RegisterSwatches() {
  // The registration lasts for the whole process while a scene is built for each test, so it is
  // done once.
  static bool done = false;
  if (done) return;
  done = true;
  RegisterPictureFamily({"test swatches", {"tstRed", "tstBlue"}, [](const std::string& n) {
                           const char* fill = n == "tstRed" ? "#FF0000" : "#0000FF";
                           return std::string(
                                      "<svg xmlns='http://www.w3.org/2000/svg' "
                                      "width='20' height='20' viewBox='0 0 20 20'>"
                                      "<rect width='20' height='20' fill='") +
                                  fill + "'/></svg>";
                         }});
}

// A window with one red canvas at 10,10 and a log of who got each press. The canvas takes its
// presses by returning true, so "window" in the log means that nothing above the window took the
// press.
class frmScene : public Window {
 public:
  frmScene() : Window(240, 160, WindowKind::Document, "Scene") {
    RegisterSwatches();
    cnvRed = new Canvas(this, 10, 10, 20, 20, Picture::Named("tstRed"));
    cnvRed->MouseDown = [this](int x, int y) {
      log.push_back("red " + std::to_string(x) + "," + std::to_string(y));
      return true;
    };
  }
  void Event_Open() override { SetBackColor(kBack); }
  bool Event_MouseDown(int x, int y) override {
    log.push_back("window");
    return false;
  }
  Canvas* cnvRed;
  std::vector<std::string> log;
};

// The tests count on an empty log and the red canvas at 10,10, so the UI is reset after each one.
struct ControlsTest : ::testing::Test {
  void TearDown() override { tqtest::ResetUi(); }
  static frmScene& Scene() { return Implicit<frmScene>::Get(); }
  tqtest::VirtualClock clock;
};

TEST_F(ControlsTest, CanvasClonesShowTheSamePictureOnTopAndGoTheirOwnWay) {
  frmScene& w = Scene();
  Canvas* copy = w.cnvRed->Clone();
  EXPECT_EQ(copy->Backdrop(), w.cnvRed->Backdrop());
  // 15,15 lies inside both, because a clone starts at its original's place.
  EXPECT_EQ(w.ControlAt(15, 15), copy);  // on top of its original
  EXPECT_TRUE(copy->Visible());

  copy->Move(100, 50);
  copy->SetBackdrop("tstBlue");
  EXPECT_EQ(tqtest::PixelAt(w, 110, 60), Color(0x0000FF));
  EXPECT_EQ(tqtest::PixelAt(w, 15, 15), Color(0xFF0000));  // the original stays as it was
  EXPECT_EQ(w.cnvRed->Left(), 10);
  EXPECT_EQ(w.cnvRed->Backdrop(), Picture::Named("tstRed"));

  w.cnvRed->SetVisible(false);
  Canvas* hidden = w.cnvRed->Clone();
  // Visibility is copied too: a clone of a hidden control has to be shown before it can be seen.
  EXPECT_FALSE(hidden->Visible());
  hidden->Move(150, 50);
  hidden->SetVisible(true);
  EXPECT_EQ(tqtest::PixelAt(w, 155, 55), Color(0xFF0000));
}

TEST_F(ControlsTest, ClonesTakeNoHandlersUntilTheGameGivesThemTheirOwn) {
  frmScene& w = Scene();
  Canvas* copy = w.cnvRed->Clone();
  tqtest::Click(*copy, 4, 5);  // no MouseDown: the press goes on to the original below
  // The clone covers its original exactly, so 4,5 is the same point in both.
  EXPECT_EQ(w.log, (std::vector<std::string>{"red 4,5"}));

  std::vector<int> hits;
  std::vector<Canvas*> row;
  for (int i = 0; i < 3; ++i) {  // an indexed array built by cloning
    Canvas* c = w.cnvRed->Clone();
    c->Move(40 + 30 * i, 100);
    // The index is captured by value; by reference, all three handlers would refer to a loop
    // variable that is gone when they run.
    c->MouseDown = [&hits, i](int, int) {
      hits.push_back(i);
      return true;
    };
    row.push_back(c);
  }
  tqtest::Click(*row[2]);
  tqtest::Click(*row[0]);
  // The clones stand at 40, 70 and 100, so 71,101 falls in the middle one.
  tqtest::ClickAt(w, 41 + 30 * 1, 101);
  EXPECT_EQ(hits, (std::vector<int>{2, 0, 1}));
  // Still just the first press: the clones' own handlers took the other three.
  EXPECT_EQ(w.log.size(), 1u);
}

TEST_F(ControlsTest, TextAndShapeClonesKeepTheirLook) {
  frmScene& w = Scene();
  auto* lbl = new StaticText(&w, 10, 40, 60, 20, "Level 3");
  lbl->SetFont("Arial Black", 14, true);
  lbl->SetAlignment(Align::Center);
  lbl->SetBackColor(Color(0x00FF00));
  StaticText* lblCopy = lbl->Clone();
  lblCopy->SetTop(70);
  EXPECT_EQ(lblCopy->Text(), "Level 3");
  EXPECT_EQ(lblCopy->Style().font, "Arial Black");
  EXPECT_EQ(lblCopy->Style().size, 14);
  EXPECT_EQ(lblCopy->Alignment(), Align::Center);
  // One pixel in from the copy's corner, clear of the centred text, so the background is what
  // shows.
  EXPECT_EQ(tqtest::PixelAt(w, 11, 71), Color(0x00FF00));
  lblCopy->SetText("Level 4");
  EXPECT_EQ(lbl->Text(), "Level 3");

  auto* bar = new RectangleShape(&w, 100, 100, 10, 40);
  bar->SetFillColor(Color(0xFFFF00));
  // With no border the fill reaches the edges.
  bar->SetBorderWidth(0);
  RectangleShape* next = bar->Clone();  // a bar chart: one bar cloned per column
  next->SetBounds(120, 120, 10, 20);
  EXPECT_EQ(next->FillColor(), Color(0xFFFF00));
  EXPECT_EQ(next->BorderWidth(), 0);
  EXPECT_EQ(tqtest::PixelAt(w, 125, 130), Color(0xFFFF00));
  // The copy covers 120 to 140 downwards, so 110 is above it, while the first bar covers 100 to
  // 140.
  EXPECT_EQ(tqtest::PixelAt(w, 125, 110), kBack);  // above the shorter bar
  EXPECT_EQ(tqtest::PixelAt(w, 105, 110), Color(0xFFFF00));

  auto* round = new RoundRectangle(&w, 150, 10, 40, 30, 20, 20);
  round->SetFillColor(Color(0xFF00FF));
  RoundRectangle* roundCopy = round->Clone();
  roundCopy->SetLeft(195);
  // The copy runs from 195,10 to 235,40, which puts 215,25 at its centre.
  EXPECT_EQ(tqtest::PixelAt(w, 215, 25), Color(0xFF00FF));
  EXPECT_EQ(tqtest::PixelAt(w, 195, 10), kBack);  // the corner is round

  auto* dot = new Oval(&w, 150, 60, 20, 20);
  dot->SetFillColor(Color(0x000000));
  Oval* dotCopy = dot->Clone();
  dotCopy->SetLeft(180);
  EXPECT_EQ(dotCopy->FillColor(), Color(0x000000));
  EXPECT_EQ(tqtest::PixelAt(w, 190, 70), Color(0x000000));
}

TEST_F(ControlsTest, ClonesOfAControlInsideAnotherStayInsideIt) {
  frmScene& w = Scene();
  auto* frame = new Canvas(&w, 100, 20, 100, 60);
  // A control inside another is still placed in window coordinates: 110,30 is 10 right and 10 down
  // of the frame's corner.
  auto* mark = new Canvas(frame, 110, 30, 20, 20, Picture::Named("tstBlue"));
  Canvas* copy = mark->Clone();
  EXPECT_EQ(copy->ParentControl(), frame);
  EXPECT_EQ(copy->Left(), 110);
  frame->Move(120, 40);
  // The frame moved by 20,20 and took the clone along, from 110,30 to 130,50.
  EXPECT_EQ(copy->Left(), 130);
  EXPECT_EQ(copy->Top(), 50);
  EXPECT_EQ(tqtest::PixelAt(w, 135, 55), Color(0x0000FF));
}

TEST_F(ControlsTest, BringToFrontPutsAControlOnTopForClicksAndPixels) {
  frmScene& w = Scene();
  // Red covers 10 to 30 and blue 20 to 40 in both directions, so 25,25 lies in both. Blue was made
  // later and starts on top.
  auto* blue = new Canvas(&w, 20, 20, 20, 20, Picture::Named("tstBlue"));
  EXPECT_EQ(tqtest::PixelAt(w, 25, 25), Color(0x0000FF));
  EXPECT_EQ(w.ControlAt(25, 25), blue);
  w.cnvRed->BringToFront();
  EXPECT_EQ(tqtest::PixelAt(w, 25, 25), Color(0xFF0000));
  EXPECT_EQ(w.ControlAt(25, 25), w.cnvRed);
  tqtest::ClickAt(w, 25, 25);
  // 25 less the canvas's position of 10 gives 15.
  EXPECT_EQ(w.log, (std::vector<std::string>{"red 15,15"}));
  blue->BringToFront();
  EXPECT_EQ(w.ControlAt(25, 25), blue);
}

TEST_F(ControlsTest, DraggingFollowsThePointerInTheControlsOwnCoordinates) {
  frmScene& w = Scene();
  std::vector<std::pair<int, int>> drags;
  int grabX = 0, grabY = 0;
  w.cnvRed->MouseDown = [&](int x, int y) {
    grabX = x;
    grabY = y;
    return true;
  };
  w.cnvRed->MouseDrag = [&](int x, int y) {  // a tile that follows the pointer
    drags.push_back({x, y});
    // The canvas moves under the pointer, so each event counts from its new place. The first drag,
    // 25,15 with the grab at 5,5, moves it from 10,10 to 30,20. The second arrives as 25,25
    // instead of 45,35 and moves it to 50,40.
    w.cnvRed->Move(w.cnvRed->Left() + x - grabX, w.cnvRed->Top() + y - grabY);
  };
  ASSERT_TRUE(tqtest::Press(*w.cnvRed, 5, 5));
  tqtest::DragTo(25, 15);  // 20 right, 10 down of the press
  tqtest::DragTo(45, 35);
  tqtest::Release(45, 35);
  EXPECT_EQ(drags, (std::vector<std::pair<int, int>>{{25, 15}, {25, 25}}));
  EXPECT_EQ(w.cnvRed->Left(), 50);
  EXPECT_EQ(w.cnvRed->Top(), 40);
  // DragTo returns false when no control holds the press.
  EXPECT_FALSE(tqtest::DragTo(60, 60));  // released: no more drags
  EXPECT_EQ(drags.size(), 2u);

  w.cnvRed->MouseDown = [](int, int) { return false; };  // an untaken press drags nothing
  tqtest::Press(*w.cnvRed, 5, 5);
  tqtest::DragTo(10, 10);
  tqtest::Release(10, 10);
  EXPECT_EQ(drags.size(), 2u);
}

TEST_F(ControlsTest, LinesCoverTheirPointsAndLetClicksThrough) {
  frmScene& w = Scene();
  auto* flat = new Line(&w, 50, 100, 150, 100, 2, Color(0xFFFFFF));
  EXPECT_EQ(tqtest::PixelAt(w, 50, 100), Color(0xFFFFFF));
  EXPECT_EQ(tqtest::PixelAt(w, 150, 100), Color(0xFFFFFF));
  EXPECT_EQ(tqtest::PixelAt(w, 100, 98), kBack);
  EXPECT_EQ(tqtest::PixelAt(w, 100, 102), kBack);
  EXPECT_EQ(tqtest::PixelAt(w, 153, 100), kBack);

  // Drawn from bottom right to top left; the bounds are put in order all the same. Both end points
  // are covered, so the width is 60 - 20 + 1 = 41.
  auto* slope = new Line(&w, 60, 150, 20, 110, 1, Color(0x000000));
  EXPECT_EQ(slope->Left(), 20);
  EXPECT_EQ(slope->Top(), 110);
  EXPECT_EQ(slope->Width(), 41);
  EXPECT_EQ(slope->Height(), 41);
  EXPECT_EQ(tqtest::PixelAt(w, 40, 130), Color(0x000000));
  EXPECT_EQ(tqtest::PixelAt(w, 40, 120), kBack);
  // The points keep the order they are given in, and the old place has to be repainted as
  // background.
  slope->SetPoints(200, 10, 200, 50);
  EXPECT_EQ(std::vector<int>({slope->X1(), slope->Y1(), slope->X2(), slope->Y2()}),
            std::vector<int>({200, 10, 200, 50}));
  EXPECT_EQ(tqtest::PixelAt(w, 200, 30), Color(0x000000));
  EXPECT_EQ(tqtest::PixelAt(w, 40, 130), kBack);

  auto* across = new Line(&w, 0, 20, 60, 20);  // over the red canvas
  // The point is on the line, but a line takes no presses, so the canvas below gets it at 15 - 10,
  // 20 - 10.
  tqtest::ClickAt(w, 15, 20);
  EXPECT_EQ(w.log, (std::vector<std::string>{"red 5,10"}));
  (void)flat;
  (void)across;
}

TEST_F(ControlsTest, ALineInsideAControlMovesWithItAndKeepsItsPoints) {
  frmScene& w = Scene();
  auto* frame = new Canvas(&w, 100, 20, 100, 100);
  auto* line = new Line(frame, 110, 30, 150, 30, 3);
  EXPECT_EQ(line->X1(), 110);
  // A move of 20,40 carries both end points: 110,30 becomes 130,70 and 150,30 becomes 170,70.
  frame->Move(120, 60);
  EXPECT_EQ(std::vector<int>({line->X1(), line->Y1(), line->X2(), line->Y2()}),
            std::vector<int>({130, 70, 170, 70}));
  // Changing the width works out the bounds again, which must start from the present points and
  // not from those given at construction.
  line->SetLineWidth(1);  // stays where the frame took it
  EXPECT_EQ(line->Left(), 130);
  EXPECT_EQ(line->Top(), 70);
  // At width 1 Left is the smaller X, so moving from 130,70 to 10,140 shifts both points by -120
  // and +70, and 170 becomes 50.
  line->Move(10, 140);  // and a line moved as a whole keeps its shape
  EXPECT_EQ(std::vector<int>({line->X1(), line->Y1(), line->X2(), line->Y2()}),
            std::vector<int>({10, 140, 50, 140}));
}

TEST_F(ControlsTest, LittleArrowsAnswerTheHalfClicked) {
  frmScene& w = Scene();
  auto* arrows = new LittleArrows(&w, 200, 100);
  std::vector<std::string> got;
  arrows->Up = [&] { got.push_back("up"); };
  arrows->Down = [&] { got.push_back("down"); };
  // The y decides: 4 is in the upper half and 19 in the lower one.
  tqtest::Click(*arrows, 6, 4);
  tqtest::Click(*arrows, 6, 19);
  // Press acts like a click on a half, true for up. After SetEnabled(false) neither a click nor
  // Press calls a handler, so just three entries are logged.
  arrows->Press(true);
  arrows->SetEnabled(false);
  tqtest::Click(*arrows, 6, 4);
  arrows->Press(false);
  EXPECT_EQ(got, (std::vector<std::string>{"up", "down", "up"}));
  EXPECT_TRUE(w.log.empty());  // the arrows keep their presses from the window

  // Arrows inside another control must get their clicks as well.
  auto* inner = new LittleArrows(new Canvas(&w, 150, 100, 40, 40), 160, 110);
  inner->Down = [&] { got.push_back("inner down"); };
  tqtest::Click(*inner, 6, 19);
  EXPECT_EQ(got.back(), "inner down");
}

TEST_F(ControlsTest, DisabledControlsTakeClicksWithoutActing) {
  frmScene& w = Scene();
  int pushed = 0, checked = 0;
  auto* cmd = new PushButton(&w, 100, 100, 60, 24, "OK");
  cmd->Action = [&] { ++pushed; };
  auto* chk = new CheckBox(&w, 100, 130, 80, 20, "Sound");
  chk->Action = [&] { ++checked; };
  // The one click that counts, made while the button is still enabled.
  tqtest::Click(*cmd);
  cmd->SetEnabled(false);
  chk->SetEnabled(false);
  tqtest::Click(*cmd);
  tqtest::Click(*chk);
  // The canvas still has its handler, yet the log must stay empty: a disabled control swallows the
  // press.
  w.cnvRed->SetEnabled(false);
  tqtest::Click(*w.cnvRed);
  EXPECT_EQ(pushed, 1);
  EXPECT_EQ(checked, 0);
  EXPECT_FALSE(chk->Value());
  EXPECT_TRUE(w.log.empty());  // nor does the press reach the window below
}

// Needs no scene, so it runs without the fixture. Toolkit::Action gives the Qt action behind the
// menu item, where the separator flag and the empty text can be checked.
TEST(MenuSeparator, DrawsNoText) {
  MenuBar bar;
  MenuItem* game = bar.AddMenu("&Game");
  game->Add("&Go", "Cmd+G", [] {});
  MenuItem* sep = game->AddSeparator();
  EXPECT_TRUE(sep->IsSeparator());
  auto* action = Toolkit::Action(*sep);
  EXPECT_TRUE(action->isSeparator());
  EXPECT_TRUE(action->text().isEmpty());
}

}  // namespace
