#pragma once

#include <QString>

#include "lookup/runtime.h"

class QComboBox;
class QLineEdit;
class QRadioButton;
class QWidget;

// The lookups' view of the main window, on real Qt widgets.
namespace quillora {

[[nodiscard]] inline QString ToQString(TextView text) {
  return QString(reinterpret_cast<const QChar*>(text.data()), static_cast<qsizetype>(text.size()));
}
[[nodiscard]] inline Text ToText(const QString& text) { return text.toStdU16String(); }

class QtTextBox final : public TextBox {
 public:
  explicit QtTextBox(QLineEdit* edit) : edit_(edit) {}
  [[nodiscard]] Text text() const override;
  void setText(TextView text) override;

 private:
  QLineEdit* edit_;
};

// Keeps the items sorted by 16-bit character code, the order every other
// comparison of the program uses; equal items stand in the order added.
// Adding finds the place by bisection, so filling the list stays fast.
class QtComboBox final : public ComboBox {
 public:
  explicit QtComboBox(QComboBox* combo) : combo_(combo) {}
  void clear() override;
  void addItem(TextView item) override;

 private:
  QComboBox* combo_;
};

class QtOptionButton final : public OptionButton {
 public:
  explicit QtOptionButton(QRadioButton* button) : button_(button) {}
  [[nodiscard]] bool value() const override;

 private:
  QRadioButton* button_;
};

class QtMessageBox final : public MessageBox {
 public:
  explicit QtMessageBox(QWidget* parent) : parent_(parent) {}
  void MsgBox(TextView prompt, int style, TextView title) override;

 private:
  QWidget* parent_;
};

}  // namespace quillora
