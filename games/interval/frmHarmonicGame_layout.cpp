// The factory scene: every control of the interval game window in its place, and the window's
// entry in the game table.
#include "core/Look.h"
#include "core/PictureFamilies.h"
#include "games/interval/Pictures.h"
#include "games/interval/frmHarmonicGame.h"
#include "launcher/frmMain.h"
#include "platform/base/Array.h"
#include "platform/base/Format.h"

namespace {}  // namespace

// The pictures are registered before BuildControls asks for them by name, so keep the two Register
// calls first.
frmHarmonicGame::frmHarmonicGame() : Window(771, 555, platform::WindowKind::Document, "Quarrow") {
  PictureFamilies::Register();
  interval::pictures::Register();
  SetMinimizeButton(true);
  BuildControls();
  BuildTimers();
  BuildMenus();
  // The open game, whichever instance that is: a closed one may be deleted after the next
  // one was made, so no instance ties the launcher to itself.
  frmMain::SetHarmonicKeySource([] {
    // With no game open the launcher gets 60, the same key ChangeGame sets.
    const frmHarmonicGame* g = platform::Implicit<frmHarmonicGame>::Peek();
    return g ? g->iHarmonicKey : 60;
  });
}

frmHarmonicGame::~frmHarmonicGame() = default;

// Places the whole scene at fixed pixel positions. Creation order matters as well as position:
// RestackScene repeats the order from cnvLid onwards, so a control added or moved here has to be
// considered there too.
void frmHarmonicGame::BuildControls() {
  using platform::Canvas;
  using platform::Picture;
  cnvFactory = new Canvas(this, 0, 0, 771, 555, Picture::Named("imgFactory"));
  // The backdrop fills the whole 771 by 555 window, so it must not take the mouse itself.
  cnvFactory->SetMouseTransparent(true);

  // the score panel
  recScore = new platform::RectangleShape(this, 545, 11, 210, 156);
  recScore->SetFillColor(platform::Color(0x99D1FF));
  recScore->SetBorderColor(Look::kInk);
  recScore->SetBorderWidth(4);
  txtLevel = Look::Overlay(this, 555, 23, 190, 32, "Level 1", {.size = 32, .color = Look::kInk});
  txtLevel->SetAlignment(platform::Align::Center);
  Separator1 = new platform::Separator(this, 555, 63, 190, 4);
  StaticText1 = Look::Overlay(this, 574, 83, 133, 18, "Score", {.size = 12, .color = Look::kInk});
  Line5 = new platform::Line(this, 574, 102, 721, 102, 1, Look::kInk);
  txtScore = Look::Overlay(this, 590, 107, 133, 34, "0", {.size = 24, .color = Look::kInk});

  cnvSign[0] = new Canvas(this, 186, 184, 56, 60, Picture::Named("imgSign1"));
  cnvSign[1] = new Canvas(this, 475, 184, 56, 60, Picture::Named("imgSign2"));

  struct Belt {
    int left, top, width;
    const char* picture;
  };
  // Rows give left, top, width and picture, and a row's position becomes the belt's index in
  // cnvConveyor, so reordering them renumbers the belts. The last belt runs from 430 to 820, past
  // the right edge of the window, which lets loads ride out of sight.
  const platform::Array<Belt, 6> belts = {{{{4, 64, 130, "imgConveyor5"},
                                            {104, 101, 130, "imgConveyor5"},
                                            {204, 139, 130, "imgConveyor5"},
                                            {251, 248, 215, "imgConveyor3"},
                                            {160, 507, 130, "imgConveyor5"},
                                            {430, 507, 390, "imgConveyor1"}}}};
  for (std::size_t k = 0; k < belts.size(); ++k)
    cnvConveyor[k] = new Canvas(this, belts[k].left, belts[k].top, belts[k].width, 40,
                                Picture::Named(belts[k].picture));

  // the frame of the tile column: interval column 5..50, the cargo column beside it to 95
  const platform::Color black = platform::RGB(0, 0, 0), white = platform::RGB(255, 255, 255);
  // Top and left edges are black, bottom and right edges white, which makes the column look sunk
  // into the wall.
  linBox[0] = new platform::Line(this, 5, 109, 50, 109, 3, black);
  linBox[1] = new platform::Line(this, 5, 109, 5, 550, 3, black);
  linBox[2] = new platform::Line(this, 50, 109, 95, 109, 3, black);
  linBox[3] = new platform::Line(this, 5, 550, 50, 550, 3, white);
  linBox[4] = new platform::Line(this, 50, 109, 50, 550, 3, white);
  linBox[5] = new platform::Line(this, 50, 550, 95, 550, 3, white);
  linBox[6] = new platform::Line(this, 95, 109, 95, 550, 3, white);
  for (std::size_t i : {2u, 5u, 6u}) linBox[i]->SetVisible(false);

  for (int i = 0; i < 12; ++i) {
    // Four pictures belong to each index: the interval tile lit and unlit, then the same pair for
    // cargo. LabelOnOff switches between the first two.
    welTiles[i].SetImage(Picture::Named("imgInt" + platform::TwoDigits(i)));
    welTilesOff[i].SetImage(Picture::Named("imgInt" + platform::TwoDigits(i) + "off"));
    welTilesX[i].SetImage(Picture::Named("imgInt" + platform::TwoDigits(i) + "x"));
    welTilesXOff[i].SetImage(Picture::Named("imgInt" + platform::TwoDigits(i) + "xoff"));
    // Index 0 is at the bottom and 11 at the top: 511 down to 511 - 396 = 115, inside the frame's
    // 109..550. The pitch of 36 leaves 4 pixels between tiles.
    int top = 511 - 36 * i;
    // The left of 12 is also written into LabelReplace, which slides a used tile back to it;
    // change both together.
    Canvas* c = new Canvas(this, 12, top, 32, 32, welTiles[i].Image());
    // i is captured by value, so each canvas keeps reporting its own tile after the loop has moved
    // on.
    c->MouseDown = [this, i](int x, int y) { return cnvLabel_MouseDown(i, x, y); };
    c->MouseUp = [this, i](int x, int y) { cnvLabel_MouseUp(i, x, y); };
    cnvLabel[i] = c;
    Canvas* x = new Canvas(this, 56, top, 32, 32, welTilesX[i].Image());
    // The parameters are px and py because x is the canvas here.
    x->MouseDown = [this, i](int px, int py) { return cnvLabelX_MouseDown(i, px, py); };
    x->MouseUp = [this, i](int px, int py) { cnvLabelX_MouseUp(i, px, py); };
    x->SetVisible(false);
    cnvLabelX[i] = x;
  }

  // cnvBox and cnvLabelBox run in parallel: the same index holds a box and the label on it, and
  // MoveLoaded shifts both with one index. Entry 0 has to exist from the start, as the loops over
  // the boxes run from 0 through CountBox inclusive.
  cnvBox.push_back(new Canvas(this, 287, 490, 58, 58, Picture::Named("imgBoxCut")));
  cnvBox[0]->SetVisible(false);
  cnvLabelBox.push_back(new Canvas(this, 118, 21, 32, 32));
  cnvLabelBox[0]->SetVisible(false);

  cnvLid = new Canvas(this, 370, 159, 23, 56, Picture::Named("imgBoxLid"));
  cnvLid->SetVisible(false);
  // The 58-pixel size is built into the offset of 13 that LabelMover and BounceBox use to centre a
  // 32-pixel tile on this box.
  cnvBoxMain = new Canvas(this, 195, 9, 58, 58, Picture::Named("imgBox"));
  cnvBoxMain->MouseDown = [this](int x, int y) { return cnvBoxMain_MouseDown(x, y); };
  cnvBoxMain->MouseUp = [this](int x, int y) { cnvBoxMain_MouseUp(x, y); };
  cnvBoxMain->SetVisible(false);
  cnvLabelMain = new Canvas(this, 118, 9, 32, 32);
  cnvLabelMain->SetVisible(false);
  // The label lies on top of the box, so it lets clicks through to cnvBoxMain, where they repeat
  // the sound.
  cnvLabelMain->SetMouseTransparent(true);
  cnvXMover[0] = new Canvas(this, 153, 9, 32, 32);
  cnvXMover[1] = new Canvas(this, 133, 9, 32, 32);
  for (int k = 0; k < 2; ++k) {
    Canvas* m = cnvXMover[k];
    m->MouseDown = [this, k](int x, int y) { return cnvXMover_MouseDown(k, x, y); };
    m->MouseUp = [this, k](int x, int y) { cnvXMover_MouseUp(k, x, y); };
    m->SetVisible(false);
  }
  cnvLabelSpit = new Canvas(this, 499, 129, 32, 32);
  cnvLabelSpit->SetVisible(false);
  cnvLabelSpit->SetMouseTransparent(true);

  cnvDropTube = new Canvas(this, 317, -35, 88, 90, Picture::Named("imgDropTube"));
  // These tops last only until ResetVars lifts both claws to -80, out of view.
  cnvClaw[0] = new Canvas(this, 197, -11, 35, 66, Picture::Named("imgClaw1"));
  cnvClaw[1] = new Canvas(this, 221, -11, 36, 64, Picture::Named("imgClaw2"));
  cnvPunchGlove = new Canvas(this, 100, 462, 83, 42, Picture::Named("imgPunchGlove"));
  cnvPunchGlove->SetVisible(false);
  cnvPunchTube = new Canvas(this, 97, 454, 87, 55, Picture::Named("imgPunchTube"));

  // The backdrop doubles as the switch's state: cnvSwitch_MouseDown and cnvSwitch_MouseUp compare
  // it with the named pictures, so those names must match the ones used there.
  cnvSwitch = new Canvas(this, 97, 294, 94, 88, Picture::Named("imgSwitchOff"));
  cnvSwitch->MouseDown = [this](int x, int y) { return cnvSwitch_MouseDown(x, y); };
  cnvSwitch->MouseUp = [this](int x, int y) { cnvSwitch_MouseUp(x, y); };

  const platform::Color white2 = platform::RGB(255, 255, 255);
  txtMessage = Look::Overlay(this, 269, 326, 177, 213, "Click the ON switch to begin.",
                             {.size = 18, .color = white2});
  txtMessage->SetMultiline(true);
  txtGameOver = Look::Overlay(this, 405, 38, 145, 94, "Game\rOver", {.size = 30, .color = white2});
  txtGameOver->SetMultiline(true);
  txtGameOver->SetVisible(false);
  // Left visible, unlike the other bonus text: it is hidden by being parked right of the window,
  // and MoveLoaded slides it back to this left of 480 with a freshly computed amount.
  txtBonus = Look::Overlay(this, 480, 253, 284, 35, "100 point bonus for full load!",
                           {.size = 18, .color = white2});
  txtBonus2 = Look::Overlay(this, 545, 207, 210, 20, "5 point bonus for full stack!",
                            {.size = 12, .color = white2});
  txtBonus2->SetVisible(false);
  // Same words as txtDouble, 3 pixels further right and down and created first, so it shows as a
  // shadow behind it. The two have to be shown and hidden together.
  txtDouble2 = Look::Overlay(this, 472, 391, 270, 29, "Double Score!", {.size = 24});
  txtDouble2->SetVisible(false);
  txtDouble = Look::Overlay(this, 469, 388, 270, 29, "Double Score!",
                            {.size = 24, .color = platform::Color(0xCCE8FF)});
  txtDouble->SetVisible(false);
}

// Brings the controls forward one by one, so the last named ends on top. The order is that of
// BuildControls, and anything not listed, such as the canvases in cnvBox, ends up behind all of
// these.
void frmHarmonicGame::RestackScene() {
  for (platform::Control* c : std::initializer_list<platform::Control*>{
           cnvLid, cnvBoxMain, cnvLabelMain, cnvXMover[0], cnvXMover[1], cnvLabelSpit, cnvDropTube,
           cnvClaw[0], cnvClaw[1], cnvPunchGlove, cnvPunchTube, cnvSwitch, txtMessage, txtGameOver,
           txtBonus, txtBonus2, txtDouble2, txtDouble})
    c->BringToFront();
}
