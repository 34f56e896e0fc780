// The exact record of a scrolling capture's views and the rule over it: with the wheel watched,
// where every view lies follows from the rows they share and the notches turned, and what that
// evidence leaves open is said. Pages are set in a real typeface; the view moves as a window
// moves for the wheel, at once or gliding a notch over frames, stopped by the page's end.

#include <QtTest>

#include <QPainter>

#include "capture/stitch/longcapturestitcher.h"
#include "scrollbars.h"
#include "textpages.h"

#include <algorithm>
#include <functional>
#include <numeric>

using namespace dravik;
using namespace dravik::testing;

namespace {

enum class Content { Dense, FarApart, BannerJump, BlankEnd, BlankTail, RepeatedRows };

struct Scroll {
  // Notches turned with each frame after the first.
  QList<int> notches;
  int rowsPerNotch = 50;
  // Frames a notch takes to show whole (0: at once).
  int glide = 0;
  // Whether each notch starts the glide again from where the view stands, towards where every
  // notch so far leads, instead of adding its own glide to those still going.
  bool restarts = false;
};

// Where the view stands at each frame: every notch moves the page by its rows, in even parts
// over the glide, and the page's ends stop it.
QList<int> offsetsOf(const Scroll& scroll, int maxOffset)
{
  if (scroll.restarts) {
    // Eases out from where the view stood at the last notch to where all notches lead.
    QList<int> offsets{0};
    double from = 0.0;
    double target = 0.0;
    double at = 0.0;
    int since = 0;
    for (int f = 1; f <= scroll.notches.size(); ++f) {
      if (scroll.notches[f - 1] != 0) {
        from = at;
        target += scroll.notches[f - 1] * scroll.rowsPerNotch;
        since = 0;
      }
      ++since;
      const double x = std::min(1.0, double(since) / double(scroll.glide + 1));
      at = from + (target - from) * (1.0 - (1.0 - x) * (1.0 - x));
      offsets << std::clamp(int(std::lround(at)), 0, maxOffset);
    }
    return offsets;
  }
  QList<int> offsets{0};
  QList<std::pair<int, int>> turned;  // (frame, notches)
  for (int f = 1; f <= scroll.notches.size(); ++f) {
    if (scroll.notches[f - 1] != 0) turned.append({f, scroll.notches[f - 1]});
    double target = 0.0;
    for (const auto& [at, count] : turned) {
      const double part = std::min(1.0, double(f - at + 1) / double(scroll.glide + 1));
      target += part * count * scroll.rowsPerNotch;
    }
    offsets << std::clamp(int(std::lround(target)), 0, maxOffset);
  }
  return offsets;
}

QList<int> repeat(std::initializer_list<std::pair<int, int>> runs)
{
  QList<int> out;
  for (const auto& [count, notches] : runs)
    for (int i = 0; i < count; ++i) out << notches;
  return out;
}

// Starts the stitcher on frame 0 and adds the frames after it, each with the notches turned
// since the one before.
bool stitchFrames(LongCaptureStitcher& stitcher, const QSize& view, const QList<int>& notches,
                  int frames, const std::function<QImage(int)>& frameAt)
{
  if (!stitcher.start(frameAt(0), QRectF(QPointF(0, 0), QSizeF(view)))) return false;
  for (int f = 1; f < frames; ++f) {
    LongCaptureStitcher::WheelSince wheel;
    wheel.known = true;
    wheel.down = notches[f - 1];
    stitcher.addFrame(frameAt(f), wheel);
  }
  return true;
}

}  // namespace

Q_DECLARE_METATYPE(Content)

class TestLongCaptureRecord : public QObject {
  Q_OBJECT

  QString m_sans;
  QString m_bold;

 private slots:
  void initTestCase()
  {
    m_sans = loadFontFamily(kSansFile);
    m_bold = loadFontFamily(kSansBoldFile);
    QVERIFY2(!m_sans.isEmpty() && !m_bold.isEmpty(),
             "DejaVu Sans is needed (Debian package fonts-dejavu-core)");
    QLoggingCategory::setFilterRules(QStringLiteral("dravik.*=false"));
  }

