#pragma once

#include <QRect>
#include <QString>

class QWidget;

namespace dravik::record {

// What a recording session needs of the floating progress card it shows while it makes a GIF.
// The application supplies the card; without one the conversion runs without it.
class ProgressCard {
 public:
  virtual ~ProgressCard() = default;
  virtual void setText(const QString& text) = 0;
  virtual void setProgress(double fraction) = 0;
  virtual void centerOn(const QRect& globalRect) = 0;
  virtual QWidget* widget() = 0;
};

}  // namespace dravik::record
