#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <ostream>

// GoogleTest prints QStrings as text.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace quillora::testing {

// Runs the event loop until it ends by itself, doing `step` first; gives
// false when it had not ended after `limitMs`.
inline bool EventLoopEnds(const std::function<void()>& step, int limitMs = 5000) {
  bool timedOut = false;
  QTimer::singleShot(0, step);
  QTimer::singleShot(limitMs, [&timedOut] {
    timedOut = true;
    QApplication::exit(1);
  });
  QApplication::exec();
  return !timedOut;
}

// Top-level windows that are shown now.
inline int VisibleWindows() {
  int count = 0;
  for (QWidget* w : QApplication::topLevelWidgets()) count += w->isVisible() ? 1 : 0;
  return count;
}

}  // namespace quillora::testing
