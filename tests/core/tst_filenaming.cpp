/*
 * Checks how a file name is made from a template and how a free name is found in a folder. The
 * table runs each template with one fixed time and a context that supplies window title,
 * application, index and time zone choice. Its rows also fix the order of the steps: tokens are
 * replaced once, unsuitable characters become underscores, and the result is cut to a byte limit
 * and trimmed. The remaining tests cover time zones, random tokens and name collisions.
 */
#include "core/filenaming.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

using namespace dravik;

namespace {

// One second before midnight at the end of a month, so a shift to a zone further east would change
// second, day and month visibly.
const QDateTime kTime(QDate(2024, 1, 31), QTime(23, 59, 59), QTimeZone::utc());

// The time zone choice keeps its default, which does not matter because the templates used with it
// contain no date token.
FilenameContext withWindow(const QString& window)
{
  FilenameContext c;
  c.window = window;
  return c;
}

}  // namespace

class TestFilenaming : public QObject {
  Q_OBJECT

 private slots:
  void expand_data()
  {
    QTest::addColumn<QString>("templ");
    QTest::addColumn<FilenameContext>("context");
    QTest::addColumn<QString>("expected");
    FilenameContext utc;
    utc.useUtc = true;
    QTest::newRow("empty template uses the default") << "" << utc << "Dravik_20240131_235959";
    QTest::newRow("blank template uses the default") << "   " << utc << "Dravik_20240131_235959";
    QTest::newRow("date format with separators")
        << "{{yyyy-MM-dd HH.mm.ss}}" << utc << "2024-01-31 23.59.59";
    QTest::newRow("window title is sanitised") << "{{window}}" << withWindow("a/b:c") << "a_b_c";
    QTest::newRow("blank window gives the product name")
        << "{{window}}" << withWindow("   ") << "Dravik";
    FilenameContext app;
    app.app = QStringLiteral("Editor");
    QTest::newRow("app") << "shot-{{app}}" << app << "shot-Editor";
    // A context left at its defaults must still give a usable number.
    FilenameContext zero;
    QTest::newRow("index below one is one") << "n{{index}}" << zero << "n1";
    FilenameContext seven;
    seven.index = 7;
    QTest::newRow("index") << "n{{index}}" << seven << "n7";
    QTest::newRow("unknown token is kept as written") << "{{foo}}" << utc << "{{foo}}";
    // Being made partly of date format letters must not turn an unknown word into a date.
    QTest::newRow("unknown token with format letters is kept as written")
        << "shot {{title}}" << utc << "shot {{title}}";
    QTest::newRow("quoted text in a date format")
        << "{{yyyy'year'}}" << utc << "2024year";
    QTest::newRow("single braces stay as text") << "{a}_{{}}" << utc << "{a}_{{}}";
    // Replacement is a single pass, so a window title that looks like a token ends up in the name
    // as plain text.
    QTest::newRow("inserted tokens are not expanded again")
        << "{{window}}" << withWindow("{{yyyy}}") << "{{yyyy}}";
    QTest::newRow("control characters and quotes")
        << "{{window}}" << withWindow("a\tb\"c|d") << "a_b_c_d";
    // Blanks at both ends go, while the one between "x" and the title stays.
    QTest::newRow("blanks around the result are trimmed, the template's own are kept")
        << "  x {{window}} " << withWindow("y") << "x y";
    const QChar zhong(0x4E2D);  // three bytes in UTF-8
    // 66 characters of three bytes make 198, and a 67th would make 201, over the limit of 200.
    QTest::newRow("long title is cut to 200 bytes")
        << "{{window}}" << withWindow(QString(100, zhong)) << QString(66, zhong);
    const QString emoji = QStringLiteral("\U0001F600");  // a surrogate pair, four bytes
    // 198 bytes plus the emoji's four would make 202. Both halves of the surrogate pair must go,
    // as half a pair is not valid text.
    QTest::newRow("emoji at the cut is dropped whole")
        << "{{window}}" << withWindow(QString(198, 'a') + emoji + "b") << QString(198, 'a');
    // 196 and 4 make exactly 200, so the emoji stays and the "b" after it is lost.
    QTest::newRow("emoji that fits is kept")
        << "{{window}}" << withWindow(QString(196, 'a') + emoji + "b")
        << QString(196, 'a') + emoji;
    // The cut leaves 199 letters and one blank, so trimming has to happen after cutting.
    QTest::newRow("blank at the cut is trimmed")
        << "{{window}}" << withWindow(QString(199, 'x') + "  yy") << QString(199, 'x');
    QTest::newRow("leading dot would hide the file")
        << "{{window}}" << withWindow(".bashrc (~) - gedit") << "_bashrc (~) - gedit";
    // The dot becomes the first character only once the template's blanks are gone, so it is
    // replaced after trimming.
    QTest::newRow("leading dot after trimming") << "  {{window}}" << withWindow(".x") << "_x";
    QTest::newRow("a lone dot") << "{{window}}" << withWindow(".") << "_";
    QTest::newRow("inner dots stay") << "{{window}}" << withWindow("a.b.c") << "a.b.c";
  }

  void expand()
  {
    QFETCH(QString, templ);
    QFETCH(FilenameContext, context);
    QFETCH(QString, expected);
    QCOMPARE(expandFilenameTemplate(templ, kTime, context), expected);
  }

  void localTimeUnlessUtcAsked()
  {
    // A fixed offset of one hour makes the result independent of the machine's time zone: 08:30
    // local time is 07:30 UTC.
    const QDateTime local(QDate(2024, 6, 1), QTime(8, 30, 0), QTimeZone(3600));
    FilenameContext c;
    QCOMPARE(expandFilenameTemplate("{{HHmm}}", local, c), QStringLiteral("0830"));
    c.useUtc = true;
    QCOMPARE(expandFilenameTemplate("{{HHmm}}", local, c), QStringLiteral("0730"));
  }

  void randomTokenDrawsFromTheAlphabet()
  {
    const QRegularExpression shape(QStringLiteral("^r_[a-z0-9]{6}$"));
    QSet<QString> seen;
    for (int i = 0; i < 20; ++i) {
      const QString name = expandFilenameTemplate("r_{{random}}", kTime, FilenameContext());
      QVERIFY2(shape.match(name).hasMatch(), qPrintable(name));
      seen.insert(name);
    }
    // Six characters out of 36 give about 2.2 billion values. Asking for more than 15 different
    // names out of 20 tolerates a coincidence but catches a token that hardly varies.
    QVERIFY(seen.size() > 15);
  }

  void uniqueNameSkipsFilesAndFolders()
  {
    QTemporaryDir dir;
    QCOMPARE(uniqueFileName(dir.path(), "N", "png"), dir.filePath("N.png"));
    // Opening for writing creates the empty file, and the temporary object closes it at the end of
    // the statement.
    QFile(dir.filePath("N.png")).open(QIODevice::WriteOnly);
    // A folder blocks a name just as a file does, so the search has to move on to 2.
    QDir(dir.path()).mkdir("N_1.png");
    QCOMPARE(uniqueFileName(dir.path(), "N", "png"), dir.filePath("N_2.png"));
  }
};

QTEST_GUILESS_MAIN(TestFilenaming)
#include "tst_filenaming.moc"
