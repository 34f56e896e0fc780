/*
 * Drives SettingsStore against INI files in a temporary folder and checks both its memory and what
 * reaches the disk. The helpers bypass the store through a QSettings of their own, so a test can
 * plant a record before the store is built and look at it afterwards. Loading happens in the
 * constructor, which is why files and expected warnings are set up before the store is created.
 * Rows of a data-driven test share one file name and either overwrite the file or update what the
 * row before left there.
 */
#include "core/settingsstore.h"

#include "testkit/testkit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace dravik;

namespace {

QString storedText(const QString& ini)
{
  return QSettings(ini, QSettings::IniFormat).value(QStringLiteral("settings_config")).toString();
}

// Replaces only this one key; other keys of the file stay. The sync puts the text on disk before a
// store opens the file.
void writeStoredText(const QString& ini, const QString& text)
{
  QSettings settings(ini, QSettings::IniFormat);
  settings.setValue(QStringLiteral("settings_config"), text);
  settings.sync();
}

// Text that is not a JSON object gives an empty object, so a version check reads 0 and fails
// plainly instead of crashing.
QJsonObject storedObject(const QString& ini)
{
  return QJsonDocument::fromJson(storedText(ini).toUtf8()).object();
}

}  // namespace

class TestSettingsStore : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir m_dir;
  // Home folder handed out by the testkit; later tests compare paths with it to prove they stay
  // inside.
  QString m_home;
  QString iniPath(const char* name) const { return m_dir.filePath(QString::fromLatin1(name)); }

 private slots:
  // QtTest runs this before every other slot, so the user folders are already redirected when a
  // test uses the native store or the pictures folder.
  void initTestCase()
  {
    m_home = testkit::isolateUserFolders();
    QVERIFY(m_dir.isValid());
  }

  void firstStartWritesDefaultsWithoutSignal()
  {
    const QString ini = iniPath("first.ini");
    QVERIFY(!QFile::exists(ini));
    SettingsStore store(ini);
    QVERIFY(store.config() == SettingsConfig::defaults());
    QVERIFY(QFile::exists(ini));
    const QString text = storedText(ini);
    // Compact JSON: no white space between tokens.
    QVERIFY(!text.contains(QLatin1String("\": ")));
    QVERIFY(!text.contains(QLatin1Char('\n')));
    // 9 is the schema version the store writes; the planted records with 8 and 9 further down
    // count as older and current because of it.
    QCOMPARE(storedObject(ini).value("configSchemaVersion").toInt(), 9);
  }

  // The first store is destroyed at the end of the inner block, so the second one has to take
  // everything from the file.
  void settingsSurviveRestart()
  {
    const QString ini = iniPath("restart.ini");
    SettingsConfig wanted;
    {
      SettingsStore store(ini);
      wanted = store.config();
      wanted.theme = QStringLiteral("dark");
      wanted.savePath = QStringLiteral("/tmp/shots");
      // An invalid combination must come back as invalid and not be replaced by the default one,
      // which the last check confirms.
      wanted.captureHotkey.combo = KeyCombo();  // cleared by the user
      wanted.builtin.pin.enabled = false;
      wanted.paletteColors.append(QStringLiteral("#123456"));
      QSignalSpy spy(&store, &SettingsStore::changed);
      store.update(wanted);
      // Five fields differ, yet one update gives one signal, and it carries the whole new
      // configuration.
      QCOMPARE(spy.count(), 1);
      QVERIFY(spy.at(0).at(0).value<SettingsConfig>() == wanted);
    }
    SettingsStore again(ini);
    QVERIFY(again.config() == wanted);
    QVERIFY(!again.config().captureHotkey.combo.isValid());
  }

  void nativeStoreIsTheOneOtherPartsSee()
  {
    // A QSettings built without arguments derives its location from these two names, so they must
    // be set before the store and the comparing QSettings are created.
    QCoreApplication::setOrganizationName("gremun.cn");
    QCoreApplication::setApplicationName("Dravik");
    {
      SettingsStore store;
      SettingsConfig next = store.config();
      next.theme = QStringLiteral("light");
      store.update(next);
    }
    const QString text = QSettings().value(QStringLiteral("settings_config")).toString();
    QCOMPARE(QJsonDocument::fromJson(text.toUtf8()).object().value("theme").toString(),
             QStringLiteral("light"));
    // Proves that the native location was inside the redirected home and not in the real user's
    // settings.
    QVERIFY(QSettings().fileName().startsWith(m_home));
  }

  void updateWithoutRealChangeIsSilent()
  {
    const QString ini = iniPath("same.ini");
    SettingsStore store(ini);
    writeStoredText(ini, QStringLiteral("marker"));  // any write would replace this
    QSignalSpy spy(&store, &SettingsStore::changed);
    store.update(store.config());
    SettingsConfig onlyVersion = store.config();
    // A difference in the schema version alone does not count as a change: no signal is sent and
    // the marker stays in the file.
    onlyVersion.configSchemaVersion = 3;
    store.update(onlyVersion);
    QCOMPARE(spy.count(), 0);
    QCOMPARE(storedText(ini), QStringLiteral("marker"));
    // The store still holds the defaults here, so resetting changes nothing and stays silent too.
    store.resetToDefaults();
    QCOMPARE(spy.count(), 0);
  }

  // Version 8 is below 9, so the constructor alone writes the record again with the new version,
  // and the theme is carried over.
  void olderRecordIsRewrittenAtLoad()
  {
    const QString ini = iniPath("old.ini");
    writeStoredText(ini, QStringLiteral(R"({"configSchemaVersion":8,"theme":"light"})"));
    SettingsStore store(ini);
    QCOMPARE(store.config().theme, QStringLiteral("light"));
    QCOMPARE(storedObject(ini).value("configSchemaVersion").toInt(), 9);
    QCOMPARE(storedObject(ini).value("theme").toString(), QStringLiteral("light"));
  }

  // The unknown theme becomes "system" in memory only. As the version is already 9, the stored
  // text must stay exactly as it was until something else causes a write.
  void repairedCurrentRecordIsNotRewritten()
  {
    const QString ini = iniPath("repair.ini");
    const QString text = QStringLiteral(R"({"configSchemaVersion":9,"theme":"Purple"})");
    writeStoredText(ini, text);
    SettingsStore store(ini);
    QCOMPARE(store.config().theme, QStringLiteral("system"));
    QCOMPARE(storedText(ini), text);
  }

  void unreadableTextIsKeptAsideBeforeDefaults_data()
  {
    QTest::addColumn<QString>("text");
    QTest::newRow("not json") << QStringLiteral("{theme: dark");
    // Valid JSON of the wrong kind has to take the same path as text that does not parse.
    QTest::newRow("json but not an object") << QStringLiteral("[1,2,3]");
  }

  void unreadableTextIsKeptAsideBeforeDefaults()
  {
    QFETCH(QString, text);
    const QString ini = iniPath("corrupt.ini");
    writeStoredText(ini, text);
    // Must precede the constructor, which logs while loading; the test also fails if this warning
    // never comes.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("settings_config_unreadable")));
    SettingsStore store(ini);
    SettingsConfig expected = SettingsConfig::defaults();
    // After an unreadable record the retention is expected to be 0, in memory and in the rewritten
    // file, whatever the default is.
    expected.historyRetentionDays = 0;
    QVERIFY(store.config() == expected);
    QCOMPARE(storedObject(ini).value("historyRetentionDays").toInt(), 0);
    // The original text moves unchanged to a second key of the same file, so writing the new
    // record does not lose it.
    QCOMPARE(QSettings(ini, QSettings::IniFormat)
                 .value(QLatin1String(SettingsStore::kUnreadableKey))
                 .toString(),
             text);
  }

  void unparsableFileIsCopiedAsideBeforeDefaults_data()
  {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("theme");
    QTest::addColumn<QString>("otherKey");
    // The explicit length of 7 is needed because the first byte is zero; without it the array
    // would end there and be empty.
    QTest::newRow("binary garbage gives defaults")
        << QByteArray("\x00\xff[\n\x01\x02\xfe", 7) << "system" << QString();
    QTest::newRow("unterminated section gives defaults")
        << QByteArray("[account\naccount_token=secret\nsettings_config={}\n") << "system"
        << QString();
    // The bad line stands between two good ones: the theme before it and the account key after it
    // must both survive.
    QTest::newRow("readable keys around a bad line are kept")
        << QByteArray("[General]\n"
                      "settings_config=\"{\\\"configSchemaVersion\\\":9,"
                      "\\\"theme\\\":\\\"dark\\\"}\"\n"
                      "a line without a value\n"
                      "account_token=secret\n")
        << "dark" << "account_token";
  }

  void unparsableFileIsCopiedAsideBeforeDefaults()
  {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, theme);
    QFETCH(QString, otherKey);
    const QString ini = iniPath("garbage.ini");
    const QString copy = ini + QStringLiteral(".unreadable");
    {
      QFile file(ini);
      QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
      file.write(bytes);
      // An earlier copy is planted so that the test shows it being replaced by the new bytes, not
      // kept or appended to.
      QFile older(copy);
      QVERIFY(older.open(QIODevice::WriteOnly | QIODevice::Truncate));
      older.write("an older copy");
    }
    // The warning has to name the copy; the path is escaped because its dots would otherwise match
    // any character.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(copy)));
    SettingsStore store(ini);
    SettingsConfig expected = SettingsConfig::defaults();
    // Only the theme differs from the defaults here; the retention is not set to 0 as it is for an
    // unreadable record.
    expected.theme = theme;
    QVERIFY(store.config() == expected);
    {
      QFile kept(copy);
      QVERIFY(kept.open(QIODevice::ReadOnly));
      QCOMPARE(kept.readAll(), bytes);
    }
    // Asking for the keys makes QSettings parse the sections, so the status checked next covers
    // their format as well.
    QSettings rewritten(ini, QSettings::IniFormat);
    (void)rewritten.allKeys();
    QCOMPARE(rewritten.status(), QSettings::NoError);
    if (!otherKey.isEmpty())
      QCOMPARE(rewritten.value(otherKey).toString(), QStringLiteral("secret"));
    QCOMPARE(storedObject(ini).value("configSchemaVersion").toInt(), 9);
    QCOMPARE(storedObject(ini).value("theme").toString(), theme);

    // The store goes on working, and later writes report no error.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
    SettingsConfig next = store.config();
    // For the row that already loaded "dark" this update changes nothing; the other rows go from
    // "system" to "dark" and really write.
    next.theme = QStringLiteral("dark");
    store.update(next);
    QCOMPARE(storedObject(ini).value("theme").toString(), QStringLiteral("dark"));
  }

  void writeFailureIsLoggedAndMemoryStaysCurrent()
  {
    // A folder cannot be made under a regular file, not even by root.
    const QString blocker = iniPath("blocker");
    {
      QFile file(blocker);
      QVERIFY(file.open(QIODevice::WriteOnly));
    }
    const QString ini = blocker + QStringLiteral("/settings.ini");
    {
      // If the file can be opened after all, the failure cannot be provoked here, so the test is
      // skipped.
      QFile probe(ini);
      if (probe.open(QIODevice::WriteOnly)) QSKIP("the settings file could be written after all");
    }
    const QRegularExpression failure(QStringLiteral("设置无法写入.*") +
                                     QRegularExpression::escape(ini));
    // Each ignoreMessage covers one message: this one the write of the defaults at start, the
    // second one the write by update().
    QTest::ignoreMessage(QtWarningMsg, failure);
    SettingsStore store(ini);
    QVERIFY(store.config() == SettingsConfig::defaults());

    QTest::ignoreMessage(QtWarningMsg, failure);
    SettingsConfig next = store.config();
    next.theme = QStringLiteral("dark");
    QSignalSpy spy(&store, &SettingsStore::changed);
    store.update(next);
    // A failed write holds back neither the signal nor the new value in memory.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(store.config().theme, QStringLiteral("dark"));
  }

  void effectiveSaveDirectory_data()
  {
    QTest::addColumn<QString>("savePath");
    QTest::addColumn<QString>("expected");
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    const QString home = QDir::homePath();
    // Guards the rows below: the paths are built from the home folder, which must be the
    // redirected one.
    QVERIFY(home.startsWith(m_home));
    QTest::newRow("tilde alone is the home folder") << QStringLiteral("~") << home;
    // The blanks go first, then the tilde is replaced: " ~/Shots " becomes "~/Shots" and then the
    // home folder plus "/Shots".
    QTest::newRow("tilde slash is inside the home folder")
        << QStringLiteral(" ~/Shots ") << home + QStringLiteral("/Shots");
    QTest::newRow("relative folder is inside the home folder, not the working folder")
        << QStringLiteral("Shots/2024") << home + QStringLiteral("/Shots/2024");
    QTest::newRow("relative folder with dots is cleaned")
        << QStringLiteral("./a/../Shots") << home + QStringLiteral("/Shots");
    QTest::newRow("tilde inside a name is kept")
        << QStringLiteral("/tmp/~/x") << QStringLiteral("/tmp/~/x");
    QTest::newRow("unset uses pictures") << QString() << pictures;
    QTest::newRow("blanks only use pictures") << QStringLiteral("   ") << pictures;
    QTest::newRow("blanks around a folder are trimmed")
        << QStringLiteral("  /tmp/shots \t") << QStringLiteral("/tmp/shots");
  }

  void effectiveSaveDirectory()
  {
    QFETCH(QString, savePath);
    QFETCH(QString, expected);
    SettingsStore store(iniPath("folder.ini"));
    SettingsConfig next = store.config();
    next.savePath = savePath;
    store.update(next);
    QCOMPARE(store.effectiveSaveDirectory(), expected);
  }

  // The file names folders and account keys: private from its first byte.
  void settingsFileIsPrivate()
  {
    const QString ini = iniPath("private.ini");
    SettingsStore store(ini);
    // The mask 0x0077 selects the group and other bits of Qt's permissions; none may be set.
    QCOMPARE(QFileInfo(ini).permissions() & 0x0077, QFileDevice::Permissions());
    // 0x6644 lets group and others read, leaving 0x0044 under the mask; opening the store again
    // must bring that back to 0.
    QFile::setPermissions(ini, QFileDevice::Permissions(0x6644));
    SettingsStore again(ini);
    QCOMPARE(QFileInfo(ini).permissions() & 0x0077, QFileDevice::Permissions());
  }

  // One huge value must not be rewritten with every change: oversized texts of the record keep
  // their defaults and oversized other keys are dropped, each with a log line.
  void oversizedValuesAreDropped()
  {
    const QString ini = iniPath("huge.ini");
    const QString huge(5 * 1024 * 1024, QLatin1Char('x'));
    QJsonObject record = SettingsConfig::defaults().toJson();
    // 5005 characters are already too long for this field, though far smaller than the 5 MiB text
    // beside it.
    record.insert("savePath", "/tmp/" + QString(5000, QLatin1Char('p')));
    record.insert("filenameFormat", huge);
    // A short text in the same record survives, so fields are replaced one by one and the record
    // is not discarded.
    record.insert("welcomeShownVersion", "1.2");
    writeStoredText(ini, QString::fromUtf8(QJsonDocument(record).toJson()));
    {
      // Leaving this block destroys the QSettings, which writes both keys to disk before the store
      // loads.
      QSettings settings(ini, QSettings::IniFormat);
      settings.setValue("someone/else", huge);
      settings.setValue("someone/small", "kept");
    }
    SettingsStore store(ini);
    QCOMPARE(store.config().savePath, SettingsConfig::defaults().savePath);
    QCOMPARE(store.config().filenameFormat, SettingsConfig::defaults().filenameFormat);
    QCOMPARE(store.config().welcomeShownVersion, QStringLiteral("1.2"));
    // A file under 64 KiB cannot hold either 5 MiB value, so loading alone has already rewritten
    // it.
    QVERIFY(QFileInfo(ini).size() < 64 * 1024);
    QSettings settings(ini, QSettings::IniFormat);
    QVERIFY(!settings.contains("someone/else"));
    QCOMPARE(settings.value("someone/small").toString(), QStringLiteral("kept"));
  }

  // With no pictures folder yet, saves go to one made on demand; where it cannot be made, to
  // the home folder, never to the working directory.
  void missingPicturesFolderIsMadeOrHomeServes()
  {
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    QDir(pictures).removeRecursively();
    SettingsStore store(iniPath("pictures.ini"));
    QCOMPARE(store.effectiveSaveDirectory(), pictures);
    QVERIFY(QFileInfo(pictures).isDir());

    // The same store is asked again after the folder is gone, so its answer must follow the disk
    // and not an earlier result.
    QDir(pictures).removeRecursively();
    // A regular file with the folder's name makes creating the folder impossible.
    QFile blocker(pictures);
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QCOMPARE(store.effectiveSaveDirectory(), QDir::homePath());
    // Clears the name again so that the pictures folder can be made later.
    QFile::remove(pictures);
  }
};

QTEST_GUILESS_MAIN(TestSettingsStore)
#include "tst_settingsstore.moc"
