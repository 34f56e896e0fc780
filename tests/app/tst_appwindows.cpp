#include <QtTest>

#include "app/appcontroller.h"
#include "core/appversion.h"
#include "core/settingsstore.h"
#include "platform/iglobalhotkey.h"
#include "platform/iscreencapturer.h"
#include "settings/settingswindow.h"
#include "testkit/testkit.h"
#include "idlecapturer.h"
#include "ui/kit/hotkeyedit.h"
#include "welcome/welcomewindow.h"

#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

using namespace dravik;
using testing::IdleCapturer;

namespace {

class CountingHotkeys : public platform::IGlobalHotkey {
 public:
  QHash<int, KeyCombo> registered;
  bool registerHotkey(int id, const KeyCombo& combo, QString*) override
  {
    registered.insert(id, combo);
    return true;
  }
  void unregisterHotkey(int id) override { registered.remove(id); }
  void unregisterAll() override { registered.clear(); }
};

}  // namespace

// The shell's preferences and welcome windows with fake platform services.
class TstAppWindows : public QObject {
  Q_OBJECT

  QTemporaryDir m_dir;
  std::unique_ptr<SettingsStore> m_store;
  CountingHotkeys* m_hotkeys = nullptr;

  std::unique_ptr<AppController> makeController()
  {
    AppServices services;
    auto hotkeys = std::make_unique<CountingHotkeys>();
    m_hotkeys = hotkeys.get();
    services.capturer = std::make_unique<IdleCapturer>();
    services.hotkeys = std::move(hotkeys);
    services.trayEnabled = false;
    services.historyDir = m_dir.filePath("history");
    auto controller = std::make_unique<AppController>(m_store.get(), std::move(services));
    controller->start();
    return controller;
  }

 private Q_SLOTS:
  void initTestCase() { testkit::isolateUserFolders(); }

  void init()
  {
    QFile::remove(m_dir.filePath("settings.ini"));
    m_store = std::make_unique<SettingsStore>(m_dir.filePath("settings.ini"));
  }

  void settingsWindowOpensOnceAndFollowsRegistration()
  {
    auto controller = makeController();
    QVERIFY(!controller->settingsWindow());
    controller->showSettings();
    ui::SettingsWindow* window = controller->settingsWindow();
    QVERIFY(window);
    QVERIFY(window->testAttribute(Qt::WA_DeleteOnClose));
    controller->showSettings();
    QCOMPARE(controller->settingsWindow(), window);

    // A registration pass while the window is open hands over its errors.
    SettingsConfig c = m_store->config();
    c.historyHotkey = {true, c.captureHotkey.combo};
    m_store->update(c);
    auto* label = window->findChild<QLabel*>(QStringLiteral("hotkeyError_history"));
    QCOMPARE(label->text(), QStringLiteral("与「截图」冲突"));

    window->close();
    QTRY_VERIFY(!controller->settingsWindow());
    controller->showSettings();
    QVERIFY(controller->settingsWindow());
    QCOMPARE(controller->settingsWindow()
                 ->findChild<QLabel*>(QStringLiteral("hotkeyError_history"))
                 ->text(),
             QStringLiteral("与「截图」冲突"));
  }

  void recordingAHotkeySuspendsTheGrabs()
  {
    auto controller = makeController();
    controller->showSettings();
    QVERIFY(!m_hotkeys->registered.isEmpty());
    auto* edit = controller->settingsWindow()->findChild<ui::HotkeyEdit*>(
        QStringLiteral("hotkey_capture"));
    edit->click();
    QVERIFY(edit->isCapturing());
    QVERIFY(m_hotkeys->registered.isEmpty());

    // A settings change while recording keeps the grabs released.
    SettingsConfig c = m_store->config();
    c.editHotkey = {true, KeyCombo::fromKey(Qt::Key_E, Qt::ControlModifier, 0)};
    m_store->update(c);
    QVERIFY(m_hotkeys->registered.isEmpty());

    QTest::keyClick(edit, Qt::Key_9, Qt::ControlModifier | Qt::AltModifier);
    QVERIFY(!edit->isCapturing());
    QCOMPARE(m_store->config().captureHotkey.combo.key, int(Qt::Key_9));
    QTRY_COMPARE(m_hotkeys->registered.value(1), m_store->config().captureHotkey.combo);
    QVERIFY(m_hotkeys->registered.contains(8));

    // Escape and a closed window end the recording too.
    edit->click();
    QVERIFY(m_hotkeys->registered.isEmpty());
    QTest::keyClick(edit, Qt::Key_Escape);
    QTRY_VERIFY(!m_hotkeys->registered.isEmpty());
    edit->click();
    QVERIFY(m_hotkeys->registered.isEmpty());
    controller->settingsWindow()->close();
    QTRY_VERIFY(!controller->settingsWindow());
    QTRY_VERIFY(!m_hotkeys->registered.isEmpty());
  }

  void languageChangeRebuildsAtSamePageAndPlace()
  {
    auto controller = makeController();
    controller->showSettings();
    ui::SettingsWindow* old = controller->settingsWindow();
    old->setCurrentPage(6);
    old->move(123, 77);
    const QPoint position = old->pos();
    QPointer<ui::SettingsWindow> guard(old);
    controller->showWelcome();
    QPointer<ui::WelcomeWindow> welcome(controller->welcomeWindow());
    controller->retranslateUi();
    ui::SettingsWindow* fresh = controller->settingsWindow();
    QVERIFY(fresh && fresh != old);
    QCOMPARE(fresh->currentPage(), 6);
    QCOMPARE(fresh->pos(), position);
    QTRY_VERIFY(!guard);
    QTRY_VERIFY(!welcome);
    QVERIFY(!controller->welcomeWindow());
  }

  void startStoresTheVersionOnce()
  {
    SettingsConfig c = m_store->config();
    c.welcomeShownVersion = QStringLiteral("0.0.1");
    m_store->update(c);
    auto controller = makeController();
    controller->showWelcome();
    ui::WelcomeWindow* window = controller->welcomeWindow();
    QVERIFY(window);
    QSignalSpy spy(m_store.get(), &SettingsStore::changed);
    emit window->startRequested();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(m_store->config().welcomeShownVersion, appVersion());
    QTRY_VERIFY(!controller->welcomeWindow());
    controller->showWelcome();
    emit controller->welcomeWindow()->startRequested();
    QCOMPARE(spy.count(), 1);
  }
};

QTEST_MAIN(TstAppWindows)
#include "tst_appwindows.moc"
