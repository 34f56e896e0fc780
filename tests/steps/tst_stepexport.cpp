// The export frame's shared rules and every guide writer, checked with independent readers
// (pandoc, xmllint, ImageMagick, poppler, headless Chromium, LibreOffice, python-docx, unzip).

#include "exportfixture.h"
#include "steps/stepdocexporter.h"
#include "testkit/testkit.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace dravik;
using namespace dravik::steps;
using testkit::findProgram;
using testkit::runProgram;

class TestStepExport : public QObject {
  Q_OBJECT

  QTemporaryDir m_tmp;
  QString m_out;  // kept when DRAVIK_EXPORT_DIR names a folder, for looking at the results

  QString out(const QString& name) const { return QDir(m_out).filePath(name); }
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
    const QString prefix = m_tmp.filePath(QFileInfo(pdf).baseName() + "-page");
    int code = -1;
    runProgram("pdftoppm", {"-r", QString::number(dpi), "-png", pdf, prefix}, &code);
    QList<QImage> pages;
    const QStringList files = QDir(m_tmp.path()).entryList({QFileInfo(prefix).fileName() + "*.png"},
                                                          QDir::Files, QDir::Name);
    for (const QString& f : files) pages.append(QImage(m_tmp.filePath(f)));
    return pages;
  }

 private slots:
  void initTestCase()
  {
    testkit::isolateUserFolders();
    m_out = qEnvironmentVariable("DRAVIK_EXPORT_DIR");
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
    QCOMPARE(StepDocExporter::imageFileName(item), QStringLiteral("step-04-1.png"));
    item.number = 105;
    item.sub = 0;
    QCOMPARE(StepDocExporter::imageFileName(item), QStringLiteral("step-105.png"));
    item.number = 0;
    QCOMPARE(StepDocExporter::numberLabel(item), QString());
    item.callout = 2;
    QCOMPARE(StepDocExporter::calloutTitle(item), QStringLiteral("警告"));
    QCOMPARE(StepDocExporter::calloutClass(2), QStringLiteral("warning"));
    QCOMPARE(StepDocExporter::calloutClass(7), QStringLiteral("note"));
    QCOMPARE(StepDocExporter::stepCount(fixture::items()), 5);
    QCOMPARE(StepDocExporter::xmlEscape(QStringLiteral("a\fb<c'")), QStringLiteral("ab&lt;c'"));
    QCOMPARE(StepDocExporter::htmlText(QStringLiteral("a&b\nc")), QStringLiteral("a&amp;b<br>c"));
    ExportOptions bad;
    bad.accent = QColor();
    QCOMPARE(StepDocExporter::accentName(bad), QStringLiteral("#007DFF"));
  }

  void imageEncoding()
  {
    QString mime;
    const QImage small = fixture::screenshot(3000, 100, Qt::white, "w");
    const QByteArray b64 = StepDocExporter::imageBase64(small, 1600, mime).toLatin1();
    QCOMPARE(mime, QStringLiteral("image/png"));
    QCOMPARE(QImage::fromData(QByteArray::fromBase64(b64)).width(), 1600);
    // Noise compresses badly as PNG: past 1536000 bytes the smaller JPEG is taken.
    QImage noise(1200, 900, QImage::Format_RGB32);
    quint32 seed = 1;
    for (int y = 0; y < noise.height(); ++y) {
      auto* line = reinterpret_cast<quint32*>(noise.scanLine(y));
      for (int x = 0; x < noise.width(); ++x) line[x] = (seed = seed * 1664525u + 1013904223u);
    }
    StepDocExporter::imageBase64(noise, 1600, mime);
    QCOMPARE(mime, QStringLiteral("image/jpeg"));
    QVERIFY(StepDocExporter::pngBytes(QImage(), 10).isEmpty());
  }

  void markdown()
  {
    const QString path = out("my guide.final.md");
    QString error;
    QVERIFY2(StepDocExporter::exportMarkdown(path, fixture::kHostileTitle, fixture::items(), &error,
                                             fixture::coverOptions()),
             qPrintable(error));
    const QString md = QString::fromUtf8(readAll(path));
    QVERIFY(md.contains("![点击「保存」按钮](my%20guide.final_images/step-01.png)"));
    QVERIFY(md.contains("### 1.1. Choose the folder"));
    QVERIFY(md.contains("> **Careful**  \n> line one\n> line two\n\n"));
    QVERIFY(md.contains("> **警告**\n\n"));
    QVERIFY(md.contains("**A short tour**\n\nAda · 2026-12-14\n\n共 5 步"));
    QVERIFY(QFile::exists(out("my guide.final_images/step-02.png")));
    QVERIFY(!QFile::exists(out("my guide.final_images/step-04.png")));

    requireTool("pandoc");
    int code = -1;
    const QString html = QString::fromUtf8(runProgram("pandoc", {"-f", "gfm", "-t", "html", path}, &code));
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
    QVERIFY(StepDocExporter::exportMarkdown(dir.filePath("a.md"), "T", {only}, nullptr));
    QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
             QStringList{"a.md"});
    QCOMPARE(QString::fromUtf8(readAll(dir.filePath("a.md"))).left(12),
             QStringLiteral("# T\n\n共 1 步\n\n"));
  }

  void failedExportKeepsTheOldFile()
  {
    QTemporaryDir dir;
    const QString path = dir.filePath("g.md");
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("old");
    f.close();
    // The images folder's name is taken by a file: the export fails on its first image.
    QFile blocker(dir.filePath("g_images"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QString error;
    QVERIFY(!StepDocExporter::exportMarkdown(path, "T", fixture::items(), &error));
    QVERIFY(error.startsWith(QStringLiteral("无法创建图片目录：")));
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
    QVERIFY(bytes.contains("\n    \"date\": \"2026-01-01\",\n    \"format\": \"dravik-guide\""));
    const QJsonObject root = QJsonDocument::fromJson(bytes).object();
    QVERIFY(!root.contains("subtitle"));
    QCOMPARE(root.value("stepCount").toInt(), 5);
    const QJsonArray items = root.value("items").toArray();
    const QJsonObject sub = items.at(1).toObject();
    QCOMPARE(sub.value("number").toInt(), 1);
    QCOMPARE(sub.value("sub").toInt(), 1);
    QCOMPARE(sub.value("label").toString(), QStringLiteral("1.1"));
    QCOMPARE(sub.value("image").toString(), QStringLiteral("guide_images/step-01-1.png"));
    QCOMPARE(sub.value("imageWidth").toInt(), 400);
    QVERIFY(sub.value("descriptionHtml").toString().startsWith("<p>Pick <strong>"));
    const QJsonObject warning = items.at(3).toObject();
    QCOMPARE(warning.value("callout").toString(), QStringLiteral("warning"));
    QCOMPARE(warning.value("title").toString(), QString());
    QVERIFY(!items.at(7).toObject().contains("image"));
  }

  void html()
  {
    const QString path = out("guide.html");
    QString error;
    QVERIFY2(StepDocExporter::exportHtml(path, fixture::kHostileTitle + "\nline two",
                                         fixture::items(), &error, fixture::coverOptions()),
             qPrintable(error));
    const QString html = QString::fromUtf8(readAll(path));
    QVERIFY(html.contains("--accent:#C82878}"));
    QVERIFY(html.contains("<title>&lt;script&gt;alert(1)&lt;/script&gt;"));
    QVERIFY(!html.contains(QRegularExpression("<title>[^<]*<br>")));
    QVERIFY(html.contains("<h1>&lt;script&gt;alert(1)&lt;/script&gt; *bold*"));
    QVERIFY(html.contains("line two</h1>"));
    QVERIFY(html.contains("<section class=\"step sub\">\n<h2><span class=\"n\">1.1</span>"));
    QVERIFY(html.contains("<aside class=\"callout warning\"><b>警告</b></aside>"));
    QVERIFY(!html.contains("<script>"));
    QVERIFY(html.contains("<p class=\"subtitle\">A short tour</p>"));

    requireTool("xmllint");
    int code = -1;
    const QByteArray lint = runProgram("sh", {"-c", "xmllint --html --noout '" + path + "' 2>&1"}, &code);
    // libxml2's HTML 4 parser does not know the HTML5 elements; anything else is a fault.
    for (const QByteArray& line : lint.split('\n')) {
      if (line.contains("error") && !line.contains("Tag main invalid") &&
          !line.contains("Tag section invalid") && !line.contains("Tag aside invalid") &&
          !line.contains("Tag header invalid"))
        QFAIL(line.constData());
    }
    requireTool("identify");
    const QRegularExpression data("src=\"data:image/(png|jpeg);base64,([^\"]+)\"");
    int images = 0;
    for (auto it = data.globalMatch(html); it.hasNext(); ++images) {
      const QRegularExpressionMatch m = it.next();
      const QString file = m_tmp.filePath(QStringLiteral("data%1.%2").arg(images).arg(m.captured(1)));
      QFile f(file);
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write(QByteArray::fromBase64(m.captured(2).toLatin1()));
      f.close();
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
    QVERIFY(QImage(shot).width() == 1000);
  }

  void pdf()
  {
    const QString path = out("guide.pdf");
    QString error;
    QList<ExportItem> items = fixture::items();
    ExportItem longNote;
    longNote.callout = 3;
    longNote.title = QStringLiteral("Long note");
    QString paragraphs;
    for (int i = 0; i < 140; ++i) paragraphs += QStringLiteral("<p>Paragraph %1 of a note longer than a page.</p>").arg(i);
    longNote.descriptionHtml = paragraphs;
    items.insert(2, longNote);
    QVERIFY2(StepDocExporter::exportPdf(path, "Guide title", items, &error, fixture::coverOptions()),
             qPrintable(error));
    requireTool("pdfinfo");
    int code = -1;
    const QString info = QString::fromUtf8(runProgram("pdfinfo", {path}, &code));
    QCOMPARE(code, 0);
    QVERIFY2(info.contains(QRegularExpression("Page size:\\s+59[45][.0-9]* x 84[12][.0-9]* pts \\(A4\\)")),
             qPrintable(info));
    QVERIFY(info.contains(QRegularExpression("Title:\\s+Guide title")));
    QVERIFY(info.contains(QRegularExpression("Creator:\\s+Dravik")));
    const QString text = QString::fromUtf8(runProgram("pdftotext", {path, "-"}, &code));
    for (const QString& t : {QStringLiteral("点击「保存」按钮"), QStringLiteral("Choose the folder"),
                             QStringLiteral("Careful"), QStringLiteral("警告"),
                             QStringLiteral("<script>alert(1)</script>"), QStringLiteral("Note & more"),
                             QStringLiteral("Finish without a picture"), QStringLiteral("Paragraph 139"),
                             QStringLiteral("A short tour")})
      QVERIFY2(text.contains(t), qPrintable(t));
    QVERIFY(text.contains(QRegularExpression("共\\s*5\\s*步")));
    QCOMPARE(text.count("Paragraph 139"), 1);
    QCOMPARE(text.count("Paragraph 70 "), 1);
    // Nothing is drawn into the bottom margin of any page (15 mm, rendered at 40 dpi: 23 px).
    const QList<QImage> pages = pdfPages(path, 40);
    QVERIFY(pages.size() >= 5);
    for (int i = 0; i < pages.size(); ++i) {
      const QImage page = pages.at(i).convertToFormat(QImage::Format_RGB32);
      for (int y = page.height() - 22; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x)
          QVERIFY2(qGray(page.pixel(x, y)) > 250, qPrintable(QStringLiteral("page %1 row %2").arg(i + 1).arg(y)));
      }
    }
  }
};

QTEST_MAIN(TestStepExport)
#include "tst_stepexport.moc"
