// Pictures by name, from the compiled-in assets or a family template, cached for good.
#include "platform/ui/Picture.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QThreadPool>

#include <algorithm>
#include <map>

#include "platform/ui/detail/Internal.h"

namespace platform {

// Finds a picture's SVG by name, parses it on first need and keeps rasterised copies for painting.
// Picture::Named fills the cache through Load; sizes and validity come from PictureData::Renderer,
// which runs under the data's mutex. PrepareRaster may rasterise an image ahead on a worker, and
// Raster later turns it into a pixmap, or rasterises on the spot when none is ready. PaintPicture
// chooses between that pixmap, drawing from the vectors and a placeholder box.
struct PictureCache {
  static std::map<std::string, Picture>& Map() {
    static std::map<std::string, Picture> m;
    return m;
  }
  static Picture Make(std::shared_ptr<const PictureData> d) { return Picture(std::move(d)); }
  static std::shared_ptr<const PictureData> Share(const Picture& p) { return p.data_; }
};

namespace {

// A function-local static exists from its first use, so families can be registered even while
// other globals are being initialised.
std::vector<PictureFamily>& Families() {
  static std::vector<PictureFamily> f;
  return f;
}

bool FamilyServes(const std::string& name) {
  for (const auto& fam : Families())
    if (std::find(fam.names.begin(), fam.names.end(), name) != fam.names.end()) return true;
  return false;
}

// An asset wins over a family, and among families the first registered that lists the name.
std::shared_ptr<PictureData> Load(const std::string& name) {
  auto d = std::make_shared<PictureData>();
  d->name = name;
  QByteArray svg;
  QFile f(":/assets/" + Q(name) + ".svg");
  if (f.open(QIODevice::ReadOnly)) {
    svg = f.readAll();
  } else {
    for (const auto& fam : Families()) {
      if (std::find(fam.names.begin(), fam.names.end(), name) != fam.names.end()) {
        std::string text = fam.svg(name);
        svg = QByteArray(text.data(), qsizetype(text.size()));
        break;
      }
    }
  }
  // Unknown means no SVG bytes at all, which includes a template returning empty text. An SVG that
  // fails to parse is missing but not unknown, so Named keeps it.
  d->unknown = svg.isEmpty();
  d->hasText = svg.contains("<text");
  // Moved last, because the two flags above are read from svg.
  d->svg = std::move(svg);
  return d;
}

// The size and validity of a picture, which its SVG's reading tells.
const PictureData& Parsed(const PictureData& d) {
  // The lock ends on return, yet callers may read the size and missing afterwards: Renderer writes
  // them only on its first run.
  std::lock_guard lock(d.mutex);
  d.Renderer();
  return d;
}

}  // namespace

QSvgRenderer* PictureData::Renderer() const {  // mutex held
  if (!parsed) {
    // Set before the attempt, so an SVG that fails is not parsed again.
    parsed = true;
    if (!svg.isEmpty()) {
      renderer = std::make_unique<QSvgRenderer>(svg);
      if (!renderer->isValid()) renderer.reset();
    }
    if (renderer) {
      QSize s = renderer->viewBox().size();
      // Without a usable viewBox the SVG's default size is taken.
      if (s.isEmpty()) s = renderer->defaultSize();
      width = s.width();
      height = s.height();
    } else {
      missing = true;
      width = height = 32;
    }
  }
  return renderer.get();
}

Picture Picture::Named(const std::string& name) {
  auto& m = PictureCache::Map();
  auto it = m.find(name);
  // A placeholder stands only until a family that serves the name is registered.
  if (it != m.end() && !(it->second.Data()->unknown && FamilyServes(name))) return it->second;
  Picture p(Load(name));
  // Replaces a placeholder in the cache. A Picture handed out earlier keeps the old data and
  // compares unequal to the new one.
  m.insert_or_assign(name, p);
  return p;
}

const std::string& Picture::Name() const {
  static const std::string none;
  return data_ ? data_->name : none;
}
bool Picture::Missing() const {
  return data_ && Parsed(*data_).missing;
}
int Picture::Width() const {
  return data_ ? Parsed(*data_).width : 0;
}
int Picture::Height() const {
  return data_ ? Parsed(*data_).height : 0;
}

// Takes effect for placeholders too: the next Named call for a name in this family loads it again.
void RegisterPictureFamily(PictureFamily family) {
  Families().push_back(std::move(family));
}
const std::vector<PictureFamily>& PictureFamilies() {
  return Families();
}

std::vector<std::string> AssetPictureNames() {
  std::vector<std::string> names;
  for (const QString& f : QDir(":/assets").entryList({"*.svg"}, QDir::Files))
    names.push_back(S(f.left(f.size() - 4)));
  std::sort(names.begin(), names.end());
  return names;
}

namespace {

PictureData::Key KeyOf(QSize size, qreal dpr) {
  // Rounding to hundredths lets ratios that differ by tiny float errors share one entry; 1.25
  // becomes 125.
  return std::make_tuple(size.width(), size.height(), qRound(dpr * 100));
}

// The renderer must not be null, so callers rule out missing pictures first. A size of 40 x 30 at
// ratio 1.5 gives 60 x 45 pixels, while painting still uses 40 x 30 units.
QImage Rasterise(const PictureData& d, QSize size, qreal dpr) {  // d.mutex held
  QImage img(size * dpr, QImage::Format_ARGB32_Premultiplied);
  img.setDevicePixelRatio(dpr);
  // A new QImage has undefined contents, so it has to be cleared.
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  d.Renderer()->render(&p, QRectF(QPointF(0, 0), QSizeF(size)));
  return img;
}

// The picture at one size, rasterised once and kept: painting is then a copy. Pixmaps are
// made on the interface thread only.
const QPixmap& Raster(const PictureData& d, QSize size, qreal dpr) {
  const auto key = KeyOf(size, dpr);
  // Held through the rasterising, so a worker busy with this picture finishes first and its image
  // is found below.
  std::lock_guard lock(d.mutex);
  auto it = d.raster.find(key);
  if (it != d.raster.end()) return it->second;
  auto ready = d.images.find(key);
  QImage img = ready != d.images.end() ? std::move(ready->second) : Rasterise(d, size, dpr);
  // The image has been moved into the pixmap's source, so its entry must not be found again.
  if (ready != d.images.end()) d.images.erase(ready);
  return d.raster.emplace(key, QPixmap::fromImage(std::move(img))).first->second;
}

}  // namespace

void PrepareRaster(const Picture& pic, QSize size) {
  const PictureData* d = pic.Data();
  if (!d || d->unknown || size.isEmpty() || !qGuiApp) return;
  // The application's ratio is a forecast: if the paint device has another, the key differs and
  // Raster makes its own image.
  const qreal dpr = qGuiApp->devicePixelRatio();
  {
    std::lock_guard lock(d->mutex);
    const auto key = KeyOf(size, dpr);
    if (d->raster.count(key) || d->images.count(key)) return;
  }
  // The job keeps the picture's data alive; the first to take the lock does the work. Texts
  // are drawn where the labels' texts are, whose thread has the fonts loaded.
  std::shared_ptr<const PictureData> keep = PictureCache::Share(pic);
  (d->hasText ? PictureTextWorker() : PictureWorkers()).start([keep, size, dpr] {
    std::lock_guard lock(keep->mutex);
    const auto key = KeyOf(size, dpr);
    // Checked again because Raster or another job may have done the work since the request was
    // queued; a picture without a renderer is skipped.
    if (keep->raster.count(key) || keep->images.count(key) || !keep->Renderer()) return;
    keep->images.emplace(key, Rasterise(*keep, size, dpr));
  });
}

void PaintPicture(QPainter& p, const Picture& pic, const QRect& r) {
  const PictureData* d = pic.Data();
  if (!d) return;
  // Parsed has released the mutex by the time this test is made, which lets the branches below
  // lock it again.
  if (!Parsed(*d).missing) {
    if (r.isEmpty()) return;
    if (p.transform().type() > QTransform::TxTranslate) {  // scaled: drawn from the vectors
      std::lock_guard lock(d->mutex);
      d->Renderer()->render(&p, QRectF(r));
      return;
    }
    const qreal dpr = p.device() ? p.device()->devicePixelRatioF() : 1.0;
    p.drawPixmap(r.topLeft(), Raster(*d, r.size(), dpr));
    return;
  }
  p.save();
  p.setPen(QPen(QColor(200, 0, 120), 1, Qt::DashLine));
  p.setBrush(QColor(255, 220, 240, 160));
  // A one-pixel outline reaches one pixel beyond its rectangle, so a box 40 wide is drawn as 39 to
  // stay inside r.
  p.drawRect(r.adjusted(0, 0, -1, -1));
  QFont f = p.font();
  f.setPixelSize(9);
  p.setFont(f);
  p.setPen(QColor(120, 0, 70));
  p.drawText(r.adjusted(2, 2, -2, -2), Qt::AlignCenter | Qt::TextWrapAnywhere, Q(d->name));
  p.restore();
}

bool RenderPictureToPng(const Picture& picture, int width, int height, const std::string& path) {
  if (picture.IsNull() || width <= 0 || height <= 0) return false;
  QImage img(width, height, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  {
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    PaintPicture(p, picture, QRect(0, 0, width, height));
  }
  // The block above has ended the painter, so the image is complete when saved. A missing picture
  // is saved as its placeholder box.
  return img.save(Q(path), "PNG");
}

}  // namespace platform
