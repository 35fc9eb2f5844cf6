// Reference: a minimal Qt Widgets window showing a label, so that its first paint loads a
// font and draws text as a program's first window does.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QLabel window("Tonquill");
  window.resize(532, 238);
  window.show();
  return app.exec();
}
