#pragma once

namespace dravik::ui {

// Drops the fonts this thread has opened and the glyphs drawn from them. A window that closes
// leaves its fonts cached for the rest of the session (about a megabyte after the editor and
// the history window); windows still open load what they draw again on their next paint.
void dropTextCaches();

}  // namespace dravik::ui
