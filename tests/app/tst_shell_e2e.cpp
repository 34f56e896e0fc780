#include <QtTest>

#include "core/appversion.h"
#include "core/keycombo.h"
#include "core/settingsconfig.h"
#include "testkit/testkit.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QPainter>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QWidget>

// The real program on a real X server: started as a tray instance, handed a second start,
// driven with synthetic input through the capture road to the clipboard, a file and the
// history.
namespace {

// A window of known, position-dependent content to capture.
class PatternWindow : public QWidget {
 public:
  PatternWindow()
  {
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnBottomHint);
    setGeometry(0, 0, 1920, 1080);
  }
  static QColor colorAt(int x, int y)
  {
    return QColor((x / 8) % 256, (y / 8) % 256, ((x + y) / 16) % 256);
  }
  QImage pattern() const
  {
    QImage img(size(), QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y) {
      auto* row = reinterpret_cast<QRgb*>(img.scanLine(y));
      for (int x = 0; x < img.width(); ++x) row[x] = colorAt(x, y).rgb();
    }
    return img;
  }

 protected:
  void paintEvent(QPaintEvent*) override
  {
    QPainter p(this);
    p.drawImage(0, 0, m_image.isNull() ? (m_image = pattern()) : m_image);
  }

 private:
  mutable QImage m_image;
};

}  // namespace

class TstShellE2e : public QObject {
  Q_OBJECT

  // Logged once an overlay's first paint has reached the screen.
  static inline const QString kOverlayReady = QStringLiteral("截图就绪");
  // How long a start of the program, a screen grab for an overlay or a recording may take
  // beside other tests on a busy machine: only a fault waits this long.
  static constexpr int kSlowStart = 60000;

  QTemporaryDir m_home;
  QProcessEnvironment m_env;
  QProcess m_app;
  QString m_saveDir;

  QString dataDir() const { return m_home.filePath("data/gremun.cn/Dravik"); }

  void xdotool(const QStringList& args)
  {
    int code = -1;
    dravik::testkit::runProgram("xdotool", args, &code, 10000);
    QCOMPARE(code, 0);
  }

  int runSecond(const QStringList& args, int timeoutMs)
  {
    QProcess p;
    p.setProcessEnvironment(m_env);
    p.start(DRAVIK_EXE, args);
    if (!p.waitForFinished(timeoutMs)) {
      p.kill();
      p.waitForFinished();
      return -1;
    }
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  }

  // A left-button drag from one point to another, through the middle.
  void drag(const QPoint& from, const QPoint& to)
  {
    const QPoint middle = (from + to) / 2;
    xdotool({"mousemove", "--sync", QString::number(from.x()), QString::number(from.y())});
    xdotool({"mousedown", "1"});
    xdotool({"mousemove", "--sync", QString::number(middle.x()), QString::number(middle.y())});
    xdotool({"mousemove", "--sync", QString::number(to.x()), QString::number(to.y())});
    xdotool({"mouseup", "1"});
  }

  void dragAndPress(const QString& key)
  {
    drag({200, 150}, {520, 390});
    QTest::qWait(300);
    xdotool({"key", key});
  }

  QImage clipboardImage()
  {
    int code = -1;
    const QByteArray png = dravik::testkit::runProgram(
        "xclip", {"-selection", "clipboard", "-t", "image/png", "-o"}, &code, 10000);
    return code == 0 ? QImage::fromData(png, "PNG") : QImage();
  }

  // Lines of the program's log that hold text.
  int logLines(const QString& text)
  {
    QFile f(dataDir() + "/logs/dravik.log");
    if (!f.open(QIODevice::ReadOnly)) return 0;
    return int(QString::fromUtf8(f.readAll()).count(text));
  }

  // The title of the window holding the keyboard focus when that window is the program's;
  // null otherwise.
  QString focusedProgramWindow()
  {
    int code = -1;
    const QList<QByteArray> lines =
        dravik::testkit::runProgram("xdotool", {"getwindowfocus", "getwindowpid", "getwindowname"},
                                    &code, 10000)
            .split('\n');
    if (code != 0 || lines.size() < 2 || lines[0].trimmed().toLongLong() != m_app.processId())
      return QString();
    return QString::fromUtf8(lines[1].trimmed());
  }

