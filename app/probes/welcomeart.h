#pragma once

#include "core/settingsconfig.h"

#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>

#include <functional>
#include <memory>

namespace dravik::platform {
class IVideoReader;
}

namespace dravik::probes {

// The part of a screen picture to place on a welcome picture: `crop` grown to hold every rectangle
// of `whole` with some room around it, never beyond `screen`.
QRectF cropHolding(const QRectF& crop, const QList<QRectF>& whole, const QRectF& screen);

// The video editor's welcome picture; `readers`, when given, decode the demo recording instead
// of the platform. Null when the recording cannot be made or shown.
QImage artVideoEditor(
    const SettingsConfig& settings,
    const std::function<std::unique_ptr<platform::IVideoReader>(const QString&)>& readers = {});

}  // namespace dravik::probes
