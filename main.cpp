#include <QApplication>
#include <QFile>
#include <QIcon>

#include "ui/program.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Quillora"));
  QIcon icon;
  icon.addFile(QStringLiteral(":/icon32.png"), QSize(32, 32));
  icon.addFile(QStringLiteral(":/icon16.png"), QSize(16, 16));
  QApplication::setWindowIcon(icon);

  quillora::Program program(QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString());
  program.Start();
  return QApplication::exec();
}
