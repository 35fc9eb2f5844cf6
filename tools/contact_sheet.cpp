// Renders every picture (the assets and every registered family) to one PNG, each at its own
// size with its name below: contact_sheet out.png
#include <QApplication>
#include <QFont>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "core/Look.h"
#include "core/PictureFamilies.h"
#include "games/chordstats/Pictures.h"
#include "games/frog/Pictures.h"
#include "games/interval/Pictures.h"
#include "games/stream/Pictures.h"
#include "games/street/Pictures.h"
#include "platform/ui/Application.h"
#include "platform/ui/Picture.h"
#include "platform/ui/detail/Internal.h"

// Gathers the asset names and the names of the registered families, measures the rows in one pass
// and paints them in a second. Both passes walk the names in the same order, so index / 8 is the
// row and index % 8 the column. The families have to be registered before their names are
// gathered. The exit code is 2 without an output path, 1 when the PNG cannot be saved and 0
// otherwise.
int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: contact_sheet out.png\n");
    return 2;
  }
  platform::InitApplication(argc, argv);
  PictureFamilies::Register();
  PictureFamilies::RegisterNextButton();
  frog::pictures::Register();
  interval::pictures::Register();
  street::pictures::Register();
  chordstats::pictures::Register();
  stream::pictures::Register();
  std::vector<std::string> names = platform::AssetPictureNames();
  for (const auto& f : platform::PictureFamilies())
    for (const auto& n : f.names)
      if (std::find(names.begin(), names.end(), n) == names.end()) names.push_back(n);

  const int cellW = 140, label = 14, perRow = 8, pad = 6;
  std::vector<int> rowH;
  for (std::size_t i = 0; i < names.size(); ++i) {
    auto p = platform::Picture::Named(names[i]);
    // Index 0 opens the first row, so back() below has an element. A picture 40 high needs 40 + 14
    // + 2 * 6 = 66; one 500 high counts as 300 and needs 326.
    if (i % perRow == 0) rowH.push_back(0);
    rowH.back() = std::max(rowH.back(), std::min(p.Height(), 300) + label + 2 * pad);
  }
  int height = 0;
  for (int h : rowH) height += h;
  // An image of height 0 would be null and could not be painted on, hence at least 1.
  QImage img(cellW * perRow, std::max(height, 1), QImage::Format_ARGB32_Premultiplied);
  img.fill(QColor(Look::kBackground.r, Look::kBackground.g, Look::kBackground.b));
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  QFont f("Liberation Sans");
  f.setPixelSize(10);
  p.setFont(f);
  int y = 0;
  for (std::size_t i = 0; i < names.size(); ++i) {
    // Index 8 moves down by the height of row 0, index 16 by that of row 1.
    if (i && i % perRow == 0) y += rowH[i / perRow - 1];
    auto pic = platform::Picture::Named(names[i]);
    // Width and height are limited separately: a picture of 300 by 100 gets a rectangle of 128 by
    // 100.
    int w = std::min(pic.Width(), cellW - 2 * pad), h = std::min(pic.Height(), 300);
    int x = int(i % perRow) * cellW;
    platform::PaintPicture(p, pic, QRect(x + (cellW - w) / 2, y + pad, w, h));
    p.setPen(Qt::black);
    p.drawText(QRect(x, y + pad + h, cellW, label), Qt::AlignCenter,
               QString::fromStdString(names[i]));
  }
  p.end();
  const bool ok = img.save(QString::fromStdString(argv[1]), "PNG");
  platform::ShutdownApplication();
  if (!ok) return 1;
  std::printf("%zu pictures\n", names.size());
  return 0;
}
