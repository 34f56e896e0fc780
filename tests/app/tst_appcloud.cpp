// The shell's upload road with a substitute cloud service: card looks, tray progress, refusals
// that leave the running upload alone, and temporary files.
#include "account/accountmanager.h"
#include "account/iaccountservice.h"
#include "app/appcontroller.h"
#include "app/controllerutils.h"
#include "cloud/busycard.h"
#include "cloud/cloudservice.h"
#include "cloud/errortexts.h"
#include "cloud/feedbackdialog.h"
#include "cloud/icloudservice.h"
#include "core/appversion.h"
#include "core/settingsstore.h"
#include "history/capturehistory.h"
#include "net/accountclient.h"
#include "net/apiclient.h"
#include "net/cloudclient.h"
#include "platform/iscreencapturer.h"
#include "platform/isecurestore.h"
#include "servicefixture.h"
#include "settings/settingswindow.h"
#include "steps/guidestore.h"
#include "testkit/appstandins.h"
#include "testkit/testkit.h"
#include "ui/dialogs/dialogs.h"
#include "video/videoeditwindow.h"

#include <QApplication>
#include <QClipboard>
#include <QCryptographicHash>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <X11/Xlib.h>

using namespace dravik;
using dravik::testkit::NoHotkeys;

namespace {

// Fills the capturer slot of AppServices so an AppController can be built without touching the
// real screen. grab() drops the request and nothing is reported back, so tests hand their own
// QImage to the controller.
class NoCapturer : public platform::IScreenCapturer {
 public:
  int permissionState() override { return 0; }
  void requestPermission() override {}
  void grab(const platform::CaptureOptions&) override {}
};

// An account whose state is fixed: the requests do nothing, so it can neither sign out nor expire
// during a test. Failures such as "session_expired" are therefore injected through
// ManualCloud::finish().
class SignedIn : public account::IAccountService {
 public:
  bool isSignedIn() const override { return true; }
  QString email() const override { return QStringLiteral("a@b.c"); }
  void requestCode(const QString&) override {}
  void verifyCode(const QString&, const QString&) override {}
  void signOut() override {}
  void refresh() override {}
  void deleteAccount() override {}
};

// The root's child that holds `id` (the window manager's frame, or the window itself).
Window topFrame(Display* display, Window id)
{
  // Climbs one parent per pass. With a window manager's frame, the first pass finds parent = frame
  // and moves up; the second finds parent = root and returns the frame. Without a frame the first
  // pass returns the window itself.
  for (;;) {
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    // A failed query returns 0. Since no window has the id 0, stackedAbove() then finds no match
    // and answers false.
    if (!XQueryTree(display, id, &root, &parent, &children, &count)) return 0;
    // Xlib allocates the child list even though only the parent is wanted here, so it has to be
    // freed on each pass.
    if (children) XFree(children);
    // A parent of 0 means `id` is the root itself; without that test the loop would go on to query
    // window 0.
    if (parent == root || parent == 0) return id;
    id = parent;
  }
}

// Whether the X server shows `upper` above `lower`, by the root's stacking order.
bool stackedAbove(QWidget* upper, QWidget* lower)
{
  // The native interface is null when Qt does not run on X11; the answer is then false, so a
  // stacking check fails instead of crashing.
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (!x11 || !x11->display()) return false;
  Display* display = x11->display();
  // Makes the server process everything this connection has sent, such as a raise, before the
  // order is read. The window manager works on a connection of its own, so callers still poll with
  // QTRY_VERIFY.
  XSync(display, False);
  const Window top = topFrame(display, Window(upper->winId()));
  const Window bottom = topFrame(display, Window(lower->winId()));
  Window root = 0;
  Window parent = 0;
  Window* children = nullptr;
  unsigned count = 0;
  // XQueryTree lists children from bottom to top, so a higher index means nearer to the viewer.
  // Only direct children of the root appear, which is why both widgets were first resolved to
  // their top frames.
  if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
    return false;
  // -1 stands for "not among the root's children". With children {panel, window, card} the window
  // gets 1 and the card 2, so the card is above.
  int topAt = -1;
  int bottomAt = -1;
  for (unsigned i = 0; i < count; ++i) {
    if (children[i] == top) topAt = int(i);
    if (children[i] == bottom) bottomAt = int(i);
  }
  if (children) XFree(children);
  // Both must have been found; otherwise a missing lower window (-1) would count as being below
  // everything.
  return topAt >= 0 && bottomAt >= 0 && topAt > bottomAt;
}

// Differs from SignedIn only in the answer that a real CloudService asks for before it uploads.
class SignedOut : public SignedIn {
 public:
  bool isSignedIn() const override { return false; }
};

// Starts uploads and keeps them running until the test finishes them.
class ManualCloud : public cloud::ICloudService {
 public:
  bool isBusy() const override { return running; }
  void uploadImage(const QImage&, const QString& name) override
  {
    // Counted before start() decides, so a refused request counts as well. When a test sees the
    // number unchanged, the controller held the request back and never called the service.
    ++images;
    start(name);
  }
  int images = 0;
  void uploadFile(const QString& path, const QString& name) override
  {
    // Recorded before start(), so refused files are listed too; an empty list means that no file
    // upload was asked for.
    paths << path;
    start(name);
  }
  void uploadFile(const QString& path, const QString& name, const QList<QByteArray>&) override
  {
    // Drops the list of byte arrays and goes the plain road, so tests see one entry in `paths`
    // whichever overload the controller picks.
    uploadFile(path, name);
  }
  // Only notes the wish. The upload stays running until finish() is called, so the test chooses
  // how a cancelled upload ends, even with success.
  void cancel() override { cancelled = true; }
  // Hands out what the test put in `listed`. Changing the list announces nothing; the test emits
  // itemsChanged itself when the controller should read it.
  QList<cloud::ShareItem> items() const override { return listed; }
  QList<cloud::TakedownNotice> notices() const override { return takedowns; }
  // Counts the request and sends no itemsChanged, so a refresh has no further effect on the
  // controller.
  void refreshItems() override { ++refreshes; }
  // Management calls are only logged as text, such as "remove o1". The test then emits the
  // matching answer signal with the outcome it wants, which also lets it send answers for the
  // wrong object.
  void removeItem(const QString& id) override { calls << "remove " + id; }
  void renameItem(const QString& id, const QString& name) override
  {
    calls << "rename " + id + " " + name;
  }
  void revokeShare(const QString& shareId) override { calls << "revoke " + shareId; }
  void shareExisting(const QString& id, const QString&) override
  {
    calls << "reshare " + id;
    // A new link runs like an upload: it occupies the service and is ended by finish().
    start({});
  }

