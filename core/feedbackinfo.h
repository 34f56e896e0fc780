#pragma once

#include <QJsonObject>
#include <QString>

namespace dravik {

// The description of the running client that goes with a feedback report: "app_version",
// "platform", "os", "arch" and "lang".
QJsonObject feedbackClientInfo();
// "Dravik <version> · <os> · <arch> · <lang>" from such an object.
QString feedbackTitle(const QJsonObject& info);

}  // namespace dravik
