/*
 * Lays out a fixed box of pictures and text that serves both as start-up splash and as about box,
 * with modVars::bStarter telling the two apart. While that flag is false, opening sets the timer
 * running once, and closing hands over to the launcher. A key, a mouse release and the timer all
 * end in Close, so the hand-over sits in Event_Close and happens whichever of them came first.
 */
#include "launcher/dlgAbout.h"

#include "core/Look.h"
#include "core/PictureFamilies.h"
#include "core/modVars.h"
#include "launcher/frmMain.h"
#include "platform/base/Array.h"

dlgAbout::dlgAbout() : Window(532, 238, platform::WindowKind::PlainBox, "Tonquill") {
  PictureFamilies::Register();
  using platform::Canvas;
  using platform::Picture;
  struct Piece {
    int index, left, top, size;
    const char* picture;
  };
  // the boxes first, so the interval tiles lie on them
  const platform::Array<Piece, 9> pieces = {{{{2, 18, 14, 56, "imgChordShow4"},
                                              {1, 18, 86, 56, "imgChordShow3"},
                                              {0, 18, 158, 56, "imgChordShow2"},
                                              {3, 458, 14, 58, "imgBox"},
                                              {4, 458, 86, 58, "imgBox"},
                                              {5, 458, 158, 58, "imgBox"},
                                              {6, 471, 27, 32, "imgInt11"},
                                              {7, 471, 99, 32, "imgInt06"},
                                              {8, 471, 171, 32, "imgInt02"}}}};
  // index is the slot in cnvShow, not the stacking order, so the list can be sorted for drawing.
  // Each 32-wide tile is centred on its 58-wide box: (58 - 32) / 2 = 13, so the box at 458, 14
  // takes its tile at 471, 27.
  for (const Piece& p : pieces)
    cnvShow[p.index] = new Canvas(this, p.left, p.top, p.size, p.size, Picture::Named(p.picture));
  // the frog sits on its pad
  cnvPad = new Canvas(this, 370, 138, 55, 27, Picture::Named("imgChordPad"));
  cnvForg = new Canvas(this, 331, 102, 84, 60, Picture::Named("imgFrog0"));

  lblVersion = new platform::StaticText(this, 391, 37, 41, 40, "v6.1");
  lblVersion->SetFont(Look::kHeavy, 12);
  auto* name = new platform::StaticText(this, 106, 27, 299, 38, "Tonquill");
  name->SetFont(Look::kHeavy, 20, false, true);
  auto* line1 = new platform::StaticText(this, 112, 91, 264, 23, "Ear training games");
  line1->SetFont(Look::kHeavy, 14);
  auto* line2 =
      new platform::StaticText(this, 117, 126, 252, 43, "Intervals, chords,\rstreams and pitch");
  line2->SetFont("Arial", 14);
  line2->SetMultiline(true);
  auto* line3 =
      new platform::StaticText(this, 107, 199, 319, 28, "Orvanta\rClick or press Return to go on.");
  line3->SetFont("Arial", 10);
  line3->SetAlignment(platform::Align::Center);
  line3->SetMultiline(true);
  new platform::Line(this, 90, 10, 90, 224);
  new platform::Line(this, 445, 10, 445, 224);
  // The four edge lines use the last column and row of the 532 by 238 window, 531 and 237; a new
  // window size needs new ends here.
  new platform::Line(this, 0, 0, 531, 0, 1, platform::Color(0xC8FFFF));
  new platform::Line(this, 0, 0, 0, 237, 1, platform::Color(0xC8FFFF));
  new platform::Line(this, 0, 237, 531, 237, 1, Look::kInk);
  new platform::Line(this, 531, 0, 531, 237, 1, Look::kInk);

  tmrClose = new platform::Timer(this, 5000);
  tmrClose->Action = [this] { tmrClose_Action(); };
}

void dlgAbout::ShowBox() {
  // Exists has to be asked before Get, because afterwards a box that was already open could not be
  // told from a new one.
  bool existed = platform::Implicit<dlgAbout>::Exists();
  dlgAbout& box = platform::Implicit<dlgAbout>::Get();
  if (existed) box.Show();
}

void dlgAbout::Event_Open() {
  SetBackColor(modVars::BC);
  if (!modVars::bStarter) tmrClose->SetMode(platform::Timer::Single);
}

void dlgAbout::Event_Close() {
  if (!modVars::bStarter) {
    // Set before the launcher is touched, so a later close of the about box skips this branch and
    // leaves the launcher alone.
    modVars::bStarter = true;
    bool existed = platform::Implicit<frmMain>::Exists();
    frmMain& launcher = platform::Implicit<frmMain>::Get();
    if (existed) launcher.Show();
    launcher.CheckSound();
  }
}

bool dlgAbout::Event_KeyDown(const std::string& key) {
  if (key == "\x1b" || key == "\r") Close();
  return false;
}

bool dlgAbout::Event_MouseDown(int, int) {
  return true;
}

void dlgAbout::Event_MouseUp(int, int) {
  Close();
}

void dlgAbout::tmrClose_Action() {
  Close();
}
