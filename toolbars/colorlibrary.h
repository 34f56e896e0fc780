#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

namespace dravik::ui {

// The user's own palette, one list for the whole process: at most 30 distinct "#RRGGBB" texts in
// upper case, in display order. The application keeps it in step with the settings.
class ColorLibrary : public QObject {
  Q_OBJECT
 public:
  static constexpr int MaxColors = 30;

  static ColorLibrary* instance();
  static QStringList defaultColors();
  // "#RRGGBB" in upper case, or an empty text for anything that is not six hex digits.
  static QString normalize(const QString& text);

  QStringList colors() const { return m_colors; }
  // Replaces the list silently: the caller is the one keeping the settings in step.
  void setColors(const QStringList& list);
  bool add(const QString& color);
  bool remove(const QString& color);
  // `to` names a gap: the place before entry `to`, the count meaning after the last entry.
  bool move(int from, int to);
  void resetToDefaults();
  bool isDefault() const;

 signals:
  void changed();

 private:
  ColorLibrary() = default;

  QStringList m_colors;
};

}  // namespace dravik::ui
