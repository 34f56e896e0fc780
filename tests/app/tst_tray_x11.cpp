#include <QtTest>

#include "core/appversion.h"
#include "core/settingsconfig.h"
#include "testkit/testkit.h"

#include <QJsonDocument>
#include <QPainter>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

// The real program with its tray icon in a real tray host: every entry of the tray menu is
// chosen with synthetic input and the window or flow it names must appear; then every
// command-line option that is not a QA flow is run once. The tray host and the program start
// with the first function that needs them, so that any group of functions can run alone (CTest
// runs the menu's areas and the options side by side).
namespace {

using Window = dravik::testkit::ProgramWindow;

// How long the program's start, a screen grab for an overlay or a window may take beside other
// tests on a busy machine: only a fault waits this long.
constexpr int kSlow = 60000;

// The menu's entries as the keyboard walks them (separators are skipped, submenus count).
enum Entry {
  Capture = 1,
  LongCapture,
  Ocr,
  Record,
  Steps,
  StepRange,
  PinClipboard,
  ClosePins,
  ClickThrough,
  History,
  EditHome,
  OpenVideo,
  RecentGuides,
  Settings,
  Guide,
  Feedback,
};

// A window of position-dependent content below everything else, painted only when asked to.
class PatternWindow : public QWidget {
 public:
  explicit PatternWindow(const QRect& geometry)
  {
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnBottomHint);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setGeometry(geometry);
  }
  static QColor colorAt(int x, int y)
  {
    return QColor((x / 8) % 256, (y / 8) % 256, ((x + y) / 16) % 256);
  }
  bool painted = false;

 protected:
  void paintEvent(QPaintEvent*) override
  {
    if (m_image.isNull()) {
      m_image = QImage(size(), QImage::Format_RGB32);
      for (int y = 0; y < m_image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(m_image.scanLine(y));
        for (int x = 0; x < m_image.width(); ++x) row[x] = colorAt(x, y).rgb();
      }
    }
    QPainter p(this);
    p.drawImage(0, 0, m_image);
    painted = true;
  }

 private:
  QImage m_image;
};

}  // namespace

class TstTrayX11 : public QObject {
  Q_OBJECT

  QTemporaryDir m_home;
  QProcessEnvironment m_env;
  QProcess m_tray;
  QProcess m_app;
  QProcess m_clipboard;
  QPoint m_icon;
  QRect m_menu;  // where the tray menu showed when it last opened

  QString dataDir() const { return m_home.filePath("data/gremun.cn/Dravik"); }

  QByteArray run(const QString& program, const QStringList& args, int* code = nullptr)
  {
    int exit = -1;
    const QByteArray out = dravik::testkit::runProgram(program, args, &exit, 10000);
    if (code) *code = exit;
    return out;
  }

  void xdotool(const QStringList& args) { run("xdotool", args); }

  // Puts the pointer at a point of the screen. xdotool's --sync waits for the pointer to move,
  // which it never does when it is there already: that wait lasts until the program is killed.
  void pointerTo(const QPoint& p)
  {
    const QByteArray here = run("xdotool", {"getmouselocation", "--shell"});
    if (here.contains("X=" + QByteArray::number(p.x()) + "\nY=" + QByteArray::number(p.y()) +
                      "\n"))
      return;
    xdotool({"mousemove", "--sync", QString::number(p.x()), QString::number(p.y())});
  }

  // The program's icon once it docked into the tray host, in screen coordinates; empty before.
  // The host holds a window of its own besides the icon's, so only the icon itself tells.
  QRect dockedIcon()
  {
    const QString id =
        QString::fromLatin1(run("xdotool", {"search", "--onlyvisible", "--class", "trayer"})
                                .split('\n')
                                .first()
                                .trimmed());
    if (id.isEmpty()) return {};
    // In the host's tree: the window of the program's class, "WxH+x+y  +X+Y".
    static const QRegularExpression icon(QStringLiteral(
        "\\(\"dravik\" "
        "\"Dravik\"\\)\\s+(\\d+)x(\\d+)[+-]-?\\d+[+-]-?\\d+\\s+\\+(-?\\d+)\\+(-?\\d+)"));
    const auto m = icon.match(QString::fromUtf8(run("xwininfo", {"-id", id, "-tree"})));
    if (!m.hasMatch()) return {};
    return QRect(m.captured(3).toInt(), m.captured(4).toInt(), m.captured(1).toInt(),
                 m.captured(2).toInt());
  }