  // A session folder of the recordings holds the file a started recording writes into.
  bool recordingWritten()
  {
    const QDir records(dataDir() + "/records");
    for (const QString& session : records.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
      if (QFileInfo(records.filePath(session + "/video.mp4")).size() > 0) return true;
    return false;
  }

  int historyCount()
  {
    QFile f(dataDir() + "/history/index.json");
    if (!f.open(QIODevice::ReadOnly)) return 0;
    return int(QJsonDocument::fromJson(f.readAll()).array().size());
  }

  QByteArray mappedFiles()
  {
    QFile maps(QStringLiteral("/proc/%1/maps").arg(m_app.processId()));
    return maps.open(QIODevice::ReadOnly) ? maps.readAll() : QByteArray();
  }

 private Q_SLOTS:
  void initTestCase()
  {
    DRAVIK_REQUIRE_X11();
    DRAVIK_REQUIRE_PROGRAM("xdotool");
    DRAVIK_REQUIRE_PROGRAM("xclip");
    m_env = QProcessEnvironment::systemEnvironment();
    for (const char* sub : {"config", "data", "cache", "runtime", "save"})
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
    m_saveDir = m_home.filePath("save");

    // Saves go straight to a folder under a numbered name; no welcome window.
    dravik::SettingsConfig config = dravik::SettingsConfig::defaults();
    config.savePath = m_saveDir;
    config.saveToSpecifiedPath = true;
    config.filenameFormat = "shot_{{index}}";
    config.welcomeShownVersion = dravik::appVersion();
    config.detectUiElements = false;
    config.recordHotkey = {true, dravik::KeyCombo::fromConfigString("ctrl+51")};
    config.recordStopHotkey = {true, dravik::KeyCombo::fromConfigString("ctrl+52")};
    QSettings settings(m_home.filePath("config/gremun.cn/Dravik.conf"), QSettings::IniFormat);
    settings.setValue(
        "settings_config",
        QString::fromUtf8(QJsonDocument(config.toJson()).toJson(QJsonDocument::Compact)));
    settings.sync();
  }

  void cleanupTestCase()
  {
    if (m_app.state() != QProcess::NotRunning) {
      m_app.terminate();
      if (!m_app.waitForFinished(5000)) m_app.kill();
    }
  }

  void captureRoad()
  {
    PatternWindow pattern;
    pattern.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pattern));
    const QImage expected = pattern.pattern().copy(200, 150, 320, 240);

