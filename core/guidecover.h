#pragma once

#include <QString>

namespace dravik::steps {

// The cover page of a step guide. An empty cover is not stored.
struct GuideCover {
  bool enabled = false;
  QString subtitle;
  QString author;
  QString accent;  // "#RRGGBB"; empty = the exporter's default
  QString logo;    // image file in the guide folder
  QString dateText;

  bool isEmpty() const
  {
    return !enabled && subtitle.isEmpty() && author.isEmpty() && accent.isEmpty() &&
           logo.isEmpty() && dateText.isEmpty();
  }
};

}  // namespace dravik::steps
