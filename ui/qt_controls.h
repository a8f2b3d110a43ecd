#pragma once

#include <QAbstractListModel>
#include <QString>
#include <QList>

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

// The items of a sorted list box: sorted by 16-bit character code, the
// order every other comparison of the program uses; equal items stand in
// the order added. One item finds its place by bisection; a sorted batch is
// merged in as one change of the model.
class SortedListModel final : public QAbstractListModel {
  Q_OBJECT

 public:
  using QAbstractListModel::QAbstractListModel;
  [[nodiscard]] int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
  bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
  void insertSorted(const QString& item);
  // Inserts every item of `batch`, which is in order already, as
  // insertSorted would one after the other.
  void insertSorted(QList<QString> batch);
  void removeAll();

 private:
  QList<QString> items_;  // QList moves its strings as plain bytes on insert
};

// A combo box that keeps its items sorted, over a SortedListModel. Each
// change of the model reaches the box, its popup list, the selection and
// the completer, each of which does work that grows with the list; so a
// lookup fills the box in one batch, one change for all its words.
class QtComboBox final : public ComboBox {
 public:
  // Gives `combo` a sorted model of its own.
  explicit QtComboBox(QComboBox* combo);
  void clear() override;
  void addItem(TextView item) override;
  void addItems(std::span<const TextView> items) override;

 private:
  QComboBox* combo_;
  SortedListModel* model_;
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
