#include "ui/form1.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>

#include "ui/desktop_hints.h"
#include "ui/key_press.h"
#include "ui/lookup_command.h"
#include "ui/marquee.h"
#include "ui/wrapping_radio_button.h"

namespace quillora {
namespace {

// The window was laid out in twips at 15 twips to the pixel.
constexpr QRect Twips(int left, int top, int width, int height) {
  return QRect(left / 15, top / 15, width / 15, height / 15);
}

constexpr QSize kClientArea(7335 / 15, 4980 / 15);
constexpr int kTimerInterval = 75;

const QString kCaption = QStringLiteral("Quillora - Version 1 : Every word deserves a partner");

QColor ToQColor(const Rgb& rgb) { return QColor(rgb.red, rgb.green, rgb.blue); }

// White text on black. The window role stays the grey of a button face in
// boxes, where the style draws the sunken frame from it, so that the frame
// shows against the black window.
void PaintWhiteOnBlack(QWidget* widget, bool framed) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Base, Qt::black);
  palette.setColor(QPalette::Text, Qt::white);
  palette.setColor(QPalette::WindowText, Qt::white);
  if (framed) {
    palette.setColor(QPalette::Window, QColor(192, 192, 192));
  } else {
    // Buttons paint their background in the button roles.
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Button}) palette.setColor(role, Qt::black);
    palette.setColor(QPalette::ButtonText, Qt::white);
    // The round indicator is white with a black dot, whatever the colours.
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
  }
  widget->setPalette(palette);
}

// The drop-down list of a white-on-black combo box: its rows stay white on
// black, the current row is marked in a blue that shows against the black,
// and the scroll bar keeps the platform's own colours, so that its arrows do
// not vanish in the white text colour that the list would hand on to it.
void PaintListReadable(QComboBox* combo) {
  QAbstractItemView* list = combo->view();
  QPalette palette = list->palette();
  palette.setColor(QPalette::Highlight, QColor(0, 120, 215));
  palette.setColor(QPalette::HighlightedText, Qt::white);
  list->setPalette(palette);

  const QPalette platform = QApplication::palette(list->verticalScrollBar());
  QPalette bar;
  for (int group = 0; group < QPalette::NColorGroups; ++group) {
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
      const auto g = static_cast<QPalette::ColorGroup>(group);
      const auto r = static_cast<QPalette::ColorRole>(role);
      // Set one by one, so that each role overrides the list's own.
      bar.setColor(g, r, platform.color(g, r));
    }
  }
  list->verticalScrollBar()->setPalette(bar);
  list->horizontalScrollBar()->setPalette(bar);
}

}  // namespace

Form1::Form1(Module1& module, std::filesystem::path programFolder, MessageBox* messages)
    : module_(module) {
  createWindow();
  createControls();
  setTabOrder();

  text1_ = std::make_unique<QtTextBox>(Text1);
  text2_ = std::make_unique<QtTextBox>(Text2);
  text3_ = std::make_unique<QtTextBox>(Text3);
  text4_ = std::make_unique<QtTextBox>(Text4);
  combo1_ = std::make_unique<QtComboBox>(Combo1);
  option1_ = std::make_unique<QtOptionButton>(Option1);
  messageBox_ = std::make_unique<QtMessageBox>(this);
  runtime_ = std::make_unique<Form1Runtime>(Form1Runtime{
      files_, *text1_, *text2_, *text3_, *text4_, *combo1_, *option1_,
      messages != nullptr ? *messages : *messageBox_, module_.marqueetext,
      std::move(programFolder)});

  bindEvents();
  Form_Load();
}

Form1::~Form1() = default;

void Form1::createWindow() {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(kCaption);
  // A tool window: small title bar, close box alone, no taskbar button, no
  // minimise.
  setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  InstallDesktopHints(*this);
  // Tool windows do not end the program by default; this one is the
  // program's only window once shown, so closing it must.
  setAttribute(Qt::WA_QuitOnClose, true);
  setAttribute(Qt::WA_DeleteOnClose, true);
  setFixedSize(kClientArea);
  // The controls store no font of their own and take the window's: the
  // small sans serif that the window was laid out with, or its nearest twin.
  QFont controls;
  controls.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                        QStringLiteral("Liberation Sans")});
  controls.setPointSize(8);
  setFont(controls);
  background_ = QPixmap(QStringLiteral(":/form1_background.png"));
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, Qt::black);
  setPalette(palette);
  setAutoFillBackground(true);
}

