#pragma once

// Small helpers shared by the test executables: isolated folders, image comparison and the
// checks that decide whether a test that needs a real X server can run.

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

namespace dravik::testkit {

// Redirects QStandardPaths and QSettings into a fresh temporary folder for the whole process,
// so that no test touches the user's real configuration. Call once from initTestCase().
QString isolateUserFolders();

// Largest per-channel difference between two images of the same size, or -1 when the sizes
// differ. Both are compared as ARGB32.
int maxChannelDifference(const QImage& a, const QImage& b);

// Mean absolute per-channel difference (0..255), or -1 when the sizes differ.
double meanChannelDifference(const QImage& a, const QImage& b);

// A well-formed PNG whose header claims width x height (RGBA), with one tiny data chunk after
// it: what a hostile or broken file looks like to a reader that trusts the header.
QByteArray pngClaiming(quint32 width, quint32 height);

// True when the process talks to a real X server (the xcb platform with a display).
bool hasX11();

// Path of a program on PATH, or an empty string.
QString findProgram(const QString& name);

// Runs a program and returns its standard output; *exitCode gets its exit status (-1 when it
// could not start or timed out).
QByteArray runProgram(const QString& program, const QStringList& args, int* exitCode = nullptr,
                      int timeoutMs = 60000);

// Opens URL in headless Chromium and waits until the text of the element with id ELEMENTID
// matches PATTERN, or DEADLINESECONDS of real time pass; returns the text seen last (empty when
// the browser could not run).
QString waitForPageText(const QString& url, const QString& elementId, const QString& pattern,
                        int deadlineSeconds = 120);

// A visible top-level window of a process as the window system lists it.
struct ProgramWindow {
  QString id;
  QString title;  // filled only when asked for
  QRect geometry;
};

// The visible top-level windows of process pid, by xdotool: their places and, withTitles, their
// names, from one search.
QList<ProgramWindow> programWindows(qint64 pid, bool withTitles = false);

}  // namespace dravik::testkit

// Skips the current test with a reason when no X server is there.
#define DRAVIK_REQUIRE_X11()                                                             \
  do {                                                                                   \
    if (!dravik::testkit::hasX11())                                                      \
      QSKIP("needs a real X server (run through scripts/test.sh, which starts Xvfb)");  \
  } while (0)

// Skips the current test when an external validator is not installed.
#define DRAVIK_REQUIRE_PROGRAM(name)                                                     \
  do {                                                                                   \
    if (dravik::testkit::findProgram(name).isEmpty())                                    \
      QSKIP(qPrintable(QStringLiteral("needs the program %1").arg(name)));              \
  } while (0)
