// Language screenshots: the program's capture surfaces and windows in the language it started
// in, each grabbed to a PNG and scanned for texts that do not fit and, in the languages written
// without Chinese characters, for Chinese that was left untranslated.
#include "annotation/tooltype.h"
#include "app/appcontroller.h"
#include "app/selftest/clippedtexts.h"
#include "app/selftest/flowlist.h"
#include "app/selftest/harness.h"
#include "app/selftest/qakeys.h"
#include "app/selftest/qaroutines.h"
#include "capture/overlay/captureoverlay.h"
#include "core/stepdoc.h"
#include "core/videowriteroptions.h"
#include "pin/pinmanager.h"
#include "pin/pinwindow.h"
#include "platform/factories.h"
#include "platform/ivideowriter.h"
#include "settings/settingswindow.h"
#include "steps/guidestore.h"
#include "steps/steprecordcontroller.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextDocumentFragment>

#include <algorithm>
#include <memory>

namespace dravik::selftest {
namespace {

// Pages are addressed as 0 to 8 and saved as settings-p1 to settings-p9. A page added to the
// settings window is not covered until this number grows with it.
constexpr int kSettingsPages = 9;

// Tests each UTF-16 unit against two ranges of Chinese characters, and one hit is enough: "OK 设"
// is true. Punctuation such as U+3002 lies outside both ranges and does not count. Japanese kanji
// do match, which is why the caller decides by language whether a hit matters.
bool hasHan(const QString& text)
{
  for (const QChar c : text) {
    const ushort u = c.unicode();
    if ((u >= 0x4E00 && u <= 0x9FFF) || (u >= 0x3400 && u <= 0x4DBF)) return true;
  }
  return false;
}

// The texts a person reads in the widget tree: labels, buttons, fields' hints, combo boxes.
QStringList visibleTexts(const QWidget* root)
{
  QStringList texts;
  // Rich text is reduced to what is displayed, so tags and attributes are not taken for words.
  // Texts that are blank after trimming are dropped.
  const auto add = [&texts](const QWidget* w, QString text) {
    if (Qt::mightBeRichText(text)) text = QTextDocumentFragment::fromHtml(text).toPlainText();
    if (!text.trimmed().isEmpty()) texts << describeWidget(w, text);
  };
  // findChildren() returns descendants only, so the root is put in by hand; a bare label or button
  // passed as root is then read as well.
  QList<const QWidget*> widgets{root};
  for (QWidget* child : root->findChildren<QWidget*>()) widgets << child;
  for (const QWidget* w : widgets) {
    // Visibility is judged relative to the root, so controls on a hidden page inside it are
    // skipped. The root itself is exempt from the test.
    if (!w->isVisibleTo(root) && w != root) continue;
    // A widget contributes one text at most. A line edit gives its hint and not its content, which
    // is data rather than interface text; a combo box gives only the entry on display.
    if (const auto* label = qobject_cast<const QLabel*>(w))
      add(w, label->text());
    else if (const auto* button = qobject_cast<const QAbstractButton*>(w))
      add(w, button->text());
    else if (const auto* edit = qobject_cast<const QLineEdit*>(w))
      add(w, edit->placeholderText());
    else if (const auto* combo = qobject_cast<const QComboBox*>(w))
      add(w, combo->currentText());
  }
  return texts;
}

// Reads the actions, not painted items. A submenu therefore contributes its title but none of its
// entries.
QStringList menuTexts(const QMenu* menu)
{
  QStringList texts;
  for (const QAction* action : menu->actions())
    if (!action->isSeparator() && action->isVisible()) texts << action->text();
  return texts;
}

// A one-second clip for the video editor.
bool writeClip(const QString& path)
{
  // False when no writer is available, or when opening or finishing fails. The caller then reports
  // the failure and leaves out the video editor.
  std::unique_ptr<platform::IVideoWriter> writer = platform::createVideoWriter();
  platform::VideoWriterOptions options;
  options.path = path;
  options.size = QSize(640, 400);
  options.fps = 30.0;
  if (!writer || !writer->open(options, nullptr)) return false;
  // Thirty frames stamped 0, 1/30 and so on to 29/30 s match the 30 fps set above, and their size
  // has to match options.size. The hue moves 6 degrees per frame, from 0 to 174, so successive
  // frames differ.
  for (int i = 0; i < 30; ++i) {
    QImage frame(640, 400, QImage::Format_RGB32);
    frame.fill(QColor::fromHsv((6 * i) % 360, 60, 235));
    writer->writeFrame(frame, i / 30.0);
  }
  return writer->finish(nullptr);
}

// Drawn in code with an English caption, so the image editor and the guide get a known picture
// that brings no Chinese text of its own.
QImage samplePicture()
{
  QImage image(900, 560, QImage::Format_RGB32);
  image.fill(QColor(236, 240, 246));
  QPainter p(&image);
  p.fillRect(QRect(40, 40, 820, 60), QColor(70, 120, 210));
  p.fillRect(QRect(40, 130, 380, 380), QColor(250, 250, 250));
  p.fillRect(QRect(460, 130, 400, 180), QColor(255, 214, 102));
  p.setPen(Qt::white);
  p.setFont(QFont(QStringLiteral("Sans"), 20));
  p.drawText(QRect(60, 40, 780, 60), Qt::AlignVCenter, QStringLiteral("Sample window"));
  return image;
}

// A two-step guide in a folder of its own, for the guide editor.
QString writeGuide(const QString& root)
{
  // An empty path means the folder could not be made; it is passed on as this function's own
  // failure value.
  const QString dir = steps::newSessionDir(root, QDateTime::currentDateTime());
  if (dir.isEmpty()) return QString();
  steps::StepDoc doc;
  doc.title = QStringLiteral("Guide");
  doc.createdAt = QDateTime::currentDateTime();
  for (int i = 0; i < 2; ++i) {
    steps::StepItem step;
    step.id = QStringLiteral("s%1").arg(i + 1);
    // The number is padded to three digits: step-001.png and step-002.png.
    step.image = QStringLiteral("step-%1.png").arg(i + 1, 3, 10, QLatin1Char('0'));
    // The clicks fall at (200, 200) and (400, 200), both inside the 900x560 sample picture.
    step.click = QPointF(200 + 200 * i, 200);
    step.title = QStringLiteral("Step %1").arg(i + 1);
    // Pictures go into the folder before the guide is saved, so the saved guide names files
    // already written there.
    steps::writeImage(dir, step.image, samplePicture());
    doc.steps.append(step);
  }
  return steps::saveGuide(doc, dir) ? dir : QString();
}

// Runs the stages one after another on the same application. Each stage closes what it opened,
// because grabScreen() paints every visible top-level window of the program and leftovers would
// show up in later pictures.
class LangShots {
 public:
  LangShots(const FlowContext& ctx) : m_log(*ctx.out), m_app(ctx.app), m_dir(ctx.dir) {}

