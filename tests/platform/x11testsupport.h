#pragma once

// Helpers of the X11 tests: synthetic input through XTest, a helper window shown by a second
// process (the platform layer leaves the program's own windows out of its window list), and a
// main() that falls back to the offscreen platform when there is no display, so that the tests
// skip instead of failing to start.

#include <QList>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>

#include <memory>

namespace dravik::testsupport {

// Presses the keys in order, then releases them in reverse ("Control_L", "Shift_L", "a").
void typeChord(const QStringList& keysyms);
void pressKey(const QString& keysym, bool down);
void movePointer(int x, int y);
void clickButton(int button);  // X numbering: 1 left, 2 middle, 3 right
void pressButton(int button, bool down);
void flushInput();

// A second process of this test executable that shows a window titled `title` at `geometry`
// with a push button "保存 Save" filling its lower half. Waits until it is mapped; null on
// failure. Each line written to the process renames that button.
std::unique_ptr<QProcess> startHelperWindow(const QString& title, const QRect& geometry);
// As above with one window per rectangle, all titled `title`, the first on top; the button of
// window n (from 1) after the first reads "保存 Save n".
std::unique_ptr<QProcess> startHelperWindows(const QString& title, const QList<QRect>& geometries);

// Runs the helper window when the process was started as one; returns -1 otherwise.
int runHelperIfAsked(int argc, char** argv);

}  // namespace dravik::testsupport

#define DRAVIK_X11_TEST_MAIN(TestObject)                                                 \
  int main(int argc, char** argv)                                                        \
  {                                                                                      \
    const int helper = dravik::testsupport::runHelperIfAsked(argc, argv);                \
    if (helper >= 0) return helper;                                                      \
    if (qEnvironmentVariableIsEmpty("DISPLAY")) qputenv("QT_QPA_PLATFORM", "offscreen"); \
    QApplication app(argc, argv);                                                        \
    TestObject tc;                                                                       \
    QTEST_SET_MAIN_SOURCE_PATH                                                           \
    return QTest::qExec(&tc, argc, argv);                                                \
  }
