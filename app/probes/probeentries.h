#pragma once

#include <QColor>
#include <QRectF>
#include <QString>
#include <QStringList>

// The entry routine of each probe, preview and showcase renderer; each reads its own arguments
// from the whole command line and returns the process's exit code.
namespace dravik::probes {

int captureProbe(const QStringList& args);
int detectProbe(const QStringList& args);
int elementsProbe(const QStringList& args);
int renderAppIcon(const QStringList& args);
int permissionsProbe();
int settingsChildren();
int autostartProbe();
int renderToolbarPreview(const QStringList& args);
int renderBgPreview(const QStringList& args);
int renderRecordPreview(const QStringList& args);
int renderToolbarConfigPreview(const QStringList& args);
int renderIconSheet(const QStringList& args);
int renderGlyphSheet(const QStringList& args);
int renderEditPreview(const QStringList& args);
int windowChromeProbe(const QStringList& args);

// Lets Qt process events for `ms` milliseconds in slices of at most 10 ms.
void processEventsFor(int ms);

// Shared by the probes' line formats (exposed for their tests).
QString rectText(const QRectF& rect);
QColor detectMarkColor(int candidates, int alpha);
// The attribute sheet beside the icon sheet: "-attr" before the extension.
QString attributeSheetPath(const QString& out);

}  // namespace dravik::probes
