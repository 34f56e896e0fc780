/*
 * Runs the smart eraser outside the editor and reports numbers that explain its result. One entry
 * point erases two boxes on a painted page and saves input and output in one sheet; the other
 * takes a picture file or a fresh screen capture and one box. The second also calls the mask
 * builders directly, since it needs their intermediate values, and then runs the eraser on the
 * same box for the final picture. Buffers, masks and cut-outs there share the top left corner of
 * the working rectangle as their origin, while the box and the darkest point stay in picture
 * coordinates.
 */
#include "app/probes/probeconsole.h"
#include "app/probes/probeentries.h"
#include "app/probes/probesupport.h"
#include "core/eraserecords.h"
#include "imaging/eraseregion.h"
#include "imaging/regionmask.h"
#include "imaging/smarteraser.h"
#include "imaging/subjectmask.h"
#include "platform/factories.h"
#include "platform/iscreencapturer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QLinearGradient>
#include <QPainter>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>

namespace dravik::probes {

namespace {

// Paints the same page on each run: a white card on a gradient with dark and grey bars, a red
// button and a patch of noise. The erase boxes in renderSmartErasePreview() depend on these
// positions.
QImage erasePreviewPage()
{
  QImage page(560, 320, QImage::Format_ARGB32_Premultiplied);
  QPainter p(&page);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient gradient(0, 0, 0, 320);
  gradient.setColorAt(0, QColor(240, 242, 247));
  gradient.setColorAt(1, QColor(212, 219, 232));
  p.fillRect(page.rect(), gradient);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawRoundedRect(QRectF(24, 24, 512, 272), 12, 12);
  p.setBrush(QColor(48, 54, 68));
  for (int i = 0; i < 7; ++i) p.drawRoundedRect(QRectF(54 + 30 * i, 54, 22, 12), 3, 3);
  p.setBrush(QColor(122, 128, 142));
  for (int r = 0; r < 2; ++r)
    for (int j = 0; j < 22; ++j) p.drawRoundedRect(QRectF(54 + 21 * j, 104 + 22 * r, 14, 8), 2, 2);
  // The painter is closed because the noise below is written straight into the image. begin()
  // starts again with default settings, so the render hint and pen have to be set a second time.
  p.end();
  // The fixed start value makes the noise repeatable, so two runs can be compared pixel by pixel.
  quint32 state = 20261012u;
  for (int y = 190; y <= 261; ++y)
    for (int x = 330; x <= 499; ++x) {
      // The unsigned product is meant to wrap at 32 bits. The value is taken from the top byte,
      // since the low bits of such a generator repeat after few steps.
      state = state * 1664525u + 1013904223u;
      // Yields 120 to 179, so the smallest channel, g - 30, stays between 90 and 149 and needs no
      // clamping.
      const int g = int((state >> 24) % 60u) + 120;
      page.setPixelColor(x, y, QColor(g, g - 10, g - 30));
    }
  p.begin(&page);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(233, 62, 78));
  p.drawRoundedRect(QRectF(54, 186, 150, 46), 10, 10);
  p.setBrush(Qt::white);
  for (int i = 0; i < 4; ++i) p.drawRoundedRect(QRectF(84 + 26 * i, 202, 16, 12), 3, 3);
  return page;
}

int brightness(QRgb c)
{
  return (qRed(c) + qGreen(c) + qBlue(c)) / 3;
}

// Smallest and largest brightness over `box` shrunk by 4 on every side, read from an image of
// the working rectangle `work`; the darkest point in picture coordinates.
void brightnessRange(const QImage& image, const QRect& box, const QRect& work, int* min, int* max,
                     QPoint* darkest = nullptr)
{
  *min = 255;
  *max = 0;
  // A box of 8 px or less in either direction has nothing left after the shrinking. The loops then
  // do not run, min stays 255, max stays 0 and darkest keeps the caller's value.
  for (int y = box.top() + 4; y <= box.bottom() - 4; ++y)
    for (int x = box.left() + 4; x <= box.right() - 4; ++x) {
      // The image starts at the corner of the working rectangle, so its offset is taken off: with
      // work at (780,580), the point (804,604) is read at (24,24).
      const int b = brightness(image.pixel(x - work.x(), y - work.y()));
      if (b < *min) {
        *min = b;
        // The strict comparison keeps the first of several equally dark points, going row by row
        // from the top.
        if (darkest) *darkest = QPoint(x, y);
      }
      *max = std::max(*max, b);
    }
}

}  // namespace

