#pragma once

#include <QString>
#include <QTranslator>

namespace dravik {

// Installs the program's translation and Qt's own for the language a setting resolves to, and
// makes that language's locale the default. At most one language is installed at a time.
class TranslationManager {
 public:
  TranslationManager() = default;
  ~TranslationManager();
  TranslationManager(const TranslationManager&) = delete;
  TranslationManager& operator=(const TranslationManager&) = delete;

  // "system" or a language code; returns the code that is now applied.
  QString apply(const QString& setting);
  void remove();
  QString current() const { return m_current; }

  // The folder holding Qt's translation file, or empty when none has it.
  static QString qtTranslationsDir(const QString& fileName);

 private:
  QTranslator m_appTranslator;
  QTranslator m_qtTranslator;
  QString m_current;
};

}  // namespace dravik
