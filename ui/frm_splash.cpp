#include "ui/frm_splash.h"

#include <QEventLoopLocker>
#include <QFontInfo>
#include <QFontMetrics>
#include <algorithm>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include "ui/desktop_hints.h"
#include "ui/key_press.h"

namespace quillora {

frmSplash::frmSplash(std::function<void()> showForm1) : showForm1_(std::move(showForm1)) {
  setObjectName(QStringLiteral("frmSplash"));
  // No title bar, no taskbar button and no minimise; still a window that
  // ends the program when it is closed by any other means than its two
  // handlers.
  setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
  InstallDesktopHints(*this);
  setAttribute(Qt::WA_QuitOnClose, true);
  setAttribute(Qt::WA_DeleteOnClose, true);
  setFixedSize(7320 / 15, 4995 / 15);
  setGeometry(2280 / 15, 1680 / 15, 7320 / 15, 4995 / 15);
  setFocusPolicy(Qt::StrongFocus);
  picture_ = QPixmap(QStringLiteral(":/splash.png"));

  Label1 = new QLabel(QStringLiteral("Version 1"), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setGeometry(6240 / 15, 240 / 15, 855 / 15, 495 / 15);
  Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Label1->setAutoFillBackground(false);
  QFont font;
  // Nuptial BT is rarely installed outside Windows. A script face from
  // Debian's fonts-urw-base35, or any serif, stands in, narrowed until the
  // caption fits the label as the original narrow script does.
  font.setFamilies({QStringLiteral("Nuptial BT"), QStringLiteral("Z003"),
                    QStringLiteral("URW Chancery L"), QStringLiteral("Liberation Serif")});
  font.setPointSizeF(14.25);
  font.setWeight(QFont::Normal);
  if (QFontInfo(font).family() != QLatin1String("Nuptial BT")) {
    const int width = QFontMetrics(font).horizontalAdvance(Label1->text());
    if (width > Label1->width()) {
      // Glyph widths are rounded, so narrow from the estimate until it fits.
      int stretch = std::max(50, 100 * Label1->width() / width);
      font.setStretch(stretch);
      while (stretch > 50 && QFontMetrics(font).horizontalAdvance(Label1->text()) > Label1->width()) {
        font.setStretch(--stretch);
      }
    }
  }
  Label1->setFont(font);
  QPalette palette = Label1->palette();
  palette.setColor(QPalette::WindowText, palette.color(QPalette::HighlightedText));
  Label1->setPalette(palette);
  // The label takes its own clicks, which nothing handles, so that they
  // do not reach the window.
  Label1->setAttribute(Qt::WA_NoMousePropagation);
}

void frmSplash::Form_Click() { handOver(); }

void frmSplash::Form_KeyPress(std::int16_t& /*KeyAscii*/) { handOver(); }

void frmSplash::handOver() {
  if (unloaded_) return;
  unloaded_ = true;
  // Between the two steps no window is open; the lock keeps the program
  // from ending there, and is let go once the main window is up.
  const QEventLoopLocker keepRunning;
  close();
  showForm1_();
}

void frmSplash::mousePressEvent(QMouseEvent* event) {
  pressed_ = event->button() == Qt::LeftButton;
  event->accept();
}

void frmSplash::mouseReleaseEvent(QMouseEvent* event) {
  // A click is a press and a release on the window itself.
  const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  pressed_ = false;
  event->accept();
  if (click) Form_Click();
}

void frmSplash::keyPressEvent(QKeyEvent* event) {
  event->accept();
  if (auto KeyAscii = KeyAsciiOf(*event)) Form_KeyPress(*KeyAscii);
}

void frmSplash::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().color(QPalette::Window));
  painter.drawPixmap(0, 0, picture_);
}

}  // namespace quillora
