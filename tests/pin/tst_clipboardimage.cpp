/*
 * Checks how clipboard content becomes a card picture: which of several formats wins, when text
 * counts as code, where long text and HTML are cut, and how cards are sized and coloured. Many
 * expected pictures are not stored but made by giving the expected input to a lower-level renderer
 * and comparing pixels. The program has two roles: main normally hands the test object to QTest,
 * but with a render argument it draws a single card and exits. The test for hostile markup relies
 * on this second role, since it starts the same executable as a child process.
 */
#include "pin/clipboardimage.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QMimeData>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QUrl>

#include <cstdio>

using namespace dravik;

namespace {

// A new QImage holds uninitialised pixels, so the fill is what makes the picture uniform.
QImage solid(int w, int h, const QColor& color)
{
  QImage image(w, h, QImage::Format_ARGB32);
  image.fill(color);
  return image;
}

// Returns the path, or an empty string when the file can't be opened. The QFile closes as it goes
// out of scope, so the content is on disk before a caller reads the path.
QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& content)
{
  const QString path = dir.filePath(name);
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return QString();
  file.write(content);
  return path;
}

// Pixels close to the colour: used to tell whether a named picture found its way into a card.
int countNear(const QImage& image, const QColor& color)
{
  const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
  int n = 0;
  for (int y = 0; y < argb.height(); ++y)
    for (int x = 0; x < argb.width(); ++x) {
      const QColor c = argb.pixelColor(x, y);
      // A channel may differ by at most 11, and alpha is ignored. For pure red this accepts red
      // from 244 up with green and blue up to 11, so glyph edges blended into the background
      // mostly don't count.
      if (std::abs(c.red() - color.red()) < 12 && std::abs(c.green() - color.green()) < 12 &&
          std::abs(c.blue() - color.blue()) < 12)
        ++n;
    }
  return n;
}

// QImage's equality also takes the pixel format into account, so both sides are brought to one
// format first. Two null images count as the same.
bool sameImage(const QImage& a, const QImage& b)
{
  return a.size() == b.size() &&
         a.convertToFormat(QImage::Format_ARGB32) == b.convertToFormat(QImage::Format_ARGB32);
}

}  // namespace

// QTest runs each private slot as a test. A slot ending in _data is not a test itself: it fills
// the table for the slot of the same name, which then runs once per row and reads the columns with
// QFETCH.
class TestClipboardImage : public QObject {
  Q_OBJECT

 private slots:
  void codeDetection_data()
  {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("code");
    QTest::newRow("one line is prose however code-like") << "int x = 1;" << false;
    QTest::newRow("two of three lines code-like") << "int x = 1;\nhello there\nreturn x;" << true;
    // Pins the threshold from above: 2 of 5 is 40 % and still counts, while the next row's 2 of 6
    // is 33 % and does not.
    QTest::newRow("two of five lines is exactly 40 %") << "a;\nplain\nwords\nhere\nb;" << true;
    QTest::newRow("two of six lines is prose") << "a;\nplain\nwords\nhere\nmore\nb;" << false;
    QTest::newRow("blank lines are not counted") << "x = 1;\n\n\n   \ny = 2;" << true;
    // One hit in three lines is only 33 %, below the threshold, so at least two of these lines
    // must be recognised. The same holds for the markup row.
    QTest::newRow("indented lines") << "def f():\n    pass\nprose" << true;
    QTest::newRow("markup") << "<div>\n<p>hi</p>\ntext" << true;
    QTest::newRow("ordinary sentences") << "Dear team,\nthe meeting is at ten.\nThanks" << false;
  }
  void codeDetection()
  {
    QFETCH(QString, text);
    QFETCH(bool, code);
    QCOMPARE(looksLikeCode(text), code);
  }

