/*
 * Draws contact sheets of the program's icons and of the toolbar settings dialog in a light and a
 * dark version, so that both can be judged in one picture. The icon sheets compute each cell from
 * the running index by division and remainder and repeat the grid on a second band with other
 * colours. Sheet sizes are tied to the cell sizes and column counts, so these numbers have to
 * change together. The sheets are saved only after their painters have ended.
 */
#include "annotation/tooltype.h"
#include "app/probes/probeconsole.h"
#include "app/probes/probeentries.h"
#include "toolbars/toolbarconfigdialog.h"
#include "ui/kit/icons.h"
#include "ui/kit/theme.h"

#include <QIcon>
#include <QPainter>

namespace dravik::probes {

namespace {

// A background with the glyph colour that is readable on it. In the arrays below, index 0 is the
// light pair and index 1 the dark one.
struct Band {
  QColor band;
  QColor glyph;
};

}  // namespace

// Puts the suffix before the extension, so out/icons.png becomes out/icons-attr.png and the second
// sheet lands beside the first.
QString attributeSheetPath(const QString& out)
{
  const qsizetype dot = out.lastIndexOf(QLatin1Char('.'));
  // The slash shows whether the last dot belongs to the file name. In a.b/icons the dot is in the
  // folder, and in dir/.icons it opens the name; both count as having no extension.
  const qsizetype slash = out.lastIndexOf(QLatin1Char('/'));
  // Without an extension the suffix goes at the end.
  if (dot <= slash + 1) return out + QStringLiteral("-attr");
  return out.left(dot) + QStringLiteral("-attr") + out.mid(dot);
}

int renderToolbarConfigPreview(const QStringList& args)
{
  const QString out = optionValue(args, QStringLiteral("--render-toolbar-config-preview"));
  if (out.isEmpty()) return printUsage(QStringLiteral("--render-toolbar-config-preview <out.png>"));
  QImage sheet(1000, 1100, QImage::Format_ARGB32_Premultiplied);
  sheet.fill(QColor(120, 120, 128));
  QPainter p(&sheet);
  const ui::Theme themes[] = {ui::lightTheme(), ui::darkTheme()};
  for (int i = 0; i < 2; ++i) {
    // A new dialog for each theme keeps state from the first pass out of the second. It is
    // rendered without being shown.
    ui::ToolbarConfigDialog dialog;
    dialog.setTheme(themes[i]);
    dialog.resize(1000, 550);
    dialog.setConfig(QString());
    // Uses the dialog's actual size, because resize() is bounded by the dialog's minimum size and
    // may not give 1000x550.
    QImage image(dialog.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    dialog.render(&image, QPoint(), QRegion(),
                  QWidget::DrawWindowBackground | QWidget::DrawChildren);
    p.drawImage(0, 550 * i, image);
  }
  p.end();
  return printSaved(sheet.save(out), out) ? 0 : 1;
}

// Writes two files: the tool glyphs under the given name, then the parameter glyphs under the name
// from attributeSheetPath().
int renderIconSheet(const QStringList& args)
{
  const QString out = optionValue(args, QStringLiteral("--render-icon-sheet"));
  if (out.isEmpty()) return printUsage(QStringLiteral("--render-icon-sheet <out.png>"));
  // The 22 entries fill two rows of 11 cells of 120 px, which is exactly the 1320x240 of one band.
  // One more entry would start a third row and run into the band below, so the sheet has to grow
  // with the list.
  static const ToolType kTools[] = {
      ToolRect,   ToolArrow,     ToolPen,       ToolMarker, ToolEraser,         ToolMosaic,
      ToolText,   ToolSequence,  ToolOcr,       ToolRecord, ToolLongScreenshot, ToolSmartErase,
      ToolSpotlight, ToolMagnifier, ToolWatermark, ToolUndo, ToolRedo,         ToolCancel,
      ToolPin,    ToolSave,      ToolCopy,      ToolCloud};
  const Band bands[] = {{Qt::white, QColor(38, 38, 38)},
                        {QColor(40, 40, 44), QColor(238, 238, 238)}};
  QImage tools(1320, 520, QImage::Format_ARGB32_Premultiplied);
  tools.fill(Qt::transparent);
  {
    QPainter p(&tools);
    p.setRenderHint(QPainter::Antialiasing);
    for (int t = 0; t < 2; ++t) {
      p.fillRect(QRect(0, 240 * t, 1320, 240), bands[t].band);
      for (int i = 0; i < int(std::size(kTools)); ++i)
        ui::paintToolGlyph(p, kTools[i],
                           QRectF(12 + 120 * (i % 11), 240 * t + 12 + 120 * (i / 11), 96, 96),
                           bands[t].glyph);
    }
    p.fillRect(QRect(0, 480, 1320, 40), Qt::white);
    for (int i = 0; i < int(std::size(kTools)); ++i)
      ui::paintToolGlyph(p, kTools[i], QRectF(8 + 40 * i, 491, 18, 18), QColor(38, 38, 38));
  }
  // If the first sheet cannot be saved, the second is not drawn at all.
  if (!printSaved(tools.save(out), out)) return 1;

  const QStringList keys = ui::toolIconKeys();
  const int n = int(keys.size());
  // Rounds up to full rows of ten: 20 keys give 2 rows, 21 give 3.
  const int rows = (n + 9) / 10;
  // Two bands of 76 px per row make 152, and the two strips of small glyphs need 68 of the
  // remaining 70. With 3 rows the sheet is 526 high.
  QImage attributes(760, 152 * rows + 70, QImage::Format_ARGB32_Premultiplied);
  attributes.fill(Qt::transparent);
  {
    QPainter p(&attributes);
    p.setRenderHint(QPainter::Antialiasing);
    for (int t = 0; t < 2; ++t) {
      p.fillRect(QRect(0, 76 * rows * t, 760, 76 * rows), bands[t].band);
      for (int i = 0; i < n; ++i)
        ui::paintParamGlyph(p, keys.at(i),
                            QRectF(16 + 76 * (i % 10), 76 * rows * t + 16 + 76 * (i / 10), 44, 44),
                            bands[t].glyph);
    }
    for (int t = 0; t < 2; ++t) {
      const int y = 152 * rows + 34 * t;
      p.fillRect(QRect(0, y, 760, 34), bands[t].band);
      // The light strip shows the glyphs at 18 px, the dark one at 22, centred in 34 px with 8 or
      // 6 px above. The strips do not wrap: at 36 px per key, the width holds the first 21.
      const int s = t == 0 ? 18 : 22;
      for (int i = 0; i < n; ++i)
        ui::paintParamGlyph(p, keys.at(i), QRectF(10 + 36 * i, y + (34 - s) / 2, s, s),
                            bands[t].glyph);
    }
  }
  const QString attrPath = attributeSheetPath(out);
  return printSaved(attributes.save(attrPath), attrPath) ? 0 : 1;
}

int renderGlyphSheet(const QStringList& args)
{
  const QString out = optionValue(args, QStringLiteral("--render-glyph-sheet"));
  if (out.isEmpty()) return printUsage(QStringLiteral("--render-glyph-sheet <out.png> [name ...]"));
  QStringList names = args.mid(args.indexOf(QStringLiteral("--render-glyph-sheet")) + 2);
  // The single word ed selects the editor's icon list; next to other names it is treated as an
  // ordinary icon name. Without names the built-in list is used.
  if (names == QStringList{QStringLiteral("ed")})
    names = ui::editorIconKeys();
  else if (names.isEmpty())
    names = QStringList{"crop",  "background", "stitch",  "click",     "camera",   "keyboard",
                        "fullscreen", "split", "trash",   "restart",   "speaker",  "speakerOff",
                        "mic",   "micFill",    "play",    "pause",     "move",     "fit",
                        "plus",  "minus",      "export",  "rotate",    "flip",     "capture",
                        "addImage", "folder",  "clipboard", "reset",   "check"};
  const Band bands[] = {{Qt::white, QColor(27, 29, 34)}, {QColor(36, 37, 41), QColor(236, 237, 239)}};
  const int count = int(names.size());
  const int rows = (count + 9) / 10;
  QImage sheet(920, 220 * rows, QImage::Format_ARGB32_Premultiplied);
  sheet.fill(Qt::transparent);
  {
    QPainter p(&sheet);
    p.setRenderHint(QPainter::Antialiasing);
    QFont font = p.font();
    font.setPixelSize(10);
    p.setFont(font);
    for (int t = 0; t < 2; ++t) {
      p.fillRect(QRect(0, 110 * rows * t, 920, 110 * rows), bands[t].band);
      for (int i = 0; i < count; ++i) {
        const int x = 92 * (i % 10);
        // Cells are 92x110, and the dark copy starts below the light rows. With 12 names there are
        // 2 rows, so the dark copy of the last name is at x = 92 and y = 220 + 110 = 330.
        const int y = 110 * rows * t + 110 * (i / 10);
        // The offsets centre the icons in the 92 px cell: (92 - 44) / 2 = 24 here and (92 - 20) /
        // 2 = 36 for the small one.
        ui::namedIcon(names.at(i), bands[t].glyph, 44).paint(&p, QRect(x + 24, y + 10, 44, 44));
        ui::namedIcon(names.at(i), bands[t].glyph, 20).paint(&p, QRect(x + 36, y + 62, 20, 20));
        p.setPen(bands[t].glyph);
        p.drawText(QRect(x, y + 88, 92, 16), Qt::AlignCenter, names.at(i));
      }
    }
  }
  return printSaved(sheet.save(out), out) ? 0 : 1;
}

}  // namespace dravik::probes
