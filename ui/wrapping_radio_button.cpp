/*
 * Paints a radio button in two passes, first the style's control without its caption, then the
 * caption word-wrapped with any focus frame around it.
 */
#include "ui/wrapping_radio_button.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace quillora {

WrappingRadioButton::WrappingRadioButton(const QString& caption, QWidget* parent)
    : QRadioButton(caption, parent) {}

void WrappingRadioButton::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  const QString caption = option.text;
  // Left in place, the text would be drawn by the style as well, underneath the wrapped copy.
  option.text.clear();
  option.state &= ~QStyle::State_HasFocus;  // the focus frame goes round the words below
  painter.drawControl(QStyle::CE_RadioButton, option);

  option.text = caption;
  const QRect room = style()->subElementRect(QStyle::SE_RadioButtonContents, &option, this);
  const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;
  painter.setPen(palette().color(QPalette::WindowText));
  QRect used;
  painter.drawText(room, flags, caption, &used);
  if (hasFocus()) {
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    // The frame follows the rectangle drawText reported, one pixel wider each side, clipped to the
    // widget.
    focus.rect = used.adjusted(-1, 0, 1, 0) & rect();
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
  }
}

}  // namespace quillora
