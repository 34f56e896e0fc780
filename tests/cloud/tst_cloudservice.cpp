/*
 * Drives the cloud service through whole uploads, shares and list refreshes against two fakes,
 * without a network. The fake account hands out its token within the call, and the fake api keeps
 * each request with its callback until the test answers it, so a test steps by hand through
 * create, content or parts, frames, complete and share, with no event loop. Answering one request
 * lets the service send the next, which the test then looks up by operation name, while signal
 * spies collect the outcome. Wherever a service is built, the fakes it points to are declared
 * first and so outlive it.
 */
#include "account/iaccountservice.h"
#include "cloud/cloudservice.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace dravik;
using cloud::UploadResult;
using net::CloudReply;

namespace {

class FakeAccount : public account::IAccountService {
 public:
  bool isSignedIn() const override { return signedIn; }
  QString email() const override { return {}; }
  void requestCode(const QString&) override {}
  void verifyCode(const QString&, const QString&) override {}
  void signOut() override {}
  void refresh() override {}
  void deleteAccount() override {}
  // Calls back before returning, so the next request is already recorded when a service call comes
  // back to the test. It looks at tokenError alone and would hand out "tok" even with signedIn
  // false; being signed out shows only through isSignedIn().
  void accessToken(TokenCallback callback) override
  {
    if (tokenError.isEmpty())
      callback(true, "tok", {});
    else
      callback(false, {}, tokenError);
  }
  bool signedIn = true;
  QString tokenError;
};

// Plays the server by leaving requests open. Only content and part uploads return a canceller; the
// other operations go through add() and can't be aborted once sent.
class FakeCloudApi : public net::ICloudApi {
 public:
  // One recorded request. number holds whatever integer the operation has: part number, frame
  // index, days of a share, or the count of completed parts. done is empty once the request has
  // been answered.
  struct Call {
    QString op;
    QString id;
    int number = 0;
    QByteArray bytes;
    qint64 size = 0;
    Callback done;
    Progress progress;
    bool cancelled = false;
  };
  void createObject(const QByteArray&, const QString& name, const QString& type, qint64 size,
                    Callback done) override
  {
    // No object id exists yet, so the id field carries "name|type" and a test can check both with
    // one endsWith().
    add("create", name + "|" + type, 0, {}, size, done);
  }
  Canceller putContent(const QByteArray&, const QString& id, QIODevice* device, qint64 size,
                       Progress progress, Callback done) override
  {
    // The device is read at once, so bytes is what the file held when the request was made, while
    // size is the length the service announced.
    return addRaw({"content", id, 0, device->readAll(), size, done, progress});
  }
  Canceller putPart(const QByteArray&, const QString& id, int n, QIODevice* device, qint64 size,
                    Progress progress, Callback done) override
  {
    return addRaw({"part", id, n, device->readAll(), size, done, progress});
  }
  void complete(const QByteArray&, const QString& id, const QList<net::UploadedPart>& parts,
                Callback done) override
  {
    // Flattens the parts to text such as "1e1,2e2,", so one comparison covers their order and
    // which etag belongs to which number.
    QByteArray etags;
    for (const auto& p : parts) etags += QByteArray::number(p.partNumber) + p.etag.toUtf8() + ",";
    add("complete", id, int(parts.size()), etags, 0, done);
  }
  void createShare(const QByteArray&, const QString& id, int days, const QString&,
                   Callback done) override
  {
    add("share", id, days, {}, 0, done);
  }
  void listObjects(const QByteArray&, Callback done) override { add("list", {}, 0, {}, 0, done); }
  void updateShare(const QByteArray&, const QString& id, const cloud::ShareUpdate&,
                   Callback done) override
  {
    add("updateShare", id, 0, {}, 0, done);
  }
  void renameObject(const QByteArray&, const QString& id, const QString&, Callback done) override
  {
    add("rename", id, 0, {}, 0, done);
  }
  void putFrame(const QByteArray&, const QString& id, int index, const QByteArray& jpeg,
                Callback done) override
  {
    add("frame", id, index, jpeg, 0, done);
  }
  void deleteObject(const QByteArray&, const QString& id, Callback done) override
  {
    add("delete", id, 0, {}, 0, done);
  }
  void deleteShare(const QByteArray&, const QString& id, Callback done) override
  {
    add("deleteShare", id, 0, {}, 0, done);
  }

