/*
 * Keeps the palette behind one shared instance. Incoming texts go through normalize first, so
 * finding duplicates and entries is a plain string comparison. The editing calls emit changed only
 * when the list really changes, while setColors stays silent.
 */
#include "toolbars/colorlibrary.h"

#include "core/defaultpalette.h"

#include <QRegularExpression>

namespace dravik::ui {

ColorLibrary* ColorLibrary::instance()
{
  // Created on first use with the default colours and never deleted, so the pointer stays valid
  // until the process ends.
  static ColorLibrary* library = [] {
    auto* created = new ColorLibrary;
    created->m_colors = defaultColors();
    return created;
  }();
  return library;
}

QStringList ColorLibrary::defaultColors()
{
  QStringList colors;
  for (const QString& color : defaultPalette()) colors.append(normalize(color));
  return colors;
}

// Outer spaces and the # are optional: " ff8800 " gives "#FF8800", while "#F80" or eight digits
// give an empty text.
QString ColorLibrary::normalize(const QString& text)
{
  static const QRegularExpression pattern(QStringLiteral("^#?([0-9A-Fa-f]{6})$"));
  const QRegularExpressionMatch match = pattern.match(text.trimmed());
  if (!match.hasMatch()) return {};
  return QLatin1Char('#') + match.captured(1).toUpper();
}

void ColorLibrary::setColors(const QStringList& list)
{
  QStringList accepted;
  for (const QString& entry : list) {
    // Only accepted entries count towards the limit, not invalid ones or duplicates.
    if (accepted.size() >= MaxColors) break;
    const QString color = normalize(entry);
    if (!color.isEmpty() && !accepted.contains(color)) accepted.append(color);
  }
  m_colors = accepted;
}

bool ColorLibrary::add(const QString& color)
{
  const QString normalized = normalize(color);
  if (normalized.isEmpty() || m_colors.contains(normalized) || m_colors.size() >= MaxColors)
    return false;
  m_colors.append(normalized);
  emit changed();
  return true;
}

bool ColorLibrary::remove(const QString& color)
{
  const QString normalized = normalize(color);
  if (normalized.isEmpty() || !m_colors.removeOne(normalized)) return false;
  emit changed();
  return true;
}

bool ColorLibrary::move(int from, int to)
{
  const int count = m_colors.size();
  if (from < 0 || from >= count || to < 0 || to > count) return false;
  // Taking the entry out shifts later gaps down by one: moving 1 to gap 4 ends at index 3, while
  // gaps 1 and 2 leave it in place and return false.
  const int target = to > from ? to - 1 : to;
  if (target == from) return false;
  m_colors.move(from, target);
  emit changed();
  return true;
}

void ColorLibrary::resetToDefaults()
{
  if (isDefault()) return;
  m_colors = defaultColors();
  emit changed();
}

bool ColorLibrary::isDefault() const
{
  return m_colors == defaultColors();
}

}  // namespace dravik::ui
