// Reference: a plain Qt program moving one pre-rendered picture every 10 ms, for comparing
// the cost of one animated picture. Runs until it is ended.
#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <QTimer>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setFixedSize(377, 454);
  QPalette palette = window.palette();
  palette.setColor(QPalette::Window, QColor(87, 151, 184));
  window.setPalette(palette);
  window.setAutoFillBackground(true);

  QSvgRenderer svg(QStringLiteral(":/assets/imgFrog0.svg"));
  QPixmap picture(84, 60);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  svg.render(&painter);
  painter.end();
  QLabel frog(&window);
  frog.setPixmap(picture);
  frog.resize(84, 60);

  int tick = 0;
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&] {
    ++tick;
    frog.move(20 + (tick * 2) % 260, 200);
  });
  timer.start(10);
  window.show();
  return app.exec();
}