// Erases two boxes of the painted page and stacks the page above the result. The brightness range
// printed for each box shows in numbers whether something was left behind.
int renderSmartErasePreview(const QStringList& args)
{
  const QString out = optionValue(args, QStringLiteral("--render-smart-erase-preview"));
  if (out.isEmpty()) return printUsage(QStringLiteral("--render-smart-erase-preview <out.png>"));
  const QImage page = erasePreviewPage();
  erase::SmartEraser eraser(page);
  // The first box surrounds the red button with 8 px on each side: the button starts at (54,186)
  // with 150x46, the box at (46,178) with 166x62. The second lies over the rows of grey bars, and
  // the noise patch is in neither.
  eraser.setRegions(QList<erase::EraseRegion>{{QRect(46, 178, 166, 62), erase::EraseSolver::Auto},
                                              {QRect(46, 96, 450, 60), erase::EraseSolver::Auto}});
  const QImage result = eraser.result().convertToFormat(QImage::Format_ARGB32);
  QTextStream& stream = probeOut();
  for (int i = 0; i < eraser.stats().size(); ++i) {
    const erase::RegionMaskStats& s = eraser.stats().at(i);
    // Statistics and regions are matched by index. value() gives an empty rectangle for a missing
    // entry, and the intersection keeps the pixel reads inside the picture.
    const QRect box = eraser.regions().value(i).rect & result.rect();
    int lo = 255;
    int hi = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
      for (int x = box.left(); x <= box.right(); ++x) {
        const int b = brightness(result.pixel(x, y));
        lo = std::min(lo, b);
        hi = std::max(hi, b);
      }
    // Both boxes lie on the white card, so a complete erase would print 255..255 and a low first
    // number points to a remainder.
    stream << QStringLiteral("框 %1: %2 掩膜 %3 px 前景 %4 px 环带色偏 %5 阈值 %6")
                  .arg(i)
                  .arg(s.wholeBox ? QStringLiteral("整块") : QStringLiteral("稀疏"))
                  .arg(s.maskPixels)
                  .arg(s.foregroundPixels)
                  .arg(s.ringSpread, 0, 'f', 2)
                  .arg(s.threshold)
           << QStringLiteral("  框内亮度 %1..%2（原图 255）").arg(lo).arg(hi) << '\n';
  }
  QImage sheet(560, 648, QImage::Format_ARGB32_Premultiplied);
  sheet.fill(QColor(40, 40, 40));
  {
    QPainter p(&sheet);
    p.drawImage(0, 0, page);
    // The page is 320 high, so starting at 328 leaves an 8 px strip between the two and fills the
    // 648 px sheet exactly.
    p.drawImage(0, 328, eraser.result());
  }
  return printSaved(sheet.save(out), out) ? 0 : 1;
}

