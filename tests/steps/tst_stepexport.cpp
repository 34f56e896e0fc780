// The export frame's shared rules and every guide writer, checked with independent readers
// (pandoc, xmllint, ImageMagick, poppler, headless Chromium, LibreOffice, python-docx, unzip).

#include "exportfixture.h"
#include "steps/composestepimage.h"
#include "steps/guidestore.h"
#include "steps/stepdocexporter.h"
#include "steps/stepframes.h"
#include "testkit/testkit.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include <pwd.h>
#include <unistd.h>

using namespace dravik;
using namespace dravik::steps;
using testkit::findProgram;
using testkit::runProgram;

// The tests share only the temporary folder and the output folder, which initTestCase() sets
// before any of them runs. Each writer is given the fixture guide, then its file is checked twice:
// by looking for exact text, and by handing it to a separate program. The helpers further down sit
// among the private slots but take arguments, so Qt Test does not run them as tests.
class TestStepExport : public QObject {
  Q_OBJECT

  QTemporaryDir m_tmp;
  QString m_out;  // kept when DRAVIK_EXPORT_DIR names a folder, for looking at the results

  // Valid only after initTestCase(); before that m_out is empty and the path would be relative to
  // the current folder.
  QString out(const QString& name) const { return QDir(m_out).filePath(name); }
  // A file that cannot be opened reads as empty, so the checks for expected content fail without
  // an extra test for its existence.
  static QByteArray readAll(const QString& path)
  {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  static void requireTool(const QString& name)
  {
    if (findProgram(name).isEmpty()) QSKIP(qPrintable(name + " is not installed"));
  }
  // Pages of a PDF as images at the given resolution.
  QList<QImage> pdfPages(const QString& pdf, int dpi)
  {
    // The prefix carries the name of the PDF, so pages of different documents do not mix in the
    // shared folder.
    const QString prefix = m_tmp.filePath(QFileInfo(pdf).baseName() + "-page");
    int code = -1;
    runProgram("pdftoppm", {"-r", QString::number(dpi), "-png", pdf, prefix}, &code);
    QList<QImage> pages;
    // pdftoppm pads its page numbers to equal width, so sorting by name gives the order of the
    // pages.
    const QStringList files =
        QDir(m_tmp.path())
            .entryList({QFileInfo(prefix).fileName() + "*.png"}, QDir::Files, QDir::Name);
    for (const QString& f : files) pages.append(QImage(m_tmp.filePath(f)));
    return pages;
  }

 private slots:
  void initTestCase()
  {
    testkit::isolateUserFolders();
    m_out = qEnvironmentVariable("DRAVIK_EXPORT_DIR");
    // Without the variable the results go to the temporary folder and are removed with it.
    if (m_out.isEmpty()) m_out = m_tmp.path();
    QDir().mkpath(m_out);
  }

  void labelsAndCallouts()
  {
    ExportItem item;
    item.number = 4;
    QCOMPARE(StepDocExporter::numberLabel(item), QStringLiteral("4"));
    item.sub = 1;
    QCOMPARE(StepDocExporter::numberLabel(item), QStringLiteral("4.1"));
    // The main number is padded to two digits and the sub number is not; 105 below simply grows to
    // three digits.
    QCOMPARE(StepDocExporter::imageFileName(item), QStringLiteral("step-04-1.png"));
    item.number = 105;
    item.sub = 0;
    QCOMPARE(StepDocExporter::imageFileName(item), QStringLiteral("step-105.png"));
    // A number of 0 means the item is not a step, so its label is empty.
    item.number = 0;
    QCOMPARE(StepDocExporter::numberLabel(item), QString());
    item.callout = 2;
    // A callout without a title of its own gets the standard word for its kind.
    QCOMPARE(StepDocExporter::calloutTitle(item), QStringLiteral("警告"));
    QCOMPARE(StepDocExporter::calloutClass(2), QStringLiteral("warning"));
    // A kind outside the known range is treated as a note.
    QCOMPARE(StepDocExporter::calloutClass(7), QStringLiteral("note"));
    // Five of the eight fixture items are numbered; the three callouts do not count.
    QCOMPARE(StepDocExporter::stepCount(fixture::items()), 5);
    // XML 1.0 does not allow a form feed even in escaped form, so it is removed. The apostrophe
    // may stay as it is in element text.
    QCOMPARE(StepDocExporter::xmlEscape(QStringLiteral("a\fb<c'")), QStringLiteral("ab&lt;c'"));
    QCOMPARE(StepDocExporter::htmlText(QStringLiteral("a&b\nc")), QStringLiteral("a&amp;b<br>c"));
    ExportOptions bad;
    // An invalid colour must not reach the documents; the writers use the default accent instead.
    bad.accent = QColor();
    QCOMPARE(StepDocExporter::accentName(bad), QStringLiteral("#007DFF"));
  }

  void imageEncoding()
  {
    QString mime;
    const QImage small = fixture::screenshot(3000, 100, Qt::white, "w");
    // The width is limited to 1600, so the 3000 px picture is scaled down. The type is returned
    // through mime, because the caller cannot know in advance which format is chosen.
    const QByteArray b64 = StepDocExporter::imageBase64(small, 1600, mime).toLatin1();
    QCOMPARE(mime, QStringLiteral("image/png"));
    QCOMPARE(QImage::fromData(QByteArray::fromBase64(b64)).width(), 1600);
    // Noise compresses badly as PNG: past 1536000 bytes the smaller JPEG is taken.
    QImage noise(1200, 900, QImage::Format_RGB32);
    // A fixed start value gives the same noise in each run. The product wraps at 32 bits, which
    // unsigned arithmetic allows; the first pixel is 1664525 + 1013904223 = 1015568748.
    quint32 seed = 1;
    for (int y = 0; y < noise.height(); ++y) {
      // RGB32 stores one pixel in four bytes, so a line can be written as 32-bit values.
      auto* line = reinterpret_cast<quint32*>(noise.scanLine(y));
      for (int x = 0; x < noise.width(); ++x) line[x] = (seed = seed * 1664525u + 1013904223u);
    }
    // At 1200 px wide the picture is not scaled. It holds 1200 x 900 x 3 = 3240000 bytes of
    // colour, which noise keeps far above the limit even after packing.
    StepDocExporter::imageBase64(noise, 1600, mime);
    QCOMPARE(mime, QStringLiteral("image/jpeg"));
    // A null image gives no bytes, which callers can test for before they write a file.
    QVERIFY(StepDocExporter::pngBytes(QImage(), 10).isEmpty());
  }

  void composedPicturesAndItems()
  {
    const QImage shot = fixture::screenshot(200, 120, QColor(10, 200, 30), "x");
    // With nothing to draw, the composed picture must match the screenshot in each channel.
    QCOMPARE(testkit::maxChannelDifference(composeStepImage(shot, QString(), QString()), shot), 0);
    QVERIFY(composeStepImage(QImage(), "[]", "").isNull());
    // The circle has its centre at 100, 60 and a radius of 30, so its top edge lies at y = 60 - 30
    // = 30, where the pixel is read below.
    const QString marker = clickMarkerAnnotation({100, 60}, 30);
    const QImage marked = composeStepImage(shot, marker, QString());
    QCOMPARE(marked.size(), shot.size());
    QCOMPARE(marked.format(), QImage::Format_ARGB32_Premultiplied);
    const QColor edge = marked.pixelColor(100, 30);  // top of the circle
    // The background is 10, 200, 30, so both halves of the test fail if the circle is missing. The
    // bounds leave room for the smoothing of the edge.
    QVERIFY2(edge.red() > 200 && edge.green() < 120, qPrintable(edge.name()));

    QTemporaryDir dir;
    StepDoc doc;
    doc.createdAt = QDateTime(QDate(2026, 2, 3), QTime(4, 5));
    doc.cover.enabled = true;
    doc.cover.accent = QStringLiteral("#112233");
    doc.cover.logo = QStringLiteral("../logo.png");  // never read from outside the folder
    StepItem a;
    a.image = QStringLiteral("step-001.png");
    a.ann = marker;
    // Same picture and marks as the first step, so only the hidden flag can keep it out of the
    // export.
    StepItem hidden = a;
    hidden.hidden = true;
    StepItem callout;
    callout.callout = CalloutWarning;
    StepItem sub = a;
    sub.sub = true;
    sub.title = QStringLiteral("Mine");
    doc.steps = {a, hidden, callout, sub};
    // The picture has to be in the folder before the items are built, because they load it from
    // there.
    QVERIFY(writeImage(dir.path(), a.image, shot));
    const QList<ExportItem> items = exportItemsFor(doc, dir.path());
    QCOMPARE(items.size(), 3);
    // An empty title is filled in automatically for a step, while the callout below stays without
    // one.
    QCOMPARE(items[0].title, QStringLiteral("点击"));
    QCOMPARE(items[0].image.size(), shot.size());
    QCOMPARE(items[1].callout, 2);
    QVERIFY(items[1].title.isEmpty());
    // The sub-step follows a hidden step and a callout, yet it still belongs to step 1 and becomes
    // 1.1.
    QCOMPARE(items[2].number, 1);
    QCOMPARE(items[2].sub, 1);
    const ExportOptions options = exportOptionsFor(doc, dir.path());
    QVERIFY(options.cover);
    // No date text was set on the cover, so the day the guide was created is used.
    QCOMPARE(options.date, QStringLiteral("2026-02-03"));
    QCOMPARE(options.accent, QColor("#112233"));
    QVERIFY(options.logo.isNull());
  }

  void markdown()
  {
    // The space and the second dot are deliberate. Only the last suffix is removed to name the
    // images folder, and the space has to be written as %20 in links.
    const QString path = out("my guide.final.md");
    QString error;
    QVERIFY2(StepDocExporter::exportMarkdown(path, fixture::kHostileTitle, fixture::items(),
                                             &error, fixture::coverOptions()),
             qPrintable(error));
    const QString md = QString::fromUtf8(readAll(path));
    QVERIFY(md.contains("![点击「保存」按钮](my%20guide.final_images/step-01.png)"));
    QVERIFY(md.contains("### 1.1. Choose the folder"));
    // Each line of a callout needs its own quote mark, the two spaces force the line break, and
    // the blank line ends the quote.
    QVERIFY(md.contains("> **Careful**  \n> line one\n> line two\n\n"));
    // A title with no note below it gets no forced break.
    QVERIFY(md.contains("> **警告**\n\n"));
    // The subtitle has lost its outer spaces, and the count is of steps, not of items.
    QVERIFY(md.contains("**A short tour**\n\nAda · 2026-12-14\n\n共 5 步"));
    QVERIFY(QFile::exists(out("my guide.final_images/step-02.png")));
    // Step 4 has no picture, so no file may be made for it.
    QVERIFY(!QFile::exists(out("my guide.final_images/step-04.png")));

    requireTool("pandoc");
    int code = -1;
    const QString html =
        QString::fromUtf8(runProgram("pandoc", {"-f", "gfm", "-t", "html", path}, &code));
    // Read as GitHub Markdown, the hostile title must come out as visible text. A script tag or a
    // javascript link in the HTML would mean that the escaping had failed.
    QCOMPARE(code, 0);
    QVERIFY2(!html.contains("<script"), qPrintable(html.left(400)));
    QVERIFY(!html.contains("href=\"javascript"));
    QVERIFY(html.contains("&lt;script&gt;"));
    QVERIFY(html.contains("<img src=\"my%20guide.final_images/step-01.png\""));
  }

  void markdownWithoutImagesMakesNoFolder()
  {
    QTemporaryDir dir;
    ExportItem only;
    only.number = 1;
    only.title = QStringLiteral("t");
    // The error argument may be null. With no picture to save, the images folder must not be
    // created either.
    QVERIFY(StepDocExporter::exportMarkdown(dir.filePath("a.md"), "T", {only}, nullptr));
    QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
             QStringList{"a.md"});
    // These 12 characters cover the heading, the step count and the blank line after each; without
    // a cover nothing stands between them.
    QCOMPARE(QString::fromUtf8(readAll(dir.filePath("a.md"))).left(12),
             QStringLiteral("# T\n\n共 1 步\n\n"));
  }

