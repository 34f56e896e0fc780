/*
 * Draws the toolbar widgets in both themes and checks that each picture holds enough different
 * colours to be more than an empty panel. Most tests set a theme and some state, pass the widget
 * to render and count the colours of the returned image; the colour dialog is instead checked for
 * the board inside it. The pictures are not compared with stored ones, so a wrong but colourful
 * layout passes here and has to be spotted by eye in the saved files.
 */
#include "annotation/annotationeditor.h"
#include "toolbars/attributebar.h"
#include "toolbars/colorboard.h"
#include "toolbars/colorboardhost.h"
#include "toolbars/colorlibrary.h"
#include "toolbars/longcapturetoolbar.h"
#include "toolbars/toolbarconfigdialog.h"
#include "toolbars/toolbarwidget.h"
#include "toolbars/toolguidebubble.h"
#include "ui/dialogs/pickcolor.h"

#include <QDir>
#include <QPainter>
#include <QTest>

using namespace dravik;
using namespace dravik::ui;

// Needed for the tool column of the attribute bar test, whose values are stored as QVariant.
Q_DECLARE_METATYPE(dravik::ToolType)

namespace {

// Renders a widget over a backdrop like the screen it floats on. Set DRAVIK_SHOT_DIR to keep
// the pictures for a look.
QImage render(QWidget* widget, const QString& name, bool dark)
{
  widget->ensurePolished();
  // Fits the widget to its size hint, replacing a size the caller has set. A test that needs a
  // fixed size has to grab the widget itself.
  widget->adjustSize();
  const QImage shot = widget->grab().toImage();
  // The extra 32 pixels are a border of 16 on each side, where the backdrop shows around the
  // widget.
  QImage canvas(shot.size() + QSize(32, 32), QImage::Format_ARGB32);
  canvas.fill(dark ? QColor(30, 32, 36) : QColor(226, 230, 236));
  QPainter painter(&canvas);
  painter.drawImage(16, 16, shot);
  painter.end();
  const QString dir = qEnvironmentVariable("DRAVIK_SHOT_DIR");
  if (!dir.isEmpty()) {
    QDir().mkpath(dir);
    canvas.save(QDir(dir).filePath(name + (dark ? "-dark" : "-light") + ".png"));
  }
  // Returns the bare widget without the backdrop, so the border cannot add to the colour count.
  return shot;
}

// A rendered panel is not a blank rectangle: it has more than a handful of colours.
int distinctColours(const QImage& image)
{
  QSet<QRgb> colours;
  // Looks at every second pixel in both directions, a quarter of the image: 200 by 40 pixels take
  // 2000 reads. Smoothed edges of text and icons add many shades, which is why drawn content
  // exceeds the limits easily and a flat fill does not.
  for (int y = 0; y < image.height(); y += 2) {
    for (int x = 0; x < image.width(); x += 2) colours.insert(image.pixel(x, y));
  }
  return colours.size();
}

}  // namespace

