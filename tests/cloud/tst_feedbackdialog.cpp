/*
 * Drives the feedback dialog the way a user would: widgets are found by object name, filled in and
 * clicked, and the drafts that come out are compared with what was typed. The fake service stores
 * each draft with its completion callback, so a test decides when a submission ends and with what
 * result. A run therefore goes fill in, click send, inspect the draft, then call the stored
 * callback and look at the status line. The log reader is passed in as a function, which lets one
 * test use a fixed text and another the real log file. Email checking and image encoding are
 * tested directly through static functions.
 */
#include "cloud/feedbackdialog.h"
#include "core/filelogger.h"
#include "testkit/testkit.h"

#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using dravik::ui::FeedbackDialog;
namespace feedback = dravik::feedback;

namespace {

// Nothing is answered inside submit, so the dialog stays in its sending state until a test calls
// pending. Each submit overwrites pending, so a test that wants to answer a send must do it before
// the next one.
class FakeService : public feedback::IFeedbackService {
 public:
  void submit(const feedback::Draft& draft, Callback done) override
  {
    drafts << draft;
    pending = std::move(done);
  }
  QList<feedback::Draft> drafts;
  Callback pending;
};

// With noise, random pixels at alpha 200 compress badly and give a large, partly transparent
// image. Without it, the smooth opaque pattern stays small.
QByteArray png(int w, int h, bool noise)
{
  QImage image(w, h, QImage::Format_ARGB32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      image.setPixel(x, y, noise ? qRgba(rand() % 256, rand() % 256, rand() % 256, 200)
                                 : qRgb(x % 256, y % 256, 90));
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

// The result is null when no descendant has both this name and this type. Callers use the pointer
// unchecked, so renaming a widget in the dialog crashes these tests instead of failing a
// comparison.
template <typename T>
T* child(QWidget& w, const char* name)
{
  return w.findChild<T*>(QLatin1String(name));
}

}  // namespace

class TestFeedbackDialog : public QObject {
  Q_OBJECT

 private slots:
  void emailCheck_data();
  void emailCheck();
  void checksThenSendsWithLog();
  void logBoxFollowsTheProgramsLog_data();
  void logBoxFollowsTheProgramsLog();
  void resultsKeepInputAndThank();
  void screenshotsCappedAndNamed();
  void closingWhileSendingIsSafe();
};

void TestFeedbackDialog::emailCheck_data()
{
  QTest::addColumn<QString>("email");
  QTest::addColumn<bool>("valid");
  // Two letters after the last dot are enough here, and the next row shows that one is not.
  QTest::newRow("plain") << "a@b.cn" << true;
  QTest::newRow("one letter after the dot") << "a@b.c" << false;
  QTest::newRow("no dot after @") << "a@bcom" << false;
  QTest::newRow("blank") << "a b@c.com" << false;
  QTest::newRow("two @") << "a@b@c.com" << false;
}

void TestFeedbackDialog::emailCheck()
{
  QFETCH(QString, email);
  QFETCH(bool, valid);
  QCOMPARE(FeedbackDialog::isValidEmail(email), valid);
}

void TestFeedbackDialog::checksThenSendsWithLog()
{
  // The service is declared before the dialog, so it is destroyed after it and the dialog's
  // pointer stays valid throughout.
  FakeService service;
  int logReads = 0;
  FeedbackDialog dialog(&service, QJsonObject{{"os", "Debian"}}, QStringLiteral("Dravik · x"),
                        [&](qint64 n) {
                          // The argument is the largest number of bytes wanted, and the reader
                          // must not return more than that.
                          ++logReads;
                          return QByteArray("log line\n").left(int(n));
                        },
                        QString());
  dialog.show();
  QCOMPARE(child<QComboBox>(dialog, "feedbackCategory")->currentData().toString(),
           QStringLiteral("bug"));
  // isVisible is true only once the parent window is shown too, so this check has to follow
  // show(). A reader that returns some text is what makes the box appear.
  QVERIFY(child<QCheckBox>(dialog, "feedbackLog")->isVisible());
  auto* message = child<QPlainTextEdit>(dialog, "feedbackMessage");
  auto* status = child<QLabel>(dialog, "feedbackStatus");
  auto* send = child<QPushButton>(dialog, "feedbackSend");
  // Five characters are typed but two remain after trimming, and the message is refused. The three
  // of "abc" pass later, so the minimum counts trimmed text.
  message->setPlainText(QStringLiteral(" ab  "));
  send->click();
  QVERIFY(service.drafts.isEmpty());
  QCOMPARE(status->text(), QStringLiteral("请多写几个字，让我们知道发生了什么。"));
  message->setPlainText(QStringLiteral("abc"));
  // The message is long enough by now, so the status text can only come from the email check: "z"
  // is a single letter after the dot.
  child<QLineEdit>(dialog, "feedbackEmail")->setText(QStringLiteral("x@y.z"));
  send->click();
  QCOMPARE(status->text(), QStringLiteral("邮箱格式不对（可以留空）。"));
  // Blanks count as no address, which is allowed, and the draft then carries an empty email.
  child<QLineEdit>(dialog, "feedbackEmail")->setText(QStringLiteral("  "));
  child<QCheckBox>(dialog, "feedbackLog")->setChecked(true);
  send->click();
  // Exactly one draft also shows that the attempt with the bad address submitted nothing.
  QCOMPARE(service.drafts.size(), 1);
  const feedback::Draft draft = service.drafts.first();
  QCOMPARE(draft.message, QStringLiteral("abc"));
  QVERIFY(draft.email.isEmpty());
  QCOMPARE(draft.diag.value("os").toString(), QStringLiteral("Debian"));
  QCOMPARE(draft.attachments.size(), 1);
  QCOMPARE(draft.attachments[0].kind, qint32(feedback::Attachment::Log));
  QCOMPARE(draft.attachments[0].name, QStringLiteral("dravik.log"));
  // The callback has not been called, so the dialog must block a second send and any edit of the
  // text already on its way.
  QVERIFY(!send->isEnabled());
  QCOMPARE(send->text(), QStringLiteral("发送中…"));
  QVERIFY(message->isReadOnly());
}

void TestFeedbackDialog::logBoxFollowsTheProgramsLog_data()
{
  QTest::addColumn<QByteArray>("log");
  QTest::addColumn<bool>("offered");
  QTest::newRow("lines") << QByteArray("12:00:01 INFO  start\n12:00:02 WARN  slow\n") << true;
  QTest::newRow("one line") << QByteArray("12:00:01 INFO  start\n") << true;
  QTest::newRow("empty") << QByteArray() << false;
}

// The shell hands the dialog the log reader that cuts a tail's partial first line: whenever
// the program has logged whole lines, the box is offered and the lines are sent as they are.
void TestFeedbackDialog::logBoxFollowsTheProgramsLog()
{
  QFETCH(QByteArray, log);
  QFETCH(bool, offered);
  // The static initialiser runs for the first row only, and later rows reuse the path. Folders are
  // isolated before installation, so that the log is created inside the test's own folders.
  static const QString path = [] {
    dravik::testkit::isolateUserFolders();
    return dravik::installFileLogger();
  }();
  {
    // The inner scope closes the file, which flushes the text to disk before the dialog reads it.
    // Truncate drops what earlier rows left behind.
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(log);
  }
  FakeService service;
  FeedbackDialog dialog(&service, {}, QString(), [](qint64 n) { return dravik::readLogTail(n); },
                        QString());
  dialog.show();
  auto* box = child<QCheckBox>(dialog, "feedbackLog");
  QCOMPARE(box->isVisible(), offered);
  if (!offered) return;
  box->setChecked(true);
  child<QPlainTextEdit>(dialog, "feedbackMessage")->setPlainText(QStringLiteral("it broke"));
  child<QPushButton>(dialog, "feedbackSend")->click();
  QCOMPARE(service.drafts.size(), 1);
  QCOMPARE(service.drafts.first().attachments.size(), 1);
  // Qt's own warnings while the dialog was shown went to the log too.
  QFile file(path);
  QVERIFY(file.open(QIODevice::ReadOnly));
  const QByteArray sent = service.drafts.first().attachments.first().data;
  QCOMPARE(sent, file.readAll());
  // Equality with the file does not show that the row's own lines are still there, so the start is
  // compared as well.
  QVERIFY(sent.startsWith(log));
}

void TestFeedbackDialog::resultsKeepInputAndThank()
{
  FakeService service;
  // An empty function stands for "no log reader", and the log box must then stay hidden.
  FeedbackDialog dialog(&service, {}, QString(), {}, QString());
  dialog.show();
  QVERIFY(!child<QCheckBox>(dialog, "feedbackLog")->isVisible());
  auto* message = child<QPlainTextEdit>(dialog, "feedbackMessage");
  auto* status = child<QLabel>(dialog, "feedbackStatus");
  auto* send = child<QPushButton>(dialog, "feedbackSend");
  message->setPlainText(QStringLiteral("it broke"));
  send->click();
  feedback::Result failed;
  failed.error = QStringLiteral("network");
  // Each send has to be answered before the next click, because the button is disabled while a
  // submission is pending.
  service.pending(failed);
  QCOMPARE(status->text(), QStringLiteral("网络出错了，内容还在，可以再试一次。"));
  QCOMPARE(message->toPlainText(), QStringLiteral("it broke"));
  QVERIFY(send->isEnabled());
  send->click();
  // This error code has a message of its own, since trying again would not help until the address
  // is set.
  failed.error = QStringLiteral("not_configured");
  service.pending(failed);
  QCOMPARE(status->text(),
           QStringLiteral("没有配置在线服务，反馈发不出去（内容还在）。请把 DRAVIK_API_BASE "
                          "设为服务地址后重新启动。"));
  QCOMPARE(message->toPlainText(), QStringLiteral("it broke"));
  QVERIFY(send->isEnabled());
  send->click();
  feedback::Result ok;
  ok.ok = true;
  // The reference contains markup on purpose. The label must be plain text, so that it shows the
  // tags as characters and does not render what a server sent.
  ok.ref = QStringLiteral("<b>FB-1</b>");
  ok.failedUploads = 2;
  service.pending(ok);
  QCOMPARE(status->text(), QStringLiteral("已收到，谢谢！反馈编号 <b>FB-1</b>。\n有 2 个附件没传上去，文字内容已完整收到。"));
  QCOMPARE(status->textFormat(), Qt::PlainText);
  // After success the same button turns into the one that finishes, and cancel has no purpose
  // left.
  QVERIFY(dialog.isDone());
  QCOMPARE(send->text(), QStringLiteral("完成"));
  QVERIFY(!child<QPushButton>(dialog, "feedbackCancel")->isVisible());
}

void TestFeedbackDialog::screenshotsCappedAndNamed()
{
  QTemporaryDir dir;
  // A small PNG goes byte for byte; a noisy 1900 x 1100 BMP with two dots is re-encoded.
  const QByteArray small = png(40, 30, false);
  QFile f(dir.filePath("shot.png"));
  f.open(QIODevice::WriteOnly);
  f.write(small);
  f.close();
  const feedback::Attachment same = FeedbackDialog::attachmentFromFile(dir.filePath("shot.png"));
  QCOMPARE(same.data, small);
  QCOMPARE(same.name, QStringLiteral("shot.png"));
  // The source has alpha and about 8.4 MB of raw pixels (1900 x 1100 x 4), so the size limit and
  // the flattening both come into play.
  QImage noisy = QImage::fromData(png(1900, 1100, true));
  QVERIFY(noisy.save(dir.filePath("a.b.bmp")));
  const feedback::Attachment bmp = FeedbackDialog::attachmentFromFile(dir.filePath("a.b.bmp"));
  QVERIFY(!bmp.data.isEmpty());
  QVERIFY(bmp.data.size() <= FeedbackDialog::kMaxImageBytes);
  // Either format is accepted. The JPEG name ends at the first dot of "a.b.bmp", the PNG name
  // drops just the last suffix.
  QVERIFY(bmp.name == QStringLiteral("a.jpg") || bmp.name == QStringLiteral("a.b.png"));
  // A limit of 1 << 30 bytes (1 GiB) takes size out of the question.
  const QImage flattened = QImage::fromData(FeedbackDialog::encodeJpegUnder(noisy, 1 << 30));
  QVERIFY(!flattened.hasAlphaChannel());
  // A file that cannot be read is reported as empty data, which callers have to check.
  QVERIFY(FeedbackDialog::attachmentFromFile(dir.filePath("missing.png")).data.isEmpty());

  FeedbackDialog dialog(nullptr, {}, QString(), {}, QString());
  dialog.show();
  auto* add = child<QPushButton>(dialog, "feedbackAddImage");
  // The same picture is added three times, so duplicates count towards the cap of three.
  for (int i = 0; i < 3; ++i) QVERIFY(dialog.addImage(same));
  QVERIFY(!dialog.addImage(same));
  QVERIFY(!add->isEnabled());
  // Retried while events run, because the number of thumbnails may settle only after addImage has
  // returned.
  QTRY_COMPARE(dialog.findChildren<QWidget*>("feedbackThumb").size(), 3);
  dialog.findChildren<QToolButton*>("feedbackRemoveImage").first()->click();
  QCOMPARE(dialog.imageCount(), 2);
  QVERIFY(add->isEnabled());
  // No service: the check happens before anything is sent.
  child<QPlainTextEdit>(dialog, "feedbackMessage")->setPlainText(QStringLiteral("hello"));
  child<QPushButton>(dialog, "feedbackSend")->click();
  QCOMPARE(child<QLabel>(dialog, "feedbackStatus")->text(), QStringLiteral("反馈服务暂时不可用。"));
}

void TestFeedbackDialog::closingWhileSendingIsSafe()
{
  FakeService service;
  // Created on the heap because WA_DeleteOnClose makes the dialog delete itself, which must not
  // happen to an object on the stack.
  auto* dialog = new FeedbackDialog(&service, {}, QString(), {}, QString());
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->show();
  child<QPlainTextEdit>(*dialog, "feedbackMessage")->setPlainText(QStringLiteral("hello"));
  child<QPushButton>(*dialog, "feedbackSend")->click();
  dialog->close();
  QTest::qWait(10);
  // Delivers the pending deletion now, so the dialog is really gone before the late answer
  // arrives. Without that, the callback would still find a live object.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  feedback::Result ok;
  ok.ok = true;
  service.pending(ok);  // dropped
}

// Widgets need a QApplication, which this macro creates. The moc file is included below because
// the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestFeedbackDialog)
#include "tst_feedbackdialog.moc"
