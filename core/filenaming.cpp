#include "core/filenaming.h"

#include "core/constants.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

namespace dravik {

namespace {

QString randomToken()
{
  static const QString alphabet = QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789");
  QString out;
  out.reserve(6);
  for (int i = 0; i < 6; ++i)
    out.append(alphabet.at(int(QRandomGenerator::global()->bounded(alphabet.size()))));
  return out;
}

bool isIllegalInFileName(QChar c)
{
  // The Windows set: names stay portable when files are copied to other systems.
  static const QString illegal = QStringLiteral("/\\:*?\"<>|");
  return c.unicode() < 32 || illegal.contains(c);
}

// Linux file names hold at most 255 bytes; the rest is left for "@2x", a "_NNN" number and the
// suffix that savers append.
constexpr int kMaxBaseNameBytes = 200;

int utf8Length(char32_t codePoint)
{
  if (codePoint < 0x80) return 1;
  if (codePoint < 0x800) return 2;
  if (codePoint < 0x10000) return 3;
  return 4;
}

// The longest head of the text that fits in the byte budget, cut between whole code points.
QString truncatedToUtf8Bytes(const QString& text, int maxBytes)
{
  int bytes = 0;
  qsizetype i = 0;
  while (i < text.size()) {
    const QChar c = text.at(i);
    qsizetype units = 1;
    char32_t codePoint = c.unicode();
    if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
      codePoint = QChar::surrogateToUcs4(c, text.at(i + 1));
      units = 2;
    } else if (c.isSurrogate()) {
      codePoint = 0xFFFD;  // a lone half is written as the replacement character
    }
    bytes += utf8Length(codePoint);
    if (bytes > maxBytes) break;
    i += units;
  }
  return text.left(i);
}

// Whether a token is a date and time format: its letters, outside quoted text, are all format
// letters. Any other token ("{{title}}") is not expanded: as a format it would come out as
// letters swapped for numbers and zone names.
bool isDateTimeFormat(const QString& token)
{
  static const QString formatLetters = QStringLiteral("dMyhHmszaApPt");
  bool quoted = false;
  for (const QChar c : token) {
    if (c == QLatin1Char('\'')) {
      quoted = !quoted;
      continue;
    }
    if (!quoted && c.isLetter() && !formatLetters.contains(c)) return false;
  }
  return true;
}

}  // namespace

bool directoryEntryExists(const QString& path)
{
  // A dangling symbolic link counts: writing through it would create its target elsewhere.
  const QFileInfo info(path);
  return info.exists() || info.isSymLink();
}

QString expandFilenameTemplate(const QString& templ, const QDateTime& time,
                               const FilenameContext& context)
{
  static const QRegularExpression token(QStringLiteral("\\{\\{([^{}]+)\\}\\}"));
  const QString pattern = templ.trimmed().isEmpty() ? defaultFilenameTemplate : templ;
  const QDateTime when = context.useUtc ? time.toUTC() : time;

  QString out;
  qsizetype last = 0;
  QRegularExpressionMatchIterator it = token.globalMatch(pattern);
  while (it.hasNext()) {
    const QRegularExpressionMatch match = it.next();
    out += pattern.mid(last, match.capturedStart() - last);
    const QString inner = match.captured(1);
    if (inner == QLatin1String("window"))
      out += context.window;
    else if (inner == QLatin1String("app"))
      out += context.app;
    else if (inner == QLatin1String("index"))
      out += QString::number(qMax(context.index, 1));
    else if (inner == QLatin1String("random"))
      out += randomToken();
    else if (isDateTimeFormat(inner))
      out += when.toString(inner);
    else
      out += match.captured(0);
    last = match.capturedEnd();
  }
  out += pattern.mid(last);

  for (QChar& c : out) {
    if (isIllegalInFileName(c)) c = QLatin1Char('_');
  }
  out = truncatedToUtf8Bytes(out, kMaxBaseNameBytes).trimmed();
  // A leading dot would hide the file on this system.
  if (out.startsWith(QLatin1Char('.'))) out[0] = QLatin1Char('_');
  return out.isEmpty() ? QStringLiteral("Dravik") : out;
}

QString uniqueFileName(const QString& directory, const QString& baseName, const QString& extension)
{
  const QDir dir(directory);
  QString candidate = dir.filePath(baseName + QLatin1Char('.') + extension);
  for (int n = 1; directoryEntryExists(candidate); ++n)
    candidate = dir.filePath(baseName + QLatin1Char('_') + QString::number(n) + QLatin1Char('.') +
                             extension);
  return candidate;
}

}  // namespace dravik
