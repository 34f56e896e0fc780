// Guide notes: compact HTML, Markdown, plain text and styled paragraphs.

#include "steps/richtext.h"

#include <QTextDocument>
#include <QtTest>

using namespace dravik;

// Each _data table pairs a piece of HTML with the exact text expected. Exact strings matter here
// because notes are stored in this form and compared as text.
class TestRichText : public QObject {
  Q_OBJECT
 private slots:
  void compact_data()
  {
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("compact");
    QTest::newRow("blank") << "  "
                           << "";
    // A paragraph without text disappears and leaves no blank line behind.
    QTest::newRow("empty paragraph dropped") << "<p>a</p><p></p><p>b</p>"
                                             << "<p>a</p><p>b</p>";
    QTest::newRow("bullets then paragraph") << "<ul><li>x</li><li>y</li></ul><p>z</p>"
                                            << "<ul><li>x</li><li>y</li></ul><p>z</p>";
    QTest::newRow("bullet then number") << "<ul><li>x</li></ul><ol><li>y</li></ol>"
                                        << "<ul><li>x</li></ul><ol><li>y</li></ol>";
    // Nesting is given up: the inner item follows as a sibling of the outer one, and the circle
    // style goes with it.
    QTest::newRow("nested bullets are flat")
        << "<ul><li>x<ul style=\"list-style-type:circle\"><li>y</li></ul></li></ul>"
        << "<ul><li>x</li><li>y</li></ul>";
    // Whatever tags came in, bold is written as strong, italic as em, with strong outside.
    QTest::newRow("bold italic") << "<p><b><i>t</i></b></p>"
                                 << "<p><strong><em>t</em></strong></p>";
    QTest::newRow("red underline") << "<p><span style=\"color:#ff0000\"><u>r</u></span></p>"
                                   << "<p><span style=\"color:#ff0000;\"><u>r</u></span></p>";
    // Spaces around the address are trimmed, and the ampersand stays escaped inside the attribute.
    QTest::newRow("web link") << "<p><a href=\" https://e.org/?a=1&amp;b=2 \">go</a></p>"
                              << "<p><a href=\"https://e.org/?a=1&amp;b=2\">go</a></p>";
    QTest::newRow("script link dropped") << "<p><a href=\"javascript:alert(1)\">go</a></p>"
                                         << "<p>go</p>";
    // Only the link goes, its text stays. The same holds for the script link above.
    QTest::newRow("file link dropped") << "<p><a href=\"file:///etc/passwd\">f</a></p>"
                                       << "<p>f</p>";
    QTest::newRow("escaped") << "<p>a&lt;b &amp; \"q\"</p>"
                             << "<p>a&lt;b &amp; &quot;q&quot;</p>";
    QTest::newRow("soft break") << "<p>a<br>b</p>"
                                << "<p>a<br>b</p>";
    // A heading survives as a bold paragraph, while the font size is lost entirely.
    QTest::newRow("heading and font dropped") << "<h1>H</h1><p><font size=7>f</font></p>"
                                              << "<p><strong>H</strong></p><p>f</p>";
    QTest::newRow("image dropped") << "<p>a<img src=\"x.png\">b</p>"
                                   << "<p>ab</p>";
  }
  void compact()
  {
    QFETCH(QString, html);
    QFETCH(QString, compact);
    QCOMPARE(richtext::toCompactHtml(html), compact);
    // Stored notes are compacted again on every use: the subset is a fixed point.
    QCOMPARE(richtext::toCompactHtml(compact), compact);
  }