  QList<Window> windows() { return dravik::testkit::programWindows(m_app.processId(), true); }

  bool hasWindow(const std::function<bool(const Window&)>& match)
  {
    for (const Window& w : windows())
      if (match(w)) return true;
    return false;
  }

  bool hasTitle(const QString& title)
  {
    return hasWindow([&](const Window& w) { return w.title == title; });
  }

  // A capture overlay covers a whole monitor.
  bool hasOverlay()
  {
    return hasWindow(
        [](const Window& w) { return w.geometry.width() >= 1920 && w.geometry.height() >= 1080; });
  }

  // True when the window with the keyboard focus is the program's.
  bool keyboardOnProgram()
  {
    const QList<QByteArray> pid = run("xdotool", {"getwindowfocus", "getwindowpid"}).split('\n');
    return pid.value(0).trimmed().toLongLong() == m_app.processId();
  }

  // Opens the tray menu; true once it is on the screen.
  bool openMenu()
  {
    if (!docked()) return false;
    QStringList before;
    for (const Window& w : windows()) before << w.id;
    // The menu is a new window taller than the icon and its tool tip.
    const auto menuShown = [&] {
      for (const Window& w : windows()) {
        if (!before.contains(w.id) && w.geometry.height() > 200 && w.geometry.width() < 800) {
          m_menu = w.geometry;
          return true;
        }
      }
      return false;
    };
    // A click that lands while the host is still settling the icon in is lost: click again.
    bool shown = false;
    for (int attempt = 0; attempt < 3 && !shown; ++attempt) {
      pointerTo(m_icon);
      xdotool({"click", "3"});
      shown = QTest::qWaitFor(menuShown, attempt == 0 ? 5000 : kSlow / 3);
    }
    if (!shown) return false;
    QTest::qWait(300);
    return true;
  }

  void choose(int entry)
  {
    QVERIFY(openMenu());
    QStringList keys{"key"};
    for (int i = 0; i < entry; ++i) keys << "Down";
    xdotool(keys << "Return");
  }

  void closeWindowTitled(const QString& title)
  {
    for (const Window& w : windows())
      if (w.title == title) run("wmctrl", {"-i", "-c", w.id});
    QTRY_VERIFY_WITH_TIMEOUT(!hasTitle(title), kSlow);
  }

  int runOnce(const QStringList& args, QByteArray* out = nullptr, int timeoutMs = 30000)
  {
    QProcess p;
    QProcessEnvironment env = m_env;
    env.insert("DRAVIK_ALLOW_MULTI", "1");
    p.setProcessEnvironment(env);
    p.start(DRAVIK_EXE, args);
    if (!p.waitForFinished(timeoutMs)) {
      p.kill();
      p.waitForFinished();
      return -1;
    }
    if (out) *out = p.readAllStandardOutput();
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  }

  // The tray host and the program with its icon docked in it, started on first use.
  void startDocked()
  {
    if (m_app.state() != QProcess::NotRunning) return;
    m_icon = QPoint();
    // A tray host that ends before it shows (seen once on a loaded machine) is started again;
    // what it said is kept for the failure message.
    QByteArray trayerSaid;
    const auto trayShows = [&] {
      if (m_tray.state() == QProcess::NotRunning) {
        trayerSaid += m_tray.readAllStandardError();
        m_tray.start("trayer",
                     {"--edge", "top", "--align", "right", "--widthtype", "request", "--height",
                      "32", "--transparent", "false", "--SetDockType", "true"});
        if (!m_tray.waitForStarted()) return false;
      }
      return !run("xdotool", {"search", "--onlyvisible", "--class", "trayer"})
                  .trimmed()
                  .isEmpty();
    };
    QTRY_VERIFY2_WITH_TIMEOUT(trayShows(), trayerSaid.constData(), kSlow);

    m_app.setProcessEnvironment(m_env);
    m_app.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_app.start(DRAVIK_EXE, QStringList());
    QVERIFY(m_app.waitForStarted());
    // The icon docks into the host, which then grows to hold it and moves: the icon counts as
    // docked once two looks a moment apart find it in the same place.
    QRect icon;
    const auto settled = [&] {
      const QRect first = dockedIcon();
      if (first.isEmpty()) return false;
      QTest::qWait(300);
      icon = dockedIcon();
      return icon == first;
    };
    QVERIFY(QTest::qWaitFor(settled, kSlow));
    m_icon = icon.center();
  }

