#include <QtTest>

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QRegularExpression>

#include "ocr/linetext.h"
#include "ocr/ocrengine.h"
#include "testkit/testkit.h"
#include "lookalikesamples.h"
#include "textsamples.h"

#include <functional>
#include <numeric>

using namespace dravik::ocr;
using dravik::ocrtest::TextSample;

Q_DECLARE_METATYPE(dravik::ocrtest::TextSample)
Q_DECLARE_METATYPE(dravik::ocrtest::PromptSample)
Q_DECLARE_METATYPE(dravik::ocrtest::RowSample)

namespace {

// Characters at the given centres over ink that covers each character's own columns: `spans`
// gives each character's first and last inked column.
struct Line {
  QList<PlacedChar> chars;
  LineInk ink;
};

Line drawnLine(const QStringList& texts, const QList<QPair<int, int>>& spans, int height)
{
  Line line;
  line.ink.height = height;
  line.ink.columns.assign(size_t(spans.back().second + 10), 0);
  for (int i = 0; i < texts.size(); ++i) {
    const auto [first, last] = spans.at(i);
    for (int x = first; x <= last; ++x) line.ink.columns[size_t(x)] = 1;
    line.chars.append({texts.at(i), float(first + last) / 2.0f});
  }
  return line;
}

// A line of characters each 6 columns wide, separated by the given gaps between the characters
// that have ink; a space the recogniser read has none and stands in the middle of its gap.
Line spacedLine(const QString& read, const QList<int>& gaps, int height)
{
  Line line;
  line.ink.height = height;
  line.ink.columns.assign(size_t(16 * read.size() + 20), 0);
  int x = 2;
  int inked = 0;
  for (const QChar c : read) {
    if (c == QLatin1Char(' ')) {
      const int gap = inked > 0 && inked - 1 < gaps.size() ? gaps.at(inked - 1) : 0;
      line.chars.append({QString(c), float(x) - gap / 2.0f});
      continue;
    }
    for (int k = x; k < x + 6; ++k) line.ink.columns[size_t(k)] = 1;
    line.chars.append({QString(c), float(x) + 2.5f});
    x += 6 + (inked < gaps.size() ? gaps.at(inked) : 0);
    ++inked;
  }
  return line;
}

// A line of a monospaced font whose cells are `pitch` columns wide, written as `written`: each
// glyph's ink centred in its cell, 2 columns wide for narrow glyphs and 6 for others, seen by the
// recogniser a little off its cell's centre, in turn to the left and to the right; a space is an
// empty cell and is not read, nor are the glyphs in `unread`. Rows of the 13 the line's ink
// spans: letters 2-10, a full stop 9-10, a quote 0-3, a backtick falling from 0-1 to 2-3, a
// double quote two strokes 0-3, and a bar 0-12.
Line monospacedLine(const QString& written, double pitch, const QString& unread = QString())
{
  Line line;
  line.ink.height = 13;
  const size_t width = size_t(pitch * (written.size() + 2));
  line.ink.columns.assign(width, 0);
  line.ink.top.assign(width, -1);
  line.ink.bottom.assign(width, -1);
  const QString narrow = QStringLiteral(".:;,'`!|il");
  auto draw = [&](int x, int top, int bottom) {
    line.ink.columns[size_t(x)] = 1;
    line.ink.top[size_t(x)] = int16_t(top);
    line.ink.bottom[size_t(x)] = int16_t(bottom);
  };
  for (int i = 0; i < written.size(); ++i) {
    const QChar c = written.at(i);
    if (c == QLatin1Char(' ')) continue;
    const double centre = 3 + pitch * (i + 0.5);
    const int x = int(centre);
    if (c == QLatin1Char('`')) {
      draw(x - 1, 0, 1);
      draw(x, 2, 3);
    } else if (c == QLatin1Char('"')) {
      draw(x - 2, 0, 3);
      draw(x + 1, 0, 3);
    } else {
      const int half = narrow.contains(c) ? 1 : 3;
      const int top = c == QLatin1Char('.')                             ? 9
                      : c == QLatin1Char('\'') || c == QLatin1Char('|') ? 0
                                                                        : 2;
      const int bottom = c == QLatin1Char('\'') ? 3 : c == QLatin1Char('|') ? 12 : 10;
      for (int k = x - half; k < x + half; ++k) draw(k, top, bottom);
    }
    if (unread.contains(c)) continue;
    const float seen = float(centre + (line.chars.size() % 2 ? 1.2 : -0.8));
    line.chars.append({QString(c), seen});
  }
  return line;
}

// A run of a line drawn in one colour, as a shell's prompt or an editor's highlighting draws
// its parts.
struct InkRun {
  QString text;
  QColor colour;
  bool bold = false;
};

// `runs` drawn one after another in a monospaced font on `background` and read as `read` (as
// long as the runs' text together): each character read seen at its cell's centre (a tab stands
// for a mark the recogniser passed over), the ink measured from the drawn pixels.
Line renderedRuns(const QString& family, int pixelSize, const QColor& background,
                  const QList<InkRun>& runs, const QString& read)
{
  QFont font(family);
  font.setPixelSize(pixelSize);
  const QFontMetricsF fm(font);
  const double advance = fm.horizontalAdvance(QLatin1Char('x'));
  QString written;
  for (const InkRun& run : runs) written += run.text;
  const int margin = 8;
  QImage image(int(advance * written.size()) + 2 * margin, int(fm.height()) + 2 * margin,
               QImage::Format_RGB32);
  image.fill(background);
  QPainter p(&image);
  double x = margin;
  for (const InkRun& run : runs) {
    QFont runFont = font;
    runFont.setBold(run.bold);
    p.setFont(runFont);
    p.setPen(run.colour);
    p.drawText(QPointF(x, margin + fm.ascent()), run.text);
    x += advance * run.text.size();
  }
  p.end();
  // The box a line finder puts around the text: a little beyond its ink.
  const QRect box(margin - 3, margin - 2, int(advance * written.size()) + 6, int(fm.height()) + 4);
  Line line;
  line.ink = lineInk(reinterpret_cast<const uint32_t*>(image.constBits()),
                     int(image.bytesPerLine() / 4), box);
  for (int i = 0; i < read.size(); ++i) {
    if (read.at(i) == QLatin1Char(' ') || read.at(i) == QLatin1Char('\t')) continue;
    line.chars.append({QString(read.at(i)), float(3 + advance * (i + 0.5))});
  }
  return line;
}

// `written` drawn in a monospaced font, dark on a light page, and read as `read`.
Line renderedLine(const QString& family, int pixelSize, const QString& written,
                  const QString& read)
{
  return renderedRuns(family, pixelSize, QColor(250, 250, 250),
                      {{written, QColor(25, 25, 25)}}, read);
}

QStringList letters(const QString& s)
{
  QStringList out;
  for (const QChar c : s) out << QString(c);
  return out;
}

}  // namespace

// Recognised text as it was written: word spaces from the picture, punctuation in the width
// its neighbours call for.
class TstOcrWrittenText : public QObject {
  Q_OBJECT

  QString m_models;
  OcrEngine m_engine;

  // What readsTheSampleAsWritten() read, left empty where it skipped or failed.
  OcrResult m_read;

  // The test's "sample" drawn alone and read whole comes back exactly as written.
  void readsTheSampleAsWritten()
  {
    m_read = OcrResult();
    if (m_models.isEmpty()) QSKIP("OCR models are not installed (scripts/setup.sh installs them)");
    QFETCH(TextSample, sample);
    if (!QFontDatabase::hasFamily(sample.family))
      QSKIP("The font is not installed (scripts/setup.sh installs it)");
    QString error;
    QVERIFY2(m_engine.load(m_models, &error), qPrintable(error));
    const OcrResult r = m_engine.recognize(dravik::ocrtest::renderSample(sample));
    QVERIFY2(r.ok, qPrintable(r.error));
    QCOMPARE(r.fullText(), sample.text);
    m_read = r;
  }

 private Q_SLOTS:
  void initTestCase()
  {
    dravik::testkit::isolateUserFolders();
    m_models = OcrEngine::findModelDir();
  }

  void punctuationFollowsItsNeighbours_data()
  {
    QTest::addColumn<QString>("read");
    QTest::addColumn<QString>("written");
    QTest::newRow("comma between Latin words") << "Hello，world"
                                               << "Hello,world";
    QTest::newRow("brackets and stop after Latin") << "（see above）。"
                                                   << "(see above).";
    QTest::newRow("colon before a path") << "Saved：~/a"
                                         << "Saved:~/a";
    QTest::newRow("full-width letters and digits in Latin") << "v１．２ ＯＫ"
                                                            << "v1.2 OK";
    QTest::newRow("question mark ends a Latin line") << "Ready？"
                                                     << "Ready?";
    QTest::newRow("Chinese sentence keeps its marks") << "今天很好，温度25度。"
                                                      << "今天很好，温度25度。";
    QTest::newRow("colon between Chinese and digits") << "价格：199元"
                                                      << "价格：199元";
    QTest::newRow("Latin word closing a Chinese clause") << "使用Ctrl，然后"
                                                         << "使用Ctrl，然后";
    QTest::newRow("decided per mark, not per line") << "打开Settings（设置），Hello，world"
                                                    << "打开Settings（设置），Hello,world";
    QTest::newRow("nothing around it") << "（）"
                                       << "（）";
    QTest::newRow("code with Chinese only in a string")
        << "label.setText（tr（＂打开：文件＂））；"
        << "label.setText(tr(\"打开：文件\"));";
    QTest::newRow("code with curly quotes around Chinese") << "msg = “已保存” + path；"
                                                           << "msg = \"已保存\" + path;";
    QTest::newRow("Chinese outside the quotes") << "他说：“你好”，好的"
                                                << "他说：“你好”，好的";
    QTest::newRow("quoted Chinese without code") << "“你好”"
                                                 << "“你好”";
  }
  void punctuationFollowsItsNeighbours()
  {
    QFETCH(QString, read);
    QFETCH(QString, written);
    QList<PlacedChar> chars;
    for (const QChar c : read) chars.append({QString(c), 0.0f});
    punctuationAsWritten(&chars);
    QString out;
    for (const PlacedChar& c : chars) out += c.text;
    QCOMPARE(out, written);
  }

  // Gaps in columns between 6-column letters on a line whose ink is the given rows high. At
  // 11-13 px (ink 7-11 rows) letters stand 0-2 columns apart, a narrow letter or mark in a
  // monospaced cell up to 4, and a word space 4 or more.
  void spacesFollowTheGaps_data()
  {
    QTest::addColumn<QString>("read");
    QTest::addColumn<QList<int>>("gaps");
    QTest::addColumn<int>("height");
    QTest::addColumn<QString>("written");
    QTest::newRow("word gaps well apart from letter gaps")
        << "abcdef" << QList<int>{2, 1, 8, 2, 1} << 20 << "abc def";
    QTest::newRow("even letter gaps are one word")
        << "abcdef" << QList<int>{2, 3, 4, 3, 2} << 20 << "abcdef";
    QTest::newRow("one wide gap on a line of even letters")
        << "abcdef" << QList<int>{2, 2, 12, 2, 2} << 20 << "abc def";
    QTest::newRow("no space between Chinese characters")
        << "今天天气" << QList<int>{12, 12, 12} << 20 << "今天天气";
    QTest::newRow("Chinese then a Latin word")
        << "打开Set" << QList<int>{2, 9, 2, 2} << 20 << "打开 Set";
    QTest::newRow("nothing beside full-width punctuation")
        << "好，ab" << QList<int>{2, 14, 2} << 20 << "好，ab";
    QTest::newRow("the recogniser's own space is kept once")
        << "ab cd" << QList<int>{2, 9, 2} << 20 << "ab cd";
    QTest::newRow("the recogniser's space in a narrow gap is kept")
        << "ab cd" << QList<int>{2, 2, 2} << 20 << "ab cd";
    QTest::newRow("the recogniser's spaces at the ends go")
        << " ab " << QList<int>{2} << 20 << "ab";
    QTest::newRow("11 px: a word's letters a pixel apart")
        << "Name" << QList<int>{2, 1, 2} << 8 << "Name";
    QTest::newRow("11 px: a file name")
        << "notes.txt" << QList<int>{1, 2, 1, 1, 2, 1, 1, 1} << 7 << "notes.txt";
    QTest::newRow("11 px: a long word")
        << "Archive" << QList<int>{1, 0, 2, 2, 1, 1} << 8 << "Archive";
    QTest::newRow("14 px monospaced: a narrow letter in its cell")
        << "Search" << QList<int>{2, 2, 4, 2, 2} << 11 << "Search";
    QTest::newRow("12 px monospaced: a time") << "09:41" << QList<int>{2, 4, 4, 2} << 9 << "09:41";
    QTest::newRow("11 px: a number and its unit") << "4KB" << QList<int>{4, 1} << 8 << "4 KB";
    QTest::newRow("12 px: a date") << "Mar3" << QList<int>{2, 2, 5} << 9 << "Mar 3";
    QTest::newRow("11 px: a count") << "3items" << QList<int>{4, 1, 1, 1, 1} << 8 << "3 items";
    // A short label whose letters touch in places: few gaps are left to measure, yet the word
    // gap stands clear of the letter gaps by more than a pixel.
    QTest::newRow("12 px: two words, letters touching in places")
        << "Servicefee" << QList<int>{1, 2, 0, 1, 1, 1, 4, 0, 1} << 9 << "Service fee";
    // A label as long as shows whether its glyphs stand on a grid, and showed none: no narrow
    // letter of it stands in a monospaced cell, and its word gap need not be twice its letter
    // gaps.
    QTest::newRow("14 px: two words of eight letters, three pairs touching")
        << "Nettotal" << QList<int>{1, 0, 4, 0, 1, 0, 2} << 10 << "Net total";
    // Straight stems side by side ("un") stand a pixel wider apart than other letters, and as
    // close to the word gap as the groups' least distance: the split above them holds.
    QTest::newRow("13 px: a letter gap of straight stems a pixel wider than the rest")
        << "Discount(10%)" << QList<int>{2, 2, 1, 2, 1, 3, 1, 5, 2, 1, 1, 2} << 11
        << "Discount (10%)";
    // A full stop and an i of a monospaced line without a grid, each in a cell of its own: the
    // room around them is no word gap, whichever split of the gaps is taken.
    QTest::newRow("13 px monospaced: the room of a full stop and an i")
        << "Logger.info(\"Loaded\",count);"
        << QList<int>{1, 0, 1, 0, 2, 2, 5, 3, 1, 0, 2, 2, 2, 0, 1, 1, 1, 0,
                      2, 3, 8, 1, 0, 1, 0, 2, 4}
        << 14 << "Logger.info(\"Loaded\", count);";
    // A narrow glyph of a proportional face beside a word gap stands as close to its neighbour
    // on its other side as letters do: the gap is no room of a monospaced cell, however close
    // to the letter gaps it comes (a face that spaces its letters loosely and its words
    // tightly, at 18 px).
    QTest::newRow("18 px: a word gap before a narrow capital")
        << "LastseenbyIrisKim" << QList<int>{2, 1, 2, 6, 2, 1, 2, 6, 2, 5, 1, 2, 3, 6, 2, 3} << 19
        << "Last seen by Iris Kim";
    QTest::newRow("18 px: a word gap after a comma")
        << "Dueon12,2027" << QList<int>{2, 1, 6, 2, 6, 2, 1, 5, 2, 2, 3} << 19
        << "Due on 12, 2027";
    // Such a face's word gaps fall short of the margin over its letter gaps, yet stand twice as
    // wide as them.
    QTest::newRow("18 px: word gaps twice the letter gaps")
        << "Sendthefilesnow" << QList<int>{1, 2, 0, 5, 2, 1, 4, 1, 2, 0, 2, 4, 0, 2} << 20
        << "Send the files now";
    // A one's room in its figure's cell, wider on its right in some faces, is no word gap
    // before the separator of a time or a phone number.
    QTest::newRow("14 px: a time after a word")
        << "Meetat11:55PM" << QList<int>{1, 1, 1, 5, 1, 5, 1, 4, 2, 1, 5, 2} << 14
        << "Meet at 11:55 PM";
    QTest::newRow("14 px: a phone number after a word")
        << "Dial1-800-5550" << QList<int>{1, 1, 1, 5, 4, 2, 1, 1, 1, 1, 1, 1, 1} << 14
        << "Dial 1-800-5550";
  }
  void spacesFollowTheGaps()
  {
    QFETCH(QString, read);
    QFETCH(QList<int>, gaps);
    QFETCH(int, height);
    QFETCH(QString, written);
    const Line line = spacedLine(read, gaps, height);
    QCOMPARE(composeLineText(line.chars, line.ink), written);
  }

