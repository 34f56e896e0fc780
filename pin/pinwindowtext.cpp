// Text recognition states of the pin window: scanning, revealing the lines, selecting and
// copying their text.

#include "ocr/ocrresult.h"
#include "pin/pinwindow.h"
#include "ui/kit/clipboard.h"

#include <QTimer>

namespace dravik::ui {

namespace {

// Takes the pin from scanning through revealing the lines to plain text mode.
// startTextRecognition() only sets up the waiting state; the outcome comes in through
// applyTextRecognition(). Scan and reveal share one clock and one timer, which animationTick()
// stops when neither is running.
constexpr int kAnimIntervalMs = 16;
constexpr int kShortHintMs = 2200;
constexpr int kTextModeHintMs = 4500;

}  // namespace

void PinWindow::ensureAnimTimer()
{
  if (m_animTimer) return;
  m_animTimer = new QTimer(this);
  m_animTimer->setInterval(kAnimIntervalMs);
  connect(m_animTimer, &QTimer::timeout, this, &PinWindow::animationTick);
}

void PinWindow::repaintImageArea()
{
  update(imageRect().toAlignedRect().adjusted(-2, -2, 2, 2));
}

void PinWindow::startTextRecognition()
{
  if (m_recognizing) return;
  // Must precede showHint(), since leaving text mode clears the hint. It also keeps text mode and
  // recognition from being active together.
  exitTextMode();
  m_recognizing = true;
  m_revealing = false;
  m_animClock.restart();
  ensureAnimTimer();
  m_animTimer->start();
  showHint(tr("正在识别文字…"), 0);
}

void PinWindow::cancelTextRecognition()
{
  if (!m_recognizing) return;
  m_recognizing = false;
  clearHint();
  // With the flag now false, this stops the timer and repaints once without the scan.
  animationTick();
}

void PinWindow::applyTextRecognition(const ocr::OcrResult& result)
{
  // A result that arrives after a cancellation finds the flag false and is dropped.
  if (!m_recognizing) return;
  m_recognizing = false;
  if (!result.ok) {
    showHint(tr("文字识别失败"), kShortHintMs);
    animationTick();
    return;
  }
  // Boxes are divided by the pixel ratio, then widened: at ratio 2, x 200 and width 100 become 100
  // and 50, then 98 and 54.
  const double r = m_image.devicePixelRatio() > 0 ? m_image.devicePixelRatio() : 1.0;
  QList<PinTextLayer::Line> lines;
  for (const ocr::OcrLine& line : result.lines) {
    if (line.text.trimmed().isEmpty()) continue;
    const QRectF box =
        QRectF(line.box.x() / r, line.box.y() / r, line.box.width() / r, line.box.height() / r)
            .adjusted(-2, -1, 2, 1);
    lines.append({box, line.text});
  }
  if (lines.isEmpty()) {
    showHint(tr("没有识别到文字"), kShortHintMs);
    animationTick();
    return;
  }
  m_textLayer.setLines(lines, font());
  m_textMode = true;
  m_revealing = true;
  m_animClock.restart();
  ensureAnimTimer();
  m_animTimer->start();
  showHint(tr("拖动选取文字 · %1 复制 · Esc 退出").arg(QStringLiteral("Ctrl+C")), kTextModeHintMs);
  update();
}

void PinWindow::animationTick()
{
  // Ending the reveal first lets the same tick stop the timer and paint the final state.
  if (m_revealing && m_animClock.elapsed() > m_textLayer.revealDurationMs()) m_revealing = false;
  if (!m_recognizing && !m_revealing && m_animTimer) m_animTimer->stop();
  repaintImageArea();
}

void PinWindow::exitTextMode()
{
  if (!m_textMode) return;
  m_textMode = false;
  m_selecting = false;
  m_revealing = false;
  m_textLayer.clear();
  unsetCursor();
  clearHint();
  update();
}

void PinWindow::selectAllText()
{
  if (!m_textMode) return;
  m_textLayer.selectAll();
  update();
}

void PinWindow::copySelectedText()
{
  if (!m_textMode) return;
  // Read before copying so that the hint can tell a partial copy from the whole text.
  const bool selection = m_textLayer.hasSelection();
  if (!copyTextToClipboard(m_textLayer.selectedText(true))) {
    showHint(tr("无法写入剪贴板，请再试一次"), kShortHintMs);
    return;
  }
  showHint(selection ? tr("已复制所选文字") : tr("已复制全部文字"), kShortHintMs);
}

}  // namespace dravik::ui