  void choiceOfContent()
  {
    QCOMPARE(clipboardAsImage(nullptr, 1.0, 760), QImage());

    // Image data wins over text, and the result keeps the picture's own 30 x 20 size instead of
    // being laid out as a card.
    QMimeData both;
    both.setImageData(solid(30, 20, Qt::red));
    both.setText(QStringLiteral("text"));
    QCOMPARE(clipboardAsImage(&both, 1.0, 760).size(), QSize(30, 20));

    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("p.png"));
    QVERIFY(solid(33, 22, Qt::blue).save(png));
    // A local picture file also wins over the text that comes with it. The odd 33 x 22 size shows
    // that the file itself was returned.
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(png)});
    files.setText(QStringLiteral("fallback"));
    QCOMPARE(clipboardAsImage(&files, 1.0, 760).size(), QSize(33, 22));

    // Neither URL yields a picture or a file row, one being a file that does not exist and the
    // other remote, so the text is used as if no URLs were there.
    QMimeData missing;
    missing.setUrls({QUrl::fromLocalFile(dir.filePath(QStringLiteral("gone.png"))),
                     QUrl(QStringLiteral("https://example.com/a.png"))});
    missing.setText(QStringLiteral("fallback"));
    QVERIFY(sameImage(clipboardAsImage(&missing, 1.0, 760),
                      renderPlainText(QStringLiteral("fallback"), false, 1.0, 760)));

    // Markup that holds no text gives a null image, not an empty card. The whitespace-only text
    // below is treated the same way.
    QMimeData imageOnlyHtml;
    imageOnlyHtml.setHtml(QStringLiteral("<img src='x.png'>"));
    QCOMPARE(clipboardAsImage(&imageOnlyHtml, 1.0, 760), QImage());

    QMimeData blank;
    blank.setText(QStringLiteral("  \n\n \n"));
    QCOMPARE(clipboardAsImage(&blank, 1.0, 760), QImage());
  }

  void textIsCutAndTrimmed()
  {
    const QString longText(30000, QLatin1Char('a'));
    QVERIFY(sameImage(renderPlainText(longText, false, 1.0, 760),
                      renderPlainText(longText.left(20000), false, 1.0, 760)));
    // Trailing blank lines, including one holding only a space, add no height to the card.
    QVERIFY(sameImage(renderPlainText(QStringLiteral("line\n\n\n \n"), false, 1.0, 760),
                      renderPlainText(QStringLiteral("line"), false, 1.0, 760)));
    // A CR LF pair must count as one line break, or text copied with such endings would render
    // differently.
    QVERIFY(sameImage(renderPlainText(QStringLiteral("a\r\nb"), false, 1.0, 760),
                      renderPlainText(QStringLiteral("a\nb"), false, 1.0, 760)));
  }

  // Text copied in bulk is judged on the part the card keeps, not on what follows the cut.
  void hugeTextIsJudgedOnWhatIsKept_data()
  {
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QString>("dropped");
    QTest::addColumn<bool>("code");
    QString prose;
    while (prose.size() < 20000) prose += QStringLiteral("Dear team, the meeting is at ten.\n");
    QString code;
    while (code.size() < 20000) code += QStringLiteral("    int x = compute();\n");
    // About 588 prose lines are kept against 17,400 code lines after them, so a verdict on the
    // whole text would be code. The next row reverses this: some 870 code lines against 11,780
    // prose lines, about 7 %.
    QTest::newRow("prose kept, code past the cut") << prose << code.repeated(20) << false;
    QTest::newRow("code kept, prose past the cut") << code << prose.repeated(20) << true;
  }
  void hugeTextIsJudgedOnWhatIsKept()
  {
    QFETCH(QString, kept);
    QFETCH(QString, dropped);
    QFETCH(bool, code);
    // Both blocks are at least 20000 characters long, so the dropped part starts exactly at the
    // cut.
    const QString text = kept.left(20000) + dropped;
    QCOMPARE(looksLikeCode(text), !code);  // the whole text would be judged the other way
    QMimeData data;
    data.setText(text);
    QVERIFY(sameImage(clipboardAsImage(&data, 1.0, 760),
                      renderPlainText(kept.left(20000), code, 1.0, 760)));
  }

  void htmlCut_data()
  {
    QTest::addColumn<QString>("html");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("expected");
    // The markup is exactly 8 characters long, so nothing is cut, and the unfinished reference at
    // its end is left alone. Clean-up applies only after a cut.
    QTest::newRow("within the limit is kept whole") << "<p>a &am" << 8 << "<p>a &am";
    QTest::newRow("plain text is cut at the limit") << "<p>hello world</p>" << 10 << "<p>hello w";
    // The first 14 characters end in "<td s", so the result goes back to before the "<", leaving 9
    // characters.
    QTest::newRow("unfinished tag is dropped") << "<p>hi</p><td style='x'>" << 14 << "<p>hi</p>";
    QTest::newRow("unfinished comment is dropped") << "<p>hi</p><!-- x -->" << 13 << "<p>hi</p>";
    QTest::newRow("unfinished named reference is dropped") << "<p>a &amp; b" << 8 << "<p>a ";
    // The cut leaves "&#12", which could be read as a reference to a different character, so the
    // whole reference goes.
    QTest::newRow("unfinished numeric reference is dropped") << "<p>x &#1234;" << 9 << "<p>x ";
    // A space follows the ampersand, so it can't be the start of a reference and is kept as text.
    QTest::newRow("bare ampersand stays") << "<p>a & b</p>" << 8 << "<p>a & b";
    QTest::newRow("finished reference stays") << "<p>a &amp; b" << 10 << "<p>a &amp;";
    // The symbol takes two UTF-16 units, the fifth and sixth. A limit of 5 would keep only the
    // first half, so the result is one unit shorter than the limit.
    QTest::newRow("surrogate pair is not split")
        << QStringLiteral("<p>a\U0001F4C4</p>") << 5 << "<p>a";
  }
  void htmlCut()
  {
    QFETCH(QString, html);
    QFETCH(int, limit);
    QFETCH(QString, expected);
    QCOMPARE(boundedHtml(html, limit), expected);
  }

  // A huge table copied from a browser: the card stops at its maximum height and shows the
  // table's start, and no piece of a cut tag or reference shows as text.
  void hugeHtmlTable()
  {
    QString html = QStringLiteral(
        "<table><tr><td style='color:#ff0000;font-size:40px'>FIRST ROW</td><td>x</td></tr>");
    for (int i = 0; html.size() < 2200000; ++i)
      html += QStringLiteral("<tr><td style='padding:2px'>row %1 &amp; more</td><td>%2</td></tr>")
                  .arg(i)
                  .arg(i * 7);
    html += QStringLiteral("</table>");
    QMimeData data;
    data.setHtml(html);
    const QImage card = clipboardAsImage(&data, 1.0, 760);
    // The exact maximum shows that the table was tall enough to reach the cap; a smaller height
    // would mean too much had been cut off.
    QCOMPARE(card.height(), 6000);
    QVERIFY(card.width() <= 761);
    // The 40 px red first row must lie in the top 120 pixels, which shows that the card keeps the
    // start of the table.
    QVERIFY(countNear(card.copy(0, 0, card.width(), 120), QColor(255, 0, 0)) > 50);
    QVERIFY(sameImage(card, renderHtmlText(html, 1.0, 760)));

    // Cut anywhere in a row, the kept part shows only text the table holds.
    static const QRegularExpression cell(QStringLiteral("^(FIRST ROW|x|row \\d+ & more|\\d+)$"));
    // A row here is 66 or 67 characters of markup, so a hundred consecutive limits put the cut at
    // each position within a row: inside tags, references and cell text.
    for (int limit = 1000; limit < 1100; ++limit) {
      QTextDocument cut;
      cut.setHtml(boundedHtml(html, limit));
      const QStringList lines = cut.toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
      // Lines before the last come from cells that ended before the cut, so they must match in
      // full.
      for (int i = 0; i + 1 < lines.size(); ++i)
        QVERIFY2(cell.match(lines.at(i)).hasMatch(), qPrintable(lines.at(i)));
      // The last cell may be cut short, but only as a start of a real cell's text.
      const QString last = lines.last();
      // The row number itself may be cut, so the expected text is rebuilt from the digits that are
      // left: "row 1" from row 14 passes as a start of "row 1 & more". A leftover such as "row 14
      // &am" is no such start and fails.
      static const QRegularExpression numbered(QStringLiteral("^row (\\d+)"));
      const QRegularExpressionMatch row = numbered.match(last);
      const bool prefix =
          (row.hasMatch() &&
           QStringLiteral("row %1 & more").arg(row.captured(1)).startsWith(last)) ||
          QStringLiteral("row ").startsWith(last) || cell.match(last).hasMatch();
      QVERIFY2(prefix, qPrintable(last));
    }
  }

  // A few bytes of markup that ask for an endless layout: each is rendered in a child process
  // that must finish in bounded time (a hang would otherwise take the test run with it).
  void hostileMarkupIsBounded_data()
  {
    QTest::addColumn<QString>("html");
    QTest::newRow("huge image width") << "a<img width=10000000>";
    QTest::newRow("huge image height") << "<p>a<img height=10000000 width=10000000></p>";
    QTest::newRow("huge column span") << "<table><tr><td colspan=10000000>x</td></tr></table>";
    QTest::newRow("huge row span") << "<table><tr><td rowspan='9999999'>x</td></tr></table>";
    QTest::newRow("huge table width and padding")
        << "<table width=10000000 cellpadding=1000000 border=1000000><tr><td>x</td></tr></table>";
    QTest::newRow("huge margins and font")
        << "<p style='margin-left:10000000px;font-size:1000000px;letter-spacing:100000px'>x</p>";
  }
  void hostileMarkupIsBounded()
  {
    QFETCH(QString, html);
    QProcess child;
    // Starts this same executable; main sees the option and renders the markup instead of running
    // the tests.
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--render-html"), html});
    QVERIFY(child.waitForStarted());
    const bool finished = child.waitForFinished(20000);
    // The child is ended and waited for before the check below, because a failing QVERIFY2 returns
    // from the function at once.
    if (!finished) {
      child.kill();
      child.waitForFinished();
    }
    QVERIFY2(finished, "rendering did not finish in 20 s");
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    // The exit code alone isn't enough: a null card measures 0 x 0, passes the size check in main
    // and exits with 0. Only the printed word tells it from a real card.
    QCOMPARE(child.readAllStandardOutput().trimmed(), QByteArray("rendered"));
  }

  void cardSize()
  {
    const QImage word = renderPlainText(QStringLiteral("hi"), false, 1.0, 760);
    // Two letters need far less room, so this is the minimum card width.
    QCOMPARE(word.width(), 140);
    const QImage doubled = renderPlainText(QStringLiteral("hi"), false, 2.0, 760);
    // The scale multiplies the pixels and is also stored as the device pixel ratio, so the card
    // keeps its logical size.
    QCOMPARE(doubled.size(), word.size() * 2);
    QCOMPARE(doubled.devicePixelRatio(), 2.0);
    // There is no space to break at, so the run has to be wrapped inside the word to stay within
    // the width.
    const QImage wide = renderPlainText(QString(5000, QLatin1Char('w')), false, 1.0, 760);
    QVERIFY(wide.width() <= 761);
    QVERIFY(wide.height() <= 6000);
    const QImage code = renderPlainText(QStringLiteral("a;\nb;"), true, 1.0, 760);
    // The pixel at (1, 1) lies in the margin, clear of any glyph, so it gives the background: dark
    // for code, white for prose.
    QCOMPARE(code.pixelColor(1, 1), QColor(30, 35, 48));
    QCOMPARE(word.pixelColor(1, 1), QColor(255, 255, 255));
  }

  void htmlCardColours()
  {
    const QImage darkPage = renderHtmlText(
        QStringLiteral("<body style='background-color:#102030'>dark page</body>"), 1.0, 760);
    QCOMPARE(darkPage.pixelColor(1, 1), QColor(0x10, 0x20, 0x30));
    // Default text on a dark background turns light.
    QVERIFY(countNear(darkPage, QColor(232, 234, 240)) > 0);

    // The markup sets a light text colour but no background. On white it would be almost
    // unreadable, so the card takes the dark background also used for code.
    const QImage lightText = renderHtmlText(
        QStringLiteral("<span style='color:#f0f0f0'>light text copied from a dark page</span>"),
        1.0, 760);
    QCOMPARE(lightText.pixelColor(1, 1), QColor(30, 35, 48));

    const QImage plain = renderHtmlText(QStringLiteral("<b>bold</b>"), 1.0, 760);
    QCOMPARE(plain.pixelColor(1, 1), QColor(255, 255, 255));
  }

  // Copied HTML and Markdown name pictures anywhere; rendering them must read no file.
  void namedResourcesAreNotLoaded()
  {
    QTemporaryDir dir;
    const QString red = dir.filePath(QStringLiteral("red.png"));
    // If this picture were loaded at its own size, it would add 6400 red pixels to a card, so a
    // count of zero shows it was not drawn.
    QVERIFY(solid(80, 80, QColor(255, 0, 0)).save(red));
    const QString html = QStringLiteral(
                             "<p>text</p><img src='%1'><img src='file://%1'>"
                             "<link rel='stylesheet' href='file://%1'>")
                             .arg(red);
    QMimeData data;
    data.setHtml(html);
    const QImage card = clipboardAsImage(&data, 1.0, 760);
    // A null image also has no red pixels, so the count below means something only once a card
    // exists.
    QVERIFY(!card.isNull());
    QCOMPARE(countNear(card, QColor(255, 0, 0)), 0);

    // The picture lies beside the note, so the relative name would resolve if loading were
    // allowed; the second one uses a full file URL.
    const QString md = writeFile(dir, QStringLiteral("note.md"),
                                 QStringLiteral("# Note\n\n![x](red.png)\n![y](%1)\n")
                                     .arg(QUrl::fromLocalFile(red).toString())
                                     .toUtf8());
    QMimeData file;
    file.setUrls({QUrl::fromLocalFile(md)});
    const QImage mdCard = clipboardAsImage(&file, 1.0, 760);
    QVERIFY(!mdCard.isNull());
    QCOMPARE(countNear(mdCard, QColor(255, 0, 0)), 0);
  }

  void singleTextFiles_data()
  {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("bytes");
    QTest::addColumn<QString>("expected");
    // Content follows the same pattern in all rows, so only suffix and size decide the outcome.
    // 300 KiB is over the 256 KiB limit, and "PY" shows that the suffix is matched without regard
    // to case.
    QTest::newRow("small log is prose") << "a.log" << 10 * 1024 << "prose";
    QTest::newRow("log over 256 KiB is listed") << "b.log" << 300 * 1024 << "list";
    QTest::newRow("capital PY is code") << "c.PY" << 200 << "code";
    QTest::newRow("unknown suffix is listed") << "d.bin" << 200 << "list";
  }
  void singleTextFiles()
  {
    QFETCH(QString, name);
    QFETCH(int, bytes);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    QByteArray content;
    while (content.size() < bytes) content += "x = 1; words\n";
    content.truncate(bytes);
    const QString path = writeFile(dir, name, content);
    const QImage image = renderLocalFiles({QUrl::fromLocalFile(path)}, 1.0, 760);
    QImage want;
    const QString text = QString::fromUtf8(content).left(20000);
    // The expected word picks the renderer for the wanted card: prose and code differ only in the
    // flag, while a listed file is shown as a row and its content is not.
    if (expected == "prose") want = renderPlainText(text, false, 1.0, 760);
    if (expected == "code") want = renderPlainText(text, true, 1.0, 760);
    if (expected == "list") want = renderFileList({path}, 1.0, 760);
    QVERIFY(sameImage(image, want));
  }

  void fileListRows()
  {
    QTemporaryDir dir;
    QStringList paths;
    // The sizes exercise the formatting: 1536 bytes is 1.5 KB, 1048576 is 1.0 MB, and 10 bytes
    // rounds to 0.0 KB.
    for (int i = 0; i < 12; ++i)
      paths << writeFile(dir, QStringLiteral("f%1.dat").arg(i, 2, 10, QLatin1Char('0')),
                         QByteArray(i == 0 ? 1536 : (i == 1 ? 1048576 : 10), 'z'));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sub")));
    // The folder goes third, between files, so the expected rows also show that the given order is
    // kept and folders are not moved to the front.
    paths.insert(2, dir.filePath(QStringLiteral("sub")));
    // Ten rows, then "… +3" for the thirteen paths.
    QString html = QStringLiteral("<table cellspacing='6'>");
    auto row = [](const QString& icon, const QString& name, const QString& size) {
      return QStringLiteral(
                 "<tr><td style='font-size:22px'>%1</td><td><b>%2</b><br>"
                 "<span style='color:#7A8094'>%3</span></td></tr>")
          .arg(icon, name, size);
    };
    const QString doc = QStringLiteral("\U0001F4C4");
    html += row(doc, "f00.dat", "1.5 KB") + row(doc, "f01.dat", "1.0 MB") +
            row(QStringLiteral("\U0001F4C1"), "sub", QString());
    // Seven files, f02 to f08, follow the three rows above and make ten. f09, f10 and f11 are left
    // over, hence the +3.
    for (int i = 2; i < 9; ++i) html += row(doc, QStringLiteral("f0%1.dat").arg(i), "0.0 KB");
    html += QStringLiteral("<tr><td></td><td><i>… +3</i></td></tr></table>");
    QList<QUrl> urls;
    for (const QString& p : paths) urls << QUrl::fromLocalFile(p);
    QVERIFY(sameImage(renderLocalFiles(urls, 1.0, 760), renderHtmlText(html, 1.0, 760)));
  }

  void imageFileOrientationIsApplied()
  {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("rotated.jpg"));
    QImageWriter writer(path, "jpeg");
    // Without this option the file would carry no orientation and the size check would fail for a
    // reason unrelated to the renderer.
    if (!writer.supportsOption(QImageIOHandler::ImageTransformation))
      QSKIP("this JPEG writer stores no orientation");
    writer.setTransformation(QImageIOHandler::TransformationRotate90);
    QVERIFY(writer.write(solid(40, 20, Qt::green)));
    // The file stores 40 x 20 pixels plus a quarter turn, so width and height swap only if the
    // reader applies the orientation.
    QCOMPARE(renderLocalFiles({QUrl::fromLocalFile(path)}, 1.0, 760).size(), QSize(20, 40));
  }

  void luminance()
  {
    QCOMPARE(relativeLuminance(Qt::white), 1.0);
    QCOMPARE(relativeLuminance(Qt::black), 0.0);
    // A full channel is 1.0 in linear light, so pure green yields just the green weight. The
    // tolerance allows for floating-point rounding.
    QVERIFY(std::abs(relativeLuminance(QColor(0, 255, 0)) - 0.7152) < 1e-9);
  }
};

// "--render-html <markup>" renders one card and says so: the child of hostileMarkupIsBounded.
int main(int argc, char** argv)
{
  // Created before either role is chosen, since laying out and painting text needs the application
  // object in both.
  QApplication app(argc, argv);
  if (argc == 3 && qstrcmp(argv[1], "--render-html") == 0) {
    QMimeData data;
    data.setHtml(QString::fromUtf8(argv[2]));
    const QImage card = clipboardAsImage(&data, 1.0, 760);
    std::printf("%s\n", card.isNull() ? "null" : "rendered");
    std::fflush(stdout);
    return card.height() <= 6000 && card.width() <= 800 ? 0 : 1;
  }
  TestClipboardImage test;
  return QTest::qExec(&test, argc, argv);
}
#include "tst_clipboardimage.moc"
