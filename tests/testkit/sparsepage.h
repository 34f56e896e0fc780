#pragma once

// The sparse page scrolling capture is tried on in a text view: numbered lines 20 px apart in
// groups of four, each group followed by 300 to 600 blank pixels.

#include <QString>
#include <QStringList>

namespace dravik::testkit {

// The page's text; `lines`, where given, gets the number of numbered lines.
inline QString sparseDocument(int* lines = nullptr)
{
  QStringList text;
  int n = 0;
  for (int group = 0; group < 12; ++group) {
    for (int i = 0; i < 4; ++i, ++n)
      text << QStringLiteral("    %1 sparse line %2")
                  .arg(n, 4, 10, QLatin1Char('0'))
                  .arg(n * 31 % 97);
    for (int b = 0; b < 15 + group * 7 % 16; ++b) text << QString();
  }
  if (lines) *lines = n;
  return text.join(QLatin1Char('\n'));
}

}  // namespace dravik::testkit