  void theWheelPlacesWhatTheRowsLeaveOpen_data()
  {
    QTest::addColumn<Content>("content");
    QTest::addColumn<QSize>("view");
    QTest::addColumn<int>("look");
    QTest::addColumn<QList<int>>("notches");
    QTest::addColumn<int>("glide");
    QTest::addColumn<bool>("told");
    // Rows the page is dragged on by its thumb after the notches, no notch turned (0: none).
    QTest::addColumn<int>("dragged");
    QTest::addColumn<bool>("restarts");
    const int none = int(ScrollBarLook::None);
    const QList<int> steady = repeat({{2, 0}, {40, 1}, {3, 0}});
    // Bursts of three notches with rests between, so that a gliding window comes to rest.
    QList<int> bursts;
    for (int i = 0; i < 14; ++i) bursts << repeat({{1, 3}, {6, 0}});
    // Rows the matching never searches (a view under 192 rows): the record places them all.
    QTest::newRow("a view 150 rows tall, steady notches")
        << Content::Dense << QSize(640, 150) << none << steady << 0 << false << 0 << false;
    QTest::newRow("a view 150 rows tall, a window that glides")
        << Content::Dense << QSize(640, 150) << none << bursts << 3 << false << 0 << false;
    // Pieces of text further apart than the view is tall: views of blank rows only between.
    QTest::newRow("pieces far apart, bursts")
        << Content::FarApart << QSize(700, 300) << none << bursts << 0 << false << 0 << false;
    QTest::newRow("pieces far apart, bursts, a window that glides")
        << Content::FarApart << QSize(700, 300) << none << bursts << 3 << false << 0 << false;
    // A thumb moves against the page in the side band it is drawn in.
    QTest::newRow("pieces far apart, a track in the view")
        << Content::FarApart << QSize(700, 300) << int(ScrollBarLook::Track) << bursts << 0
        << false << 0 << false;
    // Nothing shows how far the last notches took the view over the blank rows at the end.
    QTest::newRow("blank rows at the page's end, notches turned on past it")
        << Content::BlankEnd << QSize(700, 300) << none << repeat({{2, 0}, {30, 1}, {4, 0}}) << 0
        << true << 0 << false;
    // The view jumps past itself onto a banner like the one it left: the rows fit a few hundred
    // rows on, the notches say the view went further.
    QTest::newRow("a jump onto a banner met again")
        << Content::BannerJump << QSize(700, 400) << none
        << repeat({{1, 0}, {5, 1}, {1, 14}, {3, 1}}) << 0 << true << 0 << false;
    // Dragged by the thumb past the text onto the blank rows after it: the blank view that comes
    // with no notch stood nowhere the notches measure.
    QTest::newRow("a thumb dragged onto blank rows at the end")
        << Content::BlankTail << QSize(700, 300) << int(ScrollBarLook::Track)
        << repeat({{2, 0}, {12, 1}, {3, 0}}) << 0 << true << 400 << false;
    QTest::newRow("dragged onto blank rows at the end, the bar outside the view")
        << Content::BlankTail << QSize(700, 300) << none << repeat({{2, 0}, {12, 1}, {3, 0}}) << 0
        << true << 400 << false;
    // A table of rows alike, taller than the view, met while the window glides, in a window
    // that starts its glide again at each notch: the parts of a notch its glides showed at rest
    // are not those it shows when notches come faster, and must not place the table's views
    // where they are not.
    QList<int> paced = repeat({{6, 0}, {1, 1}, {5, 0}, {1, 2}, {6, 0}, {1, 1}, {6, 0}});
    for (int i = 0; i < 12; ++i) paced << repeat({{1, 1}, {2, 0}});
    paced << repeat({{1, 1}, {6, 0}, {1, 1}, {6, 0}, {1, 2}, {6, 0}});
    for (int i = 0; i < 12; ++i) paced << repeat({{1, 1}, {2, 0}});
    paced << repeat({{8, 0}});
    QTest::newRow("a table of rows alike, a window that starts its glide again")
        << Content::RepeatedRows << QSize(640, 260) << none << paced << 3 << false << 0 << true;
  }

