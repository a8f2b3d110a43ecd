#pragma once

#include <QAbstractListModel>
#include <QString>
#include <QList>
#include <QStringView>
#include <vector>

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
[[nodiscard]] inline QStringView ToQStringView(TextView text) {
  return QStringView(text.data(), static_cast<qsizetype>(text.size()));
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
// merged in as one change of the model. The items' characters lie back to
// back in one buffer, so that filling and emptying a list of hundreds of
// words costs no allocation per word.
class SortedListModel final : public QAbstractListModel {
  Q_OBJECT

 public:
  using QAbstractListModel::QAbstractListModel;
  [[nodiscard]] int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
  bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
  void insertSorted(QStringView item);
  // Inserts every item of `sorted`, which is in order already, as
  // insertSorted would one after the other.
  void insertSorted(const std::vector<QStringView>& sorted);
  void removeAll();

 private:
  struct Place {
    qsizetype start;
    qsizetype length;
  };
  [[nodiscard]] QStringView item(const Place& place) const {
    return QStringView(text_).mid(place.start, place.length);
  }
  Place append(QStringView item);

  QString text_;         // the characters of every item; removed rows leave theirs
  QList<Place> places_;  // the items in their order
};

// A combo box that keeps its items sorted, over a SortedListModel. Each
// change of the model reaches the box, its popup list, the selection and
// the completer, so a lookup fills the box in one batch: one change for all
// its words rather than one per word.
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
