// The translation check must fail on what would reach a user untranslated or broken: a new text
// without an English translation, a translation that lost or gained a placeholder, and one that
// names a key otherwise than the program does.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Runs the translation script as a child process and judges it by its exit code and printed text.
// Each test prepares input that the script has to reject, either an extra source file or a
// temporary copy of the .ts folder with one translation altered. The path goes to runCheck() as
// extra arguments, and the returned CheckRun must hold exit code 1 and a message naming the
// problem. The .ts files in DRAVIK_TS_DIR are only read; the altered copies live in a
// QTemporaryDir that is removed when the test ends.
struct CheckRun {
  // Stays -1 when the script did not finish, so a run that never happened cannot pass for the
  // expected exit code 1.
  int exitCode = -1;
  QString output;
};

CheckRun runCheck(const QStringList& extra)
{
  QProcess process;
  // Merges standard error into standard output, so the one readAll() below returns messages from
  // both.
  process.setProcessChannelMode(QProcess::MergedChannels);
  process.start(QStringLiteral(DRAVIK_PYTHON),
                QStringList{QStringLiteral(DRAVIK_I18N_SCRIPT), QStringLiteral("check"),
                            QStringLiteral("--lupdate"), QStringLiteral(DRAVIK_LUPDATE)} +
                    extra);
  // Allows two minutes. A timeout or a failed start gives the default CheckRun, with exit code -1
  // and no output.
  if (!process.waitForFinished(120000)) return {};
  return {process.exitCode(), QString::fromUtf8(process.readAll())};
}

// Returns true only if the file opened and took all the bytes. The local QFile closes on return,
// so the content is complete on disk before the script starts.
bool writeFile(const QString& path, const QByteArray& bytes)
{
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace

class TestI18nCheck : public QObject {
  Q_OBJECT

private slots:
  void failsOnANewUntranslatedText()
  {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString source = dir.filePath(QStringLiteral("newwindow.cpp"));
    QVERIFY(writeFile(source, "#include <QCoreApplication>\n"
                              "QString caption() {\n"
                              "  return QCoreApplication::translate(\"NewWindow\", \"全新的窗口标题\");\n"
                              "}\n"));
    const CheckRun run = runCheck({QStringLiteral("--extra-source"), source});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.output.contains(QStringLiteral("全新的窗口标题")), qPrintable(run.output));
    QVERIFY2(run.output.contains(QStringLiteral("NewWindow")), qPrintable(run.output));
    // Every language's count is printed, the failing run included.
    for (const char* lang : {"en", "zh-Hant", "ja", "ko", "de", "fr", "es", "pt-BR", "ru", "it"}) {
      // MultilineOption lets ^ match at the start of each output line, not just at the start of
      // the whole text. For "de" a line such as "de: 3 unfinished of 120" matches.
      const QRegularExpression line(
          QStringLiteral("^%1: \\d+ unfinished of \\d+").arg(QLatin1String(lang)),
          QRegularExpression::MultilineOption);
      QVERIFY2(line.match(run.output).hasMatch(), lang);
    }
  }

  void failsWhenATranslationDropsOrAddsAPlaceholder_data()
  {
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::newRow("drops %1") << QStringLiteral("Cannot create folder: %1")
                              << QStringLiteral("Cannot create folder");
    QTest::newRow("adds %2") << QStringLiteral("Cannot create folder: %1")
                             << QStringLiteral("Cannot create folder: %1 %2");
  }

  void failsWhenATranslationDropsOrAddsAPlaceholder()
  {
    QFETCH(QString, from);
    QFETCH(QString, to);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QDir tsDir(QStringLiteral(DRAVIK_TS_DIR));
    // Copies every language file, because --ts-dir points the script at the temporary folder
    // instead. Only the English file is altered, so the other languages stay as they are in the
    // source folder.
    for (const QString& name : tsDir.entryList({QStringLiteral("dravik_*.ts")}, QDir::Files)) {
      QFile in(tsDir.filePath(name));
      QVERIFY(in.open(QIODevice::ReadOnly));
      QByteArray bytes = in.readAll();
      if (name == QLatin1String("dravik_en.ts")) {
        const QByteArray was = "<translation>" + from.toUtf8() + "</translation>";
        // replace() does nothing when the text is absent. Without this check, a reworded
        // translation would leave the copy unaltered and the test would no longer try the broken
        // case.
        QVERIFY2(bytes.contains(was), "the English file no longer holds the sample text");
        bytes.replace(was, "<translation>" + to.toUtf8() + "</translation>");
      }
      QVERIFY(writeFile(dir.filePath(name), bytes));
    }
    const CheckRun run = runCheck({QStringLiteral("--ts-dir"), dir.path()});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.output.contains(QStringLiteral("placeholders differ")), qPrintable(run.output));
    QVERIFY2(run.output.contains(to), qPrintable(run.output));
  }

  void failsWhenATranslationNamesAKeyOtherwise_data()
  {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    // Each row changes nothing but the key name, here Ctrl to Strg, so the placeholders and the
    // rest of the sentence stay equal.
    QTest::newRow("Qt's German name of Ctrl")
        << QStringLiteral("dravik_de.ts") << QStringLiteral("Ctrl + Mausrad ändert sie jederzeit.")
        << QStringLiteral("Strg + Mausrad ändert sie jederzeit.");
    QTest::newRow("French name of Esc")
        << QStringLiteral("dravik_fr.ts") << QStringLiteral("Exportation… (Esc pour annuler)")
        << QStringLiteral("Exportation… (Échap pour annuler)");
  }

  // Hints name keys as the Shortcuts page and the tray menu do; a translation that renames one
  // would show two names for one key in one language.
  void failsWhenATranslationNamesAKeyOtherwise()
  {
    QFETCH(QString, file);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QDir tsDir(QStringLiteral(DRAVIK_TS_DIR));
    for (const QString& name : tsDir.entryList({QStringLiteral("dravik_*.ts")}, QDir::Files)) {
      QFile in(tsDir.filePath(name));
      QVERIFY(in.open(QIODevice::ReadOnly));
      QByteArray bytes = in.readAll();
      if (name == file) {
        const QByteArray was = "<translation>" + from.toUtf8() + "</translation>";
        QVERIFY2(bytes.contains(was), "the file no longer holds the sample text");
        bytes.replace(was, "<translation>" + to.toUtf8() + "</translation>");
      }
      QVERIFY(writeFile(dir.filePath(name), bytes));
    }
    const CheckRun run = runCheck({QStringLiteral("--ts-dir"), dir.path()});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.output.contains(QStringLiteral("key names differ")), qPrintable(run.output));
    // The message must quote the altered translation, which ties the failure to the sentence
    // changed above.
    QVERIFY2(run.output.contains(to), qPrintable(run.output));
  }
};

QTEST_GUILESS_MAIN(TestI18nCheck)
#include "tst_i18ncheck.moc"
