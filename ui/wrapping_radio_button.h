#pragma once

#include <QRadioButton>

namespace quillora {

// An option button whose caption wraps onto further lines when it is wider
// than the button, as option buttons of the window's original platform do;
// a plain QRadioButton would cut "Dont Match Syllables" short.
class WrappingRadioButton final : public QRadioButton {
  Q_OBJECT

 public:
  WrappingRadioButton(const QString& caption, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace quillora