  void add(const QString& op, const QString& id, int number, const QByteArray& bytes,
           qint64 size, Callback done)
  {
    Call c;
    c.op = op;
    c.id = id;
    c.number = number;
    c.bytes = bytes;
    c.size = size;
    c.done = std::move(done);
    calls.append(c);
  }
  Canceller addRaw(Call c)
  {
    calls.append(c);
    // The canceller keeps an index rather than a pointer, since a later append may move the
    // elements; calls are never removed, so the index stays right. It only sets a flag and doesn't
    // run done, so the test has to deliver the aborted reply itself.
    const int index = calls.size() - 1;
    return [this, index] { calls[index].cancelled = true; };
  }
  QStringList ops() const
  {
    QStringList out;
    for (const Call& c : calls) out << c.op;
    return out;
  }
  // Searches backwards, so with repeated parts or frames the newest one is found. The reference
  // holds only until the next append to calls.
  Call& last(const QString& op)
  {
    for (int i = calls.size() - 1; i >= 0; --i)
      if (calls[i].op == op) return calls[i];
    // With no match the caller gets a shared empty Call, whose missing done makes answer() report
    // that no request is open.
    static Call none;
    return none;
  }
  void answer(const QString& op, CloudReply reply)
  {
    Call& c = last(op);
    // QVERIFY2 returns from the function it stands in, here this helper, so the test is marked as
    // failed but carries on after the call.
    QVERIFY2(c.done, qPrintable("no open request " + op));
    // The callback is taken out before it runs, because it may send the next request and append to
    // calls, which can leave c dangling. This also lets a request be answered only once.
    auto done = std::exchange(c.done, {});
    done(reply);
  }
  QList<Call> calls;
  bool configured = true;
  bool isConfigured() const override { return configured; }
};

CloudReply ok(std::function<void(CloudReply&)> fill = {})
{
  CloudReply r;
  r.ok = true;
  r.status = 200;
  if (fill) fill(r);
  return r;
}

CloudReply failed(const QString& word)
{
  CloudReply r;
  r.error = word;
  return r;
}

}  // namespace

// Qt Test runs the private slots as tests and uses the one ending in _data to fill the table of
// its namesake. makeFile() stays outside the slots section so that it isn't run as a test. The
// temporary directory is shared by the tests and removed with this object.
class TestCloudService : public QObject {
  Q_OBJECT

 private slots:
  void namesAndTypes();
  void multipartCutsPartsInOrder();
  void exactMultipleMakesNoEmptyPart();
  void singleUploadWithFramesThenShare();
  void busyAndNotSignedIn();
  void noServiceIsNamedAsSuch_data();
  void noServiceIsNamedAsSuch();
  void cancelDuringPartDeletesObject();
  void cancelDuringCreateDeletesTheNamedObject();
  void cancelDuringShareHasNoEffect();
  void fileShrunkMidUpload();
  void outlandishPartSizeIsHeldInRange();
  void listAndItemOperations();
  void destroyingAbortsThePut();

 private:
  // The file name depends on the size alone, so a second call with the same size truncates and
  // rewrites the same file. That also undoes the resize in fileShrunkMidUpload() for later tests
  // using 3 MiB.
  QString makeFile(qint64 size)
  {
    const QString path = m_dir.filePath(QStringLiteral("f%1.mp4").arg(size));
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    QByteArray block(1 << 20, 0);
    for (qint64 written = 0; written < size;) {
      const qint64 n = std::min<qint64>(block.size(), size - written);
      // Byte k of the file is k % 251. As 251 doesn't divide 1 MiB, neighbouring blocks differ at
      // equal offsets: the second one starts with 1048576 % 251 = 149.
      for (int i = 0; i < n; ++i) block[i] = char((written + i) % 251);
      f.write(block.constData(), n);
      written += n;
    }
    return path;
  }
  QTemporaryDir m_dir;
};

