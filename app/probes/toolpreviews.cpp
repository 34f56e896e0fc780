/*
 * Renders widgets and generated backgrounds off screen and lays them out on sheets for comparison
 * by eye: toolbars and recording controls in the light and dark themes, backgrounds with and
 * without the GPU. The toolbar and recording sheets work in two passes, first grabbing every
 * widget and adding up the sizes, then painting the grabs top to bottom. Their layout is in
 * logical points, so the sheet must carry the pixel ratio of the grabs.
 */
#include "annotation/annotationeditor.h"
#include "annotation/sequenceshape.h"
#include "annotation/shapepaintcontext.h"
#include "app/probes/probeconsole.h"
#include "app/probes/probeentries.h"
#include "core/editrecords.h"
#include "core/recordprefs.h"
#include "core/settingsconfig.h"
#include "imaging/colorbackground.h"
#include "imaging/colorbgcatalog.h"
#include "imaging/shaderrenderer.h"
#include "record/recordpanel.h"
#include "record/recordtoolbar.h"
#include "toolbars/attributebar.h"
#include "toolbars/toolbarconfigdialog.h"
#include "toolbars/toolbarwidget.h"
#include "ui/kit/theme.h"
#include "welcome/welcomewindow.h"

#include <QPainter>
#include <QPixmap>
#include <QTextStream>

#include <algorithm>

