/*
 * Rebuilds a shape from its stored JSON object in two stages. shapeFromJson turns the type name
 * into a ToolType, makeShape creates the matching class and fills the fields that belong to it,
 * and readJsonBase then adds the common ones. The readers from shapejson replace missing or
 * wrongly typed values with defaults, so an incomplete object still gives a usable shape. A type
 * without a case ends as a null pointer, which callers must check.
 */
#include "annotation/shapefactory.h"

#include "annotation/arrowshape.h"
#include "annotation/circleshape.h"
#include "annotation/lineshape.h"
#include "annotation/magnifiershape.h"
#include "annotation/markerrectshape.h"
#include "annotation/mosaicpathshape.h"
#include "annotation/mosaicshape.h"
#include "annotation/pathshape.h"
#include "annotation/rectshape.h"
#include "annotation/sequenceshape.h"
#include "annotation/shapejson.h"
#include "annotation/smarteraseshape.h"
#include "annotation/spotlightshape.h"
#include "annotation/textshape.h"
#include "annotation/watermarkshape.h"

#include <QDateTime>

#include <algorithm>
#include <cmath>

namespace dravik {
namespace {

constexpr double kMaxStampMs = 8.0e15;  // well inside the range QDateTime can show

// A stored 0 counts as missing and gives 15. The sign survives: the clamp limits the magnitude on
// both sides.
double intensity(const QJsonObject& o)
{
  return std::clamp(jsonDoubleNonZero(o, "mosaicIntensity", 15), -kMaxIntensity, kMaxIntensity);
}

MosaicMode mosaicMode(const QJsonObject& o)
{
  return mosaicModeFromName(jsonString(o, "mosaicMode"), MosaicPixelate);
}

// A box stored with a negative width or height spans back from its corner; painting, hit tests
// and the mosaic all expect it normalised, as a drawn box is.
template <typename Box>
void readBox(Box& box, const QJsonObject& o)
{
  // The width is added to x to make a second drag point: x 50 with w -20 passes 50 and 30, which
  // SmartEraseShape::setDragPoints turns into x 30, w 20. Missing keys read as 0 and give an empty
  // box at the origin.
  const double x = jsonCoordinate(o, "x");
  const double y = jsonCoordinate(o, "y");
  box.setDragPoints(x, y, x + jsonCoordinate(o, "w"), y + jsonCoordinate(o, "h"));
}

// Fills only the fields of the concrete class. The common fields keep their constructor values
// until the caller runs readJsonBase, so the result is not complete on its own.
std::unique_ptr<BaseShape> makeShape(ToolType type, const QJsonObject& o)
{
  switch (type) {
    case ToolRect: {
      auto s = std::make_unique<RectShape>();
      readBox(*s, o);
      return s;
    }
    case ToolCircle: {
      auto s = std::make_unique<CircleShape>();
      s->startX = jsonCoordinate(o, "startX");
      s->startY = jsonCoordinate(o, "startY");
      s->endX = jsonCoordinate(o, "endX");
      s->endY = jsonCoordinate(o, "endY");
      return s;
    }
    case ToolLine: {
      auto s = std::make_unique<LineShape>();
      s->x1 = jsonCoordinate(o, "x1");
      s->y1 = jsonCoordinate(o, "y1");
      s->x2 = jsonCoordinate(o, "x2");
      s->y2 = jsonCoordinate(o, "y2");
      return s;
    }
    case ToolArrow: {
      auto s = std::make_unique<ArrowShape>();
      s->startX = jsonCoordinate(o, "startX");
      s->startY = jsonCoordinate(o, "startY");
      s->endX = jsonCoordinate(o, "endX");
      s->endY = jsonCoordinate(o, "endY");
      s->ctrlOffX = jsonCoordinate(o, "ctrlOffX");
      s->ctrlOffY = jsonCoordinate(o, "ctrlOffY");
      return s;
    }
    case ToolPen:
    case ToolMarker: {
      // Two classes share the marker type, and the markerRect flag decides which one is rebuilt.
      // The flag has no effect on a pen stroke.
      if (type == ToolMarker && jsonBool(o, "markerRect", false)) {
        auto s = std::make_unique<MarkerRectShape>();
        readBox(*s, o);
        return s;
      }
      // One class serves pen and marker, so the type has to be passed on to keep them apart.
      auto s = std::make_unique<PathShape>(type);
      readPoints(o, s->points);
      return s;
    }
    case ToolSequence: {
      auto s = std::make_unique<SequenceShape>();
      s->cx = jsonCoordinate(o, "cx");
      s->cy = jsonCoordinate(o, "cy");
      s->ex = jsonCoordinate(o, "ex");
      s->ey = jsonCoordinate(o, "ey");
      s->hasArrow = jsonBool(o, "hasArrow", false);
      s->textOffX = jsonCoordinate(o, "textOffX");
      s->textOffY = jsonCoordinate(o, "textOffY");
      // The fraction is dropped and the range limited before the cast, because converting a double
      // outside the int range is undefined. 3.9 becomes 3 and 2e9 becomes 99999.
      const double n = std::trunc(jsonDoubleNonZero(o, "seqNumber", 1));
      s->seqNumber =
          static_cast<int>(std::clamp<double>(n, -kMaxSequenceNumber, kMaxSequenceNumber));
      s->numberType = numberTypeFromName(jsonString(o, "numberType"), NumberArabic);
      s->seqText = jsonString(o, "seqText");
      // Missing or 0 gives 28, while a negative size is raised to 1 by boundedFontSize.
      s->fontSize = boundedFontSize(jsonDoubleNonZero(o, "fontSize", 28));
      return s;
    }
    case ToolMosaic: {
      auto s = std::make_unique<MosaicShape>();
      readBox(*s, o);
      s->mosaicMode = mosaicMode(o);
      s->mosaicIntensity = intensity(o);
      return s;
    }
    case ToolMosaicPen: {
      auto s = std::make_unique<MosaicPathShape>();
      readPoints(o, s->points);
      s->mosaicMode = mosaicMode(o);
      s->mosaicIntensity = intensity(o);
      return s;
    }
    case ToolSmartErase: {
      auto s = std::make_unique<SmartEraseShape>();
      readBox(*s, o);
      // Only the box and the solver name are restored; the erased pixels are not part of the
      // document and come from the eraser at paint time.
      s->eraseSolver = eraseSolverFromName(jsonString(o, "eraseSolver"), EraseAuto);
      return s;
    }
    case ToolSpotlight: {
      auto s = std::make_unique<SpotlightShape>();
      readBox(*s, o);
      s->isRound = jsonBool(o, "isRound", false);
      // Read with jsonDouble, so a stored 0 stays 0 and only a missing or unusable value becomes
      // 0.6. No range is applied here.
      s->dim = jsonDouble(o, "dim", 0.6);
      return s;
    }
    case ToolWatermark: {
      auto s = std::make_unique<WatermarkShape>();
      s->text = jsonString(o, "text");
      s->mode = jsonString(o, "mode");
      // A missing, empty or non-string mode all arrive as an empty string, so this one test covers
      // them.
      if (s->mode.isEmpty()) s->mode = QStringLiteral("tile");
      s->fontSize = boundedFontSize(jsonDoubleNonZero(o, "fontSize", 20));
      s->fontFamily = jsonString(o, "fontFamily");
      // Without a stored stamp the watermark takes the time of reading, so reading the same object
      // twice can give different stamps.
      const double stamp =
          jsonDouble(o, "stamp", static_cast<double>(QDateTime::currentMSecsSinceEpoch()));
      // Clamped before the cast so that the value fits qint64. Whole numbers up to this limit are
      // also exact in a double, so no millisecond is lost.
      s->stamp = static_cast<qint64>(std::clamp(std::trunc(stamp), -kMaxStampMs, kMaxStampMs));
      return s;
    }
    case ToolMagnifier: {
      auto s = std::make_unique<MagnifierShape>();
      s->ax = jsonCoordinate(o, "ax");
      s->ay = jsonCoordinate(o, "ay");
      s->bx = jsonCoordinate(o, "bx");
      s->by = jsonCoordinate(o, "by");
      // A magnifier is round unless the document says otherwise, the reverse of the spotlight's
      // default.
      s->isRound = jsonBool(o, "isRound", true);
      // Zoom 0 becomes 2; other values keep their sign within the limit.
      s->zoom = std::clamp(jsonDoubleNonZero(o, "zoom", 2), -kMaxZoom, kMaxZoom);
      s->offX = jsonCoordinate(o, "offX");
      s->offY = jsonCoordinate(o, "offY");
      s->hasOffset = jsonBool(o, "hasOffset", false);
      s->dash = boundedLength(jsonDoubleNonZero(o, "dash", 7));
      return s;
    }
    case ToolText: {
      auto s = std::make_unique<TextShape>();
      const double x = jsonCoordinate(o, "x");
      const double y = jsonCoordinate(o, "y");
      // These stay signed for now, since the sign tells on which side of the corner the box lies.
      // With x 100 and w -40 the box becomes x 60, w 40. Missing or 0 gives 20 by 30.
      const double w = boundedCoordinate(jsonDoubleNonZero(o, "w", 20));
      const double h = boundedCoordinate(jsonDoubleNonZero(o, "h", 30));
      // A box stored reversed keeps its place; the layout then grows it to fit the text.
      s->x = std::min(x, x + w);
      s->y = std::min(y, y + h);
      s->w = std::abs(w);
      s->h = std::abs(h);
      s->text = jsonString(o, "text");
      s->fontSize = boundedFontSize(jsonDoubleNonZero(o, "fontSize", 28));
      s->rotation = jsonDouble(o, "rotation", 0);
      s->textStyle = textStyleFromName(jsonString(o, "textStyle"), TextStandard);
      s->fontFamily = jsonString(o, "fontFamily");
      s->padX = boundedLength(jsonDoubleNonZero(o, "padX", 12));
      s->padY = boundedLength(jsonDoubleNonZero(o, "padY", 8));
      // Must stay last, because the layout depends on the text and its settings read above. A box
      // stored the right way round keeps its stored size.
      if (w < 0 || h < 0) s->relayout();
      return s;
    }
    default:
      // Tools that leave no stored shape end here.
      return nullptr;
  }
}

}  // namespace

std::unique_ptr<BaseShape> shapeFromJson(const QJsonObject& object)
{
  // A missing or non-string type is looked up as an empty string.
  const ToolType type = toolTypeFromName(object.value(QStringLiteral("type")).toString());
  std::unique_ptr<BaseShape> shape = makeShape(type, object);
  if (shape) shape->readJsonBase(object);
  return shape;
}

}  // namespace dravik
