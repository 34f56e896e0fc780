#include <QtTest>

#include "core/appversion.h"
#include "core/settingsconfig.h"
#include "platform/linux/atspinode.h"
#include "servicefixture.h"
#include "testkit/testkit.h"

#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>

#include <functional>

// The real program against the project's own service: the user signs in from the settings
// window's account page through the browser (a BROWSER script plays the user on the device
// page, with the code from the service's mailbox), picks "30 天" for new links, then shares a
// capture; the link on the clipboard names a share that expires 30 days out. From the history
// viewer the link is renamed, revoked and deleted, a second link is taken down by the service's
// admin command, and a 60 MiB recording goes up in parts; the tray's feedback entry sends
// screenshots and the log. Every step is driven by input on the display and checked where it
// lands: the history index on disk, the service's data, the status card and the tray.
namespace {

using dravik::platform::AtspiNode;
using dravik::platform::ElementNode;

const QColor kAvatarColor(230, 20, 160);
constexpr int kAtspiList = 31;      // ATSPI_ROLE_LIST
constexpr int kAtspiListItem = 32;  // ATSPI_ROLE_LIST_ITEM
const QString kHistoryWindow = QStringLiteral("截图历史");
const QString kFeedbackWindow = QStringLiteral("发送反馈");

// Pixels of `image` inside `area` within a small distance of `color`.
int pixelsNear(const QImage& image, const QRect& area, const QColor& color)
{
  int n = 0;
  const QRect r = area.intersected(image.rect());
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (std::abs(c.red() - color.red()) + std::abs(c.green() - color.green()) +
              std::abs(c.blue() - color.blue()) < 30)
        ++n;
    }
  return n;
}

// A recording of two seconds followed by a 60 MiB "free" box: players skip it, an upload
// cannot, so the file needs three 25 MiB parts.
bool writeLargeRecording(const QString& path)
{
  int code = -1;
  dravik::testkit::runProgram(
      "ffmpeg",
      {"-v", "error", "-y", "-f", "lavfi", "-i", "testsrc2=size=320x240:rate=25", "-t", "2",
       "-pix_fmt", "yuv420p", path},
      &code, 60000);
  if (code != 0) return false;
  QFile file(path);
  if (!file.open(QIODevice::Append)) return false;
  const quint32 padding = 60u << 20;
  const char header[8] = {char(padding >> 24),
                          char(padding >> 16),
                          char(padding >> 8),
                          char(padding),
                          'f',
                          'r',
                          'e',
                          'e'};
  file.write(header, 8);
  const QByteArray zeros(1 << 20, '\0');
  for (quint32 written = 8; written < padding; written += quint32(zeros.size()))
    file.write(zeros.constData(), std::min<qint64>(zeros.size(), padding - written));
  return file.error() == QFile::NoError;
}

// The status card's look, told by its size and the colour of its round badge.
enum class CardLook { None, Busy, Link, Notice, Error };

const char* lookName(CardLook look)
{
  switch (look) {
    case CardLook::None:
      return "none";
    case CardLook::Busy:
      return "busy";
    case CardLook::Link:
      return "link";
    case CardLook::Notice:
      return "notice";
    case CardLook::Error:
      return "error";
  }
  return "?";
}

}  // namespace

class TstAccountE2eX11 : public QObject {
  Q_OBJECT

  QTemporaryDir m_home;
  QProcessEnvironment m_env;
  QProcess m_app;
  QProcess m_tray;
  QProcess m_compositor;
  QProcess m_clipboard;
  std::unique_ptr<ServiceFixture> m_service;
  const QString m_email = QStringLiteral("e2e@example.com");
  bool m_signedIn = false;
  QString m_sharedKind;
  QString m_deletedObject;

  QString browserLog() const { return m_home.filePath("browser.log"); }
  QString configPath() const { return m_home.filePath("config/gremun.cn/Dravik.conf"); }
  QString dataDir() const { return m_home.filePath("data/gremun.cn/Dravik"); }
  QString recordingPath() const { return dataDir() + "/records/big-recording/video.mp4"; }

  QByteArray run(const QString& program, const QStringList& args, int* code = nullptr)
  {
    int exit = -1;
    const QByteArray out = dravik::testkit::runProgram(program, args, &exit, 10000);
    if (code) *code = exit;
    return out;
  }

  // The screen rectangle of the first showing element of the program, among its windows,
  // whose accessible name `match` accepts; empty when there is none.
  QRect findElement(const std::function<bool(const QString&)>& match)
  {
    return findIn({}, [&](AtspiNode* node) { return match(node->name()); });
  }

  // The same among the elements of the window titled `window` (every window when empty).
  QRect findIn(const QString& window, const std::function<bool(AtspiNode*)>& match)
  {
    std::lock_guard<std::mutex> lock(AtspiNode::lock());
    AtspiNode::dispatchPending();
    std::function<QRect(AtspiNode*, int)> walk = [&](AtspiNode* node, int depth) -> QRect {
      if (depth > 40 || !node->isShowing()) return {};
      QRect r;
      if (match(node) && node->bounds(&r) && !r.isEmpty()) return r;
      const int n = std::min(node->childCount(), 200);
      for (int i = 0; i < n; ++i) {
        std::unique_ptr<ElementNode> child = node->child(i);
        auto* a = dynamic_cast<AtspiNode*>(child.get());
        if (!a) continue;
        const QRect found = walk(a, depth + 1);
        if (!found.isEmpty()) return found;
      }
      return {};
    };
    for (const auto& top : AtspiNode::windowsOf(m_app.processId())) {
      if (!window.isEmpty() && top->name() != window) continue;
      const QRect found = walk(top.get(), 0);
      if (!found.isEmpty()) return found;
    }
    return {};
  }

