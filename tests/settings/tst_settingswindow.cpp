/*
 * Drives a real settings window through its named child widgets and checks what reaches the
 * settings store, the labels and the platform and account services. init() gives each test, and
 * each data row, a new store and window. The test then clicks a control or emits its signal and
 * reads the result from the store's record, the widgets or the counters kept by the fakes. The
 * fakes do nothing by themselves: a test sets their fields first, then hands them to the window or
 * emits a signal so that the window reads them again. Where the window may answer in a later turn
 * of the event loop, the check polls with the QTRY macros.
 */
#include <QtTest>

#include "account/iaccountservice.h"
#include "core/settingsstore.h"
#include "platform/iautostart.h"
#include "platform/ielementdetector.h"
#include "platform/ipermissions.h"
#include "platform/iupdater.h"
#include "settings/accountbadges.h"
#include "settings/settingswindow.h"
#include "testkit/clipboardkeeper.h"
#include "testkit/eachlanguage.h"
#include "testkit/testkit.h"
#include "ui/dialogs/dialogs.h"
#include "ui/kit/hotkeyedit.h"
#include "ui/kit/menupanel.h"
#include "ui/kit/settingscombobox.h"
#include "ui/kit/toggleswitch.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTextBoundaryFinder>

using namespace dravik;
using namespace dravik::ui;
using account::AccountOutcome;
using platform::PermissionKind;
using platform::PermissionState;

namespace {

// With `fail` set, a call to setEnabled() leaves `enabled` as it was and reports a fixed reason,
// so a test can look for that exact text in the window. The error pointer may be null.
class FakeAutoStart : public platform::IAutoStart {
 public:
  bool enabled = false;
  bool fail = false;
  bool isEnabled() override { return enabled; }
  bool setEnabled(bool on, QString* error) override
  {
    if (fail) {
      if (error) *error = QStringLiteral("写入自启动文件失败");
      return false;
    }
    enabled = on;
    return true;
  }
};

// Counts requests for access but does not grant it: `access` stays as the test left it after
// requestAccess(), so the window keeps seeing an unavailable detector.
class FakeDetector : public platform::IElementDetector {
 public:
  bool access = false;
  int requests = 0;
  QList<platform::WindowInfo> windows() override { return {}; }
  bool isAvailable() override { return access; }
  void requestAccess() override { ++requests; }
  QList<QRectF> elementsAt(const QPointF&, qint64) override { return {}; }
};

// A kind with no entry in `states` counts as granted, so a test lists just the kinds that differ.
// request() records the kind and keeps the callback; nothing is answered until the test takes that
// callback from `pending` and calls it.
class FakePermissions : public platform::IPermissions {
 public:
  QHash<PermissionKind, PermissionState> states;
  bool applicable = true;
  QList<PermissionKind> requested;
  QList<PermissionKind> opened;
  QList<std::function<void(PermissionState)>> pending;
  bool isApplicable(PermissionKind) override { return applicable; }
  PermissionState state(PermissionKind kind) override
  {
    return states.value(kind, PermissionState::Granted);
  }
  void request(PermissionKind kind, std::function<void(PermissionState)> done) override
  {
    requested << kind;
    // Running the callback does not touch `states`. A test that wants state() to agree with the
    // answer sets the entry itself.
    pending << done;
  }
  void openSystemSettings(PermissionKind kind) override { opened << kind; }
};

// setAutomaticChecks() logs the value in `sets` and leaves `automatic` alone, so the log shows
// exactly which writes the window made, including none at all.
class FakeUpdater : public platform::IUpdater {
 public:
  bool enabled = true;
  bool automatic = true;
  QList<bool> sets;
  bool isEnabled() override { return enabled; }
  void checkNow() override {}
  bool automaticChecks() override { return automatic; }
  void setAutomaticChecks(bool on) override { sets << on; }
};

// Calls from the window are counted and change no state. The test plays the service: it edits the
// fields first, then emits changed() or calls finish(), because a slot run by the signal reads the
// fields at that moment.
class FakeAccount : public account::IAccountService {
 public:
  bool signedIn = false;
  bool pending = false;
  QString name;
  QString mail;
  int refreshes = 0;
  int logins = 0;
  int signOuts = 0;
  bool isSignedIn() const override { return signedIn; }
  QString email() const override { return mail; }
  QString displayName() const override { return name; }
  QString code = QStringLiteral("WXYZ-1234");
  QString url = QStringLiteral("https://sign.example/device?from=app");
  bool isBrowserLoginPending() const override { return pending; }
  QString browserLoginCode() const override { return code; }
  // The address exists only during a pending login, while the code is returned at any time.
  QString browserLoginUrl() const override { return pending ? url : QString(); }
  void startBrowserLogin() override { ++logins; }
  void requestCode(const QString&) override {}
  void verifyCode(const QString&, const QString&) override {}
  void signOut() override { ++signOuts; }
  void refresh() override { ++refreshes; }
  void deleteAccount() override {}
  // Reports the end of an operation and nothing more. `signedIn` and `pending` keep their values,
  // so set them before the call if the outcome implies a new state.
  void finish(AccountOutcome::Kind kind, bool ok, const QString& error = QString())
  {
    AccountOutcome outcome;
    outcome.operation = kind;
    outcome.ok = ok;
    outcome.error = error;
    emit operationFinished(outcome);
  }
};

// Ctrl is on unless told otherwise: combo(Qt::Key_1) is Ctrl+1, and combo(Qt::Key_F, false) is a
// bare F.
KeyCombo combo(int key, bool ctrl = true, bool shift = false)
{
  KeyCombo c;
  c.key = key;
  c.ctrl = ctrl;
  c.shift = shift;
  return c;
}

}  // namespace


// The preferences window on a temporary settings store with fake platform and account
// services.
class TstSettingsWindow : public QObject {
  Q_OBJECT

  QTemporaryDir m_dir;
  // Declared before the window so that it is destroyed after it; the window is built on the raw
  // store pointer.
  std::unique_ptr<SettingsStore> m_store;
  std::unique_ptr<SettingsWindow> m_window;

  // Finds a widget by object name and type. A wrong name or type gives null after a warning, and
  // since callers mostly use the result at once, that warning is what tells which name was
  // missing.
  template <typename T>
  T* child(const char* name)
  {
    T* widget = m_window->findChild<T*>(QString::fromLatin1(name));
    if (!widget) qWarning() << "no child" << name;
    return widget;
  }

  // Imitates a user's choice. Setting the index from code does not send `activated`, which a combo
  // box keeps for user action, so it is emitted by hand. The index counts from 0.
  void choose(const char* comboName, int index)
  {
    auto* box = child<SettingsComboBox>(comboName);
    box->setCurrentIndex(index);
    emit box->activated(index);
  }

 private Q_SLOTS:
  void initTestCase() { testkit::isolateUserFolders(); }