void TestCloudService::namesAndTypes()
{
  // The suffix is matched without regard to case. An unknown suffix and a missing one both end at
  // the generic type.
  QCOMPARE(CloudService::mimeTypeFor(QStringLiteral("a/b.M4V")), QStringLiteral("video/mp4"));
  QCOMPARE(CloudService::mimeTypeFor(QStringLiteral("a.txt")),
           QStringLiteral("application/octet-stream"));
  QCOMPARE(CloudService::mimeTypeFor(QStringLiteral("noext")),
           QStringLiteral("application/octet-stream"));
  QCOMPARE(CloudService::mimeTypeFor(QStringLiteral("x.JPeG")), QStringLiteral("image/jpeg"));
  // The time has dots between its fields; colons would not be allowed in Windows file names.
  QVERIFY(CloudService::defaultUploadName(QStringLiteral("png"))
              .contains(QRegularExpression(R"(^Dravik \d{4}-\d\d-\d\d \d\d\.\d\d\.\d\d\.png$)")));
  QCOMPARE(CloudService::normalizeError(QStringLiteral("unauthorized")),
           QStringLiteral("session_expired"));
}

void TestCloudService::multipartCutsPartsInOrder()
{
  FakeAccount account;
  FakeCloudApi api;
  CloudService service(&account, &api, {});
  QSignalSpy progress(&service, &CloudService::progress);
  QSignalSpy finished(&service, &CloudService::uploadFinished);
  const qint64 size = 60LL << 20;
  service.uploadFile(makeFile(size), QString());
  // The reply names no part size, so the service uses 25 MiB and cuts 60 MiB into 25 + 25 + 10.
  api.answer("create", ok([](CloudReply& r) {
               r.id = "o";
               r.mode = "multipart";
             }));
  for (int n = 1; n <= 3; ++n) {
    // Parts go out one at a time, each after the answer to the one before. Were they sent
    // together, the newest would already be number 3 on the first pass.
    FakeCloudApi::Call& part = api.last("part");
    QCOMPARE(part.number, n);
    QCOMPARE(part.size, n < 3 ? 25LL << 20 : 10LL << 20);
    // Reports half of the part, so the check below also sees progress values that lie between part
    // borders.
    part.progress(part.size / 2, part.size);
    api.answer("part", ok([n](CloudReply& r) { r.etag = QStringLiteral("e%1").arg(n); }));
  }
  QCOMPARE(api.last("complete").bytes, QByteArray("1e1,2e2,3e3,"));
  api.answer("complete", ok());
  QCOMPARE(api.last("share").number, 7);  // no provider: a week
  api.answer("share", ok([](CloudReply& r) {
               r.id = "s";
               r.url = "https://x/s/s";
             }));
  QCOMPARE(finished.size(), 1);
  const UploadResult result = finished.first().first().value<UploadResult>();
  QVERIFY(result.ok);
  QCOMPARE(result.url, QStringLiteral("https://x/s/s"));
  QCOMPARE(result.size, size);
  // The share lasts seven days; comparing with six leaves room for the time the test itself takes.
  QVERIFY(result.expiresAt > QDateTime::currentMSecsSinceEpoch() + 6 * 86400000LL);
  // Starting at -1 lets a first value of 0.0 pass. Progress may repeat but not fall, and has to
  // end at exactly 1.0.
  double last = -1;
  for (const QList<QVariant>& p : progress) {
    QVERIFY(p.first().toDouble() >= last);
    QVERIFY(p.first().toDouble() <= 1.0);
    last = p.first().toDouble();
  }
  QCOMPARE(last, 1.0);
  QCOMPARE(api.ops().last(), QStringLiteral("list"));  // the list follows a success
  QVERIFY(!service.isBusy());
}

void TestCloudService::exactMultipleMakesNoEmptyPart()
{
  FakeAccount account;
  FakeCloudApi api;
  // A provider that returns 0 is taken at its word and not replaced by the default week; the
  // result then carries expiresAt 0 instead of a time.
  CloudService service(&account, &api, [] { return 0; });
  QSignalSpy finished(&service, &CloudService::uploadFinished);
  // 2 MiB divides evenly into two parts of 1 MiB. A loop that stopped only at a short read would
  // go on to send a third part of zero bytes.
  service.uploadFile(makeFile(2 << 20), QStringLiteral("n"));
  api.answer("create", ok([](CloudReply& r) {
               r.id = "o";
               r.mode = "multipart";
               r.partSize = 1 << 20;
             }));
  api.answer("part", ok([](CloudReply& r) { r.etag = "a"; }));
  api.answer("part", ok([](CloudReply& r) { r.etag = "b"; }));
  QCOMPARE(api.ops().count("part"), 2);
  api.answer("complete", ok());
  QCOMPARE(api.last("share").number, 0);
  api.answer("share", ok([](CloudReply& r) { r.url = "u"; }));
  QCOMPARE(finished.first().first().value<UploadResult>().expiresAt, qint64(0));
}

