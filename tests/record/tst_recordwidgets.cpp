/*
 * Checks the recording toolbar, step bar, camera bubble, region marker and live effects overlay
 * against exact sizes, texts and signals. The two bars are treated as small state machines: a
 * setter or a click changes the layout, and button rectangles are read again afterwards because
 * they may have moved. The geometry test uses made-up screens, and the overlay test replaces the
 * clock, so lifetimes are stepped through without waiting. Steps within a test build on each
 * other, since a widget and its spies are carried along and signal counts add up.
 */
#include <QSignalSpy>
#include <QTest>

#include "record/camerabubble.h"
#include "record/liveeffectsoverlay.h"
#include "record/recordtoolbar.h"
#include "record/regionmarker.h"
#include "record/steprecordbar.h"
#include "testkit/testkit.h"

using namespace dravik::ui;

namespace {

// Callers must pass the rectangle of a button that is laid out right now, because it is not
// checked here.
void click(QWidget* w, const QRect& r, Qt::MouseButton b = Qt::LeftButton) {
  QTest::mousePress(w, b, {}, r.center());
  QTest::mouseRelease(w, b, {}, r.center());
}

}  // namespace

class TestRecordWidgets : public QObject {
  Q_OBJECT

 private slots:
  void toolbarLayouts() {
    RecordToolbar bar;
    QCOMPARE(bar.size(), QSize(248, 148));
    QCOMPARE(bar.buttonRect(RecordToolbar::StartButton), QRect(12, 12, 224, 74));
    QCOMPARE(bar.buttonRect(RecordToolbar::CollapseButton), QRect(190, 94, 38, 38));
    QVERIFY(bar.buttonRect(RecordToolbar::ConfirmButton).isNull());
    // State 2 is the recording layout and state 0, the initial one, the idle panel. The collapse
    // button exists in both but at different places.
    bar.setState(2);
    QCOMPARE(bar.size(), QSize(388, 58));
    QCOMPARE(bar.buttonRect(RecordToolbar::StopButton), QRect(20, 8, 104, 40));
    QCOMPARE(bar.buttonRect(RecordToolbar::CollapseButton).x(), 328);

    bar.move(500, 300);
    bar.show();
    // Opening the question makes the bar taller, and its horizontal centre on screen must stay
    // put.
    const int centre = bar.geometry().center().x();
    QSignalSpy stop(&bar, &RecordToolbar::stopConfirmed);
    // The stop button only opens the question. stopConfirmed is emitted by the confirm button
    // alone, so cancelling leaves the count at 0.
    click(&bar, bar.buttonRect(RecordToolbar::StopButton));
    QCOMPARE(bar.size(), QSize(388, 124));
    QCOMPARE(bar.geometry().center().x(), centre);
    QCOMPARE(bar.buttonRect(RecordToolbar::ConfirmButton), QRect(275, 65, 92, 38));
    click(&bar, bar.buttonRect(RecordToolbar::CancelButton));
    QCOMPARE(bar.size(), QSize(388, 58));
    QCOMPARE(stop.size(), 0);
    click(&bar, bar.buttonRect(RecordToolbar::StopButton));
    click(&bar, bar.buttonRect(RecordToolbar::ConfirmButton));
    QCOMPARE(stop.size(), 1);
    QVERIFY(!bar.isConfirming());

    // Collapsing, then going idle: the panel at once, no collapsedChanged.
    click(&bar, bar.buttonRect(RecordToolbar::CollapseButton));
    QCOMPARE(bar.size(), QSize(94, 44));
    // The spy starts after the collapsing click and therefore sees only what setState does.
    QSignalSpy collapsed(&bar, &RecordToolbar::collapsedChanged);
    bar.setState(0);
    QCOMPARE(bar.size(), QSize(248, 148));
    QCOMPARE(collapsed.size(), 0);
  }

  void toolbarStartingAndTime() {
    RecordToolbar bar;
    bar.setState(1);
    bar.setElapsedMs(3723000 + 5000 - 3600000);  // 1 h 2 min 5 s with the hour subtracted
    // In state 1 the display stays at zero even though a non-zero time was set, and pause and stop
    // ignore clicks.
    QCOMPARE(bar.elapsedText(), QStringLiteral("00:00:00"));
    QSignalSpy pause(&bar, &RecordToolbar::pauseToggled);
    click(&bar, bar.buttonRect(RecordToolbar::PauseButton));
    click(&bar, bar.buttonRect(RecordToolbar::StopButton));
    QCOMPARE(pause.size(), 0);
    QVERIFY(!bar.isConfirming());
    bar.setState(2);
    // 3725000 ms are 3725 s = 3600 + 2 * 60 + 5.
    bar.setElapsedMs(3725000);
    QCOMPARE(bar.elapsedText(), QStringLiteral("01:02:05"));
    // Levels outside 0 to 1 are clamped to the nearer end.
    bar.setMicLevel(1.7);
    QCOMPARE(bar.micLevel(), 1.0);
    bar.setMicLevel(-0.2);
    QCOMPARE(bar.micLevel(), 0.0);
  }