  // Qt Test runs this before each test function and again for each data row, so rows can't see
  // each other's settings.
  void init()
  {
    // The file must go before the store opens it; otherwise values saved by the previous test
    // would replace the defaults that the tests start from.
    QFile::remove(m_dir.filePath("settings.ini"));
    m_store = std::make_unique<SettingsStore>(m_dir.filePath("settings.ini"));
    m_window = std::make_unique<SettingsWindow>(m_store.get(), nullptr);
  }

  void cleanup()
  {
    // The window goes first because it works on the store through a plain pointer.
    m_window.reset();
    m_store.reset();
    // The hook is shared by the whole process and a test's lambda may capture its local variables
    // by reference, so it must not outlive the test.
    dialogs::setFileDialogHook({});
  }

  // Counts `changed` signals to tell a user's change, which is written once, from a refresh of the
  // controls, which must write nothing.
  void funnelWritesOncePerUserChangeAndNeverWhileSyncing()
  {
    QSignalSpy spy(m_store.get(), &SettingsStore::changed);
    child<ToggleSwitch>("magnifier")->click();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(m_store->config().showMagnifier, false);

    // The item already shown: nothing is written.
    choose("theme", 0);
    QCOMPARE(spy.count(), 1);

    // A change made elsewhere moves the controls without writing back.
    SettingsConfig c = m_store->config();
    c.showMagnifier = true;
    c.historyRetentionDays = 365;
    c.pinInitialOpacity = 0.125;
    c.savePath = QStringLiteral("/tmp/shots");
    m_store->update(c);
    // One signal came from the click and one from this update. A control that wrote back while
    // being refreshed would add a third.
    QCOMPARE(spy.count(), 2);
    QVERIFY(child<ToggleSwitch>("magnifier")->isChecked());
    QCOMPARE(child<SettingsComboBox>("historyRetention")->currentText(), QStringLiteral("1 年"));
    // The slider holds whole percents, so 0.125 is 12.5 percent and shows as 13. The last check of
    // this test proves that the rounded 13 was not written back as 0.13.
    QCOMPARE(child<QSlider>("opacity")->value(), 13);
    QCOMPARE(child<QLineEdit>("savePath")->text(), QStringLiteral("/tmp/shots"));
    QCOMPARE(m_store->config().pinInitialOpacity, 0.125);
  }

  // Pairs a switch's object name with the JSON key it edits, as the two often differ. The last row
  // compares the whole `builtin` object, since its switch changes a value nested inside it.
  void controlsRoundTripTheirFields_data()
  {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("key");
    const char* rows[][2] = {
        {"autoStart", "autoStart"},         {"autoDetectWindow", "autoDetectWindow"},
        {"detectUiElements", "detectUiElements"}, {"magnifier", "showMagnifier"},
        {"colorPicker", "showColorPicker"}, {"cursor", "captureMousePointer"},
        {"operationTips", "showOperationTips"}, {"toolbarText", "showToolbarText"},
        {"saveHistory", "saveHistory"},     {"sourceUrl", "recordSourceUrl"},
        {"historyOcr", "historyOcrIndex"},  {"clickThrough", "pinClickThrough"},
        {"recordSystemAudio", "recordSystemAudio"}, {"recordClickEffect", "recordClickEffect"},
        {"recordKeyOsd", "recordKeyOsd"},   {"stepOpenEditor", "stepOpenEditor"},
        {"stepMarkClicks", "stepMarkClicks"}, {"filenameUseUtc", "filenameUseUtc"},
        {"retinaSuffix", "retinaSuffix"},   {"scaleRetinaTo1x", "scaleRetinaTo1x"},
        {"addImageBorder", "addImageBorder"}, {"builtin3", "builtin"},
    };
    for (const auto& row : rows) QTest::newRow(row[0]) << row[0] << row[1];
  }

  // Clicks the switch twice and compares the stored JSON value each time, so a single body serves
  // switches with different fields. The second click must bring back exactly the value seen at the
  // start.
  void controlsRoundTripTheirFields()
  {
    QFETCH(QString, name);
    QFETCH(QString, key);
    auto* toggle = m_window->findChild<ToggleSwitch*>(name);
    QVERIFY(toggle);
    // A misspelt key can't pass unnoticed: it reads as undefined before and after the click, and
    // the check that the value changed then fails.
    const QJsonValue before = m_store->config().toJson().value(key);
    const bool was = toggle->isChecked();
    toggle->click();
    QCOMPARE(toggle->isChecked(), !was);
    QVERIFY(m_store->config().toJson().value(key) != before);
    toggle->click();
    QCOMPARE(m_store->config().toJson().value(key), before);
  }

  // First picks items and reads the stored data behind them, then stores values that match no item
  // and checks what the boxes fall back to.
  void combosStoreItemDataAndShowFirstItemForUnknownValues()
  {
    choose("theme", 2);
    QCOMPARE(m_store->config().theme, QStringLiteral("dark"));
    choose("language", 3);
    QCOMPARE(m_store->config().language, QStringLiteral("en"));
    choose("wheelZoomDirection", 1);
    QVERIFY(m_store->config().wheelZoomReversed);
    choose("colorFormat", 1);
    QCOMPARE(m_store->config().colorFormat, QStringLiteral("rgb"));
    // The fourth item stores 0 rather than a number of days.
    choose("historyRetention", 3);
    QCOMPARE(m_store->config().historyRetentionDays, 0);
    // Moving to the first item beforehand makes the next choice a real change whatever item the
    // default shows; choosing the item already shown writes nothing.
    choose("historyMax", 0);
    choose("historyMax", 2);
    QCOMPARE(m_store->config().historyMaxMegabytes, 5120);
    choose("imageFormat", 1);
    QCOMPARE(m_store->config().imageFormat, QStringLiteral("jpg"));
    choose("clipboardFormat", 1);
    QCOMPARE(m_store->config().clipboardFormat, QStringLiteral("imageAndFile"));
    choose("shareExpiry", 2);
    QCOMPARE(m_store->config().cloudShareExpiryDays, 30);

    SettingsConfig c = m_store->config();
    c.historyRetentionDays = 60;
    // The match is case-sensitive: "jpg" is the second item, but "JPG" matches none and the box
    // shows the first.
    c.imageFormat = QStringLiteral("JPG");
    c.cloudShareExpiryDays = 14;
    m_store->update(c);
    QCOMPARE(child<SettingsComboBox>("historyRetention")->currentIndex(), 0);
    QCOMPARE(child<SettingsComboBox>("imageFormat")->currentIndex(), 0);
    QCOMPARE(child<SettingsComboBox>("shareExpiry")->currentText(), QStringLiteral("1 天"));
    // Showing the first item is display only. The stored 60 survives, so merely opening the window
    // does not shorten or lengthen the retention.
    QCOMPARE(m_store->config().historyRetentionDays, 60);

    // The slider counts percents and the record holds a fraction, so 35 is stored as 0.35.
    child<QSlider>("opacity")->setValue(35);
    QCOMPARE(m_store->config().pinInitialOpacity, 0.35);
  }

