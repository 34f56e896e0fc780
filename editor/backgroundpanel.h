#pragma once

#include "core/editrecords.h"
#include "ui/kit/theme.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

class QVBoxLayout;

namespace dravik::ui {

// The side panel that edits the beautify background of the document open in an editor. It owns
// nothing: the host's hooks reach the live settings record and its pictures, and every edit is
// announced with aboutToChange(key) before and changed(refit) after, so the host can record
// undo and redraw. Two layouts: the full one, and the simple one both editors show.
class BackgroundPanel : public QWidget {
  Q_OBJECT

 public:
  struct Hooks {
    std::function<edit::BackgroundSettings&()> settings;
    std::function<QImage&()> backgroundPhoto;
    std::function<QImage&()> blurSource;
    std::function<QImage()> sourceImage;
  };

  BackgroundPanel(Hooks hooks, const Theme& theme, QWidget* parent = nullptr);
  ~BackgroundPanel() override;

  void setSimple(bool on) { m_simple = on; }
  void setShowRatio(bool on) { m_showRatio = on; }
  void setUseImageColors(bool on) { m_useImageColors = on; }
  void setTheme(const Theme& theme) { m_theme = theme; }
  void setCaption(const QString& caption) { m_caption = caption; }
  void rebuild();

 signals:
  void aboutToChange(const QString& key);
  void changed(bool refit);

 private:
  using Edit = std::function<void(edit::BackgroundSettings&)>;
  void applyChange(const QString& key, const Edit& edit, bool refit);
  QVBoxLayout* startBuild();
  void rebuildSimple();
  void addAppearanceRows(QWidget* card, bool simple, const edit::BackgroundSettings& s);
  QWidget* makePositionPicker(QWidget* parent, const edit::BackgroundSettings& s);
  void addRatioChips(QVBoxLayout* l, QWidget* parent, const edit::BackgroundSettings& s,
                     bool rebuildAfter);
  void addCustomRatioRow(QVBoxLayout* l, QWidget* parent, const edit::BackgroundSettings& s);
  void addGeneratorSection(QVBoxLayout* l, QWidget* parent, bool simple);
  QWidget* makeRandomColorsButton(QWidget* parent);
  QWidget* makeResetButton(QWidget* parent, bool simple);
  void choosePhoto(int source);
  QImage imageForColors() const;

  Hooks m_hooks;
  Theme m_theme;
  bool m_simple = false;
  bool m_showRatio = false;
  bool m_useImageColors = true;
  bool m_moreSettingsExpanded = false;
  QString m_caption;
  int m_simpleTab = -1;
  int m_imageSource = -1;
  int m_fullTab = -1;
};

// Generator labels are shown through the "BackgroundGenerator" translation context.
QString translateGeneratorText(const QString& label);
// A horizontal gradient through the colours, evenly spaced, filling the whole image.
QImage makeGradientSwatch(const QStringList& colors, QSize size);
// The dominant colours of an image as "#RRGGBB", repeated in order up to count; cached per
// (image, count) for the process.
QStringList dominantColors(const QImage& image, int count);

}  // namespace dravik::ui