  void toolbarQuickModeAndDrag() {
    RecordToolbar bar;
    QSignalSpy kind(&bar, &RecordToolbar::kindToggled);
    click(&bar, bar.buttonRect(RecordToolbar::KindButton));
    // Quick mode is on at first and disables the kind button; the same click works once it is off.
    QCOMPARE(kind.size(), 0);
    bar.setQuickMode(false);
    click(&bar, bar.buttonRect(RecordToolbar::KindButton));
    QCOMPARE(kind.size(), 1);
    // 3 pixels still click; 4 pixels move the window instead; release elsewhere does nothing.
    QSignalSpy start(&bar, &RecordToolbar::startRequested);
    const QPoint c = bar.buttonRect(RecordToolbar::StartButton).center();
    QTest::mousePress(&bar, Qt::LeftButton, {}, c);
    // Distance is the sum of both offsets: 2 + 1 = 3 is still a click, 3 + 1 = 4 is a drag. The
    // count stays at 1 from then on because neither the drag nor the release on another button may
    // start a recording.
    QTest::mouseMove(&bar, c + QPoint(2, 1));
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, c + QPoint(2, 1));
    QCOMPARE(start.size(), 1);
    QTest::mousePress(&bar, Qt::LeftButton, {}, c);
    QTest::mouseMove(&bar, c + QPoint(3, 1));
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, c + QPoint(3, 1));
    QCOMPARE(start.size(), 1);
    QTest::mousePress(&bar, Qt::LeftButton, {}, c);
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, bar.buttonRect(RecordToolbar::CloseButton).center());
    QCOMPARE(start.size(), 1);
  }

  void stepBar() {
    StepRecordBar bar;
    QCOMPARE(bar.size(), QSize(368, 88));
    QCOMPARE(bar.buttonRect(StepRecordBar::FinishButton), QRect(219, 25, 76, 36));
    QCOMPARE(bar.countText(), QStringLiteral("已记录 0 步"));
    bar.setStepCount(4);
    // Only a rising count highlights the bar, and the highlight ends by itself within a second;
    // the drop from 4 to 3 below causes none.
    QVERIFY(bar.isHighlighted());
    QTRY_VERIFY_WITH_TIMEOUT(!bar.isHighlighted(), 1000);
    bar.setStepCount(3);
    QVERIFY(!bar.isHighlighted());
    bar.setPaused(true);
    QCOMPARE(bar.countText(), QStringLiteral("已暂停 · 3 步"));
    bar.setIgnoredClicks(2);
    QVERIFY(bar.toolTip().contains("2"));
    bar.setIgnoredClicks(0);
    QVERIFY(bar.toolTip().isEmpty());

    QSignalSpy discarded(&bar, &StepRecordBar::discardConfirmed);
    click(&bar, bar.buttonRect(StepRecordBar::DiscardButton));
    QCOMPARE(bar.size(), QSize(416, 152));
    QCOMPARE(bar.buttonRect(StepRecordBar::ConfirmButton), QRect(289, 79, 92, 38));
    click(&bar, bar.buttonRect(StepRecordBar::CancelButton));
    QCOMPARE(bar.size(), QSize(368, 88));
    QCOMPARE(discarded.size(), 0);
    click(&bar, bar.buttonRect(StepRecordBar::DiscardButton));
    // Checks the size at the moment of the signal: the question must already be closed when
    // listeners run, not just after the click.
    connect(&bar, &StepRecordBar::discardConfirmed, this,
            [&bar] { QCOMPARE(bar.size(), QSize(368, 88)); });
    click(&bar, bar.buttonRect(StepRecordBar::ConfirmButton));
    QCOMPARE(discarded.size(), 1);

    // Near the bottom of the screen the question grows upwards and stays on screen; answered,
    // the bar is back where it was.
    StepRecordBar low;
    const QRect screen = low.screen()->geometry();
    // bottom() is the last row inside the screen, hence the + 1. On a screen 1080 high, 1079 + 1 -
    // 88 = 992 puts the bar on rows 992 to 1079, and the 152 high question has to start 64 rows
    // further up.
    low.move(screen.center().x() - low.width() / 2, screen.bottom() + 1 - low.height());
    low.show();
    const QRect before = low.geometry();
    click(&low, low.buttonRect(StepRecordBar::DiscardButton));
    QCOMPARE(low.geometry().bottom(), before.bottom());
    QCOMPARE(low.geometry().center().x(), before.center().x());
    click(&low, low.buttonRect(StepRecordBar::CancelButton));
    QCOMPARE(low.geometry(), before);
  }

  void bubbleAndMarkerGeometry() {
    CameraBubble bubble;
    // The disk sits 4 pixels inside its window, so 700 and 112 become 704 and 116, which is 16
    // below the top of the region.
    bubble.placeNear(QRect(100, 100, 800, 600), QRect(0, 0, 3000, 2000));
    QCOMPARE(bubble.pos(), QPoint(700, 112));
    QCOMPARE(bubble.diskRect().topLeft(), QPoint(704, 116));
    // In a region only 120 wide the disk lines up with the region's left edge.
    bubble.placeNear(QRect(100, 100, 120, 600), QRect(0, 0, 3000, 2000));
    QCOMPARE(bubble.diskRect().left(), 100);
    // The screen outranks the region: this one runs past the right edge, so the disk is pushed
    // back to end on column 1919, the last one.
    bubble.placeNear(QRect(1900, 100, 120, 600), QRect(0, 0, 1920, 1080));
    QCOMPARE(bubble.diskRect().right(), 1919);

    // A wide frame: its middle square fills the disk, mirrored.
    QImage frame(1280, 720, QImage::Format_RGB32);
    frame.fill(Qt::black);
    // The middle square starts at (1280 - 720) / 2 = 280 and is 720 wide, so its left half ends
    // before 640.
    for (int y = 0; y < 720; ++y)
      for (int x = 280; x < 640; ++x)
        frame.setPixel(x, y, qRgb(255, 0, 0));  // left half of the middle square
    bubble.setFrame(frame);
    const QImage shot = bubble.grab().toImage();
    QVERIFY(qRed(shot.pixel(4 + 135, 94)) > 200);  // mirrored: the red left half shows right
    QVERIFY(qRed(shot.pixel(4 + 45, 94)) < 40);

    RegionMarker marker(QRect(100, 100, 800, 600));
    // The marker reaches 6 pixels beyond the region on each side: 100 - 6 = 94 and 800 + 12 = 812.
    // Mouse events pass through it to whatever lies below.
    QCOMPARE(marker.geometry(), QRect(94, 94, 812, 612));
    QVERIFY(marker.testAttribute(Qt::WA_TransparentForMouseEvents));
  }

  void liveEffects() {
    qint64 clock = 1000;
    LiveEffectsOverlay fx(QRect(100, 100, 400, 300), true, true);
    // The overlay reads the time through this reference, so adding to clock moves its time forward
    // at once.
    fx.setClockForTest([&clock] { return clock; });
    fx.addClick(QPointF(50, 50), 1);
    QCOMPARE(fx.ripples().size(), 0);  // outside the region
    fx.addClick(QPointF(499, 399), 2);  // on the edge
    QCOMPARE(fx.ripples().size(), 1);
    // Clicks arrive in screen coordinates and are stored relative to the region: 499 - 100 = 399
    // and 399 - 100 = 299, the last pixel still inside.
    QCOMPARE(fx.ripples()[0].position, QPointF(399, 299));
    clock += 520;
    fx.advanceFrame();
    QCOMPARE(fx.ripples().size(), 0);

    fx.addKey(0x11, "Ctrl");
    fx.addKey(0x10, "Shift");
    fx.addKey(83, "S");
    QCOMPARE(fx.captionText(), QStringLiteral("Ctrl Shift S"));
    fx.releaseKey(83);
    fx.releaseKey(0x10);
    fx.releaseKey(0x11);
    // Once the last key is released the caption lingers: still there after 699 ms, gone at 700.
    // captionText checks the clock itself, without advanceFrame.
    clock += 699;
    QCOMPARE(fx.captionText(), QStringLiteral("Ctrl Shift S"));
    clock += 1;
    QVERIFY(fx.captionText().isEmpty());

    fx.addKey(0x11, "Ctrl");
    fx.addKey(65, "A");
    fx.releaseKey(65);
    // With Ctrl still held, B takes the place of the released A. The repeated B, as from a key
    // held down, is not listed twice, and a key with an empty label leaves the caption alone.
    fx.addKey(66, "B");
    fx.addKey(66, "B");
    QCOMPARE(fx.captionText(), QStringLiteral("Ctrl B"));
    fx.addKey(70, "");
    QCOMPARE(fx.captionText(), QStringLiteral("Ctrl B"));
    fx.releaseKey(66);
    fx.releaseKey(0x11);
    // With no key held, the next one starts a new caption, although the old one had not yet
    // expired.
    fx.addKey(66, "B");
    QCOMPARE(fx.captionText(), QStringLiteral("B"));
    // Win is pressed after B but listed before it: modifiers come first, whatever the order of
    // pressing.
    fx.addKey(0x5B, "Win");
    QCOMPARE(fx.captionText(), QStringLiteral("Win B"));
  }
};

QTEST_MAIN(TestRecordWidgets)
#include "tst_recordwidgets.moc"