  // A short line of a monospaced font, on its grid or where its glyphs show none off it: a
  // separator between two digits stands alone in a figure's cell, whose room on either side of
  // it is as wide as a word gap at small sizes ("09 : 41", "09 :41"), and the recogniser may
  // read a space there too ("1, 024").
  // A tab in `read` stands for such a space.
  void separatorsInFigureCellsHaveNoSpace_data()
  {
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("read");
    for (const bool dark : {false, true}) {
      const char* theme = dark ? "dark" : "light";
      for (const int px : {11, 12, 13}) {
        for (const char* family : {"DejaVu Sans Mono", "Liberation Mono"})
          QTest::addRow("%s %d px %s: a time", family, px, theme)
              << family << px << dark << "09:41"
              << "09:41";
        // Liberation Mono draws its comma a pixel left of its cell's middle, as a proportional
        // font's comma and space stand: there the recogniser's space stands.
        QTest::addRow("DejaVu Sans Mono %d px %s: a size read with a space", px, theme)
            << QStringLiteral("DejaVu Sans Mono") << px << dark << "1,024 B"
            << "1,\t024 B";
      }
    }
  }
  void separatorsInFigureCellsHaveNoSpace()
  {
    QFETCH(QString, family);
    QFETCH(int, pixelSize);
    QFETCH(bool, dark);
    QFETCH(QString, written);
    QFETCH(QString, read);
    if (!QFontDatabase::hasFamily(family))
      QSKIP("The font is not installed (scripts/setup.sh installs it)");
    Line line = dark ? renderedRuns(family, pixelSize, QColor(30, 31, 34),
                                    {{written, QColor(220, 220, 220)}}, written)
                     : renderedLine(family, pixelSize, written, written);
    // The recogniser's space stands between the characters it follows and precedes.
    const qsizetype space = read.indexOf(QLatin1Char('\t'));
    if (space > 0) {
      const float x = (line.chars.at(space - 1).x + line.chars.at(space).x) / 2;
      line.chars.insert(space, {QStringLiteral(" "), x});
    }
    QCOMPARE(composeLineText(line.chars, line.ink), written);
  }

  // A one opening a number written with separators is a digit, however tall it stands beside
  // the line's capitals, where no small letter shows the ascenders' height ("TOTAL: l,024 KB").
  void onesOfNumbersWithSeparatorsStayDigits_data()
  {
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QString>("written");
    for (const bool dark : {false, true}) {
      for (const int px : {11, 12}) {
        QTest::addRow("DejaVu Sans Mono %d px %s: a size", px, dark ? "dark" : "light")
            << px << dark << QStringLiteral("TOTAL: 1,024 KB");
        QTest::addRow("DejaVu Sans Mono %d px %s: a version", px, dark ? "dark" : "light")
            << px << dark << QStringLiteral("VERSION 1.25 OK");
      }
    }
  }
  void onesOfNumbersWithSeparatorsStayDigits()
  {
    QFETCH(int, pixelSize);
    QFETCH(bool, dark);
    QFETCH(QString, written);
    const QString family = QStringLiteral("DejaVu Sans Mono");
    if (!QFontDatabase::hasFamily(family))
      QSKIP("The font is not installed (scripts/setup.sh installs it)");
    const Line line = dark ? renderedRuns(family, pixelSize, QColor(30, 31, 34),
                                          {{written, QColor(220, 220, 220)}}, written)
                           : renderedLine(family, pixelSize, written, written);
    QCOMPARE(composeLineText(line.chars, line.ink), written);
  }

  // On a monospaced line a space is an empty cell: narrow glyphs stand far apart in their cells
  // without a space between them, and two empty cells are two spaces.
  void monospacedSpacesAreEmptyCells_data()
  {
    QTest::addColumn<QString>("written");
    QTest::addColumn<double>("pitch");
    QTest::newRow("narrow letters in a word") << "Compiling file.txt" << 8.4;
    QTest::newRow("a scope operator") << "std::map<int, std::string> names;" << 7.8;
    QTest::newRow("a member and a string") << "if (obj.value) return 'done';" << 9.0;
    QTest::newRow("an ellipsis") << "Waiting for the lock..." << 7.2;
    QTest::newRow("a format") << "print(f'{name!r}: {value:.2f}')" << 8.4;
    QTest::newRow("aligned columns") << "total  12 files" << 8.4;
    QTest::newRow("a template string") << "const s = `${dir}/file`;" << 8.0;
  }
  void monospacedSpacesAreEmptyCells()
  {
    QFETCH(QString, written);
    QFETCH(double, pitch);
    const Line line = monospacedLine(written, pitch);
    QCOMPARE(composeLineText(line.chars, line.ink), written);
  }

  // The recogniser passes over faint marks of code; their cells hold ink, and its shape tells
  // which mark it is.
  void monospacedMarksPassedOverAreWritten_data()
  {
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("unread");
    QTest::newRow("backticks of a template string") << "const s = `${dir}/file`;" << "`";
    QTest::newRow("a backtick first on the line") << "`${count} files`;" << "`";
    QTest::newRow("quotes") << "return 'done' + \"ok\";" << "'\"";
    QTest::newRow("the last of three dots") << "Waiting for it..." << ".";
    QTest::newRow("a quote read as a double quote") << "name = 'Done...'" << "";
    QTest::newRow("a bar between two commands") << "grep -rn TODO src/ | wc -l" << "|";
  }
  void monospacedMarksPassedOverAreWritten()
  {
    QFETCH(QString, written);
    QFETCH(QString, unread);
    Line line = monospacedLine(written, 8.4, unread == QLatin1String(".") ? QString() : unread);
    if (unread == QLatin1String(".")) line.chars.removeLast();  // only the last dot is passed over
    if (unread.isEmpty()) line.chars.last().text = QStringLiteral("\"");  // one stroke read as two
    QVERIFY(!monospacedGrid(line.chars, line.ink).cells.isEmpty());
    QCOMPARE(composeLineText(line.chars, line.ink), written);
  }

  // Look-alikes of a monospaced line the recogniser read with certainty as the other: the
  // height of their ink beside the line's letters and digits tells them apart.
  void monospacedLookAlikesFollowTheirInk_data()
  {
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<QString>("read");
    QTest::addColumn<QString>("written");
    QTest::newRow("small l read as one, ascenders taller than digits")
        << "Noto Mono" << 14 << "WARNING disk almost fu11"
        << "WARNING disk almost full";
    QTest::newRow("small l read as one, alone and after a dash")
        << "Liberation Mono" << 15 << "$ 1s -1a ~/Downloads"
        << "$ ls -la ~/Downloads";
    QTest::newRow("a one between letters read as small l")
        << "DejaVu Sans Mono" << 14 << "WARN llon files missing"
        << "WARN l10n files missing";
    QTest::newRow("capitals of the shape of small letters")
        << "Hack" << 15 << "grep -rn 'ToDo' srC/"
        << "grep -rn 'TODO' src/";
    QTest::newRow("a capital W read small") << "Noto Mono" << 12 << "waiting for file lock"
                                            << "Waiting for file lock";
    QTest::newRow("a dollar sign read as S") << "Liberation Mono" << 13 << "path = `S{dir}/file`;"
                                             << "path = `${dir}/file`;";
    QTest::newRow("a backtick read as a quote, its partner read right")
        << "Noto Mono" << 14 << "path = '${dir}/file`;"
        << "path = `${dir}/file`;";
    QTest::newRow("a backtick read as a caret")
        << "Liberation Mono" << 14 << "path = ^${dir}/file`;"
        << "path = `${dir}/file`;";
    QTest::newRow("quotes beside backticks stay")
        << "Liberation Mono" << 14 << "cmd = 'ls ' + `date`;"
        << "cmd = 'ls ' + `date`;";
    QTest::newRow("both backticks read as quotes") << "Hack" << 13 << "log('done: ${n} files');"
                                                   << "log(`done: ${n} files`);";
    QTest::newRow("quotes stay") << "Liberation Mono" << 15 << "x = 'a' + 'b' + \"c\";"
                                 << "x = 'a' + 'b' + \"c\";";
    QTest::newRow("an exclamation mark read as one") << "Noto Mono" << 12 << "if (value 1= null) {"
                                                     << "if (value != null) {";
    QTest::newRow("a full stop read as a dash")
        << "Liberation Mono" << 12 << "config-yml not found"
        << "config.yml not found";
    QTest::newRow("dashes stay") << "Liberation Mono" << 12 << "total = count-offset - size;"
                                 << "total = count-offset - size;";
    QTest::newRow("a quote read as a star") << "DejaVu Sans Mono" << 12 << "print(f'{v:.2f}*)"
                                            << "print(f'{v:.2f}')";
    QTest::newRow("stars stay") << "DejaVu Sans Mono" << 12 << "int *p = a * b;"
                                << "int *p = a * b;";
    QTest::newRow("an F read as E") << "Liberation Mono" << 12 << "LOOKUP 0x0E in table"
                                    << "LOOKUP 0x0F in table";
    QTest::newRow("a tilde passed over") << "Hack" << 12 << "$ ls -la \t/Downloads"
                                         << "$ ls -la ~/Downloads";
    // A percent sign's rings stand at either end of its stroke, high on the left and low on the
    // right.
    QTest::newRow("percent signs passed over after a quote and dashes")
        << "Hack" << 12 << "strftime(\"\tY-\tm-\td\")" << "strftime(\"%Y-%m-%d\")";
    QTest::newRow("a percent sign passed over after digits")
        << "Liberation Mono" << 14 << "disk 91\t full on /dev/sda1"
        << "disk 91% full on /dev/sda1";
    QTest::newRow("a U read as O") << "Liberation Mono" << 12 << "DEBUG LOOKOP 0x0F"
                                   << "DEBUG LOOKUP 0x0F";
    QTest::newRow("a bar between commands read as small l")
        << "DejaVu Sans Mono" << 13 << "tail /var/log/syslog l grep -i error"
        << "tail /var/log/syslog | grep -i error";
    QTest::newRow("a bar between commands read as one")
        << "Liberation Mono" << 14 << "cat notes.txt 1 wc -w" << "cat notes.txt | wc -w";
    QTest::newRow("a one of a number read as small l")
        << "DejaVu Sans Mono" << 14 << "if (count >= l0 && done) { fill(buf, 0xlF); }"
        << "if (count >= 10 && done) { fill(buf, 0x1F); }";
    QTest::newRow("a semicolon read as a colon")
        << "DejaVu Sans Mono" << 12 << "fill(buf, 0x1F): }" << "fill(buf, 0x1F); }";
    QTest::newRow("colons stay") << "Hack" << 14 << "key: value; a::b" << "key: value; a::b";
    QTest::newRow("ones of versions and names stay")
        << "DejaVu Sans Mono" << 14 << "sha1 eth1 v1.0 -1 in table"
        << "sha1 eth1 v1.0 -1 in table";
    QTest::newRow("a capital I stays") << "Liberation Mono" << 14 << "TIMEOUT in 30s blocks"
                                       << "TIMEOUT in 30s blocks";
    // Lines without a sure "l" or "1" of their own: the ascenders show how tall an "l" is, and
    // where a "1" is as tall, its flag tells them apart.
    QTest::newRow("small l read as one, as tall as ascenders and digits")
        << "Liberation Mono" << 12 << "$ cat ~/.bashrc | wc -1" << "$ cat ~/.bashrc | wc -l";
    QTest::newRow("small l read as one, as tall as ascenders only")
        << "DejaVu Sans Mono" << 14 << "$ cat ~/.bashrc | wc -1" << "$ cat ~/.bashrc | wc -l";
    QTest::newRow("a one read as small l, flagged")
        << "Hack" << 15 << "const url = `${base}/api/vl/items`;"
        << "const url = `${base}/api/v1/items`;";
    QTest::newRow("a one read as small l, shorter than ascenders")
        << "Noto Mono" << 14 << "if (k > l) break;" << "if (k > 1) break;";
    QTest::newRow("flagged ones as tall as ascenders stay")
        << "Liberation Mono" << 13 << "for (i = 1; i < n; i++)" << "for (i = 1; i < n; i++)";
    QTest::newRow("a serif two rows thick is no flag")
        << "DejaVu Sans Mono" << 24 << "if (size > 1imit) return 1imit;"
        << "if (size > limit) return limit;";
    QTest::newRow("a small s read as a capital")
        << "Liberation Mono" << 12 << "SELECT id, name FROM uSers WHERE email LIKE '%@mail.com';"
        << "SELECT id, name FROM users WHERE email LIKE '%@mail.com';";
    // Fonts that mark their zeros with a dot or a slash: the mark decides, and on a line with
    // such zeros a round glyph without one is a letter.
    QTest::newRow("a marked zero read as O, alone")
        << "DejaVu Sans Mono" << 13 << "while (retries > O) { wait(500); }"
        << "while (retries > 0) { wait(500); }";
    QTest::newRow("marked zeros of a hexadecimal number read as O")
        << "Liberation Mono" << 14 << "mask = OxFOF0 & flags;"
        << "mask = 0xF0F0 & flags;";
    QTest::newRow("letters O read as zeros at words' starts")
        << "Hack" << 12 << "0rder 10 closed at 09:30 by 0tto"
        << "Order 10 closed at 09:30 by Otto";
    QTest::newRow("letters O and U beside marked zeros stay")
        << "DejaVu Sans Mono" << 15 << "OFF ON OUT OLD 100 200 300 404"
        << "OFF ON OUT OLD 100 200 300 404";
    QTest::newRow("unmarked zeros stay") << "Noto Mono" << 14 << "Open 0 of 3 files, 0ms"
                                         << "Open 0 of 3 files, 0ms";
    // A capital K's upper arm reaches to the capitals' height; a small k's starts at the small
    // letters' height, above which only its stem stands.
    QTest::newRow("a capital K read small")
        << "DejaVu Sans Mono" << 14 << "String label = \"Ok\" + id1;"
        << "String label = \"OK\" + id1;";
    QTest::newRow("a capital K read small, ascenders as tall as capitals")
        << "Liberation Mono" << 14 << "String label = \"Ok\" + id1;"
        << "String label = \"OK\" + id1;";
    QTest::newRow("small and capital k stay") << "Noto Mono" << 13 << "mkdir -p Kit/kept; ok"
                                              << "mkdir -p Kit/kept; ok";
  }
  void monospacedLookAlikesFollowTheirInk()
  {
    QFETCH(QString, family);
    QFETCH(int, pixelSize);
    QFETCH(QString, read);
    QFETCH(QString, written);
    if (!QFontDatabase::hasFamily(family))
      QSKIP("The font is not installed (scripts/setup.sh installs it)");
    const Line line = renderedLine(family, pixelSize, written, read);
    QVERIFY(!monospacedGrid(line.chars, line.ink).cells.isEmpty());
    QCOMPARE(composeLineText(line.chars, line.ink), written);
  }