  int run()
  {
    QDir().mkpath(m_dir);
    // The default locale decides which checks apply; the system's languages are only noted. The
    // flag has to be set before the first scan, since textCheck() reads it: en_US looks for
    // Chinese, ja_JP and zh_TW do not.
    const QString locale = QLocale().name();
    // Japanese and both Chinese scripts are written with Chinese characters.
    m_lookForChinese =
        !locale.startsWith(QLatin1String("zh")) && !locale.startsWith(QLatin1String("ja"));
    m_log.note(QStringLiteral("语言 %1（系统 %2）")
                   .arg(locale, QLocale::system().uiLanguages().join(QLatin1Char(','))));
    closeWelcome(m_app);
    trayMenu();
    windows();
    captureSurfaces();
    resetScene(m_app);
    return m_log.finish(QStringLiteral("LANG SHOTS PASS"), QStringLiteral("LANG SHOTS FAIL"));
  }

 private:
  void trayMenu()
  {
    QMenu* menu = m_app->trayMenu();
    if (!m_log.check(QStringLiteral("有托盘菜单"), menu != nullptr)) return;
    // popup() emits this signal as well, but the position below is computed from sizeHint() first.
    // Handlers that fill or change the menu have to run before that, and they run twice in all.
    emit menu->aboutToShow();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // Keeps the menu 20 points clear of the right edge: on a 1920 wide screen a menu 200 wide
    // starts at x = 1699. popup() returns at once, so the grab can follow while the menu is open.
    menu->popup(screen.topRight() + QPoint(-menu->sizeHint().width() - 20, 30));
    waitMs(500);
    grabScreen(QStringLiteral("tray-menu.png"), menu);
    textCheck(QStringLiteral("托盘菜单"), menuTexts(menu));
    menu->hide();
    waitMs(200);
  }

