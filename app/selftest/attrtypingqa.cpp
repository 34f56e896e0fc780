// Real key strokes into the text boxes the capture overlay's attribute bar offers (badge number,
// watermark), the swatch row, the colour board with its hex box, eyedropper and opacity bar, and
// the recognised-text mode with character selection and copy.
#include "annotation/annotationeditor.h"
#include "annotation/sequenceshape.h"
#include "app/appcontroller.h"
#include "app/selftest/flowlist.h"
#include "app/selftest/harness.h"
#include "app/selftest/qakeys.h"
#include "capture/overlay/captureoverlay.h"
#include "ocr/ocrengine.h"
#include "platform/testinput.h"
#include "toolbars/attributebar.h"
#include "toolbars/coloralphabar.h"
#include "toolbars/colorboard.h"
#include "toolbars/colorchip.h"
#include "toolbars/colorchiprow.h"
#include "toolbars/colorlibrary.h"
#include "toolbars/colorsvarea.h"
#include "toolbars/eyedropperbutton.h"
#include "toolbars/eyedropperlayer.h"
#include "ocr/ocrpanel.h"
#include "toolbars/panelbutton.h"
#include "toolbars/toolbarwidget.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPointer>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace dravik::selftest {
namespace {

// What the four test stages share, along with helpers that send native input to the overlay.
// Overlay and window stay null until runQaAttrTyping has found the capture, and the helpers use
// them unchecked, so none may be called earlier. The context is held by reference and must outlive
// the run.
struct AttrRun {
  explicit AttrRun(const FlowContext& c) : ctx(c), log(*c.out) {}

  const FlowContext& ctx;
  CheckLog log;
  ui::CaptureOverlay* overlay = nullptr;
  QWindow* window = nullptr;
  // Start corner of the selection drag, in overlay coordinates; the badge clicks are placed
  // relative to it.
  QPointF p0;
  // Annotation colour noted by watermarkAndSwatches. colorBoard compares against it, so that stage
  // has to run second.
  QString saved;