  void markdown_data()
  {
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("markdown");
    QTest::newRow("bold italic") << "<p><b><i>t</i></b></p>"
                                 << "***t***";
    QTest::newRow("numbered") << "<ol><li>a</li><li>b</li></ol>"
                              << "1. a\n2. b";
    // A blank line on both sides ends the list; otherwise q would be read as part of the item.
    QTest::newRow("list between paragraphs") << "<p>p</p><ol><li>a</li></ol><p>q</p>"
                                             << "p\n\n1. a\n\nq";
    // Neighbouring lists of different kinds are also kept apart by a blank line.
    QTest::newRow("two lists") << "<ul><li>a</li></ul><ol><li>b</li></ol>"
                               << "- a\n\n1. b";
    QTest::newRow("escaped") << "<p>a_b*[c]</p>"
                             << "a\\_b\\*\\[c\\]";
    // Two spaces before the line end are Markdown's forced line break; a bare newline would be
    // shown as a space.
    QTest::newRow("soft break") << "<p>a<br>b</p>"
                                << "a  \nb";
    // Bold inside a link is dropped, so only the link text is written.
    QTest::newRow("link") << "<p><a href=\"https://x.org\"><b>go</b></a></p>"
                          << "[go](https://x.org)";
    // Markdown has no underline, hence the HTML tag.
    QTest::newRow("strike underline") << "<p><s>s</s> <u>u</u></p>"
                                      << "~~s~~ <u>u</u>";
  }
  void markdown()
  {
    QFETCH(QString, html);
    QFETCH(QString, markdown);
    QCOMPARE(richtext::toMarkdown(html), markdown);
  }

  void plainAndFormatting()
  {
    // The text is escaped and its newline becomes br, both within one paragraph.
    QCOMPARE(richtext::plainToHtml(QStringLiteral("a<\nb")), QStringLiteral("<p>a&lt;<br>b</p>"));
    QCOMPARE(richtext::plainToHtml(QString()), QString());
    QCOMPARE(richtext::toPlainText(QStringLiteral("<p>a</p><p>b</p>")), QStringLiteral("a\nb"));
    // Line breaks, several paragraphs and a font face do not count as formatting, since compacting
    // keeps nothing of them beyond plain text.
    QVERIFY(!richtext::hasFormatting(
        QStringLiteral("<p>a<br>b</p><p>c</p><p><font face=\"Serif\">x</font></p>")));
    QVERIFY(richtext::hasFormatting(QStringLiteral("<ul><li>x</li></ul>")));
    QVERIFY(richtext::hasFormatting(QStringLiteral("<p><span style=\"color:red\">x</span></p>")));
  }

  // Numbers restart with each ordered list: 1, 2, 3, then 0 for the bullet, then 1 again.
  void paragraphs()
  {
    const QList<richtext::Paragraph> ps = richtext::toParagraphs(QStringLiteral(
        "<ol><li>a</li><li>b</li><li>c</li></ol><ul><li>d</li></ul><ol><li>e</li></ol>"
        "<p><a href=\"https://x.org\">l</a><span "
        "style=\"background-color:#00ff00\">g</span></p>"));
    QCOMPARE(ps.size(), 6);
    QList<int> numbers;
    for (int i = 0; i < 5; ++i) numbers.append(ps[i].number);
    QCOMPARE(numbers, QList<int>({1, 2, 3, 0, 1}));
    QCOMPARE(ps[3].listKind, 1);
    const richtext::Paragraph& last = ps[5];
    QCOMPARE(last.runs.size(), 2);
    QCOMPARE(last.runs[0].href, QStringLiteral("https://x.org"));
    // Qt underlines and colours links when it reads HTML. The run reports neither, so a writer is
    // free to style links itself.
    QVERIFY(!last.runs[0].underline);
    QVERIFY(last.runs[0].color.isEmpty());
    QCOMPARE(last.runs[1].background, QStringLiteral("#00ff00"));
  }

  void prepare()
  {
    QTextDocument doc;
    QFont font;
    font.setPixelSize(14);
    // A blank note has height 0 and leaves the document empty, so a caller can reserve no space
    // for it.
    QCOMPARE(richtext::prepareDocument(&doc, QStringLiteral(" "), font, 300, Qt::black, Qt::blue),
             0.0);
    QVERIFY(doc.isEmpty());
    // The same document is filled again; its width must be the 300 passed in, and two lines at 14
    // px are taller than 20.
    const double h = richtext::prepareDocument(
        &doc, QStringLiteral("<p>one</p><ul><li>two</li></ul>"), font, 300, Qt::black, Qt::blue);
    QVERIFY(h > 20);
    QCOMPARE(doc.textWidth(), 300.0);
  }
};

// Laying out text needs fonts and with them a GUI application.
QTEST_MAIN(TestRichText)
#include "tst_richtext.moc"
