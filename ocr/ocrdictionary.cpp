/*
 * Turns the text of a recognition model's configuration into the ordered list of characters its
 * output classes stand for. parseCharacterDictionary scans line by line, skipping everything up to
 * the list's heading, and passes each item through unquoteDictionaryEntry. Order and count matter:
 * OcrEngine::load puts one blank entry in front, so item n here becomes class n + 1.
 */
#include "ocr/ocrdictionary.h"

#include <QRegularExpression>

namespace dravik::ocr {

QString unquoteDictionaryEntry(const QString& entry)
{
  const QString t = entry.trimmed();
  const QChar single(QLatin1Char('\''));
  const QChar dbl(QLatin1Char('"'));
  if (t.size() >= 2 && t.front() == single && t.back() == single) {
    QString inner = t.mid(1, t.size() - 2);
    inner.replace(QStringLiteral("''"), QStringLiteral("'"));
    return inner;
  }
  if (t.size() >= 2 && t.front() == dbl && t.back() == dbl) {
    const QString inner = t.mid(1, t.size() - 2);
    QString out;
    out.reserve(inner.size());
    for (int i = 0; i < inner.size(); ++i) {
      const QChar c = inner.at(i);
      // A backslash that ends the text has nothing to escape and is kept as it is.
      if (c != QLatin1Char('\\') || i + 1 >= inner.size()) {
        out.append(c);
        continue;
      }
      const QChar next = inner.at(++i);
      if (next == QLatin1Char('n')) {
        out.append(QLatin1Char('\n'));
      } else if (next == QLatin1Char('t')) {
        out.append(QLatin1Char('\t'));
      } else if (next == QLatin1Char('u')) {
        const QString hex = inner.mid(i + 1, 4);
        bool ok = false;
        const ushort code = hex.toUShort(&ok, 16);
        if (ok && !hex.isEmpty()) {
          out.append(QChar(code));
          // i stands on the "u"; this moves it to the last hex digit, and the loop's ++i steps
          // past it.
          i += hex.size();
        }
        // Otherwise the backslash and the "u" are dropped and reading goes on after the "u".
      } else {
        out.append(next);
      }
    }
    return out;
  }
  return t;
}

QStringList parseCharacterDictionary(const QString& configText)
{
  static const QRegularExpression item(QStringLiteral("^\\s*-\\s?(.*)$"));
  QStringList entries;
  bool inside = false;
  const QStringList lines = configText.split(QLatin1Char('\n'));
  for (QString line : lines) {
    if (line.endsWith(QLatin1Char('\r')))
      line.chop(1);
    if (!inside) {
      if (line.trimmed() == QLatin1String("character_dict:"))
        inside = true;
      continue;
    }
    const QRegularExpressionMatch m = item.match(line);
    if (!m.hasMatch())
      break;
    QString text = m.captured(1);
    if (!text.isEmpty() && (text.front() == QLatin1Char('\'') || text.front() == QLatin1Char('"'))) {
      // Cut anything after the closing quote, such as a trailing comment.
      const int last = text.lastIndexOf(text.front());
      // An entry that is a lone quote has last = 0 and stays that one character.
      text.truncate(last + 1);
    }
    // An empty item is still appended, since dropping it would shift the class of every later
    // character.
    entries.append(unquoteDictionaryEntry(text));
  }
  return entries;
}

}  // namespace dravik::ocr
