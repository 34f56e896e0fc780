#include "x11testsupport.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QThread>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <cstring>

namespace dravik::testsupport {

namespace {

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
  const KeyCode code = XKeysymToKeycode(d, sym);
  XTestFakeKeyEvent(d, code, down ? True : False, CurrentTime);
  XSync(d, False);
}

void typeChord(const QStringList& keysyms)
{
  for (const QString& k : keysyms) pressKey(k, true);
  for (int i = keysyms.size() - 1; i >= 0; --i) pressKey(keysyms.at(i), false);
}

void movePointer(int x, int y)
{
  Display* d = display();
  if (!d) return;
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
  auto process = std::make_unique<QProcess>();
  process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  process->setProcessEnvironment(env);
  process->start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--helper-window"), title,
                  QStringLiteral("%1,%2,%3,%4")
                      .arg(geometry.x())
                      .arg(geometry.y())
                      .arg(geometry.width())
                      .arg(geometry.height())});
  if (!process->waitForStarted(5000)) return nullptr;
  // The helper prints one line once its window is exposed.
  if (!process->waitForReadyRead(10000)) return nullptr;
  process->readAll();
  return process;
}

int runHelperIfAsked(int argc, char** argv)
{
  if (argc < 4 || strcmp(argv[1], "--helper-window") != 0) return -1;
  QApplication app(argc, argv);
  const QString title = QString::fromUtf8(argv[2]);
  const QStringList g = QString::fromLatin1(argv[3]).split(QLatin1Char(','));
  QWidget window;
  window.setWindowTitle(title);
  auto* layout = new QVBoxLayout(&window);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  auto* label = new QLabel(QStringLiteral("helper"));
  label->setAutoFillBackground(true);
  auto* button = new QPushButton(QStringLiteral("保存 Save"));
  button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  layout->addWidget(label, 1);
  layout->addWidget(button, 1);
  window.setGeometry(g.value(0).toInt(), g.value(1).toInt(), g.value(2).toInt(),
                     g.value(3).toInt());
  window.show();
  QElapsedTimer t;
  t.start();
  while (!window.windowHandle()->isExposed() && t.elapsed() < 5000)
    app.processEvents(QEventLoop::AllEvents, 50);
  // Give the window manager time to place it.
  QThread::msleep(300);
  app.processEvents();
  fprintf(stdout, "ready\n");
  fflush(stdout);
  return app.exec();
}

}  // namespace dravik::testsupport