  // No event loop turn lies between the choice and the checks, so the window has to restyle itself
  // while it handles the signal.
  void themeChoiceRestylesAtOnce()
  {
    const QString light = m_window->styleSheet();
    choose("theme", 2);
    QVERIFY(m_window->theme().dark);
    QVERIFY(m_window->styleSheet() != light);
    QVERIFY(m_window->styleSheet().contains(QStringLiteral("#1c1c1e")));
  }

  // The system's answer decides: on failure the switch goes back, nothing is stored, and the
  // tooltip carries a prefix plus the service's own reason. A later success stores the setting and
  // empties the tooltip.
  void autoStartFailureKeepsRecordAndLaterSuccessClearsTooltip()
  {
    FakeAutoStart autoStart;
    autoStart.fail = true;
    // The service is a constructor argument, so the window from init() is replaced. The spy is
    // created afterwards and counts just what the clicks cause.
    m_window = std::make_unique<SettingsWindow>(m_store.get(), &autoStart);
    QSignalSpy spy(m_store.get(), &SettingsStore::changed);
    auto* toggle = child<ToggleSwitch>("autoStart");
    toggle->click();
    QVERIFY(!toggle->isChecked());
    QCOMPARE(spy.count(), 0);
    QCOMPARE(toggle->toolTip(), QStringLiteral("设置失败：写入自启动文件失败"));
    autoStart.fail = false;
    toggle->click();
    QVERIFY(autoStart.enabled);
    QVERIFY(m_store->config().autoStart);
    QVERIFY(toggle->toolTip().isEmpty());
  }

  // The fake never grants access, so each switch-on by the user asks again, while attaching the
  // detector, switching off and refreshing from the record must not.
  void elementRowAsksAccessOnlyWhenTurnedOnWithoutIt()
  {
    FakeDetector detector;
    // Visibility relative to the window depends on the page too: a widget on a page that is not
    // current is hidden along with it, so the right page has to be current before the status label
    // is checked.
    m_window->setCurrentPage(1);
    m_window->setElementDetector(&detector);
    QVERIFY(child<QLabel>("elementStatus")->isVisibleTo(m_window.get()));
    QCOMPARE(child<QLabel>("elementStatus")->text(), QStringLiteral("未授权"));
    auto* detect = child<ToggleSwitch>("detectUiElements");
    detect->click();  // off
    QCOMPARE(detector.requests, 0);
    detect->click();  // on
    QCOMPARE(detector.requests, 1);
    // Syncing a record with the switch on asks nothing.
    SettingsConfig c = m_store->config();
    c.showMagnifier = !c.showMagnifier;
    m_store->update(c);
    QCOMPARE(detector.requests, 1);
    // Turning window detection off disables the element switch but keeps its stored value, so the
    // earlier choice is still there when window detection comes back.
    child<ToggleSwitch>("autoDetectWindow")->click();
    QVERIFY(!detect->isEnabled());
    QVERIFY(m_store->config().detectUiElements);
  }

  // Goes through three situations: permissions that do not apply, a mix of states, and the button
  // that works through whatever is still open.
  void permissionRowsFollowTheService()
  {
    FakePermissions permissions;
    permissions.applicable = false;
    m_window->setPermissions(&permissions);
    auto* all = child<QPushButton>("permAll");
    // The row is hidden as a whole, through the widget two levels above the button. The button's
    // own text and state are still kept up to date while hidden.
    QVERIFY(!all->parentWidget()->parentWidget()->isVisibleTo(m_window.get()));
    QCOMPARE(all->text(), QStringLiteral("已全部授权"));
    QVERIFY(!all->isEnabled());

    permissions.applicable = true;
    permissions.states[PermissionKind::Microphone] = PermissionState::NotDetermined;
    permissions.states[PermissionKind::Camera] = PermissionState::NotDetermined;
    permissions.states[PermissionKind::ScreenRecording] = PermissionState::Denied;
    // Passing the same service again makes the window read the states edited since the first call.
    m_window->setPermissions(&permissions);
    // The text follows the state: a denied permission sends the user to the system settings, an
    // undecided one can still be asked for, and a granted one needs no button.
    QCOMPARE(child<QPushButton>("permButton0")->text(), QStringLiteral("去系统设置"));
    QCOMPARE(child<QPushButton>("permButton3")->text(), QStringLiteral("开启"));
    QVERIFY(!child<QPushButton>("permButton1")->isVisibleTo(m_window.get()));
    QCOMPARE(child<QLabel>("permStatus1")->text(), QStringLiteral("已授权"));

    // The requests go out one at a time. With microphone and camera both undecided, just the
    // microphone is asked for until its answer arrives.
    all->click();
    QCOMPARE(permissions.requested, (QList<PermissionKind>{PermissionKind::Microphone}));
    // The fake's state is brought in line before the callback runs, as the callback itself changes
    // nothing there.
    permissions.states[PermissionKind::Microphone] = PermissionState::Granted;
    permissions.pending.takeFirst()(PermissionState::Granted);
    QTRY_COMPARE(permissions.requested.size(), 2);
    QCOMPARE(permissions.requested.last(), PermissionKind::Camera);
    QVERIFY(permissions.opened.isEmpty());
    // A refusal does not stop the sequence. Once the last request is answered, the settings open
    // for screen recording, which was denied from the start, and not for the camera that was
    // refused just now.
    permissions.pending.takeFirst()(PermissionState::Denied);
    QTRY_COMPARE(permissions.opened, (QList<PermissionKind>{PermissionKind::ScreenRecording}));
  }

  // `row` is a position in the id list of the test body, and an empty `error` means that no
  // refusal is shown. `stored` tells whether the typed combination reaches the record.
  void hotkeyConflicts_data()
  {
    QTest::addColumn<int>("row");
    QTest::addColumn<KeyCombo>("typed");
    QTest::addColumn<QString>("error");
    QTest::addColumn<bool>("stored");
    QTest::newRow("long takes capture's Ctrl+1") << 1 << combo(Qt::Key_1)
                                                 << QStringLiteral("与「截图」冲突") << false;
    QTest::newRow("capture takes pin's Ctrl+2") << 0 << combo(Qt::Key_2)
                                                << QStringLiteral("与「贴图剪贴板」冲突") << false;
    // Relies on the test body, which stores Ctrl+7 for the history hotkey with that binding
    // switched off.
    QTest::newRow("a disabled binding's combination is free")
        << 2 << combo(Qt::Key_7) << QString() << true;
    QTest::newRow("an in-overlay combination is free")
        << 3 << combo(Qt::Key_A) << QString() << true;
    // A default KeyCombo is the empty combination, which is how the edit reports that the user
    // cleared it.
    QTest::newRow("clearing always succeeds") << 4 << KeyCombo() << QString() << true;
  }

