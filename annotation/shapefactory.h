#pragma once

#include "annotation/baseshape.h"

#include <QJsonObject>

#include <memory>

namespace dravik {

// Builds the shape that one object of an annotation document describes: the class named by
// "type", its own keys, then the common keys. Never fails half-way; an object naming no stored
// kind gives an empty pointer. Numbers are kept within sane ranges on the way in.
std::unique_ptr<BaseShape> shapeFromJson(const QJsonObject& object);

}  // namespace dravik
