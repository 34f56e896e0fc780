// Letters and digits of one shape written as the word they stand in calls for: a digit between
// letters, a letter in a number, a zero opening a name or a member, an operand's zero; curly
// quotes that pair a straight one, and the forms only a monospaced line calls for.
#include "ocr/linetext.h"

#include "ocr/linetextsteps.h"

#include <QStringList>

#include <algorithm>

namespace dravik::ocr {

namespace linesteps {

bool isAsciiDigit(QChar c)
{
  return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

}  // namespace linesteps

using namespace linesteps;

namespace {

bool isAsciiLetter(QChar c)
{
  return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
         (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

// The letter a digit is mistaken for, in small or capital form; 0 when none.
QChar letterOf(QChar digit, bool capital)
{
  if (digit == QLatin1Char('0')) return capital ? QLatin1Char('O') : QLatin1Char('o');
  if (digit == QLatin1Char('1')) return capital ? QLatin1Char('I') : QLatin1Char('l');
  return QChar();
}

QChar digitOf(QChar letter)
{
  switch (letter.unicode()) {
    case 'O':
    case 'o':
      return QLatin1Char('0');
    case 'l':
    case 'I':
      return QLatin1Char('1');
    default:
      return QChar();
  }
}

// Whether what follows a zero that opens a word, up to the next character no name holds, makes a
// number of it: a base's letter and its digits ("0x1F", "0b1010_0001", "0o755"), an exponent
// ("0e5"), hexadecimal digits alone ("0ff"), a type's suffix ("0L", "0u8", "0f64") or a unit
// ("0px", "0ms"), or an ordinal's ("0th"). A name cannot begin with a digit, so a zero before
// anything else is an O.
bool numberAfterZero(QStringView rest)
{
  if (rest.isEmpty()) return true;
  // Digits, grouped by underscores or not, from `from` to the end of `digits`.
  auto digitsFrom = [](QStringView digits, qsizetype from, auto digit) {
    return from < digits.size() && std::all_of(digits.begin() + from, digits.end(), [&](QChar c) {
             return c == QLatin1Char('_') || digit(c);
           });
  };
  const auto decimal = [](QChar c) { return isAsciiDigit(c) || !digitOf(c).isNull(); };
  const auto hexadecimal = [&](QChar c) {
    return decimal(c) || (c.toLower() >= QLatin1Char('a') && c.toLower() <= QLatin1Char('f'));
  };
  const QChar first = rest.at(0).toLower();
  // A base's letter alone ("0x") is a number half written, not a name.
  if (rest.size() == 1 && QStringView(u"xbo").contains(first)) return true;
  // The digits may end in an integer's type suffix ("0xFF00u", "0x1FULL").
  for (const QStringView suffix :
       {u"", u"u", u"U", u"l", u"L", u"ul", u"UL", u"ll", u"LL", u"ull", u"ULL", u"n"}) {
    if (!rest.endsWith(suffix)) continue;
    const QStringView digits = rest.first(rest.size() - suffix.size());
    if (first == QLatin1Char('x') && digitsFrom(digits, 1, hexadecimal)) return true;
    if ((first == QLatin1Char('b') || first == QLatin1Char('o')) && digitsFrom(digits, 1, decimal))
      return true;
    if (first == QLatin1Char('e') && digitsFrom(digits, 1, decimal)) return true;
  }
  if (digitsFrom(rest, 0, hexadecimal)) return true;
  // A type's suffix with its width ("u8", "i64", "usize").
  if (QStringView(u"uif").contains(first) &&
      (digitsFrom(rest, 1, isAsciiDigit) || rest.mid(1) == QLatin1String("size")))
    return true;
  static const QStringList suffixes{
      QStringLiteral("L"),    QStringLiteral("LL"),   QStringLiteral("U"),
      QStringLiteral("UL"),   QStringLiteral("ULL"),  QStringLiteral("l"),
      QStringLiteral("ll"),   QStringLiteral("u"),    QStringLiteral("ul"),
      QStringLiteral("ull"),  QStringLiteral("f"),    QStringLiteral("F"),
      QStringLiteral("d"),    QStringLiteral("D"),    QStringLiteral("m"),
      QStringLiteral("M"),    QStringLiteral("n"),    QStringLiteral("i"),
      QStringLiteral("j"),    QStringLiteral("s"),    QStringLiteral("ms"),
      QStringLiteral("us"),   QStringLiteral("ns"),   QStringLiteral("h"),
      QStringLiteral("min"),  QStringLiteral("sec"),  QStringLiteral("px"),
      QStringLiteral("pt"),   QStringLiteral("pc"),   QStringLiteral("em"),
      QStringLiteral("rem"),  QStringLiteral("ex"),   QStringLiteral("ch"),
      QStringLiteral("vw"),   QStringLiteral("vh"),   QStringLiteral("vmin"),
      QStringLiteral("vmax"), QStringLiteral("fr"),   QStringLiteral("deg"),
      QStringLiteral("rad"),  QStringLiteral("grad"), QStringLiteral("turn"),
      QStringLiteral("dp"),   QStringLiteral("sp"),   QStringLiteral("dpi"),
      QStringLiteral("mm"),   QStringLiteral("cm"),   QStringLiteral("in"),
      QStringLiteral("k"),    QStringLiteral("K"),    QStringLiteral("kb"),
      QStringLiteral("KB"),   QStringLiteral("MB"),   QStringLiteral("GB"),
      QStringLiteral("TB"),   QStringLiteral("Hz"),   QStringLiteral("kHz"),
      QStringLiteral("th")};
  return std::any_of(suffixes.begin(), suffixes.end(),
                     [&](const QString& s) { return rest == s; });
}

// Letters whose small form is the capital drawn smaller.
bool sameShapeInBothCases(QChar c)
{
  return QByteArrayView("cosvwxzCOSVWXZ").contains(char(c.unicode()));
}

void wordAsWritten(QString* text, qsizetype from, qsizetype to, bool monospaced)
{
  int letters = 0;
  int capitals = 0;
  int plainDigits = 0;   // digits no letter looks like
  int plainLetters = 0;  // letters no digit looks like
  for (qsizetype i = from; i < to; ++i) {
    const QChar c = text->at(i);
    if (isAsciiLetter(c)) {
      ++letters;
      capitals += c.isUpper() ? 1 : 0;
      plainLetters += digitOf(c).isNull() ? 1 : 0;
    } else if (letterOf(c, false).isNull()) {
      ++plainDigits;
    }
  }
  const QStringView word = QStringView(*text).mid(from, to - from);
  if (word.startsWith(QLatin1String("0x")) || word.startsWith(QLatin1String("0X"))) {
    // A hexadecimal number holds digits and the letters a to f: a letter that looks like a
    // digit is that digit ("0xlF").
    for (qsizetype i = from + 2; i < to; ++i) {
      const QChar d = digitOf(text->at(i));
      if (!d.isNull()) (*text)[i] = d;
    }
    return;
  }
  // A word of hexadecimal digits with a digit in it ("0A", "c0de") may be a number.
  const bool hexadecimal = std::all_of(word.begin(), word.end(), [](QChar c) {
    return isAsciiDigit(c) || (c.toLower() >= QLatin1Char('a') && c.toLower() <= QLatin1Char('f'));
  });
  if (plainLetters == 0 && plainDigits > 0) {
    // A number: letters that look like digits are the digits.
    for (qsizetype i = from; i < to; ++i) {
      const QChar d = digitOf(text->at(i));
      if (!d.isNull()) (*text)[i] = d;
    }
    return;
  }
  if (plainDigits > 0 || letters == 0 || (hexadecimal && letters < int(to - from))) return;
  // Runs of one digit kind among the letters.
  for (qsizetype i = from; i < to;) {
    if (isAsciiLetter(text->at(i))) {
      ++i;
      continue;
    }
    qsizetype end = i;
    while (end < to && text->at(end) == text->at(i)) ++end;
    if (end < to && !isAsciiLetter(text->at(end))) return;  // different digits in a row
    const bool inside = i > from && end < to;
    const int others = letters;
    const bool capitalWord = capitals == others;
    const bool capitalEdge = capitalWord && text->at(i) == QLatin1Char('0');
    if (inside || capitalEdge) {
      // The case of the letters around it: a capitalised word has small letters after its first.
      const int smallAfterFirst = others - capitals - (text->at(from).isLower() ? 1 : 0);
      const bool capital = capitalWord || (smallAfterFirst == 0 && capitals > 1);
      for (qsizetype k = i; k < end; ++k) (*text)[k] = letterOf(text->at(k), capital);
    }
    i = end;
  }
  if (!monospaced) return;
  // Count again: the digits above may have become capitals.
  int small = 0;
  int sameShapeSmall = 0;
  for (qsizetype i = from; i < to; ++i) {
    if (!text->at(i).isLower()) continue;
    ++small;
    sameShapeSmall += sameShapeInBothCases(text->at(i)) ? 1 : 0;
  }
  const int wordCapitals = int(to - from) - small;
  if (small > 0 && small == sameShapeSmall && wordCapitals >= 2 && wordCapitals >= small) {
    for (qsizetype i = from; i < to; ++i) (*text)[i] = text->at(i).toUpper();
  }
}

bool isGreek(QChar c)
{
  return c.unicode() >= 0x370 && c.unicode() <= 0x3FF;
}

}  // namespace

void quotesAsWritten(QString* text)
{
  // A curly quote in a line with an unpaired straight one of its kind is the straight one's
  // partner, misread: code and shell lines quote with straight quotes.
  struct Kind {
    char16_t straight;
    char16_t open;
    char16_t close;
  };
  for (const Kind k : {Kind{u'"', u'\u201C', u'\u201D'}, Kind{u'\'', u'\u2018', u'\u2019'}}) {
    if (text->count(QChar(k.straight)) % 2 == 0) continue;
    for (QChar& c : *text) {
      if (c == QChar(k.open) || c == QChar(k.close)) c = QChar(k.straight);
    }
  }
}

void monospacedFormsAsWritten(QString* text)
{
  const qsizetype n = text->size();
  for (qsizetype i = 0; i < n; ++i) {
    const char16_t c = text->at(i).unicode();
    const bool greekBeside =
        (i > 0 && isGreek(text->at(i - 1))) || (i + 1 < n && isGreek(text->at(i + 1)));
    // Editors' and terminals' fonts draw the zero slashed or dotted.
    if ((c == u'\u03B8' || c == u'\u0398' || c == u'\u00D8' || c == u'\u00F8') && !greekBeside)
      (*text)[i] = QLatin1Char('0');
    // A full stop between letters (a member, a file's type) seen as a middle dot.
    if (c == u'\u00B7' && i > 0 && i + 1 < n && text->at(i - 1).isLetterOrNumber() &&
        text->at(i + 1).isLetterOrNumber() && text->at(i - 1).unicode() < 0x80 &&
        text->at(i + 1).unicode() < 0x80)
      (*text)[i] = QLatin1Char('.');
  }
}

void wordsAsWritten(QString* text, bool monospaced)
{
  qsizetype i = 0;
  const qsizetype n = text->size();
  while (i < n) {
    if (!isAsciiLetter(text->at(i)) && !isAsciiDigit(text->at(i))) {
      ++i;
      continue;
    }
    qsizetype end = i;
    while (end < n && (isAsciiLetter(text->at(end)) || isAsciiDigit(text->at(end)))) ++end;
    // A word joined to CJK text is not a Latin word.
    const bool cjkBeside =
        (i > 0 && isCjk(QString(text->at(i - 1)))) || (end < n && isCjk(QString(text->at(end))));
    // A percent sign after it or a currency before it makes a word a number: letters that look
    // like digits there are the digits ("1o%").
    const bool amount = (end < n && text->at(end) == QLatin1Char('%')) ||
                        (i > 0 && QStringLiteral("$€£¥").contains(text->at(i - 1)));
    // A zero that opens a name ("<0rder>", "new 0rderLoader()", "os.0_RDONLY") is an O: a name
    // runs on through underscores, and only a number's own forms may follow a zero that opens
    // one. The case is the ink's to settle.
    bool nameOpened = false;
    if (text->at(i) == QLatin1Char('0') && (i == 0 || text->at(i - 1) != QLatin1Char('_'))) {
      qsizetype nameEnd = i + 1;
      while (nameEnd < n && (isAsciiLetter(text->at(nameEnd)) || isAsciiDigit(text->at(nameEnd)) ||
                             text->at(nameEnd) == QLatin1Char('_')))
        ++nameEnd;
      const QStringView rest = QStringView(*text).mid(i + 1, nameEnd - i - 1);
      const bool letterFirst =
          !rest.isEmpty() &&
          (isAsciiLetter(rest.at(0)) ||
           (rest.at(0) == QLatin1Char('_') && rest.size() >= 2 && isAsciiLetter(rest.at(1))));
      if (letterFirst && !numberAfterZero(rest)) {
        (*text)[i] = QLatin1Char('O');
        nameOpened = true;
      }
    }
    // A camelCase name closes on an acronym far more often than on a part numbered after a
    // capital I: a zero ending a name after an I that follows a small letter is the O of "IO"
    // ("ImageI0"). Where the font marks its zeros, the ink's last pass gives a marked one back.
    if (end - i >= 3 && text->at(end - 1) == QLatin1Char('0') &&
        text->at(end - 2) == QLatin1Char('I') && text->at(end - 3).isLower() &&
        std::all_of(text->cbegin() + i, text->cbegin() + end - 1, isAsciiLetter) &&
        (end == n || text->at(end) != QLatin1Char('_')))
      (*text)[end - 1] = QLatin1Char('O');
    // Some monospaced fonts draw their zero as round as their O, without a dot or a slash: a
    // lone round glyph that an operator takes as its operand is the number ("n > 0", "?? 0",
    // "f(a, 0)"), and so is one that only a literal's type suffix follows ("= 0LL") or that
    // begins a hexadecimal number ("= 0x0F"). One called, or followed by a member, is a name
    // ("O(n)", "O.next").
    bool zeroOperand = false;
    bool hexadecimalZero = false;
    if (monospaced && !nameOpened &&
        (text->at(i) == QLatin1Char('O') || text->at(i) == QLatin1Char('0'))) {
      qsizetype before = i - 1;
      while (before >= 0 && text->at(before) == QLatin1Char(' ')) --before;
      qsizetype after = end;
      while (after < n && text->at(after) == QLatin1Char(' ')) ++after;
      const bool operand =
          before >= 0 && QStringView(u"=<>?+-*/%,(&|!").contains(text->at(before));
      // A name runs on through an underscore to letters ("O_RDONLY"); a number's digits are
      // grouped by one ("0_000").
      const bool named =
          (after < n && QStringView(u"(.'\"").contains(text->at(after))) ||
          (end + 1 < n && text->at(end) == QLatin1Char('_') && isAsciiLetter(text->at(end + 1)));
      const QStringView rest = QStringView(*text).mid(i + 1, end - i - 1);
      static const QStringList suffixes{
          QStringLiteral("L"),   QStringLiteral("LL"),  QStringLiteral("U"),  QStringLiteral("UL"),
          QStringLiteral("ULL"), QStringLiteral("l"),   QStringLiteral("ll"), QStringLiteral("u"),
          QStringLiteral("ul"),  QStringLiteral("ull"), QStringLiteral("f"),  QStringLiteral("F"),
          QStringLiteral("m"),   QStringLiteral("M")};
      hexadecimalZero =
          operand && !named && rest.size() >= 2 && rest.at(0) == QLatin1Char('x') &&
          std::all_of(rest.begin() + 1, rest.end(), [](QChar c) {
            return isAsciiDigit(c) || !digitOf(c).isNull() ||
                   (c.toLower() >= QLatin1Char('a') && c.toLower() <= QLatin1Char('f'));
          });
      zeroOperand = operand && !named && (rest.isEmpty() || suffixes.contains(rest));
    }
    // A number's "0x" first, so that the word reads as a hexadecimal number.
    if (hexadecimalZero) (*text)[i] = QLatin1Char('0');
    // A member's name after a name and a dot begins with a letter: a zero there with small
    // letters after it is an O ("File.0penRead"). A number after a dot follows a digit ("1.0f"),
    // and a tuple's field is a number alone ("pair.0").
    if (text->at(i) == QLatin1Char('0') && i >= 2 && text->at(i - 1) == QLatin1Char('.') &&
        (isAsciiLetter(text->at(i - 2)) || QStringView(u"_)]").contains(text->at(i - 2)))) {
      const QStringView rest = QStringView(*text).mid(i + 1, end - i - 1);
      if (rest.size() >= 2 && std::all_of(rest.begin(), rest.end(), isAsciiLetter) &&
          std::any_of(rest.begin(), rest.end(), [](QChar c) { return c.isLower(); }))
        (*text)[i] = QLatin1Char('O');
    }
    bool digitsAlike = true;
    for (qsizetype k = i; k < end && digitsAlike; ++k)
      digitsAlike = isAsciiDigit(text->at(k)) || !digitOf(text->at(k)).isNull();
    if (amount && digitsAlike) {
      for (qsizetype k = i; k < end; ++k)
        if (!isAsciiDigit(text->at(k))) (*text)[k] = digitOf(text->at(k));
    } else if (!cjkBeside) {
      wordAsWritten(text, i, end, monospaced);
    }
    // The word's own rules take a zero before a suffix of capitals for a capital ("0LL" as
    // "OLL"): the operator has the last word.
    if (zeroOperand) (*text)[i] = QLatin1Char('0');
    i = end;
  }
}

}  // namespace dravik::ocr