void TestCloudService::singleUploadWithFramesThenShare()
{
  FakeAccount account;
  FakeCloudApi api;
  CloudService service(&account, &api, [] { return 30; });
  QImage image(8, 8, QImage::Format_RGB32);
  image.fill(Qt::blue);
  service.uploadImage(image, QString());
  QVERIFY(api.last("create").id.endsWith(".png|image/png"));
  api.answer("create", ok([](CloudReply& r) {
               r.id = "o";
               r.mode = "single";
             }));
  // PNG is lossless, so decoding the sent bytes must give back an equal image.
  QVERIFY(QImage::fromData(api.last("content").bytes) == image);
  api.answer("content", ok());
  QCOMPARE(api.ops().count("frame"), 0);  // images carry no frames
  QCOMPARE(api.last("share").number, 30);

  const QString path = makeFile(1000);
  FakeCloudApi api2;
  CloudService video(&account, &api2, {});
  // Frames follow the content one by one, indexed from 0, and the share waits for the last:
  // content, frame 0, frame 1, share.
  video.uploadFile(path, QString(), {"f0", "f1"});
  api2.answer("create", ok([](CloudReply& r) {
                r.id = "v";
                r.mode = "single";
              }));
  api2.answer("content", ok());
  QCOMPARE(api2.last("frame").number, 0);
  api2.answer("frame", ok());
  QCOMPARE(api2.last("frame").bytes, QByteArray("f1"));
  api2.answer("frame", ok());
  QCOMPARE(api2.ops().last(), QStringLiteral("share"));
}

void TestCloudService::busyAndNotSignedIn()
{
  FakeAccount account;
  FakeCloudApi api;
  CloudService service(&account, &api, {});
  QSignalSpy started(&service, &CloudService::uploadStarted);
  QSignalSpy finished(&service, &CloudService::uploadFinished);
  const QString path = makeFile(100);
  // Its create request stays unanswered, which keeps the service busy for the calls that follow.
  service.uploadFile(path, QStringLiteral("first"));
  service.uploadFile(path, QStringLiteral("second"));
  QCOMPARE(finished.size(), 1);
  QCOMPARE(finished.first().first().value<UploadResult>().error, QStringLiteral("busy"));
  // The refused upload finishes under its own name, so a listener can tell it from the one still
  // running.
  QCOMPARE(finished.first().first().value<UploadResult>().name, QStringLiteral("second"));
  QCOMPARE(started.size(), 1);
  QVERIFY(service.isBusy());
  // The busy check comes before the file is looked at: the same missing path gives read_failed on
  // the idle service below.
  service.uploadFile(m_dir.filePath("missing"), QString());
  QCOMPARE(finished.last().first().value<UploadResult>().error, QStringLiteral("busy"));

  FakeCloudApi api2;
  CloudService idle(&account, &api2, {});
  QSignalSpy s2(&idle, &CloudService::uploadStarted);
  QSignalSpy p2(&idle, &CloudService::progress);
  QSignalSpy f2(&idle, &CloudService::uploadFinished);
  idle.uploadFile(m_dir.filePath("missing"), QString());
  QCOMPARE(f2.last().first().value<UploadResult>().error, QStringLiteral("read_failed"));
  // An unreadable file ends before uploadStarted, whereas a missing sign-in is reported after
  // uploadStarted and a progress of 0.
  QCOMPARE(s2.size(), 0);
  account.signedIn = false;
  idle.uploadFile(path, QString());
  QCOMPARE(s2.size(), 1);
  QCOMPARE(p2.first().first().toDouble(), 0.0);
  QCOMPARE(f2.last().first().value<UploadResult>().error, QStringLiteral("not_signed_in"));
  QVERIFY(api2.calls.isEmpty());
}

