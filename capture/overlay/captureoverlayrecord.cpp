// Choosing a recording region in the overlay: the recording panel, its size text, full screen
// and the start of a recording.

#include "capture/overlay/captureoverlay.h"

#include "record/recordpanel.h"

#include <algorithm>
#include <cmath>

namespace dravik::ui {

// Does nothing while a region is already being chosen or while the toolbars are hidden. Open text
// is committed before the editor's selection is cleared, so typing in progress is kept.
void CaptureOverlay::beginRecordSelection()
{
  if (m_recordSelecting || m_toolbarsHidden) return;
  commitInlineText();
  leaveOcrMode();
  m_editor.setTool(ToolNone);
  m_editor.clearSelection();
  syncToolbars();
  m_recordSelecting = true;
  m_recordFullscreen = false;
  m_recordPanel->setFullscreen(false);
  setCursorShape(Qt::CrossCursor);
  layoutPanels();
  emit recordSelectionStarted();
}

void CaptureOverlay::setRecordPrefs(const record::RecordPrefs& prefs)
{
  m_recordPanel->setPrefs(prefs);
}

void CaptureOverlay::setMicAvailable(bool available)
{
  m_recordPanel->setMicAvailable(available);
}

void CaptureOverlay::setCameraAvailable(bool available)
{
  m_recordPanel->setCameraAvailable(available);
}

void CaptureOverlay::setSoundAvailability(bool soundServer, bool systemSound)
{
  m_recordPanel->setSoundAvailability(soundServer, systemSound);
}

void CaptureOverlay::placeRecordPanel()
{
  // A side of 10 or less counts as no selection, and the panel is centred on the overlay instead.
  const bool usable = m_selection.width() > 10 && m_selection.height() > 10;
  const QPointF anchor = usable ? m_selection.center() : QPointF(width() / 2.0, height() / 2.0);
  // The clamp works on a 280 by 273 body with an 8 unit margin: a centre at x = 100 gives -40,
  // which becomes 8. The inner max keeps the upper bound from falling below 8 on a small overlay,
  // which std::clamp requires.
  const double x = std::clamp(anchor.x() - 140, 8.0, std::max(8.0, width() - 280.0 - 8));
  const double y = std::clamp(anchor.y() - 136.5, 8.0, std::max(8.0, height() - 273.0 - 8));
  // If the widget is larger than that body, the excess is split evenly so the body stays centred.
  m_recordPanel->move(int(x - (m_recordPanel->width() - 280) / 2.0),
                      int(y - (m_recordPanel->height() - 273) / 2.0));
  updateRecordSizeText();
  m_recordPanel->show();
  m_recordPanel->raise();
}

void CaptureOverlay::updateRecordSizeText()
{
  const bool usable = m_selection.width() > 10 && m_selection.height() > 10;
  const QSizeF size = usable ? m_selection.size() : QSizeF(width(), height());
  // Sizes are shown in image pixels: 800 by 600 at a ratio of 1.5 reads 1200 × 900.
  const double r = imageDpr();
  m_recordPanel->setSizeText(QStringLiteral("%1 × %2")
                                 .arg(std::lround(size.width() * r))
                                 .arg(std::lround(size.height() * r)));
}

void CaptureOverlay::leaveRecordSelection()
{
  if (!m_recordSelecting) return;
  // The flags are cleared first, so the toolbars and panels are laid out with region choosing
  // already off.
  m_recordSelecting = false;
  m_recordFullscreen = false;
  m_recordPanel->setFullscreen(false);
  m_recordPanel->hide();
  syncToolbars();
  layoutPanels();
  update();
}

void CaptureOverlay::toggleRecordFullscreen()
{
  if (m_recordFullscreen) {
    m_recordFullscreen = false;
    // Restores the region stored on entry; if that was empty, the current selection stays.
    if (!m_savedSelection.isEmpty()) selectRegion(m_savedSelection);
  } else {
    m_savedSelection = m_selection;
    m_recordFullscreen = true;
    selectRegion(overlayRect());
  }
  m_recordPanel->setFullscreen(m_recordFullscreen);
  layoutPanels();
}

void CaptureOverlay::startRecording(record::RecordKind kind, record::RecordMode mode)
{
  record::RecordRequest request;
  request.screen = m_display.id;
  request.kind = kind;
  request.mode = mode;
  request.prefs = m_recordPanel->prefs();
  // Uses the same limit of 10 as the size text, so a tiny selection requests the whole display.
  request.region = (m_selection.width() > 10 && m_selection.height() > 10) ? globalSelectionRect()
                                                                           : m_display.geometry;
  emit recordRequested(request);
}

// ---- smart erase ----

}  // namespace dravik::ui