  void hotkeyConflicts()
  {
    QFETCH(int, row);
    QFETCH(KeyCombo, typed);
    QFETCH(QString, error);
    QFETCH(bool, stored);
    SettingsConfig c = m_store->config();
    c.historyHotkey = {false, combo(Qt::Key_7)};
    m_store->update(c);
    // The order must match the `globals` list below, because `row` indexes both. Row 1, for
    // example, picks the "long" edit here and longCaptureHotkey there.
    const char* ids[] = {"capture", "long", "record", "steps", "pin"};
    auto* edit = m_window->findChild<HotkeyEdit*>(QStringLiteral("hotkey_%1").arg(ids[row]));
    auto* label = m_window->findChild<QLabel*>(QStringLiteral("hotkeyError_%1").arg(ids[row]));
    // Copied after the history hotkey was prepared, so the later comparison sees only the effect
    // of the typed combination.
    const SettingsConfig before = m_store->config();
    emit edit->comboChanged(typed);
    QCOMPARE(label->text(), error);
    QCOMPARE(m_store->config() != before, stored);
    const QList<HotkeySetting> globals = {
        m_store->config().captureHotkey, m_store->config().longCaptureHotkey,
        m_store->config().recordHotkey, m_store->config().stepRecordHotkey,
        m_store->config().pinClipboardHotkey};
    if (stored) {
      QCOMPARE(globals[row].combo, typed);
      // No separate switch is involved: storing a valid combination enables the binding and
      // storing the empty one disables it.
      QCOMPARE(globals[row].enabled, typed.isValid());
    } else {
      // After a refusal the edit must drop what was typed and show the stored binding again, or
      // nothing if that binding is disabled.
      QCOMPARE(edit->combo(), globals[row].enabled ? globals[row].combo : KeyCombo());
    }
  }

  // Uses real mouse and key events instead of an emitted signal, because the order of events at
  // the end of a recording is what is being tested.
  void conflictOutlivesTheRegistrationPass()
  {
    // The shell registers the hotkeys again when a recording ends and hands the window its
    // errors; the refusal of the recorded combination must still say who holds it.
    HotkeyEdit::setRecordingHook([this](bool recording) {
      // The zero timer lets the edit finish handling the key first, so the errors arrive after the
      // conflict text was set. With the window as context, the call is dropped if the window is
      // destroyed before then.
      if (!recording)
        QTimer::singleShot(0, m_window.get(), [this] {
          // The list names "pin" and has no entry for "long", so a pass that simply overwrote each
          // label would wipe the conflict text.
          m_window->setHotkeyErrors(
              QHash<QString, QString>{{QStringLiteral("pin"), QStringLiteral("busy")}});
        });
    });
    m_window->show();
    m_window->setCurrentPage(6);
    auto* longEdit = child<HotkeyEdit>("hotkey_long");
    auto* label = child<QLabel>("hotkeyError_long");
    QTest::mouseClick(longEdit, Qt::LeftButton);
    QVERIFY(longEdit->isCapturing());
    QTest::keyClick(longEdit, Qt::Key_1, Qt::ControlModifier);
    QVERIFY(!longEdit->isCapturing());
    // Waiting for this text proves that the pass has run; checking the other label earlier would
    // prove nothing.
    QTRY_COMPARE(child<QLabel>("hotkeyError_pin")->text(), QStringLiteral("busy"));
    QCOMPARE(label->text(), QStringLiteral("与「截图」冲突"));
    QVERIFY(label->isVisible());
    QVERIFY(!longEdit->combo().isValid());
    // A combination that is free clears the refusal; the next pass shows its own errors.
    QTest::mouseClick(longEdit, Qt::LeftButton);
    QTest::keyClick(longEdit, Qt::Key_5, Qt::ControlModifier);
    QVERIFY(label->text().isEmpty());
    QTRY_COMPARE(child<QLabel>("hotkeyError_pin")->text(), QStringLiteral("busy"));
    QVERIFY(label->text().isEmpty());
    QCOMPARE(m_store->config().longCaptureHotkey.combo, combo(Qt::Key_5));
    // The hook is static and captures this test object, so it is removed before other tests record
    // combinations.
    HotkeyEdit::setRecordingHook({});
  }

  // Creates a conflict text and moves several bindings off their defaults, then checks which of
  // them the button brings back.
  void restoreDefaultsClearsStaleConflictTexts()
  {
    auto* longEdit = child<HotkeyEdit>("hotkey_long");
    emit longEdit->comboChanged(combo(Qt::Key_1));
    QVERIFY(!child<QLabel>("hotkeyError_long")->text().isEmpty());
    SettingsConfig c = m_store->config();
    c.captureHotkey = {true, combo(Qt::Key_9)};
    c.builtin.pin = {false, combo(Qt::Key_Q)};
    // Outside the reach of the button: the trigger for steps must still be F after the restore,
    // unlike the capture hotkey and the built-in bindings.
    c.stepKeyTrigger = {true, combo(Qt::Key_F, false)};
    m_store->update(c);
    child<QPushButton>("restoreHotkeys")->click();
    QVERIFY(child<QLabel>("hotkeyError_long")->text().isEmpty());
    const SettingsConfig factory = SettingsConfig::defaults();
    QCOMPARE(m_store->config().captureHotkey, factory.captureHotkey);
    QCOMPARE(m_store->config().builtin, factory.builtin);
    QCOMPARE(m_store->config().stepKeyTrigger.combo, combo(Qt::Key_F, false));
    QCOMPARE(child<HotkeyEdit>("hotkey_capture")->combo(), combo(Qt::Key_1));
    QVERIFY(child<ToggleSwitch>("builtin3")->isChecked());

    // In the form with three strings the first belongs to the capture hotkey.
    m_window->setHotkeyErrors(QStringLiteral("busy"), QString(), QString());
    QCOMPARE(child<QLabel>("hotkeyError_capture")->text(), QStringLiteral("busy"));
    // The map form replaces the earlier errors as a whole. An unknown id is ignored, and
    // "capture", being absent from the map, loses its text.
    m_window->setHotkeyErrors({{QStringLiteral("nothing"), QStringLiteral("x")}});
    QVERIFY(child<QLabel>("hotkeyError_capture")->text().isEmpty());
  }

  // The step trigger has no switch of its own here: a valid combination enables it and an empty
  // one disables it. A built-in binding has a switch and an edit that work apart from each other.
  void stepKeyAndBuiltinBindings()
  {
    auto* step = child<HotkeyEdit>("stepKeyTrigger");
    emit step->comboChanged(combo(Qt::Key_F, false));
    QVERIFY(m_store->config().stepKeyTrigger.enabled);
    emit step->comboChanged(KeyCombo());
    QVERIFY(!m_store->config().stepKeyTrigger.enabled);

    child<ToggleSwitch>("builtin4")->click();
    QVERIFY(!m_store->config().builtin.prevHistory.enabled);
    // Switching a built-in binding off keeps its combination, both stored and shown, so it can be
    // switched on again unchanged.
    QCOMPARE(child<HotkeyEdit>("builtinKey4")->combo(), m_store->config().builtin.prevHistory.combo);
    emit child<HotkeyEdit>("builtinKey0")->comboChanged(combo(Qt::Key_C));
    QCOMPARE(m_store->config().builtin.selectFullScreen.combo, combo(Qt::Key_C));
  }

