#pragma once

#include <QString>

namespace dravik::platform {

// Called before the GUI application exists, which aborts the process (with a core dump and a
// hint to reinstall) when it cannot reach the window system. Returns why the program's windows
// cannot be shown here, in words for the person who started it, or an empty string when the
// window system answers. Platforms other than the desktop's (offscreen, for probes and tests)
// need nothing and pass.
QString displayProblem(int argc, char* argv[]);

}  // namespace dravik::platform