  void theWheelPlacesWhatTheRowsLeaveOpen()
  {
    QFETCH(Content, content);
    QFETCH(QSize, view);
    QFETCH(int, look);
    QFETCH(QList<int>, notches);
    QFETCH(int, glide);
    QFETCH(bool, told);
    QFETCH(int, dragged);
    QFETCH(bool, restarts);
    const Scroll scroll{notches, 50, glide, restarts};
    const int total = std::accumulate(notches.begin(), notches.end(), 0) * scroll.rowsPerNotch;
    // The page goes on past where the notches take the view (its text stops short of its end),
    // except where it ends short of them.
    const int pageHeight = content == Content::BlankEnd ? total * 3 / 4 + view.height()
                                                        : total + view.height() + 600 + dragged;
    QImage page;
    if (content == Content::RepeatedRows) {
      // Text, then a table of rows alike taller than the view, then text again.
      page = denseText(m_sans, view.width(), pageHeight, 11);
      QPainter p(&page);
      const int tableTop = 2 * view.height();
      const int tableRows = 2 * view.height();
      p.fillRect(0, tableTop, view.width(), tableRows, QColor(250, 250, 250));
      p.setPen(QColor(60, 60, 60));
      for (int y = tableTop; y < tableTop + tableRows; y += 28) {
        p.drawLine(0, y, view.width(), y);
        p.drawText(QRect(12, y + 4, view.width() - 24, 20), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("n/a"));
      }
    } else if (content == Content::Dense || content == Content::BlankTail) {
      page = denseText(m_sans, view.width(), pageHeight, 3);
      if (content == Content::BlankTail) {
        QPainter p(&page);
        p.fillRect(0, total + view.height(), view.width(), pageHeight, page.pixel(0, 0));
      }
    } else {
      page = piecesOfText(m_sans, view.width(), pageHeight, {1, 3}, {420, 520}, 5);
      if (content == Content::BlankEnd) {
        QPainter p(&page);
        p.fillRect(0, pageHeight - view.height() - 200, view.width(), view.height() + 200,
                   page.pixel(0, 0));
      }
      if (content == Content::BannerJump) {
        page = denseText(m_sans, view.width(), pageHeight, 7);
        const QImage bar = banner(m_bold, view.width(), 100);
        QPainter p(&page);
        p.drawImage(0, 5 * scroll.rowsPerNotch + view.height() - 100, bar);
        p.drawImage(0, 19 * scroll.rowsPerNotch, bar);
      }
    }
    page = page.convertToFormat(QImage::Format_RGB32);
    QList<int> offsets = offsetsOf(scroll, page.height() - view.height());
    if (dragged > 0) {
      for (int i = 0; i < 4; ++i) {
        offsets << offsets.last() + (i == 0 ? dragged : 0);
        notches << 0;
      }
    }
    const auto bar = ScrollBarLook(look);
    LongCaptureStitcher stitcher;
    QVERIFY(stitcher.start(viewWithScrollBar(page, 0, view.width(), view.height(), bar, true),
                           QRectF(QPointF(0, 0), QSizeF(view))));
    for (int f = 1; f < offsets.size(); ++f) {
      LongCaptureStitcher::WheelSince wheel;
      wheel.known = true;
      wheel.down = notches[f - 1];
      stitcher.addFrame(
          viewWithScrollBar(page, offsets[f], view.width(), view.height(), bar, false), wheel);
    }
    const QImage image = stitcher.compose().convertToFormat(QImage::Format_RGB32);
    QVERIFY(!image.isNull());
    QCOMPARE(stitcher.incomplete(), told);
    QVERIFY(!stitcher.incomplete() || !stitcher.incompleteText().isEmpty());
    // Where nothing was said, the image is the page's rows the views showed, pixel for pixel,
    // beside the bar; where something was, at least the rows before the doubt are.
    const int end = *std::max_element(offsets.begin(), offsets.end()) + view.height();
    const QRect columns = barlessColumns(bar, view.width());
    if (!told) {
      QCOMPARE(image.height(), end);
      QCOMPARE(image.copy(columns.x(), 0, columns.width(), end),
               page.copy(columns.x(), 0, columns.width(), end));
    } else {
      const int sure =
          content == Content::BannerJump ? 5 * scroll.rowsPerNotch + view.height() : view.height();
      QCOMPARE(image.copy(columns.x(), 0, columns.width(), sure),
               page.copy(columns.x(), 0, columns.width(), sure));
    }
  }

