// Scrolling capture end to end: synthetic pages cut into frames at known scroll offsets,
// stitched, and compared with the page region that was scrolled over.

#include "capture/longcapturestitcher.h"
#include "syntheticpage.h"
#include "testkit/testkit.h"

#include <QtTest>

#include <cmath>

using namespace dravik;
using namespace dravik::testing;

Q_DECLARE_METATYPE(QList<double>)

namespace {

struct Outcome
{
    QImage image;
    QList<int> offsets;  // canvas offset of each matched frame, -1000000 when rejected
};

// Frames are shown to the stitcher the way the overlay does: full frames, the region being the
// page's content area.
Outcome runCapture(LongCaptureStitcher& stitcher, const QImage& page, const FrameLayout& layout,
                   const QList<double>& scrolls, const QRect& region)
{
    Outcome outcome;
    const double first = scrolls.value(0);
    if (!stitcher.start(makeFrame(page, layout, first, 0), region))
        return outcome;
    for (int i = 1; i < scrolls.size(); ++i) {
        stitcher.addFrame(makeFrame(page, layout, scrolls[i], i));
        const auto entry = stitcher.frameLog().last();
        outcome.offsets.append(entry.frameMatched ? 0 : -1000000);
    }
    outcome.image = stitcher.compose();
    return outcome;
}

}  // namespace

class TestLongCaptureStitcher : public QObject
{
    Q_OBJECT

private slots:
    void explore();
};

void TestLongCaptureStitcher::explore()
{
    PageOptions options;
    const QImage page = makePage(options);
    FrameLayout layout;
    QList<double> scrolls;
    for (int y = 0; y <= 3000; y += 137)
        scrolls << y;
    LongCaptureStitcher stitcher;
    const QRect region(0, 0, page.width(), layout.viewportHeight);
    Outcome o = runCapture(stitcher, page, layout, scrolls, region);
    for (const auto& e : stitcher.frameLog())
        qDebug() << e.frameMatched << e.addedRows << e.trimmedRows << e.matchScore << e.heightAfter;
    QImage expected = pageRows(page, 0, int(scrolls.last()) + layout.viewportHeight);
    qDebug() << o.image.size() << expected.size() << stitcher.filledRows();
    QCOMPARE(testkit::maxChannelDifference(o.image, expected), 0);
}

QTEST_GUILESS_MAIN(TestLongCaptureStitcher)
#include "tst_longcapturestitcher.moc"
