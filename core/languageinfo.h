#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace dravik {

// One supported UI language. Texts are static; appQm and qtQm are null when there is no file.
struct LanguageInfo {
  const char* code;
  const char* nativeName;  // UTF-8
  const char* appQm;       // base name of the program's translation under ":/i18n/"
  const char* qtQm;        // Qt's own translation file
  const char* locale;      // made the default locale
};

// The table in menu order, built once.
const QList<LanguageInfo>& supportedLanguages();
// The row whose code equals the text exactly, or null.
const LanguageInfo* findLanguage(const QString& code);
QStringList languageCodes();
// A table code as it stands, else the first UI language that maps to one, else "en".
QString resolveLanguage(const QString& setting, const QStringList& uiLanguages);
// One UI language tag ("zh-Hant-TW", "pt_PT", ...) mapped to a table code, or empty.
QString matchUiLanguage(const QString& uiLanguage);

}  // namespace dravik