void Form1::createControls() {
  auto lineEdit = [this](const char* name, QRect place) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QLatin1String(name));
    edit->setGeometry(place);
    PaintWhiteOnBlack(edit, true);
    return edit;
  };
  auto option = [this](const char* name, const QString& caption, QRect place) {
    auto* button = new WrappingRadioButton(caption, this);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(place);
    PaintWhiteOnBlack(button, false);
    button->setAutoFillBackground(true);
    return button;
  };

  Text1 = lineEdit("Text1", Twips(1560, 1200, 4215, 375));

  Command1 = new QPushButton(QStringLiteral("Get Rhymes"), this);
  Command1->setObjectName(QStringLiteral("Command1"));
  Command1->setGeometry(Twips(5880, 1200, 1335, 855));
  Command1->setAutoDefault(false);
  Command1->setDefault(false);

  Text2 = lineEdit("Text2", Twips(1560, 1680, 4215, 375));

  Combo1 = new QComboBox(this);
  Combo1->setObjectName(QStringLiteral("Combo1"));
  Combo1->setGeometry(Twips(1560, 2640, 4215, 315));
  Combo1->setEditable(true);
  // Typing into the field never adds to the list, and the box never sizes
  // itself to its items, so that a fill does not measure the text of each.
  Combo1->setInsertPolicy(QComboBox::NoInsert);
  Combo1->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  Combo1->setMaxVisibleItems(12);
  PaintWhiteOnBlack(Combo1, true);
  PaintListReadable(Combo1);

  Text3 = lineEdit("Text3", Twips(1560, 2160, 4215, 375));

  Text4 = new QLineEdit(QStringLiteral("Text4"), this);
  Text4->setObjectName(QStringLiteral("Text4"));
  Text4->setGeometry(Twips(7080, 3720, 3255, 495));
  Text4->setVisible(false);

  Option1 = option("Option1", QStringLiteral("Match Syllables"), Twips(5880, 2160, 1335, 375));
  Option2 = option("Option2", QStringLiteral("Dont Match Syllables"), Twips(5880, 2640, 1335, 375));
  Option1->setChecked(true);

  Label1 = new QLabel(QStringLiteral("WWWWWWWWWWWWWWWW"), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setGeometry(Twips(240, 3240, 6615, 495));
  Label1->setTextFormat(Qt::PlainText);
  Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // One line, cut at the label's right edge: the marquee is a single line.
  Label1->setWordWrap(false);
  Label1->setAttribute(Qt::WA_TranslucentBackground);
  Label1->setAutoFillBackground(false);
  QFont marqueeFont(QStringLiteral("Times New Roman"));
  marqueeFont.setPointSizeF(21.75);
  marqueeFont.setWeight(QFont::Normal);
  Label1->setFont(marqueeFont);
  QPalette labelPalette = Label1->palette();
  labelPalette.setColor(QPalette::WindowText, ToQColor(kMarqueeBlue));
  Label1->setPalette(labelPalette);

  Image2 = new QLabel(this);
  Image2->setObjectName(QStringLiteral("Image2"));
  Image2->setGeometry(Twips(120, 1080, 1470, 2100));
  Image2->setPixmap(QPixmap(QStringLiteral(":/row_labels.png")));

  Image1 = new QLabel(this);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setGeometry(Twips(5280, 120, 1935, 495));

  // Pictures and labels lie beneath the boxes and buttons, as such
  // windowless controls do on the platform the window was laid out for:
  // Image2 reaches two pixels under the boxes' left edges.
  for (QWidget* windowless : std::initializer_list<QWidget*>{Label1, Image1, Image2}) {
    windowless->lower();
  }

  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(kTimerInterval);
  Timer1->setTimerType(Qt::PreciseTimer);

  Text1->setFocus();
}

void Form1::setTabOrder() {
  QWidget* order[] = {Text1, Command1, Text2, Combo1, Text3, Option1, Option2};
  for (std::size_t i = 0; i + 1 < std::size(order); ++i) {
    QWidget::setTabOrder(order[i], order[i + 1]);
  }
  for (QWidget* untabbed : std::initializer_list<QWidget*>{Text4, Label1, Image1, Image2}) {
    untabbed->setFocusPolicy(Qt::NoFocus);
  }
}

void Form1::bindEvents() {
  connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
  Text1->installEventFilter(this);
  // Tab stops at the option group's chosen button alone, as it does on the
  // platform the window was first made for; a click still focuses either.
  auto keepTabOnChosen = [this] {
    Option1->setFocusPolicy(Option1->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
    Option2->setFocusPolicy(Option2->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
  };
  connect(Option1, &QRadioButton::toggled, this, keepTabOnChosen);
  keepTabOnChosen();
  connect(Timer1, &QTimer::timeout, this, &Form1::Timer1_Timer);
  Timer1->start();
}

void Form1::Form_Load() { MarqueeLoad(module_); }

void Form1::Command1_Click() { quillora::Command1_Click(*runtime_); }

void Form1::Text1_KeyPress(std::int16_t& KeyAscii) { quillora::Text1_KeyPress(*runtime_, KeyAscii); }

void Form1::Timer1_Timer() {
  const MarqueeFrame frame = MarqueeTick(module_);
  QPalette palette = Label1->palette();
  palette.setColor(QPalette::WindowText, ToQColor(frame.colour));
  Label1->setPalette(palette);
  Label1->setText(ToQString(frame.caption));
  Label1->repaint();
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Text1 && event->type() == QEvent::KeyPress) {
    if (auto KeyAscii = KeyAsciiOf(*static_cast<QKeyEvent*>(event))) Text1_KeyPress(*KeyAscii);
  }
  return QWidget::eventFilter(watched, event);
}

void Form1::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawPixmap(0, 0, background_);
}

}  // namespace quillora
