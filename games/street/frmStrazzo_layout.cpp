// The street window's controls, in the order they stack: the street and its markings, the
// traffic light, egg box and sign, the chicks, the eggs and their tags, the texts and the brush.
#include <string>

#include "core/Look.h"
#include "core/PictureFamilies.h"
#include "games/street/Pictures.h"
#include "games/street/Timing.h"
#include "games/street/frmStrazzo.h"
#include "platform/base/Array.h"
#include "platform/base/Format.h"

using platform::Canvas;
using platform::Picture;
using platform::StaticText;

// The order matters: pictures are registered before the stores that name them, and the stores are
// filled before the canvases that take images from them. Since later controls stack above earlier
// ones, moving a Build call also changes what covers what.
frmStrazzo::frmStrazzo()
    : Window(775, 550, platform::WindowKind::Document, "Absolute Pitch Strazzo") {
  SetMinimizeButton(true);
  PictureFamilies::Register();
  street::pictures::Register();
  BuildStores();
  BuildScene();
  BuildEggs();
  BuildTexts();
  BuildMenus();

  // Each timer's action captures this and a member function pointer, so the three timers differ
  // only in period and handler. None is started here.
  auto timer = [this](int period, void (frmStrazzo::*action)()) {
    auto* t = new platform::Timer(this, period);
    t->Action = [this, action] { (this->*action)(); };
    return t;
  };
  using namespace street::timing;
  tmrHandFlash = timer(kHandFlashMs, &frmStrazzo::tmrHandFlash_Action);
  tmrWalk = timer(kWalkFrameMs, &frmStrazzo::tmrWalk_Action);
  tmrStzPlayer = timer(kTickMs[0], &frmStrazzo::tmrStzPlayer_Action);
}

frmStrazzo::~frmStrazzo() {
  // The timers' actions hold a pointer to this window, so the timers are deleted along with it.
  for (auto* t : {tmrHandFlash, tmrWalk, tmrStzPlayer}) delete t;
}

void frmStrazzo::BuildStores() {
  for (int k = 0; k < 6; ++k) welChik[k] = platform::PictureStore("imgChik" + std::to_string(k));
  welGo = {platform::PictureStore("imgButGoUp"), platform::PictureStore("imgButGoDn")};
  for (int p = 0; p <= 12; ++p) {
    // Indices 0 to 11 are pitch classes and 12 is the unpainted egg, whose pictures are named with
    // 13; no picture name uses 12.
    const std::string n = p < 12 ? platform::TwoDigits(p) : "13";
    welEggUp[p] = platform::PictureStore("imgEgg" + n + "Up");
    welEggDn[p] = platform::PictureStore("imgEgg" + n + "Dn");
  }
  for (int i = 0; i < 5; ++i) {
    // The blue tags' names count from 1 while the store counts from 0, so egg index 0 shows the
    // tag named imgBlue1Lit or imgBlue1Unlit.
    const std::string n = std::to_string(i + 1);
    welNumBlueLit[i] = platform::PictureStore("imgBlue" + n + "Lit");
    welNumBlueUnlit[i] = platform::PictureStore("imgBlue" + n + "Unlit");
  }
  for (int i = 0; i < 10; ++i) {
    const std::string n = std::to_string(i);
    welPurpNumLit[i] = platform::PictureStore("imgPurp" + n + "Lit");
    welPurpNumUnlit[i] = platform::PictureStore("imgPurp" + n + "Unlit");
    welNumGn[i] = platform::PictureStore("imgGn" + n);
  }
  for (int k = 0; k < 4; ++k) welThs[k] = platform::PictureStore("imgThs" + std::to_string(k));
  for (int p = 0; p <= 12; ++p)
    welStz[p] = platform::PictureStore("imgStz" + std::to_string(p < 12 ? p : 13));
  for (int k = 0; k < 4; ++k) {
    const std::string n = std::to_string((k + 1) % 4);  // frames 1, 2, 3, then the rest pose 0
    welChikWalk[k] = platform::PictureStore("imgChikWalk" + n);
    welChikWalkBak[k] = platform::PictureStore("imgChikWalkBak" + n);
  }
}

