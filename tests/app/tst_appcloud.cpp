// The shell's upload road with a substitute cloud service: card looks, tray progress, refusals
// that leave the running upload alone, and temporary files.
#include "account/iaccountservice.h"
#include "app/appcontroller.h"
#include "cloud/busycard.h"
#include "cloud/errortexts.h"
#include "cloud/icloudservice.h"
#include "app/controllerutils.h"
#include "core/settingsstore.h"
#include "history/capturehistory.h"
#include "platform/iglobalhotkey.h"
#include "platform/iscreencapturer.h"
#include "testkit/testkit.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QtTest>

using namespace dravik;

namespace {

class NoCapturer : public platform::IScreenCapturer {
 public:
  int permissionState() override { return 0; }
  void requestPermission() override {}
  void grab(const platform::CaptureOptions&) override {}
};

class NoHotkeys : public platform::IGlobalHotkey {
 public:
  bool registerHotkey(int, const KeyCombo&, QString*) override { return true; }
  void unregisterHotkey(int) override {}
  void unregisterAll() override {}
};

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

// Starts uploads and keeps them running until the test finishes them.
class ManualCloud : public cloud::ICloudService {
 public:
  bool isBusy() const override { return running; }
  void uploadImage(const QImage&, const QString& name) override { start(name); }
  void uploadFile(const QString& path, const QString& name) override
  {
    paths << path;
    start(name);
  }
  using cloud::ICloudService::uploadFile;
  void cancel() override { cancelled = true; }
  QList<cloud::ShareItem> items() const override { return {}; }
  void refreshItems() override {}
  void removeItem(const QString&) override {}

  void start(const QString& name)
  {
    if (running) {
      cloud::UploadResult busy;
      busy.error = QStringLiteral("busy");
      emit uploadFinished(busy);
      return;
    }
    running = true;
    emit uploadStarted(name);
    emit progress(0.0);
  }
  void finish(bool ok, const QString& error, const QString& url = {})
  {
    running = false;
    cloud::UploadResult r;
    r.ok = ok;
    r.error = error;
    r.url = url;
    emit uploadFinished(r);
  }
  bool running = false;
  bool cancelled = false;
  QStringList paths;
};

}  // namespace

class TestAppCloud : public QObject {
  Q_OBJECT

  QTemporaryDir m_dir;
  std::unique_ptr<SettingsStore> m_store;
  ManualCloud* m_cloud = nullptr;

  std::unique_ptr<AppController> make()
  {
    AppServices services;
    services.capturer = std::make_unique<NoCapturer>();
    services.hotkeys = std::make_unique<NoHotkeys>();
    services.trayEnabled = false;
    services.historyDir = m_dir.filePath("history");
    services.accountService = std::make_unique<SignedIn>();
    auto cloud = std::make_unique<ManualCloud>();
    m_cloud = cloud.get();
    services.cloudService = std::move(cloud);
    return std::make_unique<AppController>(m_store.get(), std::move(services));
  }

  QString makeFile(const QString& name)
  {
    const QString path = m_dir.filePath(name);
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write("data");
    return path;
  }

 private Q_SLOTS:
  void initTestCase() { testkit::isolateUserFolders(); }
  void init() { m_store = std::make_unique<SettingsStore>(m_dir.filePath("settings.ini")); }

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
    QTest::mouseClick(card, Qt::LeftButton, {}, card->cancelBox().center());
    QVERIFY(m_cloud->cancelled);
    m_cloud->finish(true, {}, QStringLiteral("https://x.test/s/abc"));
    QCOMPARE(card->look(), ui::BusyCard::Look::Link);
    QCOMPARE(card->title(), QStringLiteral("上传完成"));
    QCOMPARE(card->detail(), QStringLiteral("https://x.test/s/abc"));
    QVERIFY(controller->trayUploadDone());
    QTRY_VERIFY_WITH_TIMEOUT(!controller->trayUploadDone(), 4000);
    QCOMPARE(controller->trayUploadProgress(), -1.0);
  }

  void refusalLeavesTheRunningUploadAlone()
  {
    auto controller = make();
    const QString first = makeFile("first.pdf");
    const QString second = makeFile("second.pdf");
    controller->shareFile(first, true);
    QVERIFY(m_cloud->running);
    controller->shareFile(second, true);
    QVERIFY(!QFile::exists(second));  // the refused temporary file goes
    QVERIFY(QFile::exists(first));    // the running one stays until its upload ends
    ui::BusyCard* card = controller->ensureUploadCard();
    QCOMPARE(card->look(), ui::BusyCard::Look::Error);
    QCOMPARE(card->detail(), cloud::shareErrorText(QStringLiteral("busy"), 0));
    m_cloud->finish(false, QStringLiteral("network"));
    QVERIFY(!QFile::exists(first));
    QCOMPARE(card->detail(), cloud::shareErrorText(QStringLiteral("network"), 0));
    QCOMPARE(controller->trayUploadProgress(), -1.0);
  }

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
      upload.contentHash = fileContentHash(path);
      upload.createdAt = QDateTime::currentMSecsSinceEpoch();
      r.upsertUpload(upload);
    });
    controller->shareFile(path, false, record.uuid);
    QVERIFY(m_cloud->paths.isEmpty());  // no new upload
    ui::BusyCard* card = controller->ensureUploadCard();
    QCOMPARE(card->detail(), QStringLiteral("https://x.test/s/live"));
    QVERIFY(card->hasLinkActions());
    // A permanent refusal of that content is reported without trying again.
    history.updateByUuid(record.uuid, [&](HistoryRecord& r) {
      r.removeUpload(QStringLiteral("o1"));
      r.uploadError = QStringLiteral("file_too_large");
      r.uploadErrorHash = fileContentHash(path);
    });
    controller->shareFile(path, false, record.uuid);
    QVERIFY(m_cloud->paths.isEmpty());
    QCOMPARE(card->detail(), cloud::shareErrorText(QStringLiteral("file_too_large"), 0));
  }

  void cancelledUploadShowsNothing()
  {
    auto controller = make();
    controller->shareFile(makeFile("c.pdf"));
    m_cloud->finish(false, QStringLiteral("cancelled"));
    QVERIFY(!controller->ensureUploadCard()->isVisible());
  }
};

QTEST_MAIN(TestAppCloud)
#include "tst_appcloud.moc"
