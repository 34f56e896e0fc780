#pragma once

#include <QList>
#include <QRectF>

namespace dravik::probes {

// The part of a screen picture to place on a welcome picture: `crop` grown to hold every rectangle
// of `whole` with some room around it, never beyond `screen`.
QRectF cropHolding(const QRectF& crop, const QList<QRectF>& whole, const QRectF& screen);

}  // namespace dravik::probes
