#pragma once

#include <QMutex>

namespace dravik {

// Serialises every change of a history library in the process: each store call that changes the
// library (a load, a change and a save) runs while this is held. Plain reads do not take it.
QMutex& historyMutex();

namespace ui {
using dravik::historyMutex;
}  // namespace ui

}  // namespace dravik