  void start(const QString& name)
  {
    // A second request is refused through the same signal that ends a real upload, while `running`
    // stays true for the first one. The controller therefore has to tell a refusal from the end of
    // its own upload.
    if (running) {
      cloud::UploadResult busy;
      busy.error = QStringLiteral("busy");
      emit uploadFinished(busy);
      return;
    }
    // Set before the signals go out, so a slot that asks isBusy() from within them already gets
    // true.
    running = true;
    emit uploadStarted(name);
    emit progress(0.0);
  }
  void finish(bool ok, const QString& error, const QString& url = {}, const QString& objectId = {})
  {
    // Cleared before uploadFinished is emitted, because the controller may start the next upload
    // from inside that signal, as a batch does. If it were cleared afterwards, start() would
    // refuse that upload as busy.
    running = false;
    cloud::UploadResult r;
    r.ok = ok;
    r.error = error;
    r.url = url;
    r.objectId = objectId;
    emit uploadFinished(r);
  }
  // True from an accepted start() to finish(); cancel() does not change it.
  bool running = false;
  bool cancelled = false;
  QStringList paths;
  QStringList calls;
  int refreshes = 0;
  QList<cloud::ShareItem> listed;
  QList<cloud::TakedownNotice> takedowns;
};

// Keeps secrets in a map, so they vanish with the object and the system's own key storage is not
// involved.
class MemoryStore : public platform::ISecureStore {
 public:
  bool put(const QString& key, const QByteArray& value) override
  {
    values[key] = value;
    return true;
  }
  bool get(const QString& key, QByteArray* value) override
  {
    // A missing key leaves *value untouched and returns false, so an existing but empty value can
    // be told from no value.
    if (!values.contains(key)) return false;
    *value = values[key];
    return true;
  }
  bool remove(const QString& key) override { return values.remove(key) > 0; }
  QMap<QString, QByteArray> values;
};

// The shell with the real account and cloud services against a running service.
struct OnlineShell {
  OnlineShell(ServiceFixture& service, SettingsStore* store, const QString& accountIni,
              const QString& historyDir)
      : service(service), accountSettings(accountIni, QSettings::IniFormat)
  {
    // Both clients hold a pointer to this one ApiClient, so setting the address here serves
    // account and cloud alike. It is set before the services are built.
    api.setBaseUrl(QUrl(service.base()));
    AccountConfig config;
    // One hour, far longer than any wait in these tests, so the delayed start-up work does not mix
    // with the requests a test makes.
    config.startupDelayMs = 3600000;
    auto account =
        std::make_unique<AccountManager>(&accountSettings, &secrets, &accountApi, config);
    // The raw pointer is taken before ownership moves on. Moving a unique_ptr leaves the object
    // where it is, so the pointer stays good while the controller's services live.
    signer = account.get();
    auto cloudService = std::make_unique<CloudService>(signer, &cloudApi, [] { return 7; });
    online = cloudService.get();
    AppServices services;
    services.capturer = std::make_unique<NoCapturer>();
    services.hotkeys = std::make_unique<NoHotkeys>();
    services.trayEnabled = false;
    services.historyDir = historyDir;
    services.accountService = std::move(account);
    services.cloudService = std::move(cloudService);
    controller = std::make_unique<AppController>(store, std::move(services));
  }

  // Signs in with a mailed code, which is read from the fixture instead of a mailbox. False means
  // that a step timed out; whether the code request itself succeeded is not checked, and a failure
  // there shows as the sign-in never happening.
  bool signIn(const QString& email)
  {
    // The spy exists before the request is sent. wait() counts only signals that arrive while it
    // runs, so the answer has to come through the event loop.
    QSignalSpy codeSent(signer, &AccountManager::operationFinished);
    signer->requestCode(email);
    if (!codeSent.wait(10000)) return false;
    signer->verifyCode(email, service.lastCode(email));
    return QTest::qWaitFor([this] { return signer->isSignedIn(); }, 10000);
  }

  // Held by reference, so the fixture must outlive the shell. Tests declare it first, which makes
  // it go last.
  ServiceFixture& service;
  // The order of the members matters. They are destroyed from the bottom up, so the controller and
  // its services go first, while the settings, the secrets and the clients they point to still
  // exist.
  QSettings accountSettings;
  MemoryStore secrets;
  net::ApiClient api;
  net::AccountClient accountApi{&api};
  net::CloudClient cloudApi{&api};
  // This pointer and `online` look into objects handed over to the controller; they must not be
  // used once it is gone.
  AccountManager* signer = nullptr;
  CloudService* online = nullptr;
  std::unique_ptr<AppController> controller;
};

}  // namespace

// Most tests follow one pattern: make() builds a controller around a ManualCloud, the test asks
// for a share, then plays the service's part through m_cloud and checks the card, the tray values
// and the stored history. m_dir lives for the whole class, so history and files pile up from test
// to test; records are therefore looked up by uuid and not by position.
class TestAppCloud : public QObject {
  Q_OBJECT

  QTemporaryDir m_dir;
  // Controllers keep a raw pointer to this store. They are locals of the test functions, so they
  // are gone before init() replaces it.
  std::unique_ptr<SettingsStore> m_store;
  // Points to the service of the latest make() call and is owned by that controller. A test with
  // two controllers must save the first pointer before it makes the second.
  ManualCloud* m_cloud = nullptr;

  // Builds a controller that is signed in and whose uploads the test ends by hand. The tray is off
  // unless asked for; start() is left to the caller.
  std::unique_ptr<AppController> make(bool tray = false)
  {
    AppServices services;
    services.capturer = std::make_unique<NoCapturer>();
    services.hotkeys = std::make_unique<NoHotkeys>();
    services.trayEnabled = tray;
    services.historyDir = m_dir.filePath("history");
    services.accountService = std::make_unique<SignedIn>();
    auto cloud = std::make_unique<ManualCloud>();
    // Taken before the move below, after which `cloud` is empty.
    m_cloud = cloud.get();
    services.cloudService = std::move(cloud);
    return std::make_unique<AppController>(m_store.get(), std::move(services));
  }

  HistoryRecord addImage(const QColor& color)
  {
    QImage image(8, 8, QImage::Format_RGB32);
    // One solid colour, so records made with different colours also differ in content.
    image.fill(color);
    return CaptureHistory(m_dir.filePath("history")).addCapture(HistoryRecord(), image, image);
  }

  // The record as stored once every queued history write is done.
  HistoryRecord stored(const QString& uuid, const QString& folder = QStringLiteral("history"))
  {
    // The controller queues its history writes on this pool. Without the wait the read below could
    // still see the state from before the last write.
    AppController::historyWritePool()->waitForDone();
    for (const HistoryRecord& r : CaptureHistory(m_dir.filePath(folder)).records())
      if (r.uuid == uuid) return r;
    // An unknown uuid gives a default record without the uuid asked for.
    return {};
  }

  // Gives a stored record an upload without any service being involved. With the right `hash` and
  // `expiresAt` 0 the controller treats the link as live; an `expiresAt` of 1000, one second after
  // the epoch, makes it long expired.
  HistoryRecord withUpload(const QString& uuid, const QString& objectId, const QString& shareId,
                           qint64 ageMs = 0, const QString& hash = {}, qint64 expiresAt = 0)
  {
    CaptureHistory(m_dir.filePath("history")).updateByUuid(uuid, [&](HistoryRecord& r) {
      HistoryUpload upload;
      upload.objectId = objectId;
      // The share id is the last part of the link, and the controller gets it back from there: a
      // link made with "s2" is later revoked as "s2".
      upload.shareUrl = QStringLiteral("https://x.test/s/") + shareId;
      // Backdates the upload: an ageMs of 11 * 60000 puts its creation eleven minutes into the
      // past.
      upload.createdAt = QDateTime::currentMSecsSinceEpoch() - ageMs;
      upload.contentHash = hash;
      upload.shareExpiresAt = expiresAt;
      // The name starts out equal to the object id, so a test can see whether a rename got
      // through.
      upload.name = objectId;
      r.upsertUpload(upload);
    });
    return stored(uuid);
  }

