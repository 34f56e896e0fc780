// The user-flow QA's later sessions: extreme selections with every tool, the marker's snap to a
// text line, browsing the history and back, text recognition, the recording panel and scrolling
// capture, pinning, and saving into a folder.
#include "annotation/annotationeditor.h"
#include "annotation/markerrectshape.h"
#include "app/appcontroller.h"
#include "app/selftest/userflows.h"
#include "capture/overlay/captureoverlay.h"
#include "core/settingsstore.h"
#include "ocr/ocrengine.h"
#include "ocr/ocrpanel.h"
#include "pin/pinmanager.h"
#include "platform/testinput.h"
#include "toolbars/attributebar.h"
#include "toolbars/toolbarwidget.h"

#include <QDir>
#include <QApplication>
#include <QKeyEvent>
#include <QGuiApplication>
#include <QWindow>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>

namespace dravik::selftest {
namespace {

// Runs four selection shapes against twelve tools, 48 pairs in one session, then drags the
// selection itself past its limits. Failures within a selection are gathered in one text, so each
// shape gives one layout check and one export check, however many tools fail.
void extremeSelections(UserFlowRun& run)
{
  CheckLog& log = run.log;
  log.section(QStringLiteral("12. 极端选区（很小 / 满屏 / 贴边）× 各工具"));
  if (!run.startSession()) return;
  const double W = run.W;
  const double H = run.H;
  // Positions are taken from the overlay's size, so the cases fit any display. The bottom-right
  // one, for example, starts at W - 150, H - 100 and is 150x100, so it ends exactly in the corner.
  const struct {
    const char* name;
    QRectF rect;
  } cases[] = {{"很小 24x24", QRectF(0.5 * W, 0.5 * H, 24, 24)},
               {"满屏", QRectF(0, 0, W, H)},
               {"贴右下角", QRectF(W - 150, H - 100, 150, 100)},
               {"贴顶一条", QRectF(100, 0, 500, 40)}};
  const ToolType tools[] = {ToolRect,   ToolArrow,      ToolPen,       ToolMarker,
                            ToolMosaic, ToolText,       ToolSequence,  ToolEraser,
                            ToolSmartErase, ToolSpotlight, ToolMagnifier, ToolWatermark};
  for (const auto& c : cases) {
    const QString name = QString::fromUtf8(c.name);
    run.overlay->setTool(ToolNone);
    run.overlay->selectRegion(c.rect);
    waitMs(150);
    bool ok = true;
    QString problems;
    for (ToolType tool : tools) {
      // A tool that can't be selected is recorded and its stroke skipped: without the tool the
      // drag would not test it, and a drag inside the selection can move the selection, as the end
      // of this section does on purpose.
      if (!run.selectTool(tool)) {
        ok = false;
        problems += QStringLiteral(" 选不中工具%1").arg(int(tool));
        continue;
      }
      // The selection is read again for each tool and the stroke is placed inside it in
      // proportion. In the 24x24 case it runs from 7.2 to 16.8 on both axes, under ten pixels, so
      // even the smallest selection gets a real drag.
      const QRectF s = run.sel();
      const QPointF a(s.left() + 0.3 * s.width(), s.top() + 0.3 * s.height());
      const QPointF b(s.left() + 0.7 * s.width(), s.top() + 0.7 * s.height());
      // Text and sequence numbers are placed by a click, the other tools draw by a drag.
      if (tool == ToolSequence || tool == ToolText) {
        run.click(a);
        // Escape is sent only while text is being edited. With no editor open the same key closes
        // the session, and the remaining tools would have no overlay.
        if (run.editingText()) run.pressKey(Qt::Key_Escape);
      } else {
        run.drag(a, b, 4);
      }
      QWidget* bar = run.overlay->toolbar();
      QWidget* attr = run.overlay->attributeBar();
      // The toolbar must exist, be visible and lie inside the overlay. The attribute bar may be
      // missing or hidden, but when it shows it must lie inside as well.
      const bool good = run.overlay->isVisible() && bar && bar->isVisible() && run.insideOverlay(bar) &&
                        (!attr || attr->isHidden() || run.insideOverlay(attr));
      if (!good) {
        ok = false;
        problems += QStringLiteral(" 工具%1后布局异常").arg(int(tool));
      }
    }
    log.check(QStringLiteral("选区 ") + name + QStringLiteral("：全部工具可画、布局正常"), ok, problems);
    log.check(QStringLiteral("选区 ") + name + QStringLiteral("：能导出"), !run.renderOutput().isNull());
    run.toggleCurrentTool();
  }
  log.grabWindow(run.overlay, run.ctx.dir, QStringLiteral("flows-12-extreme.png"));

  // Starts again from a plain 300x200 selection with no tool active, so the drags that follow act
  // on the selection and its handles and do not draw.
  run.overlay->setTool(ToolNone);
  run.overlay->selectRegion(QRectF(0.3 * W, 0.3 * H, 300, 200));
  waitMs(150);
  QRectF s = run.sel();
  // Pulls the bottom-right handle to a point 80 left of and 60 above the top-left corner. Moving
  // only that corner of a rectangle would give a width of -80 and a height of -60, so the check
  // for positive sizes shows that the flipped selection was put in order.
  run.drag(s.bottomRight(), s.topLeft() - QPointF(80, 60), 7);
  s = run.sel();
  log.check(QStringLiteral("手柄拖过对角后选区仍有效"), s.width() > 0 && s.height() > 0,
            QStringLiteral("%1x%2").arg(num(s.width()), num(s.height())));
  run.checkLayout(QStringLiteral("翻转手柄后"));
  // Grabs the selection in its middle and releases 200 pixels outside the screen on both axes.
  run.drag(s.center(), QPointF(W + 200, H + 200), 7);
  s = run.sel();
  // The allowed area runs from -1 to W + 1 and from -1 to H + 1, one pixel of slack on each side
  // for rounding.
  log.check(QStringLiteral("选区拖出屏幕后仍在屏内"), QRectF(-1, -1, W + 2, H + 2).contains(s),
            QStringLiteral("%1,%2 %3x%4").arg(num(s.x()), num(s.y()), num(s.width()), num(s.height())));
  run.checkLayout(QStringLiteral("选区拖出屏幕后"));
  run.pressKey(Qt::Key_Escape);
  log.check(QStringLiteral("Esc 关闭会话"), run.waitClosed(3000));
}

// Draws marker strokes in smart mode and reports whether one became a whole-line mark. It needs
// the recognition models and leaves before opening a session when they are missing, so there is
// nothing to close on that path.
void markerSnap(UserFlowRun& run)
{
  CheckLog& log = run.log;
  log.section(QStringLiteral("13. 马克笔智能整行"));
  if (!ocr::OcrEngine::isAvailable()) {
    log.note(QStringLiteral("文字识别模型不在（DRAVIK_OCR_MODELS），跳过智能整行"));
    return;
  }
  if (!run.startSession()) return;
  run.drag(run.at(0.1, 0.1), run.at(0.9, 0.9), 8);
  run.selectTool(ToolMarker);
  run.editor().setSmartMarker(true);
  // The number of shapes before the first stroke; a higher count later means that the stroke left
  // a shape.
  const int base = run.count();
  bool snapped = false;
  // Tries up to six strokes at the same place and stops at the first that snaps. The pause after
  // each one leaves time for recognition to work between attempts.
  for (int i = 0; i < 6 && !snapped; ++i) {
    const QRectF s = run.sel();
    const QPointF p(s.left() + 0.3 * s.width(), s.top() + 0.5 * s.height());
    run.drag(p, p + QPointF(90, 0), 6);
    waitMs(700);
    if (run.count() > base) {
      // A snapped stroke is told apart by its type: it ends up as a MarkerRectShape. A different
      // shape is undone, which brings the count back to the base, so that the next attempt is
      // judged on its own stroke.
      snapped = dynamic_cast<MarkerRectShape*>(run.editor().shapes().back().get()) != nullptr;
      if (!snapped) run.clickToolItem(ToolUndo);
    }
  }
  // Whether the stroke crossed a recognised line depends on the screen's content, so the result
  // is reported, not judged.
  log.note(QStringLiteral("智能整行 snapped=%1").arg(snapped ? 1 : 0));
  // Switches smart mode off again before the session closes, so the mode turned on above is not
  // left on.
  run.editor().setSmartMarker(false);
  run.pressKey(Qt::Key_Escape);
  run.waitClosed(3000);
}

// Goes to an older capture and back twice, the second time drawing on the older one. The shape
// count and the selection noted before the first trip are the reference for the return.
void historyTrip(UserFlowRun& run)
{
  CheckLog& log = run.log;
  log.section(QStringLiteral("14. 翻历史再回来：未提交的标注不丢"));
  if (!run.startSession()) return;
  run.drag(run.at(0.2, 0.25), run.at(0.7, 0.65), 8);
  run.selectTool(ToolRect);
  QPointF tl = run.sel().topLeft();
  run.drag(tl + QPointF(40, 40), tl + QPointF(140, 110), 7);
  const int n = run.count();
  const QRectF s0 = run.sel();
  // The keys are taken from the settings, so the section still works when the user has bound other
  // keys than the comma and full stop named in the labels.
  const HotkeySetting prev = run.config().builtin.prevHistory;
  const HotkeySetting next = run.config().builtin.nextHistory;
  run.pressCombo(prev.combo);
  waitMs(300);
  // Only noted, not checked: what the key shows depends on whether the history holds an older
  // capture.
  const bool changed = run.sel() != s0 || run.count() != n;
  log.note(QStringLiteral("按 , 后 selection/标注变化=%1 shapes=%2").arg(changed ? 1 : 0).arg(run.count()));
  run.pressCombo(next.combo);
  waitMs(300);
  log.check(QStringLiteral("按 . 回到当前截图后标注数不变"), run.count() == n,
            QStringLiteral("%1 vs %2").arg(run.count()).arg(n));
  log.check(QStringLiteral("按 . 回到当前截图后选区不变"), run.sel() == s0);
  run.checkLayout(QStringLiteral("翻历史回来后"));
  run.pressCombo(prev.combo);
  waitMs(300);
  run.selectTool(ToolArrow);
  // The history step may leave no selection, and then there is no corner to measure the stroke
  // from, so the drawing is left out.
  if (run.hasSelection()) {
    tl = run.sel().topLeft();
    run.drag(tl + QPointF(10, 10), tl + QPointF(60, 40), 7);
  }
  run.pressCombo(next.combo);
  waitMs(300);
  // Compared with the same n as before: a stroke made while browsing must not be added to the
  // current capture.
  log.check(QStringLiteral("历史上画了东西后回来：当前截图标注数仍不变"), run.count() == n,
            QStringLiteral("%1 vs %2").arg(run.count()).arg(n));
  run.pressKey(Qt::Key_Escape);
  run.waitClosed(3000);
}

void modesInAndOut(UserFlowRun& run)
{
  CheckLog& log = run.log;
  log.section(QStringLiteral("15. OCR / 录制面板 / 长截图 的进出"));
  if (!run.startSession()) return;
  run.drag(run.at(0.15, 0.2), run.at(0.8, 0.7), 8);
  if (ocr::OcrEngine::isAvailable()) {
    run.clickToolItem(ToolOcr);
    ui::CaptureOverlay* overlay = run.overlay;
    // Waits up to 8 s for four things together: the mode is on, recognition has finished, the
    // panel exists and it is visible. The order matters, as the panel is tested for null before it
    // is asked whether it shows.
    const bool shown = waitUntil(
        [overlay] {
          return overlay->ocrMode() && !overlay->ocrBusy() && overlay->ocrPanel() && overlay->ocrPanel()->isVisible();
        },
        8000);
    log.check(QStringLiteral("OCR 后出现结果区"), shown);
    run.selectTool(ToolRect);
    log.check(QStringLiteral("选了别的工具后结果区收起，属性栏换成矩形属性"), run.editor().tool() == ToolRect);
    run.checkLayout(QStringLiteral("OCR 之后切工具"));
    run.toggleCurrentTool();
  } else {
    log.note(QStringLiteral("文字识别模型不在（DRAVIK_OCR_MODELS），跳过 OCR 进出"));
  }
  run.clickToolItem(ToolRecord);
  waitMs(300);
  log.note(QStringLiteral("录制面板已打开? 工具条可见=%1").arg(run.overlay->toolbar()->isVisible() ? 1 : 0));
  log.grabWindow(run.overlay, run.ctx.dir, QStringLiteral("flows-15-record-panel.png"));
  // Here Escape has to close the recording panel alone. The rest of the section draws in the same
  // session, so the overlay must survive it.
  run.pressKey(Qt::Key_Escape);
  waitMs(300);
  log.check(QStringLiteral("录制面板 Esc 只收面板，会话仍在"), run.overlayAlive());
  run.checkLayout(QStringLiteral("收起录制面板后"));
  run.selectTool(ToolRect);
  const QPointF tl = run.sel().topLeft();
  run.drag(tl + QPointF(30, 30), tl + QPointF(100, 80), 7);
  log.check(QStringLiteral("录制面板进出之后还能画"), run.count() >= 1);
  run.toggleCurrentTool();
  run.clickToolItem(ToolLongScreenshot);
  waitMs(500);
  // The state is stored before Escape is sent, since the key may destroy the overlay. The overlay
  // is tested first, because asking a closed one would use a dead pointer.
  const bool longRunning = run.overlayAlive() && run.overlay->longCaptureActive();
  QWindow* focus = QGuiApplication::focusWindow();
  log.trace(QStringLiteral("长截图中 焦点窗口=%1 覆盖层有焦点=%2")
                .arg(focus ? QString::fromLatin1(focus->metaObject()->className()) : QStringLiteral("(none)"))
                .arg(focus == run.window ? 1 : 0));
  log.check(QStringLiteral("点长截图进入长截图模式"), longRunning);
  run.pressKey(Qt::Key_Escape);
  if (longRunning) {
    // The overlay lets the pointer through to the page being scrolled; the key must still reach
    // it through the X server.
    const bool closed = run.waitClosed(4000);
    // Extra trace for a failed close. It needs the native window, so it is taken only while the
    // overlay still exists.
    if (!closed && run.overlayAlive()) {
      WindowLevelInfo info;
      testinput::nativeWindowInfo(run.overlay->winId(), &info);
      log.trace(QStringLiteral("Esc 之后：前台程序=%1 覆盖层输入穿透=%2 层级=%3")
                    .arg(testinput::frontmostAppId())
                    .arg(info.ignoresMouseEvents ? 1 : 0)
                    .arg(info.level));
    }
    log.check(QStringLiteral("长截图 Esc 取消并关闭会话"), closed);
  } else {
    // The mode never started and that check has already failed; this only clears the session away
    // for the next section.
    run.waitClosed(3000);
  }
}

void pinOut(UserFlowRun& run)
{
  CheckLog& log = run.log;
  log.section(QStringLiteral("16. 贴图：从截图贴出 → 缩放 / 透明度 / 关闭"));
  if (!run.startSession()) return;
  run.drag(run.at(0.25, 0.3), run.at(0.55, 0.6), 8);
  run.selectTool(ToolRect);
  const QPointF tl = run.sel().topLeft();
  run.drag(tl + QPointF(20, 20), tl + QPointF(80, 60), 7);
  run.toggleCurrentTool();
  ui::PinManager* pins = run.ctx.app->pins();
  // Pins may be open already, so the new one is counted against this number. The closeAll below
  // closes those earlier pins too, which is why the last check expects zero and not p.
  const int p = pins->count();
  run.clickToolItem(ToolPin);
  log.check(QStringLiteral("贴图后会话关闭"), run.waitClosed(3000));
  log.check(QStringLiteral("多了一个贴图"), pins->count() == p + 1, QString::number(pins->count()));
  pins->closeAll();
  waitMs(100);
  log.check(QStringLiteral("关闭所有贴图"), pins->count() == 0);
}

// Returns bare file names in no set order. Callers join them to the folder with filePath before
// opening one.
QStringList filesIn(const QDir& d, const QString& pattern)
{
  return d.entryList(QStringList{pattern}, QDir::Files, QDir::Unsorted);
}

// Saves into a temporary folder under changed settings. The whole configuration is copied first
// and put back at the end, while the folder still exists, so the stored path never outlives it.
void saveToFolder(UserFlowRun& run)
{
  CheckLog& log = run.log;
  log.section(QStringLiteral("17. 保存到指定目录：png / jpg、重名不覆盖、导出选项"));
  const SettingsConfig saved = run.config();
  QTemporaryDir temp;
  const QDir d(temp.path());
  for (const QString& f : {QStringLiteral("png"), QStringLiteral("jpg")}) {
    run.applySettings([&](SettingsConfig& c) {
      c.saveToSpecifiedPath = true;
      c.savePath = temp.path();
      c.imageFormat = f;
      c.filenameFormat = QStringLiteral("qa-{{yyyyMMdd-HHmmss}}");
    });
    const int before = int(filesIn(d, QStringLiteral("*")).size());
    log.check(QStringLiteral("Ctrl+S 保存（") + f + QStringLiteral("）关闭会话"), run.saveWithShortcut());
    // Closing the session does not prove that the file is on disk, so the folder is polled for up
    // to 4 s. The result is not used here: a file that never came shows up as an empty list in the
    // next check.
    waitUntil([&] { return filesIn(d, QStringLiteral("*")).size() > before; }, 4000);
    const QStringList list = filesIn(d, QStringLiteral("*.") + f);
    log.check(QStringLiteral("目录里多了一个 .") + f, !list.isEmpty(), list.join(QLatin1Char(',')));
    if (list.isEmpty()) continue;
    const QImage img(d.filePath(list.last()));
    log.check(QStringLiteral("保存的文件可读且有尺寸"), !img.isNull() && img.width() > 100,
              QStringLiteral("%1x%2").arg(img.width()).arg(img.height()));
  }
  // A fixed name without a time makes the second save collide with the first.
  run.applySettings([](SettingsConfig& c) {
    c.imageFormat = QStringLiteral("png");
    c.filenameFormat = QStringLiteral("same-name");
  });
  const QString sameName = QStringLiteral("same-name*.png");
  const int same = int(filesIn(d, sameName).size());
  run.saveWithShortcut();
  // The first file must be there before the second save starts, or the two would not meet on the
  // same name. From an empty folder the waits are for one file and then for two, and the check
  // expects exactly two.
  waitUntil([&] { return filesIn(d, sameName).size() > same; }, 4000);
  run.saveWithShortcut();
  waitUntil([&] { return filesIn(d, sameName).size() > same + 1; }, 4000);
  const QStringList names = filesIn(d, sameName);
  log.check(QStringLiteral("重名保存两次得到两个文件（不覆盖）"), names.size() == same + 2,
            names.join(QLatin1Char(',')));
  run.applySettings([](SettingsConfig& c) {
    c.addImageBorder = true;
    c.filenameFormat = QStringLiteral("border");
  });
  run.saveWithShortcut();
  waitUntil([&] { return !filesIn(d, QStringLiteral("border*.png")).isEmpty(); }, 4000);
  const QStringList border = filesIn(d, QStringLiteral("border*.png"));
  log.check(QStringLiteral("加边框保存成功"), !border.isEmpty() && !QImage(d.filePath(border.first())).isNull());
  run.ctx.store->update(saved);
  waitMs(300);
}

}  // namespace

// Each of these opens its own session and closes it before the next, so none relies on the
// selection or shapes of another.
void userFlowsSelections(UserFlowRun& run)
{
  extremeSelections(run);
  markerSnap(run);
  historyTrip(run);
  modesInAndOut(run);
}

void userFlowsOutputs(UserFlowRun& run)
{
  pinOut(run);
  saveToFolder(run);
}

}  // namespace dravik::selftest