  // A shell's prompt on a near-black terminal draws its parts in colours of their own (the user
  // and host green, the path blue, the command light grey, the first two often bold): each
  // glyph's ink is measured against its own colour, not against the line's brightest.
  void promptLookAlikesFollowTheirOwnInk_data()
  {
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<int>("palette");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("read");
    QTest::newRow("a dim small l read as an exclamation mark")
        << "DejaVu Sans Mono" << 15 << 0 << false << "lena@dev:~/lib$ ls -la"
        << "lena@dev:~/lib$ ls -la";
    QTest::newRow("a dim small l in a path read as an exclamation mark")
        << "DejaVu Sans Mono" << 13 << 0 << false << "lisa@web:~/build/lib$ cmake .."
        << "lisa@web:~/build/lib$ cmake ..";
    QTest::newRow("a bold small l's serif taken for a flag")
        << "DejaVu Sans Mono" << 15 << 1 << true << "liam@host:~/src/app$ git log"
        << "liam@host:~/src/app$ git log";
    QTest::newRow("a dollar sign read as a small s")
        << "DejaVu Sans Mono" << 13 << 1 << false << "ola@box:~/works$ make -j4"
        << "ola@box:~/workss make -j4";
    QTest::newRow("a tilde read as v")
        << "Hack" << 15 << 1 << false << "liam@host:~/src/app$ git log"
        << "liam@host:v/src/app$ git log";
    QTest::newRow("a tilde read as a dash")
        << "Liberation Mono" << 14 << 2 << true << "lena@dev:~/lib$ ls -la"
        << "lena@dev:-/lib$ ls -la";
    QTest::newRow("a v and dashes stay")
        << "Hack" << 14 << 2 << false << "vera@vm-2:~/dev$ git log -v --stat"
        << "vera@vm-2:~/dev$ git log -v --stat";
    QTest::newRow("a one whose flag is two rows thick stays")
        << "DejaVu Sans Mono" << 15 << 1 << false << "carl@nl01:~/Downloads$ ls"
        << "carl@nl01:~/Downloads$ ls";
    // A one at a word's end whose flag reads as a serif: it stands on a foot, where the line's
    // small l's end in a hook to the right.
    QTest::newRow("a one on a foot read as small l beside small l's on a hook")
        << "DejaVu Sans Mono" << 14 << 2 << false << "emil@io1:/usr/local$ ls"
        << "emil@iol:/usr/local$ ls";
    QTest::newRow("a small o beside a one read as small l stays, bold")
        << "DejaVu Sans Mono" << 15 << 1 << true << "emil@io1:/usr/local$ ls"
        << "emil@iol:/usr/local$ ls";
    // Read "Lina@host": the l's serif reaches left of its stem at its top, where an L's stem
    // stands alone.
    QTest::newRow("a small l with a serif read as a capital")
        << "Hack" << 15 << 1 << false << "lina@host:~/src/app$ git log"
        << "Lina@host:~/src/app$ git log";
    QTest::newRow("a one before a marked zero read as small l")
        << "DejaVu Sans Mono" << 13 << 0 << true << "rolf@nas10:~/tools$ ./run.sh"
        << "rolf@naslo:~/tools$ ./run.sh";
  }
  void promptLookAlikesFollowTheirOwnInk()
  {
    QFETCH(QString, family);
    QFETCH(int, pixelSize);
    QFETCH(int, palette);
    QFETCH(bool, bold);
    QFETCH(QString, prompt);
    QFETCH(QString, read);
    if (!QFontDatabase::hasFamily(family))
      QSKIP("The font is not installed (scripts/setup.sh installs it)");
    // Background, user and host, path, command.
    static const QList<QList<QColor>> palettes{
        {QColor(0x12, 0x12, 0x12), QColor(0x5f, 0xd7, 0x5f), QColor(0x5f, 0x87, 0xff),
         QColor(0xe4, 0xe4, 0xe4)},
        {QColor(0x1e, 0x1e, 0x1e), QColor(0x8a, 0xe2, 0x34), QColor(0x72, 0x9f, 0xcf),
         QColor(0xd0, 0xd0, 0xd0)},
        {QColor(0x28, 0x2c, 0x34), QColor(0x98, 0xc3, 0x79), QColor(0x61, 0xaf, 0xef),
         QColor(0xab, 0xb2, 0xbf)}};
    const QList<QColor>& colours = palettes.at(palette);
    const qsizetype colon = prompt.indexOf(QLatin1Char(':'));
    const qsizetype dollar = prompt.indexOf(QLatin1String("$ "));
    const QList<InkRun> runs{{prompt.left(colon), colours.at(1), bold},
                             {QStringLiteral(":"), colours.at(3)},
                             {prompt.mid(colon + 1, dollar - colon - 1), colours.at(2), bold},
                             {prompt.mid(dollar), colours.at(3)}};
    const Line line = renderedRuns(family, pixelSize, colours.at(0), runs, read);
    QVERIFY(!monospacedGrid(line.chars, line.ink).cells.isEmpty());
    QCOMPARE(composeLineText(line.chars, line.ink), prompt);
  }

  // Forms of code and shell lines: a slashed zero, a member's full stop and a straight quote's
  // partner read as something else.
  void codeFormsAsWritten_data()
  {
    QTest::addColumn<QString>("read");
    QTest::addColumn<bool>("monospaced");
    QTest::addColumn<QString>("written");
    QTest::newRow("slashed zero") << "int i = θ; j = Ø;" << true << "int i = 0; j = 0;";
    QTest::newRow("a theta among Greek letters") << "αθβ = 1" << true << "αθβ = 1";
    QTest::newRow("a theta in proportional text") << "angle θ = 30" << false << "angle θ = 30";
    QTest::newRow("middle dot in a file name") << "config·yml" << true << "config.yml";
    QTest::newRow("middle dot between words") << "a · b" << true << "a · b";
    QTest::newRow("a straight quote's partner") << "msg = \"已保存” + path;" << false
                                                << "msg = \"已保存\" + path;";
    QTest::newRow("a single quote's partner") << "grep ‘TODO' src/" << true << "grep 'TODO' src/";
    QTest::newRow("Chinese quotes beside a straight pair") << "他说“你好”，\"ok\"" << false
                                                          << "他说“你好”，\"ok\"";
  }
  void codeFormsAsWritten()
  {
    QFETCH(QString, read);
    QFETCH(bool, monospaced);
    QFETCH(QString, written);
    QString text = read;
    if (monospaced) monospacedFormsAsWritten(&text);
    quotesAsWritten(&text);
    QCOMPARE(text, written);
  }

  // Where the characters do not stand on a grid of cells, word spaces come from the gaps.
  void proportionalLinesHaveNoCells()
  {
    // Advances of a proportional font at 16 px: narrow and wide letters, a word space of 5.
    const QString written = QStringLiteral("Will it fill the mill");
    const QList<int> advances{15, 4, 4, 4, 5, 4, 6, 5, 5, 4, 4, 4, 5, 6, 10, 9, 5, 13, 4, 4, 4};
    Line line;
    line.ink.height = 12;
    line.ink.columns.assign(200, 0);
    int x = 2;
    for (int i = 0; i < written.size(); ++i) {
      const int advance = advances.at(i);
      if (written.at(i) != QLatin1Char(' ')) {
        for (int k = x + 1; k < x + advance - 1; ++k) line.ink.columns[size_t(k)] = 1;
        line.chars.append({QString(written.at(i)), float(x + advance / 2.0)});
      }
      x += advance;
    }
    QVERIFY(monospacedGrid(line.chars, line.ink).cells.isEmpty());
  }

  // Characters the recogniser places oddly, or a crop without ink, give no grid.
  void oddPlacesGiveNoCells_data()
  {
    QTest::addColumn<QList<float>>("places");
    QTest::addColumn<bool>("inked");
    QTest::newRow("all in one place") << QList<float>(10, 40.0f) << true;
    QTest::newRow("right to left")
        << QList<float>{90, 80, 70, 60, 50, 40, 30, 20, 10, 0} << true;
    QTest::newRow("a pixel apart") << QList<float>{10, 11, 12, 13, 14, 15, 16, 17, 18, 19}
                                   << true;
    QTest::newRow("no ink") << QList<float>{5, 13, 21, 29, 37, 45, 53, 61, 69, 77} << false;
  }
  void oddPlacesGiveNoCells()
  {
    QFETCH(QList<float>, places);
    QFETCH(bool, inked);
    Line line;
    line.ink.height = inked ? 12 : 0;
    line.ink.columns.assign(100, inked ? 1 : 0);
    for (float x : places) line.chars.append({QStringLiteral("a"), x});
    QVERIFY(monospacedGrid(line.chars, line.ink).cells.isEmpty());
    QCOMPARE(composeLineText(line.chars, line.ink).remove(QLatin1Char(' ')),
             QString(places.size(), QLatin1Char('a')));
  }

  // Light glyphs on a dark page, each drawn as two stems with a bar over them and a faint fringe
  // at either side: where they stand in cells of one width, the fringes of neighbours meet at
  // the boundaries, which cross ink at the line's threshold but are its faintest columns; where
  // their advances differ (a proportional font), stems stand on some of the boundaries the
  // recogniser's places would give.
  void faintBoundariesOfLightGlyphsKeepTheGrid_data()
  {
    QTest::addColumn<QList<int>>("advances");
    QTest::addColumn<bool>("grid");
    QTest::newRow("fringes meeting at every boundary, read without a grid")
        << QList<int>(24, 6) << true;
    QTest::newRow("a proportional line's stems on the boundaries")
        << QList<int>{7, 8, 4, 8, 7, 4, 8, 4, 6, 7, 5, 6, 5, 8, 5, 8, 7, 8, 4, 7, 5, 6, 8, 6}
        << false;
  }
  void faintBoundariesOfLightGlyphsKeepTheGrid()
  {
    QFETCH(QList<int>, advances);
    QFETCH(bool, grid);
    const int height = 16;
    QImage image(std::accumulate(advances.begin(), advances.end(), 20), height,
                 QImage::Format_RGB32);
    const QColor page(30, 31, 34);
    image.fill(page);
    auto draw = [&](int x, int top, int bottom, int contrast) {
      for (int y = top; y <= bottom; ++y)
        image.setPixelColor(x, y, QColor(30 + contrast, 31 + contrast, 34 + contrast));
    };
    Line line;
    int x = 10;
    for (const int advance : advances) {
      draw(x, 6, 9, 110);
      draw(x + advance - 1, 6, 9, 110);
      for (int k = x + 1; k <= x + advance - 2; ++k) draw(k, 4, 4, 190);
      draw(x + 1, 4, 11, 190);
      draw(x + advance - 2, 4, 11, 190);
      line.chars.append({QStringLiteral("n"), float(x + 0.5 * advance)});
      x += advance;
    }
    line.ink = lineInk(reinterpret_cast<const uint32_t*>(image.constBits()),
                       int(image.bytesPerLine() / 4), QRect(0, 0, image.width(), height));
    QCOMPARE(!monospacedGrid(line.chars, line.ink).cells.isEmpty(), grid);
  }

  // Digits and letters of one shape take the kind of the word they stand in; real numbers,
  // versions, hexadecimal numbers and mixed words stay as read.
  void wordsDecideLettersAndDigits_data()
  {
    QTest::addColumn<QString>("read");
    QTest::addColumn<bool>("monospaced");
    QTest::addColumn<QString>("written");
    QTest::newRow("zero in a word of capitals") << "09:41:07 ERR0R F0UND L00KUP" << false
                                                << "09:41:07 ERROR FOUND LOOKUP";
    QTest::newRow("zero at the ends of capitals") << "[09:41:07] INF0 connection 0K" << false
                                                  << "[09:41:07] INFO connection OK";
    QTest::newRow("one in a word of capitals") << "WARN1NG" << false << "WARNING";
    QTest::newRow("one and zero in small letters") << "Compi1ing fi1e in r0ot" << false
                                                   << "Compiling file in root";
    QTest::newRow("a letter in a number") << "[o9:41:O7] in 4l.27s" << false
                                          << "[09:41:07] in 41.27s";
    QTest::newRow("time stamps and counts") << "2024-05-17 09:41:07.512 404 10 100" << false
                                            << "2024-05-17 09:41:07.512 404 10 100";
    QTest::newRow("versions") << "v1.0 v10 sha1 x11 py3" << false << "v1.0 v10 sha1 x11 py3";
    QTest::newRow("hexadecimal") << "0x0F 0xDEAD 0A ff0" << false << "0x0F 0xDEAD 0A ff0";
    QTest::newRow("look-alikes in hexadecimal numbers") << "0xlF 0XO0 0xIAB" << false
                                                        << "0x1F 0X00 0x1AB";
    QTest::newRow("mixed words") << "l10n i18n k8s a1b2" << false << "l10n i18n k8s a1b2";
    QTest::newRow("beside Chinese") << "第1章 共10页" << false << "第1章 共10页";
    QTest::newRow("small letter among capitals, monospaced") << "TIMEoUT 'ToDo' wARNING" << true
                                                             << "TIMEOUT 'TODO' WARNING";
    QTest::newRow("small letter among capitals, proportional") << "ToDo IoT" << false
                                                               << "ToDo IoT";
    QTest::newRow("camel case, monospaced") << "getX toString iOS" << true
                                            << "getX toString iOS";
    // Some monospaced fonts draw a zero without a dot or slash, as round as their O: a lone
    // round glyph that an operator gives as an operand is the number.
    QTest::newRow("a lone zero after an operator read as O, monospaced")
        << "x ?? O; if (n > O) y == O, f(a, O)" << true << "x ?? 0; if (n > 0) y == 0, f(a, 0)";
    QTest::newRow("a zero with a type suffix after an operator read as O, monospaced")
        << "n = OLL; m = OL; x = Of, y = (OU)" << true << "n = 0LL; m = 0L; x = 0f, y = (0U)";
    QTest::newRow("a zero before a suffix of capitals, monospaced")
        << "n = 0LL; m = 0UL;" << true << "n = 0LL; m = 0UL;";
    QTest::newRow("a hexadecimal zero after an operator read as O, monospaced")
        << "mask = OxOF & flags; v = OxlO" << true << "mask = 0x0F & flags; v = 0x10";
    QTest::newRow("names of an O and capitals stay, monospaced")
        << "x = OK; y = OLD; z = (Ox.name), OL(a)" << true
        << "x = OK; y = OLD; z = (Ox.name), OL(a)";
    QTest::newRow("a lone O called or named stays, monospaced")
        << "O(n) = O.next; case O: 'O' Press O" << true << "O(n) = O.next; case O: 'O' Press O";
    QTest::newRow("a lone O after an operator, proportional") << "Plan = O" << false
                                                               << "Plan = O";
    QTest::newRow("a zero opening a member's name")
        << "File.0penRead(p); db.0nlyOnce(); rows[0].0penAll()" << false
        << "File.OpenRead(p); db.OnlyOnce(); rows[0].OpenAll()";
    QTest::newRow("a zero opening a member's name, monospaced")
        << "s = io.0penWrite(f);" << true << "s = io.OpenWrite(f);";
    QTest::newRow("numbers and fields after a dot stay")
        << "1.0f pair.0 x.0.len() v1.0e5 2.0px" << true
        << "1.0f pair.0 x.0.len() v1.0e5 2.0px";
    QTest::newRow("a zero opening a name")
        << "IList<0rder> o = new 0rderLoader(); os.0_RDONLY; Stack<0p>" << true
        << "IList<Order> o = new OrderLoader(); os.O_RDONLY; Stack<Op>";
    QTest::newRow("a zero ending a name after an I")
        << "ImageI0.read(f); AsyncI0 x; row0 = posX0 + mI0_1" << true
        << "ImageIO.read(f); AsyncIO x; row0 = posX0 + mI0_1";
    QTest::newRow("a capital O before an underscore after an operator, monospaced")
        << "flags = O_CREAT | 0_EXCL; n = O_000" << true << "flags = O_CREAT | O_EXCL; n = 0_000";
    QTest::newRow("numbers a zero opens stay")
        << "0x1F 0xFF00FF00u 0b1010_0001 0e5 0ff 0u8 0f64 0px 0ms 0th 0_000 0 = a_0" << true
        << "0x1F 0xFF00FF00u 0b1010_0001 0e5 0ff 0u8 0f64 0px 0ms 0th 0_000 0 = a_0";
  }
  void wordsDecideLettersAndDigits()
  {
    QFETCH(QString, read);
    QFETCH(bool, monospaced);
    QFETCH(QString, written);
    QString text = read;
    wordsAsWritten(&text, monospaced);
    QCOMPARE(text, written);
  }

  // A character seen a little off its ink keeps the gap between the right neighbours.
  void gapsBelongToTheCharactersAroundThem()
  {
    Line line = drawnLine(letters(QStringLiteral("a1b")), {{0, 5}, {14, 15}, {18, 23}}, 20);
    line.chars[1].x = 11.0f;  // "1" seen in the gap before its ink, short of the gap's middle
    QCOMPARE(inkGaps(line.chars, line.ink), (QList<int>{8, 2}));
  }

