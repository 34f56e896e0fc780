/*
 * Checks what an implementation inherits from the cloud service interface when it leaves the
 * optional operations alone. A minimal subclass is called through those defaults, and signal spies
 * catch the answers, which arrive within the call, so no event loop is needed.
 */
#include "cloud/icloudservice.h"

#include <QSignalSpy>
#include <QTest>

using namespace dravik::cloud;

namespace {

class MinimalCloudService : public ICloudService {
 public:
  bool isBusy() const override { return false; }
  void uploadImage(const QImage&, const QString&) override {}
  // Overriding this overload hides the base's three-argument one. The using line below brings it
  // back; without it the call with frames would not compile.
  void uploadFile(const QString& path, const QString& name) override
  {
    lastPath = path;
    lastName = name;
  }
  using ICloudService::uploadFile;
  void cancel() override {}
  QList<ShareItem> items() const override { return {}; }
  void refreshItems() override {}
  void removeItem(const QString&) override {}

  QString lastPath;
  QString lastName;
};

}  // namespace

class TestCloudServiceDefaults : public QObject {
  Q_OBJECT

 private slots:
  void defaultRecords()
  {
    const UploadResult upload;
    QVERIFY(!upload.ok);
    QCOMPARE(upload.expiresAt, qint64(0));
    const ShareUpdateResult update;
    QVERIFY(!update.ok && !update.hasPassword);
    const ShareItem item;
    QVERIFY(!item.createdAt.isValid() && !item.shareExpiresAt.isValid());
    QVERIFY(ShareUpdate().isEmpty());
    // Built only for its construction, which comes before the lookups: by then both record types
    // must be known to the meta-type system by name.
    const MinimalCloudService service;
    QVERIFY(QMetaType::fromName("dravik::cloud::UploadResult").isValid());
    QVERIFY(QMetaType::fromName("dravik::cloud::ShareUpdateResult").isValid());
  }

  void unsupportedOperationsAnswerThroughTheirSignals()
  {
    MinimalCloudService service;
    QSignalSpy revoked(&service, &ICloudService::shareRevoked);
    QSignalSpy renamed(&service, &ICloudService::itemRenamed);
    QSignalSpy updated(&service, &ICloudService::shareUpdated);
    QSignalSpy finished(&service, &ICloudService::uploadFinished);

    service.revokeShare("s1");
    QCOMPARE(revoked.count(), 1);
    // QVariant holds the literals as QString, so this one comparison covers the number, order and
    // values of the signal's arguments.
    QCOMPARE(revoked.at(0), (QVariantList{"s1", false, "not_supported"}));

    service.renameItem("o1", "new name");
    QCOMPARE(renamed.count(), 1);
    QCOMPARE(renamed.at(0), (QVariantList{"o1", "new name", false, "not_supported"}));

    ShareUpdate change;
    change.setExpiry = true;
    change.neverExpires = true;
    service.updateShare("s2", change);
    QCOMPARE(updated.count(), 1);
    const auto update = updated.at(0).at(0).value<ShareUpdateResult>();
    QCOMPARE(update.shareId, QStringLiteral("s2"));
    QCOMPARE(update.error, QStringLiteral("not_supported"));

    service.shareExisting("o2", "shot.png");
    QCOMPARE(finished.count(), 1);
    const auto result = finished.at(0).at(0).value<UploadResult>();
    QVERIFY(!result.ok);
    // Unlike the other defaults, this one answers not_found, through uploadFinished, and echoes
    // the id and name it was given.
    QCOMPARE(result.error, QStringLiteral("not_found"));
    QCOMPARE(result.objectId, QStringLiteral("o2"));
    QCOMPARE(result.name, QStringLiteral("shot.png"));
    QVERIFY(service.notices().isEmpty());
  }

  void previewFramesAreDroppedByDefault()
  {
    MinimalCloudService service;
    // The default drops the frames and forwards path and name to the two-argument overload, which
    // records them. The file need not exist.
    service.uploadFile("/tmp/a.mp4", "a.mp4", QList<QByteArray>{"jpeg"});
    QCOMPARE(service.lastPath, QStringLiteral("/tmp/a.mp4"));
    QCOMPARE(service.lastName, QStringLiteral("a.mp4"));
  }
};

QTEST_GUILESS_MAIN(TestCloudServiceDefaults)
#include "tst_cloudservicedefaults.moc"
