#pragma once

#include <QJsonObject>
#include <QList>
#include <QPointF>

namespace dravik {

// Limits applied when a stored document is read, so that a damaged or hostile document cannot
// make painting run for ever or overflow an integer conversion. Every undo step writes and
// re-reads the document, so these sit far beyond anything the editor itself produces (sizes
// grow with the editor's scale, up to 8x when a view is zoomed out); a tighter limit would
// change the user's shapes on undo and redo.
constexpr double kMaxCoordinate = 1.0e7;
constexpr double kMaxLength = 1.0e6;
constexpr double kMaxFontSize = 1.0e5;
constexpr double kMaxIntensity = 1000.0;
constexpr double kMaxZoom = 1000.0;
constexpr int kMaxSequenceNumber = 99999;
// Far beyond what a hand draws (a stroke of minutes at a fast mouse's rate), yet a stored record
// cannot make one repaint take seconds.
constexpr int kMaxStrokePoints = 100000;
// A document holds at most this many shapes and watermarks (each watermark tiles the whole
// image); more come only from a damaged or hostile record and are dropped on reading.
constexpr int kMaxShapes = 10000;
constexpr int kMaxWatermarks = 4;

// The number under key, or the default when the key is missing or not a number.
double jsonDouble(const QJsonObject& object, const char* key, double defaultValue);
// As jsonDouble with default 0, but 0 gives the fallback.
double jsonDoubleNonZero(const QJsonObject& object, const char* key, double fallback);
// A coordinate: missing gives 0; kept within +-kMaxCoordinate.
double jsonCoordinate(const QJsonObject& object, const char* key);
// A boolean, or the fallback when missing or not a JSON boolean.
bool jsonBool(const QJsonObject& object, const char* key, bool fallback);
QString jsonString(const QJsonObject& object, const char* key);

double boundedCoordinate(double v);
double boundedLength(double v);
double boundedFontSize(double v);

// Appends the points of the object's "points" array (at most kMaxStrokePoints).
void readPoints(const QJsonObject& object, QList<QPointF>& points);
void writePoints(QJsonObject& object, const QList<QPointF>& points);

}  // namespace dravik