  // Labels 14 pixels high alone on a full screen, and the cells of a ruled table in 11 to 13
  // pixels, which detection sees at half size, are found and read; the icons beside the labels
  // and the table's rules give no text.
  void smallWordsOnAFullScreenAreRead_data()
  {
    QTest::addColumn<int>("screen");
    QTest::newRow("labels under icons") << 0;
    QTest::newRow("table, light") << 1;
    QTest::newRow("table, dark") << 2;
  }
  void smallWordsOnAFullScreenAreRead()
  {
    if (m_models.isEmpty()) QSKIP("OCR models are not installed (scripts/setup.sh installs them)");
    QFETCH(int, screen);
    QString error;
    QVERIFY2(m_engine.load(m_models, &error), qPrintable(error));
    const dravik::ocrtest::ScatteredWords words =
        screen == 0 ? dravik::ocrtest::scatteredWords() : dravik::ocrtest::smallTable(screen == 2);
    const OcrResult r = m_engine.recognize(words.image);
    QVERIFY2(r.ok, qPrintable(r.error));
    // The recogniser may still misread a letter of a word this small; a word without any line
    // on it is lost to detection. Nearly all must be found, and read as drawn, word spaces
    // included (letter gaps in the table's 11 to 13 pixels are a pixel or two).
    QStringList missed;
    int found = 0;
    for (int i = 0; i < words.words.size(); ++i) {
      QString read;
      for (const OcrLine& line : r.lines) {
        if (line.box.intersects(words.rects.at(i))) read += line.text;
      }
      found += read.isEmpty() ? 0 : 1;
      if (read != words.words.at(i))
        missed << QStringLiteral("%1 → %2").arg(words.words.at(i), read);
    }
    QVERIFY2(found >= 0.9 * words.words.size() && missed.size() <= 0.1 * words.words.size(),
             qPrintable(missed.join(QStringLiteral(", "))));
    for (const OcrLine& line : r.lines) {
      const bool onWord =
          std::any_of(words.rects.begin(), words.rects.end(),
                      [&](const QRect& word) { return line.box.intersects(word); });
      QVERIFY2(onWord, qPrintable(line.text));
      for (const QRect& icon : words.icons)
        QVERIFY2(!line.box.intersects(icon), qPrintable(line.text));
    }
  }

  // A terminal's columns ("ls -l", a process table) are runs of spaces in one row: detection
  // finds the row in pieces, and each piece used to come back as a line of its own. Every row
  // must come back as one line whose words stand as written, each run of spaces as long as the
  // screen shows it (the words' letters may be misread; that is not what is checked here).
  void terminalColumnsStayInTheirRows()
  {
    if (m_models.isEmpty()) QSKIP("OCR models are not installed (scripts/setup.sh installs them)");
    const QStringList rows{
        QStringLiteral("drwxr-xr-x  2 alice staff  4096 Mar 11 09:12 photos"),
        QStringLiteral("NAME     READY   STATUS    AGE"),
        QStringLiteral("web      1/1     Running   5d"),
        QStringLiteral("total    12 files    3 folders")};
    // Letters become x: only the words and the spaces between them are compared.
    const QStringList wrong = rowsReadOnPages(rows, [](QString text) {
      for (QChar& c : text)
        if (c != QLatin1Char(' ')) c = QLatin1Char('x');
      return text.replace(QRegularExpression(QStringLiteral("x+")), QStringLiteral("x"));
    });
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
  }

  // On a page of code the lines stand close and detection ends a box on the baseline, above
  // the underscores of "snake_case" names: their cells looked empty and became spaces.
  void underscoresUnderTheBoxAreWritten()
  {
    if (m_models.isEmpty()) QSKIP("OCR models are not installed (scripts/setup.sh installs them)");
    const QStringList rows{QStringLiteral("    return self._cells[row][col] or None"),
                           QStringLiteral("def load_user_file(path, max_size=None):"),
                           QStringLiteral("TOTAL_COUNT = config[\"item_count\"] or MAX_ITEMS")};
    // Everything but underscores and spaces becomes x: those two are what is compared.
    const QStringList wrong = rowsReadOnPages(rows, [](QString text) {
      for (QChar& c : text)
        if (c != QLatin1Char(' ') && c != QLatin1Char('_')) c = QLatin1Char('x');
      return text.trimmed();
    });
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
  }

  void linesComeBackAsWritten_data()
  {
    QTest::addColumn<TextSample>("sample");
    for (const TextSample& s : dravik::ocrtest::textSamples(1, 1)) {
      QTest::newRow(qPrintable(s.describe())) << s;
      // Chinese is drawn in whichever CJK font the machine falls back to: each line in the
      // other of the two usual ones too.
      if (dravik::ocrtest::isLatinLine(s.text)) continue;
      TextSample other = s;
      other.cjkFamily =
          dravik::ocrtest::cjkFamilyFor(s.family).startsWith(QLatin1String("Noto"))
              ? QStringLiteral("WenQuanYi Micro Hei")
              : QStringLiteral("Noto Sans CJK SC");
      QTest::newRow(qPrintable(other.describe())) << other;
    }
    // Logs, shell output and code in the fonts of editors and terminals.
    for (const TextSample& s : dravik::ocrtest::monospacedSamples(1, 1))
      QTest::newRow(qPrintable(s.describe())) << s;
    // The same in a monospaced font whose Chinese glyphs take two cells.
    for (const TextSample& s : dravik::ocrtest::cjkMonospacedSamples(1, 2))
      QTest::newRow(qPrintable(s.describe())) << s;
    // A box one column wider onto a letter's faint fringe read "Ctrl" as "Ctr" at this size.
    const TextSample ctrl{QStringLiteral("使用 Ctrl+C 复制文字"), QStringLiteral("DejaVu Sans"),
                          14};
    QTest::newRow(qPrintable(ctrl.describe())) << ctrl;
    // A marked zero read as the letter O, and braces a word's gap beyond the letters, which
    // detection passed over on dark pages.
    const QList<TextSample> code{
        {QStringLiteral("return x == 0 ? OK : ERR_OPEN;"), QStringLiteral("Liberation Mono"), 13},
        {QStringLiteral("} catch (Error e) {"), QStringLiteral("DejaVu Sans Mono"), 13, true},
        {QStringLiteral("fn fill(buf: &mut Vec<u8>) -> usize {"), QStringLiteral("Hack"), 14,
         true},
        // Read "cd ../tools && cmake": the dots a word's gap beyond the last letter, passed over
        // by detection.
        {QStringLiteral("cd ../tools && cmake .."), QStringLiteral("Hack"), 14},
        // Read "count == O" and "?? O": this font's zero is as round as its O and unmarked.
        {QStringLiteral("if (count == 0) return retries ?? 0;"), QStringLiteral("Noto Mono"), 15},
        // A capital L whose stem a D's faint fringe touches in a row or two: the stem's edge
        // there is no part of the L, whose foot starts where its stem does.
        {QStringLiteral("if (IDLE == s) idle();"), QStringLiteral("Noto Mono"), 15, true},
    };
    for (const TextSample& s : code) QTest::newRow(qPrintable(s.describe())) << s;
    // Tabular digits and full-width Chinese in a proportional font: a change of pitch fitted to
    // the boundaries between them gave the line a grid, and its spaces went.
    const TextSample version{QStringLiteral("版本 2.4.1 已发布，请尽快更新。"),
                             QStringLiteral("DejaVu Sans"), 28};
    QTest::newRow(qPrintable(version.describe())) << version;
    // Chinese of a font of its own beside a monospaced Latin font: its glyphs are not two of the
    // Latin cells wide, and the line has no grid that holds both.
    for (const QString& family :
         {QStringLiteral("Hack"), QStringLiteral("Liberation Mono"), QStringLiteral("Noto Mono")}) {
      const TextSample s{QStringLiteral("msg = \"已保存\" + path;"), family, 12,
                         family != QLatin1String("Hack")};
      QTest::newRow(qPrintable(s.describe())) << s;
    }
  }
  // Shell prompts on near-black terminals, read whole: their parts' colours made small l's
  // into "!" and "1", a tilde into "v" and a dollar sign into "s".
  void promptsComeBackAsWritten_data()
  {
    QTest::addColumn<dravik::ocrtest::PromptSample>("sample");
    const QList<dravik::ocrtest::PromptSample> prompts{
        // read "!iam@host:~/src/app$ git log"
        {QStringLiteral("liam@host"), QStringLiteral("~/src/app"), QStringLiteral("git log"),
         QStringLiteral("Noto Mono"), 13, 0, true},
        // read "!ena@dev:~/!ib$ ls -la"
        {QStringLiteral("lena@dev"), QStringLiteral("~/lib"), QStringLiteral("ls -la"),
         QStringLiteral("Liberation Mono"), 13, 0, false},
        // read "1ena@dev:~/1ib$ ls -la"
        {QStringLiteral("lena@dev"), QStringLiteral("~/lib"), QStringLiteral("ls -la"),
         QStringLiteral("DejaVu Sans Mono"), 15, 1, true},
        // read "lena@dev:v/lib$ ls -la"
        {QStringLiteral("lena@dev"), QStringLiteral("~/lib"), QStringLiteral("ls -la"),
         QStringLiteral("Hack"), 13, 0, false},
        // read "carl@nl01:~/Downloadss ls"
        {QStringLiteral("carl@nl01"), QStringLiteral("~/Downloads"), QStringLiteral("ls"),
         QStringLiteral("DejaVu Sans Mono"), 13, 0, true},
        // read "olof@srvlo:~/tools$ ./install.sh": the green s and r, their faint edges lost at
        // the line's threshold, seemed too far apart for neighbouring cells, and the line got
        // no grid
        {QStringLiteral("olof@srv10"), QStringLiteral("~/tools"), QStringLiteral("./install.sh"),
         QStringLiteral("Liberation Mono"), 13, 0, false},
        // read "anna@box:~/src/web$ cd": detection passed over the dots a word's gap beyond
        // the last letter
        {QStringLiteral("anna@box"), QStringLiteral("~/src/web"), QStringLiteral("cd .."),
         QStringLiteral("Hack"), 14, 0, false},
        // read "lena@dev:-/tools$ ls": the bold tilde's hump fainter than the glyph's threshold
        {QStringLiteral("lena@dev"), QStringLiteral("~/tools"), QStringLiteral("ls"),
         QStringLiteral("Liberation Mono"), 14, 2, true},
        // read "sam@box:~/src$ git add", "ilya@lin01:/var/lib$ du -sh": detection passed over
        // the lone full stop a word's gap beyond the last letter
        {QStringLiteral("sam@box"), QStringLiteral("~/src"), QStringLiteral("git add ."),
         QStringLiteral("Hack"), 13, 1, false},
        {QStringLiteral("ilya@lin01"), QStringLiteral("/var/lib"), QStringLiteral("du -sh ."),
         QStringLiteral("Liberation Mono"), 15, 2, false},
        {QStringLiteral("otto@ol"), QStringLiteral("~/Library"), QStringLiteral("open ."),
         QStringLiteral("Noto Sans Mono CJK SC"), 13, 1, true},
    };
    for (const dravik::ocrtest::PromptSample& s : prompts)
      QTest::newRow(qPrintable(s.describe())) << s;
  }
  void promptsComeBackAsWritten()
  {
    if (m_models.isEmpty()) QSKIP("OCR models are not installed (scripts/setup.sh installs them)");
    QFETCH(dravik::ocrtest::PromptSample, sample);
    if (!QFontDatabase::hasFamily(sample.family))
      QSKIP("The font is not installed (scripts/setup.sh installs it)");
    QString error;
    QVERIFY2(m_engine.load(m_models, &error), qPrintable(error));
    const OcrResult r = m_engine.recognize(dravik::ocrtest::renderPrompt(sample));
    QVERIFY2(r.ok, qPrintable(r.error));
    QCOMPARE(r.fullText(), sample.text());
  }

  // Lines of Noto Sans Mono CJK SC that stand on a grid: the cells' look-alike rules must read
  // this font's glyphs by their own ink, as they read the other monospaced fonts'.
  void cjkGridLookAlikesComeBackAsWritten_data()
  {
    QTest::addColumn<TextSample>("sample");
    const QString family = QStringLiteral("Noto Sans Mono CJK SC");
    auto row = [&](const char* fault, const char* text, int px, bool dark) {
      QTest::newRow(fault) << TextSample{QString::fromUtf8(text), family, px, dark};
    };
    // Read "ERRUR": the O's flat top falls between two rows, and at the glyph's threshold its
    // top row breaks in two around a faint middle, as a U's stems stand apart.
    row("an O whose top row breaks around faint ink read as U",
        "ERROR 2024-06-01 10:15:22 数据库连接失败 timeout=30s", 14, false);
    // Read "fOr" and "doUble": this font's glyphs nearly fill their cells, and with the grid a
    // pixel off the f's bar and the b's stem reach into the next cell's outer column, which then
    // measured as tall as a capital.
    row("the end of an f's bar in the o's cell made it a capital",
        "for (let i = 1; i <= 10; i++) log(i);", 14, true);
    row("a b's stem in the u's cell made it a capital", "double ratio = width / height;", 14,
        true);
    // Read "i = l", "- l" and ", l": this font's one is as tall as its ascenders and its flag
    // reaches a single column left of the stem.
    row("a one with a flag one column long read as small l, after an equals sign",
        "for (let i = 1; i <= 10; i++) log(i);", 13, true);
    row("a one with a flag one column long read as small l, after a dash, light",
        "int last = line.length() - 1;", 13, false);
    row("a one with a flag one column long read as small l, after a dash, dark",
        "int last = line.length() - 1;", 13, true);
    row("a one with a flag one column long read as small l, after a comma",
        "useOrderList(lookupId, 1);", 13, true);
    // Read "labell": at 12 px the one's flag is too faint to tell, but it stands on a foot
    // reaching left of its stem, where the line's small l's end in a tail to the right.
    row("a one on a foot read as small l beside small l's on a tail",
        "let oldLabel = label1.trim();", 12, false);
    // Read ", l": the line's only small l is the first letter of a word, so none is sure; it
    // ends in a tail all the same, which no one does.
    row("a one on a foot read as small l beside a small l on a tail at a word's start",
        "useOrderList(lookupId, 1);", 12, false);
    // Read "Line": a word's first l read as a capital, drawn pixel for pixel as the line's
    // other l's, none of which stands between two letters.
    row("a small l at a word's start read as a capital", "int last = line.length() - 1;", 12,
        false);
    // Read "$tring", "I$OK": this font's S turns thin at its ends, and a thin end within the
    // letters' height was taken for a dollar sign's stroke.
    row("a capital S whose top turns thin read as a dollar sign",
        "String name = user.name;", 15, false);
    row("a capital S inside a word whose top turns thin read as a dollar sign",
        "bool ok = IsSet(flags);", 12, false);
    row("a small s whose top turns thin read as a dollar sign", "bool done = IsOK(state);", 12,
        false);
    // Read "count > O": this font's zero is unmarked and as round as its O.
    row("an unmarked zero after an operator read as O", "while (count > 0) count--;", 13, false);
    // Read "List.length", "Library Libcore" and "buiLd": a small l whose tail curves out of its
    // stem read as a capital, with no l of the line drawn pixel for pixel as it is, or beside
    // capital L's drawn as they are.
    row("a small l at a word's start read as a capital, no other l drawn alike",
        "log.info(\"已加载\", list.length);", 15, true);
    row("small l's at words' starts read as capitals beside a capital L",
        "Linking CXX shared library libcore.so", 14, true);
    row("a small l inside a word read as a capital on a line of capital L's, light",
        "LOG_LEVEL=debug ./build/app", 12, false);
    row("a small l inside a word read as a capital on a line of capital L's, dark",
        "LOG_LEVEL=debug ./build/app", 13, true);
    // Read "make alt", "buf.fitt(0); pool.fitt(nutt);", "calt(alt, futt, …)", "nutlable",
    // "self.celt", "buf.filt(0)": a small l read as a t, which crosses its stem with a
    // bar at the small letters' height where the l is a plain stem.
    row("a small l at a word's end read as t, light", "make install && make all", 13, false);
    row("small l's read as t beside each other, light", "buf.fill(0); pool.fill(null);", 12,
        false);
    row("small l's read as t in short words, light", "call(all, full, hello_world)", 15, false);
    row("a small l inside a word read as t, light", "return nullable ? null : value;", 14,
        false);
    row("a small l at a name's end read as t, light", "self.total = total + self.cell", 14,
        false);
    row("a small l read as t beside a small l, dark", "buf.fill(0); pool.fill(null);", 13, true);
    // Guard: t's, whose bars cross their stems, stay t's beside l's.
    row("t's beside l's stay t's", "int total = cells.length; let t = tail;", 12, false);
    row("t's beside l's stay t's, dark", "int total = cells.length; let t = tail;", 14, true);
    // Guards: capital L's at words' starts, inside a word and after a bracket stay capitals,
    // and so do those whose stem a D's faint fringe touches in a row or two.
    row("capital L's stay capitals", "List<Label> labels = new ArrayList<>();", 14, true);
    row("capital L's beside a D's fringe stay capitals", "mode = IDLE; HANDLE == h.id;", 13,
        true);
    row("a capital L beside the fringe of a bracket's arms stays a capital",
        "Iterable<Long> all = repo.findAll();", 13, true);
  }
  void cjkGridLookAlikesComeBackAsWritten() { readsTheSampleAsWritten(); }

