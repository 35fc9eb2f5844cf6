// Reference: the least a Qt Widgets program does to ask a question on Ctrl+T and, on OK, show a
// new window of the statistics window's size (Return closes it), for the statistics' timing.
#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QWidget>

namespace {

class Shown : public QWidget {
 public:
  explicit Shown(QWidget* home) : home_(home) {
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(775, 484);
  }

 protected:
  void keyPressEvent(QKeyEvent* e) override {
    if (e->key() != Qt::Key_Return) return;
    home_->show();
    close();
  }

 private:
  QWidget* home_;
};

class Home : public QWidget {
 protected:
  void keyPressEvent(QKeyEvent* e) override {
    if (e->key() != Qt::Key_T || !(e->modifiers() & Qt::ControlModifier)) return;
    QMessageBox box(QMessageBox::Information, "Frundle",
                    "Click OK to load the statistics screen.\nThis may take a few moments.",
                    QMessageBox::Ok | QMessageBox::Cancel, this);
    if (box.exec() != QMessageBox::Ok) return;
    (new Shown(this))->show();
    hide();
  }
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  Home window;
  window.resize(532, 238);
  window.show();
  return app.exec();
}
