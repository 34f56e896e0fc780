#pragma once

// The background-style JSON: how a beautify background is stored inside other documents (the
// video project keeps one under its "bg" key). Kinds and positions are stored by name.

#include "core/editrecords.h"

#include <QJsonObject>

namespace dravik::edit {

QString backgroundTypeName(BackgroundType type);
QString backgroundPositionName(BackgroundPosition position);

QJsonObject backgroundToJson(const BackgroundSettings& settings);
// Reads what it can: a missing or malformed member keeps its default, so a damaged project
// still opens with a usable background.
BackgroundSettings backgroundFromJson(const QJsonObject& object);

}  // namespace dravik::edit
