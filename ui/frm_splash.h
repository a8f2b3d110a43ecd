#pragma once

#include <QPixmap>
#include <QWidget>
#include <cstdint>
#include <functional>

class QLabel;

namespace quillora {

// The splash window: a picture and a version label, no title bar. A click
// outside the label or a typed character unloads it and shows the main
// window, once; nothing else runs code.
class frmSplash final : public QWidget {
  Q_OBJECT

 public:
  // `showForm1` shows the main window, loading it first.
  explicit frmSplash(std::function<void()> showForm1);
  frmSplash(const frmSplash&) = delete;
  frmSplash& operator=(const frmSplash&) = delete;

  void Form_Click();
  void Form_KeyPress(std::int16_t& KeyAscii);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void handOver();

  std::function<void()> showForm1_;
  QPixmap picture_;
  QLabel* Label1 = nullptr;
  bool pressed_ = false;
  bool unloaded_ = false;
};

}  // namespace quillora
