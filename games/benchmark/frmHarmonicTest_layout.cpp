// The benchmark window's controls and its menu bar.
#include "core/Look.h"
#include "core/PictureFamilies.h"
#include "core/modVars.h"
#include "games/benchmark/Timing.h"
#include "games/benchmark/frmHarmonicTest.h"
#include "platform/base/Format.h"

namespace {

// Listed from the top row down, while the tiles count from the bottom up: entry k belongs to tile
// 11 - k, so "F" at 1 labels tile 10. The captions must agree with kAnswerKeys and with the space
// bar in Event_KeyDown.
const char* const kShortcutCaptions[12] = {"Space",  "F",      "R", "D", "E", "; or S",
                                           "O or W", "L or A", "K", "I", "J", "U"};

}  // namespace

frmHarmonicTest::frmHarmonicTest()
    : Window(472, 550, platform::WindowKind::Document, "Quarrow Benchmark") {
  // The pictures are registered first because BuildLayout asks for them by name.
  PictureFamilies::Register();
  SetMinimizeButton(true);
  BuildLayout();
  BuildMenuBar();
}

frmHarmonicTest::~frmHarmonicTest() = default;

void frmHarmonicTest::BuildLayout() {
  for (int k = 0; k <= 10; ++k) {
    linLine[k] = new platform::Line(this, 0, 47 + 45 * k, 204, 47 + 45 * k);
  }
  for (int k = 0; k <= 11; ++k) {
    auto* t = new platform::StaticText(this, 15, 15 + 45 * k, 40, 20, kShortcutCaptions[k]);
    t->SetFont(Look::kHeavy, 11);
    t->SetAlignment(platform::Align::Center);
    txtShortcut[k] = t;
  }
  // Label j names the note j semitones above the tonic and stands beside tile j - 1: j = 1 gives
  // 555 - 45 = 510, next to tile 0 at 504. By that formula the tonic would land at 555, below the
  // 550-pixel window, so it takes the top row as the octave, beside tile 11. FlipSolfege fills the
  // empty captions.
  for (int j = 0; j <= 11; ++j) {
    auto* t = new platform::StaticText(this, 115, j == 0 ? 16 : 555 - 45 * j, 85, 20,
                                       j == 0 ? "Octave (Tonic)" : "");
    t->SetFont("Arial", 12, true);
    txtDegree[j] = t;
  }
  for (int i = 0; i <= 11; ++i) {
    // Left 67 and top 504 - 45 * i repeat kTileHomeLeft and HomeTop in the motion code; if they
    // differed, returning copies would land away from their tiles. Tile 11 stands at 504 - 495 =
    // 9.
    auto* c = new platform::Canvas(this, 67, 504 - 45 * i, 32, 32,
                                   platform::Picture::Named("imgInt" + platform::TwoDigits(i)));
    c->MouseDown = [this, i](int x, int y) { return cnvLabel_MouseDown(i, x, y); };
    c->MouseUp = [this, i](int x, int y) { cnvLabel_MouseUp(i, x, y); };
    cnvLabel[i] = c;
  }
  for (int k = 0; k <= 1; ++k) {
    // A slot is 40 wide and a tile 32, so MoveLabel's offset of 4 centres the tile. The single
    // slot is centred on 313 + 20 = 333; for the double kinds ResetHTest moves it to 287, and the
    // pair then spans 287 to 379, again centred on 333.
    auto* r = new platform::RectangleShape(this, k == 0 ? 313 : 339, 156, 40, 40);
    r->SetFillColor(platform::Color(0x64A0C8));
    r->SetBorderWidth(1);
    r->SetBevel(platform::Color(0x000064), platform::Color(0xD8E5ED));
    recChoix[k] = r;
  }
  recChoix[1]->SetVisible(false);

  // Its top, 234, is the height at which ReplaceLabels ends the fall of the copies.
  cnvBasket = new platform::Canvas(this, 277, 234, 137, 137, platform::Picture::Named("imgBasket"));

  cnvPlayNext =
      new platform::Canvas(this, 280, 368, 110, 50, platform::Picture::Named("imgPlayNext"));
  recPlayNext = new platform::RectangleShape(this, 297, 378, 77, 30);
  recPlayNext->SetFillColor(platform::Color(0xC3FFBF));
  recPlayNext->SetBorderWidth(2);
  recPlayNext->SetBevel(platform::RGB(255, 255, 255), platform::RGB(0, 0, 0));
  txtPlayNext = new platform::StaticText(this, 302, 383, 67, 20, "Play Next");
  txtPlayNext->SetFont(Look::kHeavy, 12);
  txtPlayNext->SetAlignment(platform::Align::Center);
  // The picture, rectangle and caption overlap and act as one button. Each passes itself along,
  // since PlayNext_MouseUp tests the release against the pressed control.
  for (platform::Control* c :
       {static_cast<platform::Control*>(cnvPlayNext), static_cast<platform::Control*>(recPlayNext),
        static_cast<platform::Control*>(txtPlayNext)}) {
    c->MouseDown = [this, c](int x, int y) { return PlayNext_MouseDown(*c, x, y); };
    c->MouseUp = [this, c](int x, int y) { PlayNext_MouseUp(*c, x, y); };
  }

  // The right-aligned box ends at 334 and "remaining" begins at 335, so the number stays against
  // the word with one digit or two.
  txtItems = new platform::StaticText(this, 271, 421, 63, 40, "60");
  txtItems->SetFont(Look::kHeavy, 36);
  txtItems->SetAlignment(platform::Align::Right);
  txtRemaining = new platform::StaticText(this, 335, 433, 72, 20, "remaining");
  txtRemaining->SetFont(Look::kHeavy, 12);

  txtMessage = new platform::StaticText(this, 232, 9, 213, 146, "");
  txtMessage->SetFont(Look::kHeavy, 16);
  txtMessage->SetAlignment(platform::Align::Center);
  txtMessage->SetMultiline(true);

  recHint = new platform::RectangleShape(this, 214, 471, 248, 64);
  recHint->SetFillColor(platform::Color(0xBFFFBF));
  recHint->SetBorderWidth(1);
  // The box is the text's parent; _mnuHint_Action switches the visibility of the box alone.
  StaticText1 = new platform::StaticText(
      recHint, 223, 477, 231, 54,
      "It's okay to make plenty of wild guesses.\rThe initial benchmark is the \"before\" "
      "snapshot.\rAfter playing Quarrow, you can make new benchmarks and see your progress!");
  StaticText1->SetFont("Arial", 11);
  StaticText1->SetMultiline(true);

  // The travelling copies lie above everything else.
  for (int k = 0; k <= 1; ++k) {
    auto* c = new platform::Canvas(this, 67, 504, 32, 32);
    // Visibility doubles as the slot's state: LabelWanted takes a visible copy for a filled slot,
    // so both must start hidden. MoveLabel sets position and picture when a tile is chosen.
    c->SetVisible(false);
    c->MouseDown = [this, k](int x, int y) { return cnvMover_MouseDown(k, x, y); };
    c->MouseUp = [this, k](int x, int y) { cnvMover_MouseUp(k, x, y); };
    cnvMover[k] = c;
  }

  // Each timer calls back the method that starts it, and that method reads the timer's mode to
  // tell a first call from a tick. MoveLabel also needs its argument again, which iMover keeps
  // between ticks.
  tmrPlayNotes = new platform::Timer(this, benchmark::timing::kSecondNoteMs);
  tmrPlayNotes->Action = [this] { PlayNotes(); };
  tmrMoveLabel = new platform::Timer(this, benchmark::timing::kTileStepMs);
  tmrMoveLabel->Action = [this] { MoveLabel(iMover); };
  tmrPlayChord = new platform::Timer(this, benchmark::timing::kChordLayoutMs);
  tmrPlayChord->Action = [this] { PlayChords(); };
  tmrReplaceLabels = new platform::Timer(this, benchmark::timing::kReplaceStepMs);
  tmrReplaceLabels->Action = [this] { ReplaceLabels(); };
}

