// Windows and controls, offscreen, driven by clicks, keys and menus.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QStyle>

#include "platform/ui/detail/Toolkit.h"
#include "tests/support/ui/UiTest.h"

using namespace platform;

namespace {

// Opens real windows offscreen and sends them clicks, keys, shortcuts and menu choices through the
// test helpers. The probe window's handlers append what they receive, with coordinates, to logs
// that the tests compare as a whole, so order and missing events matter as much as content.
// Switches on the window decide whether a press is taken and whether a menu item is enabled.
// Windows come from Implicit, which creates and opens one at first use, and the fixture resets the
// interface after each test.
struct Event {
  std::string what;
  int x, y;
  friend bool operator==(const Event&, const Event&) = default;
};

class frmProbe : public Window {
 public:
  // Static, because these counts must outlive a closed window and carry over to the instance that
  // replaces it.
  static int opens, closes;
  frmProbe() : Window(200, 120, WindowKind::Document, "Probe") {
    cnvPad = new Canvas(this, 20, 30, 40, 40, Picture::Named("imgBox"));
    cnvPad->MouseDown = [this](int x, int y) {
      log.push_back({"down", x, y});
      // The return value says whether the pad takes the press; a taken press later brings MouseUp
      // to the pad, while a declined one goes on to what lies below.
      return take;
    };
    cnvPad->MouseUp = [this](int x, int y) { log.push_back({"up", x, y}); };
    lblText = new StaticText(this, 100, 30, 80, 20, "label");
    auto* bar = new MenuBar;
    auto* game = bar->AddMenu("&Game");
    mnuGo = game->Add("&Go", "Cmd+G", [this] { log.push_back({"go", 0, 0}); });
    // Shares its shortcut with the item above, so the shortcut test can tell which of the two is
    // reached.
    mnuOther = game->Add("&Other", "Cmd+G", [this] { log.push_back({"other", 0, 0}); });
    SetMenuBar(bar);
  }
  void Event_Open() override {
    ++opens;
    SetBackColor(0x5797B8);
  }
  void Event_Close() override { ++closes; }
  bool Event_KeyDown(const std::string& k) override {
    keys.push_back(k);
    // Key state is sampled inside the handler, because by the time the test can look, the key has
    // been released.
    heldLeft.push_back(KeyIsDown(keycode::Left));
    ctrl.push_back(ControlKeyDown());
    return true;
  }
  bool Event_MouseDown(int x, int y) override {
    log.push_back({"wdown", x, y});
    return true;
  }
  void Event_MouseUp(int x, int y) override { log.push_back({"wup", x, y}); }
  void Event_EnableMenuItems() override {
    ++enables;
    // The enabled state is set again from goEnabled whenever this event runs, so tests change
    // goEnabled and not the item itself.
    mnuGo->SetEnabled(goEnabled);
  }

