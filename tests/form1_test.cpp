/*
 * Tests the real Form1 window by sending it key presses and mouse clicks through QTest. The
 * fixture writes a small dictionary, opens the window on it and swaps the message box for one that
 * records. Tests find controls by object name and read results from the widgets and from the
 * Module1 object, whose marquee text doubles as the sign that a lookup ran. Since that text
 * outlives a lookup, tests empty it before checking for a new one. Two tests drive the QtComboBox
 * wrapper directly, and the last one stands outside the fixture to use the real message box.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <memory>

#include "lookup/searches.h"
#include "tests/support/fake_form.h"
#include "tests/support/gui_helpers.h"
#include "ui/form1.h"
#include "ui/qt_controls.h"

namespace quillora {
namespace {

using testing::T;

class Form1Test : public ::testing::Test {
 protected:
  Form1Test() {
    testing::WriteDataFile(dir_ / "WORDLIST.DBS", {{"bat", "T AE1 B", '1', "B AE1 T"},
                                                   {"cat", "T AE1 K", '1', "K AE1 T"}});
    // Acrobat begins "T AE1" like cat but has 3 syllables against 1, so it shows up under Option2
    // and is left out under Option1.
    testing::WriteDataFile(dir_ / "RHYMELIST.DBS", {{"bat", "T AE1 B"},
                                                    {"Acrobat", "T AE1 B AH0 R K AE2", '3'},
                                                    {"hat", "T AE1 HH"},
                                                    {"cat", "T AE1 K"}});
    form_ = new Form1(module_, dir_.path(), &messages_);
    form_->show();
    form_->activateWindow();
    // Focus checks need an active window, because QApplication::focusWidget() is null without one.
    // EXPECT is used since GoogleTest's ASSERT macros cannot be used in a constructor.
    EXPECT_TRUE(QTest::qWaitForWindowActive(form_));
  }
  // Runs before the members go, so the window is deleted while module_, messages_ and the folder
  // still exist. After the closing test the pointer is already null, and deleting null does
  // nothing.
  ~Form1Test() override { delete form_.data(); }

  // The type must match as well as the name, or findChild returns null. That is recorded as a
  // failure but still returned, so a caller that goes on to use the pointer would crash.
  template <typename W>
  W* Child(const char* name) {
    auto* w = form_->findChild<W*>(QLatin1String(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
  QLineEdit* Text1() { return Child<QLineEdit>("Text1"); }

  testing::TempFolder dir_;
  testing::RecordingMessageBox messages_;
  Module1 module_;
  // A QPointer turns null by itself when the window is deleted, which the closing test relies on.
  QPointer<Form1> form_;
};

TEST_F(Form1Test, OpensWithEveryControlInPlace) {
  EXPECT_EQ(form_->size(), QSize(489, 332));
  // Equal minimum and maximum sizes mean that the user cannot resize the window.
  EXPECT_EQ(form_->minimumSize(), form_->maximumSize());
  EXPECT_TRUE(form_->windowTitle().startsWith("Quillora - Version 1 : "));
  // The prefix above is 23 characters long, so something must follow it.
  EXPECT_GT(form_->windowTitle().size(), 23);
  EXPECT_EQ(form_->windowType(), Qt::Tool);
  EXPECT_FALSE(form_->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  EXPECT_TRUE(form_->windowFlags() & Qt::WindowCloseButtonHint);

  const struct {
    const char* name;
    QRect place;
  } places[] = {
      {"Text1", {104, 80, 281, 25}},   {"Command1", {392, 80, 89, 57}},
      {"Text2", {104, 112, 281, 25}},  {"Combo1", {104, 176, 281, 21}},
      {"Text3", {104, 144, 281, 25}},  {"Text4", {472, 248, 217, 33}},
      {"Option1", {392, 144, 89, 25}}, {"Option2", {392, 176, 89, 25}},
      {"Label1", {16, 216, 441, 33}},  {"Image2", {8, 72, 98, 140}},
      {"Image1", {352, 8, 129, 33}},
  };
  for (const auto& p : places) {
    auto* w = Child<QWidget>(p.name);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->geometry(), p.place) << p.name;
    // Text4 is the one hidden control. Its place, from x = 472 and 217 wide, also runs past the
    // window's width of 489.
    EXPECT_EQ(w->isVisible(), std::string(p.name) != "Text4") << p.name;
  }

  for (const char* box : {"Text1", "Text2", "Text3"}) {
    auto* edit = Child<QLineEdit>(box);
    EXPECT_TRUE(edit->text().isEmpty());
    EXPECT_EQ(edit->palette().color(QPalette::Text), QColor(Qt::white)) << box;
    EXPECT_EQ(edit->palette().color(QPalette::Base), QColor(Qt::black)) << box;
  }
  EXPECT_EQ(Child<QLineEdit>("Text4")->text(), "Text4");
  auto* combo = Child<QComboBox>("Combo1");
  EXPECT_TRUE(combo->isEditable());
  EXPECT_EQ(combo->count(), 0);
  EXPECT_TRUE(combo->currentText().isEmpty());
  EXPECT_EQ(Child<QPushButton>("Command1")->text(), "Get Rhymes");
  EXPECT_FALSE(Child<QPushButton>("Command1")->isDefault());
  EXPECT_EQ(Child<QRadioButton>("Option1")->text(), "Match Syllables");
  EXPECT_EQ(Child<QRadioButton>("Option2")->text(), "Dont Match Syllables");
  EXPECT_TRUE(Child<QRadioButton>("Option1")->isChecked());
  EXPECT_FALSE(Child<QRadioButton>("Option2")->isChecked());

  auto* label = Child<QLabel>("Label1");
  EXPECT_EQ(label->text(), "WWWWWWWWWWWWWWWW");
  EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(0, 0, 192));
  EXPECT_DOUBLE_EQ(label->font().pointSizeF(), 21.75);
  EXPECT_EQ(label->font().family(), "Times New Roman");
  EXPECT_FALSE(Child<QLabel>("Image2")->pixmap().isNull());
  EXPECT_EQ(Child<QLabel>("Image2")->pixmap().size(), QSize(98, 140));
  EXPECT_TRUE(Child<QLabel>("Image1")->pixmap().isNull());
  // The row labels reach under the boxes' left edges, not over them.
  EXPECT_EQ(form_->childAt(105, 90), Text1());
  EXPECT_EQ(Child<QTimer>("Timer1")->interval(), 75);
  EXPECT_TRUE(Child<QTimer>("Timer1")->isActive());

  EXPECT_EQ(QApplication::focusWidget(), Text1());
  EXPECT_EQ(module_.marqueepos, 1);
  EXPECT_EQ(module_.colorphase, 1);
  EXPECT_EQ(module_.colortick, 1);
}

TEST_F(Form1Test, TabVisitsTheControlsInOrderAndSkipsText4) {
  auto focusName = [] {
    QWidget* focus = QApplication::focusWidget();
    // An editable combo box passes its focus to its edit field.
    while (focus != nullptr && focus->objectName().isEmpty()) focus = focus->parentWidget();
    return focus != nullptr ? focus->objectName() : QString();
  };
  // The option group is one stop: Tab enters it at the chosen button.
  const QString order[] = {"Command1", "Text2", "Combo1", "Text3", "Option1", "Text1"};
  // Focus starts in Text1, so six Tabs make a full circle back to it.
  for (const QString& next : order) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(focusName(), next);
  }
  Child<QRadioButton>("Option2")->setChecked(true);
  // Five Tabs from Text1 pass Command1, Text2, Combo1 and Text3 and end in the option group, now
  // at Option2 because that button is chosen.
  for (int i = 0; i < 5; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(focusName(), "Option2");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
  EXPECT_EQ(focusName(), "Text3");
  // Inside the group the arrow keys move, and choose.
  Child<QRadioButton>("Option2")->setFocus(Qt::TabFocusReason);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
  EXPECT_EQ(focusName(), "Option1");
  EXPECT_TRUE(Child<QRadioButton>("Option1")->isChecked());
}

TEST_F(Form1Test, OptionButtonsAreOneGroupAndChoosingRunsNothing) {
  auto* one = Child<QRadioButton>("Option1");
  auto* two = Child<QRadioButton>("Option2");
  QTest::mouseClick(two, Qt::LeftButton);
  EXPECT_TRUE(two->isChecked());
  EXPECT_FALSE(one->isChecked());
  QTest::mouseClick(one, Qt::LeftButton);
  EXPECT_TRUE(one->isChecked());
  EXPECT_FALSE(two->isChecked());
  EXPECT_TRUE(module_.marqueetext.empty());
  EXPECT_TRUE(Text1()->text().isEmpty());
}

TEST_F(Form1Test, EnterInTheWordBoxAndAClickOnTheButtonRunTheSameLookup) {
  QTest::keyClicks(Text1(), "cat");
  QTest::keyClick(Text1(), Qt::Key_Return);
  EXPECT_EQ(Text1()->text(), "cat" + QString(19, ' '));  // Enter adds no character
  // Padded like the word, to a wider field: 7 characters and 52 blanks make 59.
  EXPECT_EQ(Child<QLineEdit>("Text2")->text(), "K AE1 T" + QString(52, ' '));
  EXPECT_EQ(Child<QLineEdit>("Text3")->text(), "1");
  EXPECT_EQ(Child<QLineEdit>("Text4")->text(), "T AE1 K" + QString(52, ' '));
  const Text afterEnter = module_.marqueetext;
  // Option1 is chosen when the window opens, so the three-syllable Acrobat is missing here.
  EXPECT_EQ(afterEnter, kRhymeLeadIn + u"bat hat cat ");

  auto* combo = Child<QComboBox>("Combo1");
  QStringList items;
  for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
  EXPECT_EQ(items, QStringList({"bat", "cat", "hat"}));
  EXPECT_TRUE(combo->currentText().isEmpty());

  Text1()->setText("cat");
  // Without this the comparison after the click would pass on the text that Enter left behind.
  module_.marqueetext.clear();
  QTest::mouseClick(Child<QPushButton>("Command1"), Qt::LeftButton);
  EXPECT_EQ(module_.marqueetext, afterEnter);
  EXPECT_EQ(Text1()->text(), "cat" + QString(19, ' '));

  // Option2 lists every rhyme, in the combo box's sorted order.
  QTest::mouseClick(Child<QRadioButton>("Option2"), Qt::LeftButton);
  // The word box now holds "cat" with its 19 blanks, and the lookup must still find it.
  QTest::mouseClick(Child<QPushButton>("Command1"), Qt::LeftButton);
  items.clear();
  for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
  // Four items and not seven: a new lookup replaces the list instead of adding to it.
  EXPECT_EQ(items, QStringList({"Acrobat", "bat", "cat", "hat"}));
  EXPECT_TRUE(messages_.shown.empty());

  Text1()->clear();
  QTest::keyClick(Text1(), Qt::Key_Enter);
  ASSERT_EQ(messages_.shown.size(), 1u);
  EXPECT_EQ(messages_.shown[0].prompt, u"Please Enter A Word");
}

// The word box takes the same rule as the splash window for which keys
// raise KeyPress: only Enter's 13 runs the lookup, and not with Alt held.
TEST_F(Form1Test, OnlyATypedEnterInTheWordBoxRunsTheLookup) {
  const struct {
    const char* what;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool looksUp;
  } keys[] = {
      {"Enter", Qt::Key_Return, Qt::NoModifier, true},
      {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, true},
      {"Shift+Enter", Qt::Key_Return, Qt::ShiftModifier, true},
      {"Alt+Enter", Qt::Key_Return, Qt::AltModifier, false},
      {"Ctrl+M, which types 13", Qt::Key_M, Qt::ControlModifier, true},
      {"Ctrl+J, which types 10", Qt::Key_J, Qt::ControlModifier, false},
      {"Delete", Qt::Key_Delete, Qt::NoModifier, false},
  };
  for (const auto& k : keys) {
    Text1()->setText("cat");
    // setText leaves the cursor at the end, where Delete has nothing to remove. At position 0 the
    // key really edits the text, and that still must not start a lookup.
    Text1()->setCursorPosition(0);
    module_.marqueetext.clear();
    QTest::keyClick(Text1(), k.key, k.modifiers);
    // An emptied marquee that has text again means a lookup ran.
    EXPECT_EQ(!module_.marqueetext.empty(), k.looksUp) << k.what;
  }
}

TEST_F(Form1Test, EnterOrEscapeElsewhereRunsNothing) {
  Text1()->setText("cat");
  for (const char* name : {"Text2", "Text3", "Combo1", "Option1", "Option2", "Command1"}) {
    QWidget* target = Child<QWidget>(name);
    target->setFocus();
    // Keys go to the widget that really holds the focus, which for the editable combo box is its
    // inner edit field.
    QWidget* focused = QApplication::focusWidget();
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
      QTest::keyClick(focused, key);
      // A lookup that found the word would have padded it to 22 characters, so a bare "cat" shows
      // that none did.
      EXPECT_EQ(Text1()->text(), "cat") << name << " " << key;
    }
  }
  QTest::keyClick(Text1(), Qt::Key_Escape);
  EXPECT_EQ(Text1()->text(), "cat");
  EXPECT_TRUE(module_.marqueetext.empty());
  EXPECT_EQ(Child<QComboBox>("Combo1")->count(), 0);

  // The platform's own key still presses a focused button.
  Child<QPushButton>("Command1")->setFocus();
  QTest::keyClick(Child<QPushButton>("Command1"), Qt::Key_Space);
  EXPECT_EQ(Text1()->text(), "cat" + QString(19, ' '));
}

TEST_F(Form1Test, ComboKeepsItsItemsSortedByCharacterCode) {
  QtComboBox combo(Child<QComboBox>("Combo1"));
  for (const char16_t* item : {u"mat", u"Zed", u"at", u"\u00e9t\u00e9", u"mat", u"'tis", u"b"}) {
    combo.addItem(item);
  }
  auto* box = Child<QComboBox>("Combo1");
  QStringList items;
  for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
  // Order goes by character code, not by alphabet: the apostrophe is 39, "Z" 90, "a" 97 and the
  // accented e 233. So "Zed" comes before "at", the accented word comes last, and the double "mat"
  // is kept.
  EXPECT_EQ(items, QStringList({"'tis", "Zed", "at", "b", "mat", "mat", QString::fromUtf16(u"\u00e9t\u00e9")}));
  EXPECT_TRUE(box->currentText().isEmpty());
  combo.clear();
  EXPECT_EQ(box->count(), 0);
}

// A batch lands where the same items added one by one would, and neither
// chooses an item nor touches the edit field: into an empty box, into a
// box whose edit field holds typed text, and into one with a chosen item.
TEST_F(Form1Test, ComboBatchFillsAsSingleAddsWouldAndKeepsTheField) {
  auto* box = Child<QComboBox>("Combo1");
  QtComboBox combo(box);
  auto items = [box] {
    QStringList list;
    for (int i = 0; i < box->count(); ++i) list << box->itemText(i);
    return list;
  };
  const std::vector<TextView> batch = {u"mat", u"Zed", u"\u00e9t\u00e9", u"at", u"mat"};
  combo.addItems(batch);
  EXPECT_EQ(items(), QStringList({"Zed", "at", "mat", "mat", QString::fromUtf16(u"\u00e9t\u00e9")}));
  // A plain QComboBox chooses the first item put into an empty box, so the wrapper has to prevent
  // or undo that.
  EXPECT_EQ(box->currentIndex(), -1);
  EXPECT_TRUE(box->currentText().isEmpty());

  box->setEditText("typed");
  const std::vector<TextView> more = {u"b", u"'tis", u"mat"};
  combo.addItems(more);
  // The second batch is merged into the sorted list, not appended: "'tis" goes to the front and
  // the third "mat" beside the other two.
  EXPECT_EQ(items(), QStringList({"'tis", "Zed", "at", "b", "mat", "mat", "mat",
                                  QString::fromUtf16(u"\u00e9t\u00e9")}));
  EXPECT_EQ(box->currentIndex(), -1);
  EXPECT_EQ(box->currentText(), "typed");

  box->setCurrentIndex(3);  // "b"
  const std::vector<TextView> before = {u"a", u"ba"};
  combo.addItems(before);
  // "a" sorts in ahead of the chosen item and moves it from index 3 to 4. The choice must follow
  // the item and not the number, so the text is compared.
  EXPECT_EQ(box->currentText(), "b");
  EXPECT_EQ(box->itemText(box->currentIndex()), "b");
  // 5 items from the first batch, 3 from the second and 2 from this one.
  EXPECT_EQ(box->count(), 10);
}

TEST_F(Form1Test, ClosingTheWindowEndsTheProgram) {
  EXPECT_TRUE(testing::EventLoopEnds([this] { form_->close(); }));
  // Deferred deletes are normally carried out by a running event loop. That loop has ended, so
  // they are sent by hand before the pointer is checked.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(form_.isNull());
}

// With the real message box: the box is shown and dismissed, and the window
// goes on, timer and all, to the next lookup.
TEST(Form1UnreadableDictionary, IsReportedInABoxAndTheProgramGoesOn) {
  testing::TempFolder dir;
  testing::WriteDataFile(dir / "WORDLIST.DBS", {{"cat", "T AE1 K", '1', "K AE1 T"}});
  testing::WriteDataFile(dir / "RHYMELIST.DBS", {{"cat", "T AE1 K"}});
  std::filesystem::permissions(dir / "WORDLIST.DBS", std::filesystem::perms::none);
  Module1 module;
  // No message box object is passed, so the window uses its real one.
  Form1 form(module, dir.path());
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  auto* text1 = form.findChild<QLineEdit*>(QStringLiteral("Text1"));
  auto* command1 = form.findChild<QPushButton*>(QStringLiteral("Command1"));
  text1->setText(QStringLiteral("cat"));

  QString shownText;
  // Starts as NoIcon, so the check for Critical fails if no box was ever seen.
  QMessageBox::Icon shownIcon = QMessageBox::NoIcon;
  QTimer dismiss;
  // The click below does not return while the modal box is open, so the box must be closed from a
  // timer that fires inside the box's own event loop. Ticks that find no message box do nothing.
  QObject::connect(&dismiss, &QTimer::timeout, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      shownText = box->text();
      shownIcon = box->icon();
      // Text and icon are copied first, because the box may be gone once the click returns.
      box->accept();
    }
  });
  dismiss.start(10);
  {
    testing::ObeyFilePermissions obey;
    QTest::mouseClick(command1, Qt::LeftButton);
  }
  dismiss.stop();
  EXPECT_EQ(shownIcon, QMessageBox::Critical);
  EXPECT_TRUE(shownText.contains(QString::fromStdString((dir / "WORDLIST.DBS").string()))) << shownText.toStdString();
  // Still without padding, so the failed lookup did not touch the word.
  EXPECT_EQ(text1->text(), "cat");
  EXPECT_TRUE(module.marqueetext.empty());
  EXPECT_TRUE(form.isVisible());

  const auto pos = module.marqueepos;
  // Leaves room for about four ticks of the 75 ms timer.
  QTest::qWait(300);
  EXPECT_NE(module.marqueepos, pos) << "the marquee stopped";

  // Read permission alone is given back, as a lookup does not write to the file.
  std::filesystem::permissions(dir / "WORDLIST.DBS", std::filesystem::perms::owner_read);
  QTest::mouseClick(command1, Qt::LeftButton);
  // The rhyme file here holds just "cat", and a word is listed among its own rhymes.
  EXPECT_EQ(module.marqueetext, kRhymeLeadIn + u"cat ");
}

}  // namespace
}  // namespace quillora