namespace dravik::probes {

namespace {

// A grabbed widget and the colour painted behind its row.
struct Strip {
  QPixmap pixmap;
  QColor band;
};

// A grab holds device pixels, while the layout counts points: 600×80 pixels at a ratio of 2 take
// up 300×40.
QSize logicalSize(const QPixmap& pixmap)
{
  const qreal d = pixmap.devicePixelRatio();
  return QSize(int(pixmap.width() / d), int(pixmap.height() / d));
}

// Takes the size in points and allocates d times as many pixels each way. With the ratio set on
// the image, painters on it go on using points.
QImage blankSheet(int width, int height, qreal d, const QColor& fill)
{
  QImage sheet(int(width * d), int(height * d), QImage::Format_ARGB32_Premultiplied);
  sheet.setDevicePixelRatio(d);
  sheet.fill(fill);
  return sheet;
}

}  // namespace

int renderToolbarPreview(const QStringList& args)
{
  const QString out = optionValue(args, QStringLiteral("--render-toolbar-preview"));
  if (out.isEmpty()) return printUsage(QStringLiteral("--render-toolbar-preview <out.png>"));
  static const ToolType kAttributeTools[] = {
      ToolRect,    ToolArrow,   ToolPen,       ToolMarker,    ToolEraser,      ToolMosaic,
      ToolSmartErase, ToolSpotlight, ToolMagnifier, ToolWatermark, ToolText, ToolSequence};
  const ui::Theme themes[] = {ui::lightTheme(), ui::darkTheme()};
  QList<QPixmap> strips;
  for (const ui::Theme& theme : themes) {
    // Declared outside the tool loop because each attribute bar points to it and must not outlive
    // it.
    AnnotationEditor model;
    ui::ToolbarWidget toolbar;
    toolbar.setTheme(theme);
    toolbar.setCurrentTool(ToolArrow);
    toolbar.setExpanded(true);
    toolbar.setUndoRedoEnabled(true, false);
    toolbar.adjustSize();
    strips << toolbar.grab();
    for (ToolType tool : kAttributeTools) {
      ui::AttributeBar bar(&model, nullptr, 0);
      bar.setTheme(theme);
      bar.setTool(tool);
      bar.adjustSize();
      strips << bar.grab();
    }
  }
  int width = 0;
  // Starts with the top margin; each strip then adds its own height and a gap of 8. Strips of 40
  // and 30 give 8 + 48 + 38 = 94.
  int height = 8;
  for (const QPixmap& strip : strips) {
    width = std::max(width, logicalSize(strip).width());
    height += logicalSize(strip).height() + 8;
  }
  const qreal d = strips.first().devicePixelRatio();
  QImage sheet = blankSheet(width + 16, height, d, QColor(128, 128, 128));
  {
    QPainter p(&sheet);
    int y = 8;
    // A theme contributes one toolbar and 12 attribute bars, so index 13 is the first dark strip.
    // This relies on the light theme coming first and on one strip per tool.
    const int darkFrom = 1 + int(std::size(kAttributeTools));
    for (int i = 0; i < strips.size(); ++i) {
      // Done once, from halfway into the gap down to the bottom edge, before any dark strip is
      // drawn, so that it covers none of them.
      if (i == darkFrom) p.fillRect(QRect(0, y - 4, width + 16, height - y + 4), QColor(40, 40, 40));
      p.drawPixmap(8, y, strips.at(i));
      y += logicalSize(strips.at(i)).height() + 8;
    }
  }

  QImage config(960, 1060, QImage::Format_ARGB32_Premultiplied);
  config.fill(QColor(120, 120, 120));
  {
    QPainter p(&config);
    for (int i = 0; i < 2; ++i) {
      ui::ToolbarConfigDialog dialog;
      dialog.setTheme(themes[i]);
      dialog.resize(960, 520);
      dialog.setConfig(QString());
      const QPixmap grab = dialog.grab();
      // The second dialog starts at 540, leaving 20 between two of 520, which gives the image
      // height of 1060. Drawing into the logical size scales a high-density grab down to this
      // image, whose ratio is 1.
      p.drawPixmap(QRect(QPoint(0, i * 540), logicalSize(grab)), grab);
    }
  }
  config.save(out + QStringLiteral(".config.png"));

  {
    ui::WelcomeWindow welcome(SettingsConfig::defaults());
    welcome.resize(940, 600);
    welcome.grab().save(out + QStringLiteral(".welcome.png"));
    welcome.resize(560, 760);
    welcome.grab().save(out + QStringLiteral(".welcome-narrow.png"));
  }

  QImage badges(760, 140, QImage::Format_ARGB32_Premultiplied);
  badges.fill(Qt::white);
  {
    QPainter p(&badges);
    p.setRenderHint(QPainter::Antialiasing);
    double x = 30;
    int number = 1;
    // x is the left edge of a slot 1.2 × size wide with the badge centred in it, followed by a gap
    // of 18. Size 8 starts at 30, is centred at 34.8, and the next slot starts at 57.6. The eight
    // sizes end at 486, within the width of 760.
    for (int size : {8, 12, 16, 20, 28, 40, 56, 80}) {
      SequenceShape badge;
      badge.cx = x + 0.6 * size;
      badge.cy = 70;
      badge.fontSize = size;
      badge.color = QStringLiteral("#F93442");
      badge.seqNumber = number++;
      badge.paint(p, ShapePaintContext());
      x += 1.2 * size + 18;
    }
  }
  badges.save(out + QStringLiteral(".seq.png"));

  // The exit code follows the main sheet alone; the config, welcome and badge pictures do not
  // affect it.
  return printSaved(sheet.save(out), out) ? 0 : 1;
}

int renderBgPreview(const QStringList& args)
{
  const QString out = optionValue(args, QStringLiteral("--render-bg-preview"));
  if (out.isEmpty()) return printUsage(QStringLiteral("--render-bg-preview <out.png>"));
  probeOut() << "GPU 可用=" << (colorbg::gpuAvailable() ? 1 : 0) << '\n';
  probeOut().flush();
  // The CPU column switches the GPU path off through the variable; whatever the user had set is
  // put back afterwards.
  const bool wasSet = qEnvironmentVariableIsSet("DRAVIK_NO_GPU_BG");
  const QByteArray earlier = qgetenv("DRAVIK_NO_GPU_BG");
  QList<QImage> images;
  for (const colorbg::ColorBgPreset& style : colorbg::styles()) {
    edit::BackgroundSettings settings;
    settings.type = edit::BackgroundType::Generated;
    settings.genStyle = style.id;
    settings.genColors = style.defaultColors;
    // The same fixed seed for both renderings of a style, so that the two columns can be compared.
    settings.genSeed = 1000;
    // Needed in every round, because the previous one left the variable at 1. If the user had set
    // it, the left column is drawn with that value.
    if (wasSet)
      qputenv("DRAVIK_NO_GPU_BG", earlier);
    else
      qunsetenv("DRAVIK_NO_GPU_BG");
    images << colorbg::generateBackground(settings, 480, 300, 480);
    qputenv("DRAVIK_NO_GPU_BG", "1");
    images << colorbg::generateBackground(settings, 480, 300, 480);
  }
  if (wasSet)
    qputenv("DRAVIK_NO_GPU_BG", earlier);
  else
    qunsetenv("DRAVIK_NO_GPU_BG");
  // Two images per style fill one row, so 12 images make 6 rows; the + 1 would round an odd count
  // up.
  const int rows = int(images.size() + 1) / 2;
  QImage sheet(990, 10 + 310 * rows, QImage::Format_ARGB32_Premultiplied);
  sheet.fill(QColor(40, 40, 40));
  {
    QPainter p(&sheet);
    // Even indexes go left and odd ones right. Cells are 480×300 with a gap of 10, hence steps of
    // 490 and 310 and a sheet width of 10 + 2 × 490 = 990.
    for (int i = 0; i < images.size(); ++i)
      p.drawImage(QPoint(10 + 490 * (i % 2), 10 + 310 * (i / 2)), images.at(i));
  }
  return printSaved(sheet.save(out), out) ? 0 : 1;
}

int renderRecordPreview(const QStringList& args)
{
  const QString out = optionValue(args, QStringLiteral("--render-record-preview"));
  if (out.isEmpty()) return printUsage(QStringLiteral("--render-record-preview <out.png>"));
  // One toolbar is drawn per row and theme. The last two rows put the stop and delete questions
  // over the state that the third row shows without one.
  static const struct {
    bool quick;
    int state;
    bool collapsed;
    const char* confirmation;
  } kToolbarStates[] = {{true, 0, false, ""},      {false, 0, false, ""}, {true, 2, false, ""},
                        {true, 3, false, ""},      {true, 2, true, ""},   {true, 2, false, "stop"},
                        {true, 2, false, "delete"}};
  const struct {
    ui::Theme theme;
    QColor band;
  } themes[] = {{ui::lightTheme(), QColor(200, 205, 215)}, {ui::darkTheme(), QColor(48, 48, 52)}};
  QList<Strip> strips;
  for (const auto& entry : themes) {
    {
      ui::RecordPanel panel;
      panel.setTheme(entry.theme);
      panel.setSizeText(QStringLiteral("1280 × 800"));
      panel.setCameraAvailable(true);
      panel.setPrefs(record::RecordPrefs{true, true, true, true, true});
      strips.append({panel.grab(), entry.band});
    }
    {
      // A fresh panel, so nothing set on the first one carries over into the full-screen variant.
      ui::RecordPanel panel;
      panel.setTheme(entry.theme);
      panel.setSizeText(QStringLiteral("2560 × 1440"));
      panel.setFullscreen(true);
      strips.append({panel.grab(), entry.band});
    }
    for (const auto& row : kToolbarStates) {
      ui::RecordToolbar toolbar;
      toolbar.setTheme(entry.theme);
      toolbar.setQuickMode(row.quick);
      toolbar.setMicOn(true);
      toolbar.setMicLevel(0.55);
      toolbar.setState(row.state);
      // 83 seconds, so both the minutes and the seconds of the elapsed time are non-zero.
      toolbar.setElapsedMs(83000);
      toolbar.setCollapsed(row.collapsed);
      if (*row.confirmation) toolbar.askConfirm(QString::fromLatin1(row.confirmation));
      strips.append({toolbar.grab(), entry.band});
    }
  }
  int width = 0;
  // Each strip adds its height and 4. The 8 left over is split, as painting starts at 4, into a
  // margin above the first band and one below the last.
  int height = 8;
  for (const Strip& strip : strips) {
    width = std::max(width, logicalSize(strip.pixmap).width());
    height += logicalSize(strip.pixmap).height() + 4;
  }
  width = std::max(16, width + 16);
  QImage sheet =
      blankSheet(width, height, strips.first().pixmap.devicePixelRatio(), QColor(200, 205, 215));
  {
    QPainter p(&sheet);
    int y = 4;
    for (const Strip& strip : strips) {
      const int h = logicalSize(strip.pixmap).height();
      // The band spans the full width and goes down first, so transparent parts of a grab show the
      // theme's backdrop and not the sheet's fill.
      p.fillRect(QRect(0, y, width, h + 4), strip.band);
      p.drawPixmap(8, y + 2, strip.pixmap);
      y += h + 4;
    }
  }
  return printSaved(sheet.save(out), out) ? 0 : 1;
}

}  // namespace dravik::probes
