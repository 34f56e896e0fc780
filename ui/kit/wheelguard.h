#pragma once

class QAbstractSlider;

namespace dravik::ui {

// Lets `slider` take the mouse wheel only while it holds a keyboard focus that the user gave it
// (a click or Tab). A wheel turned over a scrolling panel otherwise changes every slider that
// the panel carries under the pointer; unfocused, the wheel goes on to the panel. Kit sliders
// do this by themselves.
void takeWheelOnlyWhenFocused(QAbstractSlider* slider);

}  // namespace dravik::ui
