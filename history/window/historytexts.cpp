/*
 * Turns history records and their fields into the short display texts for cards and the viewer:
 * action, kind, duration, size, time and date group. The functions keep no state; each maps its
 * arguments to a QString, and most of the wording goes through HistoryText::tr(), which looks it
 * up in the QObject context. historyDetailText() builds on historyDurationText(), while the two
 * date functions compare calendar days rather than elapsed hours.
 */
#include "history/window/historytexts.h"

#include <QCoreApplication>

namespace dravik::ui {

namespace {

// Gives the free functions below the translation context their texts are filed under.
struct HistoryText {
  Q_DECLARE_TR_FUNCTIONS(QObject)
};

}  // namespace

QString historyActionText(const QString& action)
{
  // QT_TRANSLATE_NOOP only marks the strings for extraction; the lookup happens in tr() on each
  // call, so the static table does not freeze a language. An action without a row reads as copied.
  static const char* const table[][2] = {
      {"save", QT_TRANSLATE_NOOP("QObject", "已保存")},
      {"pin", QT_TRANSLATE_NOOP("QObject", "已贴图")},
      {"edit", QT_TRANSLATE_NOOP("QObject", "已编辑")},
      {"import", QT_TRANSLATE_NOOP("QObject", "已导入")},
      {"cloud", QT_TRANSLATE_NOOP("QObject", "已分享")},
      {"record", QT_TRANSLATE_NOOP("QObject", "录屏")},
      {"steps", QT_TRANSLATE_NOOP("QObject", "录制指南")},
      {"export", QT_TRANSLATE_NOOP("QObject", "已导出")},
      {"draft", QT_TRANSLATE_NOOP("QObject", "未完成")},
  };
  for (const auto& row : table)
    if (action == QLatin1String(row[0])) return HistoryText::tr(row[1]);
  return HistoryText::tr("已复制");
}

QString historyKindText(const HistoryRecord& record)
{
  if (record.kind == QLatin1String("video")) return HistoryText::tr("视频");
  if (record.kind == QLatin1String("gif")) return QStringLiteral("GIF");
  if (record.kind == QLatin1String("steps")) return HistoryText::tr("指南");
  return HistoryText::tr("截图");
}

QString historyDurationText(qint64 ms)
{
  // Adding 500 before dividing rounds to the nearest second: 59,500 ms becomes 60 s and reads
  // "1:00".
  const qint64 s = std::max<qint64>(0, (ms + 500) / 1000);
  const qint64 h = s / 3600;
  const qint64 m = (s / 60) % 60;
  const qint64 sec = s % 60;
  if (h == 0) return QStringLiteral("%1:%2").arg(m).arg(sec, 2, 10, QLatin1Char('0'));
  return QStringLiteral("%1:%2:%3")
      .arg(h)
      .arg(m, 2, 10, QLatin1Char('0'))
      .arg(sec, 2, 10, QLatin1Char('0'));
}

QString historyDetailText(const HistoryRecord& record)
{
  if (record.kind == QLatin1String("steps"))
    return HistoryText::tr("%n 步", nullptr, int(record.stepCount));
  QStringList parts;
  if (record.isMedia() && record.durationMs > 0) parts << historyDurationText(record.durationMs);
  if (record.outSize.isValid() && !record.outSize.isEmpty())
    parts << QStringLiteral("%1×%2").arg(record.outSize.width()).arg(record.outSize.height());
  return parts.join(QStringLiteral(" · "));
}

QString historyTimeText(const QDateTime& time, bool* isToday)
{
  const QDate today = QDate::currentDate();
  const QDate date = time.date();
  if (isToday) *isToday = date == today;
  if (date == today) return time.toString(QStringLiteral("HH:mm"));
  if (date.year() == today.year()) return time.toString(QStringLiteral("MM-dd"));
  return time.toString(QStringLiteral("yyyy-MM-dd"));
}

HistoryDateGroup historyDateGroup(const QDateTime& time, const QDate& today)
{
  // Counts calendar days back from today: yesterday gives 1 and key 1, five days ago key 2, eight
  // days ago key 3.
  const qint64 n = time.date().daysTo(today);
  if (n <= 0) return {0, HistoryText::tr("今天")};
  if (n <= 3) return {1, HistoryText::tr("近三天")};
  if (n <= 7) return {2, HistoryText::tr("近 7 天")};
  return {3, HistoryText::tr("以上")};
}

}  // namespace dravik::ui