// Without a signed-in user an upload ends at once; without any service to sign in to, the
// user is told that instead of being sent to sign in.
void TestCloudService::noServiceIsNamedAsSuch_data()
{
  QTest::addColumn<bool>("configured");
  QTest::addColumn<QString>("road");
  QTest::addColumn<QString>("error");
  QTest::newRow("file, no service") << false << "file"
                                    << "not_configured";
  QTest::newRow("image, no service") << false << "image"
                                     << "not_configured";
  QTest::newRow("stored item, no service") << false << "existing"
                                           << "not_configured";
  QTest::newRow("file, signed out") << true << "file"
                                    << "not_signed_in";
  QTest::newRow("stored item, signed out") << true << "existing"
                                           << "not_signed_in";
}

void TestCloudService::noServiceIsNamedAsSuch()
{
  QFETCH(bool, configured);
  QFETCH(QString, road);
  QFETCH(QString, error);
  FakeAccount account;
  // Signed out in every row, so with configured false both errors would apply and the row shows
  // which one wins.
  account.signedIn = false;
  FakeCloudApi api;
  api.configured = configured;
  CloudService service(&account, &api, {});
  QSignalSpy finished(&service, &CloudService::uploadFinished);
  if (road == "file") {
    service.uploadFile(makeFile(100), QString());
  } else if (road == "image") {
    QImage image(17, 9, QImage::Format_RGB32);
    image.fill(Qt::green);
    service.uploadImage(image, QString());
  } else {
    service.shareExisting(QStringLiteral("obj-1"), QStringLiteral("a.png"));
  }
  QCOMPARE(finished.size(), 1);
  QCOMPARE(finished.first().first().value<UploadResult>().error, error);
  QVERIFY(api.calls.isEmpty());
  QVERIFY(!service.isBusy());
}

void TestCloudService::cancelDuringPartDeletesObject()
{
  FakeAccount account;
  FakeCloudApi api;
  CloudService service(&account, &api, {});
  QSignalSpy finished(&service, &CloudService::uploadFinished);
  service.uploadFile(makeFile(3 << 20), QString());
  api.answer("create", ok([](CloudReply& r) {
               r.id = "o";
               r.mode = "multipart";
               r.partSize = 1 << 20;
             }));
  // Part 1 of 3 is in flight and object "o" already exists, so cancelling has two things to undo:
  // the running put and the object.
  service.cancel();
  QVERIFY(api.last("part").cancelled);
  api.answer("part", failed("cancelled"));
  QCOMPARE(finished.last().first().value<UploadResult>().error, QStringLiteral("cancelled"));
  QCOMPARE(api.last("delete").id, QStringLiteral("o"));
}

void TestCloudService::cancelDuringCreateDeletesTheNamedObject()
{
  FakeAccount account;
  FakeCloudApi api;
  CloudService service(&account, &api, {});
  QSignalSpy finished(&service, &CloudService::uploadFinished);
  service.uploadFile(makeFile(100), QString());
  // A create request has no canceller, so it stays open. Only its reply tells the service which id
  // to delete, and no content may be sent after that.
  service.cancel();
  api.answer("create", ok([](CloudReply& r) {
               r.id = "made";
               r.mode = "single";
             }));
  QCOMPARE(finished.last().first().value<UploadResult>().error, QStringLiteral("cancelled"));
  QCOMPARE(api.ops().count("delete"), 1);
  QCOMPARE(api.last("delete").id, QStringLiteral("made"));
  QCOMPARE(api.ops().count("content"), 0);
}

void TestCloudService::cancelDuringShareHasNoEffect()
{
  FakeAccount account;
  FakeCloudApi api;
  CloudService service(&account, &api, {});
  QSignalSpy finished(&service, &CloudService::uploadFinished);
  // Sends the share directly with no create before it, so the object isn't this service's to
  // delete, whether the share succeeds or fails.
  service.shareExisting(QStringLiteral("o"), QStringLiteral("n"));
  service.cancel();
  api.answer("share", ok([](CloudReply& r) { r.url = "u"; }));
  QVERIFY(finished.last().first().value<UploadResult>().ok);
  service.shareExisting(QStringLiteral("o"), QStringLiteral("n"));
  api.answer("share", failed("not_found"));
  QCOMPARE(api.ops().count("delete"), 0);  // never deletes an object it did not create
}