  void windows()
  {
    m_app->showSettings();
    waitMs(1200);
    // Handled here and not through shootNew(), because one window has to stay open while its pages
    // are turned.
    if (ui::SettingsWindow* settings = m_app->settingsWindow()) {
      for (int page = 0; page < kSettingsPages; ++page) {
        settings->setCurrentPage(page);
        waitMs(350);
        shoot(settings, QStringLiteral("settings-p%1").arg(page + 1));
      }
      settings->close();
      waitMs(300);
    } else {
      // Logged as a plain failure, since the page loop with its checks never ran and the gap would
      // otherwise go unnoticed.
      m_log.check(QStringLiteral("设置窗口打开"), false);
    }

    shootNew(QStringLiteral("welcome"), [this] { m_app->showWelcome(); });
    shootNew(QStringLiteral("edit-home"), [this] { m_app->showEditHome(); });
    shootNew(QStringLiteral("image-editor"), [this] { m_app->openEditor(samplePicture()); });
    shootNew(QStringLiteral("history"), [this] { m_app->showHistory(); });

    // The folder and its files are deleted when this object goes out of scope, so it has to
    // outlive the video and guide editors. shootNew() closes each of them before it returns.
    QTemporaryDir temp;
    const QString clip = temp.filePath(QStringLiteral("clip.mp4"));
    if (m_log.check(QStringLiteral("写出测试视频"), writeClip(clip)))
      shootNew(QStringLiteral("video-editor"), [this, clip] { m_app->openRecording(clip); });
    const QString guide = writeGuide(temp.path());
    if (m_log.check(QStringLiteral("写出测试指南"), !guide.isEmpty()))
      shootNew(QStringLiteral("guide-editor"), [this, guide] { m_app->openStepDocument(guide); });
  }

  // Walks one overlay through selection, tools, text recognition and pinning, then opens a second
  // for recording, and last starts step recording. If the first overlay does not open,
  // openOverlay() has logged that and the remaining stages are left out.
  void captureSurfaces()
  {
    ui::CaptureOverlay* overlay = openOverlay([this] { m_app->startCapture(); });
    if (!overlay) return;
    // The region is set by program, from (220, 160) to (980, 600), so no input injection is
    // needed.
    overlay->selectRegion(QRectF(220, 160, 760, 440));
    waitMs(600);
    grabScreen(QStringLiteral("overlay.png"), overlay);
    overlayScan(overlay, QStringLiteral("覆盖层"));
    // The string names the picture and also labels the checks, so each failure points to its file.
    const std::pair<ToolType, const char*> tools[] = {{ToolRect, "overlay-shape"},
                                                      {ToolText, "overlay-text"},
                                                      {ToolMosaic, "overlay-mosaic"},
                                                      {ToolSequence, "overlay-sequence"}};
    for (const auto& [tool, name] : tools) {
      overlay->setTool(tool);
      waitMs(500);
      grabScreen(QLatin1String(name) + QStringLiteral(".png"), overlay);
      overlayScan(overlay, QLatin1String(name));
    }
    // The last tool is put away so that it is not still active in the text recognition picture.
    overlay->setTool(ToolNone);
    waitMs(200);

    // The OCR panel needs the recognition models; without them the overlay shows a toast, which
    // the grab shows as well.
    overlay->runOcr();
    // Recognition with models takes longer than a toast. The variable counts as set even when its
    // value is empty.
    waitMs(qEnvironmentVariableIsSet("DRAVIK_OCR_MODELS") ? 6000 : 1200);
    grabScreen(QStringLiteral("overlay-ocr.png"), overlay);
    overlayScan(overlay, QStringLiteral("文字识别面板"));
    overlay->leaveOcrMode();
    waitMs(300);

    overlay->pinAction();
    waitMs(800);
    ui::PinManager* pins = m_app->pins();
    ui::PinWindow* pin = nullptr;
    // The new pin is looked for among the application's top-level windows; if several are visible,
    // the last one listed is taken.
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* candidate = qobject_cast<ui::PinWindow*>(w); candidate && candidate->isVisible())
        pin = candidate;
    if (m_log.check(QStringLiteral("贴出贴图"), pin != nullptr)) {
      const QPoint at = pin->mapToGlobal(QPoint(pin->width() / 3, pin->height() / 3));
      // The event carries the same point in both widget and global coordinates. It is delivered
      // directly and synchronously, so the handler has to return with its menu still open; one
      // that waited for the menu to close would hold up the grab below.
      QContextMenuEvent event(QContextMenuEvent::Mouse, pin->mapFromGlobal(at), at);
      QCoreApplication::sendEvent(pin, &event);
      waitMs(700);
      grabScreen(QStringLiteral("pin-menu.png"), pin);
      // The menu is dismissed before its pin is closed.
      pressEscape();
      waitMs(300);
      pins->closeAll();
      waitMs(300);
    }
    resetScene(m_app);