  // Follows the folder field and the direct-save switch, which depend on each other: direct save
  // can't stay on without a folder.
  void savePageFolderRules()
  {
    int pickers = 0;
    QString answer;
    // Stands in for the system's folder picker, counting how often it is asked for. While `answer`
    // is empty it returns a list with no entry, as if nothing was chosen.
    dialogs::setFileDialogHook([&](const platform::FileDialogRequest&) {
      ++pickers;
      return std::optional<QList<QString>>(
          answer.isEmpty() ? QList<QString>() : QList<QString>{answer});
    });
    // Syncing a record with direct save on and no folder opens no picker.
    SettingsConfig c = m_store->config();
    c.saveToSpecifiedPath = true;
    c.savePath.clear();
    m_store->update(c);
    m_window->syncFromConfig();
    QCOMPARE(pickers, 0);

    auto* path = child<QLineEdit>("savePath");
    // Surrounding blanks are typed on purpose; the stored path must come without them.
    path->setText(QStringLiteral("  /tmp/caps  "));
    emit path->editingFinished();
    QCOMPARE(m_store->config().savePath, QStringLiteral("/tmp/caps"));
    QVERIFY(m_store->config().saveToSpecifiedPath);
    // Ending the edit again with the same text must not write, since a line edit can report the
    // end of an edit without any change.
    QSignalSpy spy(m_store.get(), &SettingsStore::changed);
    emit path->editingFinished();
    QCOMPARE(spy.count(), 0);
    // Removing the folder also turns direct save off, as there is no place left to save to.
    path->clear();
    emit path->editingFinished();
    QVERIFY(!m_store->config().saveToSpecifiedPath);

    // The user's toggle with no folder flips back and asks for one.
    auto* direct = child<ToggleSwitch>("saveToSpecifiedPath");
    direct->click();
    QCOMPARE(pickers, 1);
    QVERIFY(!direct->isChecked());
    QVERIFY(!m_store->config().saveToSpecifiedPath);
    answer = QStringLiteral("/tmp/picked");
    // The same click as before, but now the picker returns a folder. Both the folder and the
    // switch are stored, so the user need not click a second time.
    direct->click();
    QCOMPARE(pickers, 2);
    QTRY_COMPARE(m_store->config().savePath, QStringLiteral("/tmp/picked"));
    QVERIFY(m_store->config().saveToSpecifiedPath);
    QVERIFY(direct->isChecked());
    QCOMPARE(path->text(), QStringLiteral("/tmp/picked"));
  }

  // `expected` is the opposite of the switch position the user saw. In the first row it shows off;
  // the press ends the edit and turns direct save on, and a plain toggle on release would then
  // turn it off again. The result has to be on.
  void directSaveTakesTheClickThatEndsTheFolderEdit_data()
  {
    QTest::addColumn<QString>("storedFolder");
    QTest::addColumn<bool>("storedDirect");
    QTest::addColumn<bool>("expected");
    QTest::newRow("no folder yet, turned on") << QString() << false << true;
    QTest::newRow("another folder, turned on") << QStringLiteral("/tmp/old") << false << true;
    QTest::newRow("another folder, turned off") << QStringLiteral("/tmp/old") << true << false;
  }

  // The user types a folder and, without leaving the field first, clicks the direct-save
  // switch once: the press ends the edit (which turns direct save on for a new folder), and
  // the click must still end where the user sent the switch from the state they saw.
  void directSaveTakesTheClickThatEndsTheFolderEdit()
  {
    QFETCH(QString, storedFolder);
    QFETCH(bool, storedDirect);
    QFETCH(bool, expected);
    // Answers any picker with no choice, so that no dialog can block the test.
    dialogs::setFileDialogHook([](const platform::FileDialogRequest&) {
      return std::optional<QList<QString>>(QList<QString>());
    });
    SettingsConfig c = m_store->config();
    c.savePath = storedFolder;
    c.saveToSpecifiedPath = storedDirect;
    m_store->update(c);
    // The window has to show the stored folder and switch position before the user's part begins,
    // as the outcome is judged from that position.
    m_window->syncFromConfig();
    m_window->setCurrentPage(2);
    m_window->show();
    // Leaving the field is what ends the edit, so keyboard focus matters, and a widget gets that
    // only in an active window.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    auto* path = child<QLineEdit>("savePath");
    auto* direct = child<ToggleSwitch>("saveToSpecifiedPath");
    QCOMPARE(direct->isChecked(), storedDirect);
    path->setFocus();
    QTRY_VERIFY(path->hasFocus());
    // Typing then replaces the old folder instead of being added to "/tmp/old".
    path->selectAll();
    QTest::keyClicks(path, QStringLiteral("/tmp/caps"));
    QTest::mouseClick(direct, Qt::LeftButton);
    QCOMPARE(m_store->config().savePath, QStringLiteral("/tmp/caps"));
    QCOMPARE(m_store->config().saveToSpecifiedPath, expected);
    QCOMPARE(direct->isChecked(), expected);
  }

  // Covers the two ways to edit the name pattern: inserting a token from the menu, which is stored
  // at once, and typing, which is stored when the edit ends.
  void filenamePreviewAndTokens()
  {
    SettingsConfig c = m_store->config();
    // The preview shows the number that the next file would get: a counter of 4 gives shot_5.png.
    c.filenameCounter = 4;
    m_store->update(c);
    auto* name = child<QLineEdit>("filename");
    auto* preview = child<QLabel>("filenamePreview");
    name->setText(QStringLiteral("shot_"));
    // Puts the cursor in front of the text to show that its position does not matter: the token
    // still ends up after "shot_".
    name->setCursorPosition(0);
    m_window->show();
    child<QPushButton>("insertFilenameVar")->click();
    // The menu is looked up as a plain widget, so the cast rests on the object name alone.
    auto* menu = static_cast<MenuPanel*>(child<QWidget>("filenameTokenMenu"));
    QVERIFY(menu);
    QCOMPARE(menu->items().size(), 12);
    QCOMPARE(menu->items()[8].section, QStringLiteral("其它"));
    // Runs the last of the 12 items directly, without a click on the menu. Positions count from 0,
    // and headings are part of the list, as the item with a section text shows.
    menu->items()[11].action();
    QCOMPARE(name->text(), QStringLiteral("shot_{{index}}"));
    QCOMPARE(m_store->config().filenameFormat, QStringLiteral("shot_{{index}}"));
    QCOMPARE(preview->text(), QStringLiteral("shot_5.png"));

    // Typing previews at once and stores nothing until the edit is finished.
    name->setText(QStringLiteral("{{window}}-{{app}}"));
    // This choice does write to the store, which refreshes the window while the name is half
    // edited. The typed pattern must survive that, stay out of the record, and get the new
    // extension in its preview.
    choose("imageFormat", 1);
    QCOMPARE(preview->text(), QStringLiteral("示例窗口-示例应用.jpg"));
    QCOMPARE(m_store->config().filenameFormat, QStringLiteral("shot_{{index}}"));
    emit name->editingFinished();
    QCOMPARE(m_store->config().filenameFormat, QStringLiteral("{{window}}-{{app}}"));
  }