// Erases one box and writes cut-outs from before and after, the mask and the subject mask. It
// returns 2 for unusable arguments, 3 when no picture could be had, 1 when the before, after or
// mask file could not be saved, and 0 otherwise.
int eraseImage(const QStringList& args)
{
  QTextStream& out = probeOut();
  const QString picturePath = optionValue(args, QStringLiteral("--erase-image"));
  const qsizetype at = args.indexOf(QStringLiteral("--erase-image"));
  // The rectangle and the prefix are found by position after the option. value() returns an empty
  // string past the end of the list, so a missing argument needs no length check.
  const QString rectText = args.value(at + 2);
  if (picturePath.isEmpty() || rectText.isEmpty()) {
    out << "用法: --erase-image <图片> <x,y,w,h> [输出前缀]   （在已有图片上擦）\n"
           "      --erase-image - <x,y,w,h> [输出前缀]        （现抓一张当前屏幕再擦）\n"
           "例：  --erase-image - 800,600,600,300 /tmp/diag\n"
           "      框外会自动扩出环带做一次智能擦除，导出 <前缀>-before/-after/-mask.png\n";
    out.flush();
    return 2;
  }
  const QStringList parts = rectText.split(QLatin1Char(','));
  if (parts.size() != 4) {
    out << "矩形格式错误，应为 x,y,w,h（物理像素）\n";
    out.flush();
    return 2;
  }
  const QRect box(parts.at(0).toInt(), parts.at(1).toInt(), parts.at(2).toInt(), parts.at(3).toInt());
  // No fixed name in the shared temporary folder: without a prefix the files go into a new
  // private folder, which is printed.
  QString prefix = args.value(at + 3);
  // The folder is created even when a prefix was given, and is then removed on return. Only when
  // it is really used is the automatic removal switched off, so that the files remain.
  QTemporaryDir defaultFolder(QDir::tempPath() + QStringLiteral("/dravik-erase-XXXXXX"));
  if (prefix.isEmpty()) {
    defaultFolder.setAutoRemove(false);
    prefix = defaultFolder.filePath(QStringLiteral("erase-image"));
    out << "输出前缀=" << prefix << '\n';
  }

  QImage picture;
  if (picturePath == QLatin1String("-")) {
    const auto capturer = platform::createScreenCapturer();
    if (capturer->permissionState() != 0) {
      out << "没有屏幕录制权限；或改用 --erase-image <图片> 的形式\n";
      out.flush();
      return 3;
    }
    const platform::CaptureResult result = grabDisplays(*capturer);
    if (!result.error.isEmpty() || result.displays.isEmpty()) {
      out << "抓屏失败\n";
      out.flush();
      return 3;
    }
    const platform::CapturedDisplay* primary = primaryDisplay(result);
    // Falls back to the first display when there is no primary one or its image is null; the check
    // below catches the case where that image is null as well.
    picture = primary && !primary->image.isNull() ? primary->image : result.displays.first().image;
    if (picture.isNull()) {
      out << "抓屏结果为空\n";
      out.flush();
      return 3;
    }
    out << "已抓取当前屏幕 " << picture.width() << 'x' << picture.height() << "（DPR "
        << picture.devicePixelRatio() << "）\n";
  } else {
    picture = QImage(picturePath);
    if (picture.isNull()) {
      out << "无法读取 " << picturePath << "（路径按当前工作目录解析）。想直接在当前屏幕上试，把图片路径换成 -，例如：\n"
          << "        --erase-image - 800,600,600,300 /tmp/diag\n";
      out.flush();
      return 3;
    }
  }

  // The search area around the box is cut to the picture. From here on, buffer and mask positions
  // are relative to its corner, and localBox is the same box in that system.
  const QRect work = erase::searchRect(box) & picture.rect();
  const QRect localBox = box.translated(-work.topLeft());
  const erase::PixelBuffer buffer =
      erase::toPixelBuffer(picture.convertToFormat(QImage::Format_ARGB32), work);
  erase::RegionMaskStats maskStats;
  erase::PixelBuffer predicted;
  // Builds the mask by a direct call, separate from the eraser below, to get hold of the
  // statistics and the predicted background. With an empty working rectangle the mask stays empty
  // and the statistics keep their initial values.
  const erase::Mask mask = work.isEmpty() ? erase::Mask()
                                          : erase::buildRegionMask(buffer, localBox, &maskStats,
                                                                   nullptr, &predicted);
  out << QStringLiteral("图 %1x%2  框 %3,%4 %5x%6  工作矩形 %7,%8 %9x%10")
             .arg(picture.width())
             .arg(picture.height())
             .arg(box.x())
             .arg(box.y())
             .arg(box.width())
             .arg(box.height())
             .arg(work.x())
             .arg(work.y())
             .arg(work.width())
             .arg(work.height())
      << '\n';
  out << QStringLiteral("掩膜：%1（%2 px，前景 %3 px）  环带色偏 %4  阈值 %5")
             .arg(maskStats.wholeBox ? QStringLiteral("整块") : QStringLiteral("稀疏"))
             .arg(maskStats.maskPixels)
             .arg(maskStats.foregroundPixels)
             .arg(maskStats.ringSpread, 0, 'f', 2)
             .arg(maskStats.threshold)
      << '\n';
  out << "行诊断 y: 掩膜像素数 / 漏检的最大色差（阈值 " << maskStats.threshold << "）\n";
  // Samples each fourth row of the box but scans the full width of the working rectangle. Per row
  // it counts the masked pixels and finds the largest distance to the predicted background among
  // those not masked.
  for (int offset = 0; offset < box.height(); offset += 4) {
    const int y = box.top() + offset;
    if (y < work.top() || y > work.bottom() || mask.isEmpty()) continue;
    int count = 0;
    int missed = 0;
    for (int x = work.left(); x <= work.right(); ++x) {
      const int lx = x - work.x();
      const int ly = y - work.y();
      if (mask.at(lx, ly)) {
        ++count;
      } else if (!predicted.isEmpty()) {
        missed = std::max(missed, erase::colorDistance(buffer.pixel(lx, ly), predicted.pixel(lx, ly)));
      }
    }
    // Leaves out rows without news: a row is printed if it has masked pixels, or if an unmasked
    // pixel differs from the prediction by more than the threshold, a sign that the mask missed
    // it.
    if (count == 0 && missed <= maskStats.threshold) continue;
    out << "  y=" << y << ": " << count << " / " << missed << '\n';
  }

  QElapsedTimer clock;
  // The time covers building the eraser and setting the region, not the direct mask calls made for
  // the diagnosis.
  clock.start();
  erase::SmartEraser eraser(picture);
  eraser.setRegions(QList<erase::EraseRegion>{{box, erase::EraseSolver::Auto}});
  out << "耗时 " << clock.elapsed() << " ms\n";

  erase::SubjectMaskStats subjectStats;
  const erase::Mask subject = work.isEmpty() ? erase::Mask()
                                             : erase::buildSubjectMask(buffer, localBox, &subjectStats);
  QImage subjectImage(buffer.size(), QImage::Format_ARGB32);
  if (!subjectImage.isNull()) {
    for (int y = 0; y < subjectImage.height(); ++y)
      for (int x = 0; x < subjectImage.width(); ++x)
        subjectImage.setPixel(x, y, subject.at(x, y) ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
  }
  out << QStringLiteral("主体分割：%1  占框 %2%  迭代 %3  降采样 %4")
             .arg(subjectStats.ok ? QStringLiteral("成功") : QStringLiteral("失败（退回整框）"))
             .arg(subjectStats.coverage * 100, 0, 'f', 1)
             .arg(subjectStats.iterations)
             .arg(subjectStats.cellSize)
      << '\n';
  subjectImage.save(prefix + QStringLiteral("-subject.png"));
  if (!eraser.stats().isEmpty()) {
    const erase::RegionMaskStats& first = eraser.stats().first();
    out << QStringLiteral("分支：%1  主体占框 %2%  洞 %3 px")
               .arg(first.textured ? QStringLiteral("主体分割 + 纹理填充") : QStringLiteral("调和填充"))
               .arg(first.subjectRatio * 100, 0, 'f', 1)
               .arg(first.maskPixels)
        << '\n';
  }

  // Both pictures are cut to the working rectangle because brightnessRange() subtracts its corner,
  // and so that the files line up with the mask picture.
  const QImage before = picture.copy(work).convertToFormat(QImage::Format_ARGB32);
  const QImage after = eraser.result().copy(work).convertToFormat(QImage::Format_ARGB32);
  int beforeMin = 0, beforeMax = 0, afterMin = 0, afterMax = 0;
  // Stays at (-1,-1) when no point is measured. The working rectangle never starts below zero, so
  // local is then negative and the check below skips the report.
  QPoint darkest(-1, -1);
  brightnessRange(before, box, work, &beforeMin, &beforeMax);
  brightnessRange(after, box, work, &afterMin, &afterMax, &darkest);
  out << "框内亮度 前 " << beforeMin << ".." << beforeMax << " → 后 " << afterMin << ".." << afterMax
      << '\n';
  const QPoint local = darkest - work.topLeft();
  if (!buffer.isEmpty() && local.x() >= 0 && local.y() >= 0 && local.x() < buffer.width &&
      local.y() < buffer.height) {
    // The darkest point was found in the erased picture, but the colour printed here is the
    // original one from the buffer. Without a prediction that colour stands in for the background
    // too.
    const std::uint8_t* c = buffer.pixel(local.x(), local.y());
    const std::uint8_t* g = predicted.isEmpty() ? c : predicted.pixel(local.x(), local.y());
    out << QStringLiteral("最暗残留 (%1,%2) 原色 %3,%4,%5 预测背景 %6,%7,%8 掩膜=%9")
               .arg(darkest.x())
               .arg(darkest.y())
               .arg(c[0])
               .arg(c[1])
               .arg(c[2])
               .arg(g[0])
               .arg(g[1])
               .arg(g[2])
               .arg(mask.at(local.x(), local.y()) ? 1 : 0)
        << '\n';
  }
  QImage maskImage(buffer.size(), QImage::Format_ARGB32);
  for (int y = 0; y < maskImage.height(); ++y)
    for (int x = 0; x < maskImage.width(); ++x) {
      if (mask.at(x, y)) {
        maskImage.setPixel(x, y, qRgb(0, 0, 0));
      } else {
        const std::uint8_t* c = buffer.pixel(x, y);
        // Unmasked pixels are mixed half with white, so a channel of 0 becomes 127 and none falls
        // below that. Pure black therefore always means masked.
        maskImage.setPixel(x, y, qRgb((c[0] + 255) >> 1, (c[1] + 255) >> 1, (c[2] + 255) >> 1));
      }
    }
  const bool a = before.save(prefix + QStringLiteral("-before.png"));
  const bool b = after.save(prefix + QStringLiteral("-after.png"));
  const bool c = maskImage.save(prefix + QStringLiteral("-mask.png"));
  out << (a && b && c ? "saved=" : "FAILED ") << prefix << "-{before,after,mask}.png\n";
  out.flush();
  return a && b && c ? 0 : 1;
}

}  // namespace dravik::probes