  // A focused text view blinks its caret while the view stands before the first notch: a view
  // unlike the one before with no notch and no button between is the window drawing over the
  // page where it stands, not the page dragged, however few times it blinks.
  void aBlinkingCaretIsNoMove_data()
  {
    QTest::addColumn<int>("width");
    QTest::addColumn<QList<int>>("shownFrom");
    QTest::newRow("a caret shows once at rest") << 2 << QList<int>{2};
    QTest::newRow("a caret shows and hides at rest") << 2 << QList<int>{2, 4};
    QTest::newRow("a terminal's block cursor shows once at rest") << 9 << QList<int>{3};
  }

  void aBlinkingCaretIsNoMove()
  {
    QFETCH(int, width);
    QFETCH(QList<int>, shownFrom);
    const QSize view(640, 260);
    const QList<int> notches = repeat({{6, 0}, {1, 2}, {2, 0}, {1, 2}, {2, 0}, {1, 3}, {4, 0}});
    const Scroll scroll{notches, 50, 0, false};
    const int total = std::accumulate(notches.begin(), notches.end(), 0) * scroll.rowsPerNotch;
    const QImage page = denseText(m_sans, view.width(), total + view.height() + 200, 3)
                            .convertToFormat(QImage::Format_RGB32);
    const QList<int> offsets = offsetsOf(scroll, page.height() - view.height());
    // Shown from the first frame listed to the next, and so on.
    auto caretShown = [&](int frame) {
      int toggles = 0;
      for (const int at : shownFrom) toggles += frame >= at ? 1 : 0;
      return toggles % 2 == 1;
    };
    auto frameAt = [&](int f) {
      QImage frame = page.copy(0, offsets[f], view.width(), view.height());
      if (caretShown(f)) {
        QPainter p(&frame);
        p.fillRect(QRect(71, 6 - offsets[f], width, 16), Qt::black);
      }
      return frame;
    };
    LongCaptureStitcher stitcher;
    QVERIFY(stitchFrames(stitcher, view, notches, int(offsets.size()), frameAt));
    QVERIFY2(!stitcher.incomplete(), qPrintable(stitcher.incompleteText()));
    const int end = *std::max_element(offsets.begin(), offsets.end()) + view.height();
    const QImage image = stitcher.compose().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(image.height(), end);
    // The caret's rows as the first view showed them; the rest is the page.
    QCOMPARE(image.copy(0, 40, view.width(), end - 40), page.copy(0, 40, view.width(), end - 40));
  }

  // The caret blinks at a line's start, in the band beside the one the scroll bar's thumb moves
  // in, before one step and a fling past the view: the step shows the thumb moving against the
  // page, and the views that stood where they were show nothing either way.
  void aCaretBesideTheBarLeavesTheBarOut()
  {
    const QSize view(640, 300);
    const QList<int> notches = repeat({{3, 0}, {1, 2}, {1, 0}, {1, 30}, {6, 0}});
    const Scroll scroll{notches, 44, 0, false};
    const QImage page =
        denseText(m_sans, view.width(), 3000, 5).convertToFormat(QImage::Format_RGB32);
    const QList<int> offsets = offsetsOf(scroll, page.height() - view.height());
    auto frameAt = [&](int f) {
      QImage frame = viewWithScrollBar(page, offsets[f], view.width(), view.height(),
                                       ScrollBarLook::Track, f == 0);
      if (f >= 2) {
        QPainter p(&frame);
        p.fillRect(QRect(6, 4 - offsets[f], 2, 16), Qt::black);
      }
      return frame;
    };
    LongCaptureStitcher stitcher;
    QVERIFY(stitchFrames(stitcher, view, notches, int(offsets.size()), frameAt));
    QCOMPARE(stitcher.compose().width(),
             barlessColumns(ScrollBarLook::Track, view.width()).width());
  }
};

QTEST_MAIN(TestLongCaptureRecord)
#include "tst_longcapturerecord.moc"