  // The raw file is read as often as the rendered one: a title shows as typed in both, with a
  // backslash only where Markdown would otherwise take the text for a tag, reference or mark.
  void markdownTitleReadsAsTyped_data()
  {
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("heading");
    // A single ampersand is harmless and stays bare, while the opening angle bracket would start a
    // tag.
    QTest::newRow("ampersand and tag") << "Tips & tricks <special>" << "Tips & tricks \\<special>";
    QTest::newRow("reference") << "Write &amp; or &#38;" << "Write \\&amp; or \\&#38;";
    // Inside the line the same characters need no backslash; compare the next row, where the title
    // begins with one.
    QTest::newRow("comparison") << "a > b && c" << "a > b && c";
    QTest::newRow("leading quote") << "> quoted" << "\\> quoted";
    QTest::newRow("marks") << "a_b *c*" << "a\\_b \\*c\\*";
    QTest::newRow("autolink") << "<https://example.com>" << "\\<https://example.com>";
  }

  void markdownTitleReadsAsTyped()
  {
    QFETCH(QString, title);
    QFETCH(QString, heading);
    QTemporaryDir dir;
    const QString path = dir.filePath("t.md");
    // An empty item list is accepted, so the heading can be tested alone.
    QVERIFY(StepDocExporter::exportMarkdown(path, title, {}, nullptr));
    const QString md = QString::fromUtf8(readAll(path));
    QCOMPARE(md.section(QLatin1Char('\n'), 0, 0), "# " + heading);

    requireTool("pandoc");
    int code = -1;
    const QString plain =
        QString::fromUtf8(runProgram("pandoc", {"-f", "gfm", "-t", "plain", path}, &code));
    QCOMPARE(code, 0);
    // pandoc's plain output takes the backslashes away again, which leaves exactly the title that
    // was passed in.
    QCOMPARE(plain.section(QLatin1Char('\n'), 0, 0), title);
  }