class TestToolbarRender : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { ColorLibrary::instance()->setColors(ColorLibrary::defaultColors()); }

  // Qt Test does not run a slot ending in _data as a test. It looks one up by the name of the test
  // function, so the tests that vary by theme alone each have a small forwarder to this one.
  void themes_data()
  {
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
  }

  void toolbar_data() { themes_data(); }
  void toolbar()
  {
    QFETCH(bool, dark);
    const Theme theme = dark ? darkTheme() : lightTheme();
    ToolbarWidget bar;
    bar.setTheme(theme);
    bar.setCurrentTool(ToolArrow);
    bar.setUndoRedoEnabled(true, false);
    QVERIFY(distinctColours(render(&bar, "toolbar", dark)) > 20);
    // The same bar is drawn again in its other form, so this also covers changing the state of a
    // widget that has been rendered before.
    bar.setShowText(false);
    bar.setExpanded(true);
    QVERIFY(distinctColours(render(&bar, "toolbar-compact-expanded", dark)) > 20);

    LongCaptureToolbar longBar;
    longBar.setTheme(theme);
    QVERIFY(distinctColours(render(&longBar, "longcapture", dark)) > 20);

    ToolGuideBubble bubble;
    bubble.setText(
        QStringLiteral("智能擦除、聚光灯、放大镜、水印 收在这里，点箭头展开，还可自行配置"));
    bubble.setArrow(200, false);
    QVERIFY(distinctColours(render(&bubble, "guidebubble", dark)) > 5);
  }

  // Two themes, twelve tools and two widths make 48 rows. Width 0 stands for the free floating bar
  // and 254 for the bar set into a side panel. The tool appears in the row name as its enum
  // number.
  void attributeBar_data()
  {
    QTest::addColumn<bool>("dark");
    QTest::addColumn<ToolType>("tool");
    QTest::addColumn<int>("panelWidth");
    for (bool dark : {false, true}) {
      for (ToolType tool :
           {ToolRect, ToolArrow, ToolPen, ToolMarker, ToolEraser, ToolSequence, ToolMosaic,
            ToolSmartErase, ToolSpotlight, ToolWatermark, ToolMagnifier, ToolText}) {
        for (int width : {0, 254}) {
          const QString name = QStringLiteral("attr-%1-%2-%3")
                                   .arg(tool)
                                   .arg(width ? "panel" : "bar")
                                   .arg(dark ? "dark" : "light");
          QTest::newRow(qPrintable(name)) << dark << tool << width;
        }
      }
    }
  }
  void attributeBar()
  {
    QFETCH(bool, dark);
    QFETCH(ToolType, tool);
    QFETCH(int, panelWidth);
    // Declared before the host so that it is destroyed after it: the bar holds a pointer to this
    // model and normally goes down with the host.
    AnnotationEditor model;
    model.setColor(QStringLiteral("#007AFF"));
    model.setWatermarkText(QStringLiteral("内部资料 {{yyyy-MM-dd}}"), false);
    QWidget host;
    host.setAttribute(Qt::WA_TranslucentBackground);
    if (panelWidth > 0) host.setStyleSheet(QStringLiteral("background: transparent;"));
    auto* bar = new AttributeBar(&model, &host, panelWidth);
    bar->setTheme(dark ? darkTheme() : lightTheme());
    bar->setTool(tool);
    QImage shot;
    if (panelWidth > 0) {
      // A panel sits on its host's side panel; paint that under it.
      QWidget panel;
      panel.setAutoFillBackground(true);
      QPalette pal = panel.palette();
      pal.setColor(QPalette::Window, dark ? QColor(40, 40, 43) : QColor(250, 250, 252));
      panel.setPalette(pal);
      // From here the panel owns the bar and deletes it at the end of this block, so the bar must
      // not be used afterwards. Changing the parent also hides a widget, hence the show call
      // below.
      bar->setParent(&panel);
      bar->move(12, 12);
      bar->show();
      // Leaves 12 pixels on the right and below, matching the offset at the top left.
      panel.resize(bar->width() + 24, bar->sizeHint().height() + 24);
      shot = render(&panel, QStringLiteral("attr-%1-panel").arg(tool), dark);
    } else {
      shot = render(bar, QStringLiteral("attr-%1-bar").arg(tool), dark);
    }
    QVERIFY(distinctColours(shot) > 8);
  }

  void colorBoard_data() { themes_data(); }
  void colorBoard()
  {
    QFETCH(bool, dark);
    ColorBoard board;
    board.setTheme(dark ? darkTheme() : lightTheme());
    // With eight digits the alpha comes first: B3 is 179 of 255, about 70 per cent.
    board.setColor(QStringLiteral("#B3007AFF"), true);
    board.setColor(QStringLiteral("#40D651"), false);
    QVERIFY(distinctColours(render(&board, "colorboard", dark)) > 50);
  }

  void colourDialog_data() { themes_data(); }
  void colourDialog()
  {
    QFETCH(bool, dark);
    // Has to come before pickColor, because the check at the end expects the dialog to contain a
    // ColorBoard.
    ColorBoardHost::installInDialogs();
    QWidget host;
    host.resize(700, 640);
    host.show();
    dialogs::pickColor(&host, dark ? darkTheme() : lightTheme(), QStringLiteral("#FE2E6B"),
                       [](const QString&) {});
    // Runs the event loop for a while so that the dialog can appear and paint before the host is
    // grabbed.
    QTest::qWait(400);
    const QImage shot = host.grab().toImage();
    const QString dir = qEnvironmentVariable("DRAVIK_SHOT_DIR");
    if (!dir.isEmpty())
      shot.save(
          QDir(dir).filePath(QStringLiteral("colourdialog-%1.png").arg(dark ? "dark" : "light")));
    QVERIFY(host.findChild<ColorBoard*>());
  }

  void layoutEditor_data() { themes_data(); }
  void layoutEditor()
  {
    QFETCH(bool, dark);
    ToolbarConfigDialog dialog;
    dialog.setTheme(dark ? darkTheme() : lightTheme());
    dialog.resize(760, 520);
    dialog.setConfig(QString());
    dialog.setRestoreConfig(QString());
    dialog.adjustSize();
    // Sets the size again because adjustSize has just replaced it; the picture is to show the
    // dialog at 760 by 520.
    dialog.resize(760, 520);
    const QImage shot = dialog.grab().toImage();
    const QString dir = qEnvironmentVariable("DRAVIK_SHOT_DIR");
    if (!dir.isEmpty())
      shot.save(
          QDir(dir).filePath(QStringLiteral("layouteditor-%1.png").arg(dark ? "dark" : "light")));
    QVERIFY(distinctColours(shot) > 20);
  }
};

QTEST_MAIN(TestToolbarRender)
#include "tst_toolbarrender.moc"
