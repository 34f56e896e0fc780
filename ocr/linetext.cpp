// The characters of a line in their chosen form: which script a character is written in, and
// full-width punctuation, letters and digits in their ASCII forms beside Latin text, as a line of
// code writes them outside its string literals.
#include "ocr/linetext.h"

#include "ocr/linetextsteps.h"

namespace dravik::ocr {

namespace linesteps {

QString partnerBracket(const QString& c, bool closing, bool angle)
{
  const QString opening = angle ? QStringLiteral("([{<") : QStringLiteral("([{");
  const QString closers = angle ? QStringLiteral(")]}>") : QStringLiteral(")]}");
  const QString& from = closing ? closers : opening;
  const QString& to = closing ? opening : closers;
  const qsizetype k = c.size() == 1 ? from.indexOf(c.at(0)) : -1;
  return k < 0 ? QString() : QString(to.at(k));
}

char32_t codePoint(const QString& s)
{
  if (s.isEmpty()) return 0;
  if (s.size() >= 2 && s.at(0).isHighSurrogate() && s.at(1).isLowSurrogate())
    return QChar::surrogateToUcs4(s.at(0), s.at(1));
  return s.at(0).unicode();
}

char asciiForm(char32_t c)
{
  if (c >= 0xFF01 && c <= 0xFF5E) return char(c - 0xFEE0);
  switch (c) {
    case 0x3002:  // 。
      return '.';
    case 0x300C:  // 「
    case 0x300D:  // 」
      return '"';
    default:
      return 0;
  }
}

bool isSpace(const QString& s)
{
  const char32_t c = codePoint(s);
  return c == ' ' || c == 0x3000;
}

bool isCjkLetter(char32_t c)
{
  return (c >= 0x3040 && c <= 0x30FF) || (c >= 0x3100 && c <= 0x31FF) ||
         (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) ||
         (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0x20000 && c <= 0x3FFFF);
}

bool isWidePunctuation(char32_t c)
{
  return (c >= 0x3000 && c <= 0x303F) || (c >= 0xFE30 && c <= 0xFE4F) ||
         (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x2E80 && c <= 0x2FDF);
}

}  // namespace linesteps

using namespace linesteps;

bool isCjk(const QString& ch)
{
  const char32_t c = codePoint(ch);
  return isCjkLetter(c) || isWidePunctuation(c) || (c >= 0x3200 && c <= 0x33FF);
}

namespace {

// The straight quote a quote mark stands for, or 0: straight, full-width and curly quotes.
char quoteKind(char32_t c)
{
  switch (c) {
    case '"':
    case 0xFF02:
    case 0x201C:
    case 0x201D:
      return '"';
    case '\'':
    case 0xFF07:
    case 0x2018:
    case 0x2019:
      return '\'';
    default:
      return 0;
  }
}

// A line of code whose only CJK text is inside string literals: outside them, and the quotes
// themselves, take their ASCII forms. False, changing nothing, for other lines.
bool codeWithQuotedCjk(QList<PlacedChar>* chars)
{
  const int n = int(chars->size());
  QList<bool> quoted(n, false);
  char open = 0;
  bool latinOutside = false;
  for (int i = 0; i < n; ++i) {
    const char32_t c = codePoint(chars->at(i).text);
    const char kind = quoteKind(c);
    if (kind != 0 && (open == 0 || open == kind)) {
      open = open == 0 ? kind : 0;
      continue;
    }
    quoted[i] = open != 0;
    if (quoted.at(i)) continue;
    if (isCjkLetter(c)) return false;
    latinOutside = latinOutside || (c < 0x80 && QChar(c).isLetter());
  }
  if (open != 0 || !latinOutside) return false;
  bool cjkQuoted = false;
  for (int i = 0; i < n; ++i) cjkQuoted = cjkQuoted || (quoted.at(i) && isCjk(chars->at(i).text));
  if (!cjkQuoted) return false;
  for (int i = 0; i < n; ++i) {
    if (quoted.at(i)) continue;
    const char32_t c = codePoint(chars->at(i).text);
    const char form = quoteKind(c) != 0 ? quoteKind(c) : asciiForm(c);
    if (form != 0) (*chars)[i].text = QString(QLatin1Char(form));
  }
  return true;
}

}  // namespace

void punctuationAsWritten(QList<PlacedChar>* chars)
{
  if (codeWithQuotedCjk(chars)) return;
  const int n = int(chars->size());
  auto convertible = [&](int i) { return asciiForm(codePoint(chars->at(i).text)) != 0; };
  int i = 0;
  while (i < n) {
    if (!convertible(i)) {
      ++i;
      continue;
    }
    // A run of convertible characters takes its form from the characters around the run.
    int end = i;
    while (end < n && convertible(end)) ++end;
    int left = i - 1;
    while (left >= 0 && isSpace(chars->at(left).text)) --left;
    int right = end;
    while (right < n && isSpace(chars->at(right).text)) ++right;
    const bool hasLeft = left >= 0;
    const bool hasRight = right < n;
    // A full-width letter beyond the run is not Chinese text: it takes its own run's form.
    auto chineseAt = [&](int k) {
      return isCjk(chars->at(k).text) && asciiForm(codePoint(chars->at(k).text)) == 0;
    };
    const bool chinese = (hasLeft && chineseAt(left)) || (hasRight && chineseAt(right));
    if (!chinese && (hasLeft || hasRight)) {
      for (int k = i; k < end; ++k)
        (*chars)[k].text = QString(QLatin1Char(asciiForm(codePoint(chars->at(k).text))));
    }
    i = end;
  }
}

}  // namespace dravik::ocr
