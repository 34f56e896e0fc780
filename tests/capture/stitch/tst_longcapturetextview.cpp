// A scrolling capture of a real Qt text view, drawn offscreen: a sparse numbered page (a few lines
// among long blank stretches) in a QTextEdit with its scroll bar in the frames, scrolled by
// wheel events in bursts, as a user scrolls it while the capture's timer takes frames. The
// desktop's input monitor hears a notch a little before the window has repainted for it: the
// notches of a burst come with a frame that still shows the view as it was (or part way), and
// the frames after show where they took it.
//
// Every view the frames showed must be in the image at the page row where it truly was, and the
// image exactly as tall as the scroll went; otherwise the capture must say it may be incomplete.

#include "capture/stitch/longcapturestitcher.h"
#include "testkit/sparsepage.h"

#include <QApplication>
#include <QFontDatabase>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QWheelEvent>
#include <QtTest>

#include <vector>

using namespace dravik;

namespace {

struct Shot {
  QImage image;
  int scroll = 0;
  LongCaptureStitcher::WheelSince wheel;
};

// How the notches of a burst meet the frames.
enum class Lag {
  // Counted with a frame that still shows the view as it was.
  WholeBurst,
  // Counted with a frame that shows the first notch's move; the rest show in the next frame.
  PartWay,
  // Counted with the frame that shows them all (the window repainted before the grab).
  Shown,
};

}  // namespace

class TestLongCaptureTextView : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void sparseBurstsLieWhereThePageWas_data();
  void sparseBurstsLieWhereThePageWas();
};

void TestLongCaptureTextView::initTestCase()
{
  QVERIFY2(QFontDatabase::families().contains(QStringLiteral("DejaVu Sans Mono")),
           "DejaVu Sans Mono is needed (fonts-dejavu-core)");
  QLoggingCategory::setFilterRules(QStringLiteral("dravik.*=false"));
}

void TestLongCaptureTextView::sparseBurstsLieWhereThePageWas_data()
{
  QTest::addColumn<int>("lag");
  QTest::addColumn<bool>("withWheel");
  QTest::addRow("burst counted before the view moves, wheel known")
      << int(Lag::WholeBurst) << true;
  QTest::addRow("burst counted part way, wheel known") << int(Lag::PartWay) << true;
  QTest::addRow("burst counted as shown, wheel known") << int(Lag::Shown) << true;
  QTest::addRow("burst counted before the view moves, frames alone")
      << int(Lag::WholeBurst) << false;
}

void TestLongCaptureTextView::sparseBurstsLieWhereThePageWas()
{
  QFETCH(int, lag);
  QFETCH(bool, withWheel);
  QTextEdit edit;
  edit.setLineWrapMode(QTextEdit::NoWrap);
  QFont mono(QStringLiteral("DejaVu Sans Mono"));
  mono.setPixelSize(12);
  edit.setFont(mono);
  edit.setPlainText(testkit::sparseDocument());
  QTextCursor all(edit.document());
  all.select(QTextCursor::Document);
  QTextBlockFormat lines;
  lines.setLineHeight(20, QTextBlockFormat::FixedHeight);
  all.mergeBlockFormat(lines);
  // Each numbered line starts with a mark of its own colour, as a highlighted line does.
  for (QTextBlock block = edit.document()->begin(); block.isValid(); block = block.next()) {
    if (block.text().isEmpty()) continue;
    QTextCursor mark(block);
    mark.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor, 4);
    QTextCharFormat colour;
    colour.setBackground(QColor(16 + block.blockNumber() % 15 * 16, 16, 200));
    mark.mergeCharFormat(colour);
  }
  edit.setReadOnly(true);
  edit.setFrameShape(QFrame::NoFrame);
  edit.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  edit.resize(900, 612);
  edit.ensurePolished();
  QScrollBar* bar = edit.verticalScrollBar();

  std::vector<Shot> shots;
  int pending = 0;
  auto shoot = [&] {
    Shot s;
    // The region dragged a little inside the view, as a user drags it.
    s.image = edit.grab().toImage().copy(2, 4, 898, 604);
    s.scroll = bar->value();
    s.wheel.known = true;
    s.wheel.down = std::exchange(pending, 0);
    shots.push_back(s);
  };
  auto notch = [&] {
    const QPointF at(450, 300);
    QWheelEvent wheel(at, edit.viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(edit.viewport(), &wheel);
  };
  shoot();
  const int notchRows = [&] {
    notch();
    const int rows = bar->value();
    bar->setValue(0);
    return rows;
  }();
  QVERIFY(notchRows > 0);
  // Fifteen bursts of three to five notches, the view at rest for 8 to 16 frames between.
  for (int i = 0; i < 15; ++i) {
    for (int k = 0; k < 8 + i * 5 % 9; ++k) shoot();
    const int burst = 3 + i * 7 % 3;
    pending += burst;
    const int before = Lag(lag) == Lag::PartWay ? 1 : Lag(lag) == Lag::Shown ? burst : 0;
    for (int k = 0; k < before; ++k) notch();
    shoot();
    for (int k = before; k < burst; ++k) notch();
  }
  for (int k = 0; k < 3; ++k) shoot();
  QVERIFY(shots.back().scroll > 3 * 612);

  LongCaptureStitcher stitcher;
  QVERIFY(stitcher.start(shots.front().image, QRectF(shots.front().image.rect())));
  for (size_t i = 1; i < shots.size(); ++i)
    stitcher.addFrame(shots[i].image,
                      withWheel ? shots[i].wheel : LongCaptureStitcher::WheelSince());
  const QImage image = stitcher.compose().convertToFormat(QImage::Format_RGB32);
  QVERIFY(!image.isNull());

  // Every view at its page row, over the columns beside the scroll bar (the image leaves the
  // bar out), and the image as tall as the scroll went.
  const int H = shots.front().image.height();
  const int cols = std::min(image.width(), shots.front().image.width() - bar->sizeHint().width());
  QStringList faults;
  if (image.height() != shots.back().scroll + H)
    faults << QStringLiteral("the image is %1 rows tall, the scroll went over %2")
                  .arg(image.height())
                  .arg(shots.back().scroll + H);
  for (size_t i = 0; i < shots.size() && faults.size() < 4; ++i) {
    const QImage view = shots[i].image.convertToFormat(QImage::Format_RGB32);
    const int s = shots[i].scroll;
    int differ = 0;
    for (int y = 0; y < H && s + y < image.height(); ++y)
      differ +=
          std::memcmp(view.constScanLine(y), image.constScanLine(s + y), size_t(cols) * 4) != 0;
    if (s + H > image.height() || differ > 0)
      faults << QStringLiteral("the view at page row %1 (frame %2) is not there: %3 rows differ")
                    .arg(s)
                    .arg(i)
                    .arg(differ);
  }
  const QString said = stitcher.incomplete() ? QStringLiteral("said to be incomplete")
                                             : QStringLiteral("said to be complete");
  QVERIFY2(faults.isEmpty() || stitcher.incomplete(),
           qPrintable(said + QStringLiteral(": ") + faults.join(QStringLiteral("; "))));
  // Where the wheel is heard, the notches place the frames the blank rows leave open.
  if (withWheel)
    QVERIFY2(faults.isEmpty(),
             qPrintable(said + QStringLiteral(": ") + faults.join(QStringLiteral("; "))));
}

QTEST_MAIN(TestLongCaptureTextView)
#include "tst_longcapturetextview.moc"
