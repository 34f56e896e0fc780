/*
 * Turns short error words into translated text for the user and formats storage sizes. The three
 * lookups form a chain: the short phrases fall back to the share sentences, and those fall back to
 * the account sentences, whose last line quotes the word itself, so an unlisted word still yields
 * a text. Words are compared exactly, including case, and no state is kept between calls.
 */
#include "cloud/errortexts.h"

#include <QCoreApplication>

#include <cmath>

#ifndef DRAVIK_SUPPORT_EMAIL
// The value is pasted into QStringLiteral below, so a build that defines it must pass a quoted
// string literal, not bare text.
#define DRAVIK_SUPPORT_EMAIL ""
#endif

namespace dravik::cloud {

namespace {

// Gives the free functions below the translation context their texts are filed under.
struct AccountText {
  // The macro supplies a static tr() without a QObject. Changing its argument would detach these
  // texts from the translations stored under that context.
  Q_DECLARE_TR_FUNCTIONS(Account)
};

}  // namespace

QString supportEmail()
{
  return QStringLiteral(DRAVIK_SUPPORT_EMAIL);
}

QString accountErrorText(const QString& error, qint32 retryAfter)
{
  if (error == QLatin1String("invalid_email")) return AccountText::tr("邮箱格式不正确。");
  if (error == QLatin1String("invalid_code"))
    return AccountText::tr("验证码不正确或已过期，请重新获取。");
  if (error == QLatin1String("too_many_attempts"))
    return AccountText::tr("验证码错误次数过多，请重新获取验证码。");
  if (error == QLatin1String("rate_limited")) {
    // Only a wait of at least one second is named: 30 gives the sentence with 30 in it, while 0 or
    // a negative value takes the general sentence below.
    if (retryAfter >= 1) return AccountText::tr("请求太频繁，请 %1 秒后再试。").arg(retryAfter);
    return AccountText::tr("请求太频繁，请稍后再试。");
  }
  if (error == QLatin1String("mail_failed"))
    return AccountText::tr("验证码邮件发送失败，请稍后重试。");
  if (error == QLatin1String("network"))
    return AccountText::tr("无法连接到服务器，请检查网络后重试。");
  if (error == QLatin1String("not_configured"))
    return AccountText::tr(
        "没有配置在线服务。请把 DRAVIK_API_BASE 设为服务地址，再重新启动 Dravik。");
  // Both words share one sentence because the remedy is the same: sign in again.
  if (error == QLatin1String("session_expired") || error == QLatin1String("unauthorized"))
    return AccountText::tr("登录已失效，请重新登录。");
  if (error == QLatin1String("access_denied"))
    return AccountText::tr("你在网页上拒绝了这次登录。");
  if (error == QLatin1String("expired_token"))
    return AccountText::tr("登录等待超时（确认码 10 分钟内有效），请重新点「在浏览器中登录」。");
  if (error == QLatin1String("not_supported"))
    return AccountText::tr("当前版本不支持浏览器登录。");
  if (error == QLatin1String("bad_response"))
    return AccountText::tr("服务器返回了无法识别的结果，请稍后重试。");
  return AccountText::tr("操作失败（%1）。").arg(error);
}

QString shareErrorText(const QString& error, qint32 retryAfter)
{
  if (error == QLatin1String("not_signed_in"))
    return AccountText::tr("请先登录账号，再使用云空间分享。");
  if (error == QLatin1String("quota_exceeded"))
    return AccountText::tr("云空间容量已满，请先删除一些文件。");
  if (error == QLatin1String("file_too_large"))
    return AccountText::tr("文件太大，超过了单个文件的大小上限。");
  if (error == QLatin1String("unsupported_type"))
    return AccountText::tr("暂不支持分享这种类型的文件。");
  if (error == QLatin1String("frames_required"))
    return AccountText::tr("无法从这个文件生成用于安全检查的截图，请换一个文件再试。");
  if (error == QLatin1String("content_blocked")) {
    const QString blocked =
        AccountText::tr("这张图片没有通过自动安全检查（或已被举报），无法生成分享链接。");
    // Without a configured address the sentence ends before naming one.
    if (supportEmail().isEmpty()) return blocked;
    // A whole literal of its own, not an addition to the shorter one, so translators see a
    // complete sentence. A change to the shared wording has to be made in both.
    return AccountText::
        tr("这张图片没有通过自动安全检查（或已被举报），无法生成分享链接。如果是误判，请联系%1。")
            .arg(supportEmail());
  }
  if (error == QLatin1String("under_review"))
    return AccountText::tr("这个文件正在复核中，暂时不能删除。");
  if (error == QLatin1String("invalid_password")) return AccountText::tr("密码需要 4–64 个字符。");
  if (error == QLatin1String("invalid_expiry"))
    return AccountText::tr("有效期需要在未来，且不超过 10 年。");
  if (error == QLatin1String("cancelled")) return AccountText::tr("已取消上传。");
  if (error == QLatin1String("busy")) return AccountText::tr("正在上传另一个文件，请稍后再试。");
  if (error == QLatin1String("read_failed")) return AccountText::tr("读取文件失败，无法上传。");
  // The delay is passed on because "rate_limited" is resolved there and may name the seconds.
  return accountErrorText(error, retryAfter);
}

QString shareErrorShortText(const QString& error)
{
  if (error == QLatin1String("content_blocked"))
    return AccountText::tr("未通过自动安全检查（或已被举报）");
  if (error == QLatin1String("frames_required")) return AccountText::tr("无法生成安全检查截图");
  if (error == QLatin1String("file_too_large")) return AccountText::tr("文件太大");
  if (error == QLatin1String("unsupported_type")) return AccountText::tr("不支持这种文件类型");
  if (error == QLatin1String("quota_exceeded")) return AccountText::tr("云空间容量已满");
  // An expired session is joined with a missing sign-in here, whereas the long sentences keep the
  // two apart.
  if (error == QLatin1String("not_signed_in") || error == QLatin1String("session_expired"))
    return AccountText::tr("未登录或登录已过期");
  if (error == QLatin1String("network")) return AccountText::tr("网络连接失败");
  if (error == QLatin1String("not_configured")) return AccountText::tr("没有配置在线服务");
  // No delay is known here; passing 0 selects the "rate_limited" sentence without seconds.
  return shareErrorText(error, 0);
}

QString formatStorageSize(qint64 bytes)
{
  // Units are binary despite their MB and GB labels. Megabytes are rounded to the nearest whole
  // number, so 500000 bytes (about 0.48) reads "0 MB" and 1572864 bytes (1.5) reads "2 MB".
  constexpr qint64 kGiB = 1073741824;
  if (bytes < kGiB)
    return QStringLiteral("%1 MB").arg(std::llround(static_cast<double>(bytes) / 1048576.0));
  // 1610612736 bytes give 1.5 and read "1.5 GB"; 10737418240 bytes give exactly 10 and read "10
  // GB" without a decimal.
  const double value = static_cast<double>(bytes) / static_cast<double>(kGiB);
  return QStringLiteral("%1 GB").arg(value, 0, 'f', value < 10 ? 1 : 0);
}

}  // namespace dravik::cloud