  QRect findNamed(const QString& name)
  {
    return findElement([&](const QString& n) { return n == name; });
  }

  // Buttons that show only an icon are found by their tool tip, names by their text, both
  // inside one window.
  QRect findDescribed(const QString& window, const QString& text)
  {
    return findIn(window, [&](AtspiNode* node) {
      return node->description() == text || node->name() == text;
    });
  }

  QRect findNamedIn(const QString& window, const QString& name)
  {
    return findIn(window, [&](AtspiNode* node) { return node->name() == name; });
  }

  // Every showing element of the program with its place, name and role, for finding what
  // appeared after a click and for failure reports.
  struct Element {
    QRect bounds;
    QString name;
    QString description;
    QString role;
    int atspiRole = 0;
  };
  QList<Element> showingElements(const QString& window)
  {
    std::lock_guard<std::mutex> lock(AtspiNode::lock());
    AtspiNode::dispatchPending();
    QList<Element> out;
    std::function<void(AtspiNode*, int)> walk = [&](AtspiNode* node, int depth) {
      if (depth > 40 || !node->isShowing()) return;
      QRect r;
      if (node->bounds(&r) && !r.isEmpty())
        out.append({r, node->name(), node->description(), dravik::platform::roleWord(node->role()),
                    node->role()});
      const int n = std::min(node->childCount(), 200);
      for (int i = 0; i < n; ++i) {
        std::unique_ptr<ElementNode> child = node->child(i);
        if (auto* a = dynamic_cast<AtspiNode*>(child.get())) walk(a, depth + 1);
      }
    };
    for (const auto& top : AtspiNode::windowsOf(m_app.processId()))
      if (window.isEmpty() || top->name() == window) walk(top.get(), 0);
    return out;
  }

  void dumpElements(const QString& window = {})
  {
    for (const Element& e : showingElements(window))
      qWarning().noquote() << e.role << e.bounds << e.name << "|" << e.description;
  }

  // The program's visible top-level windows with their places.
  QList<dravik::testkit::ProgramWindow> windows()
  {
    return dravik::testkit::programWindows(m_app.processId());
  }

  // The status card as it shows now: 248 px wide for the busy, link and error looks, 380 px
  // for a notice (with its 4 px margins); the badge is green for a result, red for an error.
  CardLook cardLook()
  {
    for (const auto& w : windows()) {
      const QRect g = w.geometry;
      if ((g.width() != 248 && g.width() != 388) || g.height() > 300) continue;
      const QString grab = m_home.filePath("card-probe.png");
      run("import",
          {"-window", "root", "-crop",
           QStringLiteral("%1x%2+%3+%4").arg(g.width()).arg(g.height()).arg(g.x()).arg(g.y()),
           grab});
      const QImage image(grab);
      if (image.isNull()) continue;
      const QRect badge(30, 30, 14, 14);
      if (pixelsNear(image, badge, QColor(255, 69, 58)) > 100) return CardLook::Error;
      if (pixelsNear(image, badge, QColor(52, 199, 89)) > 100)
        return g.width() == 388 ? CardLook::Notice : CardLook::Link;
      return CardLook::Busy;
    }
    return CardLook::None;
  }

  bool waitForCard(CardLook look, const QString& shot, int timeoutMs = 15000)
  {
    CardLook seen = CardLook::None;
    const bool ok = QTest::qWaitFor([&] { return (seen = cardLook()) == look; }, timeoutMs);
    if (ok) {
      screenshot(shot);
    } else {
      qWarning() << "card" << lookName(seen) << "while waiting for" << lookName(look);
      run("import", {"-window", "root", m_home.filePath("card-failed.png")});
    }
    return ok;
  }

  // One value from the service's database, read as the operator would.
  QString sql(const QString& query)
  {
    return QString::fromUtf8(run("sqlite3", {m_service->dataDir() + "/service.db", query}))
        .trimmed();
  }

  // The program's icon docked into the tray host at the top edge: its own small window there.
  QRect trayIcon()
  {
    for (const auto& w : windows())
      if (w.geometry.top() < 32 && w.geometry.width() <= 32 && w.geometry.height() <= 32 &&
          w.geometry.width() >= 16)
        return w.geometry;
    return {};
  }