  // ASCII symbols in Noto Sans Mono CJK SC that the recogniser reads once for two cells, reads
  // as another glyph, or passes over: a symbol drawn twice side by side ("==", "&&"), and an
  // empty pair of brackets, whose two glyphs mirror each other.
  void cjkSymbolPairsComeBackAsWritten_data()
  {
    QTest::addColumn<TextSample>("sample");
    const QString family = QStringLiteral("Noto Sans Mono CJK SC");
    auto row = [&](const char* fault, const char* text, int px, bool dark) {
      const TextSample s{QString::fromUtf8(text), family, px, dark};
      QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(fault), s.describe())))
          << s;
    };
    // Read "HashSet()", "ArrayDeque<()": this font draws "<>" as one flat diamond across two
    // cells, and the line lost its grid over the passed-over ink.
    row("empty angle brackets passed over", "Set<String> seen = new HashSet<>();", 12, false);
    row("an empty angle bracket passed over", "Queue<Task> q = new ArrayDeque<>();", 12, false);
    // Read "HashSet→()", "ArrayDeque→()".
    row("empty angle brackets read as an arrow", "Set<String> seen = new HashSet<>();", 12, true);
    row("empty angle brackets read as an arrow", "Queue<Task> q = new ArrayDeque<>();", 12, true);
    // Read "next = null", "count = o", "x != y", "n & j": a symbol drawn in two neighbouring
    // cells read once.
    row("two equals signs read as one", "while (node.next == null) break;", 12, true);
    row("two equals signs read as one, a zero after them",
        "if (count == 0) return [];", 12, true);
    row("the last two of three equals signs read as one", "if (x !== y) throw err;", 12, true);
    row("the last two of three equals signs read as one, 13 px", "if (x !== y) throw err;", 13,
        true);
    row("two ampersands read as one", "if (i <= n && j >= 0) i++;", 14, true);
    // Read "done ", "done }", "done {", "Result<)": a bracket of an empty pair passed over.
    row("empty braces passed over", "print(\"done {}\".format(n))", 12, false);
    row("an empty brace passed over", "print(\"done {}\".format(n))", 13, false);
    row("an empty closing brace passed over", "print(\"done {}\".format(n))", 12, true);
    row("an empty opening bracket passed over", "fn main() -> Result<(), Error> {", 15, false);
    // Guards: brackets read as drawn, nested and full, stay as read.
    row("nested brackets stay", "list.sort((a, b) => a - b);", 12, true);
    row("empty brackets read as drawn stay", "let v = getValue();", 13, true);
    row("square brackets around an index stay", "arr[i] = arr[j];", 14, false);
  }
  void cjkSymbolPairsComeBackAsWritten() { readsTheSampleAsWritten(); }

  // Everyday code in several languages, where look-alikes stand beside each other: numbers
  // with prefixes and suffixes, names mixing digits and letters, file names, operators.
  void everydayCodeLookAlikesComeBackAsWritten_data()
  {
    QTest::addColumn<TextSample>("sample");
    auto row = [](const char* fault, const char* family, const char* text, int px, bool dark) {
      const TextSample s{QString::fromUtf8(text), QString::fromUtf8(family), px, dark};
      QTest::newRow(
          qPrintable(QStringLiteral("%1 (%2)").arg(QString::fromUtf8(fault), s.describe())))
          << s;
    };
    // Read "app.0", "0s.getenv", "00755": a round glyph only as tall as the small letters,
    // where the line's digits stand taller.
    row("a small o at a word's end read as a zero", "DejaVu Sans Mono", "md5sum build/app.o", 14,
        false);
    row("a small o at a word's end read as a zero", "Liberation Mono", "md5sum build/app.o", 13,
        true);
    row("a small o at a word's end read as a zero", "Noto Mono", "md5sum build/app.o", 14, true);
    row("a small o at a word's end read as a zero", "Hack", "md5sum build/app.o", 15, false);
    row("a small o at a word's start read as a zero", "Hack", "x11 = os.getenv(\"DISPLAY\")", 12,
        true);
    row("a small o after a zero read as a zero", "Noto Mono", "mode = 0o755", 15, false);
    row("a small o after a zero read as a zero", "Noto Sans Mono CJK SC", "mode = 0o755", 14,
        true);
    // Read "00644", "O0644": a small o's arc fills the middle of a glyph that short, and was
    // taken for a zero's mark; the line's zeros were then taken for marked ones.
    row("a small o after a zero read as a marked zero", "Noto Sans Mono CJK SC",
        "chmod(path, 0o644)", 13, false);
    row("a small o after a zero read as a marked zero", "Noto Sans Mono CJK SC",
        "chmod(path, 0o644)", 13, true);
    row("a small o after a zero read as a marked zero", "Noto Sans Mono CJK SC",
        "chmod(path, 0o644)", 12, true);
    row("small o's at words' ends stay", "DejaVu Sans Mono", "gcc -c util.c -o util.o", 13, true);
    row("zeros beside small letters stay", "DejaVu Sans Mono", "let v0 = vec3(0, 1, 0);", 12,
        false);
    // Read "11", "ll", "l|": a pair of bars alone between spaces reaches below the baseline,
    // where the stems of "l", "1" and "I" end on it.
    row("two bars read as ones", "DejaVu Sans Mono", "if (ch == 'l' || ch == 'I') {", 13, false);
    row("two bars read as small l's", "Hack", "if (ch == 'l' || ch == 'I') {", 13, true);
    row("two bars read as l and bar", "Liberation Mono", "if (ch == 'l' || ch == 'I') {", 12,
        false);
    row("two bars read as ones", "Liberation Mono", "if (a == null || b == null) return;", 12,
        true);
    row("two bars between commands stay", "Noto Mono", "make || exit 1", 14, false);
    row("two bars read as ones", "DejaVu Sans Mono", "ok = isOpen || isIdle;", 15, true);
    // Read "(|ol", "(lol": a closure's bars beside its parameter reach below the baseline as a
    // bar between spaces does.
    row("a closure's bar read as small l", "Liberation Mono",
        "let idx = items.iter().position(|o| o.id == id);", 15, true);
    row("a closure's bar read as small l", "DejaVu Sans Mono",
        "let idx = items.iter().position(|o| o.id == id);", 13, false);
    row("a closure's bar read as small l", "Hack",
        "let idx = items.iter().position(|o| o.id == id);", 13, true);
    row("a closure's bars stay", "Noto Mono", "v.iter().map(|x| x * 2)", 13, true);
    row("a closure's bars stay", "DejaVu Sans Mono", "rows.retain(|r| r.ok);", 12, true);
    // Read "pOST", "HTTp": a capital P stands on the baseline, where a small p's stem reaches
    // below it.
    row("a capital P read small", "Liberation Mono",
        "const res = await fetch(apiUrl, { method: \"POST\" });", 12, false);
    row("a capital P read small", "Liberation Mono",
        "const res = await fetch(apiUrl, { method: \"POST\" });", 14, true);
    row("a capital P read small", "Noto Mono",
        "const res = await fetch(apiUrl, { method: \"POST\" });", 14, true);
    row("a capital P read small", "Liberation Mono",
        "if (res.status !== 200) throw new Error(\"HTTP \" + res.status);", 13, false);
    row("capital P's stay", "Liberation Mono", "curl -X POST -d @body.json $URL", 15, true);
    row("small p's stay", "Liberation Mono", "app.post(\"/api/pay\", parse);", 13, false);
    // Read "OLL", "00755": these fonts draw their zero unmarked and as round as their O.
    row("a zero with a type suffix read as O", "Noto Mono", "int64_t total = 0LL;", 13, false);
    row("a zero with a type suffix read as O", "Noto Sans Mono CJK SC", "int64_t total = 0LL;", 15,
        true);
    row("a zero with a type suffix read as O", "Noto Mono", "long start = 0L;", 14, true);
    row("a hexadecimal zero read as O", "Noto Sans Mono CJK SC", "int mask = 0x0F & flags;", 14,
        false);
    // Read "colo": DejaVu's zero holds a mark, and Noto Mono's stands two rows above the small
    // letters, on a line with no capital, digit or ascender to measure it against.
    row("a marked zero at a name's end read as a small o", "DejaVu Sans Mono",
        "int col0 = row + 1;", 13, false);
    row("a zero at a name's end read as a small o", "Noto Mono", "int col0 = row1 + 1;", 14,
        false);
    row("a zero at a name's end read as a small o", "Noto Mono", "int col0 = row + 1;", 13, true);
    row("a zero at a short name's end stays", "Noto Mono", "x0 = x + n;", 15, false);
    // Read "rowl", "coll", "- l", "1en": no "1" ends in a tail curving out to the right, and
    // where the line's "l"s do, a stem on a foot whose top reaches out to the left is a "1".
    row("a one at a name's end read as small l beside a tailed l", "DejaVu Sans Mono",
        "y = value + row1;", 13, false);
    row("a one at a name's end read as small l beside a tailed l", "DejaVu Sans Mono",
        "y = value + row1;", 14, true);
    row("a one at a name's end read as small l beside a tailed l", "Noto Sans Mono CJK SC",
        "y = value + row1;", 12, false);
    row("a one at a name's end read as small l beside a tailed l", "DejaVu Sans Mono",
        "pos = col1 - 1;", 14, true);
    row("a lone one read as small l beside a tailed l", "DejaVu Sans Mono", "pos = col1 - 1;", 12,
        true);
    row("a tailed small l read as a one", "DejaVu Sans Mono", "n = len(row1) + 1", 13, true);
    row("a capital I beside a tailed l stays", "DejaVu Sans Mono", "int Idx = total + 1;", 13,
        false);
    row("small l's alone beside tailed l's stay", "DejaVu Sans Mono", "for l in lines: print(l)",
        13, true);
    // Read "1s -1", "grep -1", "1ol.1og", "rowl", "SHAl": with nothing taller on the line to
    // measure them by, a small l's serif is a bar a row thick, where a one's flag runs on down
    // to the left under its top.
    row("small l's read as ones with nothing to measure them by", "Liberation Mono",
        "ls -l ~/src", 13, false);
    row("small l's read as ones with nothing to measure them by", "Noto Mono", "ls -la /tmp", 14,
        true);
    row("small l's read as ones with nothing to measure them by", "Noto Mono", "grep -l main *.c",
        15, false);
    row("small l's read as ones with nothing to measure them by", "Liberation Mono",
        "grep -c 1 lol.log", 13, false);
    row("a one read as small l with nothing to measure it by", "DejaVu Sans Mono",
        "var sum = row1 * n;", 13, false);
    row("a one read as small l beside capitals", "DejaVu Sans Mono", "const sha1 = \"SHA1\";", 13,
        true);
    row("a one read as small l beside capitals", "Noto Sans Mono CJK SC",
        "digest = new(\"MD5\", \"SHA1\")", 12, false);
    row("a small l before a one read as a one", "Noto Mono", "ls -1 ~/src", 14, true);
    // Read "'0' :": a quote stands in the middle of its cell, so the gap before it looks as wide
    // as a column's, and the line came back in two pieces, the semicolon taken for a colon in
    // the short one.
    row("a line split before a quote", "Liberation Mono", "char c = '0';", 13, false);
    row("a line split before a quote", "Liberation Mono", "char c = '0';", 13, true);
    row("a line split before a quote", "DejaVu Sans Mono", "char c = '0';", 15, false);
    // Read "FIXME: …", "1\nHACK: …", "/\nsee below": on dark pages the thin slanted strokes of
    // a comment's slashes were left out of the line, or kept only in a box of their own.
    row("a comment's slashes left out of the line", "DejaVu Sans Mono", "// FIXME: retry later",
        12, true);
    row("a comment's slashes left out of the line", "Hack", "// NOTE: keep in sync", 13, true);
    row("a comment's slashes left out of the line", "Liberation Mono", "// HACK: wait for it", 13,
        true);
    row("a comment's slashes read as a line of their own", "Liberation Mono",
        "// HACK: wait for it", 14, true);
    row("a comment's slashes read as a line of their own", "DejaVu Sans Mono", "// see below", 12,
        true);
    row("a comment's slashes read as a line of their own", "Hack", "// see below", 12, true);
    row("a comment after code stays on its line", "Hack", "i += 2; // step", 13, true);
    // Read "price\n2", "keep it */", "keep it": a small mark (an asterisk, an equals sign) a
    // word's gap from the letters was left out on dark pages, and the line came back split or
    // without its ends.
    row("a line split at a mark between two words", "Liberation Mono", "total = price * 2", 13,
        true);
    row("a line split at a mark between two words", "Noto Mono", "total = price * 2", 12, true);
    row("a line split at a mark between two words", "Noto Sans Mono CJK SC", "total = price * 2",
        14, true);
    row("a comment's opening marks left out of the line", "Liberation Mono", "/* keep it */", 14,
        true);
    row("a comment's marks left out of the line", "Noto Sans Mono CJK SC", "/* keep it */", 14,
        true);
    // Read "len(rows) ==", "len(rows)": an operator ending the line and its operand a word's
    // gap beyond it were left out on dark pages.
    row("an operand at a line's end left out", "DejaVu Sans Mono", "assert len(rows) == 0", 12,
        true);
    row("an operand at a line's end left out", "DejaVu Sans Mono", "check(total_ids) != 0", 14,
        true);
    row("an operator and its operand at a line's end left out", "Hack", "assert len(rows) == 0",
        13, true);
    // Read "len(old_ids)\n0", "len(all_idx) ==": the two glyphs of an operator run together as
    // one mark wider than a glyph, and a box holding empty columns beyond its last glyph hid
    // that glyph from the operand's search.
    row("an operator of two glyphs and its operand left out", "DejaVu Sans Mono",
        "assert len(old_ids) == 0", 13, true);
    row("an operator of two glyphs and its operand left out", "Hack", "assert len(bad_ids) == 0",
        13, true);
    row("an operand after an operator at the box's end left out", "Noto Mono",
        "assert len(all_idx) == 0", 14, true);
    // Read "clear( )": an empty pair of brackets stands further apart than two glyphs of
    // neighbouring cells, and the line was taken for a proportional one.
    row("an empty pair of brackets read with a space inside", "Hack", "cache.clear();", 12,
        false);
    row("an empty pair of brackets read with a space inside", "Hack", "self.conn.close()", 12,
        false);
    // Read "Iplist", "Idlink": a capital L after a capital in a camelCase name, read small,
    // stands on a foot running out to the right of its stem alone, its top plain.
    row("a capital L in a name read small", "Liberation Mono", "impl Iterator for IpList {", 14,
        false);
    row("a capital L in a name read small", "Noto Mono", "impl Iterator for IpList {", 14, true);
    row("a capital L in a name read small", "Noto Mono", "impl Iterator for IdLink {", 14, true);
    row("small l's after capitals stay", "Liberation Mono", "let idle = IdleTimer::new();", 14,
        false);
    row("small l's after capitals stay", "Noto Mono", "let idle = IdleTimer::new();", 14, true);
    // Read "I=": an exclamation mark whose dot the anti-aliasing joins to its stroke, the row
    // between them covered by less than half a pixel's ink.
    row("an exclamation mark read as a capital I", "Noto Mono", "if err != nil { return err }",
        13, true);
    row("an exclamation mark read as a capital I", "Noto Mono",
        "if err != nil { log.Fatal(err) }", 13, true);
    // Read "'I′": a closing quote drawn a fraction of a pixel off its partners' place.
    row("a quote read as a prime", "Noto Mono", "ok = c == 'l' || c == 'I';", 13, false);
    // Read "SID", "Ssum": a dollar sign whose bar stays inside its S, falling between two columns
    // and standing apart from the arcs in its counters.
    row("a dollar sign read as a capital S", "Liberation Mono",
        "if [ -n \"$ID\" ]; then echo ok; fi", 13, false);
    row("a dollar sign read as a capital S", "Liberation Mono", "Sum: $sum Size: $size", 13,
        false);
    row("a small s whose spine crosses every row stays", "Noto Sans Mono CJK SC",
        "export PS1=\"$ HOST\"; ls -S", 12, true);
    row("capital S's stay", "Liberation Mono", "SIGSEGV is $sig", 14, false);
    // Read "File.0penWrite", "Path.0nlyName": DejaVu's zero holds a mark, but with no zero on the
    // line to show it, only the name tells its first letter from a digit.
    row("a capital O opening a member's name read as a zero", "DejaVu Sans Mono",
        "using var w = File.OpenWrite(tmp);", 12, false);
    row("a capital O opening a member's name read as a zero", "DejaVu Sans Mono",
        "using var w = File.OpenWrite(tmp);", 12, true);
    row("a capital O opening a member's name read as a zero", "DejaVu Sans Mono",
        "using var w = File.OpenWrite(tmp);", 13, false);
    row("a capital O opening a member's name read as a zero", "DejaVu Sans Mono",
        "conn = db.OpenSession();", 12, false);
    row("a capital O opening a member's name read as a zero", "DejaVu Sans Mono",
        "var s = Path.OnlyName(f);", 12, true);
    row("a tuple's field and a number after a dot stay", "DejaVu Sans Mono",
        "let first = pair.0;", 12, false);
    row("a tuple's field and a number after a dot stay", "Noto Mono", "float x = y * 1.0f;", 13,
        false);
    // Read "== @", "'';": a zero drawn with a dot inside, taken for an at sign or passed over
    // between two quotes. An at sign's tail curls below the baseline.
    row("a marked zero read as an at sign", "Hack", "assert len(rows) == 0", 12, true);
    row("a marked zero read as an at sign", "Hack", "/* 1 = on, 0 = off */", 12, false);
    row("at signs stay", "Hack", "@Test void run() { mail(\"a@b.io\"); }", 12, true);
    row("at signs stay", "DejaVu Sans Mono", "@Override // @0 @a", 13, false);
    row("a marked zero between quotes passed over", "Hack", "char d = '0';", 15, false);
    row("a marked zero between quotes passed over", "Hack", "wchar_t c = L'0';", 15, false);
    // Read "'x':": the line's box stops a row under the baseline, cutting a semicolon's tail.
    row("a semicolon's tail cut by the box", "Hack", "char c = 'x';", 14, false);
    row("a semicolon's tail cut by the box", "Hack", "int d = c - '0';", 15, true);
    row("a semicolon's tail cut by the box", "Noto Mono", "int n = 'a';", 12, false);
    row("a semicolon's tail cut by the box", "Noto Mono", "char d = '9';", 12, false);
    row("a semicolon's tail cut by the box", "Noto Mono", "char c = 'x';", 13, false);
    row("a semicolon's tail cut by the box after a marked zero passed over", "Hack",
        "char z = '0';", 15, true);
    row("colons after a quote stay", "Hack", "if c == 'x':", 14, false);
    row("colons after a quote stay", "Noto Mono", "case 'a': n = 1;", 12, false);
    // Read "w[1] ' 0.5;": a star drawn small and high, no wider than a stroke at the line's
    // threshold, but its legs parting under its stem as a quote's one stroke never does.
    row("a star no wider than a stroke taken for a quote", "Liberation Mono",
        "double r = w[1] * 0.5;", 12, false);
    row("a star no wider than a stroke taken for a quote", "Liberation Mono",
        "double level1 = levels[1] * 0.5;", 13, true);
    // Read "length 1": detection stopped at the name, and the minus, its operand and the
    // semicolon closing the statement stood beyond it.
    row("an operator, its operand and a semicolon beyond the box passed over", "Noto Mono",
        "let isLast = i === list.length - 1;", 14, true);
    // Read "find(idO)", "l1 == lO", "isOpenO": a zero drawn without a mark, narrower than the
    // O of the line's words.
    row("an unmarked zero at a name's end read as O", "Noto Mono",
        "Optional<Item> item = find(id0);", 14, false);
    row("an unmarked zero at a name's end read as O", "Noto Mono",
        "if (l1 == l0) return IO_ERROR;", 12, false);
    row("an unmarked zero at a name's end read as O", "Noto Mono",
        "if (isOpen1 || isOpen0) close();", 15, true);
    // Read "l1 == 10": a small l beside a zero, drawn as the line's other l, taken for a one.
    row("a small l beside a zero read as one", "Liberation Mono",
        "if (l1 == l0) return IO_ERROR;", 13, false);
    // Read "poll(i0)": a one without an i's dot apart from its stem.
    row("a one beside a zero read as i", "DejaVu Sans Mono", "while (!isIdle()) poll(10);", 14,
        false);
    // Read "isopen1 1l isopeno", "lastIndexof( *l' )": a thin stroke drawn across two columns of
    // pixels stands out in one of them alone, and two such strokes in neighbouring cells ("||",
    // "('") seemed further apart than neighbours stand, so the line found no grid.
    row("thin strokes side by side kept apart", "Liberation Mono",
        "if (isOpen1 || isOpen0) close();", 14, false);
    row("thin strokes side by side kept apart", "Liberation Mono",
        "if (isOpen1 || isOpen0) close();", 14, true);
    row("thin strokes side by side kept apart", "Noto Mono", "if (isOpen1 || isOpen0) close();",
        14, false);
    row("thin strokes side by side kept apart", "Hack", "int at = name.lastIndexOf('l') + 1;",
        12, false);
    row("thin strokes side by side kept apart", "Hack", "int at = name.lastIndexOf('l') + 1;",
        12, true);
    // Read "if (isOpenA | ]isOpenB)", "if (isopen I ]isDone)": a bar drawn evenly across two
    // columns of pixels stands out in neither at the line's threshold, which left its cell
    // without ink and the line without a grid, and a bar read as a square bracket has no arms.
    row("a faint bar and a bar read as a bracket", "Noto Sans Mono CJK SC",
        "if (isOpenA || isOpenB) close();", 12, false);
    row("a faint bar and a bar read as a bracket", "Noto Sans Mono CJK SC",
        "if (isOpen || isDone) close();", 12, false);
    // Read "'l' ↑| ch": a bar read as a glyph of no ASCII form, an arrow, whose head it lacks.
    row("a bar read as an arrow", "Hack", "if (ch == 'l' || ch == 'I') {", 12, true);
    // Read "QUr(>", "QUr[>": an l read as a bracket, whose ends would reach below the baseline,
    // where the l's stem stands on it.
    row("a small l read as a bracket", "Noto Sans Mono CJK SC", "QList<QUrl> urls = mime->urls();",
        12, false);
    row("a small l read as a bracket", "Noto Sans Mono CJK SC", "QList<QUrl> urls = mime->urls();",
        14, false);
    // Read "if  -z", "split(]": a bracket passed over, drawn as the mirror image of its partner
    // read elsewhere on the line.
    row("a bracket's cell read as a space", "Noto Sans Mono CJK SC",
        "if [ -z \"$ID\" ]; then exit 1; fi", 13, false);
    row("a closing parenthesis lost", "Noto Sans Mono CJK SC",
        "ids = [int(x) for x in line.split()]", 14, true);
    // Read "position( o|", "'l' |  ch", "'l' 丨 ch": a bar drawn faint across two columns of
    // pixels, its cell taken for an empty one, and two bars read as one ideograph.
    row("a faint bar read as a space", "Noto Sans Mono CJK SC",
        "let idx = items.iter().position(|o| o.id == id);", 14, false);
    row("a faint bar read as a space", "Noto Sans Mono CJK SC", "if (ch == 'l' || ch == 'I') {",
        12, false);
    row("two bars read as one ideograph", "Noto Sans Mono CJK SC", "if (ch == 'l' || ch == 'I') {",
        13, true);
    // Read "("closed');": a double quote's two strokes taken for one, cut at the cell's edge or
    // run together by the fringes of light ink on a dark page.
    row("a double quote read as a quote", "Noto Sans Mono CJK SC",
        "throw new IllegalStateException(\"closed\");", 12, false);
    row("a double quote read as a quote", "Noto Sans Mono CJK SC",
        "throw new IllegalStateException(\"closed\");", 12, true);
    // Read "<0rder>", "new 0rderBook()", "os.0_WRONLY": a name cannot begin with a digit, and a
    // font whose zeros are round (or a line without a zero to show the mark) leaves only the
    // name to tell.
    row("a capital O opening a name read as a zero", "DejaVu Sans Mono",
        "Map<Order, int> seen = new();", 12, false);
    row("a capital O opening a name read as a zero", "Noto Mono", "Map<Order, int> seen = new();",
        13, true);
    row("a capital O opening a name read as a zero", "Noto Sans Mono CJK SC",
        "Map<Order, int> seen = new();", 14, false);
    row("a capital O opening a name read as a zero", "Hack", "var book = new OrderBook();", 12,
        false);
    row("a capital O opening a name read as a zero", "Liberation Mono", "Stack<Op> ops = new();",
        13, true);
    row("a capital O opening a name read as a zero", "Noto Sans Mono CJK SC",
        "fd = os.open(name, os.O_WRONLY)", 12, false);
    // Read "= 0_CREAT | 0_EXCL": read right, then taken for a zero an operator takes.
    row("a capital O before an underscore after an operator", "DejaVu Sans Mono",
        "flags = O_CREAT | O_EXCL;", 12, false);
    row("a capital O before an underscore after an operator", "Noto Mono",
        "flags = O_CREAT | O_EXCL;", 15, true);
    row("a capital O before an underscore after an operator", "Hack", "flags = O_CREAT | O_EXCL;",
        13, true);
    // Read "StreamIo": a line with no capital or ascender to measure a tall letter by.
    row("a capital O ending an acronym read small", "DejaVu Sans Mono",
        "return StreamIO.wrap(s);", 12, false);
    row("a capital O ending an acronym read small", "Liberation Mono", "return StreamIO.wrap(s);",
        14, false);
    row("a capital O ending an acronym read small", "Noto Mono", "return StreamIO.wrap(s);", 13,
        true);
    row("a capital O ending an acronym read small", "Hack", "return StreamIO.wrap(s);", 15, true);
    // Read "ImageI0", "StreamI0": an O ending a name after an I, its ring unmarked.
    row("a capital O ending an acronym read as a zero", "DejaVu Sans Mono", "ImageIO.read(file);",
        12, false);
    row("a capital O ending an acronym read as a zero", "Noto Mono", "ImageIO.read(file);", 13,
        true);
    row("a capital O ending an acronym read as a zero", "Hack", "ImageIO.read(file);", 15, true);
    row("a capital O ending an acronym read as a zero", "Noto Sans Mono CJK SC",
        "ImageIO.read(file);", 14, false);
    row("a capital O ending an acronym read as a zero", "Noto Sans Mono CJK SC",
        "return StreamIO.wrap(s);", 15, true);
    row("a marked zero ending a name after an I stays", "DejaVu Sans Mono", "int v = regI0 + 1;",
        12, false);
    row("a marked zero ending a name after an I stays", "Liberation Mono", "int v = regI0 + 1;", 13,
        true);
    row("a marked zero ending a name after an I stays", "Hack", "int v = regI0 + 1;", 15, true);
    // Read "name: web": a list item's dash in its own cell, a cell before the text, stood
    // further from the box than a word's gap between letters.
    row("a list item's dash a cell before its text", "Liberation Mono", "- name: web", 15, false);
    row("a list item's dash a cell before its text", "Liberation Mono", "- solo-l1.io:5001", 16,
        true);
    // Read "丨l" and "丨|": two bars read as one ideograph, the second bar again as a letter of
    // its own.
    row("the second bar of a double bar read again", "Hack", "if (a || b) {", 11, true);
    // Read "Error": on a dark page detection passed over a figure standing a word's gap after
    // the line's last letter, further than the letters of a word stand apart.
    row("a figure a word's gap after the line's end", "DejaVu Sans Mono",
        "make[1]: *** [all] Error 1", 15, true);
    row("a figure a word's gap after the line's end", "Hack", "make[1]: *** [all] Error 1", 15,
        true);
    row("a figure a word's gap after the line's end", "Noto Sans Mono CJK SC",
        "make: *** [build] Error 2", 13, true);
    // Read "make test l exit", "true l false": the box ended on the baseline or a row under it,
    // where a bar goes on further down and a small l ends.
    row("a double bar reaching on under the line's box", "DejaVu Sans Mono", "make test || exit 2",
        13, true);
    row("a double bar reaching on under the line's box", "DejaVu Sans Mono", "make test || exit 2",
        14, true);
    row("a double bar reaching on under the line's box", "Noto Mono", "make test || exit 2", 14,
        true);
    row("a double bar reaching on under the line's box", "Liberation Mono", "true || false", 11,
        true);
    // Read "numpy--1.26.4" and "flask2.3.1": the bars of two equals signs side by side run
    // together on a dark page, read as a dash and its twin, or passed over.
    row("an equals sign's two bars", "Noto Sans Mono CJK SC",
        "Requirement already satisfied: numpy==1.26.4", 12, true);
    row("an equals sign's two bars", "Noto Sans Mono CJK SC", "pip install flask==2.3.1", 12,
        true);
    // Read "isOk", "statusOk": at 11 px the capitals stand a row above the small letters alone,
    // and the K's upper arm reaches up to its top row.
    row("a capital K a row taller than the small letters", "Liberation Mono", "if (isOK) return;",
        11, false);
    row("a capital K a row taller than the small letters", "Liberation Mono",
        "\"statusOK\": true,", 11, true);
    // Read "LIMTT": a capital I with serifs, standing on a bar as wide as its top, read as a T.
    row("a capital I read as a T", "DejaVu Sans Mono", "MEMORY_LIMIT=512M", 11, false);
    row("a capital I read as a T", "Hack", "MEMORY_LIMIT=512M", 11, false);
    // Read "size=\"g\"": an 8 standing on the baseline, its two counters closed, read as a g.
    row("an eight read as a g", "Liberation Mono", "<item size=\"8\"/>", 11, false);
    row("an eight read as a g", "Liberation Mono", "<item size=\"8\"/>", 11, true);
    // Read "LIHIT", "HIN": an M whose strokes between its stems run down many rows, where an
    // H's bar is one stroke thick.
    row("a capital M read as an H", "Noto Sans Mono CJK SC", "MEMORY_LIMIT=512M", 11, false);
    row("a capital M read as an H", "Noto Sans Mono CJK SC", "case MIN: break;", 11, true);
    // Guard: an H's bar, drawn two rows thick with its fringe on a dark page, is no M.
    row("an H's bar stays an H", "DejaVu Sans Mono", "WARNING: THRESHOLD HIT", 16, true);
  }
  void everydayCodeLookAlikesComeBackAsWritten() { readsTheSampleAsWritten(); }

  void linesComeBackAsWritten()
  {
    if (m_models.isEmpty()) QSKIP("OCR models are not installed (scripts/setup.sh installs them)");
    QFETCH(TextSample, sample);
    for (const QString& family : {sample.family, sample.cjkFamily}) {
      if (!family.isEmpty() && !QFontDatabase::hasFamily(family))
        QSKIP("The font is not installed (scripts/setup.sh installs it)");
    }
    QString error;
    QVERIFY2(m_engine.load(m_models, &error), qPrintable(error));
    const OcrResult r = m_engine.recognize(dravik::ocrtest::renderSample(sample));
    QVERIFY2(r.ok, qPrintable(r.error));
    const QString misread = knownMisreads().value(sample.describe());
    if (!misread.isEmpty()) QEXPECT_FAIL("", qPrintable(misread), Abort);
    QCOMPARE(r.fullText(), sample.text);
  }

  // Shell lines whose marks stand alone between words: detection parted them at a bar reaching
  // below the baseline ("ls lib" and "less") or at quotes and a colon with spaces between them
  // ("tr" and "'\n' < file"), and the marks between the pieces were lost; a bar was read as an
  // ideograph.
  void linesWithLoneMarksComeBackWhole_data()
  {
    QTest::addColumn<TextSample>("sample");
    const QList<TextSample> lines{
        {QStringLiteral("ls lib | less"), QStringLiteral("DejaVu Sans Mono"), 14},
        {QStringLiteral("ls lib | less"), QStringLiteral("Liberation Mono"), 13},
        {QStringLiteral("ls lib | less"), QStringLiteral("Hack"), 16},
        {QStringLiteral("tr ':' '\\n' < file"), QStringLiteral("DejaVu Sans Mono"), 13, true},
        {QStringLiteral("tr ':' '\\n' < file"), QStringLiteral("Noto Mono"), 13},
        {QStringLiteral("echo $PATH | tr ':' '\\n'"), QStringLiteral("Liberation Mono"), 13},
        // The bar read as the ideograph of one stroke ("丨"), two cells wide: the line found no
        // grid.
        {QStringLiteral("echo $PATH | tr ':' '\\n'"), QStringLiteral("DejaVu Sans Mono"), 12},
        {QStringLiteral("echo $PATH | tr ':' '\\n'"), QStringLiteral("Hack"), 14},
        {QStringLiteral("ls lib | less"), QStringLiteral("DejaVu Sans Mono"), 15},
    };
    for (const TextSample& s : lines) QTest::newRow(qPrintable(s.describe())) << s;
  }
  void linesWithLoneMarksComeBackWhole() { readsTheSampleAsWritten(); }

  // A capital I opening a name in a sans-serif face is one plain stem, as a small l is, and was
  // read as one ("lvo", "lda", "lker"): the two differ only in where the stem's top stands, at
  // the capitals' height or at the ascenders', a part of a pixel higher. The small l's opening
  // words beside them stay small.
  void stemsAtTheCapitalsHeightAreCapitals_data()
  {
    QTest::addColumn<TextSample>("sample");
    const QString ivo = QStringLiteral("Ask Ivo to check the old labels");
    const QString ida = QStringLiteral("Edited by Ida Black, liked by Ulla");
    const QString iker = QStringLiteral("Sent to Iker and Lola at 9:40");
    const QList<TextSample> lines{
        {iker, QStringLiteral("DejaVu Sans"), 12},
        {ivo, QStringLiteral("DejaVu Sans"), 13, true},
        {ida, QStringLiteral("DejaVu Sans"), 17, true},
        {ida, QStringLiteral("Liberation Sans"), 14},
        {ivo, QStringLiteral("Liberation Sans"), 15, true},
        {ivo, QStringLiteral("Lato"), 11, true},
        {iker, QStringLiteral("Lato"), 12},
        {ivo, QStringLiteral("Noto Sans CJK SC"), 15, true},
        {iker, QStringLiteral("Noto Sans CJK SC"), 18},
    };
    for (const TextSample& s : lines) QTest::newRow(qPrintable(s.describe())) << s;
  }
  void stemsAtTheCapitalsHeightAreCapitals() { readsTheSampleAsWritten(); }

  // A capital I and a small l of a sans-serif face are one plain stem each, and hinting puts
  // their tops on one row at most sizes: a name's I was read as an l ("llse", "lan") and a word's
  // l as an I ("Iyrics"). A face draws its capitals' stems heavier than its small letters', and
  // the stem is weighed against the line's own capitals' (H, L, E) and small letters' (n, u, h).
  // The l's of the words around them stay small.
  void stemsAreToldByTheWeightOfTheirInk_data()
  {
    QTest::addColumn<TextSample>("sample");
    const QString liberation = QStringLiteral("Liberation Sans");
    const QString nimbus = QStringLiteral("Nimbus Sans");
    const QString dejaVu = QStringLiteral("DejaVu Sans");
    const QString lunch = QStringLiteral("Lunch with Ilse and Hal at noon");
    const QString plan = QStringLiteral("Tell Ian and Hugh the plan");
    const QString lyrics = QStringLiteral("Edit the lyrics of the Hymn");
    const QList<TextSample> lines{
        {lunch, liberation, 16, true},
        {lunch, nimbus, 11, true},
        {lunch, nimbus, 15},
        {lunch, QStringLiteral("Lato"), 16},
        {plan, liberation, 13, true},
        {plan, liberation, 17},
        {plan, nimbus, 12},
        {plan, nimbus, 16, true},
        {plan, dejaVu, 11, true},
        {lyrics, dejaVu, 14},
        {lyrics, dejaVu, 16, true},
    };
    for (const TextSample& s : lines) QTest::newRow(qPrintable(s.describe())) << s;
  }
  void stemsAreToldByTheWeightOfTheirInk() { readsTheSampleAsWritten(); }

  // A small o is told from an O by where its top stands, at the small letters' height or at the
  // capitals': an f's hook over it, parted from the f's stem by the line's threshold, or a quote
  // the o was placed on topped it as high as the ascenders ("befOre", "fOg", "photO\"").
  void roundGlyphsAreMeasuredOnTheirRings_data()
  {
    QTest::addColumn<TextSample>("sample");
    const QString fog = QStringLiteral("Go before the fog lifts, Tom");
    const QString forms = QStringLiteral("Copy the forms before noon");
    const QString fold = QStringLiteral("Lift it before you fold it");
    const QString photo = QStringLiteral("Shared \"Kyoto photo\" to Olga");
    const QList<TextSample> lines{
        {fog, QStringLiteral("Nimbus Roman"), 11},
        {forms, QStringLiteral("Nimbus Roman"), 12, true},
        {fold, QStringLiteral("Nimbus Roman"), 13},
        {fog, QStringLiteral("Nimbus Roman"), 14, true},
        {forms, QStringLiteral("Nimbus Roman"), 15},
        {photo, QStringLiteral("Liberation Sans"), 11},
        {photo, QStringLiteral("Liberation Sans"), 14, true},
    };
    for (const TextSample& s : lines) QTest::newRow(qPrintable(s.describe())) << s;
  }
  void roundGlyphsAreMeasuredOnTheirRings() { readsTheSampleAsWritten(); }

  // The Latin letters of a CJK face stand loosely, two straight stems side by side ("in", "ll")
  // as far apart as half a word gap, and its word gaps are narrow: measured against those widest
  // letter gaps, the word gaps fell short of the margin and the line's spaces were lost
  // ("Installingmillions", "Mail45invoicesto Rome"). Words of such stems alone gain no space.
  void wordGapsOfALooselySpacedFaceComeBackAsWritten_data()
  {
    QTest::addColumn<TextSample>("sample");
    const QString family = QStringLiteral("Noto Sans CJK SC");
    const QList<TextSample> lines{
        {QStringLiteral("Installing millions"), family, 13, true},
        {QStringLiteral("Installing millions"), family, 18, true},
        {QStringLiteral("Initializing lists"), family, 15, true},
        {QStringLiteral("Hello, William"), family, 14, true},
        {QStringLiteral("Hello, William"), family, 15},
        {QStringLiteral("Mail 45 invoices to Rome"), family, 13, true},
        {QStringLiteral("Mail 45 invoices to Rome"), family, 14},
        {QStringLiteral("Pin all 38 images on a board"), family, 17},
        // Guards: one word.
        {QStringLiteral("Uninstalling"), family, 13, true},
        {QStringLiteral("Unlimited"), family, 18, true},
    };
    for (const TextSample& s : lines) QTest::newRow(qPrintable(s.describe())) << s;
  }
  void wordGapsOfALooselySpacedFaceComeBackAsWritten() { readsTheSampleAsWritten(); }

  // An arm or a crossbar reaching into a word gap ("f", "r", "y" before a space) narrows it by
  // its own length in the rows it holds, and the Latin of a CJK face sets its words no further
  // apart than such an arm is long: the gap fell among the letter gaps ("of9", "yourfiles").
  // Row by row it stands as far apart as the line's other word gaps. Guards: open letters set
  // close inside words ("ck", "ch", "ra").
  void wordGapsAnArmReachesIntoComeBackAsWritten_data()
  {
    QTest::addColumn<TextSample>("sample");
    const QString family = QStringLiteral("Noto Sans CJK SC");
    const QList<TextSample> lines{
        {QStringLiteral("Back up 8 of 9 photos"), family, 16},
        {QStringLiteral("Back up 8 of 9 photos"), family, 18},
        {QStringLiteral("Total of 45 items"), family, 17},
        {QStringLiteral("Copy your files now"), family, 15, true},
        // Guards.
        {QStringLiteral("Clear the cache for your user"), family, 15, true},
        {QStringLiteral("Keep your draft safe"), family, 14, true},
        {QStringLiteral("Sort by newest first"), family, 14, true},
    };
    for (const TextSample& s : lines) QTest::newRow(qPrintable(s.describe())) << s;
  }
  void wordGapsAnArmReachesIntoComeBackAsWritten() { readsTheSampleAsWritten(); }

  // Where letters stand in each other's columns ("fu"), the rows a "u" leaves empty above its
  // x-height hold the glyph beyond it, which stands far off the next letter there: row by row
  // the letter gap after the "u" stood as far apart as a word gap ("successfu lly"). A "y"
  // stands back from a word gap over rows of its own, its arm slanting back and its tail below
  // the line, which the letter after it leaves empty ("successfullyto", "automaticallyfrom").
  // Guards: the same gaps at other sizes, read right before.
  void gapsBesideALetterOfFewRowsComeBackAsWritten_data()
  {
    QTest::addColumn<TextSample>("sample");
    const QString family = QStringLiteral("Noto Sans CJK SC");
    const QList<TextSample> lines{
        {QStringLiteral("Your column has been restored successfully."), family, 17, true},
        {QStringLiteral("Saved successfully to your folder"), family, 17, true},
        {QStringLiteral("Updates are installed automatically from now on"), family, 15, true},
        // Guards.
        {QStringLiteral("Updates are installed automatically from now on"), family, 16, true},
        {QStringLiteral("Updates are installed automatically from now on"), family, 17, true},
        {QStringLiteral("The upload finished successfully"), family, 17},
        {QStringLiteral("Backups run daily from the cloud"), family, 17},
        {QStringLiteral("Sync quietly for an hour"), family, 16, true},
    };
    for (const TextSample& s : lines) QTest::newRow(qPrintable(s.describe())) << s;
  }
  void gapsBesideALetterOfFewRowsComeBackAsWritten() { readsTheSampleAsWritten(); }

  // A comma read as a full stop ("19. 2026"): at small sizes its tail under the dot is drawn thin,
  // fainter than the line's threshold, and a line without descenders has its box drawn to the
  // baseline, which leaves the tail under it. Guards: full stops, and commas read right.
  void commasAreToldByTheTailUnderTheirDot_data()
  {
    QTest::addColumn<TextSample>("sample");
    const QString roman = QStringLiteral("Nimbus Roman");
    const QString sent = QStringLiteral("Sent on March 14, 2027.");
    const QString started = QStringLiteral("Started on June 30, 2025");
    const QString seen = QStringLiteral("Last seen on October 5, 2026.");
    const QString renewed = QStringLiteral("Renewed on March 3, 2029, at noon");
    const QList<TextSample> lines{
        {sent, roman, 11},
        {sent, roman, 14, true},
        {started, roman, 11},
        {started, roman, 14, true},
        {seen, roman, 13, true},
        {seen, roman, 14},
        {renewed, QStringLiteral("Lato"), 11},
        // Guards.
        {sent, roman, 12},
        {sent, roman, 15, true},
        {started, roman, 13},
        {renewed, roman, 12, true},
        {renewed, QStringLiteral("Lato"), 12, true},
    };
    for (const TextSample& s : lines) QTest::newRow(qPrintable(s.describe())) << s;
  }
  void commasAreToldByTheTailUnderTheirDot() { readsTheSampleAsWritten(); }

  // A serif face draws its small l with a flag and a foot, as its figure one, and an l beside a
  // one was read as one ("al115", "Al1 17"). The line's own ones among figures and l's among
  // letters show how the face draws each, here their tops. Guards: figures that open a number
  // after a word stay ones, in faces whose one stands far wider than its l.
  void onesAndLsAreToldByTheLinesOwn_data()
  {
    QTest::addColumn<TextSample>("sample");
    const QString roman = QStringLiteral("Nimbus Roman");
    const QList<TextSample> lines{
        {QStringLiteral("Sell all 15 tickets"), roman, 14},
        {QStringLiteral("Sell all 15 tickets"), roman, 17, true},
        {QStringLiteral("All 17 files are locked"), roman, 11, true},
        {QStringLiteral("All 17 files are locked"), roman, 17, true},
        {QStringLiteral("Update 12.17.4 is ready"), QStringLiteral("Liberation Sans"), 13, true},
        {QStringLiteral("Version 11.2 is out now"), QStringLiteral("Nimbus Sans"), 12},
        {QStringLiteral("Sell all 15 tickets"), QStringLiteral("DejaVu Serif"), 16},
        // Both l's of a word read as an l and a one ("Cal1 1-800"): the l beside the doubtful one
        // is among letters all the same, the line's only l.
        {QStringLiteral("Call 1-800-555-0142 now"), roman, 14},
    };
    for (const TextSample& s : lines) QTest::newRow(qPrintable(s.describe())) << s;
  }
  void onesAndLsAreToldByTheLinesOwn() { readsTheSampleAsWritten(); }

  // Rows of an invoice or a table in a proportional font: cells far apart on one baseline come
  // back one space apart (or as lines of their own), the words inside a cell as written.
  void invoiceRowsComeBackAsWritten_data()
  {
    using dravik::ocrtest::RowSample;
    QTest::addColumn<RowSample>("row");
    auto cells = [](const char* label, const char* amount) {
      return QStringList{QString::fromUtf8(label), QString::fromUtf8(amount)};
    };
    const QList<RowSample> rows{
        // The label and the amount each fitted a grid by chance and were joined as one line,
        // the gap written as a run of spaces.
        {cells("Discount (10%)", "-$192.00"), QStringLiteral("Liberation Serif"), 14, false, false,
         100},
        {cells("Sales tax", "$1,204.80"), QStringLiteral("DejaVu Sans"), 13, false, false, 120},
        // A label of two words on a grid its letters fitted by chance: the space between
        // them, narrower than a cell, was lost.
        {cells("Amount paid", "$500.00"), QStringLiteral("Liberation Serif"), 15, false, true, 125},
        {cells("Total due", "$1,234.56"), QStringLiteral("DejaVu Sans"), 13, true, false, 140},
        {cells("Net amount", "$3,105.50"), QStringLiteral("Liberation Sans"), 14, false, true,
         125},
        // The amount's tabular digits stood on a grid, which the label, too short to show one of
        // its own, was lent: the two were joined, the gap written as thirteen spaces.
        {cells("Late fee", "$1,111.11"), QStringLiteral("DejaVu Serif"), 14, false, true, 104},
        {cells("Total", "$1,111.11"), QStringLiteral("DejaVu Sans"), 12, true, false, 117},
        // A two-word label whose letters fitted a grid by chance, the word space falling in a
        // cell that holds the ink of its neighbours: the space was lost.
        {cells("Grand total", "$1,234.56"), QStringLiteral("DejaVu Serif"), 13, false, false,
         132},
        // A tabular one stands in a digit's width: the room its narrow stroke leaves was taken
        // for word spaces inside the number.
        {cells("Discount", "$1,234.56"), QStringLiteral("Nimbus Sans"), 14, false, true, 116},
        {cells("Invoice number", "INV-2024-0117"), QStringLiteral("Liberation Serif"), 13, false,
         false, 150},
        // A count alone in its column: detection marked only the middle of the glyph, and the
        // recogniser read what that box cut out.
        {{QStringLiteral("Design review"), QStringLiteral("3"), QStringLiteral("$360.00")},
         QStringLiteral("DejaVu Sans"), 12, false, true, 110},
        {{QStringLiteral("Design review"), QStringLiteral("3"), QStringLiteral("$360.00")},
         QStringLiteral("Liberation Serif"), 15, false, true, 110},
        {{QStringLiteral("Consulting hours"), QStringLiteral("12"), QStringLiteral("$1,440.00")},
         QStringLiteral("Liberation Serif"), 13, false, true, 125},
        // Labels whose boundaries a grid's pitch, moved a little, would take for clear.
        {cells("Net amount", "$3,105.50"), QStringLiteral("DejaVu Sans"), 12, false, true, 100},
        {cells("Amount due", "$4,674.59"), QStringLiteral("Liberation Sans"), 13, true, false,
         140},
        // A count of one whose stroke left detection too little to keep: no box at all.
        {{QStringLiteral("Hosting (annual)"), QStringLiteral("1"), QStringLiteral("$240.00")},
         QStringLiteral("DejaVu Sans"), 14, false, true, 140},
        {{QStringLiteral("Hosting (annual)"), QStringLiteral("1"), QStringLiteral("$240.00")},
         QStringLiteral("Liberation Serif"), 14, false, false, 110},
        // A tabular one beside a bracket, and an amount of ones with no other digit to measure.
        {cells("Discount (10%)", "-$192.00"), QStringLiteral("Liberation Serif"), 13, false, true,
         150},
        {cells("Discount", "$1,111.11"), QStringLiteral("Nimbus Sans"), 15, false, true, 141},
        // A percent sign makes a number of the word before it: read "1o%".
        {cells("Discount (10%)", "-$192.00"), QStringLiteral("DejaVu Sans"), 14, false, false,
         150},
        // Two-word labels whose letters touch in places, and a bracket after a word whose
        // straight stems stand a pixel wider apart than other letters: the word space was lost.
        {cells("Service fee", "$2,480.00"), QStringLiteral("Lato"), 12, true, false, 113},
        {cells("Items total", "$720.40"), QStringLiteral("Nimbus Sans"), 15, true, false, 145},
        {cells("Service fee", "$12.00"), QStringLiteral("Lato"), 14, false, false, 109},
        // Eight letters in all, the word gap less than twice the widest letter gaps.
        {cells("Net total", "$0.00"), QStringLiteral("Lato"), 14, true, true, 122},
        {cells("Gift card", "$1,234.56"), QStringLiteral("DejaVu Sans"), 14, true, true, 126},
        {cells("Discount (10%)", "-$192.00"), QStringLiteral("DejaVu Sans"), 13, false, true,
         100},
        // A dollar sign whose bar reaches a row or two beyond the digits' height, a stroke a
        // pixel wide there: read as an S.
        {cells("Total due", "$2,480.00"), QStringLiteral("Liberation Serif"), 12, true, true, 135},
        {cells("Net total", "-$50.00"), QStringLiteral("Liberation Serif"), 12, false, true, 132},
        {cells("Total price", "$12.00"), QStringLiteral("Liberation Serif"), 12, true, false,
         131},
        {cells("Sales tax", "$315.75"), QStringLiteral("Liberation Sans"), 14, true, false, 110},
        {cells("Total due", "-$50.00"), QStringLiteral("Liberation Serif"), 14, true, false, 144},
        // An amount of tabular ones whose figures and narrower separators fitted a grid of
        // another width by chance: its empty cells were written as spaces inside the number.
        {cells("Amount paid", "$1,111.11"), QStringLiteral("Nimbus Sans"), 13, false, true, 133},
        {cells("Credit applied", "$1,111.11"), QStringLiteral("Nimbus Sans"), 14, false, false,
         129},
        {cells("Handling", "$1,111.11"), QStringLiteral("Nimbus Sans"), 13, true, false, 142},
        // A label fitted to a grid by chance, a "p"'s stem, which runs on into the cell passed
        // over beside it, taken for a bar there: read "'T0talto|pay".
        {cells("Total to pay", "$2,480.00"), QStringLiteral("Liberation Serif"), 13, true, false,
         130},
        {cells("Total to pay", "$2,480.00"), QStringLiteral("Liberation Serif"), 15, true, false,
         104},
        // Guards: a t whose bar a grid fitted by chance cuts in two still has one.
        {cells("Subtotal", "$1,920.00"), QStringLiteral("DejaVu Sans"), 15, false, true, 150},
        // Guards: an S before digits keeps within their height.
        {cells("Model", "S2480"), QStringLiteral("Liberation Serif"), 12, true, true, 120},
        {cells("Model", "S315"), QStringLiteral("Liberation Sans"), 14, true, false, 120},
        {cells("Size", "S3 / S4"), QStringLiteral("Liberation Serif"), 12, false, true, 120},
    };
    for (const RowSample& r : rows) QTest::newRow(qPrintable(r.describe())) << r;
  }
  void invoiceRowsComeBackAsWritten()
  {
    if (m_models.isEmpty()) QSKIP("OCR models are not installed (scripts/setup.sh installs them)");
    QFETCH(dravik::ocrtest::RowSample, row);
    if (!QFontDatabase::hasFamily(row.family))
      QSKIP("The font is not installed (scripts/setup.sh installs it)");
    QString error;
    QVERIFY2(m_engine.load(m_models, &error), qPrintable(error));
    const OcrResult r = m_engine.recognize(dravik::ocrtest::renderRow(row));
    QVERIFY2(r.ok, qPrintable(r.error));
    QCOMPARE(r.fullText().replace(QLatin1Char('\n'), QLatin1Char(' ')), row.text());
  }

  // A count alone in a table's last column: detection's map passed over its narrow stroke, or
  // marked a few middle rows of it, and the row came back without it.
  void aCountAtARowsEndIsRead_data()
  {
    using dravik::ocrtest::RowSample;
    QTest::addColumn<RowSample>("row");
    QTest::addColumn<QString>("expected");
    auto row = [](const char* fault, const char* label, const char* last, const char* family,
                  int pixelSize, bool dark, const char* expected) {
      const RowSample r{{QString::fromUtf8(label), QString::fromUtf8(last)},
                        QString::fromUtf8(family), pixelSize, false, dark, 120};
      QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(fault), r.describe())))
          << r << QString::fromUtf8(expected);
    };
    row("no box on the figure", "Quantity", "1", "Nimbus Sans", 12, false, "Quantity 1");
    row("no box on the figure", "Seats", "1", "Nimbus Sans", 13, true, "Seats 1");
    row("no box on the figure", "Licences", "1", "DejaVu Sans", 12, true, "Licences 1");
    row("no box on the figure", "Seats", "1", "Liberation Serif", 13, true, "Seats 1");
    row("no box on the figure", "Quantity", "1", "Lato", 12, true, "Quantity 1");
    // The box held the figure's middle rows only: read as a Chinese glyph, or as nothing.
    row("a box on the figure's middle rows", "Licences", "1", "Liberation Sans", 15, true,
        "Licences 1");
    row("a box on the figure's middle rows", "Licences", "1", "Lato", 15, true, "Licences 1");
    // Guards: a figure detection found is read once, and an icon's mark standing like a figure
    // at a row's end is no count ("Sort +" or a Chinese glyph when kept).
    row("a figure found is read once", "Users", "7", "DejaVu Sans", 13, false, "Users 7");
    row("an arrow is no count", "Sort", "\u2193", "DejaVu Sans", 12, false, "Sort");
    row("an arrow is no count", "Sort", "\u2193", "DejaVu Sans", 13, true, "Sort");
  }

  void aCountAtARowsEndIsRead()
  {
    if (m_models.isEmpty()) QSKIP("OCR models are not installed (scripts/setup.sh installs them)");
    QFETCH(dravik::ocrtest::RowSample, row);
    QFETCH(QString, expected);
    if (!QFontDatabase::hasFamily(row.family))
      QSKIP("The font is not installed (scripts/setup.sh installs it)");
    QString error;
    QVERIFY2(m_engine.load(m_models, &error), qPrintable(error));
    const OcrResult r = m_engine.recognize(dravik::ocrtest::renderRow(row));
    QVERIFY2(r.ok, qPrintable(r.error));
    QCOMPARE(r.fullText().replace(QLatin1Char('\n'), QLatin1Char(' ')), expected);
  }

  // Code in Noto Sans Mono CJK SC, whose Latin glyphs stand in cells half a Chinese glyph wide:
  // lines whose grid was not found came back with the recogniser's guesses for case, spaces and
  // marks, which only the cells settle.
  void cjkMonospacedCodeStandsOnItsGrid_data()
  {
    QTest::addColumn<TextSample>("sample");
    const QString family = QStringLiteral("Noto Sans Mono CJK SC");
    auto row = [&](const char* fault, const char* text, int pixelSize, bool dark) {
      const TextSample s{QString::fromUtf8(text), family, pixelSize, dark};
      QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(fault), s.describe())))
          << s;
    };
    // A wrong pitch fitted the recogniser's places exactly as closely as the right one, and
    // only the closest fit could have a grid without a narrow glyph in a cell of its own.
    row("a capital O read small, two pitches fitting alike", "let orders = loadOrders(page, 10);",
        14, false);  // read "loadorders"
    row("template backticks passed over, two pitches fitting alike",
        "fetch(`/api/orders?page=${page}`)", 13, true);  // read "fetch(/api/orders?page=${page})"
    // The fitted pitch put the boundaries between the Chinese glyphs, a pixel apart, inside
    // the cells towards the line's end.
    row("two spaces before a Chinese comment read as one, cells drifting off the glyphs",
        "for name in files:  # 遍历所有文件", 14, true);  // read "files: #"
    // A bracket and a backtick read as one full-width bracket, which stood off the middle of
    // its two cells; without a grid the backticks were lost and the brackets stayed full-width.
    row("a bracket and a backtick read as one full-width bracket",
        "throw new Error(`加载失败：${err.code}`);", 14, false);  // read "Error（…S{err.code} ) ;"
    row("a bracket and a backtick read as one full-width bracket, dark",
        "throw new Error(`加载失败：${err.code}`);", 14, true);  // read "Error（…${err.code});"
    // The bracket's backtick, written from its cell, leans too little at this size to tell it
    // from a quote; the template string's closing backtick was read.
    row("a backtick leaning too little, its partner read",
        "throw new Error(`加载失败：${err.code}`);", 12, false);  // read "Error（…S{err.code});"
    // Guard: a double quote whose two strokes run together in one cell is no single quote.
    row("a double quote's strokes run together", "git commit -m \"修复登录问题\"", 14, true);
    // A bracket and a double quote whose strokes run together read as one full-width bracket:
    // the quote, written from its cell's ink, came back single ("print('…”, dir)").
    row("a bracket and a double quote of strokes run together read as one full-width bracket",
        "print(\"文件夹已创建\", dir)", 12, true);
    // Light glyphs on a dark page fill their 6-px cells: at the line's ink threshold most
    // boundaries between them cross ink, though their columns are the faintest of the line.
    row("light glyphs filling their cells, no grid found",
        "[build] Building CXX object src/CMakeFiles/app.dir/main.cpp.o", 12,
        true);  // read "[bui ld] Bui Lding CXX object src/CMakeFi les/app.dir/main.cpp.o"
    row("light glyphs filling their cells, a word split", "cmake --build build --target all -j 8",
        12, true);  // read "cmake --build bui ld --target all -j 8"
    row("light glyphs filling their cells, a word split at its l", "[100%] Built target app_tests",
        12, true);  // read "[100%] Bui lt target app_tests"
    row("light glyphs filling their cells, a capital O read small",
        "let orders = loadOrders(page, 10);", 12, true);  // read "loadorders"
    row("light glyphs filling their cells, a bracket and a backtick read as one",
        "throw new Error(`加载失败：${err.code}`);", 12, true);  // read "Error（…${err.code});"
    // An ASCII colon with a space after it stands where a full-width colon's dots stand, but its
    // upper dot starts level with the small letters, the full-width one's a row or two above;
    // the rows above keep a full-width colon drawn so.
    row("an ASCII colon and a space read as a full-width colon",
        "throw new Error(`加载失败: ${err.code}`);", 14, false);  // read "加载失败：${err.code}"
    row("an ASCII colon and a space read as a full-width colon, dark",
        "throw new Error(`加载失败: ${err.code}`);", 13, true);  // read "加载失败：${err.code}"
    // Light glyphs on a dark page take in more of their fringes at the line's threshold than
    // dark ones on a light page: the room around the full stop measured under a cell, and a
    // grid whose pitch fitted the places a little less closely than a wrong one was not found.
    for (const int px : {12, 13, 14, 15})
      row("the room around a narrow glyph narrowed by light fringes, dark",
          "logger.warn(\"连接失败: %s\", host);", px,
          true);  // read "Logger.warn(\"连接失败：%s\", host);"
    // The bright fringe of a d's stem falls in the outer column of the x's cell beside it and
    // touches the x's arms: the x measured as tall as the d and was written as a capital.
    row("a neighbour's light fringe taken for a small letter's ink, dark",
        "let idx = users.iter().position(|u| u.id == id);", 12, true);  // read "let idX"
    row("a neighbour's light fringe taken for a small letter's ink, dark",
        "let idx = tasks.iter().position(|t| t.id == id);", 12, true);  // read "let idX"
    row("a neighbour's light fringe taken for a small letter's ink, dark",
        "if idx > max { idx = 0; }", 12, true);  // read "if idX > max"
  }
  void cjkMonospacedCodeStandsOnItsGrid()
  {
    readsTheSampleAsWritten();
    if (!m_read.ok) return;
    QCOMPARE(m_read.lines.size(), 1);
    QVERIFY(m_read.lines.front().cellPitch > 0.0);
  }

  // Code with a short Chinese comment at the line's end: the recogniser placed the comment's two
  // characters less than two cells apart, and the line was given no grid, the spaces before the
  // comment written as one and the letters' case left as read.
  void chineseCommentAtALinesEndKeepsTheGrid_data()
  {
    QTest::addColumn<TextSample>("sample");
    auto row = [](const char* family, const char* text, int pixelSize, bool dark) {
      const TextSample s{QString::fromUtf8(text), QString::fromUtf8(family), pixelSize, dark};
      QTest::newRow(qPrintable(s.describe())) << s;
    };
    // Chinese glyphs two cells wide.
    row("Noto Sans Mono CJK SC", "self.title = title  # 标题", 12,
        false);  // read "Self.title = title # 标题"
    row("Noto Sans Mono CJK SC", "self.title = title  # 标题", 13, false);
    row("Noto Sans Mono CJK SC", "user.id = row.id;  // 用户", 12, false);
    row("Noto Sans Mono CJK SC", "user.id = row.id;  // 用户", 14, true);
    row("Noto Sans Mono CJK SC", "let total = items.length; // 总数", 15,
        false);  // read "items. length"
    // Chinese glyphs of a fallback font, a cell and two thirds wide.
    row("DejaVu Sans Mono", "self.title = title  # 标题", 13, true);
    row("DejaVu Sans Mono", "user.id = row.id;  // 用户", 15, false);
    row("Liberation Mono", "self.title = title  # 标题", 12, true);
    row("Liberation Mono", "user.id = row.id;  // 用户", 13, false);
  }
  void chineseCommentAtALinesEndKeepsTheGrid()
  {
    if (m_models.isEmpty()) QSKIP("OCR models are not installed (scripts/setup.sh installs them)");
    QFETCH(TextSample, sample);
    if (!QFontDatabase::hasFamily(sample.family) ||
        !QFontDatabase::hasFamily(dravik::ocrtest::cjkFamilyFor(sample.family)))
      QSKIP("The font is not installed (scripts/setup.sh installs it)");
    QString error;
    QVERIFY2(m_engine.load(m_models, &error), qPrintable(error));
    const OcrResult r = m_engine.recognize(dravik::ocrtest::renderSample(sample));
    QVERIFY2(r.ok, qPrintable(r.error));
    QCOMPARE(r.fullText(), sample.text);
    QCOMPARE(r.lines.size(), 1);
    QVERIFY(r.lines.front().cellPitch > 0.0);
  }

 private:
  // Draws the rows as one page of a terminal or editor (the lines close, as there) in every
  // monospaced font at 12-15 px, light and dark, reads each page, and names every row that does
  // not come back as one line of the same layout as written.
  QStringList rowsReadOnPages(const QStringList& rows,
                              const std::function<QString(QString)>& layout)
  {
    QString error;
    if (!m_engine.load(m_models, &error)) return {error};
    QStringList wrong;
    for (const QString& family : dravik::ocrtest::monospacedFamilies()) {
      if (!QFontDatabase::hasFamily(family)) continue;
      for (const int px : {12, 13, 14, 15}) {
        for (const bool dark : {false, true}) {
          QFont font(family);
          font.setPixelSize(px);
          const QFontMetrics fm(font);
          const int lineHeight = px * 4 / 3;
          int widest = 0;
          for (const QString& row : rows) widest = std::max(widest, fm.horizontalAdvance(row));
          QImage page(widest + 40, lineHeight * int(rows.size()) + 30, QImage::Format_RGB32);
          page.fill(dark ? QColor(30, 30, 30) : Qt::white);
          QPainter p(&page);
          p.setFont(font);
          p.setPen(dark ? QColor(204, 204, 204) : QColor(30, 30, 30));
          QList<QRect> rowRects;
          for (int i = 0; i < rows.size(); ++i) {
            const int baseline = 15 + i * lineHeight + fm.ascent();
            p.drawText(12, baseline, rows.at(i));
            rowRects << QRect(12, baseline - fm.ascent() / 2, fm.horizontalAdvance(rows.at(i)), 1);
          }
          p.end();
          const OcrResult r = m_engine.recognize(page);
          if (!r.ok) return {r.error};
          for (int i = 0; i < rows.size(); ++i) {
            QStringList read;
            for (const OcrLine& line : r.lines)
              if (line.box.intersects(rowRects.at(i))) read << line.text;
            if (read.size() != 1 || layout(read.front()) != layout(rows.at(i)))
              wrong << QStringLiteral("%1 %2px %3: \"%4\" read as \"%5\"")
                           .arg(family)
                           .arg(px)
                           .arg(dark ? QStringLiteral("dark") : QStringLiteral("light"),
                                rows.at(i), read.join(QStringLiteral("\" + \"")));
          }
        }
      }
    }
    return wrong;
  }

  // Monospaced lines the recogniser misreads in ways the line's own evidence does not settle,
  // and why; the rest of the set must come back exactly.
  static const QHash<QString, QString>& knownMisreads()
  {
    static const QHash<QString, QString> misreads;
    return misreads;
  }
};

QTEST_MAIN(TstOcrWrittenText)
#include "tst_ocrwrittentext.moc"
