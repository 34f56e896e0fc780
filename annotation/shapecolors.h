#pragma once

#include <QColor>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringView>

#include <optional>

namespace dravik {

// Colour of new annotations and of a shape whose document names none.
extern const QString defaultAnnotationColor;

// A fresh shape id: 7 characters from 0-9 and a-z.
QString generateShapeId();

// Reads "#RGB", "#RRGGBB" or "#AARRGGBB" (the "#" optional); anything else is opaque black.
QColor colorFromHex(const QString& text);

// Each channel moved the fraction f of the way to white; alpha kept.
QColor lightenColor(const QString& text, double f);

// The edge or background colour drawn around a filled area of the given colour.
QColor outlineColorFor(const QString& fill);

// Bounds of a point list; no value for an empty list.
std::optional<QRectF> pointsBounds(const QList<QPointF>& points);

// Parses a text made only of hexadecimal digits (no sign, no prefix, not empty).
bool parseHexDigits(QStringView digits, int* value);

}  // namespace dravik