  // The history as the program stored it.
  QJsonArray historyRecords()
  {
    QFile file(dataDir() + "/history/index.json");
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll());
    return doc.isArray() ? doc.array() : doc.object().value("records").toArray();
  }

  QJsonObject historyRecord(const QString& kind)
  {
    for (const QJsonValue& v : historyRecords())
      if (v.toObject().value("kind").toString() == kind) return v.toObject();
    return {};
  }

  QJsonObject uploadOf(const QString& kind, const QString& objectId)
  {
    for (const QJsonValue& v : historyRecord(kind).value("uploads").toArray())
      if (v.toObject().value("objectId").toString() == objectId) return v.toObject();
    return {};
  }

  // Opens the "⋯" menu of the newest upload in the viewer and clicks its row `row` (rows are
  // 32 px below a 6 px top padding inside the panel's 16 px shadow; a rule adds 9 px).
  void chooseUploadMenuRow(int row, bool ruleAbove)
  {
    QRect more;
    QTRY_VERIFY_WITH_TIMEOUT(!(more = findNamedIn(kHistoryWindow, QStringLiteral("⋯"))).isEmpty(),
                             10000);
    QList<QRect> before;
    for (const Element& e : showingElements(kHistoryWindow)) before << e.bounds;
    clickAt(more);
    QRect panel;
    const auto opened = [&] {
      for (const Element& e : showingElements(kHistoryWindow))
        if (!before.contains(e.bounds) && e.bounds.width() >= 248 && e.bounds.height() >= 70 &&
            e.bounds.width() * e.bounds.height() > panel.width() * panel.height())
          panel = e.bounds;
      return !panel.isEmpty();
    };
    if (!QTest::qWaitFor(opened, 5000)) {
      dumpElements(kHistoryWindow);
      QFAIL("the upload menu did not open");
    }
    QTest::qWait(300);
    const int y = panel.top() + 16 + 6 + 32 * row + (ruleAbove ? 9 : 0) + 16;
    clickAt(QRect(panel.center().x(), y, 1, 1));
  }

  // Answers the confirmation card titled `title` with its button `button` (the viewer's own
  // tool bar may hold a button of the same name: the card's is the one nearest its title).
  void confirmWith(const QString& title, const QString& button, const QString& shot)
  {
    QRect heading, answer;
    const auto found = [&] {
      heading = answer = QRect();
      const QList<Element> all = showingElements(kHistoryWindow);
      for (const Element& e : all)
        if (e.name == title && e.role == QLatin1String("Text")) heading = e.bounds;
      if (heading.isEmpty()) return false;
      const auto distance = [&](const QRect& r) {
        return (r.center() - heading.center()).manhattanLength();
      };
      for (const Element& e : all)
        if (e.name == button && e.role == QLatin1String("Button") &&
            (answer.isEmpty() || distance(e.bounds) < distance(answer)))
          answer = e.bounds;
      return !answer.isEmpty();
    };
    if (!QTest::qWaitFor(found, 10000)) {
      dumpElements(kHistoryWindow);
      QFAIL(qPrintable(QStringLiteral("no confirmation \"%1\"").arg(title)));
    }
    screenshot(shot);
    clickAt(answer);
  }

  // A result card still fading out must not count as the next one.
  void waitForNoCard() { QTRY_VERIFY_WITH_TIMEOUT(cardLook() == CardLook::None, 15000); }

  // The viewer of the newest record in the history window, opened from the grid.
  void openNewestInViewer()
  {
    QCOMPARE(runOnce({"--history"}), 0);
    QRect grid;
    const auto gridShown = [&] {
      for (const Element& e : showingElements(kHistoryWindow))
        if (e.atspiRole == kAtspiList && e.bounds.width() > 300) grid = e.bounds;
      return !grid.isEmpty();
    };
    if (!QTest::qWaitFor(gridShown, 15000)) {
      dumpElements(kHistoryWindow);
      QFAIL("no history grid");
    }
    // The newest record's card comes first in the grid, after the day's heading; one click on
    // it opens the viewer.
    QRect first;
    for (const Element& e : showingElements(kHistoryWindow))
      if (e.atspiRole == kAtspiListItem && e.bounds.height() >= 100 &&
          grid.contains(e.bounds.center()) &&
          (first.isEmpty() || e.bounds.top() < first.top() ||
           (e.bounds.top() == first.top() && e.bounds.left() < first.left())))
        first = e.bounds;
    if (first.isEmpty()) first = QRect(grid.left() + 20, grid.top() + 40, 100, 60);
    QTest::qWait(500);
    clickAt(first);
    if (!QTest::qWaitFor(
            [&] {
              return !findDescribed(kHistoryWindow, QStringLiteral("上传到云并复制链接"))
                          .isEmpty();
            },
            10000)) {
      qWarning() << "grid" << grid << "first card" << first;
      dumpElements(kHistoryWindow);
    }
    QTRY_VERIFY_WITH_TIMEOUT(
        !findDescribed(kHistoryWindow, QStringLiteral("上传到云并复制链接")).isEmpty(), 10000);
  }

  void clickAt(const QRect& r)
  {
    run("xdotool", {"mousemove", "--sync", QString::number(r.center().x()),
                    QString::number(r.center().y())});
    run("xdotool", {"click", "1"});
  }

  // The program's pin window showing the 400×300 region (with its shadow); empty when none.
  QString pinWindow()
  {
    const QStringList ids =
        QString::fromLatin1(run("xdotool", {"search", "--all", "--onlyvisible", "--pid",
                                            QString::number(m_app.processId()), "--name", ""}))
            .split('\n', Qt::SkipEmptyParts);
    static const QRegularExpression size(QStringLiteral("Geometry: (\\d+)x(\\d+)"));
    for (const QString& id : ids) {
      const auto m = size.match(QString::fromLatin1(run("xdotool", {"getwindowgeometry", id})));
      if (!m.hasMatch()) continue;
      const int w = m.captured(1).toInt(), h = m.captured(2).toInt();
      if (w >= 400 && w <= 440 && h >= 300 && h <= 340 && w - 400 == h - 300) return id.trimmed();
    }
    return {};
  }

  int runOnce(const QStringList& args)
  {
    QProcess p;
    p.setProcessEnvironment(m_env);
    p.start(DRAVIK_EXE, args);
    if (!p.waitForFinished(30000)) {
      p.kill();
      p.waitForFinished();
      return -1;
    }
    return p.exitCode();
  }

  void screenshot(const QString& name)
  {
    const QString dir = qEnvironmentVariable("DRAVIK_SHOT_DIR");
    if (!dir.isEmpty()) run("import", {"-window", "root", dir + "/" + name});
  }

 private Q_SLOTS:
  void initTestCase()
  {
    DRAVIK_REQUIRE_X11();
    DRAVIK_REQUIRE_PROGRAM("xdotool");
    DRAVIK_REQUIRE_PROGRAM("xclip");
    DRAVIK_REQUIRE_PROGRAM("xdg-open");
    DRAVIK_REQUIRE_PROGRAM("python3");
    DRAVIK_REQUIRE_PROGRAM("trayer");
    DRAVIK_REQUIRE_PROGRAM("xcompmgr");
    DRAVIK_REQUIRE_PROGRAM("xwininfo");
    DRAVIK_REQUIRE_PROGRAM("ffmpeg");
    DRAVIK_REQUIRE_PROGRAM("ffprobe");
    DRAVIK_REQUIRE_PROGRAM("identify");
    DRAVIK_REQUIRE_PROGRAM("sqlite3");
    if (!AtspiNode::initialise()) QSKIP("no accessibility bus");
    m_service = std::make_unique<ServiceFixture>();
    QVERIFY(m_service->isRunning());

    for (const char* sub : {"config", "data", "cache", "runtime"}) QDir().mkpath(m_home.filePath(sub));
    QFile::setPermissions(m_home.filePath("runtime"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The script that plays the user in the browser.
    const QString browser = m_home.filePath("browser.py");
    QVERIFY(QFile::copy(QStringLiteral(DRAVIK_TEST_BROWSER), browser));
    QFile::setPermissions(browser, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // xdg-open asks the desktop's default handler of web addresses before $BROWSER: a browser
    // installed on the machine would take the page instead of the script.
    QVERIFY(QDir().mkpath(m_home.filePath("data/applications")));
    QFile entry(m_home.filePath("data/applications/dravik-test-browser.desktop"));
    QVERIFY(entry.open(QIODevice::WriteOnly));
    entry.write("[Desktop Entry]\nType=Application\nName=Test browser\nExec=" + browser.toUtf8() +
                " %u\nMimeType=x-scheme-handler/http;x-scheme-handler/https;\n");
    entry.close();
    QFile defaults(m_home.filePath("config/mimeapps.list"));
    QVERIFY(defaults.open(QIODevice::WriteOnly));
    defaults.write("[Default Applications]\nx-scheme-handler/http=dravik-test-browser.desktop\n"
                   "x-scheme-handler/https=dravik-test-browser.desktop\n");
    defaults.close();

    m_env = QProcessEnvironment::systemEnvironment();
    m_env.insert("HOME", m_home.path());
    m_env.insert("XDG_CONFIG_HOME", m_home.filePath("config"));
    m_env.insert("XDG_DATA_HOME", m_home.filePath("data"));
    m_env.insert("XDG_CACHE_HOME", m_home.filePath("cache"));
    m_env.insert("XDG_RUNTIME_DIR", m_home.filePath("runtime"));
    m_env.insert("QT_QPA_PLATFORM", "xcb");
    m_env.insert("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    // xdg-open outside a desktop session hands web addresses to $BROWSER.
    m_env.remove("XDG_CURRENT_DESKTOP");
    m_env.remove("DE");
    m_env.insert("BROWSER", browser);
    m_env.insert("DRAVIK_API_BASE", m_service->base().replace("127.0.0.1", "localhost"));
    m_env.insert("DRAVIK_TEST_BROWSER_LOG", browserLog());
    m_env.insert("DRAVIK_TEST_MAILBOX", m_service->mailbox());
    m_env.insert("DRAVIK_TEST_EMAIL", m_email);
    // The avatar the browser sets on the account page: a colour no initial badge uses.
    QImage avatar(96, 96, QImage::Format_RGB32);
    avatar.fill(kAvatarColor);
    QVERIFY(avatar.save(m_home.filePath("avatar.png")));
    m_env.insert("DRAVIK_TEST_AVATAR", m_home.filePath("avatar.png"));
    m_env.remove("DRAVIK_ALLOW_MULTI");

    dravik::SettingsConfig config = dravik::SettingsConfig::defaults();
    config.welcomeShownVersion = dravik::appVersion();
    config.detectUiElements = false;
    config.language = QStringLiteral("zh");
    config.cloudShareExpiryDays = 7;
    QSettings settings(configPath(), QSettings::IniFormat);
    settings.setValue("settings_config", QString::fromUtf8(QJsonDocument(config.toJson()).toJson(
                                             QJsonDocument::Compact)));
    settings.sync();

    // A recording left in the records folder joins the history when the program starts.
    QVERIFY(QDir().mkpath(QFileInfo(recordingPath()).absolutePath()));
    QVERIFY(writeLargeRecording(recordingPath()));

    // Translucent cards and tray notices as on a desktop: a compositor and a tray host.
    m_compositor.start("xcompmgr", {});
    QVERIFY(m_compositor.waitForStarted());
    m_tray.start("trayer", {"--edge", "top", "--align", "right", "--widthtype", "request",
                            "--height", "32", "--transparent", "false", "--SetDockType", "true"});
    QVERIFY(m_tray.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(
        !run("xdotool", {"search", "--onlyvisible", "--class", "trayer"}).trimmed().isEmpty(),
        10000);

    m_app.setProcessEnvironment(m_env);
    m_app.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_app.start(DRAVIK_EXE, {"--settings"});
    QVERIFY(m_app.waitForStarted());
  }

  void cleanupTestCase()
  {
    for (QProcess* p : {&m_app, &m_clipboard, &m_tray, &m_compositor}) {
      if (p->state() == QProcess::NotRunning) continue;
      p->terminate();
      if (!p->waitForFinished(5000)) p->kill();
    }
  }

  void signInThroughTheBrowser()
  {
    QRect page;
    QTRY_VERIFY_WITH_TIMEOUT(!(page = findNamed(QStringLiteral("账号与授权"))).isEmpty(), 20000);
    clickAt(page);
    QRect login;
    QTRY_VERIFY_WITH_TIMEOUT(!(login = findNamed(QStringLiteral("在浏览器中登录"))).isEmpty(), 10000);
    clickAt(login);
    // The browser approves; the program's poll picks the session up and the page shows it.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(browserLog()), 15000);
    QTRY_VERIFY_WITH_TIMEOUT(!findNamed(m_email).isEmpty(), 30000);
    QFile log(browserLog());
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QByteArray said = log.readAll();
    QVERIFY2(said.contains("approved"), said.constData());
    QVERIFY(said.contains("/device?user_code="));
    QVERIFY2(said.contains("avatar set"), said.constData());
    // The avatar set on the web page reaches the account page: a round picture of its colour
    // beside the name and e-mail (56 px, about 2400 pixels of a full disc).
    const QRect email = findNamed(m_email);
    const QRect beside(email.left() - 140, email.center().y() - 70, 140, 140);
    const QString grab = m_home.filePath("account.png");
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
          run("import", {"-window", "root", grab});
          return pixelsNear(QImage(grab), beside, kAvatarColor) > 1500;
        }(),
        20000);
    screenshot(QStringLiteral("account-signed-in.png"));
    m_signedIn = true;
  }

  void thirtyDaysReachesNewLinks()
  {
    // The link lifetime box shows its current choice; the keyboard picks the next one.
    QRect box;
    QTRY_VERIFY_WITH_TIMEOUT(!(box = findNamed(QStringLiteral("7 天"))).isEmpty(), 10000);
    clickAt(box);
    QTest::qWait(500);
    run("xdotool", {"key", "Down", "Return"});
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
          QSettings settings(configPath(), QSettings::IniFormat);
          return QJsonDocument::fromJson(settings.value("settings_config").toString().toUtf8())
                     .object()
                     .value("cloudShareExpiryDays")
                     .toInt() == 30;
        }(),
        10000);

    // A region captured, pinned, then sent to the cloud from the pin (Ctrl+U).
    run("xclip", {"-selection", "clipboard", "-i", "/dev/null"});
    QCOMPARE(runOnce({"--capture"}), 0);
    QTest::qWait(1500);
    run("xdotool", {"mousemove", "--sync", "200", "200", "mousedown", "1"});
    run("xdotool", {"mousemove", "--sync", "400", "350"});
    run("xdotool", {"mousemove", "--sync", "600", "500", "mouseup", "1"});
    QTest::qWait(500);
    run("xdotool", {"key", "ctrl+p"});
    QTest::qWait(1500);
    // The pin holds the 400×300 region and its shadow; it does not take the focus by itself.
    QString pin;
    QTRY_VERIFY_WITH_TIMEOUT(!(pin = pinWindow()).isEmpty(), 10000);
    run("xdotool", {"windowfocus", "--sync", pin});
    screenshot(QStringLiteral("pinned.png"));
    run("xdotool", {"key", "ctrl+u"});
    QString link;
    const auto linkCopied = [&] {
      link = QString::fromUtf8(run("xclip", {"-selection", "clipboard", "-o"})).trimmed();
      return link.startsWith(QLatin1String("http"));
    };
    if (!QTest::qWaitFor(linkCopied, 30000)) {
      screenshot(QStringLiteral("upload-failed.png"));
      QFile log(m_home.filePath("data/gremun.cn/Dravik/logs/dravik.log"));
      if (log.open(QIODevice::ReadOnly)) qWarning().noquote() << log.readAll().right(3000);
      QFAIL("no link on the clipboard");
    }
    screenshot(QStringLiteral("upload-done.png"));
    const QString id = QUrl(link).path().section('/', -1);
    QVERIFY(!id.isEmpty());
    const ServiceFixture::Reply shared = m_service->request("GET", "/s/" + id);
    QCOMPARE(shared.status, 200);
    static const QRegularExpression until(
        QStringLiteral("Available until (\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d) UTC"));
    const auto m = until.match(QString::fromUtf8(shared.body));
    QVERIFY2(m.hasMatch(), shared.body.left(400).constData());
    QDateTime expires = QDateTime::fromString(m.captured(1), QStringLiteral("yyyy-MM-dd HH:mm"));
    expires.setTimeSpec(Qt::UTC);
    const qint64 days30 = QDateTime::currentDateTimeUtc().addDays(30).toSecsSinceEpoch();
    QVERIFY2(std::abs(expires.toSecsSinceEpoch() - days30) < 600, qPrintable(m.captured(1)));
  }

  void linkIsRenamedRevokedAndDeletedFromTheViewer()
  {
    // The capture shared above: its record holds the one link.
    QJsonObject upload;
    for (const QJsonValue& v : historyRecords())
      if (!v.toObject().value("uploads").toArray().isEmpty())
        upload = v.toObject().value("uploads").toArray().first().toObject();
    const QString objectId = upload.value("objectId").toString();
    const QString shareId = QUrl(upload.value("shareUrl").toString()).path().section('/', -1);
    QVERIFY2(!objectId.isEmpty() && !shareId.isEmpty(),
             qPrintable(QJsonDocument(upload).toJson()));
    m_sharedKind = [&] {
      for (const QJsonValue& v : historyRecords())
        if (!v.toObject().value("uploads").toArray().isEmpty())
          return v.toObject().value("kind").toString();
      return QString();
    }();
    openNewestInViewer();
    if (QTest::currentTestFailed()) return;
    screenshot(QStringLiteral("viewer-link.png"));

    // Rename: the pencil beside the link asks for the new name.
    QRect rename;
    QTRY_VERIFY_WITH_TIMEOUT(
        !(rename = findDescribed(kHistoryWindow, QStringLiteral("重命名云端文件…"))).isEmpty(),
        10000);
    waitForNoCard();
    clickAt(rename);
    QTRY_VERIFY_WITH_TIMEOUT(!findNamedIn(kHistoryWindow, QStringLiteral("文件名称")).isEmpty(),
                             10000);
    QTest::qWait(300);
    run("xdotool", {"key", "ctrl+a"});
    run("xdotool", {"type", "--delay", "20", "e2e renamed capture"});
    run("xdotool", {"key", "Return"});
    QVERIFY(waitForCard(CardLook::Notice, QStringLiteral("card-renamed.png")));
    QTRY_COMPARE_WITH_TIMEOUT(uploadOf(m_sharedKind, objectId).value("name").toString(),
                              QStringLiteral("e2e renamed capture"), 10000);
    QCOMPARE(sql(QStringLiteral("SELECT name FROM objects WHERE id='%1'").arg(objectId)),
             QStringLiteral("e2e renamed capture"));
    QTRY_VERIFY_WITH_TIMEOUT(
        !findNamedIn(kHistoryWindow, QStringLiteral("e2e renamed capture")).isEmpty(), 10000);

    // Revoke: the link stops opening, the file stays in the cloud.
    QCOMPARE(m_service->request("GET", "/s/" + shareId).status, 200);
    waitForNoCard();
    chooseUploadMenuRow(1, false);
    if (QTest::currentTestFailed()) return;
    confirmWith(QStringLiteral("作废链接"), QStringLiteral("作废"),
                QStringLiteral("confirm-revoke.png"));
    if (QTest::currentTestFailed()) return;
    QVERIFY(waitForCard(CardLook::Notice, QStringLiteral("card-revoked.png")));
    QTRY_COMPARE_WITH_TIMEOUT(uploadOf(m_sharedKind, objectId).value("state").toString(),
                              QStringLiteral("revoked"), 10000);
    QVERIFY(m_service->request("GET", "/s/" + shareId).status >= 400);
    QCOMPARE(sql(QStringLiteral("SELECT count(*) FROM objects WHERE id='%1'").arg(objectId)),
             QStringLiteral("1"));
    QTRY_VERIFY_WITH_TIMEOUT(!findNamedIn(kHistoryWindow, QStringLiteral("已作废")).isEmpty(),
                             10000);

    // Delete: a revoked link's menu starts with the deletion.
    waitForNoCard();
    chooseUploadMenuRow(0, false);
    if (QTest::currentTestFailed()) return;
    confirmWith(QStringLiteral("从云端删除"), QStringLiteral("删除"),
                QStringLiteral("confirm-delete.png"));
    if (QTest::currentTestFailed()) return;
    QVERIFY(waitForCard(CardLook::Notice, QStringLiteral("card-deleted.png")));
    QTRY_COMPARE_WITH_TIMEOUT(uploadOf(m_sharedKind, objectId).value("state").toString(),
                              QStringLiteral("deleted"), 10000);
    QCOMPARE(sql(QStringLiteral("SELECT count(*) FROM objects WHERE id='%1'").arg(objectId)),
             QStringLiteral("0"));
    QTRY_VERIFY_WITH_TIMEOUT(
        !findNamedIn(kHistoryWindow, QStringLiteral("已从云端删除")).isEmpty(), 10000);
    m_deletedObject = objectId;
  }

  void takedownReachesHistoryTrayAndCard()
  {
    // The same capture shared again from the viewer: a new object, since the old one is gone.
    run("xclip", {"-selection", "clipboard", "-i", "/dev/null"});
    QRect share;
    QTRY_VERIFY_WITH_TIMEOUT(
        !(share = findDescribed(kHistoryWindow, QStringLiteral("上传到云并复制链接"))).isEmpty(),
        10000);
    waitForNoCard();
    clickAt(share);
    QTRY_VERIFY_WITH_TIMEOUT(
        QString::fromUtf8(run("xclip", {"-selection", "clipboard", "-o"})).startsWith("http"),
        30000);
    QVERIFY(waitForCard(CardLook::Link, QStringLiteral("card-link.png")));
    QString objectId, name;
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
          for (const QJsonValue& v : historyRecord(m_sharedKind).value("uploads").toArray()) {
            const QJsonObject u = v.toObject();
            if (u.value("objectId").toString() != m_deletedObject &&
                u.value("state").toString().isEmpty()) {
              objectId = u.value("objectId").toString();
              name = u.value("name").toString();
            }
          }
          return !objectId.isEmpty();
        }(),
        10000);

    // The operator takes the object down; the program hears of it with the next item list
    // (fetched after each upload and whenever the viewer asks, at most every 20 s).
    QCOMPARE(m_service->admin({"block", objectId, "spam"}), 0);
    if (!QTest::qWaitFor([&] { return !findNamed(QStringLiteral("分享链接已被下架")).isEmpty(); },
                         60000)) {
      dumpElements();
      QFAIL("no takedown notice in the tray");
    }
    screenshot(QStringLiteral("takedown-tray.png"));
    const QString message =
        QStringLiteral("「%1」未通过自动安全检查，链接已失效。\nspam").arg(name);
    QVERIFY2(!findNamed(message).isEmpty(), qPrintable(message));
    QVERIFY(waitForCard(CardLook::Error, QStringLiteral("card-takedown.png")));
    QTRY_COMPARE_WITH_TIMEOUT(uploadOf(m_sharedKind, objectId).value("block").toString(),
                              QStringLiteral("removed"), 10000);
    QCOMPARE(uploadOf(m_sharedKind, objectId).value("blockReasons").toArray(), QJsonArray{"spam"});
    QTRY_VERIFY_WITH_TIMEOUT(!findNamedIn(kHistoryWindow, QStringLiteral("已封禁")).isEmpty(),
                             10000);
    screenshot(QStringLiteral("viewer-takedown.png"));
  }

  void largeRecordingGoesUpInThreeParts()
  {
    const QJsonObject video = historyRecord(QStringLiteral("video"));
    QCOMPARE(video.value("mediaPath").toString(), recordingPath());
    // The recording is older than the capture: the next record in the viewer.
    run("xdotool", {"key", "Right"});
    QTest::qWait(800);
    run("xclip", {"-selection", "clipboard", "-i", "/dev/null"});
    QRect share;
    QTRY_VERIFY_WITH_TIMEOUT(
        !(share = findDescribed(kHistoryWindow, QStringLiteral("上传到云并复制链接"))).isEmpty(),
        10000);
    waitForNoCard();
    clickAt(share);
    QVERIFY(waitForCard(CardLook::Busy, QStringLiteral("card-busy.png"), 20000));
    QString link;
    QTRY_VERIFY_WITH_TIMEOUT(
        (link = QString::fromUtf8(run("xclip", {"-selection", "clipboard", "-o"})).trimmed())
            .startsWith("http"),
        120000);
    QJsonObject upload;
    QTRY_VERIFY_WITH_TIMEOUT(
        !(upload = historyRecord("video").value("uploads").toArray().first().toObject()).isEmpty(),
        10000);
    QCOMPARE(upload.value("shareUrl").toString(), link);
    const QString objectId = upload.value("objectId").toString();

    // Three 25 MiB parts, joined; eight preview frames beside the object.
    const QByteArray log = m_service->requestLog();
    const QByteArray partPath = "PUT /v1/objects/" + objectId.toLatin1() + "/parts/";
    QCOMPARE(log.count(partPath), 3);
    QVERIFY(log.contains(partPath + "3 200"));
    QCOMPARE(sql(QStringLiteral("SELECT count(*) FROM frames WHERE object_id='%1'").arg(objectId)),
             QStringLiteral("8"));
    int frames = 0;
    for (QDirIterator it(m_service->dataDir(), QDir::Files, QDirIterator::Subdirectories);
         it.hasNext();)
      if (it.next().contains("/frames/" + objectId + "/")) ++frames;
    QCOMPARE(frames, 8);

    // What the link serves is the recording, byte for byte.
    const QString shareId = QUrl(link).path().section('/', -1);
    const ServiceFixture::Reply raw = m_service->request("GET", "/s/" + shareId + "/raw");
    QCOMPARE(raw.status, 200);
    const QString downloaded = m_home.filePath("downloaded.mp4");
    {
      QFile file(downloaded);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(raw.body);
    }
    QCOMPARE(run("sha256sum", {downloaded}).left(64),
             run("sha256sum", {recordingPath()}).left(64));
    const QString probe = QString::fromUtf8(
        run("ffprobe", {"-v", "error", "-show_entries", "format=format_name,duration", "-of",
                        "default=noprint_wrappers=1", downloaded}));
    QVERIFY2(probe.contains("format_name=mov,mp4") && probe.contains("duration=2.0"),
             qPrintable(probe));
  }

  void trayFeedbackArrivesWithScreenshotsAndLog()
  {
    // One picture on the clipboard, another in a file.
    QImage pasted(640, 400, QImage::Format_RGB32);
    pasted.fill(QColor(20, 120, 220));
    QVERIFY(pasted.save(m_home.filePath("pasted.png")));
    QImage chosen(300, 500, QImage::Format_RGB32);
    chosen.fill(QColor(240, 200, 40));
    QVERIFY(chosen.save(m_home.filePath("chosen.png")));
    m_clipboard.start("xclip", {"-quiet", "-selection", "clipboard", "-t", "image/png", "-i",
                                m_home.filePath("pasted.png")});
    QVERIFY(m_clipboard.waitForStarted());

    // The tray menu's "发送反馈…", the sixteenth entry as the keyboard walks the menu (it is a
    // pop-up, outside the accessibility tree).
    QRect icon;
    QTRY_VERIFY_WITH_TIMEOUT(!(icon = trayIcon()).isEmpty(), 10000);
    const auto menuShown = [&] {
      for (const auto& w : windows())
        if (w.geometry.height() > 300 && w.geometry.width() < 600 && w.geometry.top() < 100)
          return true;
      return false;
    };
    bool opened = false;
    for (int attempt = 0; attempt < 3 && !opened; ++attempt) {
      run("xdotool", {"mousemove", "--sync", QString::number(icon.center().x()),
                      QString::number(icon.center().y()), "click", "3"});
      opened = QTest::qWaitFor(menuShown, 3000);
    }
    if (!opened) {
      qWarning() << "tray icon" << icon;
      for (const auto& w : windows()) qWarning() << w.id << w.geometry;
    }
    QVERIFY(opened);
    QTest::qWait(300);
    screenshot(QStringLiteral("tray-menu.png"));
    QStringList keys{"key"};
    for (int i = 0; i < 16; ++i) keys << "Down";
    run("xdotool", keys << "Return");
    QRect paste;
    QTRY_VERIFY_WITH_TIMEOUT(
        !(paste = findNamedIn(kFeedbackWindow, QStringLiteral("粘贴剪贴板里的图"))).isEmpty(),
        10000);
    QTest::qWait(500);
    screenshot(QStringLiteral("feedback-empty.png"));
    const auto removeButtons = [&] {
      int n = 0;
      for (const Element& e : showingElements(kFeedbackWindow))
        n += e.name == QStringLiteral("移除");
      return n;
    };
    clickAt(paste);
    QTRY_COMPARE_WITH_TIMEOUT(removeButtons(), 1, 10000);
    clickAt(findNamedIn(kFeedbackWindow, QStringLiteral("添加截图…")));
    // The file chooser takes a typed path.
    QTRY_VERIFY_WITH_TIMEOUT(
        !findNamedIn(QStringLiteral("选择截图"), QStringLiteral("选择截图")).isEmpty(), 10000);
    QTest::qWait(500);
    run("xdotool", {"type", "--delay", "10", m_home.filePath("chosen.png")});
    run("xdotool", {"key", "Return"});
    QTRY_COMPARE_WITH_TIMEOUT(removeButtons(), 2, 10000);
    // The program has logged since it started: the log is offered.
    QRect logBox;
    QVERIFY(!(logBox = findNamedIn(kFeedbackWindow,
                                   QStringLiteral("附带最近的运行日志（最多 500 KB）")))
                 .isEmpty());
    clickAt(logBox);
    QRect message;
    for (const Element& e : showingElements(kFeedbackWindow))
      if (e.role == QLatin1String("Edit") && e.bounds.height() >= 100) message = e.bounds;
    QVERIFY(!message.isEmpty());
    clickAt(message);
    run("xdotool", {"type", "--delay", "10", "The pin flickers after a click."});
    QTest::qWait(300);
    screenshot(QStringLiteral("feedback-thumbs.png"));
    clickAt(findNamedIn(kFeedbackWindow, QStringLiteral("发送")));
    QString said;
    const auto thanked = [&](AtspiNode* node) {
      const QString n = node->name();
      if (!n.startsWith(QStringLiteral("已收到，谢谢！反馈编号 "))) return false;
      said = n;
      return true;
    };
    QTRY_VERIFY_WITH_TIMEOUT(!findIn(kFeedbackWindow, thanked).isEmpty(), 20000);
    screenshot(QStringLiteral("feedback-sent.png"));

    // The service holds the text under the reference shown, with the signed-in user's address
    // filled in, both pictures and the log.
    const QString ref = sql(QStringLiteral("SELECT ref FROM feedback"));
    QCOMPARE(said, QStringLiteral("已收到，谢谢！反馈编号 %1。").arg(ref));
    QCOMPARE(
        sql(QStringLiteral("SELECT message || '|' || email || '|' || category FROM feedback")),
        QStringLiteral("The pin flickers after a click.|%1|bug")
            .arg(m_signedIn ? m_email : QString()));
    QStringList sizes;
    QByteArray logText;
    const QStringList kinds =
        sql(QStringLiteral("SELECT kind || ' ' || path FROM feedback_files ORDER BY rowid"))
            .split('\n');
    QCOMPARE(kinds.size(), 3);
    for (const QString& row : kinds) {
      const QString path = m_service->dataDir() + "/store/" + row.section(' ', 1);
      QVERIFY2(QFileInfo::exists(path), qPrintable(path));
      if (row.startsWith(QLatin1String("log "))) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        logText = file.readAll();
        continue;
      }
      int code = -1;
      sizes
          << QString::fromLatin1(run("identify", {"-format", "%m %wx%h", path}, &code)).trimmed();
      QCOMPARE(code, 0);
    }
    sizes.sort();
    QCOMPARE(sizes, (QStringList{"PNG 300x500", "PNG 640x400"}));
    // The tail of the program's own log, as it is on disk.
    QFile programLog(dataDir() + "/logs/dravik.log");
    QVERIFY(programLog.open(QIODevice::ReadOnly));
    QVERIFY(!logText.isEmpty());
    QVERIFY(programLog.readAll().contains(logText.left(200)));
    clickAt(findNamedIn(kFeedbackWindow, QStringLiteral("完成")));
    QTRY_VERIFY_WITH_TIMEOUT(
        findNamedIn(kFeedbackWindow, QStringLiteral("粘贴剪贴板里的图")).isEmpty(), 10000);
  }

  void signOutReturnsToTheLoginCard()
  {
    QRect signOut;
    QTRY_VERIFY_WITH_TIMEOUT(!(signOut = findNamed(QStringLiteral("退出登录"))).isEmpty(), 10000);
    clickAt(signOut);
    QTRY_VERIFY_WITH_TIMEOUT(!findNamed(QStringLiteral("在浏览器中登录")).isEmpty(), 15000);
    QVERIFY(findNamed(m_email).isEmpty());
  }
};

QTEST_MAIN(TstAccountE2eX11)
#include "tst_account_e2e_x11.moc"