  // A 123×77 picture in the profile, written on first use.
  QString pinPicture()
  {
    const QString png = m_home.filePath("pin.png");
    if (!QFile::exists(png)) {
      QImage image(123, 77, QImage::Format_RGB32);
      image.fill(QColor(200, 40, 90));
      image.save(png);
    }
    return png;
  }

  QImage clipboardImage()
  {
    int code = -1;
    const QByteArray png = dravik::testkit::runProgram(
        "xclip", {"-selection", "clipboard", "-t", "image/png", "-o"}, &code, 10000);
    return code == 0 ? QImage::fromData(png, "PNG") : QImage();
  }

  // The tray host's window in screen coordinates.
  QRect trayBar()
  {
    const QString id =
        QString::fromLatin1(run("xdotool", {"search", "--onlyvisible", "--class", "trayer"})
                                .split('\n')
                                .first()
                                .trimmed());
    const QList<QByteArray> shell =
        run("xdotool", {"getwindowgeometry", "--shell", id}).split('\n');
    QHash<QByteArray, int> values;
    for (const QByteArray& line : shell) {
      const int eq = line.indexOf('=');
      if (eq > 0) values.insert(line.left(eq), line.mid(eq + 1).toInt());
    }
    return QRect(values.value("X"), values.value("Y"), values.value("WIDTH"),
                 values.value("HEIGHT"));
  }

  bool docked()
  {
    startDocked();
    return m_app.state() == QProcess::Running && !m_icon.isNull();
  }