    m_app.setProcessEnvironment(m_env);
    m_app.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_app.start(DRAVIK_EXE, QStringList());
    QVERIFY(m_app.waitForStarted());
    // The first instance is up once its log has the start-up line and it listens.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(dataDir() + "/logs/dravik.log"), kSlowStart);
    QFile log(dataDir() + "/logs/dravik.log");
    QVERIFY(log.open(QIODevice::ReadOnly));
    QVERIFY(QString::fromUtf8(log.readAll()).contains(QStringLiteral("启动（日志：")));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(m_home.filePath("runtime/cn.gremun.dravik.single")),
                             kSlowStart);

    // The overlay opens on the display under the pointer: the one with the pattern.
    xdotool({"mousemove", "--sync", "50", "50"});
    // A second start asking for a capture hands over and exits at once.
    int overlays = logLines(kOverlayReady);
    QCOMPARE(runSecond({"--capture"}, kSlowStart), 0);
    // The overlay opens over the frozen screen: painted, and holding the keyboard for the keys.
    QTRY_VERIFY_WITH_TIMEOUT(
        logLines(kOverlayReady) > overlays && !focusedProgramWindow().isNull(), kSlowStart);
    dragAndPress("ctrl+c");
    QImage copied;
    QTRY_VERIFY_WITH_TIMEOUT(!(copied = clipboardImage()).isNull(), kSlowStart);
    QCOMPARE(copied.size(), expected.size());
    QVERIFY2(dravik::testkit::maxChannelDifference(copied, expected) <= 2,
             "copied region differs");
    QTRY_COMPARE_WITH_TIMEOUT(historyCount(), 1, kSlowStart);

    // Without a compositor the pixels under a closed overlay are stale until the window below
    // repaints; this process owns that window, so let it paint before the next grab.
    pattern.repaint();
    QTest::qWait(500);

    // The global capture hotkey opens the overlay again; Ctrl+S saves under the template.
    xdotool({"mousemove", "--sync", "50", "50"});
    overlays = logLines(kOverlayReady);
    xdotool({"key", "ctrl+1"});
    QTRY_VERIFY_WITH_TIMEOUT(
        logLines(kOverlayReady) > overlays && !focusedProgramWindow().isNull(), kSlowStart);
    dragAndPress("ctrl+s");
    const QString saved = m_saveDir + "/shot_1.png";
    // The file is there from its first byte on: it counts once it reads as a whole picture.
    QImage savedImage;
    QTRY_VERIFY_WITH_TIMEOUT(!(savedImage = QImage(saved)).isNull(), kSlowStart);
    QCOMPARE(savedImage.size(), expected.size());
    QVERIFY(dravik::testkit::maxChannelDifference(savedImage, expected) <= 2);
    QTRY_COMPARE_WITH_TIMEOUT(historyCount(), 2, kSlowStart);
  }

  void recordingRoad()
  {
    if (m_app.state() == QProcess::NotRunning) QSKIP("the capture road did not start the program");
    DRAVIK_REQUIRE_PROGRAM("ffprobe");
    PatternWindow pattern;
    pattern.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pattern));
    QTest::qWait(300);
    // Captures alone never load the media module; the first recording does.
    QVERIFY(!mappedFiles().contains("libdravik_media"));
    // The record hotkey opens the overlay for a recording region; the options panel is centred
    // on the selection, so its quick tile sits at a fixed place for this selection.
    xdotool({"mousemove", "--sync", "700", "450"});
    const int overlays = logLines(kOverlayReady);
    xdotool({"key", "ctrl+3"});
    QTRY_VERIFY_WITH_TIMEOUT(
        logLines(kOverlayReady) > overlays && !focusedProgramWindow().isNull(), kSlowStart);
    drag({300, 200}, {1100, 700});
    QTest::qWait(500);
    xdotool({"mousemove", "--sync", "633", "491"});
    xdotool({"click", "1"});
    // Three seconds of recording, counted from when it started writing.
    QTRY_VERIFY_WITH_TIMEOUT(recordingWritten(), kSlowStart);
    QTest::qWait(3000);
    xdotool({"key", "ctrl+4"});  // the stop hotkey
    // The save dialog is up and holds the keyboard (titled in the interface language).
    const QStringList saveTitles{QStringLiteral("保存录像"), QStringLiteral("Save recording")};
    QTRY_VERIFY_WITH_TIMEOUT(saveTitles.contains(focusedProgramWindow()), kSlowStart);
    xdotool({"key", "Return"});  // the save dialog proposes a name in the save folder
    QString saved;
    QTRY_VERIFY_WITH_TIMEOUT(!(saved = QDir(m_saveDir).entryList({"*.mp4"}).value(0)).isEmpty(),
                             kSlowStart);
    saved = m_saveDir + '/' + saved;
    int code = -1;
    const QByteArray codec =
        dravik::testkit::runProgram("ffprobe",
                                    {"-v", "error", "-select_streams", "v:0", "-show_entries",
                                     "stream=codec_name,width,height", "-of", "csv=p=0", saved},
                                    &code);
    QCOMPARE(code, 0);
    QCOMPARE(codec.trimmed(), QByteArray("h264,800,500"));
    QVERIFY(mappedFiles().contains("libdravik_media"));
    QTRY_COMPARE_WITH_TIMEOUT(historyCount(), 3, kSlowStart);
    QFile f(dataDir() + "/history/index.json");
    QVERIFY(f.open(QIODevice::ReadOnly));
    bool found = false;
    for (const QJsonValue& v : QJsonDocument::fromJson(f.readAll()).array()) {
      const QJsonObject o = v.toObject();
      if (o.value("mediaPath").toString() == saved) {
        found = true;
        QCOMPARE(o.value("kind").toString(), QString("video"));
        QCOMPARE(o.value("action").toString(), QString("record"));
      }
    }
    QVERIFY(found);
    QVERIFY(!QDir(dataDir() + "/history/thumbs").entryList(QDir::Files).isEmpty());
  }

  void quitAfterMsEndsAFullSecondInstance()
  {
    // An option outside the hand-over set starts a full instance, which quits by itself.
    QCOMPARE(runSecond({"--quit-after-ms", "300"}, kSlowStart), 0);
  }
};

QTEST_MAIN(TstShellE2e)
#include "tst_shell_e2e.moc"
