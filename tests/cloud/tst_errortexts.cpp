/*
 * Pins the user-visible wording for error words and storage sizes, character for character. There
 * are three text functions: one for account errors, and a full and a short one for share errors. A
 * word without a phrase of its own falls through from short to full to account text, and one
 * unknown to all ends up quoted in a general sentence. Tables supply most cases, one row per word
 * or size.
 */
#include "cloud/errortexts.h"

#include <QTest>

using namespace dravik::cloud;

class TestErrorTexts : public QObject {
  Q_OBJECT

 private slots:
  void accountTexts_data();
  void accountTexts();
  void shareTextsFallThrough_data();
  void shareTextsFallThrough();
  void storageSizes_data();
  void storageSizes();
  void contentBlockedNamesSupportOnlyWhenSet();
};

void TestErrorTexts::accountTexts_data()
{
  // QTest stores a streamed char literal as a QString decoded from UTF-8, so this source has to
  // stay in UTF-8 for the Chinese texts to match.
  QTest::addColumn<QString>("word");
  QTest::addColumn<int>("seconds");
  QTest::addColumn<QString>("text");
  QTest::newRow("rate limited names the wait") << "rate_limited" << 30 << "请求太频繁，请 30 秒后再试。";
  QTest::newRow("rate limited without wait") << "rate_limited" << 0 << "请求太频繁，请稍后再试。";
  // Only a positive wait is named in the sentence; -5 is treated like 0.
  QTest::newRow("negative wait") << "rate_limited" << -5 << "请求太频繁，请稍后再试。";
  QTest::newRow("unauthorized") << "unauthorized" << 0 << "登录已失效，请重新登录。";
  QTest::newRow("session expired") << "session_expired" << 0 << "登录已失效，请重新登录。";
  // Words are matched exactly, so "Network" is as unknown as http_500 and both are shown in
  // full-width brackets. An empty word leaves the brackets empty.
  QTest::newRow("unknown word in brackets") << "http_500" << 0 << "操作失败（http_500）。";
  QTest::newRow("case matters") << "Network" << 0 << "操作失败（Network）。";
  QTest::newRow("empty word") << "" << 0 << "操作失败（）。";
  QTest::newRow("network") << "network" << 0 << "无法连接到服务器，请检查网络后重试。";
  QTest::newRow("no service configured")
      << "not_configured" << 0
      << "没有配置在线服务。请把 DRAVIK_API_BASE 设为服务地址，再重新启动 Dravik。";
}

void TestErrorTexts::accountTexts()
{
  QFETCH(QString, word);
  QFETCH(int, seconds);
  QFETCH(QString, text);
  QCOMPARE(accountErrorText(word, seconds), text);
}

void TestErrorTexts::shareTextsFallThrough_data()
{
  QTest::addColumn<QString>("word");
  QTest::addColumn<QString>("full");
  // Where shortText equals full, the short form has no phrase of its own, as with busy;
  // session_expired and quota_exceeded do have one.
  QTest::addColumn<QString>("shortText");
  QTest::newRow("unauthorized through both")
      << "unauthorized" << "登录已失效，请重新登录。" << "登录已失效，请重新登录。";
  QTest::newRow("session expired has its own short phrase")
      << "session_expired" << "登录已失效，请重新登录。" << "未登录或登录已过期";
  QTest::newRow("rate limited never names seconds")
      << "rate_limited" << "请求太频繁，请稍后再试。" << "请求太频繁，请稍后再试。";
  QTest::newRow("unknown through all three")
      << "http_500" << "操作失败（http_500）。" << "操作失败（http_500）。";
  QTest::newRow("password range with en dash")
      << "invalid_password" << "密码需要 4–64 个字符。" << "密码需要 4–64 个字符。";
  QTest::newRow("quota") << "quota_exceeded" << "云空间容量已满，请先删除一些文件。"
                         << "云空间容量已满";
  QTest::newRow("no service configured")
      << "not_configured"
      << "没有配置在线服务。请把 DRAVIK_API_BASE 设为服务地址，再重新启动 Dravik。"
      << "没有配置在线服务";
  QTest::newRow("busy") << "busy" << "正在上传另一个文件，请稍后再试。"
                        << "正在上传另一个文件，请稍后再试。";
}

void TestErrorTexts::shareTextsFallThrough()
{
  QFETCH(QString, word);
  QFETCH(QString, full);
  QFETCH(QString, shortText);
  QCOMPARE(shareErrorText(word, 0), full);
  QCOMPARE(shareErrorShortText(word), shortText);
}

void TestErrorTexts::storageSizes_data()
{
  QTest::addColumn<qint64>("bytes");
  QTest::addColumn<QString>("text");
  // The cast is needed because QTest checks the streamed type against the column's, and a plain
  // literal of this size is an int.
  QTest::newRow("one MiB") << qint64(1048576) << "1 MB";
  // The unit is chosen from the bytes before rounding: one byte short of a GiB is still counted in
  // MB, as 1023.999999, and rounds to 1024.
  QTest::newRow("just below a GiB rounds up") << qint64(1073741823) << "1024 MB";
  QTest::newRow("one GiB") << qint64(1073741824) << "1.0 GB";
  // From 10 GB on the decimal is dropped, while 1.0 and 2.5 keep theirs.
  QTest::newRow("ten GiB") << qint64(10737418240) << "10 GB";
  QTest::newRow("fifteen GiB") << qint64(16106127360) << "15 GB";
  QTest::newRow("2.5 GiB") << qint64(2684354560) << "2.5 GB";
}

void TestErrorTexts::storageSizes()
{
  QFETCH(qint64, bytes);
  QFETCH(QString, text);
  QCOMPARE(formatStorageSize(bytes), text);
}

void TestErrorTexts::contentBlockedNamesSupportOnlyWhenSet()
{
  const QString text = shareErrorText(QStringLiteral("content_blocked"), 0);
  QVERIFY(text.startsWith(QStringLiteral("这张图片没有通过自动安全检查")));
  // The test doesn't set the address but follows whatever supportEmail() returns, so one run
  // covers only one of the two endings. The short text below is the same in both cases.
  if (supportEmail().isEmpty())
    QVERIFY(text.endsWith(QStringLiteral("无法生成分享链接。")));
  else
    QVERIFY(text.endsWith(supportEmail() + QStringLiteral("。")));
  QCOMPARE(shareErrorShortText(QStringLiteral("content_blocked")),
           QStringLiteral("未通过自动安全检查（或已被举报）"));
}

QTEST_GUILESS_MAIN(TestErrorTexts)
#include "tst_errortexts.moc"
