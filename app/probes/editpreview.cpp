/*
 * Drives the picture editor without a user and saves what it shows as PNG files; a second entry
 * point prints the geometry of an editor window after its native window was prepared. The preview
 * paints its own input pictures, opens one in an edit window and walks that same window and canvas
 * through annotating, cropping, backgrounds and stitching. State adds up along the way: a later
 * shot still holds the strokes and background of earlier steps, so moving a step changes the
 * pictures after it. Strokes are made by sending mouse events to the canvas, and waits before the
 * shots let the event loop catch up.
 */
#include "annotation/annotationeditor.h"
#include "app/probes/probeconsole.h"
#include "app/probes/probeentries.h"
#include "app/probes/probesupport.h"
#include "core/settingsconfig.h"
#include "core/translationmanager.h"
#include "editor/editcanvas.h"
#include "editor/edithomewindow.h"
#include "editor/editwindow.h"
#include "imaging/colorbackground.h"
#include "platform/factories.h"
#include "platform/iwindowcontroller.h"
#include "ui/kit/theme.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPointingDevice>
#include <QTemporaryDir>
#include <QTextStream>
#include <QToolButton>
#include <QWindow>

namespace dravik::probes {

namespace {

// The layout is fixed because the drags in renderEditPreview() aim at picture coordinates taken
// from it. The cards start at x = 40, 320 and 600 and are 250 wide, so moving them also means
// moving the drag points.
QImage editDemoPicture()
{
  QImage image(900, 560, QImage::Format_ARGB32_Premultiplied);
  image.fill(QColor(245, 246, 250));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(QRect(0, 0, 900, 44), QColor(60, 64, 80));
  QFont font = p.font();
  font.setPixelSize(16);
  p.setFont(font);
  p.setPen(Qt::white);
  p.drawText(QRect(16, 0, 400, 44), Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("Dravik — 图片编辑"));
  for (int i = 0; i < 3; ++i) {
    p.setPen(Qt::NoPen);
    // The hues come out as 210, 250 and 290, below the 360 limit of fromHsv(); a fifth card would
    // still fit with 370 - 360 only if the hue were wrapped.
    p.setBrush(QColor::fromHsv(210 + 40 * i, 120, 235));
    p.drawRoundedRect(QRectF(40 + 280 * i, 90, 250, 170), 14, 14);
    p.setPen(QColor(40, 44, 60));
    p.drawText(
        QRect(60 + 280 * i, 110, 210, 130), Qt::AlignTop | Qt::TextWordWrap,
        QStringLiteral("卡片 %1\n用于检查编辑页的渲染：背景、圆角、阴影和标注。").arg(i + 1));
  }
  // The bar widths repeat as 500, 580 and 660, and the last bar starts at y = 480, which keeps the
  // block inside the 560 px height.
  for (int i = 0; i < 6; ++i)
    p.fillRect(QRect(40, 300 + 36 * i, 500 + 80 * (i % 3), 14), QColor(200, 205, 220));
  return image;
}

QImage stitchPicture()
{
  QImage image(520, 200, QImage::Format_ARGB32_Premultiplied);
  image.fill(QColor(255, 236, 200));
  QPainter p(&image);
  QFont font = p.font();
  font.setPixelSize(22);
  p.setFont(font);
  p.setPen(QColor(120, 60, 0));
  p.drawText(image.rect(), Qt::AlignCenter, QStringLiteral("导入的图片（拼接图层）"));
  return image;
}

// Delivers the event synchronously, so the object on the stack outlives its handling. The buttons
// argument is the state after the event: left for a press or a move during a drag, none for the
// release.
void sendMouse(QWidget* canvas, QEvent::Type type, const QPoint& at, Qt::MouseButtons buttons)
{
  QMouseEvent event(type, QPointF(at), QPointF(canvas->mapToGlobal(at)), Qt::LeftButton, buttons,
                    Qt::NoModifier, QPointingDevice::primaryPointingDevice());
  QApplication::sendEvent(canvas, &event);
}

// Takes both ends in picture coordinates and lets the canvas view turn them into widget positions,
// so callers need not know the zoom or offset. Both points are converted before the press, so a
// view that changes during the drag cannot shift the end point. The extra move to the midpoint
// gives the tool an intermediate position before the final one.
void dragOnCanvas(ui::EditCanvas* canvas, const QPointF& from, const QPointF& to)
{
  const QPoint p1 = canvas->view().toWidget(from).toPoint();
  const QPoint p2 = canvas->view().toWidget(to).toPoint();
  sendMouse(canvas, QEvent::MouseButtonPress, p1, Qt::LeftButton);
  sendMouse(canvas, QEvent::MouseMove, (p1 + p2) / 2, Qt::LeftButton);
  sendMouse(canvas, QEvent::MouseMove, p2, Qt::LeftButton);
  sendMouse(canvas, QEvent::MouseButtonRelease, p2, Qt::NoButton);
}

}  // namespace

// Produces the series of editor shots, the home window shot and the exported picture in the given
// folder. The steps share one window, one canvas and one document, so they have to run in this
// order.
int renderEditPreview(const QStringList& args)
{
  const QString folder = optionValue(args, QStringLiteral("--render-edit-preview"));
  if (folder.isEmpty()) return printUsage(QStringLiteral("--render-edit-preview <out-dir>"));
  QDir().mkpath(folder);
  const QDir dir(folder);
  TranslationManager translations;
  const QString lang = optionValue(args, QStringLiteral("--lang"));
  // The language is applied before the first window is built, so texts made during construction
  // can already use it.
  if (!lang.isEmpty()) translations.apply(lang);
  SettingsConfig settings = SettingsConfig::defaults();
  // contains() compares whole arguments, so the word must stand alone; a folder name that merely
  // includes it does not switch the theme.
  if (args.contains(QStringLiteral("dark"))) settings.theme = QStringLiteral("dark");

  auto window = std::make_unique<ui::EditWindow>(settings);
  window->resize(1180, 760);
  window->openImage(editDemoPicture());
  waitMs(100);
  // Waits, then paints the widget tree into a pixmap with grab(), which needs no visible window
  // and is not disturbed by other windows on top. A failed save is reported by printSaved() and
  // the series goes on.
  const auto shot = [&](const QString& name) {
    waitMs(150);
    const QString path = dir.filePath(name);
    printSaved(window->grab().save(path), path);
  };

  ui::EditCanvas* canvas = window->canvas();
  canvas->setTool(ToolRect);
  canvas->annotationEditor().setColor(QStringLiteral("#F93442"));
  // Frames the first demo card with a margin of 10: the card spans 40 to 290 across and 90 to 260
  // down, the drag 30 to 300 and 80 to 270.
  dragOnCanvas(canvas, {30, 80}, {300, 270});
  canvas->setTool(ToolArrow);
  dragOnCanvas(canvas, {560, 100}, {700, 230});
  canvas->setTool(ToolMosaic);
  dragOnCanvas(canvas, {600, 330}, {840, 430});
  // Selects the rectangle tool again so that the shot is taken with it active instead of the
  // mosaic tool.
  canvas->setTool(ToolRect);
  shot(QStringLiteral("edit-1-annotate.png"));

  window->setSection(ui::EditWindow::Crop);
  canvas->setCropRatio(QStringLiteral("16:9"));
  shot(QStringLiteral("edit-2-crop.png"));

  // The crop was opened only for its shot; it is cancelled so that the following steps work on the
  // uncropped picture.
  canvas->cancelCrop();
  window->setSection(ui::EditWindow::Background);
  // The undo step is pushed first because the next lines write straight into the document through
  // a reference. Pushed later, it would record the new background as the old state.
  canvas->pushUndo(QString());
  edit::BackgroundSettings& background = canvas->document().background;
  background.type = edit::BackgroundType::Generated;
  background.genStyle = QStringLiteral("aesthetic-fluid");
  // The background picture is generated from the settings, so type and style have to be set before
  // this call.
  canvas->setGeneratedBackground(colorbg::generateBackground(background, 1200, 900, 640));
  canvas->refreshLayout(true);
  // The settings were changed in the document and not through the panel, so the section is left
  // and entered again to make the panel show them.
  window->setSection(ui::EditWindow::Edit);
  window->setSection(ui::EditWindow::Background);
  shot(QStringLiteral("edit-3-background.png"));
  // The picture choices: the image itself, the desktop's wallpaper and an own photo.
  background.type = edit::BackgroundType::Blurred;
  canvas->refreshLayout(true);
  window->setSection(ui::EditWindow::Edit);
  window->setSection(ui::EditWindow::Background);
  shot(QStringLiteral("edit-3b-background-pictures.png"));
  // Goes back to the generated background, whose style is still in the settings, so the stitch
  // shot and the export do not use the blurred one.
  background.type = edit::BackgroundType::Generated;
  canvas->refreshLayout(true);

  window->setSection(ui::EditWindow::Stitch);
  window->addStitchImage(stitchPicture());
  shot(QStringLiteral("edit-4-stitch.png"));

  // The buttons are found by object name. If the name changes, findChild() returns null and this
  // shot is left out without stopping the run.
  if (auto* collapse = window->findChild<QToolButton*>(QStringLiteral("editSideCollapse"))) {
    collapse->click();
    shot(QStringLiteral("edit-6-collapsed.png"));
    if (auto* toggle = window->findChild<QToolButton*>(QStringLiteral("editPanelToggle"))) {
      toggle->click();
      waitMs(100);
    }
  }

  {
    // The home window gets a fresh, empty folder as its library, so the shot does not depend on
    // the user's own pictures. The window is declared after the folder and therefore destroyed
    // first, while the folder still exists.
    QTemporaryDir library;
    ui::EditHomeWindow home(library.path(), ui::themeFromSetting(settings.theme));
    home.resize(820, 640);
    home.show();
    waitMs(150);
    const QString path = dir.filePath(QStringLiteral("edit-0-home.png"));
    printSaved(home.grab().save(path), path);
  }

  // The export comes from the canvas after the whole walk, so it is rendered from the document
  // those steps left behind. The numbers in the file names are not the running order: shots 6 and
  // 0 are taken before this one.
  const QImage exported = canvas->renderedImage();
  const QString path = dir.filePath(QStringLiteral("edit-5-export.png"));
  probeOut() << "export=" << exported.width() << 'x' << exported.height()
             << (exported.save(path) ? " saved" : " FAILED") << '\n';
  probeOut().flush();
  return 0;
}

namespace {

// Gives position and size, for example (10,20 400x300).
QString rectLine(const QRect& r)
{
  return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

QString marginsLine(const QMargins& m)
{
  return QStringLiteral("(l%1 t%2 r%3 b%4)")
      .arg(m.left())
      .arg(m.top())
      .arg(m.right())
      .arg(m.bottom());
}

}  // namespace

// Prints the outer frame, contents, drag bar and layout of one prepared window side by side, so
// that an unexpected inset or offset can be traced to the level that adds it. The controller is
// created outside the inner block and so outlives the window.
int windowChromeProbe(const QStringList&)
{
  const auto controller = platform::createWindowController();
  QTextStream& out = probeOut();
  {
    ui::EditWindow window(SettingsConfig::defaults());
    // winId() forces the native window to be created. Without it windowHandle() would still be
    // null in the next call.
    window.winId();
    controller->prepareWindow(window.windowHandle(),
                              platform::IWindowController::FramelessMainStyle);
    QImage white(400, 300, QImage::Format_ARGB32_Premultiplied);
    white.fill(Qt::white);
    window.openImage(white);
    // Leaves the window system time to apply the geometry before it is read.
    waitMs(500);
    // Qt 6.4 has no public way to read a window's safe-area margins, so that value stays
    // unknown; the flag 0x00400000 is Qt::ExpandedClientAreaHint only in later Qt versions.
    const int expandedFlag = 0x00400000;
    out << "window geometry=" << rectLine(window.geometry())
        << " frame=" << rectLine(window.frameGeometry()) << '\n';
    out << "contentsRect=" << rectLine(window.contentsRect())
        << " contentsMargins=" << marginsLine(window.contentsMargins()) << '\n';
    out << "respectsSafeArea=" << (window.testAttribute(Qt::WidgetAttribute(130)) ? 1 : 0)
        << " flags expanded=" << ((int(window.windowFlags()) & expandedFlag) ? 1 : 0) << '\n';
    // The flag is read a second time from the native window's QWindow, so a difference from the
    // widget's own flags becomes visible.
    if (QWindow* handle = window.windowHandle())
      out << "safeAreaMargins=unavailable flags expanded="
          << ((int(handle->flags()) & expandedFlag) ? 1 : 0) << '\n';
    // geometry() is relative to the bar's parent while mapToGlobal() gives the screen position;
    // both are printed so that the offset between them can be worked out.
    if (auto* bar = window.findChild<QWidget*>(QStringLiteral("windowDragBar"))) {
      const QPoint global = bar->mapToGlobal(QPoint(0, 0));
      out << "topbar geometry=" << rectLine(bar->geometry()) << " mapToGlobal=(" << global.x()
          << ',' << global.y() << ")\n";
    }
    // A window without a layout is printed as (0,0 0x0).
    out << "layout geometry=" << rectLine(window.layout() ? window.layout()->geometry() : QRect())
        << '\n';
  }
  out.flush();
  return 0;
}

}  // namespace dravik::probes
