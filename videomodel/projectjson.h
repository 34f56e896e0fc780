#pragma once

// The JSON form of an edit project. Reading never fails: a missing key or a value of another
// type gives the field's default, malformed list elements are dropped, unknown keys are ignored.

#include "videomodel/videoproject.h"

#include <QJsonObject>

namespace dravik::edit {

QJsonObject projectToJson(const VideoProject& project);
VideoProject projectFromJson(const QJsonObject& object);

QJsonObject cameraToJson(const video::CameraEffects& camera);
video::CameraEffects cameraFromJson(const QJsonObject& object);

QJsonObject audioTrackToJson(const AudioTrack& track);
AudioTrack audioTrackFromJson(const QJsonObject& object);

QJsonObject cursorToJson(const video::CursorEffects& cursor);
video::CursorEffects cursorFromJson(const QJsonObject& object);

QJsonObject keysToJson(const video::KeyEffects& keys);
video::KeyEffects keysFromJson(const QJsonObject& object);

QJsonObject zoomToJson(const ZoomSettings& zoom);
ZoomSettings zoomFromJson(const QJsonObject& object);

}  // namespace dravik::edit
