/*
 * Checks the language table, the choice of a language from the setting and the system's list, and
 * the translators that TranslationManager installs. The manager is observed through
 * QCoreApplication::translate and the default QLocale, both shared by the whole application, so
 * each manager test applies the language it needs before looking at texts.
 */
#include "core/languageinfo.h"
#include "core/translationmanager.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QTest>

using namespace dravik;

class TestTranslations : public QObject {
  Q_OBJECT

 private slots:
  void tableOrderAndLookup()
  {
    // The comparison covers the order of the codes as well as their presence.
    QCOMPARE(languageCodes(), QStringList({"zh", "zh-Hant", "en", "ja", "ko", "de", "fr", "es",
                                           "pt-BR", "ru", "it"}));
    QVERIFY(findLanguage("pt-BR"));
    // Lookup is case-sensitive, and "system" is a setting but not a row of the table.
    QVERIFY(!findLanguage("pt-br"));
    QVERIFY(!findLanguage("system"));
    QCOMPARE(QString::fromUtf8(findLanguage("zh-Hant")->nativeName), QStringLiteral("繁體中文"));
    // Source texts are Chinese, so "zh" needs no translation file of the application; Qt's own
    // texts are English, so "en" needs none of Qt's.
    QVERIFY(!findLanguage("zh")->appQm);
    QVERIFY(!findLanguage("en")->qtQm);
  }

  void everyTranslationIsEmbedded()
  {
    for (const LanguageInfo& row : supportedLanguages()) {
      if (row.appQm)
        QVERIFY2(QFile::exists(QStringLiteral(":/i18n/%1.qm").arg(QLatin1String(row.appQm))),
                 row.appQm);
    }
  }

  void resolve_data()
  {
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QStringList>("ui");
    QTest::addColumn<QString>("expected");
    QTest::newRow("simplified chinese first")
        << "system" << QStringList{"zh-Hans-CN", "en-US"} << "zh";
    QTest::newRow("taiwan") << "system" << QStringList{"zh-TW"} << "zh-Hant";
    QTest::newRow("hong kong") << "system" << QStringList{"zh-HK"} << "zh-Hant";
    QTest::newRow("macau with underscore") << "system" << QStringList{"zh_MO"} << "zh-Hant";
    QTest::newRow("traditional script") << "system" << QStringList{"zh-Hant-SG"} << "zh-Hant";
    // The script decides before the region: Hans gives "zh" although HK alone gives "zh-Hant".
    QTest::newRow("simplified script wins over region")
        << "system" << QStringList{"zh-Hans-HK"} << "zh";
    QTest::newRow("any portuguese") << "system" << QStringList{"pt-PT"} << "pt-BR";
    QTest::newRow("british english") << "system" << QStringList{"en-GB"} << "en";
    // Dutch is not in the table, so the search moves on to the second entry instead of falling
    // back to English.
    QTest::newRow("first supported of several")
        << "system" << QStringList{"nl-NL", "de-DE"} << "de";
    QTest::newRow("nothing supported") << "system" << QStringList{"nl-NL"} << "en";
    QTest::newRow("no languages") << "system" << QStringList{} << "en";
    QTest::newRow("explicit code wins") << "pt-BR" << QStringList{"ja-JP"} << "pt-BR";
    QTest::newRow("explicit traditional") << "zh-Hant" << QStringList{"en-US"} << "zh-Hant";
    // A setting that matches no code exactly is treated like "system", so the interface languages
    // decide.
    QTest::newRow("code in other case is no code") << "ZH-hant" << QStringList{"ja-JP"} << "ja";
  }

  void resolve()
  {
    QFETCH(QString, setting);
    QFETCH(QStringList, ui);
    QFETCH(QString, expected);
    QCOMPARE(resolveLanguage(setting, ui), expected);
  }

  void applyEnglishInstallsOwnTranslationOnly()
  {
    TranslationManager manager;
    QCOMPARE(manager.apply("en"), QStringLiteral("en"));
    QCOMPARE(QCoreApplication::translate("SaveService", "没有可保存的图片"),
             QStringLiteral("No image to save"));
    QCOMPARE(QLocale().name(), QStringLiteral("en_US"));
    // Applying the current language again must still report its code.
    QCOMPARE(manager.apply("en"), QStringLiteral("en"));

    QCOMPARE(manager.apply("zh"), QStringLiteral("zh"));
    QCOMPARE(QCoreApplication::translate("SaveService", "没有可保存的图片"),
             QStringLiteral("没有可保存的图片"));
    QCOMPARE(QLocale().name(), QStringLiteral("zh_CN"));
    // Qt's translation files may not be installed, so this check runs only where one is found.
    if (!TranslationManager::qtTranslationsDir("qtbase_zh_CN.qm").isEmpty())
      QVERIFY(QCoreApplication::translate("QPlatformTheme", "Cancel") != QLatin1String("Cancel"));
  }

  // The manager's destructor takes its translators out; translate() then returns the source text
  // again.
  void removingTakesTranslationsOut()
  {
    {
      TranslationManager manager;
      manager.apply("de");
      QCOMPARE(QCoreApplication::translate("SaveService", "未指定保存目录"),
               QStringLiteral("Kein Speicherordner angegeben"));
    }
    QCOMPARE(QCoreApplication::translate("SaveService", "未指定保存目录"),
             QStringLiteral("未指定保存目录"));
    // Removed and applied again, the same language is installed again.
    TranslationManager manager;
    manager.apply("de");
    // After remove() the manager must not take "de" for still installed and skip the work.
    manager.remove();
    QCOMPARE(manager.apply("de"), QStringLiteral("de"));
    QCOMPARE(QCoreApplication::translate("SaveService", "未指定保存目录"),
             QStringLiteral("Kein Speicherordner angegeben"));
  }
};

QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