 private Q_SLOTS:
  void initTestCase()
  {
    DRAVIK_REQUIRE_X11();
    DRAVIK_REQUIRE_PROGRAM("xdotool");
    DRAVIK_REQUIRE_PROGRAM("xwininfo");
    DRAVIK_REQUIRE_PROGRAM("wmctrl");
    DRAVIK_REQUIRE_PROGRAM("trayer");
    DRAVIK_REQUIRE_PROGRAM("xclip");
    m_env = QProcessEnvironment::systemEnvironment();
    for (const char* sub : {"config", "data", "cache", "runtime"})
      QDir().mkpath(m_home.filePath(sub));
    QFile::setPermissions(m_home.filePath("runtime"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    m_env.insert("HOME", m_home.path());
    m_env.insert("XDG_CONFIG_HOME", m_home.filePath("config"));
    m_env.insert("XDG_DATA_HOME", m_home.filePath("data"));
    m_env.insert("XDG_CACHE_HOME", m_home.filePath("cache"));
    m_env.insert("XDG_RUNTIME_DIR", m_home.filePath("runtime"));
    m_env.insert("QT_QPA_PLATFORM", "xcb");
    m_env.remove("DRAVIK_ALLOW_MULTI");
    dravik::SettingsConfig config = dravik::SettingsConfig::defaults();
    config.welcomeShownVersion = dravik::appVersion();
    config.detectUiElements = false;
    config.language = QStringLiteral("zh");  // the windows are found by their titles
    QSettings settings(m_home.filePath("config/gremun.cn/Dravik.conf"), QSettings::IniFormat);
    settings.setValue(
        "settings_config",
        QString::fromUtf8(QJsonDocument(config.toJson()).toJson(QJsonDocument::Compact)));
    settings.sync();
  }

  void cleanupTestCase()
  {
    for (QProcess* p : {&m_app, &m_tray, &m_clipboard}) {
      if (p->state() == QProcess::NotRunning) continue;
      p->terminate();
      if (!p->waitForFinished(5000)) p->kill();
    }
  }

  void captureEntriesOpenTheOverlay()
  {
    QVERIFY(docked());
    // Screenshots never need video: the resident program maps no FFmpeg for them. The recording
    // region's choice opens the sound and loads the media module ahead of the start, so that
    // entry comes last, and what it loaded must go again once the overlay closed unused.
    const auto mapsMedia = [this] {
      QFile maps(QStringLiteral("/proc/%1/maps").arg(m_app.processId()));
      if (!maps.open(QIODevice::ReadOnly)) return true;
      const QByteArray mapped = maps.readAll();
      return mapped.contains("libavcodec") || mapped.contains("libdravik_media");
    };
    for (const int entry : {Capture, LongCapture, Ocr, Record}) {
      if (entry == Record) QVERIFY2(!mapsMedia(), "a screenshot mapped FFmpeg");
      choose(entry);
      (void)QTest::qWaitFor([&] { return hasOverlay(); }, kSlow);
      if (!hasOverlay()) {
        run("import", {"-window", "root", "/tmp/tray-fail.png"});
        for (const Window& w : windows()) qWarning() << w.id << w.title << w.geometry;
      }
      QVERIFY2(hasOverlay(), qPrintable(QString::number(entry)));
      // The recording region's choice takes one Escape back to a plain capture, the next closes.
      // Each Escape goes to the overlay once it holds the keyboard.
      for (int i = 0; i < 3 && hasOverlay(); ++i) {
        QVERIFY2(QTest::qWaitFor([&] { return keyboardOnProgram(); }, kSlow),
                 qPrintable(QString::number(entry)));
        xdotool({"key", "Escape"});
        (void)QTest::qWaitFor([&] { return !hasOverlay(); }, 2000);
      }
      QVERIFY2(!hasOverlay(), qPrintable(QString::number(entry)));
    }
    // The module is let go after it has been idle for 20 s.
    QVERIFY2(QTest::qWaitFor([&] { return !mapsMedia(); }, 60000),
             "the media module loaded for an unused recording panel stayed mapped");
  }

  // The welcome window promises that a click on the icon captures: a left click (or a double
  // click, as users of other tray tools do) opens one overlay; the right button keeps the menu.
  void iconClicksStartACapture_data()
  {
    QTest::addColumn<QStringList>("click");
    QTest::addColumn<bool>("captures");
    QTest::newRow("left click captures") << QStringList{"click", "1"} << true;
    QTest::newRow("double click captures once")
        << QStringList{"click", "--repeat", "2", "--delay", "80", "1"} << true;
    QTest::newRow("right click opens the menu, never a capture") << QStringList{} << false;
  }
  void iconClicksStartACapture()
  {
    QFETCH(QStringList, click);
    QFETCH(bool, captures);
    QVERIFY(docked());
    const auto overlays = [&] {
      int n = 0;
      for (const Window& w : windows())
        if (w.geometry.width() >= 1920 && w.geometry.height() >= 1080) ++n;
      return n;
    };
    QTRY_COMPARE_WITH_TIMEOUT(overlays(), 0, kSlow);
    if (!captures) {
      QVERIFY(openMenu());
      QCOMPARE(overlays(), 0);
      xdotool({"key", "Escape"});
      return;
    }
    // A click that lands while the host is still settling the icon in is lost: click again.
    bool shown = false;
    for (int attempt = 0; attempt < 3 && !shown; ++attempt) {
      pointerTo(m_icon);
      xdotool(click);
      shown = QTest::qWaitFor([&] { return overlays() > 0; }, attempt == 0 ? kSlow / 3 : kSlow);
    }
    QVERIFY2(shown, "no overlay after a click on the tray icon");
    QTRY_VERIFY_WITH_TIMEOUT(keyboardOnProgram(), kSlow);
    QCOMPARE(overlays(), 1);
    xdotool({"key", "Escape"});
    QTRY_COMPARE_WITH_TIMEOUT(overlays(), 0, kSlow);
    // A second capture from the double click's second press would open after the first closed.
    QVERIFY(!QTest::qWaitFor([&] { return overlays() > 0; }, 1500));
  }

  // Entries that freeze the screen grab it once the menu is gone: the frozen picture holds,
  // where the menu was, what lies beneath it. Here that is a window of this process, which
  // draws its pattern again only when its expose event comes, as an application does.
  void frozenScreenHoldsNoMenu()
  {
    QVERIFY(docked());
    QScreen* screen = QGuiApplication::screenAt(m_icon);
    QVERIFY(screen);
    const QRect display = screen->geometry();
    // Below the tray host's bar, which the pattern must not cover.
    const QRect bar = trayBar();
    const QRect area(display.left(), bar.bottom() + 1, display.width(),
                     display.bottom() - bar.bottom());
    PatternWindow pattern(area);
    pattern.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pattern));
    QTRY_VERIFY_WITH_TIMEOUT(pattern.painted, kSlow);

    choose(Capture);
    QVERIFY(m_menu.isValid());
    QTRY_VERIFY_WITH_TIMEOUT(hasOverlay(), kSlow);
    QTRY_VERIFY_WITH_TIMEOUT(keyboardOnProgram(), kSlow);
    // The whole display, copied as it was frozen.
    xdotool({"key", "ctrl+a"});
    xdotool({"key", "ctrl+c"});
    QImage frozen;
    QTRY_VERIFY_WITH_TIMEOUT(
        (frozen = clipboardImage()).size() == display.size() && !hasOverlay(), kSlow);
    frozen = frozen.convertToFormat(QImage::Format_RGB32);

    // The menu's area over the pattern window.
    int wrong = 0;
    QPoint firstWrong;
    const QRect checked = m_menu.intersected(area);
    QVERIFY(checked.height() > 100);
    for (int y = checked.top(); y <= checked.bottom(); ++y) {
      for (int x = checked.left(); x <= checked.right(); ++x) {
        const QColor want = PatternWindow::colorAt(x - area.x(), y - area.y());
        const QColor got = frozen.pixelColor(x - display.x(), y - display.y());
        if (std::abs(want.red() - got.red()) > 2 || std::abs(want.green() - got.green()) > 2 ||
            std::abs(want.blue() - got.blue()) > 2) {
          if (wrong++ == 0) firstWrong = QPoint(x, y);
        }
      }
    }
    if (wrong) frozen.save(QDir::temp().filePath("tray-frozen.png"));
    QVERIFY2(wrong == 0, qPrintable(QStringLiteral("%1 pixels of the menu's area %2,%3 %4x%5 "
                                                   "differ, the first at %6,%7")
                                        .arg(wrong)
                                        .arg(m_menu.x())
                                        .arg(m_menu.y())
                                        .arg(m_menu.width())
                                        .arg(m_menu.height())
                                        .arg(firstWrong.x())
                                        .arg(firstWrong.y())));
  }

