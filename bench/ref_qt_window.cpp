// Reference: the least a Qt Widgets program does to show a window, for start-up comparisons.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.resize(532, 238);
  window.show();
  return app.exec();
}
