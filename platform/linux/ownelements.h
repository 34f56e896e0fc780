#pragma once

#include "platform/elementdescription.h"

#include <QPoint>

#include <optional>

namespace dravik::platform {

// This program's own elements, read from its accessibility tree in-process. Over the bus the
// program would answer questions about itself on its GUI thread, late when that thread is busy
// with what the click started, and by then the clicked button may be gone; so each press on one
// of its windows is described while Qt delivers it, before the press has any effect.
namespace ownelements {

// Starts noting presses (on the GUI thread, or queued to it). Idempotent.
void startNotingPresses();

// The element under a physical point in this program's windows, read now; GUI thread only.
ElementDescription describeNow(const QPoint& physical);

// The element noted for a press at a physical point within the last few seconds. Waits up to
// `waitMs` for the press to be delivered when it is not noted yet; never waits on the GUI thread.
std::optional<ElementDescription> notedPressAt(const QPoint& physical, int waitMs);

// The English word of an accessibility role, the same words the bus's roles map to.
QString roleWordOf(int qaccessibleRole);

}  // namespace ownelements
}  // namespace dravik::platform
