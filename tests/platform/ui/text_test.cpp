// Static texts are drawn ahead, off the interface thread, into images: what they show must be
// what the toolkit's own label shows, for the texts as they end up, and screen readers must
// still read them.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QImage>
#include <QLabel>

#include <algorithm>
#include <cstdlib>

#include "platform/ui/detail/Toolkit.h"
#include "tests/support/ui/UiTest.h"

using namespace platform;

namespace {

// Compares a static text's rendering with that of a QLabel set up the same way, pixel by pixel.
// Both go through Render into transparent images of the widget's size, and Difference reduces the
// two images to one number for the tests to bound. The label is built from the text control's
// current state, so it has to be made after the last change to the text. A separate test reads the
// text through the accessibility interface.
class frmTexts : public Window {
 public:
  frmTexts() : Window(320, 120, WindowKind::Document, "Texts") {}
};

struct TextTest : ::testing::Test {
  tqtest::VirtualClock clock;
  void TearDown() override { tqtest::ResetUi(); }
};

QImage Render(QWidget* w) {
  // The image starts transparent and DrawWindowBackground is left out of the flags, so whatever
  // the widget does not paint keeps alpha 0; InkedPixels depends on this.
  QImage img(w->size(), QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  w->render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
  return img;
}

// The toolkit's label with the same text, font, colours and layout as a static text.
QImage LabelLike(const StaticText& t, Align align, bool multiline) {
  // Font, palette and enabled state are taken from the real widget, so the comparison is about
  // drawing alone. Alignment and wrapping come from the caller.
  QWidget* ours = Toolkit::Widget(t);
  QLabel label;
  label.setTextFormat(Qt::PlainText);
  // Static texts break lines at "\r", while the plain-text label is given "\n".
  label.setText(QString::fromStdString(t.Text()).replace('\r', '\n'));
  label.setFont(ours->font());
  label.setPalette(ours->palette());
  label.setAutoFillBackground(ours->autoFillBackground());
  const Qt::Alignment h = align == Align::Center  ? Qt::AlignHCenter
                          : align == Align::Right ? Qt::AlignRight
                                                  : Qt::AlignLeft;
  label.setAlignment(h | Qt::AlignTop);
  label.setWordWrap(multiline);
  // Margin and indent are zeroed so that the label adds no space of its own around the text.
  label.setMargin(0);
  label.setIndent(0);
  label.setEnabled(ours->isEnabled());
  label.resize(ours->size());
  return Render(&label);
}

// The largest difference of any channel of any pixel.
int Difference(const QImage& a, const QImage& b) {
  // A channel can differ by at most 255, so 256 fails every tolerance when the sizes do not match.
  if (a.size() != b.size()) return 256;
  int most = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      most = std::max({most, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                       std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
    }
  return most;
}

int InkedPixels(const QImage& img) {
  int n = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) n += qAlpha(img.pixel(x, y)) > 0;
  return n;
}

TEST_F(TextTest, TextsLookAsTheToolkitsLabelsDrawThem) {
  struct Case {
    const char* text;
    const char* font;
    int size;
    Align align;
    bool multiline, enabled, back;
  };
  // The rows cover each alignment, line breaks and wrapping, greyed text and a filled background.
  // The empty text with a background checks the fill alone.
  const Case cases[] = {
      {"Ear training games", "Arial Black", 14, Align::Left, false, true, false},
      {"Tonquill", "Arial Black", 20, Align::Center, false, true, false},
      {"Intervals, chords,\rstreams and pitch", "Arial", 14, Align::Left, true, true, false},
      {"A line long enough to be wrapped at the width of its label", "Arial", 12, Align::Right,
       true, true, true},
      {"Greyed", "System", 13, Align::Left, false, false, false},
      {"", "Arial", 12, Align::Left, false, true, true},
      // A text in a right-to-left script reads from the right, as in the toolkit's label.
      {"\u05E9\u05DC\u05D5\u05DD, 12 \u05E2\u05D5\u05DC\u05DD!", "Arial", 14, Align::Left, false,
       true, false},
      {"\u05E9\u05DC\u05D5\u05DD (3)", "Arial", 12, Align::Right, true, false, false},
  };
  auto& w = Implicit<frmTexts>::Get();
  for (const Case& c : cases) {
    auto* t = new StaticText(&w, 10, 10, 200, 60, c.text);
    // The last flag is set only in the row of size 20, so both of its values are covered.
    t->SetFont(c.font, c.size, false, c.size == 20);
    t->SetAlignment(c.align);
    t->SetMultiline(c.multiline);
    t->SetTextColor(Color(0x1E3C4B));
    if (c.back) t->SetBackColor(Color(0xFFF4C8));
    t->SetEnabled(c.enabled);
    const QImage ours = Render(Toolkit::Widget(*t));
    // Up to 2 steps of 255 in a channel are tolerated here; the next test demands an exact match.
    EXPECT_LE(Difference(ours, LabelLike(*t, c.align, c.multiline)), 2) << c.text;
    // Two blank images would compare as equal, so a text that is not empty must also leave visible
    // pixels.
    if (*c.text) {
      EXPECT_GT(InkedPixels(ours), 20) << c.text;
    }
    delete t;
  }
}

TEST_F(TextTest, ATextChangedWhileBeingDrawnShowsWhatItEndsUpAs) {
  auto& w = Implicit<frmTexts>::Get();
  auto* t = new StaticText(&w, 10, 10, 200, 24, "first");
  t->SetFont("Arial", 14);
  t->SetText("second");  // the first may be on its way already
  t->SetFont("Arial Black", 16);
  t->SetText("third");
  t->Resize(240, 30);
  // No events are processed between the changes and this rendering, so a drawing begun for an
  // earlier text, font or the old width of 200 must not appear.
  EXPECT_EQ(Difference(Render(Toolkit::Widget(*t)), LabelLike(*t, Align::Left, false)), 0);
  w.Show();
  // The same check with the window on screen, where the widget may already have been painted with
  // the previous text.
  t->SetText("fourth");
  EXPECT_EQ(Difference(Render(Toolkit::Widget(*t)), LabelLike(*t, Align::Left, false)), 0);
}

TEST_F(TextTest, ScreenReadersReadTheTextAsStaticText) {
  auto& w = Implicit<frmTexts>::Get();
  auto* t = new StaticText(&w, 10, 10, 200, 24, "Click or press Return");
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(Toolkit::Widget(*t));
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->role(), QAccessible::StaticText);
  EXPECT_EQ(a->text(QAccessible::Name), "Click or press Return");
  // The interface obtained before the change must report the new text, so the name has to be
  // looked up at each query.
  t->SetText("Game over");
  EXPECT_EQ(a->text(QAccessible::Name), "Game over");
}

}  // namespace
