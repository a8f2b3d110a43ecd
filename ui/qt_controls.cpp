#include "ui/qt_controls.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>

namespace quillora {

Text QtTextBox::text() const { return ToText(edit_->text()); }

void QtTextBox::setText(TextView text) { edit_->setText(ToQString(text)); }

void QtComboBox::clear() {
  combo_->clear();
  combo_->clearEditText();
}

void QtComboBox::addItem(TextView item) {
  const QString text = ToQString(item);
  int low = 0;
  int high = combo_->count();
  while (low < high) {
    const int middle = low + (high - low) / 2;
    // QString's operator< compares UTF-16 code units, as the lookups do.
    if (text < combo_->itemText(middle)) {
      high = middle;
    } else {
      low = middle + 1;
    }
  }
  const bool wasEmpty = combo_->count() == 0;
  combo_->insertItem(low, text);
  // A list box's first item does not fill the edit field: keep it as it was.
  if (wasEmpty) combo_->setCurrentIndex(-1);
}

bool QtOptionButton::value() const { return button_->isChecked(); }

void QtMessageBox::MsgBox(TextView prompt, int style, TextView title) {
  QMessageBox box(style == kMsgCritical ? QMessageBox::Critical : QMessageBox::Information,
                  ToQString(title), ToQString(prompt), QMessageBox::Ok, parent_);
  box.exec();
}

}  // namespace quillora
