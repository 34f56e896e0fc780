#pragma once

#include <QColor>
#include <QRect>

#include <functional>

namespace dravik::realscroll {

// Whether the web browser the glide cases show their page in is installed.
bool browserAvailable();

// Shows the marked page in the browser at `geometry` and speaks the view program's protocol on
// stdin and stdout until stdin closes; non-zero where the browser did not show the page.
int runBrowserView(const QRect& geometry, const std::function<QColor(int)>& markColour);

}  // namespace dravik::realscroll
