// Reference: a plain Qt program moving one pre-rendered picture every 10 ms, for comparing
// the cost of one animated picture. Runs until it is ended.
#include <QApplication>

#include "MovingPicture.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  MovingPicture scene;
  scene.Start();
  scene.Show();
  return app.exec();
}
