// Builds a small window of the platform's controls and grabs it to a PNG: ui_demo out.png
#include <cstdio>

#include "platform/ui/Ui.h"
#include "tests/support/ui/UiTest.h"

using namespace platform;

namespace {

// Fixture window that lays out one sample of many control kinds at fixed coordinates. The
// constructor stores no pointers, so later code can reach the controls only through the window
// they were given as parent.
class frmDemo : public Window {
 public:
  frmDemo() : Window(377, 300, WindowKind::Document, "Tonquill demo") {
    SetMinimizeButton(true);
    auto* bar = new MenuBar;
    auto* game = bar->AddMenu("&Game");
    game->Add("&Quarrow", "Cmd+L");
    game->AddSeparator();
    game->Add("&Quit TQL", "Cmd+Q");
    bar->AddMenu("&Help")->Add("&About TQL...");
    // The bar takes no parent in its constructor; this call is what ties the filled menu to the
    // window.
    SetMenuBar(bar);

    auto* name = new StaticText(this, 39, 20, 238, 34, "Player 1");
    name->SetFont(platform::kHeavyFont, 24);
    new Separator(this, 24, 62, 317, 4);
    new Canvas(this, 30, 80, 58, 67, Picture::Named("imgChik4"));
    auto* title = new StaticText(this, 93, 88, 247, 24, "Absolute Pitch Strazzo ");
    title->SetFont(platform::kHeavyFont, 18, false, true);
    title->SetAlignment(Align::Right);
    auto* click = new StaticText(this, 97, 124, 100, 20, "click to play!");
    click->SetFont(platform::kHeavyFont, 12);
    // Horizontal rule under the title: it starts at the title's left edge, 93, and ends at its
    // right edge, 93 + 247 = 340.
    new Line(this, 93, 116, 340, 116);
    new Canvas(this, 26, 160, 58, 58, Picture::Named("imgBox"));
    // Centred in the 58-pixel box above: (58 - 32) / 2 = 13, giving 26 + 13 = 39 and 160 + 13 =
    // 173.
    new Canvas(this, 39, 173, 32, 32, Picture::Named("imgInt04"));  // missing: placeholder
    auto* body = new StaticText(this, 100, 160, 150, 40, "Arial 14 text\rin two lines");
    body->SetFont("Arial", 14);
    body->SetMultiline(true);
    auto* rr = new RoundRectangle(this, 270, 160, 57, 55, 16, 16);
    rr->SetFillColor(0x336077);
    rr->SetBorderWidth(3);
    auto* ov = new Oval(this, 100, 210, 60, 40);
    // Same colour as the window background set in Event_Open, so only the border makes the oval
    // stand out.
    ov->SetFillColor(0x5797B8);
    ov->SetBorderColor(0x35647D);
    ov->SetBorderWidth(4);
    auto* bevel = new RectangleShape(this, 180, 210, 70, 40);
    bevel->SetFillColor(0xF8C300);
    bevel->SetBevel(0xC8FFFF, 0x1E3C4B);
    bevel->SetBorderWidth(2);
    auto* drp = new PopupMenu(this, 20, 262, 110, 24);
    drp->AddRow("Piano (Grand)");
    // Index 0 is the row just added, so this has to follow AddRow.
    drp->SetListIndex(0, false);
    new CheckBox(this, 140, 264, 90, 20, "Random", true);
    auto* ok = new PushButton(this, 250, 262, 70, 26, "OK");
    ok->SetDefault(true);
    new LittleArrows(this, 330, 262, 13, 23);
  }
  void Event_Open() override { SetBackColor(0x5797B8); }
};

}  // namespace

int main(int argc, char** argv) {
  // Checked before the application starts, so a usage error returns 2 with nothing to shut down.
  if (argc < 2) {
    std::fprintf(stderr, "usage: ui_demo out.png\n");
    return 2;
  }
  InitApplication(argc, argv);
  auto& w = Implicit<frmDemo>::Get();
  // Lets pending events run before the grab, so the picture shows their effects.
  ProcessEvents();
  // The result is held so that shutdown runs whether or not the grab succeeds; failure then exits
  // with 1.
  const bool ok = tqtest::GrabWindowToPng(w, argv[1]);
  ShutdownApplication();
  return ok ? 0 : 1;
}
