#include "ui/qt_controls.h"

#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <algorithm>
#include <iterator>
#include <vector>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>

#include "ui/desktop_hints.h"

namespace quillora {

Text QtTextBox::text() const { return ToText(edit_->text()); }

void QtTextBox::setText(TextView text) { edit_->setText(ToQString(text)); }

int SortedListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(items_.size());
}

QVariant SortedListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
  return items_[index.row()];
}

bool SortedListModel::removeRows(int row, int count, const QModelIndex& parent) {
  if (parent.isValid() || row < 0 || count <= 0 || row + count > rowCount()) return false;
  beginRemoveRows(parent, row, row + count - 1);
  items_.remove(row, count);
  endRemoveRows();
  return true;
}

void SortedListModel::insertSorted(const QString& item) {
  // QString's operator< compares UTF-16 code units, as the lookups do.
  const auto at = std::upper_bound(items_.begin(), items_.end(), item);
  const int row = static_cast<int>(at - items_.begin());
  beginInsertRows(QModelIndex(), row, row);
  items_.insert(row, item);
  endInsertRows();
}

void SortedListModel::insertSorted(QList<QString> batch) {
  if (batch.isEmpty()) return;
  if (items_.isEmpty()) {
    beginInsertRows(QModelIndex(), 0, static_cast<int>(batch.size()) - 1);
    items_ = std::move(batch);
    endInsertRows();
    return;
  }
  // The new rows fall between the old ones: one reset for the whole batch.
  // std::merge takes the earlier range first among equals, so old items
  // stay before new ones equal to them.
  QList<QString> merged;
  merged.reserve(items_.size() + batch.size());
  std::merge(items_.begin(), items_.end(), batch.begin(), batch.end(), std::back_inserter(merged));
  beginResetModel();
  items_ = std::move(merged);
  endResetModel();
}

void SortedListModel::removeAll() {
  beginResetModel();
  items_.clear();
  endResetModel();
}

QtComboBox::QtComboBox(QComboBox* combo) : combo_(combo), model_(new SortedListModel(combo)) {
  combo_->setModel(model_);
}

void QtComboBox::clear() {
  model_->removeAll();
  combo_->clearEditText();
}

void QtComboBox::addItem(TextView item) {
  const bool wasEmpty = model_->rowCount() == 0;
  model_->insertSorted(ToQString(item));
  // A list box's first item does not fill the edit field: keep it as it was.
  if (wasEmpty) combo_->setCurrentIndex(-1);
}

void QtComboBox::addItems(std::span<const TextView> items) {
  if (items.empty()) return;
  // Sorted before they become QStrings: the views compare as plain
  // 16-bit arrays, far cheaper than QString's own comparison.
  std::vector<TextView> sorted(items.begin(), items.end());
  std::stable_sort(sorted.begin(), sorted.end());
  QList<QString> batch;
  batch.reserve(static_cast<qsizetype>(sorted.size()));
  for (TextView item : sorted) batch.append(ToQString(item));
  const int current = combo_->currentIndex();
  const QString edited = combo_->currentText();
  int before = 0;  // new items that take their place above the current one
  if (current >= 0) {
    const QString item = combo_->itemText(current);
    for (const QString& added : batch) before += added < item;
  }
  model_->insertSorted(std::move(batch));
  // Rows added to an empty box make the first current, and a reset makes
  // the first current and empties the field: neither may change what the
  // user sees chosen or typed.
  combo_->setCurrentIndex(current < 0 ? -1 : current + before);
  combo_->setEditText(edited);
}

bool QtOptionButton::value() const { return button_->isChecked(); }

namespace {

// The window manager draws a box's title in a font of its own that the
// program cannot ask for, beside an icon and up to three buttons. A bold
// face a quarter larger than the application's, with six line heights of
// room for the icon, the buttons and the margins, holds the whole title on
// common desktops.
int TitleBarWidth(const QString& title) {
  QFont font = QApplication::font();
  font.setBold(true);
  font.setPointSizeF(font.pointSizeF() * 1.25);
  const QFontMetrics metrics(font);
  return metrics.horizontalAdvance(title) + 6 * metrics.height();
}

}  // namespace

void QtMessageBox::MsgBox(TextView prompt, int style, TextView title) {
  QMessageBox box(style == kMsgCritical ? QMessageBox::Critical : QMessageBox::Information,
                  ToQString(title), ToQString(prompt), QMessageBox::Ok, parent_);
  // The box fixes its own size from its layout's minimum, so the title's
  // width goes in as a spacer across the layout's whole width.
  if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
    grid->addItem(new QSpacerItem(TitleBarWidth(box.windowTitle()), 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
  }
  InstallDesktopHints(box);
  box.exec();
  // Window managers that pass focus on only to ordinary windows would leave
  // it nowhere once the box is gone; the keys belong to the window again.
  if (parent_ != nullptr && parent_->isVisible()) parent_->activateWindow();
}

}  // namespace quillora
