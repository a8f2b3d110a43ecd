#include <QApplication>
#include <QIcon>

#include "ui/program.h"
#include "ui/qt_controls.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Quillora"));
  QIcon icon;
  icon.addFile(QStringLiteral(":/icon32.png"), QSize(32, 32));
  icon.addFile(QStringLiteral(":/icon16.png"), QSize(16, 16));
  QApplication::setWindowIcon(icon);

  // The dictionary lies beside the program. Without the program's own
  // folder there is nowhere to look: the working folder could hold other
  // files of the same names, so the program says so and ends.
  const auto folder = quillora::ProgramFolder();
  if (!folder) {
    quillora::QtMessageBox(nullptr).MsgBox(
        u"Quillora cannot find the folder it was started from, where its dictionary files lie.",
        quillora::kMsgCritical, u"Dictionary File Error");
    return 1;
  }
  quillora::Program program(*folder);
  program.Start();
  return QApplication::exec();
}
