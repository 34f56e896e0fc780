/*
 * Joins the texts in list order; without lines the result is an empty string.
 */
#include "ocr/ocrresult.h"

#include <QStringList>

namespace dravik::ocr {

QString OcrResult::fullText() const
{
  QStringList texts;
  texts.reserve(lines.size());
  for (const OcrLine& line : lines)
    texts.append(line.text);
  return texts.join(QLatin1Char('\n'));
}

}  // namespace dravik::ocr
