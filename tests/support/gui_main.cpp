// Runs GoogleTest inside a QApplication, so that tests can make real widgets.
#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char* argv[]) {
  // Real widgets without a display, unless the caller picks a platform (for
  // instance xcb under Xvfb, to look at the windows).
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