void frmHarmonicTest::BuildMenuBar() {
  auto* bar = new platform::MenuBar;
  mnuGame = bar->AddMenu("&Benchmarks");
  // The number passed is the kind, one less than the digit in the shortcut, and must follow the
  // order of KindName. Kinds 2, 3 and 5 draw a new key note for each item; 4 and 5 take two
  // answers.
  mnuTwo = mnuGame->Add("&Two Note", "Cmd+1", [this] { _mnuKind_Action(0); });
  mnuOne = mnuGame->Add("&One Note", "Cmd+2", [this] { _mnuKind_Action(1); });
  mnuTwoA = mnuGame->Add("T&wo Note Advanced", "Cmd+3", [this] { _mnuKind_Action(2); });
  mnuOneA = mnuGame->Add("O&ne Note Advanced", "Cmd+4", [this] { _mnuKind_Action(3); });
  mnuDouble = mnuGame->Add("&Double Notes", "Cmd+5", [this] { _mnuKind_Action(4); });
  mnuDoubleA = mnuGame->Add("Double &Notes Advanced", "Cmd+6", [this] { _mnuKind_Action(5); });
  mnuGame->AddSeparator();
  mnuScores = mnuGame->Add("See &Results...", "Cmd+R", [this] { _mnuScores_Action(); });
  mnuGame->AddSeparator();
  mnuQuit = mnuGame->Add("&Quit Benchmarks", "Cmd+Q", [this] { _mnuQuit_Action(); });

  mnuOptions = bar->AddMenu("&Options");
  mnuAutoPlayH = mnuOptions->Add("&Auto Play", "Cmd+A", [this] { _mnuAutoPlayH_Action(); });
  mnuAutoDrop = mnuOptions->Add("Auto &Drop", "Cmd+D", [this] { _mnuAutoDrop_Action(); });
  mnuOptions->AddSeparator();
  mnuChordsSlow = mnuOptions->Add("&Slower Chords", "Cmd+S", [this] { _mnuChordsSlow_Action(); });
  mnuChordsFast = mnuOptions->Add("&Faster Chords", "Cmd+F", [this] { _mnuChordsFast_Action(); });

  mnuHelpIB = bar->AddMenu("&Help");
  mnuHint = mnuHelpIB->Add("Sho&w Hint", "Cmd+H", [this] { _mnuHint_Action(); });
  mnuIBenchHelp = mnuHelpIB->Add("&How to Benchmark...", "", [this] { _mnuIBenchHelp_Action(); });
  // The application menu has no counterpart here; the item sits in the Help menu.
  mnuAbout = mnuHelpIB->Add("About TQL...", "", [this] { _mnuAbout_Action(); });
  SetMenuBar(bar);
}

std::string frmHarmonicTest::KindName(int kind) {
  static const char* const names[6] = {"Two Notes",          "One Note",
                                       "Two Notes Advanced", "One Note Advanced",
                                       "Double Notes",       "Double Notes Advanced"};
  // A kind outside 0..5 gives an empty name instead of reading past the table.
  return kind >= 0 && kind <= 5 ? names[kind] : "";
}
