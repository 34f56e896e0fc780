#pragma once

#include <QColor>
#include <QImage>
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
int renderHistoryPreview(const QStringList& args);
int renderSettingsPreview(const QStringList& args);
int ocrImage(const QStringList& args);
int recordProbe(const QStringList& args);
int hotkeySelfTest();
int stepFrameProbe(const QStringList& args);
int hardwareProbe(const QStringList& args);
int accountE2eProbe(const QStringList& args);
int renderSmartErasePreview(const QStringList& args);
int eraseImage(const QStringList& args);
int renderStepsPreview(const QStringList& args);
int renderVideoPreview(const QStringList& args);
// The one-time code in a mail log: six digits after the line of the last mail to the address.
QString codeFromMailLog(const QString& text, const QString& email);
int hotkeyProbe(const QStringList& args);
int stepRecordSelfTest(const QStringList& args);
int renderDemoFrames(const QStringList& args);
int renderWelcomeArt(const QStringList& args);

// The demo recording's frame f of n (640 x 400): a blue dot crossing a white card.
void paintDemoFrame(QImage& frame, int f, int n);

// Shared by the probes' line formats (exposed for their tests).
QString rectText(const QRectF& rect);
QColor detectMarkColor(int candidates, int alpha);
// The attribute sheet beside the icon sheet: "-attr" before the extension.
QString attributeSheetPath(const QString& out);

}  // namespace dravik::probes