  Canvas* cnvPad;
  StaticText* lblText;
  MenuItem *mnuGo, *mnuOther;
  bool take = true, goEnabled = true;
  int enables = 0;
  std::vector<Event> log;
  std::vector<std::string> keys;
  std::vector<bool> heldLeft, ctrl;
};
int frmProbe::opens = 0;
int frmProbe::closes = 0;

class dlgProbe : public Window {
 public:
  dlgProbe() : Window(150, 80, WindowKind::MovableModal, "Probe Dialog") {
    cmdOK = new PushButton(this, 80, 50, 60, 20, "OK");
    cmdOK->SetDefault(true);
    cmdOK->Action = [this] {
      // The text is copied into a static before Close, so that it can still be read once the
      // dialog is gone.
      result = txtName->Text();
      Close();
    };
    txtName = new TextField(this, 10, 10, 100, 22);
    txtName->SetMaxLength(5);
  }
  void Event_Open() override { txtName->SetFocus(); }
  PushButton* cmdOK;
  TextField* txtName;
  static inline std::string result;
};

struct WindowTest : ::testing::Test {
  tqtest::VirtualClock clock;
  void SetUp() override { frmProbe::opens = frmProbe::closes = 0; }
  void TearDown() override { tqtest::ResetUi(); }
};

TEST_F(WindowTest, TakenPressReleasedOutsideReachesMouseUpWithOutsideCoordinates) {
  auto& w = Implicit<frmProbe>::Get();
  tqtest::Press(*w.cnvPad, 5, 6);
  // The pad measures 40 by 40, so this point lies left of it and below it. The coordinates stay
  // relative to the pad that took the press.
  tqtest::Release(-15, 70);
  EXPECT_EQ(w.log, (std::vector<Event>{{"down", 5, 6}, {"up", -15, 70}}));
}

TEST_F(WindowTest, UntakenPressGetsNoMouseUpAndFallsToTheWindow) {
  auto& w = Implicit<frmProbe>::Get();
  w.take = false;
  tqtest::Click(*w.cnvPad, 5, 6);
  // window coordinates: the canvas sits at 20, 30
  EXPECT_EQ(w.log, (std::vector<Event>{{"down", 5, 6}, {"wdown", 25, 36}, {"wup", 25, 36}}));
}

TEST_F(WindowTest, ClickOnWindowPointHitsTopmostControlInItsOwnCoordinates) {
  auto& w = Implicit<frmProbe>::Get();
  auto* over = new Canvas(&w, 30, 40, 10, 10);  // later, so on top
  over->MouseDown = [&](int x, int y) {
    w.log.push_back({"over", x, y});
    return true;
  };
  // The window point 32, 41 minus the canvas's origin 30, 40 gives 2, 1. Once that canvas is
  // hidden, the same point reaches the pad at 20, 30 and reads 12, 11.
  tqtest::ClickAt(w, 32, 41);
  EXPECT_EQ(w.log, (std::vector<Event>{{"over", 2, 1}}));
  w.log.clear();
  over->SetVisible(false);
  tqtest::ClickAt(w, 32, 41);
  EXPECT_EQ(w.log, (std::vector<Event>{{"down", 12, 11}, {"up", 12, 11}}));
}

TEST_F(WindowTest, UntakenPressFallsThroughEveryControlBelowThenToTheWindow) {
  auto& w = Implicit<frmProbe>::Get();                  // the pad at 20, 30 takes presses
  auto* piece = new Canvas(&w, 25, 35, 10, 10);         // a scene piece, no handler
  auto* glow = new StaticText(&w, 24, 34, 20, 20, "");  // on top, declines
  glow->MouseDown = [&](int x, int y) {
    w.log.push_back({"glow", x, y});
    return false;
  };
  // The point 2, 3 in the piece is 27, 38 in the window. The glow on top at 24, 34 sees 3, 4 and
  // declines, the piece has no handler, and the pad at 20, 30 sees 7, 8.
  tqtest::Click(*piece, 2, 3);
  EXPECT_EQ(w.log, (std::vector<Event>{{"glow", 3, 4}, {"down", 7, 8}, {"up", 7, 8}}));
  w.log.clear();
  w.take = false;
  tqtest::Click(*piece, 2, 3);
  EXPECT_EQ(w.log, (std::vector<Event>{
                       {"glow", 3, 4}, {"down", 7, 8}, {"wdown", 27, 38}, {"wup", 27, 38}}));
  // A toolkit button below a painted piece still gets its click.
  auto* cmd = new PushButton(&w, 100, 60, 60, 30, "Go");
  // A canvas without a MouseDown handler covers the clicked point, so the press has to pass
  // through it to the button.
  new Canvas(&w, 110, 65, 20, 20);
  int pushed = 0;
  cmd->Action = [&] { ++pushed; };
  tqtest::ClickAt(w, 115, 70);
  EXPECT_EQ(pushed, 1);
}

TEST_F(WindowTest, ControlInsideAControlKeepsWindowCoordinatesAndMovesWithIt) {
  auto& w = Implicit<frmProbe>::Get();
  // The position is given in window coordinates although the parent is the pad; relative to the
  // pad it would be 10, 10.
  auto* dot = new Oval(w.cnvPad, 30, 40, 6, 6);
  EXPECT_EQ(dot->Left(), 30);
  EXPECT_EQ(dot->Top(), 40);
  // The pad moves by 40 in both directions, and the dot goes from 30, 40 to 70, 80.
  w.cnvPad->Move(60, 70);
  EXPECT_EQ(dot->Left(), 70);
  EXPECT_EQ(dot->Top(), 80);
  auto* copy = w.cnvPad->Clone();
  EXPECT_EQ(copy->Left(), 60);
  EXPECT_EQ(copy->Backdrop(), w.cnvPad->Backdrop());
}

TEST_F(WindowTest, ImplicitInstanceIsCreatedAfreshAfterCloseWithOpenAgain) {
  auto* first = &Implicit<frmProbe>::Get();
  EXPECT_EQ(frmProbe::opens, 1);
  EXPECT_TRUE(first->Visible());
  EXPECT_EQ(&Implicit<frmProbe>::Get(), first);
  EXPECT_EQ(frmProbe::opens, 1);
  // Changes the first instance, so that the original backdrop in the second proves it was built
  // anew and not reused.
  first->cnvPad->SetBackdrop("imgFrog0");
  first->Close();
  EXPECT_EQ(frmProbe::closes, 1);
  // The implicit instance is gone as soon as Close returns, before any event has been processed.
  EXPECT_FALSE(Implicit<frmProbe>::Exists());
  platform::ProcessEvents();
  auto& second = Implicit<frmProbe>::Get();
  EXPECT_EQ(frmProbe::opens, 2);
  EXPECT_EQ(second.cnvPad->Backdrop(), Picture::Named("imgBox"));  // fresh layout
}

TEST_F(WindowTest, HiddenWindowKeepsItsStateAndShowsAgainWithoutOpen) {
  auto& w = Implicit<frmProbe>::Get();
  w.lblText->SetText("kept");
  w.Hide();
  EXPECT_FALSE(w.Visible());
  // Get must find the hidden window and not create another; the open count staying at 1 confirms
  // it.
  Implicit<frmProbe>::Get().Show();
  EXPECT_TRUE(w.Visible());
  EXPECT_EQ(w.lblText->Text(), "kept");
  EXPECT_EQ(frmProbe::opens, 1);
}

TEST_F(WindowTest, WindowTimersStopWhenItCloses) {
  auto& w = Implicit<frmProbe>::Get();
  int n = 0;
  auto* t = new Timer(&w, 10, Timer::Multiple);
  t->Action = [&] { ++n; };
  // Ticks fall at 10 and 20, and the next would come at 30, after the window has closed.
  clock.Advance(25);
  EXPECT_EQ(n, 2);
  w.Close();
  clock.Advance(100);
  EXPECT_EQ(n, 2);
}

TEST_F(WindowTest, KeysArriveNormalisedWithHeldStateDuringTheEvent) {
  auto& w = Implicit<frmProbe>::Get();
  tqtest::TypeKey(w, platform::key::Left);
  tqtest::TypeKey(w, platform::key::Enter);
  tqtest::TypeChar(w, "p");
  EXPECT_EQ(w.keys, (std::vector<std::string>{"\x1c", "\x03", "p"}));
  // Left counts as held only during its own event; by the time Enter arrives it has been released.
  EXPECT_EQ(w.heldLeft, (std::vector<bool>{true, false, false}));
  EXPECT_FALSE(KeyIsDown(keycode::Left));  // released afterwards
}

TEST_F(WindowTest, ControlLetterArrivesAsTheLetterNotAsAControlCharacter) {
  auto& w = Implicit<frmProbe>::Get();
  auto* cmd = new PushButton(&w, 100, 60, 60, 20, "OK");
  // The default button is the trap: if either shortcut were taken for Enter or Return by its text,
  // the button would be pushed.
  cmd->SetDefault(true);
  int pushed = 0;
  cmd->Action = [&] { ++pushed; };
  tqtest::TypeShortcut(w, "Cmd+C");  // carries "\x03", keypad Enter's character
  tqtest::TypeShortcut(w, "Cmd+M");  // carries "\r"
  EXPECT_EQ(w.keys, (std::vector<std::string>{"c", "m"}));
  EXPECT_EQ(w.ctrl, (std::vector<bool>{true, true}));
  EXPECT_EQ(pushed, 0);
  EXPECT_FALSE(ControlKeyDown());  // not left over from the last event
}

TEST_F(WindowTest, HeldKeysFollowTheirScanCodeAndClearWhenTheProgramDeactivates) {
  auto& w = Implicit<frmProbe>::Get();
  constexpr unsigned kScan1 = 10;
  // Press and release carry different toolkit keys, Key_1 and Key_Exclam, but the same scan code.
  // Matching the release by key would leave code 18 held.
  tqtest::SendKeyEvent(w, true, Qt::Key_1, 0, "1", kScan1);
  EXPECT_TRUE(KeyIsDown(18));
  tqtest::SendKeyEvent(w, false, Qt::Key_Exclam, mod::Shift, "!", kScan1);  // Shift came down
  EXPECT_FALSE(KeyIsDown(18));
  tqtest::SendKeyEvent(w, true, Qt::Key_Left, mod::Keypad, "", 113);
  EXPECT_TRUE(KeyIsDown(keycode::Left));
  QEvent off(QEvent::ApplicationDeactivate);  // its release goes to another program
  // sendEvent delivers before it returns, so the held keys can be checked at once.
  QCoreApplication::sendEvent(qApp, &off);
  EXPECT_FALSE(KeyIsDown(keycode::Left));
}

TEST_F(WindowTest, TappingAltLeavesReturnToTheWindow) {
  auto& w = Implicit<frmProbe>::Get();
  // In many toolkit styles a lone Alt tap moves the focus to the menu bar, which would then
  // swallow Return and Down. The style hint checked at the end must be 0 to prevent that.
  tqtest::SendKeyEvent(w, true, Qt::Key_Alt, mod::Option);
  tqtest::SendKeyEvent(w, false, Qt::Key_Alt, mod::Option);
  tqtest::TypeKey(w, platform::key::Return);
  tqtest::TypeKey(w, platform::key::Down);
  EXPECT_EQ(w.keys, (std::vector<std::string>{"\r", "\x1f"}));
  auto* bar = Toolkit::Bar(*w.GetMenuBar());
  EXPECT_EQ(bar->style()->styleHint(QStyle::SH_MenuBar_AltKeyNavigation, nullptr, bar), 0);
}

TEST_F(WindowTest, WindowPlacedBeforeItFirstShowsHasItsContentThere) {
  struct frmPlaced : frmProbe {
    // Moves the window during its open event, before it is first shown.
    void Event_Open() override { MoveTo(120, 90); }
  };
  auto& w = Implicit<frmPlaced>::Get();
  // The position refers to the top left corner of the content, not to the menu bar or the frame.
  EXPECT_EQ(Toolkit::ContentWidget(w)->mapToGlobal(QPoint(0, 0)), QPoint(120, 90));
  EXPECT_EQ(w.Left(), 120);
  EXPECT_EQ(w.Top(), 90);
}

TEST_F(WindowTest, ShortcutRunsEnableMenuItemsFirstAndReachesOnlyTheFirstItem) {
  auto& w = Implicit<frmProbe>::Get();
  tqtest::TypeShortcut(w, "Cmd+G");
  EXPECT_EQ(w.enables, 1);
  EXPECT_EQ(w.log, (std::vector<Event>{{"go", 0, 0}}));
  EXPECT_TRUE(w.keys.empty());  // the shortcut never reaches KeyDown
  // With the first item disabled, the shortcut must do nothing at all and not pass to the second
  // item, which is still enabled.
  w.goEnabled = false;
  w.log.clear();
  tqtest::TypeShortcut(w, "Cmd+G");
  EXPECT_TRUE(w.log.empty());
}

TEST_F(WindowTest, CheckMarksAreProgramStateAndChoosingDisabledItemDoesNothing) {
  auto& w = Implicit<frmProbe>::Get();
  w.mnuOther->SetChecked(true);
  // Choosing the item leaves its check mark as it was; only SetChecked changes it here.
  EXPECT_TRUE(tqtest::ChooseMenu(*w.mnuOther));
  EXPECT_TRUE(w.mnuOther->Checked());
  // This takes effect only through Event_EnableMenuItems, so the false result also shows that
  // ChooseMenu runs that event before it looks at the item.
  w.goEnabled = false;
  EXPECT_FALSE(tqtest::ChooseMenu(*w.mnuGo));
  w.mnuGo->SetText("&Went");
  EXPECT_EQ(w.mnuGo->Text(), "&Went");
}

TEST_F(WindowTest, MovableModalBlocksOtherWindowsUntilItCloses) {
  auto& w = Implicit<frmProbe>::Get();
  auto& d = Implicit<dlgProbe>::Get();
  EXPECT_FALSE(d.Visible());  // dialogs wait for Show
  d.Show();
  // The helpers return false when a modal window keeps the input from its target.
  EXPECT_FALSE(tqtest::Click(*w.cnvPad));
  EXPECT_FALSE(tqtest::TypeChar(w, "x"));
  EXPECT_TRUE(w.log.empty());
  tqtest::TypeText(d, "abcdefg");
  EXPECT_EQ(d.txtName->Text(), "abcde");      // maximum length
  // Return runs the OK button's action, which stores the text and closes the dialog; the other
  // window then takes clicks again.
  tqtest::TypeKey(d, platform::key::Return);  // the default button
  EXPECT_EQ(dlgProbe::result, "abcde");
  EXPECT_FALSE(Implicit<dlgProbe>::Exists());
  EXPECT_TRUE(tqtest::Click(*w.cnvPad));
}

TEST_F(WindowTest, MaxLengthLimitsTypingButNotTextSetByTheProgram) {
  auto& d = Implicit<dlgProbe>::Get();
  d.Show();
  d.txtName->SetMaxLength(1);
  // Two characters against a limit of 1 must stay whole. QLineEdit's own maxLength would cut them,
  // so the limit has to act on typing alone.
  d.txtName->SetText("SP");
  EXPECT_EQ(d.txtName->Text(), "SP");
  tqtest::TypeChar(d, "x");  // at the end: would make it longer
  EXPECT_EQ(d.txtName->Text(), "SP");
  // Deleting is allowed while the text is over the limit: "SP" becomes "S".
  tqtest::TypeKey(d, platform::key::Backspace);
  EXPECT_EQ(d.txtName->Text(), "S");
  d.txtName->SelectAll();
  // One character replaces the one selected, so the length stays at 1 and the limit permits it.
  tqtest::TypeChar(d, "q");  // replaces the selection
  EXPECT_EQ(d.txtName->Text(), "q");
  auto* edit = static_cast<QLineEdit*>(Toolkit::Widget(*d.txtName));
  EXPECT_TRUE(edit->hasFrame());
  d.txtName->SetBorder(false);
  EXPECT_FALSE(edit->hasFrame());
}

TEST_F(WindowTest, ShowModalIsAnsweredByTheResponderWithoutBlocking) {
  tqtest::DialogResponder responder;
  // The step is registered before ShowModal, which runs it against the open dialog and returns
  // once the click on OK has closed it.
  responder.NextAs<dlgProbe>([](dlgProbe& d) {
    tqtest::TypeText(d, "Ann");
    tqtest::Click(*d.cmdOK);
  });
  Implicit<dlgProbe>::Get().ShowModal();
  EXPECT_EQ(dlgProbe::result, "Ann");
  EXPECT_EQ(responder.Titles(), (std::vector<std::string>{"Probe Dialog"}));
  Implicit<dlgProbe>::Get().ShowModal();  // no step left: closed, counted
  EXPECT_EQ(responder.Unanswered(), 1);
  EXPECT_FALSE(Implicit<dlgProbe>::Exists());
}

TEST_F(WindowTest, CloseRequestFromTheWindowManagerIsRefused) {
  auto& w = Implicit<frmProbe>::Get();
  // QWidget::close returns false when the close event is ignored. The window stays open and its
  // close event handler does not run.
  EXPECT_FALSE(Toolkit::TopWidget(w)->close());
  EXPECT_TRUE(w.Visible());
  EXPECT_EQ(frmProbe::closes, 0);
}

TEST_F(WindowTest, ContentHasTheAskedSizeBelowTheMenuBar) {
  auto& w = Implicit<frmProbe>::Get();
  EXPECT_GT(tqtest::MenuBarHeight(w), 10);
  // The menu bar adds to the window's height and takes nothing from the 120 of the content.
  EXPECT_EQ(tqtest::TopLevelHeight(w), tqtest::MenuBarHeight(w) + 120);
  EXPECT_EQ(tqtest::TopLevelWidth(w), 200);
  // The last pixel of the content has the background colour, so the far corner is not cut off.
  EXPECT_EQ(tqtest::PixelAt(w, 199, 119), Color(0x5797B8));
}

TEST_F(WindowTest, FontsAreSubstitutedAtPixelSizes) {
  auto& w = Implicit<frmProbe>::Get();
  w.lblText->SetFont("Arial Black", 24);
  // QFontInfo describes the font actually matched, not the one asked for, so it reveals the
  // substitution.
  QFontInfo black(Toolkit::Widget(*w.lblText)->font());
  EXPECT_EQ(black.family(), "Lato");
  EXPECT_GE(black.weight(), QFont::ExtraBold);
  EXPECT_EQ(black.pixelSize(), 24);
  w.lblText->SetFont("Arial", 14);
  EXPECT_EQ(QFontInfo(Toolkit::Widget(*w.lblText)->font()).family(), "Liberation Sans");
}

TEST_F(WindowTest, PopupAndCheckBoxRaiseChangeWhenTheProgramSetsThem) {
  auto& w = Implicit<frmProbe>::Get();
  auto* drp = new PopupMenu(&w, 10, 80, 80, 22);
  auto* chk = new CheckBox(&w, 100, 80, 80, 22, "Check");
  int changes = 0, actions = 0;
  drp->Change = [&] { ++changes; };
  chk->Action = [&] { ++actions; };
  drp->AddRow("one");
  drp->AddRow("two");
  // Adding rows selects none of them, so the index is -1 until the program or the user picks one.
  EXPECT_EQ(drp->ListIndex(), -1);
  EXPECT_EQ(changes, 0);  // filling raises nothing
  drp->SetListIndex(1);
  // Setting the same row again is no change and raises nothing, so the count stays at 1.
  drp->SetListIndex(1);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(drp->Text(), "two");
  chk->SetValue(true);
  chk->SetValue(true);
  // With false as the second argument the value changes silently. Of the three calls only the
  // first raises Action.
  chk->SetValue(false, false);
  EXPECT_EQ(actions, 1);
  tqtest::Click(*chk);
  EXPECT_TRUE(chk->Value());
  EXPECT_EQ(actions, 2);
}

TEST_F(WindowTest, ListBoxMultipleSelection) {
  auto& w = Implicit<frmProbe>::Get();
  auto* lst = new ListBox(&w, 10, 10, 100, 100, true);
  for (auto s : {"a", "b", "c"}) lst->AddRow(s);
  lst->SetSelected(0, true);
  lst->SetSelected(2, true);
  EXPECT_TRUE(lst->Selected(0));
  EXPECT_FALSE(lst->Selected(1));
  // With rows 0 and 2 selected, the index is that of the first.
  EXPECT_EQ(lst->ListIndex(), 0);
  // Setting the index replaces the whole selection, even in a list that allows several rows.
  lst->SetListIndex(1);
  EXPECT_FALSE(lst->Selected(0));
  EXPECT_TRUE(lst->Selected(1));
}

TEST_F(WindowTest, ListBoxClicksReachMouseDownAndSelectLikeTheClassicList) {
  auto& w = Implicit<frmProbe>::Get();
  auto* lst = new ListBox(&w, 10, 10, 100, 100, true);
  for (auto s : {"a", "b", "c"}) lst->AddRow(s);
  auto* view = static_cast<QListWidget*>(Toolkit::Widget(*lst));
  auto rowPoint = [&](int r) {
    // visualItemRect is relative to the viewport, while the click helper expects coordinates of
    // the whole control, so the point is mapped across the frame.
    return view->viewport()->mapTo(view, view->visualItemRect(view->item(r)).center());
  };
  std::vector<Event> downs;
  bool take = false;
  lst->MouseDown = [&](int x, int y) {
    // take is captured by reference, so the test can change the handler's answer later.
    downs.push_back({"down", x, y});
    return take;
  };
  struct Step {
    int row, mods;
    std::vector<bool> selected;
  };
  // Each step starts from the selection the last one left: a plain click selects one row, Control
  // adds row 2, Control on row 0 removes it, and a plain click on row 1 replaces everything.
  const Step steps[] = {{0, 0, {true, false, false}},
                        {2, mod::Control, {true, false, true}},
                        {0, mod::Control, {false, false, true}},
                        {1, 0, {false, true, false}}};
  for (const Step& st : steps) {
    // The modifiers are held only around the click and cleared before the next one.
    SetModifiersHeld(st.mods);
    tqtest::Click(*lst, rowPoint(st.row).x(), rowPoint(st.row).y());
    SetModifiersHeld(0);
    for (int r = 0; r < 3; ++r) EXPECT_EQ(lst->Selected(r), st.selected[r]) << st.row << r;
  }
  ASSERT_EQ(downs.size(), 4u);
  EXPECT_EQ(downs[0], (Event{"down", rowPoint(0).x(), rowPoint(0).y()}));
  take = true;  // a taken press leaves the selection alone
  tqtest::Click(*lst, rowPoint(2).x(), rowPoint(2).y());
  EXPECT_FALSE(lst->Selected(2));
}

TEST_F(WindowTest, PicturesAreCachedByNameAndMissingOnesStayDistinct) {
  EXPECT_EQ(Picture::Named("imgBox"), Picture::Named("imgBox"));
  EXPECT_FALSE(Picture::Named("imgBox").Missing());
  EXPECT_EQ(Picture::Named("imgBox").Width(), 58);
  EXPECT_TRUE(Picture::Named("imgNoSuch1").Missing());
  // Both pictures are missing, yet they compare as different because their names differ.
  EXPECT_FALSE(Picture::Named("imgNoSuch1") == Picture::Named("imgNoSuch2"));
  // A family registers the names it covers and a function that returns the SVG source. The
  // picture's size comes from the viewBox, here 20 by 30.
  RegisterPictureFamily({"test digits", {"imgTestDigit7"}, [](const std::string&) {
                           return std::string(
                               "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 20 30'>"
                               "<rect width='20' height='30' fill='red'/></svg>");
                         }});
  EXPECT_FALSE(Picture::Named("imgTestDigit7").Missing());
  EXPECT_EQ(Picture::Named("imgTestDigit7").Height(), 30);
  // Asked for before its family comes: the placeholder does not stay.
  EXPECT_TRUE(Picture::Named("imgTestLate").Missing());
  RegisterPictureFamily({"late", {"imgTestLate"}, [](const std::string&) {
                           return std::string(
                               "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 8 9'/>");
                         }});
  EXPECT_FALSE(Picture::Named("imgTestLate").Missing());
  EXPECT_EQ(Picture::Named("imgTestLate"), Picture::Named("imgTestLate"));
  // The width of 8 comes from the viewBox of the family registered after the first request, so the
  // placeholder has been replaced.
  EXPECT_EQ(Picture::Named("imgTestLate").Width(), 8);
}

TEST_F(WindowTest, ShowURLIsRecordedInTests) {
  // The recorder has to exist before ShowURL is called, so that the address lands in its list.
  tqtest::URLRecorder urls;
  ShowURL("https://example.org/help");
  EXPECT_EQ(urls.urls, (std::vector<std::string>{"https://example.org/help"}));
}

}  // namespace