void TestCloudService::fileShrunkMidUpload()
{
  FakeAccount account;
  FakeCloudApi api;
  CloudService service(&account, &api, {});
  QSignalSpy finished(&service, &CloudService::uploadFinished);
  const QString path = makeFile(3 << 20);
  service.uploadFile(path, QString());
  api.answer("create", ok([](CloudReply& r) {
               r.id = "o";
               r.mode = "multipart";
               r.partSize = 1 << 20;
             }));
  // Part 1 was read when create was answered. Now only 10 bytes remain where part 2 expects 1 MiB,
  // so the upload ends with an error instead of sending a short part, and the object is deleted.
  QFile::resize(path, (1 << 20) + 10);
  api.answer("part", ok([](CloudReply& r) { r.etag = "a"; }));
  QCOMPARE(finished.last().first().value<UploadResult>().error, QStringLiteral("read_failed"));
  QCOMPARE(api.last("delete").id, QStringLiteral("o"));
}

void TestCloudService::outlandishPartSizeIsHeldInRange()
{
  FakeAccount account;
  FakeCloudApi api;
  CloudService service(&account, &api, {});
  service.uploadFile(makeFile(3 << 20), QString());
  api.answer("create", ok([](CloudReply& r) {
               r.id = "o";
               r.mode = "multipart";
               // Taken literally, one byte per part would mean 3145728 requests for this file. The
               // service raises the size to 1 MiB; only this lower bound is checked here.
               r.partSize = 1;
             }));
  QCOMPARE(api.last("part").size, qint64(1 << 20));
}

void TestCloudService::listAndItemOperations()
{
  FakeAccount account;
  FakeCloudApi api;
  CloudService service(&account, &api, {});
  QSignalSpy changed(&service, &CloudService::itemsChanged);
  service.refreshItems();
  api.answer("list", ok([](CloudReply& r) {
               r.items.append(cloud::ShareItem());
               r.notices.append(cloud::TakedownNotice{"o", "n", {}, 0});
             }));
  QCOMPARE(service.items().size(), 1);
  QCOMPARE(changed.size(), 1);
  service.refreshItems();
  // A failed refresh keeps the earlier items and emits no itemsChanged, so a network fault doesn't
  // empty the list.
  api.answer("list", failed("network"));
  QCOMPARE(service.items().size(), 1);
  QCOMPARE(changed.size(), 1);

  QSignalSpy revoked(&service, &CloudService::shareRevoked);
  QSignalSpy removed(&service, &CloudService::itemRemoved);
  service.revokeShare(QStringLiteral("s"));
  // The same server word comes out in two ways: revokeShare() reports it as session_expired, while
  // removeItem() passes it on unchanged. The error is argument 2 of both signals.
  api.answer("deleteShare", failed("unauthorized"));
  QCOMPARE(revoked.last().at(2).toString(), QStringLiteral("session_expired"));
  service.removeItem(QStringLiteral("o"));
  api.answer("delete", failed("unauthorized"));
  QCOMPARE(removed.last().at(2).toString(), QStringLiteral("unauthorized"));
  account.tokenError = QString();
  account.signedIn = false;
  // No list reply is given this time: being signed out empties the items at once, while the
  // notices from the first refresh remain.
  service.refreshItems();
  QVERIFY(service.items().isEmpty());
  QCOMPARE(service.notices().size(), 1);
}

void TestCloudService::destroyingAbortsThePut()
{
  FakeAccount account;
  FakeCloudApi api;
  {
    // The inner block destroys the service while its content request is open. The api outlives it,
    // so the cancelled flag can still be read and the stored callback still be run.
    CloudService service(&account, &api, {});
    service.uploadFile(makeFile(100), QString());
    api.answer("create", ok([](CloudReply& r) {
                 r.id = "o";
                 r.mode = "single";
               }));
  }
  QVERIFY(api.last("content").cancelled);
  api.answer("content", failed("cancelled"));  // a late reply finds nothing to act on
}

// A QCoreApplication is enough, as QImage needs no QGuiApplication. The moc file is included below
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestCloudService)
#include "tst_cloudservice.moc"
