#include "core/settingsstore.h"

#include "testkit/testkit.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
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

void writeStoredText(const QString& ini, const QString& text)
{
  QSettings settings(ini, QSettings::IniFormat);
  settings.setValue(QStringLiteral("settings_config"), text);
  settings.sync();
}

QJsonObject storedObject(const QString& ini)
{
  return QJsonDocument::fromJson(storedText(ini).toUtf8()).object();
}

}  // namespace

class TestSettingsStore : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir m_dir;
  QString m_home;
  QString iniPath(const char* name) const { return m_dir.filePath(QString::fromLatin1(name)); }

 private slots:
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
    QCOMPARE(storedObject(ini).value("configSchemaVersion").toInt(), 9);
  }

  void settingsSurviveRestart()
  {
    const QString ini = iniPath("restart.ini");
    SettingsConfig wanted;
    {
      SettingsStore store(ini);
      wanted = store.config();
      wanted.theme = QStringLiteral("dark");
      wanted.savePath = QStringLiteral("/tmp/shots");
      wanted.captureHotkey.combo = KeyCombo();  // cleared by the user
      wanted.builtin.pin.enabled = false;
      wanted.paletteColors.append(QStringLiteral("#123456"));
      QSignalSpy spy(&store, &SettingsStore::changed);
      store.update(wanted);
      QCOMPARE(spy.count(), 1);
      QVERIFY(spy.at(0).at(0).value<SettingsConfig>() == wanted);
    }
    SettingsStore again(ini);
    QVERIFY(again.config() == wanted);
    QVERIFY(!again.config().captureHotkey.combo.isValid());
  }

  void nativeStoreIsTheOneOtherPartsSee()
  {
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
    onlyVersion.configSchemaVersion = 3;
    store.update(onlyVersion);
    QCOMPARE(spy.count(), 0);
    QCOMPARE(storedText(ini), QStringLiteral("marker"));
    store.resetToDefaults();
    QCOMPARE(spy.count(), 0);
  }

  void olderRecordIsRewrittenAtLoad()
  {
    const QString ini = iniPath("old.ini");
    writeStoredText(ini, QStringLiteral(R"({"configSchemaVersion":8,"theme":"light"})"));
    SettingsStore store(ini);
    QCOMPARE(store.config().theme, QStringLiteral("light"));
    QCOMPARE(storedObject(ini).value("configSchemaVersion").toInt(), 9);
    QCOMPARE(storedObject(ini).value("theme").toString(), QStringLiteral("light"));
  }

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
    QTest::newRow("json but not an object") << QStringLiteral("[1,2,3]");
  }

  void unreadableTextIsKeptAsideBeforeDefaults()
  {
    QFETCH(QString, text);
    const QString ini = iniPath("corrupt.ini");
    writeStoredText(ini, text);
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("settings_config_unreadable")));
    SettingsStore store(ini);
    SettingsConfig expected = SettingsConfig::defaults();
    expected.historyRetentionDays = 0;
    QVERIFY(store.config() == expected);
    QCOMPARE(storedObject(ini).value("historyRetentionDays").toInt(), 0);
    QCOMPARE(QSettings(ini, QSettings::IniFormat)
                 .value(QLatin1String(SettingsStore::kUnreadableKey))
                 .toString(),
             text);
  }

  void effectiveSaveDirectory_data()
  {
    QTest::addColumn<QString>("savePath");
    QTest::addColumn<QString>("expected");
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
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
};

QTEST_GUILESS_MAIN(TestSettingsStore)
#include "tst_settingsstore.moc"