  // A one-step guide titled "Backup" as the history lists it; no path when it could not be made.
  HistoryRecord makeGuide(const QString& name, const QImage& image)
  {
    // This record is not added to the history; it has no stored uuid and serves only as an
    // argument for shareHistoryRecords().
    HistoryRecord guide;
    guide.kind = QStringLiteral("steps");
    const QString guideDir = m_dir.filePath(name);
    // The folder has to exist before the step's picture and the guide are written into it.
    QDir().mkpath(guideDir);
    steps::StepDoc doc;
    doc.title = QStringLiteral("Backup");
    steps::StepItem step;
    step.id = QStringLiteral("s1");
    step.image = QStringLiteral("step-001.png");
    step.title = QStringLiteral("Open the menu");
    doc.steps << step;
    // mediaPath is set only when both the picture and the document were written; callers check it
    // before they share.
    if (steps::writeImage(guideDir, "step-001.png", image) && steps::saveGuide(doc, guideDir))
      guide.mediaPath = guideDir;
    return guide;
  }

  // Every file holds the same four bytes, so files made here differ by path and not by content.
  // The QFile closes when the function returns, so the data is on disk for the caller.
  QString makeFile(const QString& name)
  {
    const QString path = m_dir.filePath(name);
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write("data");
    return path;
  }

 private Q_SLOTS:
  // Runs once before all tests, while no store or controller exists yet that could have picked up
  // the user's real folders.
  void initTestCase() { testkit::isolateUserFolders(); }
  // A new store for each test but on the same file, so a setting saved by one test can reach the
  // next. A test that changes something disturbing has to put it back.
  void init() { m_store = std::make_unique<SettingsStore>(m_dir.filePath("settings.ini")); }

