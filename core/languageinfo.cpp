/*
 * Holds the table of interface languages and picks the row to use. resolveLanguage takes a setting
 * that names a row, and otherwise tries the system's language tags in their order through
 * matchUiLanguage, ending at English.
 */
#include "core/languageinfo.h"

namespace dravik {

const QList<LanguageInfo>& supportedLanguages()
{
  // Static, so the row pointers findLanguage hands out stay valid after it returns. The first row
  // has no program translation because the source texts are already in simplified Chinese.
  static const QList<LanguageInfo> table{
      {"zh", "简体中文", nullptr, "qtbase_zh_CN.qm", "zh_CN"},
      {"zh-Hant", "繁體中文", "dravik_zh_Hant", "qtbase_zh_TW.qm", "zh_TW"},
      {"en", "English", "dravik_en", nullptr, "en_US"},
      {"ja", "日本語", "dravik_ja", "qtbase_ja.qm", "ja_JP"},
      {"ko", "한국어", "dravik_ko", "qtbase_ko.qm", "ko_KR"},
      {"de", "Deutsch", "dravik_de", "qtbase_de.qm", "de_DE"},
      {"fr", "Français", "dravik_fr", "qtbase_fr.qm", "fr_FR"},
      {"es", "Español", "dravik_es", "qtbase_es.qm", "es_ES"},
      {"pt-BR", "Português (Brasil)", "dravik_pt_BR", "qtbase_pt_BR.qm", "pt_BR"},
      {"ru", "Русский", "dravik_ru", "qtbase_ru.qm", "ru_RU"},
      {"it", "Italiano", "dravik_it", "qtbase_it.qm", "it_IT"},
  };
  return table;
}

const LanguageInfo* findLanguage(const QString& code)
{
  for (const LanguageInfo& row : supportedLanguages()) {
    // Case counts: "pt-br" does not find "pt-BR".
    if (code == QLatin1String(row.code)) return &row;
  }
  return nullptr;
}

QStringList languageCodes()
{
  QStringList codes;
  for (const LanguageInfo& row : supportedLanguages()) codes << QString::fromLatin1(row.code);
  return codes;
}

QString resolveLanguage(const QString& setting, const QStringList& uiLanguages)
{
  if (findLanguage(setting)) return setting;
  for (const QString& tag : uiLanguages) {
    const QString code = matchUiLanguage(tag);
    if (!code.isEmpty()) return code;
  }
  return QStringLiteral("en");
}

QString matchUiLanguage(const QString& uiLanguage)
{
  QString tag = uiLanguage;
  // Brings "zh_TW" and "zh-TW" to the one form "zh-tw" that the tests below expect.
  tag.replace(QLatin1Char('_'), QLatin1Char('-'));
  tag = tag.toLower();
  const QString primary = tag.section(QLatin1Char('-'), 0, 0);
  if (primary == QLatin1String("zh")) {
    // A named script outranks the region: "zh-Hans-HK" gives "zh", while "zh-HK" gives "zh-Hant".
    const bool traditional =
        !tag.contains(QLatin1String("hans")) &&
        (tag.contains(QLatin1String("hant")) || tag.contains(QLatin1String("-tw")) ||
         tag.contains(QLatin1String("-hk")) || tag.contains(QLatin1String("-mo")));
    return traditional ? QStringLiteral("zh-Hant") : QStringLiteral("zh");
  }
  if (primary == QLatin1String("pt")) return QStringLiteral("pt-BR");
  // The region is dropped, so "de-AT" gives "de".
  if (findLanguage(primary)) return primary;
  return QString();
}

}  // namespace dravik
