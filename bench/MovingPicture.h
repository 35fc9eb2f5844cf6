#pragma once
// The plain references' scene: a fixed window in the program's background colour with one
// pre-rendered picture that moves two pixels every 10 ms once Start() is called.
#include <QColor>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QSvgRenderer>
#include <QTimer>
#include <QWidget>

class MovingPicture {
 public:
  MovingPicture() : frog_(&window_) {
    window_.setFixedSize(377, 454);
    QPalette palette = window_.palette();
    palette.setColor(QPalette::Window, QColor(87, 151, 184));
    window_.setPalette(palette);
    window_.setAutoFillBackground(true);
    QSvgRenderer svg(QStringLiteral(":/assets/imgFrog0.svg"));
    QPixmap picture(84, 60);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    svg.render(&painter);
    painter.end();
    frog_.setPixmap(picture);
    frog_.resize(84, 60);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      ++tick_;
      frog_.move(20 + (tick_ * 2) % 260, 200);
    });
  }
  void Start() { timer_.start(10); }
  void Show() { window_.show(); }

 private:
  QWidget window_;
  QLabel frog_;
  QTimer timer_;
  int tick_ = 0;
};