  // An upload that cannot start says why; the account page opens only where signing in helps,
  // not when there is no online service to sign in to.
  void uploadWithoutAccountSaysWhatIsMissing_data()
  {
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("error");
    QTest::addColumn<bool>("accountPage");
    QTest::newRow("no online service") << QString() << "not_configured" << false;
    // The address only has to be there: the expected error is about signing in, so nothing needs
    // to listen at it.
    QTest::newRow("signed out") << "http://127.0.0.1:9"
                                << "not_signed_in" << true;
  }
  void uploadWithoutAccountSaysWhatIsMissing()
  {
    QFETCH(QString, base);
    QFETCH(QString, error);
    QFETCH(bool, accountPage);
    net::ApiClient api;
    api.setBaseUrl(QUrl(base));
    net::CloudClient cloudApi(&api);
    auto account = std::make_unique<SignedOut>();
    // The real CloudService is used here, so the error codes come from its own checks and not from
    // the test. It gets the account's raw pointer before ownership moves into `services`.
    auto online = std::make_unique<CloudService>(account.get(), &cloudApi, [] { return 7; });
    AppServices services;
    services.capturer = std::make_unique<NoCapturer>();
    services.hotkeys = std::make_unique<NoHotkeys>();
    services.trayEnabled = false;
    services.historyDir = m_dir.filePath("history");
    services.accountService = std::move(account);
    services.cloudService = std::move(online);
    auto controller = std::make_unique<AppController>(m_store.get(), std::move(services));
    // Must be registered before the share. QtTest fails the test when an expected message does not
    // appear, so this also checks that the reason is logged.
    QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("云分享失败：") + error));
    QImage image(17, 9, QImage::Format_RGB32);
    image.fill(Qt::red);
    controller->shareImage(image);
    ui::BusyCard* card = controller->ensureUploadCard();
    // Polled, because the refusal may reach the card only after the event loop has run.
    QTRY_COMPARE(card->look(), ui::BusyCard::Look::Error);
    QCOMPARE(card->title(), QStringLiteral("上传失败"));
    QCOMPARE(card->detail(), cloud::shareErrorText(error, 0));
    // The controller has no settings window until something opens one, so a null pointer shows
    // that the account page was left alone.
    QCOMPARE(controller->settingsWindow() != nullptr, accountPage);
    if (accountPage) QCOMPARE(controller->settingsWindow()->currentPage(), 7);
  }

  // When the upload fails for want of a sign-in, the account page opens; the card that says so
  // is on that window, above it, not in a corner of whatever screen the pointer was on.
  void signInFailureCardSitsOnTheAccountPage_data()
  {
    QTest::addColumn<QString>("error");
    QTest::addColumn<int>("pointerScreen");
    // With a single screen this is 0, and the rows for another screen repeat the case where
    // pointer and window share one.
    const int last = int(QGuiApplication::screens().size()) - 1;
    QTest::newRow("signed out, pointer on the window's screen: card in the screen's corner")
        << "not_signed_in" << 0;
    QTest::newRow("signed out, pointer on another screen: card far from the window")
        << "not_signed_in" << last;
    QTest::newRow("session expired, pointer on another screen") << "session_expired" << last;
  }
  void signInFailureCardSitsOnTheAccountPage()
  {
    QFETCH(QString, error);
    QFETCH(int, pointerScreen);
    // Placed before the share, since a card's usual place depends on the screen the pointer is on.
    QCursor::setPos(QGuiApplication::screens().at(pointerScreen)->geometry().center());
    auto controller = make();
    QImage image(10, 10, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("云分享失败：") + error));
    controller->shareImage(image);
    // The signal is handled within this call, so the window pointer can be read on the next line
    // without waiting.
    m_cloud->finish(false, error);
    ui::SettingsWindow* window = controller->settingsWindow();
    QVERIFY(window);
    // Until the window is exposed its frame and final position may be unknown, and the geometry
    // checks below would compare provisional values.
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(window->currentPage(), 7);
    ui::BusyCard* card = controller->ensureUploadCard();
    QVERIFY(card->isVisible());
    QCOMPARE(card->look(), ui::BusyCard::Look::Error);
    QCOMPARE(card->title(), QStringLiteral("上传失败"));
    QCOMPARE(card->detail(), cloud::shareErrorText(error, 0));
    // The whole card must lie inside the window's frame; the message prints both rectangles so a
    // failure on a remote display can be understood.
    QVERIFY2(window->frameGeometry().contains(card->frameGeometry()),
             qPrintable(QStringLiteral("card at %1,%2 %3x%4, window at %5,%6 %7x%8")
                            .arg(card->x())
                            .arg(card->y())
                            .arg(card->width())
                            .arg(card->height())
                            .arg(window->x())
                            .arg(window->y())
                            .arg(window->width())
                            .arg(window->height())));
    // Kept clear of the window's title buttons and of the sign-in button at the page's top.
    QVERIFY(card->y() >= window->y() + window->height() / 2);
    // Polled, because the window manager settles the stacking order in its own time.
    QTRY_VERIFY(stackedAbove(card, window));
    // A window the window manager places or moves after it was shown, and activates, keeps the
    // card on it and under it never.
    const QRect screen = window->screen()->availableGeometry();
    // Moves and activates the window after the card is up: activation usually raises a window,
    // which would cover a card that was raised only once.
    window->move(screen.left() + 10, screen.top() + 10);
    window->activateWindow();
    QTRY_VERIFY(window->frameGeometry().contains(card->frameGeometry()));
    QVERIFY(card->y() >= window->y() + window->height() / 2);
    QTRY_VERIFY(stackedAbove(card, window));
    // A card put up for something else (the next upload) goes to its own place and stays there.
    controller->shareImage(image);
    QCOMPARE(card->look(), ui::BusyCard::Look::Busy);
    // Read after the new upload has claimed the card, so it is the card's own place and no longer
    // the one on the window.
    const QPoint noticeAt = card->pos();
    window->move(screen.left() + 40, screen.top() + 30);
    // Wait until the move has really happened; otherwise the next check would pass merely because
    // nothing had moved yet.
    QTRY_COMPARE(window->pos(), QPoint(screen.left() + 40, screen.top() + 30));
    QCOMPARE(card->pos(), noticeAt);
  }

  // Follows one upload through the card and the tray. Signals are emitted directly on m_cloud, so
  // each check can follow its cause without waiting.
  void uploadShowsProgressThenTheLink()
  {
    auto controller = make();
    QImage image(10, 10, QImage::Format_ARGB32);
    image.fill(Qt::red);
    controller->shareImage(image);
    ui::BusyCard* card = controller->ensureUploadCard();
    QVERIFY(card->isVisible());
    QCOMPARE(card->look(), ui::BusyCard::Look::Busy);
    QVERIFY(card->isCancelable());
    emit m_cloud->progress(0.456);
    QCOMPARE(card->progress(), 0.456);
    QCOMPARE(controller->trayUploadProgress(), 0.456);
    // Clicks where the card draws its cancel box, so the test covers the hit area as well as the
    // path to cancel().
    QTest::mouseClick(card, Qt::LeftButton, {}, card->cancelBox().center());
    QVERIFY(m_cloud->cancelled);
    // The cancel above only set a flag, so the upload can still end well, as when the last byte
    // was sent before the cancel arrived. The card must then show the link.
    m_cloud->finish(true, {}, QStringLiteral("https://x.test/s/abc"));
    QCOMPARE(card->look(), ui::BusyCard::Look::Link);
    QCOMPARE(card->title(), QStringLiteral("上传完成"));
    QCOMPARE(card->detail(), QStringLiteral("https://x.test/s/abc"));
    QVERIFY(controller->trayUploadDone());
    // The tray's "done" mark goes away by itself, and four seconds are allowed for it. Afterwards
    // -1.0 means that no upload is shown, which 0.0 would not, since a fresh upload starts there.
    QTRY_VERIFY_WITH_TIMEOUT(!controller->trayUploadDone(), 4000);
    QCOMPARE(controller->trayUploadProgress(), -1.0);
  }

  // A request refused because an upload runs is told in the tray and the log; the running
  // upload keeps its card, progress and cancel, and its files.
  void refusalLeavesTheRunningUploadAlone_data()
  {
    QTest::addColumn<QString>("road");
    QTest::newRow("file") << "file";
    QTest::newRow("history records") << "records";
    QTest::newRow("image") << "image";
  }
  // Starts one upload, then asks for a second by each road in turn. ManualCloud or the controller
  // refuses the second, and the card must still show the first one's state, progress 0.25
  // included.
  void refusalLeavesTheRunningUploadAlone()
  {
    QFETCH(QString, road);
    auto controller = make();
    const QString first = makeFile("first.pdf");
    const QString second = makeFile("second.pdf");
    // `true` marks the file as temporary: the controller deletes it once its upload has ended or
    // been refused.
    controller->shareFile(first, true);
    QVERIFY(m_cloud->running);
    ui::BusyCard* card = controller->ensureUploadCard();
    emit m_cloud->progress(0.25);
    // Each road must log the refusal; QtTest fails the row if the warning is missing.
    QTest::ignoreMessage(QtWarningMsg, "云分享失败：busy");
    if (road == "file") {
      controller->shareFile(second, true);
      QVERIFY(!QFile::exists(second));  // the refused temporary file goes
    } else if (road == "records") {
      controller->shareHistoryRecords({addImage(Qt::red)});
    } else {
      QImage image(6, 6, QImage::Format_RGB32);
      image.fill(Qt::blue);
      controller->shareImage(image);
    }
    QVERIFY(card->isVisible());
    QCOMPARE(card->look(), ui::BusyCard::Look::Busy);
    QVERIFY(card->isCancelable());
    QCOMPARE(card->progress(), 0.25);
    QVERIFY(QFile::exists(first));  // the running one stays until its upload ends
    m_cloud->finish(false, QStringLiteral("network"));
    // A temporary file goes after a failed upload too, not only after a successful one.
    QVERIFY(!QFile::exists(first));
    QCOMPARE(card->look(), ui::BusyCard::Look::Error);
    QCOMPARE(card->detail(), cloud::shareErrorText(QStringLiteral("network"), 0));
    QCOMPARE(controller->trayUploadProgress(), -1.0);
  }

  // A save says so on the status card with the file's path, unless an upload owns the card.
  void savedFileIsShownOnTheCard_data()
  {
    QTest::addColumn<bool>("uploading");
    QTest::newRow("idle") << false;
    QTest::newRow("upload running") << true;
  }
  void savedFileIsShownOnTheCard()
  {
    QFETCH(bool, uploading);
    SettingsConfig c = m_store->config();
    c.saveToSpecifiedPath = true;
    // The data tag gives each row its own folder, "saved idle" and "saved upload running", so
    // exactly one file is expected there.
    c.savePath = m_dir.filePath(QStringLiteral("saved ") + QTest::currentDataTag());
    c.imageFormat = QStringLiteral("png");
    m_store->update(c);
    // QCOMPARE and QVERIFY leave the function when they fail, so the setting is put back by a
    // guard. Otherwise later tests would save to this folder as well.
    auto restore = qScopeGuard([this] {
      SettingsConfig back = m_store->config();
      back.saveToSpecifiedPath = false;
      m_store->update(back);
    });
    auto controller = make();
    ui::BusyCard* card = controller->ensureUploadCard();
    if (uploading) {
      controller->shareFile(makeFile("running.pdf"));
      // Gives the card a value to keep: if the save took the card over, 0.5 would be lost.
      emit m_cloud->progress(0.5);
    }
    QImage image(17, 9, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    controller->saveImage(image, {}, false, nullptr);
    const QStringList written = QDir(c.savePath).entryList(QDir::Files);
    QCOMPARE(written.size(), 1);
    const QString path = QDir(c.savePath).filePath(written.first());
    QVERIFY(card->isVisible());
    if (uploading) {
      QCOMPARE(card->look(), ui::BusyCard::Look::Busy);
      QVERIFY(card->isCancelable());
      QCOMPARE(card->progress(), 0.5);
      // The saved path is remembered only together with the notice that shows it, so it stays
      // empty while the upload owns the card.
      QVERIFY(controller->lastSavedPath().isEmpty());
      return;
    }
    QCOMPARE(card->look(), ui::BusyCard::Look::Notice);
    QCOMPARE(card->title(), QStringLiteral("已保存"));
    QCOMPARE(card->detail(), QDir::toNativeSeparators(path));
    QVERIFY(!card->isCancelable());
    QVERIFY(!card->hasLinkActions());
    QCOMPARE(controller->lastSavedPath(), path);
    // Optional: with the variable set, the card is also saved as a picture for looking at. No
    // check depends on it.
    const QString shots = qEnvironmentVariable("DRAVIK_SHELL_SHOTS");
    if (!shots.isEmpty()) card->grab().save(shots + "/saved-card.png");
  }

  // With the tray the cloud list is read 8 s after start and then every five minutes; without
  // it (a command-line run) the list is never read on a timer.
  void cloudListIsReadSoonAfterStart()
  {
    SettingsConfig c = m_store->config();
    // Marks the welcome for this version as already shown, so start() has no reason to bring it
    // up.
    c.welcomeShownVersion = appVersion();
    m_store->update(c);
    auto quiet = make();
    // The second make() below points m_cloud at the tray controller's service, so the first
    // pointer is kept here.
    ManualCloud* quietCloud = m_cloud;
    auto tray = make(true);
    QElapsedTimer clock;
    clock.start();
    quiet->start();
    tray->start();
    QCOMPARE(m_cloud->refreshes, 0);
    // The limit of 15 s leaves room beyond the expected 8 s; the elapsed time is checked next, so
    // reading the list too early fails as well.
    QTRY_COMPARE_WITH_TIMEOUT(m_cloud->refreshes, 1, 15000);
    // A coarse timer may fire up to 5 % early.
    QVERIFY2(clock.elapsed() >= 7600, qPrintable(QString::number(clock.elapsed())));
    // Both controllers were started together, so the quiet one has had the same time to read the
    // list.
    QCOMPARE(quietCloud->refreshes, 0);
    // Finds the repeating read without waiting five minutes for it. It relies on the timer being a
    // direct child of the controller, active, with an interval of exactly 300000 ms.
    const auto periodic = [](QObject* controller) {
      for (QTimer* timer :
           controller->findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly))
        if (timer->isActive() && timer->interval() == 5 * 60 * 1000) return true;
      return false;
    };
    QVERIFY(periodic(tray.get()));
    QVERIFY(!periodic(quiet.get()));
  }

  // Before a file is uploaded, its content hash is compared with what the given record knows. The
  // test covers both outcomes that need no service: a live link with the same hash, and a stored
  // permanent error with the same hash.
  void liveLinkOfTheSameContentIsHandedOutAgain()
  {
    auto controller = make();
    const QString path = makeFile("clip.pdf");
    CaptureHistory history(m_dir.filePath("history"));
    HistoryRecord record;
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::gray);
    record = history.addCapture(record, image, image);
    QVERIFY(!record.uuid.isEmpty());
    history.updateByUuid(record.uuid, [&](HistoryRecord& r) {
      HistoryUpload upload;
      upload.objectId = QStringLiteral("o1");
      upload.shareUrl = QStringLiteral("https://x.test/s/live");
      // Computed from the very file that is shared below; with another hash the controller would
      // have to upload.
      upload.contentHash = fileContentHash(path);
      upload.createdAt = QDateTime::currentMSecsSinceEpoch();
      r.upsertUpload(upload);
    });
    // `false` keeps the file after the share, since it is needed a second time; the uuid tells the
    // controller in which record to look.
    controller->shareFile(path, false, record.uuid);
    QVERIFY(m_cloud->paths.isEmpty());  // no new upload
    ui::BusyCard* card = controller->ensureUploadCard();
    QCOMPARE(card->detail(), QStringLiteral("https://x.test/s/live"));
    QVERIFY(card->hasLinkActions());
    // A permanent refusal of that content is reported without trying again.
    history.updateByUuid(record.uuid, [&](HistoryRecord& r) {
      // The live link has to go first, or it would be handed out again and the stored error would
      // not be reached.
      r.removeUpload(QStringLiteral("o1"));
      r.uploadError = QStringLiteral("file_too_large");
      r.uploadErrorHash = fileContentHash(path);
    });
    controller->shareFile(path, false, record.uuid);
    QVERIFY(m_cloud->paths.isEmpty());
    QCOMPARE(card->detail(), cloud::shareErrorText(QStringLiteral("file_too_large"), 0));
  }

  void videoShareExportsThenUploadsTheFile()
  {
    const QString clip = m_dir.filePath("clip.mp4");
    // Generates one second of test picture, so no video file has to be kept with the tests. Any
    // exit code but 0 ends the test here.
    QCOMPARE(QProcess::execute("ffmpeg", {"-v", "error", "-y", "-f", "lavfi", "-i",
                                          "testsrc=size=320x240:rate=15", "-t", "1", "-pix_fmt",
                                          "yuv420p", clip}),
             0);
    auto controller = make();
    // A QPointer turns null if the window is deleted, so it cannot be left pointing at a dead
    // object.
    QPointer<ui::VideoEditWindow> window = controller->prepareVideoWindow();
    QVERIFY(window->loadVideo(clip, {}, {}, {}));
    const QString target = m_dir.filePath("shared.mp4");
    // Answers the save dialog with `target` at once, since a real dialog would wait for a person.
    // The hook refers to a local variable, so it is cleared after the export.
    ui::dialogs::setFileDialogHook([&](const platform::FileDialogRequest&) {
      return std::optional<QList<QString>>(QList<QString>{target});
    });
    window->exportForShare();
    // The export takes time and runs on with the event loop; the upload request is the sign that
    // it is complete.
    QTRY_COMPARE_WITH_TIMEOUT(m_cloud->paths.size(), 1, 60000);
    ui::dialogs::setFileDialogHook({});
    // The upload is asked for the exported file, whole, not the source.
    QCOMPARE(m_cloud->paths.first(), target);
    QVERIFY(QFileInfo(target).size() > 0);
    QVERIFY(controller->ensureUploadCard()->isVisible());
    window->close();
  }

  // A cancel arrives as a failed upload with the error "cancelled". Unlike other errors it hides
  // the card, since the user already knows.
  void cancelledUploadShowsNothing()
  {
    auto controller = make();
    controller->shareFile(makeFile("c.pdf"));
    m_cloud->finish(false, QStringLiteral("cancelled"));
    QVERIFY(!controller->ensureUploadCard()->isVisible());
  }

  void batchSharesWhatHasNoLiveLinkAndCopiesAllLinks()
  {
    auto controller = make();
    const HistoryRecord a = addImage(Qt::red);
    const HistoryRecord b = addImage(Qt::green);
    const HistoryRecord c = addImage(Qt::blue);
    // Hashes the picture as the controller renders it for sharing, because that is what is
    // compared, not the stored file.
    const QString hashA = imageContentHash(controller->renderHistoryImage(a));
    controller->shareHistoryRecords({withUpload(a.uuid, "oa", "a", 0, hashA), b, c});
    // The batch takes the records one after another: `a` needs no upload, `b` is running, and `c`
    // waits for it.
    QCOMPARE(m_cloud->images, 1);  // a's live link is handed out again
    // Another request meanwhile is refused without ending the batch.
    controller->shareHistoryRecords({a});
    QCOMPARE(m_cloud->images, 1);
    m_cloud->finish(true, {}, QStringLiteral("https://x.test/s/b"), QStringLiteral("ob"));
    // The upload of `c` starts within finish() for `b`, without a turn of the event loop. It works
    // only because ManualCloud clears `running` first.
    QCOMPARE(m_cloud->images, 2);
    m_cloud->finish(true, {}, QStringLiteral("https://x.test/s/c"), QStringLiteral("oc"));
    ui::BusyCard* card = controller->ensureUploadCard();
    // The count covers all three links, the reused one included.
    QCOMPARE(card->title(), QStringLiteral("3 个文件上传完成"));
    // The links keep the order of the records given, not the order of the uploads, with one link
    // on each line.
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QStringLiteral("https://x.test/s/a\nhttps://x.test/s/b\nhttps://x.test/s/c"));
    QCOMPARE(stored(b.uuid).uploads.size(), 1);
    QCOMPARE(stored(c.uuid).uploads.first().shareUrl, QStringLiteral("https://x.test/s/c"));
  }

  // An expired link leads to a request for a new one on the same object, which saves sending the
  // picture again. Only when the service no longer knows the object is the image uploaded after
  // all.
  void reshareOfAVanishedObjectUploadsTheImageAgain()
  {
    auto controller = make();
    const HistoryRecord a = addImage(Qt::yellow);
    const QString hash = imageContentHash(controller->renderHistoryImage(a));
    // The stored object's link expired: a new link to the same object is asked for.
    const HistoryRecord r = withUpload(a.uuid, "gone", "old", 0, hash, 1000);
    controller->shareHistoryRecords({r});
    QCOMPARE(m_cloud->calls, QStringList{"reshare gone"});
    QCOMPARE(m_cloud->images, 0);
    // One call does two things: it marks the old object as deleted in the history and starts the
    // image upload, so both can be checked right after it.
    m_cloud->finish(false, QStringLiteral("not_found"));
    QCOMPARE(m_cloud->images, 1);
    ui::BusyCard* card = controller->ensureUploadCard();
    QCOMPARE(card->look(), ui::BusyCard::Look::Busy);  // no error shown
    QCOMPARE(stored(a.uuid).findUpload("gone")->state, QStringLiteral("deleted"));
    m_cloud->finish(true, {}, QStringLiteral("https://x.test/s/new"), QStringLiteral("new"));
    QCOMPARE(card->title(), QStringLiteral("上传完成"));
    QVERIFY(stored(a.uuid).findUpload("new"));
  }

  void managementResultsReachTheRightRecord()
  {
    auto controller = make();
    const HistoryRecord a = addImage(Qt::cyan);
    withUpload(a.uuid, "o1", "s1");
    // Read after both writes, so `r` carries the uploads o1 and o2. It is a copy: later changes
    // are visible only through stored().
    const HistoryRecord r = withUpload(a.uuid, "o2", "s2");
    ui::BusyCard* card = controller->ensureUploadCard();

    controller->deleteUpload(r, "o1");
    controller->deleteUpload(r, "o2");  // one deletion at a time: dropped silently
    QCOMPARE(m_cloud->calls, QStringList{"remove o1"});
    // An answer for o2 while o1 is being deleted must neither end the wait nor show a card.
    emit m_cloud->itemRemoved("o2", true, {});  // not the pending one
    QVERIFY(!card->isVisible());
    // An object the service no longer has is as good as deleted, so this failure is reported as
    // success and the record is marked.
    emit m_cloud->itemRemoved("o1", false, QStringLiteral("not_found"));  // already gone: fine
    QCOMPARE(card->title(), QStringLiteral("已从云端删除"));
    QCOMPARE(stored(a.uuid).findUpload("o1")->state, QStringLiteral("deleted"));

    m_cloud->calls.clear();
    // A name of blanks is empty after trimming, and no request is made.
    controller->renameUpload(r, "o2", QStringLiteral("   "));
    QVERIFY(m_cloud->calls.isEmpty());
    // The spaces at both ends are cut before the request: "  Plan B " goes out as "Plan B".
    controller->renameUpload(r, "o2", QStringLiteral("  Plan B "));
    QCOMPARE(m_cloud->calls, QStringList{"rename o2 Plan B"});
    emit m_cloud->itemRenamed("o2", "Plan B", false, QStringLiteral("network"));
    QCOMPARE(card->title(), QStringLiteral("重命名失败"));
    QCOMPARE(card->detail(), cloud::shareErrorText(QStringLiteral("network"), 0));
    // The history takes the new name only when the service confirms it, so after a failure the old
    // one stays.
    QCOMPARE(stored(a.uuid).findUpload("o2")->name, QStringLiteral("o2"));
    controller->renameUpload(r, "o2", QStringLiteral("Plan B"));
    emit m_cloud->itemRenamed("o2", "Plan B", true, {});
    QCOMPARE(card->title(), QStringLiteral("已重命名"));
    QCOMPARE(stored(a.uuid).findUpload("o2")->name, QStringLiteral("Plan B"));

    m_cloud->calls.clear();
    controller->revokeUpload(r, "o2");
    // A link is revoked by its share id, s2, while the controller was given the object id, o2.
    QCOMPARE(m_cloud->calls, QStringList{"revoke s2"});
    emit m_cloud->shareRevoked("s2", false, QStringLiteral("network"));
    QCOMPARE(card->title(), QStringLiteral("操作失败"));
    // An empty state is that of an ordinary upload; a failed revocation must leave it so.
    QVERIFY(stored(a.uuid).findUpload("o2")->state.isEmpty());
    controller->revokeUpload(r, "o2");
    emit m_cloud->shareRevoked("s2", true, {});
    QCOMPARE(card->title(), QStringLiteral("链接已失效"));
    QCOMPARE(stored(a.uuid).findUpload("o2")->state, QStringLiteral("revoked"));

    m_cloud->calls.clear();
    // Removes only the local entry. The one for o1 was kept as "deleted" until now.
    controller->forgetUpload(r, "o1");
    QVERIFY(m_cloud->calls.isEmpty());  // the cloud is not asked
    QVERIFY(!stored(a.uuid).findUpload("o1"));
  }

  // Three uploads meet the service's list. One is old and missing from it, one is recent and
  // missing, and one is listed with changed details. Only the first may be marked deleted, and
  // only if the list is short enough to be complete.
  void cloudListReachesTheHistory()
  {
    auto controller = make();
    const qint64 minute = 60 * 1000;
    // A list of 200 may be cut short, so nothing missing from it counts as gone.
    for (const int size : {199, 200}) {
      const HistoryRecord a = addImage(Qt::magenta);
      withUpload(a.uuid, "old" + QString::number(size), "x", 11 * minute);
      // Five minutes old: a recent upload is spared even when the list lacks it, since the list
      // may have been read before the upload ended. The eleven-minute one is past that grace.
      withUpload(a.uuid, "fresh" + QString::number(size), "y", 5 * minute);
      withUpload(a.uuid, "kept" + QString::number(size), "k" + QString::number(size), 11 * minute);
      cloud::ShareItem kept;
      kept.objectId = "kept" + QString::number(size);
      kept.name = QStringLiteral("Renamed elsewhere");
      kept.shareUrl = "https://x.test/s/k" + QString::number(size);
      kept.shareExpiresAt = QDateTime::fromMSecsSinceEpoch(4102444800000);
      kept.hasPassword = true;
      kept.blockState = QStringLiteral("blocked");
      kept.blockCategories = QStringList{"spam"};
      m_cloud->listed = {kept};
      // Fills the list up to exactly `size` entries, `kept` included, so the two passes fall on
      // either side of the limit: 198 fillers, then 199.
      while (m_cloud->listed.size() < size) {
        cloud::ShareItem other;
        other.objectId = "filler" + QString::number(m_cloud->listed.size());
        m_cloud->listed << other;
      }
      emit m_cloud->itemsChanged();
      const HistoryRecord r = stored(a.uuid);
      // With 199 entries the list is complete and the missing object counts as deleted; with 200
      // it may continue, so the state stays empty.
      QCOMPARE(r.findUpload("old" + QString::number(size))->state,
               size == 199 ? QStringLiteral("deleted") : QString());
      QVERIFY(r.findUpload("fresh" + QString::number(size))->state.isEmpty());
      const HistoryUpload* k = r.findUpload(kept.objectId);
      QCOMPARE(k->block, QStringLiteral("blocked"));
      QCOMPARE(k->blockReasons, QStringList{"spam"});
      QCOMPARE(k->name, QStringLiteral("Renamed elsewhere"));
      QVERIFY(k->hasPassword);
      QCOMPARE(k->shareExpiresAt, qint64(4102444800000));
    }
    // An empty list changes nothing.
    const HistoryRecord b = addImage(Qt::darkRed);
    // Old enough to count as gone, so only the rule for empty lists keeps it.
    withUpload(b.uuid, "lonely", "l", 11 * minute);
    m_cloud->listed.clear();
    emit m_cloud->itemsChanged();
    QVERIFY(stored(b.uuid).findUpload("lonely")->state.isEmpty());
  }

  void takedownsAreAnnouncedOnce()
  {
    auto controller = make();
    const HistoryRecord a = addImage(Qt::darkBlue);
    withUpload(a.uuid, "t1", "t1");
    // t1 belongs to a stored record and t2 to none; both are announced, but only t1 has an entry
    // to mark.
    m_cloud->takedowns = {{"t1", "one.png", {"A", "B"}, 1700000000000},
                          {"t2", "two.png", {"B", "C"}, 1700000000000}};
    QSignalSpy announced(controller.get(), &AppController::takedownAnnounced);
    emit m_cloud->itemsChanged();
    // Two notices in one list make one announcement with both names.
    QCOMPARE(announced.size(), 1);
    QCOMPARE(announced.first().first().toStringList(), (QStringList{"one.png", "two.png"}));
    ui::BusyCard* card = controller->ensureUploadCard();
    QCOMPARE(card->title(), QStringLiteral("分享链接已被下架"));
    // The reasons are merged without repeats: {A, B} and {B, C} become A, B, C.
    QCOMPARE(card->detail(), QStringLiteral("2 个文件未通过自动安全检查，链接已失效。\nA、B、C"));
    const HistoryUpload* upload = stored(a.uuid).findUpload("t1");
    QCOMPARE(upload->block, QStringLiteral("removed"));
    QCOMPARE(upload->blockReasons, (QStringList{"A", "B"}));
    // The same notices come again with the next read of the list and must not be announced a
    // second time.
    emit m_cloud->itemsChanged();
    QCOMPARE(announced.size(), 1);
  }

  // The guide's PDF is written on a thread of its own while the card shows the work; other
  // uploads wait, and a cancel stops it before anything is sent.
  void guidePdfIsWrittenBesideTheGuiThread()
  {
    auto controller = make();
    QImage image(731, 501, QImage::Format_RGB32);
    image.fill(QColor(90, 60, 30));
    const HistoryRecord guide = makeGuide("thread-guide", image);
    QVERIFY(!guide.mediaPath.isEmpty());
    // The temporary PDF is made in the cache folder under a name starting with "guide-share-", so
    // listing that pattern shows whether one was left behind.
    const QDir cache(QStandardPaths::writableLocation(QStandardPaths::CacheLocation));
    ui::BusyCard* card = controller->ensureUploadCard();
    // The first pass lets the PDF finish and go up; the second cancels while it is being written.
    for (const bool cancel : {false, true}) {
      controller->shareHistoryRecords({guide});
      QVERIFY(m_cloud->paths.isEmpty());  // nothing is written before the event loop runs on
      QVERIFY(card->isVisible());
      QCOMPARE(card->look(), ui::BusyCard::Look::Busy);
      QVERIFY(card->isCancelable());
      QCOMPARE(card->title(), QStringLiteral("正在生成 PDF…"));
      QImage other(4, 4, QImage::Format_RGB32);
      other.fill(Qt::green);
      controller->shareImage(other);
      // ManualCloud counts refused requests too, so 0 means that the controller refused this one
      // itself: the service is still idle while the PDF is made.
      QCOMPARE(m_cloud->images, 0);
      QCOMPARE(card->look(), ui::BusyCard::Look::Busy);
      if (cancel) {
        QTest::mouseClick(card, Qt::LeftButton, {}, card->cancelBox().center());
        QTRY_VERIFY(!card->isVisible());
        QVERIFY(m_cloud->paths.isEmpty());
        // The cancel concerns the writing of the PDF; the service has no upload yet and must not
        // be asked to stop one.
        QVERIFY(!m_cloud->cancelled);
        QVERIFY(cache.entryList({"guide-share-*.pdf"}).isEmpty());
        continue;
      }
      QTRY_COMPARE(m_cloud->paths.size(), 1);
      QFile pdf(m_cloud->paths.first());
      QVERIFY(pdf.open(QIODevice::ReadOnly));
      // Checks the PDF signature, so the file handed to the service was really written and is not
      // an empty placeholder.
      QVERIFY(pdf.read(5) == "%PDF-");
      m_cloud->finish(true, {}, QStringLiteral("https://x.test/s/g"), QStringLiteral("g"));
      QVERIFY(!QFile::exists(m_cloud->paths.first()));
      // The next pass starts by checking that no path was recorded, so this one's has to go.
      m_cloud->paths.clear();
    }
    // A controller that goes while the PDF is written waits for it and leaves no file.
    controller->shareHistoryRecords({guide});
    // Destroying the controller blocks until the writing thread has ended. From here on m_cloud
    // points to nothing usable.
    controller.reset();
    QVERIFY(cache.entryList({"guide-share-*.pdf"}).isEmpty());
  }

  // The shell with the real account and cloud services against the reference service.
  void historyLinksAreManagedOnTheService()
  {
    // Declared before the shell, so the service still runs while the shell is taken down.
    ServiceFixture service;
    QVERIFY(service.isRunning());
    OnlineShell shell(service, m_store.get(), m_dir.filePath("account.ini"),
                      m_dir.filePath("online-history"));
    QVERIFY(shell.signIn(QStringLiteral("h@example.com")));
    AppController& controller = *shell.controller;
    CloudService* online = shell.online;

    QImage image(32, 20, QImage::Format_RGB32);
    image.fill(QColor(30, 60, 90));
    CaptureHistory history(m_dir.filePath("online-history"));
    const HistoryRecord record = history.addCapture(HistoryRecord(), image, image);

    // A guide shares as one PDF.
    const HistoryRecord guide = makeGuide("guide", image);
    QVERIFY(!guide.mediaPath.isEmpty());

    QSignalSpy finished(online, &cloud::ICloudService::uploadFinished);
    // The picture comes first and the guide second, and the copied links keep that order: the last
    // one is the PDF's.
    controller.shareHistoryRecords({record, guide});
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 2, 30000);
    const QStringList links = QGuiApplication::clipboard()->text().split('\n');
    QCOMPARE(links.size(), 2);
    const auto pdf = service.request("GET", "/s/" + fileNameFromUrl(links.at(1)) + "/raw");
    QCOMPARE(pdf.status, 200);
    QVERIFY(pdf.body.startsWith("%PDF"));
    QVERIFY(QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation))
                .entryList({"guide-share-*.pdf"})
                .isEmpty());  // the temporary PDF is gone

    // Read again from disk: `record` is the copy from before the share and holds no upload.
    HistoryRecord shared = stored(record.uuid, "online-history");
    QCOMPARE(shared.uploads.size(), 1);
    const HistoryUpload upload = shared.uploads.first();
    QCOMPARE(upload.shareUrl, links.first());

    // Each change is requested, confirmed by the service and then written to the history, so the
    // checks poll the stored record instead of looking once.
    controller.renameUpload(shared, upload.objectId, QStringLiteral(" Quarterly "));
    QTRY_COMPARE_WITH_TIMEOUT(stored(record.uuid, "online-history").uploads.first().name,
                              QStringLiteral("Quarterly"), 10000);
    // `shared` still holds the old name, which does no harm, as the calls find the upload by its
    // object id.
    controller.revokeUpload(shared, upload.objectId);
    QTRY_COMPARE_WITH_TIMEOUT(stored(record.uuid, "online-history").uploads.first().state,
                              QStringLiteral("revoked"), 10000);
    // Asks the service itself, because the state in the history alone would not prove that the
    // link has stopped working.
    QVERIFY(service.request("GET", "/s/" + upload.shareId() + "/raw").status != 200);
    controller.deleteUpload(shared, upload.objectId);
    QTRY_COMPARE_WITH_TIMEOUT(stored(record.uuid, "online-history").uploads.first().state,
                              QStringLiteral("deleted"), 10000);
    online->refreshItems();
    // Two objects went up and one was deleted, so one is left.
    QTRY_COMPARE_WITH_TIMEOUT(online->items().size(), 1, 10000);  // the guide's PDF stays
    // The file name comes from the guide's title, "Backup", with the suffix added.
    QCOMPARE(online->items().first().name, QStringLiteral("Backup.pdf"));
  }

  // A recording too large for one request goes in parts, with its preview frames, and the
  // link serves the very same bytes.
  void largeVideoGoesInPartsWithFrames()
  {
    const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    if (ffmpeg.isEmpty()) QSKIP("needs ffmpeg");
    ServiceFixture service;
    QVERIFY(service.isRunning());
    OnlineShell shell(service, m_store.get(), m_dir.filePath("video-account.ini"),
                      m_dir.filePath("video-history"));
    QVERIFY(shell.signIn(QStringLiteral("v@example.com")));
    // Two seconds of video, then a 60 MiB "free" box: players skip it, the upload cannot.
    const QString path = m_dir.filePath("large.mp4");
    int code = -1;
    testkit::runProgram(ffmpeg,
                        {"-v", "error", "-y", "-f", "lavfi", "-i", "testsrc2=size=320x240:rate=25",
                         "-t", "2", "-pix_fmt", "yuv420p", path},
                        &code, 60000);
    QCOMPARE(code, 0);
    {
      // The block around this closes the file, so all bytes are written before its size is checked
      // and the upload begins.
      QFile file(path);
      QVERIFY(file.open(QIODevice::Append));
      // The size of an MP4 box counts its own 8-byte header. 60 << 20 is 62914560, or 0x03C00000,
      // which is stored with the highest byte first as 03 C0 00 00, followed by the type "free".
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
      // Starts at 8 for the header already written. Full blocks of 1 MiB follow, and the last is
      // cut to 1 MiB less 8 bytes, so the box ends exactly at its stated size.
      for (quint32 written = 8; written < padding; written += quint32(zeros.size()))
        file.write(zeros.constData(), std::min<qint64>(zeros.size(), padding - written));
    }
    QVERIFY(QFileInfo(path).size() > (60 << 20));
    QSignalSpy finished(shell.online, &cloud::ICloudService::uploadFinished);
    shell.controller->shareFile(path);
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 120000);
    const auto result = finished.first().first().value<cloud::UploadResult>();
    QVERIFY2(result.ok, qPrintable(result.error));
    // 25 MiB parts: three of them; eight preview frames kept beside the object.
    const QByteArray log = service.requestLog();
    // The request log is searched by the object's own path, so uploads of other objects would not
    // be counted.
    const QByteArray partPath = "PUT /v1/objects/" + result.objectId.toLatin1() + "/parts/";
    // A little over 60 MiB is cut into 25 + 25 + the remaining 10 or so.
    QCOMPARE(log.count(partPath), 3);
    QVERIFY(log.contains(partPath + "3 200"));
    int frames = 0, parts = 0;
    // Looks into the service's data folder, since no request tells which preview frames and parts
    // are kept there.
    for (QDirIterator it(service.dataDir(), QDir::Files, QDirIterator::Subdirectories);
         it.hasNext();) {
      const QString file = it.next();
      if (file.contains("/frames/" + result.objectId + "/")) ++frames;
      if (file.contains("/parts/" + result.objectId + "/")) ++parts;
    }
    QCOMPARE(frames, 8);
    QCOMPARE(parts, 0);  // joined and removed
    const QString shareId = fileNameFromUrl(result.url);
    const auto raw =
        service.request("GET", "/s/" + shareId + "/raw", {}, {}, {{"Range", "bytes=0-1023"}});
    // 206 is the answer for a partial body. The range includes both ends, so bytes 0 to 1023 are
    // 1024 bytes.
    QCOMPARE(raw.status, 206);
    QFile source(path);
    QVERIFY(source.open(QIODevice::ReadOnly));
    QCOMPARE(raw.body, source.read(1024));
    // The source is hashed by an outside program in its own process, and the 64 hex digits at the
    // start of its output are compared; the file name follows them.
    QProcess sha;
    sha.start("sha256sum", {path});
    QVERIFY(sha.waitForFinished(60000));
    const QByteArray whole = service.request("GET", "/s/" + shareId + "/raw").body;
    QCOMPARE(QCryptographicHash::hash(whole, QCryptographicHash::Sha256).toHex(),
             sha.readAllStandardOutput().left(64));
  }

  // Feedback from the shell's window: the screenshots arrive at the service as pictures.
  void feedbackArrivesWithItsScreenshots()
  {
    ServiceFixture service;
    QVERIFY(service.isRunning());
    // The shell's own client reads the service address when it is made.
    qputenv("DRAVIK_API_BASE", service.base().toLatin1());
    OnlineShell shell(service, m_store.get(), m_dir.filePath("feedback-account.ini"),
                      m_dir.filePath("feedback-history"));
    // Only the shell made above should see the variable; tests that run later must not inherit it.
    qunsetenv("DRAVIK_API_BASE");
    QVERIFY(shell.signIn(QStringLiteral("f@example.com")));
    shell.controller->showFeedback();
    ui::FeedbackDialog* dialog = nullptr;
    // The dialog is not handed out by the controller, so it is picked from the visible top-level
    // windows by its type.
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* d = qobject_cast<ui::FeedbackDialog*>(w); d && d->isVisible()) dialog = d;
    QVERIFY(dialog);
    // Two pictures of different size and pixel format, so each can be recognised by its
    // measurements once it has arrived.
    QImage first(640, 400, QImage::Format_RGB32);
    first.fill(QColor(20, 120, 220));
    QImage second(300, 500, QImage::Format_ARGB32);
    second.fill(QColor(240, 200, 40));
    QVERIFY(dialog->addImage(ui::FeedbackDialog::attachmentFromImage(first, "one.png")));
    QVERIFY(dialog->addImage(ui::FeedbackDialog::attachmentFromImage(second, "two.png")));
    // The input field and the button are found by object name; renaming them in the dialog breaks
    // this test.
    dialog->findChild<QPlainTextEdit*>("feedbackMessage")->setPlainText("The pin flickers.");
    dialog->findChild<QPushButton*>("feedbackSend")->click();
    QTRY_VERIFY_WITH_TIMEOUT(dialog->isDone(), 20000);
    QStringList files;
    for (QDirIterator it(service.dataDir(), QDir::Files, QDirIterator::Subdirectories);
         it.hasNext();) {
      const QString file = it.next();
      if (file.contains("/feedback/")) files << file;
    }
    QCOMPARE(files.size(), 2);
    QStringList sizes;
    for (const QString& file : files) {
      int code = -1;
      // An outside program reads the width and height, which works only if the stored file is a
      // whole, readable picture.
      const QByteArray out =
          testkit::runProgram("identify", {"-format", "%wx%h", file}, &code, 20000);
      QCOMPARE(code, 0);
      sizes << QString::fromLatin1(out).trimmed();
    }
    // The order in which a folder is listed is not fixed, so the sizes are sorted as text before
    // they are compared.
    sizes.sort();
    QCOMPARE(sizes, (QStringList{"300x500", "640x400"}));
    dialog->close();
  }
};

// Creates the application object the widgets need and runs the private slots as tests. The moc
// include after it is required because a Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestAppCloud)
#include "tst_appcloud.moc"
