/*
 * Swaps the installed translators and the default locale when the language changes. apply()
 * resolves the setting to a code, returns early if that code is already current, and otherwise
 * clears the old pair through remove() before loading the new one.
 */
#include "core/translationmanager.h"

#include "core/languageinfo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>

namespace dravik {

TranslationManager::~TranslationManager()
{
  remove();
}

QString TranslationManager::apply(const QString& setting)
{
  // Qt 6.4 gives the tags with dashes; matching also accepts underscores.
  const QString code = resolveLanguage(setting, QLocale::system().uiLanguages());
  if (code == m_current) return m_current;
  // Both translators come out before they are loaded again. This also empties m_current, which is
  // therefore what an unknown code returns.
  remove();
  const LanguageInfo* row = findLanguage(code);
  if (!row) return m_current;
  if (row->appQm &&
      m_appTranslator.load(QStringLiteral(":/i18n/%1.qm").arg(QLatin1String(row->appQm))))
    QCoreApplication::installTranslator(&m_appTranslator);
  if (row->qtQm) {
    const QString file = QLatin1String(row->qtQm);
    // A missing Qt file does not stop the language switch.
    const QString folder = qtTranslationsDir(file);
    if (!folder.isEmpty() && m_qtTranslator.load(file, folder))
      QCoreApplication::installTranslator(&m_qtTranslator);
  }
  QLocale::setDefault(QLocale(QLatin1String(row->locale)));
  m_current = code;
  return m_current;
}

void TranslationManager::remove()
{
  QCoreApplication::removeTranslator(&m_appTranslator);
  QCoreApplication::removeTranslator(&m_qtTranslator);
  // Nothing is installed any more: the next apply of the same language must install it again.
  m_current.clear();
}

QString TranslationManager::qtTranslationsDir(const QString& fileName)
{
  const QString programDir = QCoreApplication::applicationDirPath();
  // The first folder that has the file wins, so a copy beside the program is preferred to the one
  // in the Qt installation.
  const QStringList candidates{programDir + QStringLiteral("/../Resources/translations"),
                               programDir + QStringLiteral("/translations"),
                               QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
  for (const QString& folder : candidates) {
    if (QFileInfo::exists(QDir(folder).filePath(fileName))) return folder;
  }
  return QString();
}

}  // namespace dravik
