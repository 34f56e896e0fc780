#pragma once

#include "core/guidecover.h"
#include "core/guidecoverstate.h"
#include "ui/kit/theme.h"

#include <QImage>
#include <QString>
#include <QWidget>

namespace dravik::ui {

// The cover page of the open guide as a portrait sheet, drawn while the cover is edited.
class StepCoverPreview : public QWidget {
 public:
  // What the sheet shows: the cover fields with the logo loaded and the date already resolved.
  using State = GuideCoverState;

  StepCoverPreview(const Theme& theme, QWidget* parent = nullptr);
  void setTheme(const Theme& theme);
  void setContent(const QString& title, const steps::GuideCover& cover, const QImage& logo,
                  const QString& dateText);
  QString title() const { return m_title; }
  const State& state() const { return m_state; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Theme m_theme;
  QString m_title;
  State m_state;
};

// The current text step or callout block as a small card above its text fields.
class StepNotePreview : public QWidget {
 public:
  struct Content {
    int calloutKind = 0;
    int number = 0;
    int subNumber = 0;
    bool hidden = false;
    QString title;
    QString description;
    QString descriptionHtml;
  };

  StepNotePreview(const Theme& theme, QWidget* parent = nullptr);
  void setTheme(const Theme& theme);
  void setContent(const Content& content);
  const Content& content() const { return m_content; }
  // The scale the card is drawn at for the widget's present size (1.0 down to 0.55).
  double cardScale() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  struct Layout;
  Layout layoutAt(double scale, double cardWidth) const;
  double cardWidth() const;

  Theme m_theme;
  Content m_content;
};

}  // namespace dravik::ui
