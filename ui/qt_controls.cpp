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
  return parent.isValid() ? 0 : static_cast<int>(places_.size());
}

QVariant SortedListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
  return item(places_[index.row()]).toString();
}

bool SortedListModel::removeRows(int row, int count, const QModelIndex& parent) {
  if (parent.isValid() || row < 0 || count <= 0 || row + count > rowCount()) return false;
  beginRemoveRows(parent, row, row + count - 1);
  places_.remove(row, count);
  endRemoveRows();
  return true;
}

SortedListModel::Place SortedListModel::append(QStringView item) {
  const Place place{text_.size(), item.size()};
  text_.append(item);
  return place;
}

void SortedListModel::insertSorted(QStringView item) {
  // QStringView's operator< compares UTF-16 code units, as the lookups do.
  const auto at = std::upper_bound(places_.begin(), places_.end(), item,
                                   [this](QStringView a, const Place& b) { return a < this->item(b); });
  const int row = static_cast<int>(at - places_.begin());
  beginInsertRows(QModelIndex(), row, row);
  places_.insert(row, append(item));
  endInsertRows();
}

void SortedListModel::insertSorted(const std::vector<QStringView>& sorted) {
  if (sorted.empty()) return;
  qsizetype length = 0;
  for (QStringView item : sorted) length += item.size();
  text_.reserve(text_.size() + length);
  QList<Place> added;
  added.reserve(static_cast<qsizetype>(sorted.size()));
  for (QStringView item : sorted) added.append(append(item));
  if (places_.isEmpty()) {
    beginInsertRows(QModelIndex(), 0, static_cast<int>(added.size()) - 1);
    places_ = std::move(added);
    endInsertRows();
    return;
  }
  // The new rows fall between the old ones: one reset for the whole batch.
  // std::merge takes the earlier range first among equals, so old items
  // stay before new ones equal to them.
  QList<Place> merged;
  merged.reserve(places_.size() + added.size());
  std::merge(places_.begin(), places_.end(), added.begin(), added.end(), std::back_inserter(merged),
             [this](const Place& a, const Place& b) { return item(a) < item(b); });
  beginResetModel();
  places_ = std::move(merged);
  endResetModel();
}

void SortedListModel::removeAll() {
  beginResetModel();
  places_.clear();
  text_.truncate(0);  // both keep their storage for the next fill
  endResetModel();
}

QtComboBox::QtComboBox(QComboBox* combo) : combo_(combo), model_(new SortedListModel(combo)) {
  combo_->setModel(model_);
  // With a placeholder, rows added to an empty box do not make the first
  // one current, which would fill the edit field only for the fill to empty
  // it again, each time laying out its text. An editable box never draws
  // its placeholder, so the blank changes nothing that shows.
  combo_->setPlaceholderText(QStringLiteral(" "));
}

void QtComboBox::clear() {
  model_->removeAll();
  combo_->clearEditText();
}

void QtComboBox::addItem(TextView item) { model_->insertSorted(ToQStringView(item)); }

void QtComboBox::addItems(std::span<const TextView> items) {
  if (items.empty()) return;
  // Sorted as plain 16-bit arrays, which compare far faster than QStrings.
  std::vector<TextView> order(items.begin(), items.end());
  std::stable_sort(order.begin(), order.end());
  std::vector<QStringView> sorted;
  sorted.reserve(order.size());
  for (TextView item : order) sorted.push_back(ToQStringView(item));
  const int current = combo_->currentIndex();
  const QString edited = combo_->currentText();
  int before = 0;  // new items that take their place above the current one
  if (current >= 0) {
    const QString item = combo_->itemText(current);
    for (QStringView added : sorted) before += added < item;
  }
  model_->insertSorted(sorted);
  // A reset makes the first row current and empties the field: neither may
  // change what the user sees chosen or typed.
  const int chosen = current < 0 ? -1 : current + before;
  if (combo_->currentIndex() != chosen) combo_->setCurrentIndex(chosen);
  if (combo_->currentText() != edited) combo_->setEditText(edited);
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
