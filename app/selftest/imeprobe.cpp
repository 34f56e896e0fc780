// Pinyin typed into the capture overlay's text box through a Chinese input method: while the
// method composes, the box and the text shape's frame grow with the pre-edit text, which is not
// document text yet; after the first candidate is committed the document holds it and the frame
// shrinks back to the real text.
#include "annotation/annotationeditor.h"
#include "annotation/textshape.h"
#include "annotation/tooltype.h"
#include "app/appcontroller.h"
#include "app/selftest/flowlist.h"
#include "app/selftest/harness.h"
#include "app/selftest/qakeys.h"
#include "app/selftest/qaroutines.h"
#include "capture/overlay/captureoverlay.h"
#include "platform/testinput.h"
#include "toolbars/panelbutton.h"
#include "toolbars/toolbarwidget.h"
#include "ui/kit/outlinedtextedit.h"

#include <QDir>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QWindow>

namespace dravik::selftest {
namespace {

// Takes `w` from the first TextShape in the editor's list, looked up afresh on each call so that
// the current frame is measured. Without a text shape it gives 0.0, so a frame that vanished
// counts as narrower than the text and fails the width checks instead of crashing.
double textShapeWidth(ui::CaptureOverlay* overlay)
{
  for (const auto& shape : overlay->editor().shapes())
    if (const auto* text = dynamic_cast<const TextShape*>(shape.get())) return text->w;
  return 0.0;
}

// Posts both mouse events at the same point, 40 ms apart, so the window handles them as separate
// steps. The point is in the window's own coordinates.
void clickAt(QWindow* window, QPointF p)
{
  testinput::postMouseEvent(window, 1, p);
  waitMs(40);
  testinput::postMouseEvent(window, 3, p);
}

}  // namespace

// Each stage builds on the one before: region, text tool, open box, typed keys. A stage that would
// leave a null pointer or nothing to type into returns at once; the checks on widths and text only
// log, so one run reports them all.
int runImeProbe(const FlowContext& ctx)
{
  CheckLog log(*ctx.out);
  if (!injectionAllowed(log)) return 1;
  QDir().mkpath(ctx.dir);
  // The probe uses whatever input method the session has; it never switches methods itself.
  const QString imModule = qEnvironmentVariable("QT_IM_MODULE");
  // An unset and an empty variable both read as an empty string here. This is logged as a skip and
  // goes through finish(), not the early return 1 used for a broken stage.
  if (imModule.isEmpty()) {
    log.skip(QStringLiteral("没有输入法框架（QT_IM_MODULE 未设置；需要 fcitx5、fcitx5-chinese-addons、"
                            "fcitx5-frontend-qt6 并以拼音为当前输入法）"));
    return log.finish(QStringLiteral("IMEPROBE PASS"), QStringLiteral("IMEPROBE FAIL"), true);
  }
  AppController* app = ctx.app;
  app->startCapture();
  // Calling first() on an empty list is invalid, so nothing below may run until an overlay exists.
  if (!waitUntil([app] { return !app->captureOverlays().isEmpty(); }, 8000))
    return log.abort(QStringLiteral("截图后出现覆盖层"));
  waitMs(500);
  ui::CaptureOverlay* overlay = app->captureOverlays().first();
  QWindow* window = overlay->windowHandle();
  log.trace(QStringLiteral("覆盖层 active=%1 hasFocus=%2 编辑器（注入按键需要本应用在前台、且输入框有焦点）")
                .arg(overlay->isActiveWindow() ? 1 : 0)
                .arg(overlay->hasFocus() ? 1 : 0));
  // Positions are fractions of the overlay, so they fit any screen. At 1920x1080 the drag runs
  // from (288, 216) to (1440, 756), and the later click at (480, 432) falls inside that region.
  const double W = overlay->width(), H = overlay->height();
  nativeDrag(window, QPointF(0.15 * W, 0.2 * H), QPointF(0.75 * W, 0.7 * H), 6, 20, 60, 300);

  // The toolbar is asked for only after the drag has made a selection. A missing toolbar gives a
  // null button, which the check below turns into an early return.
  QWidget* textButton = overlay->toolbar() ? overlay->toolbar()->buttonFor(ToolText) : nullptr;
  if (!log.check(QStringLiteral("找到「文字」工具按钮"), textButton != nullptr)) return 1;
  // The button's centre is mapped to the overlay because the events are posted to the overlay's
  // window, not to the button.
  clickAt(window, QPointF(textButton->mapTo(overlay, textButton->rect().center())));
  waitMs(300);
  clickAt(window, QPointF(0.25 * W, 0.4 * H));
  waitMs(400);

  // From here on the box is dereferenced freely, also inside the wait conditions, so a null or
  // hidden box has to end the run.
  auto* edit = overlay->findChild<ui::OutlinedTextEdit*>();
  if (!log.check(QStringLiteral("文字输入框打开了"), edit && edit->isVisible())) return 1;
  log.trace(QStringLiteral("输入框初始几何 = %1,%2 %3x%4  preedit='%5'")
                .arg(edit->x())
                .arg(edit->y())
                .arg(edit->width())
                .arg(edit->height())
                .arg(edit->preeditText()));
  log.grabWindow(overlay, ctx.dir, QStringLiteral("01-editor-opened.png"));
  // Baseline taken before the first key; the growth check during composition compares against it.
  const int w0 = edit->width();
  log.trace(QStringLiteral("形状框宽（用户看到的那个框）= %1").arg(num(textShapeWidth(overlay))));

  // One set of metrics measures both the pre-edit and the committed text, so the box has to keep
  // its font during the run for the comparisons to hold.
  const QFontMetricsF metrics(edit->font());
  // Together these keys spell the string that the wait after the loop compares with; change both
  // together.
  const QList<QPair<QString, int>> keys{{"z", Qt::Key_Z}, {"h", Qt::Key_H}, {"o", Qt::Key_O},
                                        {"n", Qt::Key_N}, {"g", Qt::Key_G}, {"g", Qt::Key_G},
                                        {"u", Qt::Key_U}, {"o", Qt::Key_O}};
  for (int i = 0; i < keys.size(); ++i) {
    const int vk = qaVirtualKey(keys[i].second);
    testinput::postKey(vk, true, false);
    waitMs(25);
    testinput::postKey(vk, false, false);
    waitMs(160);
    const QString pre = edit->preeditText();
    const double textWidth = metrics.horizontalAdvance(pre);
    const double frame = textShapeWidth(overlay);
    log.trace(QStringLiteral("  按 %1 → preedit='%2' 文字宽 %3  输入框 %4x%5  形状框 %6  文档='%7'")
                  .arg(keys[i].first, pre, num(textWidth))
                  .arg(edit->width())
                  .arg(edit->height())
                  .arg(num(frame), edit->toPlainText()));
    // Logs only violations, so a good run adds no check per key. An empty pre-edit is passed over
    // because the method has not answered yet. A text 84 wide in a frame of 80 fails; equal widths
    // pass.
    if (!pre.isEmpty() && textWidth > frame)
      log.check(QStringLiteral("组字期间形状框没变宽"), false,
                QStringLiteral("第 %1 个键后：框宽 %2 < 文字宽 %3").arg(i + 1).arg(num(frame), num(textWidth)));
  }
  // The method may answer late: its pinyin engine loads its dictionaries when the first text
  // box of a session takes the focus, and the keys typed meanwhile wait in its queue.
  const bool settled = waitUntil([edit] {
    // Methods may show syllable breaks, so "zhong guo" and "zhong'guo" both count as complete. A
    // timeout is only traced; the checks that follow decide the result.
    QString pre = edit->preeditText();
    return pre.remove(QLatin1Char(' ')).remove(QLatin1Char('\'')) == QLatin1String("zhongguo");
  }, 8000);
  log.trace(QStringLiteral("组字串到齐=%1 preedit='%2' 输入框 %3x%4 形状框 %5")
                .arg(settled ? 1 : 0)
                .arg(edit->preeditText())
                .arg(edit->width())
                .arg(edit->height())
                .arg(num(textShapeWidth(overlay))));
  log.grabWindow(overlay, ctx.dir, QStringLiteral("02-while-composing.png"));
  log.check(QStringLiteral("组字期间输入框变宽了"), edit->width() > w0,
            QStringLiteral("%1 -> %2").arg(w0).arg(edit->width()));
  // Has to run before the candidate key is sent, since the commit fills the document.
  log.check(QStringLiteral("拼音串没被写进文档（只有上屏后才算文本）"), edit->toPlainText().isEmpty(),
            edit->toPlainText());

  // Saved now because the commit changes the frame, and the last check needs the width from
  // before.
  const double composingFrame = textShapeWidth(overlay);
  const int one = qaVirtualKey(Qt::Key_1);
  testinput::postKey(one, true, false);
  waitMs(30);
  testinput::postKey(one, false, false);
  // Both conditions are needed: text in the document alone could coincide with a composition still
  // open. The result is ignored because a timeout shows up in the checks below.
  waitUntil([edit] { return !edit->toPlainText().isEmpty() && edit->preeditText().isEmpty(); },
            5000);
  waitMs(200);
  const QString committed = edit->toPlainText();
  const double committedWidth = metrics.horizontalAdvance(committed);
  const double frameNow = textShapeWidth(overlay);
  log.trace(QStringLiteral("上屏后：文档='%1' 文字宽 %2 输入框 %3 形状框 %4")
                .arg(committed, num(committedWidth))
                .arg(edit->width())
                .arg(num(frameNow)));
  log.grabWindow(overlay, ctx.dir, QStringLiteral("03-after-commit.png"));
  // The typed string starts with z, so a z in the document means that raw pinyin was committed. An
  // empty document fails too.
  log.check(QStringLiteral("上屏后文档里是候选词（不是拼音）"),
            !committed.isEmpty() && !committed.contains(QLatin1Char('z')), committed);
  // Bounded on both sides: with 90 while composing and a text 40 wide, a frame of 44 passes, 90
  // has not shrunk, and 36 would cut the text.
  log.check(QStringLiteral("上屏后形状框按真正的文本收回"),
            composingFrame > frameNow && frameNow >= committedWidth,
            QStringLiteral("组字时 %1 → 上屏后 %2（文字 %3）")
                .arg(num(composingFrame), num(frameNow), num(committedWidth)));
  pressEscape();
  pressEscape();
  return log.finish(QStringLiteral("IMEPROBE PASS"), QStringLiteral("IMEPROBE FAIL"), true);
}

}  // namespace dravik::selftest
