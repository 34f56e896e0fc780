#pragma once

#include <QString>
#include <QStringList>

namespace dravik {

// Values several subsystems must agree on. Built before main and never changed; code that runs
// during static destruction must not use them.
extern const QString accentColor;
extern const QString defaultShapeColor;
extern const QString defaultFilenameTemplate;
// The guide document inside every step-guide folder.
extern const QString guideFileName;
// Cover accent choices of the guide editor; the first is shown when a cover has none.
extern const QStringList guideAccentColors;
// Colour rows of the video editor's pointer, click and key caption panels, in display order.
extern const QStringList cursorColors;
extern const QStringList clickColors;
extern const QStringList keyCaptionColors;

}  // namespace dravik