    // A failure here skips only the recording panel; step recording is still tried.
    if (ui::CaptureOverlay* record = openOverlay([this] { m_app->startRecordCapture(); })) {
      record->selectRegion(QRectF(260, 180, 700, 420));
      waitMs(700);
      grabScreen(QStringLiteral("record-panel.png"), record);
      overlayScan(record, QStringLiteral("录制面板"));
      resetScene(m_app);
    }

    // The recording bar is recognised by not having been there before, so this set has to be taken
    // before recording starts.
    const QSet<QWidget*> before = visibleTopLevels();
    m_app->startStepRecording();
    waitMs(1500);
    QWidget* bar = nullptr;
    // Every new window is scanned, and the last one picks the screen to grab. With none, `bar`
    // stays null and the primary screen is used.
    for (QWidget* w : visibleTopLevels()) {
      if (before.contains(w)) continue;
      bar = w;
      scan(w, QStringLiteral("指南录制条"));
    }
    grabScreen(QStringLiteral("step-bar.png"), bar);
    // The session may be null if recording did not start. It is ended first; whatever new windows
    // remain are closed afterwards.
    if (StepRecordController* session = m_app->stepRecordSession()) session->discard();
    waitMs(800);
    closeNewTopLevels(before);
  }

  ui::CaptureOverlay* openOverlay(const std::function<void()>& start)
  {
    // Clears earlier overlays first, otherwise an old one could satisfy the wait below. The result
    // may be null after a logged failure, so callers have to test it.
    resetScene(m_app);
    start();
    waitUntil([this] { return primaryOverlay(m_app) && primaryOverlay(m_app)->isVisible(); },
              6000);
    ui::CaptureOverlay* overlay = primaryOverlay(m_app);
    m_log.check(QStringLiteral("覆盖层打开"), overlay != nullptr);
    waitMs(500);
    return overlay;
  }

  // Opens what `open` opens, grabs and scans the new window, closes it again.
  void shootNew(const QString& name, const std::function<void()>& open)
  {
    // Has to precede open(), because the new window is found as the difference from this set.
    const QSet<QWidget*> before = visibleTopLevels();
    open();
    // Counts windows only. An action that replaces one window with another waits out the full 8 s,
    // yet the search below still finds the newcomer.
    waitUntil([&before] { return visibleTopLevels().size() > before.size(); }, 8000);
    waitMs(1200);
    QWidget* window = nullptr;
    // The largest new window wins, so a 900x600 editor is chosen over a 200x40 hint that appeared
    // with it. The smaller ones are closed along with it at the end.
    for (QWidget* w : visibleTopLevels())
      if (!before.contains(w) &&
          (!window || w->width() * w->height() > window->width() * window->height()))
        window = w;
    if (m_log.check(QStringLiteral("%1 打开").arg(name), window != nullptr)) shoot(window, name);
    closeNewTopLevels(before);
  }

  void shoot(QWidget* window, const QString& name)
  {
    m_log.grabWindow(window, m_dir, name + QStringLiteral(".png"));
    scan(window, name);
  }

  // The clipping check applies in every language; the search for Chinese inside textCheck()
  // depends on the locale.
  void scan(QWidget* root, const QString& name)
  {
    const QStringList clipped = findClippedTexts(root);
    m_log.check(QStringLiteral("%1 无被裁文字").arg(name), clipped.isEmpty(),
                clipped.join(QStringLiteral("; ")));
    textCheck(name, visibleTexts(root));
  }