  void failedExportKeepsTheOldFile()
  {
    QTemporaryDir dir;
    const QString path = dir.filePath("g.md");
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // Known contents, so that a file emptied or half written by the failed export would be
    // noticed.
    f.write("old");
    f.close();
    // The images folder's name is taken by a file: the export fails on its first image.
    QFile blocker(dir.filePath("g_images"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QString error;
    QVERIFY(!StepDocExporter::exportMarkdown(path, "T", fixture::items(), &error));
    QVERIFY(error.startsWith(QStringLiteral("无法创建图片目录：")));
    // The target may be replaced only once all pictures are stored; opening it for writing first
    // would already have lost the old text.
    QCOMPARE(readAll(path), QByteArray("old"));
    QVERIFY(!StepDocExporter::exportPdf(dir.filePath("none/x.pdf"), "T", {}, &error));
    QVERIFY(!error.isEmpty());
  }

  void json()
  {
    const QString path = out("guide.json");
    QString error;
    ExportOptions options;
    options.date = QStringLiteral("2026-01-01");
    QVERIFY2(StepDocExporter::exportJson(path, "Guide", fixture::items(), &error, options),
             qPrintable(error));
    const QByteArray bytes = readAll(path);
    // QJsonObject keeps its keys sorted, so date comes directly before format, and the file is
    // written indented.
    QVERIFY(bytes.contains("\n    \"date\": \"2026-01-01\",\n    \"format\": \"dravik-guide\""));
    const QJsonObject root = QJsonDocument::fromJson(bytes).object();
    // Options that were not set are left out and not written as empty strings.
    QVERIFY(!root.contains("subtitle"));
    QCOMPARE(root.value("stepCount").toInt(), 5);
    const QJsonArray items = root.value("items").toArray();
    const QJsonObject sub = items.at(1).toObject();
    QCOMPARE(sub.value("number").toInt(), 1);
    QCOMPARE(sub.value("sub").toInt(), 1);
    QCOMPARE(sub.value("label").toString(), QStringLiteral("1.1"));
    // The path is relative to the JSON file, so the two can be moved together.
    QCOMPARE(sub.value("image").toString(), QStringLiteral("guide_images/step-01-1.png"));
    QCOMPARE(sub.value("imageWidth").toInt(), 400);
    // The rich note is stored in its compact form: the fixture has b, the file has strong.
    QVERIFY(sub.value("descriptionHtml").toString().startsWith("<p>Pick <strong>"));
    const QJsonObject warning = items.at(3).toObject();
    QCOMPARE(warning.value("callout").toString(), QStringLiteral("warning"));
    // Unlike Markdown and HTML, the data keeps the empty title; choosing a standard word is left
    // to whoever displays it.
    QCOMPARE(warning.value("title").toString(), QString());
    // Index 7 is the last step, the one without a picture.
    QVERIFY(!items.at(7).toObject().contains("image"));
  }

  void html()
  {
    const QString path = out("guide.html");
    QString error;
    // The added newline must be treated in two ways. In the heading it may become a line break,
    // but the title element holds only text, so a br there would show up as letters.
    QVERIFY2(StepDocExporter::exportHtml(path, fixture::kHostileTitle + "\nline two",
                                         fixture::items(), &error, fixture::coverOptions()),
             qPrintable(error));
    const QString html = QString::fromUtf8(readAll(path));
    // The accent 200, 40, 120 of the fixture, written in hex.
    QVERIFY(html.contains("--accent:#C82878}"));
    QVERIFY(html.contains("<title>&lt;script&gt;alert(1)&lt;/script&gt;"));
    QVERIFY(!html.contains(QRegularExpression("<title>[^<]*<br>")));
    QVERIFY(html.contains("<h1>&lt;script&gt;alert(1)&lt;/script&gt; *bold*"));
    QVERIFY(html.contains("line two</h1>"));
    QVERIFY(html.contains("<section class=\"step sub\">\n<h2><span class=\"n\">1.1</span>"));
    // Matches the whole element, which shows that a callout without a note gets no empty
    // paragraph.
    QVERIFY(html.contains("<aside class=\"callout warning\"><b>警告</b></aside>"));
    // The page has no script of its own, so a bare script tag could only have come from the
    // hostile title.
    QVERIFY(!html.contains("<script>"));
    QVERIFY(html.contains("<p class=\"subtitle\">A short tour</p>"));

    requireTool("xmllint");
    int code = -1;
    // xmllint reports on the error stream; the shell merges it into the output that is read here.
    const QByteArray lint =
        runProgram("sh", {"-c", "xmllint --html --noout '" + path + "' 2>&1"}, &code);
    // libxml2's HTML 4 parser does not know the HTML5 elements; anything else is a fault.
    for (const QByteArray& line : lint.split('\n')) {
      if (line.contains("error") && !line.contains("Tag main invalid") &&
          !line.contains("Tag section invalid") && !line.contains("Tag aside invalid") &&
          !line.contains("Tag header invalid"))
        QFAIL(line.constData());
    }
    requireTool("identify");
    // The pictures are embedded in the page. The first group gives the file suffix, the second the
    // data.
    const QRegularExpression data("src=\"data:image/(png|jpeg);base64,([^\"]+)\"");
    int images = 0;
    // The counter also numbers the files written, so it must advance once per match.
    for (auto it = data.globalMatch(html); it.hasNext(); ++images) {
      const QRegularExpressionMatch m = it.next();
      const QString file =
          m_tmp.filePath(QStringLiteral("data%1.%2").arg(images).arg(m.captured(1)));
      QFile f(file);
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write(QByteArray::fromBase64(m.captured(2).toLatin1()));
      f.close();
      // identify reads the decoded bytes independently of Qt, so a damaged picture is not hidden
      // by Qt's own reader.
      runProgram("identify", {file}, &code);
      QCOMPARE(code, 0);
    }
    QCOMPARE(images, 5);  // logo and four screenshots

    requireTool("chromium-headless-shell");
    const QString shot = out("guide-html.png");
    runProgram("chromium-headless-shell",
               {"--no-sandbox", "--disable-gpu", "--hide-scrollbars", "--window-size=1000,2400",
                "--screenshot=" + shot, "file://" + path},
               &code, 120000);
    // The width follows from the window size passed above; a failed run leaves no picture, and its
    // width would be 0.
    QVERIFY(QImage(shot).width() == 1000);
  }

  void pdf()
  {
    const QString path = out("guide.pdf");
    QString error;
    // A separate list, so the long note added here does not reach the other writers' tests.
    QList<ExportItem> items = fixture::items();
    ExportItem longNote;
    longNote.callout = 3;
    longNote.title = QStringLiteral("Long note");
    QString paragraphs;
    for (int i = 0; i < 140; ++i)
      paragraphs += QStringLiteral("<p>Paragraph %1 of a note longer than a page.</p>").arg(i);
    longNote.descriptionHtml = paragraphs;
    // Placed between the sub-step and the first callout, so normal items have to follow the page
    // breaks correctly.
    items.insert(2, longNote);
    QVERIFY2(
        StepDocExporter::exportPdf(path, "Guide title", items, &error, fixture::coverOptions()),
        qPrintable(error));
    requireTool("pdfinfo");
    int code = -1;
    const QString info = QString::fromUtf8(runProgram("pdfinfo", {path}, &code));
    QCOMPARE(code, 0);
    // A4 measures about 595.3 x 841.9 points; the pattern allows for rounding to either side.
    QVERIFY2(info.contains(
                 QRegularExpression("Page size:\\s+59[45][.0-9]* x 84[12][.0-9]* pts \\(A4\\)")),
             qPrintable(info));
    QVERIFY(info.contains(QRegularExpression("Title:\\s+Guide title")));
    QVERIFY(info.contains(QRegularExpression("Creator:\\s+Dravik")));
    const QString text = QString::fromUtf8(runProgram("pdftotext", {path, "-"}, &code));
    for (const QString& t :
         {QStringLiteral("点击「保存」按钮"), QStringLiteral("Choose the folder"),
          QStringLiteral("Careful"), QStringLiteral("警告"),
          QStringLiteral("<script>alert(1)</script>"), QStringLiteral("Note & more"),
          QStringLiteral("Finish without a picture"), QStringLiteral("Paragraph 139"),
          QStringLiteral("A short tour")})
      QVERIFY2(text.contains(t), qPrintable(t));
    // Text extraction may put spaces or line ends between the characters, so any amount of white
    // space is accepted.
    QVERIFY(text.contains(QRegularExpression("共\\s*5\\s*步")));
    // Paragraphs 70 and 139 lie in the middle and at the end of the note. Exactly one of each
    // means that splitting over pages neither repeats text nor loses it.
    QCOMPARE(text.count("Paragraph 139"), 1);
    QCOMPARE(text.count("Paragraph 70 "), 1);
    // Nothing is drawn into the bottom margin of any page (15 mm, rendered at 40 dpi: 23 px).
    const QList<QImage> pages = pdfPages(path, 40);
    QVERIFY(pages.size() >= 5);
    for (int i = 0; i < pages.size(); ++i) {
      const QImage page = pages.at(i).convertToFormat(QImage::Format_RGB32);
      // 15 mm at 40 dpi is 15 / 25.4 x 40 = 23.6 rows. Checking the last 22 leaves a little room
      // for rounding at the edge, and the limit of 250 tolerates values just below white.
      for (int y = page.height() - 22; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x)
          QVERIFY2(qGray(page.pixel(x, y)) > 250,
                   qPrintable(QStringLiteral("page %1 row %2").arg(i + 1).arg(y)));
      }
    }
  }

  // Every archive is read back by unzip, zipinfo and Python's zipfile.
  void checkArchive(const QString& path, QStringList* names)
  {
    requireTool("unzip");
    int code = -1;
    // Tests the checksum of each entry without writing any files.
    runProgram("unzip", {"-tq", path}, &code);
    QCOMPARE(code, 0);
    // Compression type 0 means the entries are stored as they are, and flag 0x800 marks their
    // names as UTF-8. Both are demanded of each entry. The names are printed in the order of the
    // archive's directory, which lets the callers compare the order of the parts too.
    const QString py = QStringLiteral(
        "import sys,zipfile\nz=zipfile.ZipFile(sys.argv[1])\nassert z.testzip() is None\n"
        "for i in z.infolist():\n  assert i.compress_type==0\n  assert i.flag_bits & 0x800\n"
        "  print(i.filename)\n");
    const QByteArray listing = runProgram("/usr/bin/python3", {"-c", py, path}, &code);
    QCOMPARE(code, 0);
    *names = QString::fromUtf8(listing).split('\n', Qt::SkipEmptyParts);
  }

  // Unpacks an archive into a folder named after it and returns that folder, or an empty string if
  // unzip fails.
  QString extract(const QString& path)
  {
    const QString dir = m_tmp.filePath(QFileInfo(path).fileName() + ".x");
    // Leftover files would make unzip ask before overwriting and could hide a part that is now
    // missing.
    QDir(dir).removeRecursively();
    int code = -1;
    runProgram("unzip", {"-q", path, "-d", dir}, &code);
    return code == 0 ? dir : QString();
  }

  void xmlPartsAreWellFormed(const QString& dir)
  {
    requireTool("xmllint");
    // The hidden flag is needed for _rels/.rels, whose name starts with a dot.
    QDirIterator it(dir, {"*.xml", "*.rels"}, QDir::Files | QDir::Hidden,
                    QDirIterator::Subdirectories);
    int parts = 0;
    while (it.hasNext()) {
      const QString file = it.next();
      int code = -1;
      runProgram("xmllint", {"--noout", file}, &code);
      QVERIFY2(code == 0, qPrintable(file));
      ++parts;
    }
    // A search that found nothing would otherwise pass.
    QVERIFY(parts >= 5);
  }

  QString officeToPdf(const QString& path)
  {
    requireTool("soffice");
    // Each run gets its own profile; soffice exits 0 even when it fails, so the PDF is checked.
    const QString profile = QUrl::fromLocalFile(m_tmp.filePath("lo-profile")).toString();
    // Shared by both office tests; the names stay apart because each PDF takes the name of its
    // source file.
    const QString outDir = m_tmp.filePath("lo-out");
    int code = -1;
    runProgram("soffice",
               {"-env:UserInstallation=" + profile, "--headless", "--convert-to", "pdf",
                "--outdir", outDir, path},
               &code, 240000);
    const QString pdf = QDir(outDir).filePath(QFileInfo(path).completeBaseName() + ".pdf");
    // A missing file has size 0 as well, so one test covers a PDF that was not written and one
    // left empty.
    return QFileInfo(pdf).size() > 0 ? pdf : QString();
  }

  void docx()
  {
    const QString path = out("guide.docx");
    QString error;
    QVERIFY2(StepDocExporter::writeDocx(path, fixture::kHostileTitle, fixture::items(), &error,
                                        fixture::coverOptions()),
             qPrintable(error));
    QStringList names;
    checkArchive(path, &names);
    // Pictures come before the XML parts: image1 is the logo, then follow the four screenshots in
    // step order.
    QCOMPARE(names, QStringList({"word/media/image1.png", "word/media/image2.png",
                                 "word/media/image3.png", "word/media/image4.png",
                                 "word/media/image5.png", "[Content_Types].xml", "_rels/.rels",
                                 "word/document.xml", "word/_rels/document.xml.rels",
                                 "word/styles.xml"}));
    const QString dir = extract(path);
    QVERIFY(!dir.isEmpty());
    xmlPartsAreWellFormed(dir);
    // The text is searched directly because python-docx and LibreOffice may accept markup that is
    // not quite what was intended.
    const QString document = QString::fromUtf8(readAll(dir + "/word/document.xml"));
    QVERIFY(document.contains("&lt;script&gt;alert(1)&lt;/script&gt;"));
    // One indentation per paragraph; a sub-step's list items sit at 840.
    QVERIFY(!document.contains(QRegularExpression("<w:pPr>[^/]*<w:ind[^>]*/><w:ind")));
    QVERIFY(document.contains("<w:ind w:left=\"840\"/>"));
    // The logo takes the first drawing id, so the four screenshots use 2 to 5, and 5 is the step
    // without a title.
    QVERIFY(document.contains("<wp:docPr id=\"1\" name=\"logo\"/>"));
    QVERIFY(document.contains("<wp:docPr id=\"5\" name=\"step\"/>"));  // empty title
    // 800 x 450 px on a main step: bounded by the text width; 400 x 300 on a sub-step: 9525 EMU
    // per pixel, never enlarged.
    QVERIFY(document.contains("<wp:extent cx=\"6120130\" cy=\"3442573\"/>"));
    // At 9525 EMU per pixel, 400 x 300 is 3810000 x 2857500. The 800 px picture above would be
    // 7620000 wide, so it is cut to 6120130, and its height becomes 6120130 x 450 / 800 = 3442573.
    // The tall one below would be 22860000 high; limited to 7400000, it keeps a quarter of that as
    // its width, 1850000.
    QVERIFY(document.contains("<wp:extent cx=\"3810000\" cy=\"2857500\"/>"));
    // 600 x 2400: bounded by the height.
    QVERIFY(document.contains("<wp:extent cx=\"1850000\" cy=\"7400000\"/>"));

    requireTool("/usr/bin/python3");
    // Prints four groups of lines: style and text of each paragraph, the paragraphs kept with the
    // next one, the picture sizes, and the page size. The prefixes let one contains() tell the
    // groups apart.
    const QString py = QStringLiteral(
        "import sys,docx\nd=docx.Document(sys.argv[1])\n"
        "print('\\n'.join(p.style.name+'|'+p.text for p in d.paragraphs))\n"
        "print('\\n'.join('keep|'+p.text for p in d.paragraphs if p.paragraph_format"
        ".keep_with_next))\n"
        "print('shapes', ' '.join('%d,%d'%(s.width,s.height) for s in d.inline_shapes))\n"
        "s=d.sections[0]\nprint('page', s.page_width, s.page_height)\n");
    int code = -1;
    const QString info =
        QString::fromUtf8(runProgram("/usr/bin/python3", {"-c", py, path}, &code));
    QCOMPARE(code, 0);
    QVERIFY2(info.contains("Title|<script>alert(1)</script>"), qPrintable(info));
    QVERIFY(info.contains("Subtitle|A short tour"));
    // python-docx may report the style as Heading 1, so the case is ignored.
    QVERIFY(info.contains("heading 1|1.  点击「保存」按钮", Qt::CaseInsensitive));
    QVERIFY(info.contains("heading 2|1.1.  Choose the folder", Qt::CaseInsensitive));
    // A callout's title stays on the page of its note; a title alone needs no such tie.
    QVERIFY(info.contains("keep|Careful\n"));
    QVERIFY(!info.contains("keep|警告"));
    // With 360000 EMU to the centimetre this is 21.0 x 29.7 cm, A4.
    QVERIFY(info.contains("page 7560310 10692130"));
    // The 600 x 200 logo keeps its ratio of three to one but is drawn smaller than its 5715000 EMU
    // at full size.
    QVERIFY(info.contains("shapes 2286000,762000 6120130,3442573"));

    // Opening the file in an office program shows more than the XML checks do: a document can be
    // well formed and still not load.
    const QString pdf = officeToPdf(path);
    QVERIFY(!pdf.isEmpty());
    const QString text = QString::fromUtf8(runProgram("pdftotext", {pdf, "-"}, &code));
    for (const QString& t : {QStringLiteral("Choose the folder"), QStringLiteral("Careful"),
                             QStringLiteral("Finish without a picture"), QStringLiteral("警告")})
      QVERIFY2(text.contains(t), qPrintable(t));
    QFile::copy(pdf, out("guide-docx.pdf"));
  }

  void pptx()
  {
    const QString path = out("guide.pptx");
    QString error;
    QVERIFY2(StepDocExporter::writePptx(path, QStringLiteral("Guide & deck"), fixture::items(),
                                        &error, fixture::coverOptions()),
             qPrintable(error));
    QStringList names;
    checkArchive(path, &names);
    // The first nine entries are the fixed frame of a presentation and do not depend on the guide.
    QCOMPARE(
        names.mid(0, 9),
        QStringList({"[Content_Types].xml", "_rels/.rels", "ppt/presentation.xml",
                     "ppt/_rels/presentation.xml.rels", "ppt/slideMasters/slideMaster1.xml",
                     "ppt/slideMasters/_rels/slideMaster1.xml.rels",
                     "ppt/slideLayouts/slideLayout1.xml",
                     "ppt/slideLayouts/_rels/slideLayout1.xml.rels", "ppt/theme/theme1.xml"}));
    // After the frame each slide follows its own picture: image1 is the logo on the cover, image2
    // belongs to step 1.
    QCOMPARE(names.mid(9, 4),
             QStringList({"ppt/media/image1.png", "ppt/slides/slide1.xml",
                          "ppt/slides/_rels/slide1.xml.rels", "ppt/media/image2.png"}));
    // The relationship parts lie in ppt/slides/_rels, so this filter counts slides only.
    QCOMPARE(names.filter("ppt/slides/slide").size(), 9);  // cover and eight items
    const QString dir = extract(path);
    QVERIFY(!dir.isEmpty());
    xmlPartsAreWellFormed(dir);
    // Slide 1 is the cover, so the first step is found on slide 2.
    const QString step = QString::fromUtf8(readAll(dir + "/ppt/slides/slide2.xml"));
    QVERIFY(step.contains("<p:cNvPr id=\"5\" name=\"Picture 5\"/>"));
    QVERIFY(step.contains("<a:t>1.  点击「保存」按钮</a:t>"));
    const QString pres = QString::fromUtf8(readAll(dir + "/ppt/presentation.xml"));
    // Slide ids start at 256 in this format, so the ninth slide has 256 + 8 = 264.
    QVERIFY(pres.contains("<p:sldId id=\"264\" r:id=\"rId18\"/>"));

    const QString pdf = officeToPdf(path);
    QVERIFY(!pdf.isEmpty());
    int code = -1;
    const QString info = QString::fromUtf8(runProgram("pdfinfo", {pdf}, &code));
    QVERIFY(info.contains(QRegularExpression("Pages:\\s+9")));
    const QString text = QString::fromUtf8(runProgram("pdftotext", {pdf, "-"}, &code));
    for (const QString& t : {QStringLiteral("Guide & deck"), QStringLiteral("Careful")})
      QVERIFY2(text.contains(t), qPrintable(t));
    // The number and the title may be separated by any white space once the text has been
    // extracted.
    QVERIFY(text.contains(QRegularExpression("1\\.1\\.\\s+Choose the folder")));
    QFile::copy(pdf, out("guide-pptx.pdf"));
  }

  void emptyDeckHasOneSlide()
  {
    QTemporaryDir dir;
    const QString path = dir.filePath("e.pptx");
    // Neither cover nor items, yet the file must hold one slide.
    QVERIFY(StepDocExporter::writePptx(path, "T", {}, nullptr));
    QStringList names;
    checkArchive(path, &names);
    QCOMPARE(names.filter("slides/slide").size(), 1);
    QString error;
    // A missing folder is an error and is not created on the way.
    QVERIFY(!StepDocExporter::writePptx(dir.filePath("missing/e.pptx"), "T", {}, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!StepDocExporter::writeDocx(dir.filePath("missing/e.docx"), "T", {}, &error));
  }

  void scorm()
  {
    const QString path = out("guide-scorm.zip");
    QString error;
    QVERIFY2(StepDocExporter::writeScorm(path, QStringLiteral("Guide & <course>"),
                                         fixture::items(), &error, fixture::coverOptions()),
             qPrintable(error));
    QStringList names;
    checkArchive(path, &names);
    // Here the pictures are named after their steps, as in the Markdown export, with the manifest
    // written last.
    QCOMPARE(names, QStringList({"images/step-01.png", "images/step-01-1.png",
                                 "images/step-02.png", "images/step-03.png", "images/logo.png",
                                 "index.html", "imsmanifest.xml"}));
    const QString dir = extract(path);
    const QString manifest = QString::fromUtf8(readAll(dir + "/imsmanifest.xml"));
    // The title has to appear exactly twice, escaped both times.
    QCOMPARE(manifest.count("<title>Guide &amp; &lt;course&gt;</title>"), 2);
    QVERIFY(manifest.indexOf("images/logo.png") < manifest.indexOf("<file href=\"index.html\""));
    // The picture keeps its full width of 800.
    QCOMPARE(QImage(dir + "/images/step-01.png").width(), 800);

    // Validate against the SCORM 1.2 schemas, with ims_xml.xsd's stray default namespace dropped
    // and a wrapper importing both namespaces of the manifest.
    QString deps = qEnvironmentVariable("DRAVIK_DEPS");
    // The home folder is taken from the password database, so the HOME variable has no influence
    // on where the schemas are looked for.
    if (deps.isEmpty())
      deps = QString::fromLocal8Bit(getpwuid(getuid())->pw_dir) + "/.cache/dravik/deps";
    const QString xsd = deps + "/scorm12";
    // Without the schemas the test ends here as skipped, so the two LMS runs at the end do not
    // take place either.
    if (!QFile::exists(xsd + "/imscp_rootv1p1p2.xsd"))
      QSKIP("scripts/setup.d/scorm.sh has not run");
    // The schemas are copied first, so the change below leaves the installed ones as they are.
    const QString schemas = m_tmp.filePath("xsd");
    QDir().mkpath(schemas);
    for (const QString& f : QDir(xsd).entryList({"*.xsd"}))
      QFile::copy(xsd + "/" + f, schemas + "/" + f);
    QByteArray xml = readAll(schemas + "/ims_xml.xsd");
    xml.replace("xmlns=\"http://www.w3.org/XML/1998/namespace\"", "");
    // The copied file is removed and written anew with the changed text.
    QFile::remove(schemas + "/ims_xml.xsd");
    QFile fixed(schemas + "/ims_xml.xsd");
    QVERIFY(fixed.open(QIODevice::WriteOnly));
    fixed.write(xml);
    fixed.close();
    // xmllint accepts a single schema, while the manifest uses two namespaces. The locations
    // inside are relative, so the wrapper must lie beside the copied files.
    QFile wrapper(schemas + "/wrapper.xsd");
    QVERIFY(wrapper.open(QIODevice::WriteOnly));
    wrapper.write(
        "<xsd:schema xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">"
        "<xsd:import namespace=\"http://www.imsproject.org/xsd/imscp_rootv1p1p2\" "
        "schemaLocation=\"imscp_rootv1p1p2.xsd\"/>"
        "<xsd:import namespace=\"http://www.adlnet.org/xsd/adlcp_rootv1p2\" "
        "schemaLocation=\"adlcp_rootv1p2.xsd\"/></xsd:schema>");
    wrapper.close();
    int code = -1;
    // The error stream is merged in, so a failure shows what xmllint objected to.
    const QByteArray lint =
        runProgram("sh",
                   {"-c", "xmllint --noout --schema '" + schemas + "/wrapper.xsd' '" + dir +
                              "/imsmanifest.xml' 2>&1"},
                   &code);
    QVERIFY2(code == 0, lint.constData());

    requireTool("chromium-headless-shell");
    requireTool("python3");
    // A new learner is first set to incomplete, then to completed once the end of the page has
    // been reached.
    QCOMPARE(lmsCalls(dir, "not attempted"), QStringLiteral("incomplete,completed"));
    // A lesson already passed must not be set back, so no status at all is expected.
    QCOMPARE(lmsCalls(dir, "passed"), QString());
  }

  // Opens the package's page in a frame of a page that plays the LMS and answers the lesson
  // status; returns the statuses the page set, in order. The host scrolls the frame to its end
  // every 300 ms and counts the ticks that found it there; the wait ends when a completion is
  // logged or the end has been shown for three ticks (after which a completion would have come).
  QString lmsCalls(const QString& dir, const QString& status)
  {
    // Written into the unpacked package, so that the frame can load index.html by its relative
    // name.
    const QString host = dir + "/lms.html";
    QFile f(host);
    if (!f.open(QIODevice::WriteOnly)) return {};
    // API is defined before the frame, since a SCORM 1.2 page looks for an object of that name in
    // its parent windows when it loads. LMSGetValue gives the same status for any key, and
    // LMSSetValue logs the value whatever the key is, so a value set for something else would also
    // upset the comparison. The first show() writes the log even if no call follows, and the end
    // counts as reached from 8 px away.
    f.write(QStringLiteral(
                "<!DOCTYPE html><html><body><pre id=\"log\"></pre><script>"
                "var log=[],ends=0;function show(){document.getElementById('log').textContent="
                "'calls='+log.join(',')+';ends='+ends+';';}"
                "window.API={LMSInitialize:function(){return 'true';},"
                "LMSGetValue:function(){return '%1';},"
                "LMSSetValue:function(k,v){log.push(v);show();return 'true';},"
                "LMSCommit:function(){return 'true';},"
                "LMSFinish:function(){return 'true';}};show();"
                "</script><iframe id=\"f\" src=\"index.html\" style=\"width:900px;height:600px\" "
                "onload=\"setInterval(function(){var w=document.getElementById('f').contentWindow;"
                "var h=w.document.body.scrollHeight;w.scrollTo(0,h);"
                "if(h>0&&w.scrollY+w.innerHeight>=h-8){ends++;show();}},300)\">"
                "</iframe></body></html>")
                .arg(status)
                .toUtf8());
    f.close();
    // The pattern matches a completion or a count of three and more. The second part is what ends
    // the wait for a lesson already passed, where no completion comes.
    const QString text =
        testkit::waitForPageText("file://" + host, "log", "completed|ends=([3-9]|\\d\\d)");
    const QRegularExpressionMatch m = QRegularExpression("calls=([^;]*);").match(text);
    // An empty result means the page ran and set nothing; a page whose log could not be read must
    // not look the same.
    return m.hasMatch() ? m.captured(1) : QStringLiteral("no log");
  }
};

// The fixtures draw text with QPainter, which needs a GUI application.
QTEST_MAIN(TestStepExport)
#include "tst_stepexport.moc"
