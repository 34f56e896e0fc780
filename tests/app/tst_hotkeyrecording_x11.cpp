#include <QtTest>

#include "app/appcontroller.h"
#include "core/settingsstore.h"
#include "platform/factories.h"
#include "platform/iglobalhotkey.h"
#include "platform/iscreencapturer.h"
#include "platform/virtualkeys.h"
#include "settings/settingswindow.h"
#include "testkit/testkit.h"
#include "idlecapturer.h"
#include "ui/kit/hotkeyedit.h"

#include <QLabel>
#include <QTemporaryDir>

using namespace dravik;
using testing::IdleCapturer;

// Real key grabs on the test server: a combination typed into a hotkey field while the global
// hotkeys hold their grabs reaches the field, and the stored result is what the grabs follow.
class TstHotkeyRecordingX11 : public QObject {
  Q_OBJECT

  QTemporaryDir m_dir;

  static void xdotool(const QStringList& args)
  {
    int code = -1;
    testkit::runProgram(QStringLiteral("xdotool"), args, &code, 10000);
    QCOMPARE(code, 0);
  }

 private Q_SLOTS:
  void initTestCase()
  {
    DRAVIK_REQUIRE_X11();
    DRAVIK_REQUIRE_PROGRAM("xdotool");
    testkit::isolateUserFolders();
  }

  void typedCombinationReachesTheFieldNotTheGrab()
  {
    SettingsStore store(m_dir.filePath("settings.ini"));
    SettingsConfig c = SettingsConfig::defaults();
    c.welcomeShownVersion = QStringLiteral("-");
    store.update(c);

    AppServices services;
    auto capturer = std::make_unique<IdleCapturer>();
    IdleCapturer* grabs = capturer.get();
    auto hotkeys = platform::createGlobalHotkey();
    platform::IGlobalHotkey* service = hotkeys.get();
    services.capturer = std::move(capturer);
    services.hotkeys = std::move(hotkeys);
    services.trayEnabled = false;
    services.historyDir = m_dir.filePath("history");
    AppController controller(&store, std::move(services));
    controller.start();
    QVERIFY(controller.hotkeyErrors().isEmpty());
    QSignalSpy activated(service, &platform::IGlobalHotkey::activated);

    controller.showSettings();
    ui::SettingsWindow* window = controller.settingsWindow();
    window->setCurrentPage(6);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));

    // Ctrl+1 is grabbed for "截图"; typed into the "长截图" field it reaches the field, which
    // refuses it as taken.
    auto* longEdit = window->findChild<ui::HotkeyEdit*>(QStringLiteral("hotkey_long"));
    longEdit->setFocus();
    QTest::mouseClick(longEdit, Qt::LeftButton);
    QVERIFY(longEdit->isCapturing());
    xdotool({"key", "--clearmodifiers", "ctrl+1"});
    QTRY_VERIFY(!longEdit->isCapturing());
    QCOMPARE(window->findChild<QLabel*>(QStringLiteral("hotkeyError_long"))->text(),
             QStringLiteral("与「截图」冲突"));
    QCOMPARE(activated.count(), 0);
    QCOMPARE(grabs->grabs, 0);

    // A new capture combination is stored, and the grabs follow it.
    auto* captureEdit = window->findChild<ui::HotkeyEdit*>(QStringLiteral("hotkey_capture"));
    captureEdit->setFocus();
    QTest::mouseClick(captureEdit, Qt::LeftButton);
    QVERIFY(captureEdit->isCapturing());
    xdotool({"key", "--clearmodifiers", "ctrl+alt+k"});
    QTRY_VERIFY(!captureEdit->isCapturing());
    QCOMPARE(store.config().captureHotkey.combo.key, int(Qt::Key_K));
    QVERIFY(store.config().captureHotkey.combo.ctrl && store.config().captureHotkey.combo.alt);
    QVERIFY(controller.hotkeyErrors().isEmpty());

    xdotool({"key", "--clearmodifiers", "ctrl+1"});
    QTest::qWait(300);
    QCOMPARE(activated.count(), 0);
    xdotool({"key", "--clearmodifiers", "ctrl+alt+k"});
    QTRY_COMPARE(activated.count(), 1);
    QCOMPARE(activated.first().first().toInt(), 1);
    QTRY_COMPARE(grabs->grabs, 1);

    // A symbol typed with Shift (Ctrl+Shift+9 types "(") is stored as the key that carries it,
    // which the grabs accept; the keyboard map of the server decides that key.
    setUnshiftedKeyLookup(&platform::unshiftedQtKey);
    longEdit->setFocus();
    QTest::mouseClick(longEdit, Qt::LeftButton);
    QVERIFY(longEdit->isCapturing());
    xdotool({"key", "--clearmodifiers", "ctrl+shift+9"});
    QTRY_VERIFY(!longEdit->isCapturing());
    const KeyCombo stored = store.config().longCaptureHotkey.combo;
    QCOMPARE(stored.toConfigString(), QStringLiteral("ctrl+shift+57"));
    QVERIFY(controller.hotkeyErrors().isEmpty());
    QVERIFY(window->findChild<QLabel*>(QStringLiteral("hotkeyError_long"))->text().isEmpty());
    setUnshiftedKeyLookup(nullptr);
  }
};

QTEST_MAIN(TstHotkeyRecordingX11)
#include "tst_hotkeyrecording_x11.moc"