void frmStrazzo::BuildScene() {
  // ChickReset works out the chicks' places from this rectangle's left and top, but the lane
  // positions in kLaneX are fixed numbers. Moving the street therefore means changing kLaneX as
  // well.
  recStreet = new platform::RectangleShape(this, 92, 90, 318, 460);
  recStreet->SetFillColor(0x3E3E3E);
  recStreet->SetBorderWidth(0);
  for (int i = 0; i < 2; ++i) {
    auto* r = new platform::RectangleShape(this, i == 0 ? 100 : 395, 90, 9, 475);
    r->SetFillColor(0xF4F400);
    r->SetBorderWidth(0);
    recShoulder[i] = r;
  }
  // Strips are numbered from 1, so element 0 stays null and a loop over the array has to skip it.
  cnvStrip[1] = new Canvas(this, 167, 100, 18, 473, Picture::Named("imgStreetStrip"));
  cnvStrip[3] = new Canvas(this, 318, 100, 18, 473, Picture::Named("imgStreetStrip"));
  cnvStrip[2] = new Canvas(this, 246, 90, 18, 504, Picture::Named("imgStreetStrip2"));
  cnvLight = new Canvas(this, 807, 1, 256, 536, Picture::Named("imgStreetlight"));
  cnvStand[1] = new Canvas(this, 807, 621, 37, 56, Picture::Named("imgStandSmall"));
  cnvPlug = new Canvas(this, 629, 562, 90, 46, Picture::Named("imgPlug"));
  cnvStand[0] = new Canvas(this, 874, 621, 37, 56, Picture::Named("imgStandSmall"));
  recEggBox = new platform::RectangleShape(this, 810, 436, 165, 210);
  recEggBox->SetFillColor(0xF8C300);
  recEggBox->SetBorderWidth(4);
  recEggBox->SetBevel(0xFFE99D, 0x9B7800);
  cnvSign = new Canvas(this, 20, -58, 266, 138, Picture::Named("imgStreetSign"));
  for (int k = 0; k < 6; ++k) {
    // The chicks start just outside the left edge, at minus their own width, until ChickReset
    // brings them to the curb. Their tops, 135 + 67 * k, are the ones ChickReset computes as 90 +
    // 45 + 67 * k.
    auto* c = new Canvas(this, -58, 135 + 67 * k, 58, 67, welChik[k].Image());
    c->SetMouseTransparent(true);
    cnvChik[k] = c;
  }
  // Children of the light and the sign are placed in the window's coordinates, not relative to
  // their parent: x 987 lies within the light's span of 807 to 1063.
  cnvGo = new Canvas(cnvLight, 987, 251, 62, 60, welGo[0].Image());
  cnvGo->MouseDown = [this](int x, int y) { return cnvGo_MouseDown(x, y); };
  cnvGo->MouseUp = [this](int x, int y) { cnvGo_MouseUp(x, y); };
  cnvWalk[0] = new Canvas(cnvLight, 830, 27, 47, 70, Picture::Named("imgWalkSign0"));
  cnvWalk[1] = new Canvas(cnvLight, 881, 27, 47, 70, Picture::Named("imgWalkSign1"));
  // Only one of the two walk signs shows at rest; ChickWalk swaps them while a chick is moving and
  // back when it stops.
  cnvWalk[1]->SetVisible(false);
  for (auto* w : cnvWalk) w->SetMouseTransparent(true);
  cnvStz = new Canvas(cnvSign, 184, 39, 83, 27, welStz[0].Image());
  cnvThs = new Canvas(cnvSign, 137, 40, 41, 24, welThs[0].Image());
  // The first digit is a narrow 1, 11 pixels wide, and the only one visible at first. The others
  // are 22 wide and start at x 115, 137 and 159.
  for (int d = 0; d < 4; ++d) {
    auto* c = new Canvas(cnvSign, 93 + 22 * d, 40, d == 0 ? 11 : 22, 24,
                         welNumGn[d == 0 ? 1 : 9].Image());
    c->SetVisible(d == 0);
    cnvNumGn[d] = c;
  }
  for (auto* c : {cnvSign, cnvStz, cnvThs}) c->SetMouseTransparent(true);
  for (auto* c : cnvNumGn) c->SetMouseTransparent(true);
}

