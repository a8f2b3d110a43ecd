#pragma once

#include <QWidget>
#include <QPixmap>
#include <cstdint>
#include <filesystem>
#include <memory>

#include "lookup/record_files.h"
#include "lookup/runtime.h"
#include "ui/module1.h"
#include "ui/qt_controls.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;

namespace quillora {

// The main window. Four events run code: its load, a click on Command1, a
// key typed into Text1 and each tick of Timer1; nothing else does.
class Form1 final : public QWidget {
  Q_OBJECT

 public:
  // Loads the window: builds its controls, starts Timer1 and runs Form_Load.
  // The data files are looked for in `programFolder`; `messages` replaces
  // the real message box when given (tests record it instead).
  Form1(Module1& module, std::filesystem::path programFolder, MessageBox* messages = nullptr);
  ~Form1() override;
  Form1(const Form1&) = delete;
  Form1& operator=(const Form1&) = delete;

  void Form_Load();
  void Command1_Click();
  void Text1_KeyPress(std::int16_t& KeyAscii);
  void Timer1_Timer();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void createWindow();
  void createControls();
  void setTabOrder();
  void bindEvents();

  Module1& module_;
  QPixmap background_;

  QLineEdit* Text1 = nullptr;
  QPushButton* Command1 = nullptr;
  QLineEdit* Text2 = nullptr;
  QComboBox* Combo1 = nullptr;
  QLineEdit* Text3 = nullptr;
  QLineEdit* Text4 = nullptr;
  QRadioButton* Option1 = nullptr;
  QRadioButton* Option2 = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Image2 = nullptr;
  QLabel* Image1 = nullptr;
  QTimer* Timer1 = nullptr;

  // The lookups' view of this window.
  DiskRecordFiles files_;
  std::unique_ptr<QtTextBox> text1_, text2_, text3_, text4_;
  std::unique_ptr<QtComboBox> combo1_;
  std::unique_ptr<QtOptionButton> option1_;
  std::unique_ptr<QtMessageBox> messageBox_;
  std::unique_ptr<Form1Runtime> runtime_;
};

}  // namespace quillora
