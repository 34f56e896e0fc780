#include <QtTest>

#include "core/appversion.h"
#include "core/settingsconfig.h"
#include "platform/linux/atspinode.h"
#include "servicefixture.h"
#include "testkit/testkit.h"

#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>

#include <functional>

// The real program against the project's own service: the user signs in from the settings
// window's account page through the browser (a BROWSER script plays the user on the device
// page, with the code from the service's mailbox), picks "30 天" for new links, then shares a
// capture; the link on the clipboard names a share that expires 30 days out.
namespace {

using dravik::platform::AtspiNode;
using dravik::platform::ElementNode;

const QColor kAvatarColor(230, 20, 160);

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

}  // namespace

class TstAccountE2eX11 : public QObject {
  Q_OBJECT

  QTemporaryDir m_home;
  QProcessEnvironment m_env;
  QProcess m_app;
  std::unique_ptr<ServiceFixture> m_service;
  const QString m_email = QStringLiteral("e2e@example.com");

  QString browserLog() const { return m_home.filePath("browser.log"); }
  QString configPath() const { return m_home.filePath("config/gremun.cn/Dravik.conf"); }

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
    std::lock_guard<std::mutex> lock(AtspiNode::lock());
    AtspiNode::dispatchPending();
    std::function<QRect(AtspiNode*, int)> walk = [&](AtspiNode* node, int depth) -> QRect {
      if (depth > 40) return {};
      QRect r;
      if (node->isShowing() && match(node->name()) && node->bounds(&r) && !r.isEmpty())
        return r;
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
    for (const auto& window : AtspiNode::windowsOf(m_app.processId())) {
      const QRect found = walk(window.get(), 0);
      if (!found.isEmpty()) return found;
    }
    return {};
  }

  QRect findNamed(const QString& name)
  {
    return findElement([&](const QString& n) { return n == name; });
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

    m_app.setProcessEnvironment(m_env);
    m_app.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_app.start(DRAVIK_EXE, {"--settings"});
    QVERIFY(m_app.waitForStarted());
  }

  void cleanupTestCase()
  {
    if (m_app.state() != QProcess::NotRunning) {
      m_app.terminate();
      if (!m_app.waitForFinished(5000)) m_app.kill();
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