  void overlayScan(ui::CaptureOverlay* overlay, const QString& name)
  {
    // The overlay's own picture is the synthetic screen, painted with Chinese text: only its
    // child widgets (bars, panels) speak the program's language.
    QStringList texts;
    // Direct children are enough because visibleTexts() descends by itself; starting from every
    // descendant would list the same texts several times.
    for (QWidget* child : overlay->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
      if (child->isVisible()) texts << visibleTexts(child);
    textCheck(name, texts);
    const QStringList clipped = findClippedTexts(overlay);
    m_log.check(QStringLiteral("%1 无被裁文字").arg(name), clipped.isEmpty(),
                clipped.join(QStringLiteral("; ")));
  }

  void textCheck(const QString& name, const QStringList& texts)
  {
    QStringList chinese;
    for (const QString& text : texts)
      if (hasHan(text)) chinese << text;
    // In Chinese and Japanese no check is logged at all, neither passed nor failed. Elsewhere the
    // offending texts are listed as the detail.
    if (m_lookForChinese)
      m_log.check(QStringLiteral("%1 无未翻译的中文").arg(name), chinese.isEmpty(),
                  chinese.join(QStringLiteral("; ")));
  }

  // The screen of `anchor` as the program's own windows paint it, stacked overlay first and
  // pop-ups last. Grabbing the root window would miss windows a compositor keeps off screen.
  void grabScreen(const QString& fileName, const QWidget* anchor)
  {
    // A null anchor, or one without a screen, falls back to the primary screen.
    QScreen* screen =
        anchor && anchor->screen() ? anchor->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen->geometry();
    const auto layer = [](const QWidget* w) {
      if (qobject_cast<const ui::CaptureOverlay*>(w)) return 0;
      // Qt::Popup consists of several bits, one shared with ordinary windows, so the whole value
      // has to be compared. The class names are matched as strings: renaming MenuPanel or its
      // namespace would silently move it down to the middle layer.
      const bool popup = (w->windowFlags() & Qt::Popup) == Qt::Popup || w->inherits("QMenu") ||
                         w->inherits("dravik::ui::MenuPanel");
      return popup ? 2 : 1;
    };
    QList<QWidget*> windows;
    QStringList seen;
    // The trace lists every visible window, the canvas only those touching this screen; a window
    // missing from the picture can be traced to its position.
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (w->isVisible() && w->geometry().intersects(area)) windows << w;
      if (w->isVisible())
        seen << QStringLiteral("%1 %2,%3 %4x%5")
                    .arg(QLatin1String(w->metaObject()->className()))
                    .arg(w->x())
                    .arg(w->y())
                    .arg(w->width())
                    .arg(w->height());
    }
    m_log.trace(fileName + QStringLiteral(": ") + seen.join(QStringLiteral("; ")));
    // The stable sort keeps the order of windows that share a layer.
    std::stable_sort(windows.begin(), windows.end(),
                     [&layer](const QWidget* a, const QWidget* b) { return layer(a) < layer(b); });
    // The canvas has one pixel per logical point, so a screen with a higher pixel ratio still
    // gives a picture of its logical size. Grey remains where no window of the program lies.
    QImage canvas(area.size(), QImage::Format_RGB32);
    canvas.fill(QColor(128, 128, 128));
    QPainter painter(&canvas);
    for (QWidget* w : windows) {
      // The native grab comes first; when it yields nothing, the widget paints itself into a
      // pixmap.
      QPixmap shot = screen->grabWindow(w->winId(), 0, 0, -1, -1);
      if (shot.isNull()) shot = w->grab();
      // Global positions become canvas positions: on a screen that begins at x = 1920, a window at
      // 2000 is drawn at 80.
      painter.drawPixmap(w->geometry().topLeft() - area.topLeft(), shot);
    }
    painter.end();
    canvas.save(QDir(m_dir).filePath(fileName));
  }

  CheckLog m_log;
  AppController* m_app;
  QString m_dir;
  bool m_lookForChinese = true;
};

}  // namespace

int runLangShots(const FlowContext& ctx)
{
  return LangShots(ctx).run();
}

}  // namespace dravik::selftest