  void stepRecordingStartsAndStops()
  {
    QVERIFY(docked());
    const QDir steps(dataDir() + "/steps");
    const int before = steps.entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
    choose(Steps);
    QTRY_COMPARE_WITH_TIMEOUT(steps.entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(),
                              before + 1, kSlow);
    choose(Steps);  // now "停止录制指南（0 步）"
    // A guide without steps is not kept: its folder goes once the recording has stopped.
    QTRY_COMPARE_WITH_TIMEOUT(steps.entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), before,
                              kSlow);
    QCOMPARE(m_app.state(), QProcess::Running);
  }

  void guideSubmenusStartAndOpen()
  {
    QVERIFY(docked());
    // "指南录制范围" → "整个屏幕" starts a guide recording; the tray's own entry stops it.
    const QDir steps(dataDir() + "/steps");
    const int before = steps.entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
    QVERIFY(openMenu());
    QStringList keys{"key"};
    for (int i = 0; i < StepRange; ++i) keys << "Down";
    xdotool(keys << "Right"
                 << "Return");
    QTRY_COMPARE_WITH_TIMEOUT(steps.entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(),
                              before + 1, kSlow);
    // Clicks on the tray are no steps, and a guide without steps is not kept: one click on the
    // desktop gives it its step picture.
    const auto stepPictures = [&] {
      int pictures = 0;
      for (QDirIterator it(steps.path(), {QStringLiteral("*.png")}, QDir::Files,
                           QDirIterator::Subdirectories);
           it.hasNext(); it.next())
        ++pictures;
      return pictures;
    };
    const int picturesBefore = stepPictures();
    // The recorder listens a moment after its folder appears, later on a busy machine: a click
    // before that is not seen, so the desktop is clicked again until a step picture is there.
    bool stepTaken = false;
    for (int attempt = 0; attempt < 4 && !stepTaken; ++attempt) {
      xdotool({"mousemove", "700", "500", "click", "1"});
      stepTaken = QTest::qWaitFor([&] { return stepPictures() > picturesBefore; },
                                  attempt < 3 ? 8000 : kSlow);
    }
    QVERIFY(stepTaken);
    const auto editorShown = [this] {
      return hasWindow(
          [](const Window& w) { return w.title.startsWith(QStringLiteral("操作指南")); });
    };
    const auto closeEditors = [this, &editorShown] {
      for (const Window& w : windows())
        if (w.title.startsWith(QStringLiteral("操作指南"))) run("wmctrl", {"-i", "-c", w.id});
      QTRY_VERIFY_WITH_TIMEOUT(!editorShown(), kSlow);
    };
    // Stopped, the guide is saved and opens in the guide editor by itself.
    choose(Steps);
    QTRY_VERIFY_WITH_TIMEOUT(editorShown(), kSlow);
    closeEditors();

    // "最近的指南" lists the guides just recorded; the first opens in the guide editor.
    QVERIFY(openMenu());
    keys = QStringList{"key"};
    for (int i = 0; i < RecentGuides; ++i) keys << "Down";
    xdotool(keys << "Right"
                 << "Return");
    QTRY_VERIFY_WITH_TIMEOUT(editorShown(), kSlow);
    closeEditors();
  }

  void pinEntriesPinAndClose()
  {
    QVERIFY(docked());
    const QString png = pinPicture();
    QVERIFY(!QImage(png).isNull());
    m_clipboard.start("xclip",
                      {"-quiet", "-selection", "clipboard", "-t", "image/png", "-i", png});
    QVERIFY(m_clipboard.waitForStarted());
    // The picture is on offer once xclip holds the clipboard.
    QTRY_VERIFY_WITH_TIMEOUT(
        run("xclip", {"-selection", "clipboard", "-o", "-t", "TARGETS"}).contains("image/png"),
        kSlow);
    const auto pinShown = [this] {
      // The pin window holds the picture and its shadow around it.
      return hasWindow([](const Window& w) {
        const QSize margin = w.geometry.size() - QSize(123, 77);
        return margin.width() >= 0 && margin.width() <= 40 && margin.width() == margin.height();
      });
    };
    choose(PinClipboard);
    QTRY_VERIFY_WITH_TIMEOUT(pinShown(), kSlow);
    choose(ClickThrough);
    QTest::qWait(500);
    QVERIFY(pinShown());  // nothing was click-through: the pin stays as it is
    choose(ClosePins);
    QTRY_VERIFY_WITH_TIMEOUT(!pinShown(), kSlow);
  }

  void windowEntriesOpenTheirWindows()
  {
    QVERIFY(docked());
    const struct {
      int entry;
      const char* title;
    } table[] = {
        {History, "截图历史"},      {EditHome, "图片编辑"}, {Settings, "Dravik 设置"},
        {Guide, "欢迎使用 Dravik"}, {Feedback, "发送反馈"},
    };
    for (const auto& row : table) {
      const QString title = QString::fromUtf8(row.title);
      choose(row.entry);
      QTRY_VERIFY2_WITH_TIMEOUT(hasTitle(title), row.title, kSlow);
      closeWindowTitled(title);
    }
  }

  void openVideoEntryAnswers()
  {
    QVERIFY(docked());
    // Until the video editor is in the build the entry says so in a window; with it, the file
    // chooser opens. Either way a window of the program appears.
    const int before = windows().size();
    choose(OpenVideo);
    QTRY_VERIFY_WITH_TIMEOUT(windows().size() > before, kSlow);
    xdotool({"key", "Escape"});
    QTRY_VERIFY_WITH_TIMEOUT(windows().size() == before, kSlow);
  }

  void quitEntryEndsTheProgram()
  {
    QVERIFY(docked());
    QVERIFY(openMenu());
    xdotool({"key", "Up"});  // from no entry, Up goes to the last: "退出 Dravik"
    xdotool({"key", "Return"});
    QVERIFY(m_app.waitForFinished(15000));
    QCOMPARE(m_app.exitStatus(), QProcess::NormalExit);
    QCOMPARE(m_app.exitCode(), 0);
  }

  void commandLineOptionsRunOnce()
  {
    QByteArray out;
    QCOMPARE(runOnce({"--help"}, &out), 0);
    QVERIFY(out.contains("--quit-after-ms"));
    {
      // Asking for the version loads no media library.
      QProcess version;
      QProcessEnvironment env = m_env;
      env.insert("DRAVIK_ALLOW_MULTI", "1");
      env.insert("LD_DEBUG", "libs");
      version.setProcessEnvironment(env);
      version.start(DRAVIK_EXE, {"--version"});
      QVERIFY(version.waitForFinished(30000));
      QCOMPARE(version.exitCode(), 0);
      QVERIFY(version.readAllStandardOutput().contains(dravik::appVersion().toUtf8()));
      const QByteArray loaded = version.readAllStandardError();
      QVERIFY(loaded.contains("libQt6Core"));
      QVERIFY(!loaded.contains("libavcodec"));
    }
    QCOMPARE(runOnce({"--language-probe"}, &out), 0);
    QVERIFY(out.contains("setting=en -> en"));
    QCOMPARE(runOnce({"--no-such-option"}), 1);

    const QString settingsPng = m_home.filePath("settings.png");
    QCOMPARE(runOnce({"--grab-settings", settingsPng}), 0);
    QCOMPARE(QImage(settingsPng).isNull(), false);
    const QString welcomePng = m_home.filePath("welcome.png");
    QCOMPARE(runOnce({"--lang", "en", "--grab-welcome", welcomePng}), 0);
    QCOMPARE(QImage(welcomePng).isNull(), false);

    // A recording file that does not exist is not an error of the start.
    QCOMPARE(runOnce({m_home.filePath("missing.dravik"), "--record-mode", "quick",
                      "--quit-after-ms", "500"}),
             0);
  }

  // Options that show a window or start a capture, each in a run that ends by itself; the
  // window must be there while it runs. An empty title stands for the capture overlay.
  void optionsShowTheirWindow_data()
  {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("title");
    QTest::newRow("history") << QStringList{"--history"} << QStringLiteral("截图历史");
    QTest::newRow("settings") << QStringList{"--settings"} << QStringLiteral("Dravik 设置");
    QTest::newRow("capture") << QStringList{"--capture"} << QString();
    QTest::newRow("fake-capture") << QStringList{"--capture", "--fake-capture"} << QString();
    QTest::newRow("picture") << QStringList{pinPicture()} << QStringLiteral("图片编辑");
  }
  void optionsShowTheirWindow()
  {
    QFETCH(QStringList, args);
    QFETCH(QString, title);
    QVERIFY(m_app.state() == QProcess::NotRunning);
    m_app.setProcessEnvironment(m_env);
    m_app.start(DRAVIK_EXE, QStringList(args) << "--quit-after-ms"
                                              << "6000");
    QVERIFY(m_app.waitForStarted());
    QTRY_VERIFY2_WITH_TIMEOUT(title.isEmpty() ? hasOverlay() : hasTitle(title),
                              qPrintable(args.join(' ')), 6000);
    QVERIFY(m_app.waitForFinished(15000));
    QCOMPARE(m_app.exitCode(), 0);
  }
};

QTEST_MAIN(TstTrayX11)
#include "tst_tray_x11.moc"