void frmStrazzo::BuildEggs() {
  // Two eggs sit above three. In the matching table the upper pair's tags lie over their eggs and
  // the lower three's under them, so both tables must keep the same order.
  constexpr platform::Array<platform::Array<int, 2>, 5> eggs = {
      {{{561, 353}, {613, 353}, {509, 414}, {561, 414}, {613, 414}}}};
  constexpr platform::Array<platform::Array<int, 2>, 5> tags = {
      {{{567, 324}, {620, 324}, {518, 477}, {568, 477}, {621, 477}}}};
  for (int i = 0; i < 5; ++i) {
    cnvEggBut[i] = new Canvas(this, eggs[i][0], eggs[i][1], 40, 60, welEggUp[12].Image());
    cnvNumBlue[i] = new Canvas(this, tags[i][0], tags[i][1], 22, 24, welNumBlueUnlit[i].Image());
    cnvNumBlue[i]->SetMouseTransparent(true);
  }
  cnvMelodySign = new Canvas(this, 707, 513, 55, 74, Picture::Named("imgMelodySign"));
  cnvMelodySign->SetMouseTransparent(true);
  // Created after the melody sign so that it stacks above it. The imgEggOff picture is also what
  // VerifyEggBut tests to refuse clicks.
  cnvEggBut[5] = new Canvas(this, 716, 562, 40, 60, Picture::Named("imgEggOff"));
  for (int i = 0; i < 6; ++i) {
    auto* c = cnvEggBut[i];
    // The index is captured by value because the handlers outlive the loop variable.
    c->MouseDown = [this, i](int x, int y) { return cnvEggBut_MouseDown(i, x, y); };
    c->MouseUp = [this, i](int x, int y) { cnvEggBut_MouseUp(i, x, y); };
  }
}

void frmStrazzo::BuildTexts() {
  lblMessages = new StaticText(this, 298, 23, 199, 54, "Click GO\nto start!");
  lblMessages->SetFont(Look::kHeavy, 16);
  lblMessages->SetAlignment(platform::Align::Center);
  lblMessages->SetMultiline(true);
  lblMessages->SetMouseTransparent(true);
  const Look::TextLook tag{.size = 18}, score{.size = 18, .align = platform::Align::Right};
  // Captions and values are indexed differently: caption 2 belongs to value 1 and caption 3 to
  // value 2. Caption 1 is never created and stays null.
  lblSkorTag[0] = Look::Overlay(this, 501, 145, 70, 22, "Score:", tag);
  lblSkor[0] = Look::Overlay(this, 571, 145, 85, 22, "0", score);
  lblSkorTag[2] = Look::Overlay(this, 501, 172, 63, 22, "Tries:", tag);
  lblSkor[1] = Look::Overlay(this, 571, 172, 85, 22, "0", score);
  lblSkorTag[3] = Look::Overlay(this, 502, 198, 79, 22, "Chicks:", tag);
  lblSkor[2] = Look::Overlay(this, 583, 198, 74, 22, "0", score);
  // One walking picture serves all six chicks. It waits hidden off the left edge until ChickWalk
  // lays it over the current chick, and being created after the chicks and the street, it is drawn
  // above them.
  cnvChikWalk = new Canvas(this, -81, 0, 81, 70, Picture::Named("imgChikWalk0"));
  cnvChikWalk->SetVisible(false);
  cnvChikWalk->SetMouseTransparent(true);
  cnvBrush = new Canvas(this, 509, 329, 44, 70, Picture::Named("imgBrushOff"));
  cnvBrush->MouseDown = [this](int x, int y) { return cnvBrush_MouseDown(x, y); };
  cnvBrush->MouseUp = [this](int x, int y) { cnvBrush_MouseUp(x, y); };
}