  // The update block depends on the updater: hidden without one, shown with an enabled one, and
  // hidden again when the updater is disabled.
  void aboutPageUpdateBlock()
  {
    m_window->setCurrentPage(8);
    auto* check = child<QPushButton>("aboutCheckUpdate");
    QWidget* block = check->parentWidget()->parentWidget();
    QVERIFY(!block->isVisibleTo(m_window.get()));
    FakeUpdater updater;
    // Set before the updater is handed over, so the switch has to show off. Showing it must not
    // call setAutomaticChecks(), which is why `sets` is checked before the click.
    updater.automatic = false;
    m_window->setUpdater(&updater);
    QVERIFY(block->isVisibleTo(m_window.get()));
    QVERIFY(!child<ToggleSwitch>("autoCheckUpdates")->isChecked());
    QVERIFY(updater.sets.isEmpty());
    child<ToggleSwitch>("autoCheckUpdates")->click();
    QCOMPARE(updater.sets, QList<bool>{true});
    updater.enabled = false;
    // Handing over the same updater again makes the window notice that it is now disabled.
    m_window->setUpdater(&updater);
    QVERIFY(!block->isVisibleTo(m_window.get()));

    int feedback = 0;
    // Clicked before a handler exists, which must do no harm. Only the second click is counted, so
    // the total is 1.
    child<QPushButton>("aboutFeedback")->click();
    m_window->setFeedbackHandler([&feedback] { ++feedback; });
    child<QPushButton>("aboutFeedback")->click();
    QCOMPARE(feedback, 1);
    QCOMPARE(child<QLabel>("aboutVersion")->text(),
             QStringLiteral("v%1").arg(QCoreApplication::applicationVersion()));
  }

  void pagesFitInEveryLanguageAndTheme_data() { testkit::addLanguageThemeRows(); }

  // The Save, Shortcuts and About pages laid out in each language and theme: no text cut, no
  // row past the page; on the About card the name and the version stand out from the card as
  // much as body text must (contrast ratio 4.5 or more).
  void pagesFitInEveryLanguageAndTheme()
  {
    QFETCH(QString, language);
    QFETCH(bool, dark);
    // Applied before the window is rebuilt, so the new window creates its texts in the row's
    // language.
    TranslationManager translation;
    translation.apply(language);
    QCoreApplication::setApplicationVersion(QStringLiteral("1.4.0"));
    // The old window is removed before the theme is stored, so the new one takes its look from the
    // record at construction and not from a live change.
    m_window.reset();
    SettingsConfig c = m_store->config();
    c.theme = dark ? QStringLiteral("dark") : QStringLiteral("light");
    m_store->update(c);
    m_window = std::make_unique<SettingsWindow>(m_store.get(), nullptr);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    auto* pages = child<QStackedWidget>("pages");
    QVERIFY(pages);
    for (const int page : {2, 6, 8}) {
      m_window->setCurrentPage(page);
      QTRY_COMPARE(pages->currentIndex(), page);
      // Screenshots are saved only when this variable names a folder. The checks are the same
      // either way.
      const QString shots = qEnvironmentVariable("DRAVIK_SHELL_SHOTS");
      if (!shots.isEmpty())
        m_window->grab().save(QStringLiteral("%1/settings-%2-%3-%4.png")
                                  .arg(shots, language, dark ? "dark" : "light")
                                  .arg(page));
      // The folder field is exempt on the Save page, since a path may be longer than its field and
      // can be scrolled.
      const QStringList cut =
          testkit::overflowsIn(pages->currentWidget()) +
          testkit::cutTexts(pages->currentWidget(),
                            page == 2 ? QStringList{"savePath"} : QStringList());
      QVERIFY2(cut.isEmpty(), qPrintable(QStringLiteral("page %1: ").arg(page) + cut.join("; ")));
    }
    auto* name = child<QLabel>("aboutName");
    auto* version = child<QLabel>("aboutVersion");
    QVERIFY(name && version);
    // The card behind the header, read where nothing is drawn on it; each label's colour is
    // its pixel farthest from that.
    QWidget* header = name->parentWidget();
    // The colours are taken from the rendered picture, so the check covers what is really painted,
    // whatever the style sheet says.
    const QImage shot = m_window->grab().toImage();
    // (in the gap between the icon and the names).
    const QColor card = shot.pixelColor(
        header->mapTo(m_window.get(), QPoint(name->x() - 7, header->height() / 2)));
    // Looks through the label's pixels for the one with the highest contrast to the card, since
    // smoothed letter edges are blends of both colours. The search starts from the card's own
    // colour, so a label that paints nothing ends with the lowest ratio and fails.
    const auto textColour = [&](QLabel* label) {
      const QRect area(label->mapTo(m_window.get(), QPoint()), label->size());
      QColor best = card;
      // QRect's bottom() and right() are the last row and column inside the rectangle, hence the
      // inclusive limits.
      for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
          if (testkit::contrastRatio(shot.pixelColor(x, y), card) >
              testkit::contrastRatio(best, card))
            best = shot.pixelColor(x, y);
      return best;
    };
    const double nameRatio = testkit::contrastRatio(textColour(name), card);
    const double versionRatio = testkit::contrastRatio(textColour(version), card);
    QVERIFY2(nameRatio >= 4.5, qPrintable(QStringLiteral("name %1:1").arg(nameRatio)));
    QVERIFY2(versionRatio >= 4.5, qPrintable(QStringLiteral("version %1:1").arg(versionRatio)));
  }