  double W() const { return overlay->width(); }
  double H() const { return overlay->height(); }
  QString color() const { return overlay->editor().color(); }
  // Phases as used here: 0 moves without a button, 1 presses, 2 moves with the button held, 3
  // releases.
  void post(int phase, QPointF p) { testinput::postMouseEvent(window, phase, p); }
  // The pauses let the application handle the press before the release, and the release before the
  // caller looks at the outcome.
  void nativeClick(QPointF p)
  {
    post(1, p);
    waitMs(60);
    post(3, p);
    waitMs(200);
  }
  // Overlay coordinates double as window coordinates, because events go to the overlay's own
  // window.
  QPointF centreOf(QWidget* w) const { return w->mapTo(overlay, QRectF(w->rect()).center().toPoint()); }
  void clickWidgetCentre(QWidget* w) { nativeClick(centreOf(w)); }
  // A native drag: press, wait, `steps` moves `stepMs` apart, release, wait.
  void drag(QPointF from, QPointF to, int steps, int stepMs, int afterPress, int afterRelease)
  {
    post(1, from);
    waitMs(afterPress);
    // The fraction ends at exactly 1, so the last move already lies on the release point. With 8
    // steps, the second is a quarter of the way.
    for (int i = 1; i <= steps; ++i) {
      post(2, from + (to - from) * (double(i) / steps));
      waitMs(stepMs);
    }
    post(3, to);
    waitMs(afterRelease);
  }
  // Looks the field up afresh on each call and gives null when the bar or the field is not there.
  QLineEdit* sequenceBox() const
  {
    return overlay->attributeBar() ? overlay->attributeBar()->findChild<QLineEdit*>(QStringLiteral("seqValue"))
                                   : nullptr;
  }
  void grab(const QString& name)
  {
    // A size of -1 by -1 asks QWidget::grab for the whole widget.
    overlay->grab(QRect(QPoint(0, 0), QSize(-1, -1))).save(QDir(ctx.dir).filePath(name));
  }
  void commandKey(int qtKey)
  {
    // The copy and select-all chords are Ctrl here.
    const int vk = qaVirtualKey(qtKey);
    // Only the main key is posted; the modifier travels as a flag on both the press and the
    // release.
    testinput::postKeyWithModifiers(vk, true, false, true, false, false);
    testinput::postKeyWithModifiers(vk, false, false, true, false, false);
  }
  void escape()
  {
    const int vk = qaVirtualKey(Qt::Key_Escape);
    testinput::postKey(vk, true, false);
    testinput::postKey(vk, false, false);
  }
};

// Goes into the trace lines, so a failed typing check also shows which widget held the focus.
QString focusDescription()
{
  QWidget* w = QApplication::focusWidget();
  if (!w) return QStringLiteral("(none)");
  return QString::fromLatin1(w->metaObject()->className()) + QLatin1Char('/') + w->objectName();
}

QString geometryText(const QRect& r)
{
  return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

QString geometryText(const QRectF& r)
{
  return QStringLiteral("%1,%2 %3x%4").arg(num(r.x()), num(r.y()), num(r.width()), num(r.height()));
}

// Places three badges, selects each again, then edits the first one's number through the attribute
// bar with real keys. The checks cover focus, replacement of the old number, typing after pointer
// moves, the Return key and renumbering of the other badges.
void sequenceBoxTyping(AttrRun& run)
{
  CheckLog& log = run.log;
  ui::CaptureOverlay* overlay = run.overlay;
  overlay->setTool(ToolSequence);
  waitMs(200);
  const QPointF base = run.p0 + QPointF(80, 140);
  const auto m = [&base](int i) { return base + QPointF(70 * i, 0); };
  for (int i = 0; i < 3; ++i) run.nativeClick(m(i));
  // The second round hits the same points, so it must select the existing badges and not add new
  // ones. The final check on exactly three numbers would notice extras.
  for (int i = 0; i < 3; ++i) {
    run.nativeClick(m(i));
    QLineEdit* box = run.sequenceBox();
    log.check(QStringLiteral("点第 %1 个序号后输入框显示 %1").arg(i + 1), box && box->text().toInt() == i + 1,
              box ? box->text() : QStringLiteral("无输入框"));
  }
  // The second badge is selected only for the picture of the bar. The first is selected again
  // afterwards, as the rest of the test edits that one.
  run.nativeClick(m(1));
  waitMs(200);
  if (overlay->attributeBar())
    overlay->attributeBar()->grab(QRect(QPoint(0, 0), QSize(-1, -1)))
        .save(QDir(run.ctx.dir).filePath(QStringLiteral("seq-attrbar.png")));
  run.nativeClick(m(0));
  waitMs(200);

  QLineEdit* box = run.sequenceBox();
  log.check(QStringLiteral("属性栏有序号输入框"), box != nullptr);
  if (!box) return;
  log.trace(QStringLiteral("box text=%1 geometry=%2").arg(box->text(), geometryText(box->geometry())));
  log.check(QStringLiteral("序号输入框有可见宽度"), box->width() > 30);
  run.clickWidgetCentre(box);
  log.trace(QStringLiteral("点输入框后 focus=%1 选中='%2'").arg(focusDescription(), box->selectedText()));
  // The next check depends on this: with the old number selected, typing 7 replaces it and does
  // not give 17 or 71.
  log.check(QStringLiteral("点进序号框后数字被全选"), box->hasSelectedText());
  typeKey(Qt::Key_7);
  waitMs(200);
  log.trace(QStringLiteral("打 7 之后 text=%1 focus=%2").arg(box->text(), focusDescription()));
  log.check(QStringLiteral("序号输入框里打字生效（替换原数字）"), box->text() == QLatin1String("7"), box->text());
  // Pointer moves over the overlay must not take the focus from the field. If they did, the next
  // digit would go elsewhere and the text would stay at 7.
  for (int i = 0; i < 6; ++i) {
    run.post(0, run.p0 + QPointF(50 * i + 40, 20 * i + 60));
    waitMs(40);
  }
  typeKey(Qt::Key_2);
  waitMs(200);
  log.trace(QStringLiteral("再打 2 之后 text=%1 focus=%2").arg(box->text(), focusDescription()));
  log.check(QStringLiteral("鼠标移动后仍能继续打字"), box->text() == QLatin1String("72"), box->text());
  int copies = 0;
  // Counts copy requests while Return is pressed in the field. It is disconnected right after,
  // because the lambda refers to a local variable.
  const QMetaObject::Connection counter =
      QObject::connect(overlay, &ui::CaptureOverlay::copyRequested, [&copies] { ++copies; });
  typeKey(Qt::Key_Return);
  waitMs(300);
  QObject::disconnect(counter);
  log.trace(QStringLiteral("回车后 copyRequested=%1 focus=%2 text=%3")
                .arg(copies)
                .arg(focusDescription(), box->text()));
  log.check(QStringLiteral("序号框里回车不触发复制"), copies == 0);
  log.check(QStringLiteral("回车后数字保持"), box->text() == QLatin1String("72"));
  QStringList numbers;
  for (const auto& shape : overlay->editor().shapes())
    if (auto* badge = dynamic_cast<SequenceShape*>(shape.get())) numbers << QString::number(badge->seqNumber);
  // Sorting as text is enough because the expected numbers all have two digits. Badges 1, 2 and 3
  // become 72, 73 and 74 once the first is changed.
  numbers.sort(Qt::CaseSensitive);
  log.check(QStringLiteral("改号后其余序号顺延"),
            numbers == QStringList{QStringLiteral("72"), QStringLiteral("73"), QStringLiteral("74")},
            numbers.join(QLatin1Char(',')));
}

// Types into the watermark field, then draws a rectangle and reorders the preset colours by
// dragging a swatch. It also notes the current colour and puts it back at the end, so the next
// stage starts from a known value.
void watermarkAndSwatches(AttrRun& run)
{
  CheckLog& log = run.log;
  ui::CaptureOverlay* overlay = run.overlay;
  overlay->setTool(ToolWatermark);
  waitMs(300);
  QLineEdit* wm = overlay->attributeBar() ? overlay->attributeBar()->findChild<QLineEdit*>(QStringLiteral("watermarkEdit"))
                                          : nullptr;
  log.check(QStringLiteral("属性栏有水印输入框"), wm != nullptr);
  if (wm) {
    run.clickWidgetCentre(wm);
    log.trace(QStringLiteral("点水印框后 focus=") + focusDescription());
    typeKey(Qt::Key_1);
    typeKey(Qt::Key_2);
    log.trace(QStringLiteral("水印框文字=") + wm->text());
    // Compares the whole text, so old content left beside the typed digits fails the check as
    // well.
    log.check(QStringLiteral("水印输入框里打字生效"), wm->text() == QLatin1String("12"), wm->text());
  }

  overlay->setTool(ToolRect);
  waitMs(200);
  const QPointF r0 = overlay->selection().topLeft() + QPointF(60, 60);
  run.post(1, r0);
  waitMs(60);
  // Six moves of 14 by 9 end at 84 by 54, the point of the release.
  for (int i = 1; i <= 6; ++i) {
    run.post(2, r0 + QPointF(14 * i, 9 * i));
    waitMs(20);
  }
  run.post(3, r0 + QPointF(84, 54));
  waitMs(200);
  run.saved = run.color();
  ui::ColorLibrary* library = ui::ColorLibrary::instance();
  // The library is a shared instance, so it is reset before the test to get the default ten
  // colours and again afterwards to undo the reordering.
  library->resetToDefaults();
  waitMs(300);
  auto* row = overlay->attributeBar() ? overlay->attributeBar()->findChild<ui::ColorChipRow*>(QStringLiteral("colorChipRow"))
                                      : nullptr;
  const bool full = row && row->chips().size() == 10;
  log.check(QStringLiteral("属性栏里是完整色板（10 个预设色）"), full);
  if (full) {
    const QStringList before = library->colors();
    const QPointF a = run.centreOf(row->chips().at(0));
    // Drops 8 units to the right of the third chip's centre, past its middle, so the dragged
    // colour belongs after it.
    const QPointF b = run.centreOf(row->chips().at(2)) + QPointF(8, 0);
    run.drag(a, b, 14, 30, 80, 500);
    const QStringList after = library->colors();
    log.trace(QStringLiteral("拖动后顺序=") + after.mid(0, 4).join(QLatin1Char(',')));
    QStringList expected = before;
    // Moving index 0 to 2 turns A, B, C, D into B, C, A, D.
    expected.move(0, 2);
    log.check(QStringLiteral("真实拖动调整了预设色的顺序"), after == expected, after.join(QLatin1Char(',')));
  }
  library->resetToDefaults();
  waitMs(200);
  // Work on the swatches may have changed the annotation colour, and colorBoard needs the noted
  // one as its baseline.
  overlay->editor().setColor(run.saved);
  waitMs(100);
}

ui::ColorBoard* findBoard(ui::CaptureOverlay* overlay)
{
  return overlay->findChild<ui::ColorBoard*>();
}

// Opens the colour board by a native click and goes through its parts in turn: colour area, hex
// box, eyedropper, opacity bar and finally Esc. Each part checks the annotation colour itself, so
// a board that changes only its own display does not pass.
void colorBoard(AttrRun& run)
{
  CheckLog& log = run.log;
  ui::CaptureOverlay* overlay = run.overlay;
  auto* more = overlay->attributeBar()
                   ? overlay->attributeBar()->findChild<QAbstractButton*>(QStringLiteral("moreColors"))
                   : nullptr;
  log.check(QStringLiteral("属性栏有「更多颜色」按钮"), more != nullptr);
  if (!more) return;
  run.clickWidgetCentre(more);
  // QPointer turns null if the board is deleted while events are handled during the waits, which
  // is why it is tested again before later uses.
  QPointer<ui::ColorBoard> board = findBoard(overlay);
  log.check(QStringLiteral("真实点击后出现颜色看板"), board && board->isVisible());
  if (!board || !board->isVisible()) return;

  const QRectF all(0, 0, run.W(), run.H());
  log.trace(QStringLiteral("board geometry=") + geometryText(board->geometry()));
  log.check(QStringLiteral("看板在屏幕内"), all.contains(QRectF(board->geometry())));
  run.grab(QStringLiteral("color-board.png"));

  // Remembered so that a drag leaking through the board shows up as a changed selection or an
  // extra shape.
  const QRectF sel0 = overlay->selection();
  const size_t k0 = overlay->editor().shapes().size();
  QWidget* sv = board->svArea();
  // Starts a quarter across and a third down the colour area, then moves 72 right and 24 down.
  const QPointF a = QPointF(sv->mapTo(overlay, QPoint(sv->width() / 4, sv->height() / 3)));
  run.post(1, a);
  waitMs(60);
  for (int i = 1; i <= 6; ++i) {
    run.post(2, a + QPointF(12 * i, 4 * i));
    waitMs(20);
  }
  run.post(3, a + QPointF(72, 24));
  waitMs(200);
  log.check(QStringLiteral("面板里拖动没有变成截图页的框选 / 落笔"),
            overlay->selection() == sel0 && overlay->editor().shapes().size() == k0);
  log.trace(QStringLiteral("取色后颜色=%1 之前=%2").arg(run.color(), run.saved));
  log.check(QStringLiteral("拖动取色改了标注颜色"), run.color() != run.saved);

  QLineEdit* hex = board->hexEdit();
  run.clickWidgetCentre(hex);
  // Selects the old value so that the six typed characters replace it.
  run.commandKey(Qt::Key_A);
  waitMs(100);
  for (const int key : {Qt::Key_0, Qt::Key_0, Qt::Key_A, Qt::Key_A, Qt::Key_F, Qt::Key_F}) {
    const int vk = qaVirtualKey(key);
    testinput::postKey(vk, true, false);
    waitMs(30);
    testinput::postKey(vk, false, false);
    waitMs(80);
    // Traced after each key, so the log shows at which character the typing went astray.
    log.trace(QStringLiteral("  键 vk=%1 → hex='%2' focus=%3").arg(vk).arg(hex->text(), focusDescription()));
  }
  log.trace(QStringLiteral("Hex 框='%1' 标注色=%2 focus=%3 imEnabled=%4 preedit=%5")
                .arg(hex->text(), run.color(), focusDescription())
                .arg(hex->testAttribute(Qt::WA_InputMethodEnabled) ? 1 : 0)
                .arg(hex->inputMethodQuery(Qt::ImSurroundingText).toString()));
  log.check(QStringLiteral("Hex 框里真实打字生效"), run.color().toUpper() == QLatin1String("#00AAFF"), run.color());

  QWidget* eye = board->eyedropperButton();
  log.check(QStringLiteral("看板有吸管按钮"), eye != nullptr);
  if (eye) {
    run.clickWidgetCentre(eye);
    waitMs(200);
    auto* layer = overlay->findChild<ui::EyedropperLayer*>(QStringLiteral("eyedropperLayer"));
    // The board has to be out of the way while the eyedropper layer is up; a later check expects
    // it back once a colour is picked.
    log.check(QStringLiteral("真实点击后进入取色层"),
              layer && layer->isVisible() && !(board && board->isVisible()));
    if (layer) {
      const QPointF q = overlay->selection().topLeft() + QPointF(150, 100);
      // Hovers a little to the side first, so that arriving at the target is a real movement.
      run.post(0, q - QPointF(20, 10));
      waitMs(60);
      run.post(0, q);
      waitMs(120);
      const QImage screen = overlay->result().image;
      const double dpr = screen.devicePixelRatio() > 0 ? screen.devicePixelRatio() : 1.0;
      // The expected colour is read from the captured image at the same place. Positions are
      // scaled to image pixels and cut off: x 342.6 at ratio 1.5 is 513.9 and reads pixel 513.
      const QColor truth = screen.pixelColor(int(std::trunc(q.x() * dpr)), int(std::trunc(q.y() * dpr)));
      log.trace(QStringLiteral("取色层下颜色=%1 冻结图=%2").arg(layer->sampleColor().name(), truth.name()));
      run.grab(QStringLiteral("eyedropper.png"));
      log.check(QStringLiteral("取色时光标保留（十字）"), layer->cursor().shape() == Qt::CrossCursor);
      run.post(1, q);
      waitMs(60);
      run.post(3, q);
      waitMs(300);
      log.trace(QStringLiteral("取色后标注色=") + run.color());
      // The last six characters leave out the hash and a possible alpha prefix, so only red, green
      // and blue are compared.
      log.check(QStringLiteral("点击取色 → 标注色 = 那个像素"),
                run.color().right(6).toUpper() == truth.name().mid(1).toUpper(),
                run.color() + QStringLiteral(" vs ") + truth.name());
      log.check(QStringLiteral("取完看板回来"), board && board->isVisible());
    }
  }

  if (board) {
    QWidget* alpha = board->alphaBar();
    // Grips the bar 4 units inside its right end and drags to the middle. An alpha near 0.5 is
    // expected, with a wide tolerance, and the colour text must be nine characters long: a hash
    // and eight digits.
    const QPointF from = QPointF(alpha->mapTo(overlay, QPoint(alpha->width() - 4, alpha->height() / 2)));
    const QPointF to = QPointF(alpha->mapTo(overlay, QPoint(alpha->width() / 2, alpha->height() / 2)));
    run.drag(from, to, 8, 20, 60, 200);
    const double a2 = board ? board->alpha() : 0;
    log.trace(QStringLiteral("透明度后标注色=%1 alpha=%2").arg(run.color(), num(a2)));
    log.check(QStringLiteral("真实拖动透明度条 → 标注色带透明度"),
              run.color().size() == 9 && a2 > 0.35 && a2 < 0.7, run.color());
  }

  // Esc may close only the board. A board that is hidden and one that is deleted both count as
  // closed, and the capture underneath has to stay open.
  run.escape();
  waitMs(300);
  const bool boardVisible = board && board->isVisible();
  log.trace(QStringLiteral("Esc 后 board visible=%1 hidden=%2 boards=%3 focus=%4 overlay visible=%5")
                .arg(boardVisible ? 1 : 0)
                .arg(board && board->isHidden() ? 1 : 0)
                .arg(overlay->findChildren<ui::ColorBoard*>().size())
                .arg(focusDescription())
                .arg(overlay->isVisible() ? 1 : 0));
  log.check(QStringLiteral("Esc 关闭看板"), !boardVisible);
  log.check(QStringLiteral("Esc 后截图仍在"), overlay->isVisible());
}

// Finds the count by asking for line after line until a rectangle comes back empty, so a line with
// an empty rectangle would end it early.
int ocrLineCount(ui::CaptureOverlay* overlay)
{
  int n = 0;
  while (!overlay->ocrLineRect(n).isEmpty()) ++n;
  return n;
}

// Enters text recognition by a native click, checks where the panel stands, then selects and
// copies part of a line and afterwards the whole line. Where no engine is available the stage is
// noted as skipped and does not fail.
void recognisedText(AttrRun& run)
{
  CheckLog& log = run.log;
  ui::CaptureOverlay* overlay = run.overlay;
  if (!ocr::OcrEngine::isAvailable()) {
    log.note(QStringLiteral("OCR 不可用，跳过识别段"));
    return;
  }
  // Puts the drawing tool and any selected shape away before recognition starts.
  overlay->setTool(ToolNone);
  overlay->editor().clearSelection();
  waitMs(200);
  QWidget* btn = overlay->toolbar() ? overlay->toolbar()->buttonFor(ToolOcr) : nullptr;
  log.check(QStringLiteral("有 OCR 按钮"), btn != nullptr);
  if (!btn) return;
  run.clickWidgetCentre(btn);
  // Recognition has to be both entered and finished, within 20 seconds at most.
  const bool active = waitUntil([overlay] { return overlay->ocrMode() && !overlay->ocrBusy(); }, 20000);
  log.check(QStringLiteral("原生点击 OCR 后进入识别模式"), active);
  waitMs(300);
  // Only the mode decides whether to go on; a recognition still busy at this point has already
  // been logged as failed.
  if (!overlay->ocrMode()) return;

  const QRectF P = overlay->ocrPanel() ? QRectF(overlay->ocrPanel()->geometry()) : QRectF();
  const QRectF s = overlay->selection();
  log.trace(QStringLiteral("ocr lines=%1 panel=%2 selection=%3")
                .arg(ocrLineCount(overlay))
                .arg(geometryText(P), geometryText(s)));
  // The panel belongs on the right if it fits with a gap of 12 and a margin of 8. On a 1280 wide
  // overlay with the selection ending at 1024, a 240 wide panel would reach 1276, past 1272, so it
  // must stand on the left.
  const bool rightFits = s.right() + 12 + P.width() <= run.W() - 8;
  log.check(QStringLiteral("面板在选区右侧（有位置时）/ 否则左侧"),
            rightFits ? P.left() >= s.right() : s.left() + 1 >= P.right());
  log.check(QStringLiteral("面板在屏幕内"), QRectF(0, 0, run.W(), run.H()).contains(P));
  run.grab(QStringLiteral("ocr-mode.png"));
  // The character drag needs a line of five characters or more; the first such line stands in
  // for the first line, which on the synthetic screen is a single glyph.
  int line = -1;
  for (int i = 0; i < ocrLineCount(overlay) && line < 0; ++i)
    if (overlay->ocrLineText(i).size() >= 5) line = i;
  log.check(QStringLiteral("识别出至少 5 个字的一行"), line >= 0, QString::number(ocrLineCount(overlay)));
  if (line < 0) return;

  const double y = overlay->ocrLineRect(line).center().y();
  // Drags from the start of character 1 to the start of character 4, one unit inside each. The end
  // is exclusive, so the range is 1 to 4 and holds three characters: "hello" would give "ell".
  run.drag(QPointF(overlay->ocrCharX(line, 1) + 1, y), QPointF(overlay->ocrCharX(line, 4) + 1, y), 6, 20, 60,
           200);
  // The fallback of -1, -1 can never equal the expected range, so a line without a selection fails
  // the check.
  const QPair<int, int> range = overlay->ocrSelection().value(line, {-1, -1});
  log.trace(QStringLiteral("第 %1 行 拖选区间=%2,%3").arg(line).arg(range.first).arg(range.second));
  log.check(QStringLiteral("真实拖动按字符选中一段"), range == qMakePair(1, 4));
  // Emptied first, so that text from before cannot pass for a successful copy.
  QGuiApplication::clipboard()->clear();
  run.commandKey(Qt::Key_C);
  waitMs(400);
  const QString text = overlay->ocrLineText(line);
  const QString clip = QGuiApplication::clipboard()->text();
  log.check(QStringLiteral("Ctrl+C 只复制选中的那一段"), clip == text.mid(1, 3), clip);

  // A plain click must replace the partial selection by the full line and leave no other line
  // selected.
  run.nativeClick(overlay->ocrLineRect(line).center());
  const QMap<int, QPair<int, int>> whole = overlay->ocrSelection();
  log.check(QStringLiteral("真实点击文字框后该行被选中"),
            whole.keys() == QList<int>{line} && whole.value(line) == qMakePair(0, int(text.size())));
  QGuiApplication::clipboard()->clear();
  run.commandKey(Qt::Key_C);
  waitMs(400);
  const QString clip2 = QGuiApplication::clipboard()->text();
  log.trace(QStringLiteral("剪贴板='%1' 该行='%2'").arg(clip2, text));
  log.check(QStringLiteral("Ctrl+C 复制了所选文字"), clip2 == text);
  run.escape();
  waitMs(300);
  log.check(QStringLiteral("Esc 收起识别"), !overlay->ocrMode());
  log.check(QStringLiteral("Esc 后截图仍在"), overlay->isVisible());
}

}  // namespace

// Starts a capture through the application, draws a selection with native input and runs the four
// stages on that one overlay. Later stages depend on the state left by earlier ones, such as the
// noted colour, so their order matters. Without permission to inject or without an overlay it
// stops early; failed checks inside a stage are logged and the following stages still run.
int runQaAttrTyping(const FlowContext& ctx)
{
  AttrRun run(ctx);
  CheckLog& log = run.log;
  // Injecting anywhere but the private test display is refused outright.
  if (!injectionAllowed(log)) return 1;
  log.check(QStringLiteral("有辅助功能授权（能注入真实按键）"), testinput::accessibilityTrusted());
  AppController* app = ctx.app;
  app->startCapture();
  if (!waitUntil([app] { return !app->captureOverlays().isEmpty(); }, 8000))
    return log.abort(QStringLiteral("出现覆盖层"));
  waitMs(500);
  // Read again after the pause, since an overlay seen before it may have closed in the meantime.
  const QList<ui::CaptureOverlay*> overlays = app->captureOverlays();
  if (overlays.isEmpty()) return log.abort(QStringLiteral("出现覆盖层"));
  // The first overlay is the fallback; the one on the primary screen is preferred when there are
  // several.
  run.overlay = overlays.first();
  for (ui::CaptureOverlay* o : overlays)
    if (o->screen() == QGuiApplication::primaryScreen()) run.overlay = o;
  run.window = run.overlay->windowHandle();
  log.trace(QStringLiteral("overlay active=%1 focus=%2")
                .arg(run.overlay->isActiveWindow() ? 1 : 0)
                .arg(focusDescription()));

  // The selection covers 15 to 80 percent of the width and 20 to 75 percent of the height: on 1280
  // by 800 that is 192,160 to 1024,600. The space around it leaves room for the bars and panels
  // the stages click on.
  run.p0 = QPointF(0.15 * run.W(), 0.2 * run.H());
  run.drag(run.p0, QPointF(0.8 * run.W(), 0.75 * run.H()), 8, 20, 60, 300);
  log.check(QStringLiteral("有选区"), run.overlay->selection().width() > 50);

  sequenceBoxTyping(run);
  watermarkAndSwatches(run);
  colorBoard(run);
  recognisedText(run);

  log.grabWindow(run.overlay, ctx.dir, QStringLiteral("attr-typing.png"));
  return log.finish(QStringLiteral("QA ATTR TYPING PASS"), QStringLiteral("QA ATTR TYPING FAIL"));
}

}  // namespace dravik::selftest
