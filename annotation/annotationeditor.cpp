/*
 * Keeps the current drawing options of an annotation editor and applies them to the shapes in
 * m_shapes. A typical setter stores its value, passes it on to the selected shape if that is of a
 * fitting type, and pushes an undo snapshot when the shape changed; the preview variants push
 * none. The watermark is built from the options by refreshWatermark, and sequence badges are
 * numbered per number type, with counters derived from the badges present. adoptShapeOptions goes
 * the other way and loads the options from a shape.
 */
#include "annotation/annotationeditor.h"

#include "annotation/arrowshape.h"
#include "annotation/magnifiershape.h"
#include "annotation/markerrectshape.h"
#include "annotation/mosaicpathshape.h"
#include "annotation/mosaicshape.h"
#include "annotation/sequenceshape.h"
#include "annotation/shapecolors.h"
#include "annotation/smarteraseshape.h"
#include "annotation/spotlightshape.h"
#include "annotation/textshape.h"
#include "annotation/watermarkshape.h"

#include <QDateTime>

#include <algorithm>
#include <cmath>

namespace dravik {

AnnotationEditor::AnnotationEditor()
    : m_undoStack{QStringLiteral("[]")},
      m_color(defaultAnnotationColor),
      m_watermarkMode(QStringLiteral("tile"))
{
}

AnnotationEditor::~AnnotationEditor() = default;

bool AnnotationEditor::hasSmartErase() const
{
  return std::any_of(m_shapes.begin(), m_shapes.end(),
                     [](const auto& s) { return s->type == ToolSmartErase; });
}

void AnnotationEditor::setTool(ToolType tool)
{
  // Leaving the watermark tool records in one undo step what was changed there without a snapshot.
  if (m_tool == ToolWatermark && tool != ToolWatermark) pushSnapshot();
  m_tool = tool;
  m_hoveredShape = nullptr;
  if (m_pickedShape && m_pickedShape->type != tool) m_pickedShape = nullptr;
  // The options are read from the watermark in the drawing, so that the next refreshWatermark does
  // not overwrite it with stale ones.
  if (tool == ToolWatermark) syncWatermarkSettings();
}

void AnnotationEditor::setScale(double scale)
{
  // Zero, negative, infinite and NaN scales count as 1. The base values stay unscaled, so a base
  // thickness of 4 at scale 1.5 gives 6, and going back to 1 gives 4 again without drift. Shapes
  // already drawn are not touched.
  m_scale = (scale > 0 && std::isfinite(scale)) ? scale : 1.0;
  m_thickness = m_baseThickness * m_scale;
  m_fontSize = m_baseFontSize * m_scale;
}

void AnnotationEditor::setPickSlop(double v)
{
  m_pickSlop = std::max(0.0, v);
}

void AnnotationEditor::setColor(const QString& color)
{
  m_color = color;
  if (m_selectedShape && m_selectedShape->color != color) {
    m_selectedShape->color = color;
    pushSnapshot();
  }
  if (m_tool == ToolWatermark) refreshWatermark(true);
}

void AnnotationEditor::previewColor(const QString& color)
{
  m_color = color;
  if (m_selectedShape) m_selectedShape->color = color;
  if (m_tool == ToolWatermark) refreshWatermark(false);
}

void AnnotationEditor::setThickness(double t)
{
  m_baseThickness = t;
  m_thickness = t * m_scale;
  if (m_selectedShape && m_selectedShape->thickness != m_thickness) {
    m_selectedShape->thickness = m_thickness;
    pushSnapshot();
  }
}

void AnnotationEditor::previewThickness(double t)
{
  m_baseThickness = t;
  m_thickness = t * m_scale;
  if (m_selectedShape) m_selectedShape->thickness = m_thickness;
}

void AnnotationEditor::setFontSize(double s)
{
  auto sizeOfSelected = [this]() -> double {
    if (const auto* text = dynamic_cast<const TextShape*>(m_selectedShape)) return text->fontSize;
    if (const auto* badge = dynamic_cast<const SequenceShape*>(m_selectedShape))
      return badge->fontSize;
    return 0;
  };
  // The sizes before and after tell whether a shape changed. Without a selected text or badge both
  // are 0, and no snapshot is taken.
  const double before = sizeOfSelected();
  previewFontSize(s);
  if (sizeOfSelected() != before) pushSnapshot();
}

void AnnotationEditor::previewFontSize(double s)
{
  m_baseFontSize = s;
  m_fontSize = s * m_scale;
  if (auto* text = dynamic_cast<TextShape*>(m_selectedShape)) {
    if (text->fontSize != m_fontSize) {
      text->fontSize = m_fontSize;
      text->relayout();
    }
  } else if (auto* badge = dynamic_cast<SequenceShape*>(m_selectedShape)) {
    if (badge->fontSize != m_fontSize) badge->fontSize = m_fontSize;
  }
}

void AnnotationEditor::setFontFamily(const QString& family)
{
  m_fontFamily = family;
  if (auto* text = dynamic_cast<TextShape*>(m_selectedShape)) {
    if (text->fontFamily != family) {
      text->fontFamily = family;
      pushSnapshot();
    }
  }
  if (m_tool == ToolWatermark) refreshWatermark(true);
}

void AnnotationEditor::setTextStyle(TextStyle style)
{
  m_textStyle = style;
  if (auto* text = dynamic_cast<TextShape*>(m_selectedShape)) {
    if (text->textStyle != style) {
      text->textStyle = style;
      pushSnapshot();
    }
  }
}

void AnnotationEditor::setArrowStyle(ArrowStyle style)
{
  m_arrowStyle = style;
  if (auto* arrow = dynamic_cast<ArrowShape*>(m_selectedShape)) {
    if (arrow->arrowStyle != style) {
      arrow->arrowStyle = style;
      pushSnapshot();
    }
  }
}

void AnnotationEditor::setSmartEraseWholeBox(bool on)
{
  m_smartEraseWholeBox = on;
  if (auto* erase = dynamic_cast<SmartEraseShape*>(m_selectedShape)) {
    const EraseSolver solver = on ? EraseWholeBox : EraseAuto;
    if (erase->eraseSolver != solver) {
      erase->eraseSolver = solver;
      pushSnapshot();
    }
  }
}

void AnnotationEditor::setMosaicMode(MosaicMode mode)
{
  m_mosaicMode = mode;
  // Blur and pixelation keep an intensity each, and the bar shows the one of the new mode: the
  // shape takes it with the mode, so that what is drawn is what the bar says.
  const double intensity = mode == MosaicBlur ? m_blurIntensity : m_mosaicIntensity;
  if (auto* box = dynamic_cast<MosaicShape*>(m_selectedShape)) {
    // A shape that already has this mode keeps its own intensity and causes no snapshot.
    // Otherwise, with the blur option at 8 and the pixelation option at 12, a switch to blur gives
    // the shape 8.
    if (box->mosaicMode != mode) {
      box->mosaicMode = mode;
      box->mosaicIntensity = intensity;
      pushSnapshot();
    }
  } else if (auto* brush = dynamic_cast<MosaicPathShape*>(m_selectedShape)) {
    if (brush->mosaicMode != mode) {
      brush->mosaicMode = mode;
      brush->mosaicIntensity = intensity;
      pushSnapshot();
    }
  }
}

// Sets the pixelation strength only: a selected shape in blur mode keeps its value, which
// setBlurIntensity governs.
void AnnotationEditor::setMosaicIntensity(double v)
{
  m_mosaicIntensity = v;
  if (auto* box = dynamic_cast<MosaicShape*>(m_selectedShape)) {
    if (box->mosaicMode == MosaicPixelate) box->mosaicIntensity = v;
  } else if (auto* brush = dynamic_cast<MosaicPathShape*>(m_selectedShape)) {
    if (brush->mosaicMode == MosaicPixelate) brush->mosaicIntensity = v;
  }
}

void AnnotationEditor::setBlurIntensity(double v)
{
  m_blurIntensity = v;
  if (auto* box = dynamic_cast<MosaicShape*>(m_selectedShape)) {
    if (box->mosaicMode == MosaicBlur) box->mosaicIntensity = v;
  } else if (auto* brush = dynamic_cast<MosaicPathShape*>(m_selectedShape)) {
    if (brush->mosaicMode == MosaicBlur) brush->mosaicIntensity = v;
  }
}

void AnnotationEditor::setSpotlightRound(bool on)
{
  m_spotlightRound = on;
  if (auto* s = dynamic_cast<SpotlightShape*>(m_selectedShape)) {
    if (s->isRound != on) {
      s->isRound = on;
      pushSnapshot();
    }
  }
}

void AnnotationEditor::setSpotlightDim(double dim)
{
  m_spotlightDim = dim;
  if (auto* s = dynamic_cast<SpotlightShape*>(m_selectedShape)) {
    if (s->dim != dim) {
      s->dim = dim;
      pushSnapshot();
    }
  }
}

void AnnotationEditor::setMagnifierRound(bool on)
{
  m_magnifierRound = on;
  if (auto* m = dynamic_cast<MagnifierShape*>(m_selectedShape)) {
    if (m->isRound != on) {
      m->isRound = on;
      pushSnapshot();
    }
  }
}

void AnnotationEditor::setMagnifierZoom(double zoom)
{
  m_magnifierZoom = zoom;
  if (auto* m = dynamic_cast<MagnifierShape*>(m_selectedShape)) {
    if (m->zoom != zoom) {
      m->zoom = zoom;
      pushSnapshot();
    }
  }
}

void AnnotationEditor::setMagnifierDash(double dash)
{
  m_magnifierDash = dash;
  if (auto* m = dynamic_cast<MagnifierShape*>(m_selectedShape)) {
    if (m->dash != dash) {
      m->dash = dash;
      pushSnapshot();
    }
  }
}

void AnnotationEditor::setWatermarkText(const QString& text, bool withSnapshot)
{
  m_watermarkText = text;
  refreshWatermark(withSnapshot);
}

void AnnotationEditor::setWatermarkMode(const QString& mode)
{
  m_watermarkMode = mode;
  refreshWatermark(true);
}

void AnnotationEditor::setWatermarkOpacity(double opacity, bool withSnapshot)
{
  m_watermarkOpacity = std::clamp(opacity, 0.05, 1.0);
  refreshWatermark(withSnapshot);
}

void AnnotationEditor::setWatermarkFontSize(double size, bool withSnapshot)
{
  // Kept in unscaled units; refreshWatermark multiplies by m_scale, so 24 at scale 1.5 becomes 36
  // in the shape.
  m_watermarkFontSize = std::clamp(size, 8.0, 200.0);
  refreshWatermark(withSnapshot);
}

WatermarkShape* AnnotationEditor::findWatermark() const
{
  for (const auto& s : m_shapes) {
    if (auto* w = dynamic_cast<WatermarkShape*>(s.get())) return w;
  }
  return nullptr;
}

// Brings the watermark in line with the options, creating it when there is none and reusing it
// otherwise, so repeated calls do not add a second. An empty text means no watermark: an existing
// one is removed, and with none there nothing happens, not even a snapshot.
void AnnotationEditor::refreshWatermark(bool withSnapshot)
{
  WatermarkShape* w = findWatermark();
  if (m_watermarkText.isEmpty()) {
    if (w) {
      forgetShape(w);
      takeAt(indexOf(w));
      if (withSnapshot) pushSnapshot();
    }
    return;
  }
  if (!w) {
    auto fresh = std::make_unique<WatermarkShape>();
    w = fresh.get();
    m_shapes.push_back(std::move(fresh));
  }
  // Compared before the text is overwritten below, so an existing watermark gets a new stamp only
  // with a new text and not with a change of colour, mode or size.
  if (w->text != m_watermarkText) w->stamp = QDateTime::currentMSecsSinceEpoch();
  w->text = m_watermarkText;
  w->mode = m_watermarkMode;
  w->opacity = m_watermarkOpacity;
  w->fontSize = m_watermarkFontSize * m_scale;
  w->fontFamily = m_fontFamily;
  w->color = m_color;
  w->selected = false;
  if (withSnapshot) pushSnapshot();
}

void AnnotationEditor::syncWatermarkSettings()
{
  const WatermarkShape* w = findWatermark();
  if (!w) return;
  m_watermarkText = w->text;
  m_watermarkMode = w->mode;
  m_watermarkOpacity = w->opacity;
  // Undoes the scaling of refreshWatermark: 36 at scale 1.5 gives 24 again. Colour and font family
  // are not read back.
  if (m_scale > 0) m_watermarkFontSize = w->fontSize / m_scale;
}

int AnnotationEditor::nextSequenceNumber(NumberType type) const
{
  return m_sequenceCounters.value(type, 1);
}

// The shape's own selected flag has to be set as well, so a badge held in m_selectedShape without
// it does not count.
SequenceShape* AnnotationEditor::selectedSequence() const
{
  auto* badge = dynamic_cast<SequenceShape*>(m_selectedShape);
  return badge && badge->selected ? badge : nullptr;
}

int AnnotationEditor::currentSequenceNumber() const
{
  if (const SequenceShape* badge = selectedSequence()) return badge->seqNumber;
  return nextSequenceNumber(m_numberType);
}

// With a selected badge, renumbers it and puts the higher badges of its type right behind it,
// without gaps. With badges 1, 2, 3 and 5, setting 2 to 4 turns 3 into 5 and 5 into 6, and the
// counter becomes 7; 1 stays. Returns whether anything changed and pushes no snapshot itself.
bool AnnotationEditor::setSequenceNumber(int n)
{
  n = std::clamp(n, 1, 999);
  SequenceShape* badge = selectedSequence();
  if (!badge) {
    if (nextSequenceNumber(m_numberType) == n) return false;
    // Without a selected badge only the counter moves, and it holds until recomputeCounters
    // derives the counters from the badges again.
    m_sequenceCounters[m_numberType] = n;
    return true;
  }
  const int old = badge->seqNumber;
  QList<SequenceShape*> later;
  for (const auto& s : m_shapes) {
    auto* other = dynamic_cast<SequenceShape*>(s.get());
    if (other && other != badge && other->numberType == badge->numberType &&
        other->seqNumber > old)
      later.append(other);
  }
  // Stable, so badges that share a number keep their order in m_shapes and get separate numbers.
  std::stable_sort(later.begin(), later.end(), [](const SequenceShape* a, const SequenceShape* b) {
    return a->seqNumber < b->seqNumber;
  });
  bool changed = old != n;
  badge->seqNumber = n;
  int next = n;
  for (SequenceShape* other : later) {
    ++next;
    if (other->seqNumber != next) {
      other->seqNumber = next;
      changed = true;
    }
  }
  if (changed) recomputeCounters();
  return changed;
}

int AnnotationEditor::maxSequenceNumber(NumberType type) const
{
  int best = 0;
  bool any = false;
  for (const auto& s : m_shapes) {
    const auto* badge = dynamic_cast<const SequenceShape*>(s.get());
    if (badge && badge->numberType == type) {
      best = any ? std::max(best, badge->seqNumber) : badge->seqNumber;
      any = true;
    }
  }
  return any ? best : 0;
}

// Sets each type's counter to one above its highest badge, or to 1 without one. Gaps are not
// filled: 1 and 4 give 5. A counter set by hand through setSequenceNumber is overwritten. The loop
// needs the number types to be consecutive enum values.
void AnnotationEditor::recomputeCounters()
{
  for (int type = NumberArabic; type <= NumberRomanLower; ++type) {
    int best = 0;
    bool any = false;
    for (const auto& s : m_shapes) {
      const auto* badge = dynamic_cast<const SequenceShape*>(s.get());
      if (badge && badge->numberType == type) {
        best = any ? std::max(best, badge->seqNumber) : badge->seqNumber;
        any = true;
      }
    }
    m_sequenceCounters[type] = any ? best + 1 : 1;
  }
}

// Closes the gap a badge leaves: when 2 goes from 1, 2, 3 and 4, the last two become 2 and 3 and
// the next number is 4. Badges of other types stay. The removed badge is still read in the loop,
// so it has to be alive, but it must be out of m_shapes already, or recomputeCounters counts it.
void AnnotationEditor::renumberAfterRemoval(const SequenceShape& removed)
{
  for (const auto& s : m_shapes) {
    auto* badge = dynamic_cast<SequenceShape*>(s.get());
    if (badge && badge != &removed && badge->numberType == removed.numberType &&
        badge->seqNumber > removed.seqNumber)
      badge->seqNumber -= 1;
  }
  m_changed = true;
  recomputeCounters();
}

void AnnotationEditor::adoptShapeOptions(const BaseShape& s)
{
  m_color = s.color;
  // For these three types the thickness option stays as it was. For others the base value is
  // divided back by the scale that setThickness multiplies by: 6 at scale 1.5 gives 4.
  if (s.type != ToolMosaic && s.type != ToolMosaicPen && s.type != ToolSpotlight) {
    m_thickness = s.thickness;
    if (m_scale > 0) m_baseThickness = s.thickness / m_scale;
  }
  if (const auto* arrow = dynamic_cast<const ArrowShape*>(&s)) {
    m_arrowStyle = arrow->arrowStyle;
  } else if (dynamic_cast<const MarkerRectShape*>(&s)) {
    m_markerMode = MarkerBox;
  } else if (s.type == ToolMarker) {
    m_markerMode = MarkerFreehand;
  } else if (const auto* box = dynamic_cast<const MosaicShape*>(&s)) {
    // The intensity goes to the option of the shape's own mode, and that of the other mode stays.
    m_mosaicMode = box->mosaicMode;
    (box->mosaicMode == MosaicBlur ? m_blurIntensity : m_mosaicIntensity) = box->mosaicIntensity;
  } else if (const auto* brush = dynamic_cast<const MosaicPathShape*>(&s)) {
    m_mosaicMode = brush->mosaicMode;
    (brush->mosaicMode == MosaicBlur ? m_blurIntensity : m_mosaicIntensity) =
        brush->mosaicIntensity;
  } else if (const auto* spot = dynamic_cast<const SpotlightShape*>(&s)) {
    m_spotlightRound = spot->isRound;
    m_spotlightDim = spot->dim;
  } else if (const auto* lens = dynamic_cast<const MagnifierShape*>(&s)) {
    m_magnifierRound = lens->isRound;
    m_magnifierZoom = lens->zoom;
    m_magnifierDash = lens->dash;
  } else if (const auto* text = dynamic_cast<const TextShape*>(&s)) {
    m_textStyle = text->textStyle;
  }
}

}  // namespace dravik
