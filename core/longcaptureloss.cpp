#include "core/longcaptureloss.h"

#include <QCoreApplication>

namespace dravik {

QString longCaptureLossTitle(const LongCaptureLoss& loss)
{
  if (!loss.incomplete) return QString();
  return QCoreApplication::translate("LongCaptureLoss", "长截图可能不完整");
}

QString longCaptureLossText(const LongCaptureLoss& loss)
{
  if (!loss.incomplete) return QString();
  // A band shows where rows are missing; without one the rows were placed by a guess, and
  // some may be missing or shown twice anywhere.
  if (loss.gapBands > 0)
    return QCoreApplication::translate(
        "LongCaptureLoss", "有些行未能拼接，在图中灰色条带处缺失。请放慢滚动，重新截图。");
  return QCoreApplication::translate("LongCaptureLoss",
                                     "有些行位置不确定，可能缺失或重复。请放慢滚动，重新截图。");
}

}  // namespace dravik