  // A sign-in code is read and typed as one word: no line may end inside it, neither in the
  // hint nor in the address below it, and what is copied from the address is the address the
  // service gave, hyphen and all.
  void signInCodeStaysOnOneLine_data() { testkit::addLanguageRows(); }
  // Inspects the characters of the shown text for places where a line may end, so the result does
  // not depend on the width of the window or the font.
  void signInCodeStaysOnOneLine()
  {
    QFETCH(QString, language);
    TranslationManager translations;
    translations.apply(language);
    m_window = std::make_unique<SettingsWindow>(m_store.get(), nullptr);
    FakeAccount account;
    account.pending = true;
    account.code = QStringLiteral("CRGF-MDHT");
    account.url = QStringLiteral("http://localhost:40719/device?user_code=CRGF-MDHT");
    // The pending state, code and address are set before this call, as the window reads them when
    // it takes over the service.
    m_window->setAccountService(&account);
    m_window->setCurrentPage(7);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    for (const char* name : {"accountLoginHint", "accountLoginUrl"}) {
      const QString shown = child<QLabel>(name)->text();
      QString plain = shown;
      // The labels may show the code with a non-breaking hyphen. Replacing one character by one
      // keeps positions equal, so an index found in `plain` is also valid in `shown`.
      plain.replace(QChar(0x2011), QLatin1Char('-'));
      const qsizetype at = plain.indexOf(account.code);
      QVERIFY2(at >= 0, qPrintable(QString::fromLatin1(name) + ": " + shown));
      QTextBoundaryFinder lines(QTextBoundaryFinder::Line, shown);
      // Starts after the first character and stops before the end of the code, because a line may
      // well break in front of the code or after it. For a nine-character code that checks the
      // positions 1 to 8.
      for (qsizetype i = at + 1; i < at + account.code.size(); ++i) {
        lines.setPosition(i);
        QVERIFY2(!lines.isAtBoundary(),
                 qPrintable(QStringLiteral("%1 may break before position %2 of the code: %3")
                                .arg(QString::fromLatin1(name))
                                .arg(i - at)
                                .arg(shown)));
      }
    }
    auto* address = child<QLabel>("accountLoginUrl");
    const QString shown = address->text();
    // The address starts after the line break that ends the explanation. Without a line break
    // indexOf() gives -1 and the selection would start at 0.
    const qsizetype from = shown.indexOf(QLatin1Char('\n')) + 1;
    address->setSelection(int(from), int(shown.size() - from));
    address->setFocus();
    // Copies the way a user would, by selection and keyboard. The clipboard must hold ordinary
    // hyphens even where the label shows non-breaking ones.
    QTest::keyClick(address, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), account.url);
    // The fake is a local variable and the window lives on until cleanup(), so the two are
    // separated here.
    m_window->setAccountService(nullptr);
  }

  // Takes one window through a whole session: no service, signed out, login pending, login failed,
  // signed in and signed out again. The order matters, as each step starts from the state left by
  // the one before.
  void accountPageStates()
  {
    m_window->setCurrentPage(7);
    const auto visible = [this](const char* name) {
      return child<QWidget>(name)->isVisibleTo(m_window.get());
    };
    auto* login = child<QPushButton>("accountBrowserLogin");
    QVERIFY(!login->parentWidget()->isVisibleTo(m_window.get()));  // no service

    FakeAccount account;
    m_window->setAccountService(&account);
    QVERIFY(visible("accountBrowserLogin"));
    QVERIFY(!visible("accountLoginCancel"));
    QCOMPARE(child<QLabel>("headerSub")->text(), QStringLiteral("未登录"));

    login->click();
    // The second click comes before the service has reported anything and must not start another
    // login.
    login->click();
    QCOMPARE(account.logins, 1);
    // Field first, signal second: the window asks the service again when changed() arrives.
    account.pending = true;
    emit account.changed();
    QVERIFY(!visible("accountBrowserLogin"));
    QVERIFY(visible("accountLoginCancel"));
    QVERIFY(child<QLabel>("accountLoginHint")->text().contains(QStringLiteral("WXYZ\u20111234")));
    // The page to open goes with the code, for when no browser came up.
    QVERIFY(visible("accountLoginUrl"));
    QCOMPARE(child<QLabel>("accountLoginUrl")->text(),
             QStringLiteral("浏览器没有打开？请在浏览器中打开这个地址：\n"
                            "https://sign.example/device?from=app"));
    QVERIFY(child<QLabel>("accountLoginUrl")->textInteractionFlags() &
            Qt::TextSelectableByMouse);
    child<QPushButton>("accountLoginCopy")->click();
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QStringLiteral("https://sign.example/device?from=app"));
    {
      // The refusal lasts as long as `keeper`, so the inner block limits it to this one copy.
      testkit::ClipboardKeeper keeper;  // a clipboard that refuses the copy
      child<QPushButton>("accountLoginCopy")->click();
      QVERIFY(visible("accountMessage"));
      QCOMPARE(child<QLabel>("accountMessage")->text(),
               QStringLiteral("无法写入剪贴板，请选中地址后手动复制。"));
    }

    account.finish(AccountOutcome::BrowserLogin, false, QStringLiteral("expired_token"));
    QVERIFY(visible("accountMessage"));
    account.pending = false;
    // The failure and the end of the pending state arrive as two signals. The second one redraws
    // the page and must not remove the message that the first one put up.
    emit account.changed();
    QVERIFY(visible("accountMessage"));
    QCOMPARE(child<QLabel>("accountLoginHint")->text(), QStringLiteral("使用云空间需要登录"));
    QVERIFY(!visible("accountLoginUrl"));
    QVERIFY(!visible("accountLoginCopy"));

    // Service texts are never interpreted.
    account.signedIn = true;
    account.mail = QStringLiteral("<b>ann</b>@example.com");
    // A successful outcome is what clears the old failure message.
    account.finish(AccountOutcome::BrowserLogin, true);
    QVERIFY(!visible("accountMessage"));
    QVERIFY(visible("accountProfile"));
    QVERIFY(visible("shareExpiry"));
    // With no display name the part of the address before the @ is used. The markup in it must
    // appear as typed, so the labels that show service texts are fixed to plain text.
    QCOMPARE(child<QLabel>("accountName")->text(), QStringLiteral("<b>ann</b>"));
    QCOMPARE(child<QLabel>("accountName")->textFormat(), Qt::PlainText);
    QCOMPARE(child<QLabel>("headerName")->textFormat(), Qt::PlainText);
    QCOMPARE(child<QLabel>("accountSignedInEmail")->textFormat(), Qt::PlainText);
    QCOMPARE(child<QLabel>("accountMessage")->textFormat(), Qt::PlainText);

    // The click only asks the service. The page changes once the outcome is reported, with
    // `signedIn` already false.
    child<QPushButton>("accountSignOut")->click();
    QCOMPARE(account.signOuts, 1);
    account.signedIn = false;
    account.finish(AccountOutcome::SignOut, true);
    QVERIFY(visible("accountBrowserLogin"));
    QVERIFY(!visible("accountProfile"));
  }

  // Follows the button through its texts: busy, done, and back to normal, first with an answer
  // from the service and then without one.
  void accountRefreshButtonAndTimeout()
  {
    FakeAccount account;
    account.signedIn = true;
    account.mail = QStringLiteral("ann@example.com");
    m_window->setAccountService(&account);
    // Attaching a signed-in service refreshes once by itself, so the click below brings the count
    // to 2.
    QCOMPARE(account.refreshes, 1);
    auto* refresh = child<QPushButton>("accountRefresh");
    refresh->click();
    QCOMPARE(account.refreshes, 2);
    QCOMPARE(refresh->text(), QStringLiteral("刷新中…"));
    QVERIFY(!refresh->isEnabled());
    // Has no effect, because click() does nothing on a disabled button. This keeps a second
    // refresh from starting while one is running.
    refresh->click();
    QCOMPARE(account.refreshes, 2);
    account.finish(AccountOutcome::Refresh, true);
    QCOMPARE(refresh->text(), QStringLiteral("已刷新"));
    // The done text goes away after a moment; the limit leaves the window 2.5 seconds to restore
    // the normal one.
    QTRY_COMPARE_WITH_TIMEOUT(refresh->text(), QStringLiteral("刷新"), 2500);

    // No answer: the button comes back with the network error shown.
    auto* timeout = m_window->findChild<QTimer*>(QStringLiteral("accountRefreshTimeout"));
    QVERIFY(timeout);
    // Shortened so that the test need not wait for the real limit. It has to happen before the
    // click that starts the wait.
    timeout->setInterval(30);
    refresh->click();
    QTRY_COMPARE(refresh->text(), QStringLiteral("刷新"));
    QVERIFY(refresh->isEnabled());
    QCOMPARE(child<QLabel>("accountMessage")->text(),
             QStringLiteral("无法连接到服务器，请检查网络后重试。"));
    // The late answer is a silent one: no "已刷新".
    account.finish(AccountOutcome::Refresh, true);
    QCOMPARE(refresh->text(), QStringLiteral("刷新"));
  }

  // Coming back to the window refreshes the account only after a visit to the web page, and not if
  // a refresh has just been made.
  void activationAfterWebVisitRefreshesUnlessRecent()
  {
    FakeAccount account;
    account.signedIn = true;
    m_window->setAccountService(&account);
    // Attaching the service may already have refreshed, so the counts below are relative to this
    // value.
    const int start = account.refreshes;
    QEvent activate(QEvent::WindowActivate);

    QCoreApplication::sendEvent(m_window.get(), &activate);
    QCOMPARE(account.refreshes, start);  // no web visit

    child<QPushButton>("accountManageWeb")->click();
    // The refresh made on attaching does not count as a recent one, so this first return still
    // refreshes.
    QCoreApplication::sendEvent(m_window.get(), &activate);
    QCOMPARE(account.refreshes, start + 1);  // the clock never ran
    // The visit was used up by the previous activation, so coming back again without a new visit
    // does nothing.
    QCoreApplication::sendEvent(m_window.get(), &activate);
    QCOMPARE(account.refreshes, start + 1);

    // A web visit right after a refresh began is not followed by another.
    child<QPushButton>("accountManageWeb")->click();
    QCoreApplication::sendEvent(m_window.get(), &activate);
    QCOMPARE(account.refreshes, start + 1);
  }

  void pagesAndProfileHeader()
  {
    m_window->setCurrentPage(7);
    QCOMPARE(m_window->currentPage(), 7);
    // Both numbers lie outside the valid pages, so the window must ignore them and stay on page 7
    // rather than move to the nearest page.
    m_window->setCurrentPage(9);
    m_window->setCurrentPage(-1);
    QCOMPARE(m_window->currentPage(), 7);
    m_window->setCurrentPage(0);
    child<QPushButton>("profileHeader")->click();
    QCOMPARE(m_window->currentPage(), 7);

    FakeAccount account;
    account.signedIn = true;
    account.mail = QStringLiteral("zoe@example.com");
    m_window->setAccountService(&account);
    // The fake gives no display name, so the header uses "zoe" from the address; the tooltip adds
    // the full address on a second line.
    QCOMPARE(child<QLabel>("headerName")->text(), QStringLiteral("zoe"));
    QCOMPARE(child<QPushButton>("profileHeader")->toolTip(),
             QStringLiteral("zoe\nzoe@example.com"));

    m_window->show();
    // Resized after showing, so the strip has to follow the new width while its height stays at
    // 32.
    m_window->resize(1000, 700);
    auto* strip = child<QWidget>("dragStrip");
    QCOMPARE(strip->geometry(), QRect(0, 0, 1000, 32));
  }

  // The logical size is 56 in both rows: 56 × 1.25 = 70 and 56 × 1.5 = 84 device pixels.
  void avatarPixmaps_data()
  {
    QTest::addColumn<qreal>("dpr");
    QTest::addColumn<int>("device");
    QTest::newRow("1.25") << 1.25 << 70;
    QTest::newRow("1.5") << 1.5 << 84;
  }

  void avatarPixmaps()
  {
    QFETCH(qreal, dpr);
    QFETCH(int, device);
    const QColor fill(0, 125, 255);
    // The picture is empty, so the name is drawn instead. The blanks around it must not be taken
    // for the letter.
    const QPixmap letter = avatarPixmap(QImage(), QStringLiteral("  zoe "), 56, dpr, fill);
    QCOMPARE(letter.width(), device);
    QCOMPARE(letter.devicePixelRatio(), dpr);
    const QImage li = letter.toImage();
    QCOMPARE(qAlpha(li.pixel(0, 0)), 0);  // outside the circle
    // Lies inside the circle but left of the letter: x is 10 of 70 in the first row and 12 of 84
    // in the second, both on the middle line.
    QCOMPARE(li.pixelColor(device / 8 + 2, device / 2), fill);
    bool white = false;
    // Scans the middle third of the centre line for one fully white pixel. The letter's exact
    // place depends on the font, so no fixed point is tested.
    for (int x = device / 3; x < device * 2 / 3; ++x)
      white |= li.pixelColor(x, device / 2) == QColor(Qt::white);
    QVERIFY(white);

    // A 2:1 picture: green bands on the sides, blue in the middle square. The crop shows
    // only blue, never a stretched green.
    QImage wide(200, 100, QImage::Format_RGB32);
    // Blue fills x from 50 to 149, exactly the centred 100 × 100 square. Had the whole picture
    // been squeezed in, x = 3 of 70 would come from about x = 9 of 200, which is green.
    wide.fill(Qt::green);
    for (int y = 0; y < 100; ++y)
      for (int x = 50; x < 150; ++x) wide.setPixelColor(x, y, Qt::blue);
    const QImage ai = avatarPixmap(wide, QString(), 56, dpr, fill).toImage();
    QCOMPARE(ai.width(), device);
    const QColor edge = ai.pixelColor(3, device / 2);
    // Scaling and the smoothed rim can blend colours near the edge, so limits are used here and an
    // exact blue only at the centre.
    QVERIFY2(edge.blue() > 200 && edge.green() < 60, qPrintable(edge.name()));
    QCOMPARE(ai.pixelColor(device / 2, device / 2), QColor(Qt::blue));
  }

  // 44 × 1.125 is 49.5, a size where the two functions differ: the app icon takes 50 pixels and
  // the avatar 49. Whoever merges their size calculations will break one of these checks.
  void pixmapRoundingDiffers()
  {
    QCOMPARE(appIconPixmap(44, 1.125).width(), 50);
    QCOMPARE(avatarPixmap(QImage(), QString(), 44, 1.125, Qt::blue).width(), 49);
    // A name of blanks only leaves no letter to draw, and the plain filled circle must still
    // appear.
    const QImage blank = avatarPixmap(QImage(), QStringLiteral("   "), 44, 1, Qt::red).toImage();
    QCOMPARE(blank.pixelColor(6, 22), QColor(Qt::red));
    auto* plain = makeRoleButton(QStringLiteral("x"), QStringLiteral("b"), nullptr, nullptr);
    // Without a role the property must be absent, not present with an empty value.
    QVERIFY(!plain->property("role").isValid());
    // The button was created without a parent, so nothing else would delete it.
    delete plain;
    BadgeIcon badge(BadgeIcon::Cloud, 44);
    // The badge must let clicks through to the widget it lies on.
    QVERIFY(badge.testAttribute(Qt::WA_TransparentForMouseEvents));
  }
};

// Provides main() with the application object that widgets need. The moc file is included below
// because a class with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(TstSettingsWindow)
#include "tst_settingswindow.moc"
