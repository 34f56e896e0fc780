/*
 * Gives the X11 tests synthetic input and a second program with windows of its own. The input
 * functions send XTest events over one connection separate from Qt's and do nothing when there is
 * no X server. For the second program the test executable starts itself again with
 * "--helper-window"; runHelperIfAsked is the other end, which shows the windows, prints a line the
 * parent waits for and stays in its event loop.
 */
#include "x11testsupport.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QSocketNotifier>
#include <QThread>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <cstring>
#include <memory>
#include <vector>

namespace dravik::testsupport {

namespace {

// Opened on first use and kept for the life of the process. A failed open is remembered as null
// and not tried again.
Display* display()
{
  static Display* d = XOpenDisplay(nullptr);
  return d;
}

}  // namespace

void pressKey(const QString& keysym, bool down)
{
  Display* d = display();
  if (!d) return;
  const KeySym sym = XStringToKeysym(keysym.toLatin1().constData());
  // The event carries only a key code and no modifiers, so Shift or Control must be pressed as
  // keys of their own.
  const KeyCode code = XKeysymToKeycode(d, sym);
  XTestFakeKeyEvent(d, code, down ? True : False, CurrentTime);
  // Waits until the server has processed the event, so it is in effect when the call returns.
  XSync(d, False);
}

void typeChord(const QStringList& keysyms)
{
  for (const QString& k : keysyms) pressKey(k, true);
  // Released in reverse, so {"Control_L", "c"} lets go of c while Control is still held.
  for (int i = keysyms.size() - 1; i >= 0; --i) pressKey(keysyms.at(i), false);
}

void movePointer(int x, int y)
{
  Display* d = display();
  if (!d) return;
  // Screen -1 means the one the pointer is on; the coordinates are absolute.
  XTestFakeMotionEvent(d, -1, x, y, CurrentTime);
  XSync(d, False);
}

void clickButton(int button)
{
  Display* d = display();
  if (!d) return;
  XTestFakeButtonEvent(d, unsigned(button), True, CurrentTime);
  XTestFakeButtonEvent(d, unsigned(button), False, CurrentTime);
  XSync(d, False);
}

// Each press needs a matching release, or the server keeps the button held for whatever follows.
void pressButton(int button, bool down)
{
  Display* d = display();
  if (!d) return;
  XTestFakeButtonEvent(d, unsigned(button), down ? True : False, CurrentTime);
  XSync(d, False);
}

void flushInput()
{
  if (Display* d = display()) XSync(d, False);
}

std::unique_ptr<QProcess> startHelperWindow(const QString& title, const QRect& geometry)
{
  return startHelperWindows(title, {geometry});
}

std::unique_ptr<QProcess> startHelperWindows(const QString& title, const QList<QRect>& geometries)
{
  auto process = std::make_unique<QProcess>();
  // Only errors are passed through; standard output stays readable here for the ready line.
  process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  process->setProcessEnvironment(env);
  // Two windows become, for example, "0,0,100,50;10,20,30,40", which runHelperIfAsked splits
  // again.
  QStringList rects;
  for (const QRect& g : geometries)
    rects << QStringLiteral("%1,%2,%3,%4").arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height());
  process->start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--helper-window"), title, rects.join(QLatin1Char(';'))});
  // Callers must check for null. Dropping the QProcess on failure also ends the child.
  if (!process->waitForStarted(5000)) return nullptr;
  // The helper prints one line once its windows are exposed.
  if (!process->waitForReadyRead(10000)) return nullptr;
  process->readAll();
  return process;
}

// Returns -1 when this is not a helper run, so the caller can go on with its tests. Otherwise it
// creates its own QApplication, so none may exist yet.
int runHelperIfAsked(int argc, char** argv)
{
  if (argc < 4 || strcmp(argv[1], "--helper-window") != 0) return -1;
  QApplication app(argc, argv);
  const QString title = QString::fromUtf8(argv[2]);
  const QStringList rects = QString::fromLatin1(argv[3]).split(QLatin1Char(';'));
  std::vector<std::unique_ptr<QWidget>> windows;
  for (int i = 0; i < rects.size(); ++i) {
    const QStringList g = rects.at(i).split(QLatin1Char(','));
    auto window = std::make_unique<QWidget>();
    window->setWindowTitle(title);
    auto* layout = new QVBoxLayout(window.get());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* label = new QLabel(QStringLiteral("helper"));
    label->setAutoFillBackground(true);
    auto* button = new QPushButton(i == 0 ? QStringLiteral("保存 Save")
                                          : QStringLiteral("保存 Save %1").arg(i + 1));
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Equal stretch gives the label the upper half and the button the lower half.
    layout->addWidget(label, 1);
    layout->addWidget(button, 1);
    window->setGeometry(g.value(0).toInt(), g.value(1).toInt(), g.value(2).toInt(),
                        g.value(3).toInt());
    // Native windows in list order, so that the program lists its windows in that order.
    window->winId();
    windows.push_back(std::move(window));
  }
  // Shown last to first: the first window ends up on top.
  for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
    QWidget& window = **it;
    window.show();
    QElapsedTimer t;
    t.start();
    while (!window.windowHandle()->isExposed() && t.elapsed() < 5000)
      app.processEvents(QEventLoop::AllEvents, 50);
  }
  // Give the window manager time to place them.
  QThread::msleep(300);
  app.processEvents();
  // Each line on standard input renames the first window's button.
  QSocketNotifier input(0, QSocketNotifier::Read);
  QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
    char line[256];
    if (!fgets(line, sizeof line, stdin)) {
      // Standard input at its end stays readable, so the notifier would otherwise fire without
      // pause.
      input.setEnabled(false);
      return;
    }
    if (auto* button = windows.front()->findChild<QPushButton*>())
      button->setText(QString::fromUtf8(line).trimmed());
  });
  fprintf(stdout, "ready\n");
  // Output to a pipe is buffered, so without the flush the parent would wait its full 10 seconds
  // and give up.
  fflush(stdout);
  return app.exec();
}

}  // namespace dravik::testsupport
