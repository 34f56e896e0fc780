// The welcome window's feature pictures: the shipped ones, checked as a person would look at
// them (the pictured editor drawn, the pictured scene whole, every language showing what the
// English one shows), and the renderer that makes them, run on a decoder whose frames come
// only after the editor was painted without them.

#include "app/probes/welcomeart.h"

#include "core/languageinfo.h"
#include "core/settingsconfig.h"
#include "platform/factories.h"
#include "platform/ivideoreader.h"
#include "video/videocanvas.h"

#include "testkit/testkit.h"

#include <QApplication>
#include <QImage>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <mutex>

namespace {

const QStringList kPictures = {"guide_capture",      "guide_annotate",    "guide_pin",
                               "guide_history_prev", "guide_history_new", "guide_long_shot",
                               "guide_record",       "guide_bg_edit",     "guide_trim"};

QImage shipped(const QString& language, const QString& name)
{
  return QImage(QStringLiteral(":/guide/%1/%2.jpg").arg(language, name))
      .convertToFormat(QImage::Format_RGB32);
}

int luminance(QRgb c)
{
  return (qRed(c) * 299 + qGreen(c) * 587 + qBlue(c) * 114) / 1000;
}

// The share of pixels (0–1) with a colour channel more than `threshold` apart in the two
// pictures, over `area`.
double differingShare(const QImage& a, const QImage& b, const QRect& area, int threshold)
{
  qint64 over = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) {
      const QRgb p = a.pixel(x, y);
      const QRgb q = b.pixel(x, y);
      if (std::abs(qRed(p) - qRed(q)) > threshold || std::abs(qGreen(p) - qGreen(q)) > threshold ||
          std::abs(qBlue(p) - qBlue(q)) > threshold)
        ++over;
    }
  return double(over) / (double(area.width()) * area.height());
}

// The share of pixels of `area` whose brightness is more than 40 away from the area's median:
// near 0 for a flat backdrop with a line of text on it, large for a picture.
double contrastShare(const QImage& image, const QRect& area)
{
  QList<int> values;
  values.reserve(area.width() * area.height());
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) values << luminance(image.pixel(x, y));
  QList<int> sorted = values;
  std::nth_element(sorted.begin(), sorted.begin() + sorted.size() / 2, sorted.end());
  const int median = sorted.at(sorted.size() / 2);
  const auto far = std::count_if(values.begin(), values.end(),
                                 [&](int v) { return std::abs(v - median) > 40; });
  return double(far) / values.size();
}

// The pictured screen: the rounded card placed on the smooth pastel backdrop, found where the
// backdrop ends along the picture's middle column and row (the card's white rim and content
// break the backdrop's smooth change from one pixel to the next).
QRect pictured(const QImage& image)
{
  const auto jump = [&](QPoint a, QPoint b) {
    return std::abs(luminance(image.pixel(a)) - luminance(image.pixel(b))) > 12;
  };
  int top = 1, bottom = image.height() - 2, left = 1, right = image.width() - 2;
  const int cx = image.width() / 2, cy = image.height() / 2;
  while (top < cy && !jump({cx, top - 1}, {cx, top})) ++top;
  while (bottom > cy && !jump({cx, bottom + 1}, {cx, bottom})) --bottom;
  const int my = (top + bottom) / 2;
  while (left < cx && !jump({left - 1, my}, {left, my})) ++left;
  while (right > cx && !jump({right + 1, my}, {right, my})) --right;
  return QRect(QPoint(left, top), QPoint(right, bottom));
}

// The longest run of near-white pixels (a bar's body) along the band just inside the pictured
// screen's edge, clear of its rounded corners and its rim.
int whiteRunAtRim(const QImage& image, const QRect& screen)
{
  int longest = 0;
  const auto scan = [&](QPoint from, QPoint step, int count) {
    int run = 0;
    for (int i = 0; i < count; ++i) {
      run = luminance(image.pixel(from + step * i)) > 235 ? run + 1 : 0;
      longest = std::max(longest, run);
    }
  };
  for (int inset = 5; inset <= 10; ++inset) {
    const int w = screen.width() - 100, h = screen.height() - 100;
    scan({screen.left() + 50, screen.top() + inset}, {1, 0}, w);
    scan({screen.left() + 50, screen.bottom() - inset}, {1, 0}, w);
    scan({screen.left() + inset, screen.top() + 50}, {0, 1}, h);
    scan({screen.right() - inset, screen.top() + 50}, {0, 1}, h);
  }
  return longest;
}

// A part of the pictured screen in fractions of its size: where a whole pictured window shows
// its preview, whatever its language.
QRect partOf(const QRect& screen, double left, double top, double right, double bottom)
{
  return QRect(QPoint(int(screen.left() + left * screen.width()),
                      int(screen.top() + top * screen.height())),
               QPoint(int(screen.left() + right * screen.width()),
                      int(screen.top() + bottom * screen.height())));
}

// The pictures of whole editor windows, with the place of the edited picture in them.
struct EditorPreview {
  const char* name;
  double left, top, right, bottom;
};
const EditorPreview kEditors[] = {
    {"guide_trim", 0.37, 0.12, 0.92, 0.67},
    {"guide_bg_edit", 0.39, 0.28, 0.93, 0.76},
};

bool picturesWholeWindow(const QString& name)
{
  return std::any_of(std::begin(kEditors), std::end(kEditors),
                     [&](const EditorPreview& e) { return name == QLatin1String(e.name); });
}

// Holds every decode until the video editor has painted without its result, and then lets it
// through: the frame always comes after the editor has been seen without it, as on a machine
// busy with other work. A picture taken before the decoder delivered shows the editor still
// waiting. The gate opens for good when the editor is hidden, so that a decoder stopped with
// its window is never left waiting.
class PaintGate : public QObject {
 public:
  PaintGate() { qApp->installEventFilter(this); }
  ~PaintGate() override
  {
    qApp->removeEventFilter(this);
    openForGood();
  }

  // On the decode thread: returns once a canvas has painted since the call. A seek says which
  // frame it brings.
  void pass(double seekSeconds = -1.0)
  {
    std::unique_lock<std::mutex> lock(m_mutex);
    if (seekSeconds >= 0) m_lastAskedMs = seekSeconds * 1000.0;
    if (m_open) return;
    const quint64 waitingFor = ++m_asked;
    // The canvas may have nothing to repaint: it is asked to, after the decode was asked for.
    QMetaObject::invokeMethod(
        qApp,
        [] {
          for (QWidget* w : QApplication::allWidgets())
            if (qobject_cast<dravik::ui::VideoCanvas*>(w)) w->update();
        },
        Qt::QueuedConnection);
    m_changed.wait(lock, [&] { return m_open || m_released >= waitingFor; });
  }

  int heldDecodes() const
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    return int(m_asked);
  }
  // The last frame the decoder was asked for, and the frame the editor showed when it was
  // last painted before it closed (-1 for none): the picture's.
  double lastAskedMs() const
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_lastAskedMs;
  }
  double shownAtCloseMs() const { return m_shownAtClose; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override
  {
    if (event->type() == QEvent::Hide) {
      // The editor window closing: what its canvas showed last is in its picture.
      auto* window = qobject_cast<QWidget*>(watched);
      if (window && window->isWindow() && window->findChild<dravik::ui::VideoCanvas*>()) {
        m_shownAtClose = m_shown;
        openForGood();
      }
      return false;
    }
    auto* canvas = qobject_cast<dravik::ui::VideoCanvas*>(watched);
    if (!canvas || event->type() != QEvent::Paint) return false;
    m_shown = canvas->currentFrame().isNull() ? -1.0 : canvas->frameTime();
    // The decodes asked for so far go once this painting, without them, is done.
    quint64 upTo = 0;
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      upTo = m_asked;
    }
    QMetaObject::invokeMethod(
        this, [this, upTo] { release(upTo); }, Qt::QueuedConnection);
    return false;
  }

 private:
  void release(quint64 upTo)
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_released = std::max(m_released, upTo);
    m_changed.notify_all();
  }
  void openForGood()
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_open = true;
    m_changed.notify_all();
  }

  mutable std::mutex m_mutex;
  std::condition_variable m_changed;
  quint64 m_asked = 0;
  quint64 m_released = 0;
  bool m_open = false;
  double m_lastAskedMs = -1.0;
  // On the GUI thread only.
  double m_shown = -1.0;
  double m_shownAtClose = -1.0;
};

// Decodes like the platform's reader, each frame held at the gate.
class GatedReader : public dravik::platform::IVideoReader {
 public:
  GatedReader(std::unique_ptr<dravik::platform::IVideoReader> inner, PaintGate* gate)
      : m_inner(std::move(inner)), m_gate(gate)
  {
  }
  dravik::platform::VideoInfo info() const override { return m_inner->info(); }
  QImage frameAt(double seconds, const QSize& maxSize) override
  {
    m_gate->pass(seconds);
    return m_inner->frameAt(seconds, maxSize);
  }
  bool readFrames(double start, double end, double fps, const QSize& maxSize,
                  const std::function<bool(const QImage&, double)>& onFrame,
                  QString* error) override
  {
    m_gate->pass();
    return m_inner->readFrames(start, end, fps, maxSize, onFrame, error);
  }

 private:
  std::unique_ptr<dravik::platform::IVideoReader> m_inner;
  PaintGate* m_gate;
};

}  // namespace

class TstWelcomeArt : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { dravik::testkit::isolateUserFolders(); }

  // A bar cut by the edge of the pictured screen shows as its white body running along the
  // screen's rim. The editors are pictured as whole windows, whose own white bars reach it.
  void shippedScenesKeepTheirBarsInside_data() { addSceneRows(); }
  void shippedScenesKeepTheirBarsInside()
  {
    QFETCH(QString, language);
    QFETCH(QString, name);
    const QImage picture = shipped(language, name);
    QCOMPARE(picture.size(), QSize(1400, 1500));
    const QRect screen = pictured(picture);
    QVERIFY2(screen.width() > 1000 && screen.height() > 600, qPrintable(rectText(screen)));
    const int run = whiteRunAtRim(picture, screen);
    QVERIFY2(run < 24, qPrintable(QStringLiteral("a white run of %1 px along the rim of %2")
                                      .arg(run)
                                      .arg(rectText(screen))));
  }

  // The editors show the recording and the picture being edited, not their loading state: the
  // preview is a picture, and the same picture as in English.
  void shippedEditorsShowTheirPreview_data()
  {
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("editor");
    for (const QString& language : dravik::languageCodes())
      for (int e = 0; e < int(std::size(kEditors)); ++e)
        QTest::newRow(qPrintable(language + ' ' + QLatin1String(kEditors[e].name)))
            << language << e;
  }
  void shippedEditorsShowTheirPreview()
  {
    QFETCH(QString, language);
    QFETCH(int, editor);
    const EditorPreview& e = kEditors[editor];
    const QImage own = shipped(language, QLatin1String(e.name));
    const QImage english = shipped(QStringLiteral("en"), QLatin1String(e.name));
    const QRect ownPreview = partOf(pictured(own), e.left, e.top, e.right, e.bottom);
    const QRect englishPreview = partOf(pictured(english), e.left, e.top, e.right, e.bottom);
    QCOMPARE(ownPreview, englishPreview);
    const double contrast = contrastShare(own, ownPreview);
    QVERIFY2(contrast > 0.02, qPrintable(QStringLiteral("a flat preview: %1").arg(contrast)));
    const double differing = differingShare(own, english, ownPreview, 48);
    QVERIFY2(differing < 0.01,
             qPrintable(QStringLiteral("%1 of the preview differs from English").arg(differing)));
  }

  // The scenes whose framing no language changes (the pins, the scrolling capture, the
  // recording panel) differ from the English picture in a few words at most.
  void shippedScenesMatchTheEnglishOnes_data()
  {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("name");
    for (const QString& language : dravik::languageCodes())
      for (const char* name : {"guide_pin", "guide_long_shot", "guide_record"})
        QTest::newRow(qPrintable(language + ' ' + QLatin1String(name)))
            << language << QString::fromLatin1(name);
  }
  void shippedScenesMatchTheEnglishOnes()
  {
    QFETCH(QString, language);
    QFETCH(QString, name);
    const QImage own = shipped(language, name);
    const double differing =
        differingShare(own, shipped(QStringLiteral("en"), name), own.rect(), 48);
    QVERIFY2(differing < 0.005,
             qPrintable(QStringLiteral("%1 differs from English").arg(differing)));
  }

  // The renderer pictures the editor once its preview shows the frame it sought to: on a decoder
  // whose frames come only after the editor was painted without them, the picture is the one
  // the quick decoder gives.
  void videoEditorPictureWaitsForTheDecoder()
  {
    const dravik::SettingsConfig settings = [] {
      dravik::SettingsConfig s = dravik::SettingsConfig::defaults();
      s.theme = QStringLiteral("light");
      return s;
    }();
    const QImage quick = dravik::probes::artVideoEditor(settings);
    QVERIFY(!quick.isNull());
    PaintGate gate;
    const QImage slow = dravik::probes::artVideoEditor(settings, [&gate](const QString& path) {
      std::unique_ptr<dravik::platform::IVideoReader> inner =
          dravik::platform::openVideoReader(path);
      return inner ? std::make_unique<GatedReader>(std::move(inner), &gate) : nullptr;
    });
    // The frame the picture shows was held too, and came before the picture was taken.
    QVERIFY2(gate.heldDecodes() >= 2, qPrintable(QString::number(gate.heldDecodes())));
    QCOMPARE(gate.shownAtCloseMs(), gate.lastAskedMs());
    QVERIFY(!slow.isNull());
    const QRect preview = partOf(pictured(quick), kEditors[0].left, kEditors[0].top,
                                 kEditors[0].right, kEditors[0].bottom);
    QVERIFY2(contrastShare(quick, preview) > 0.02,
             "the quick decoder's picture has a flat preview");
    const double differing = differingShare(slow, quick, quick.rect(), 0);
    QVERIFY2(
        differing == 0,
        qPrintable(QStringLiteral("%1 of the slow decoder's picture differs").arg(differing)));
  }

 private:
  // Every picture but the whole editor windows, in every language.
  static void addSceneRows()
  {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("name");
    for (const QString& language : dravik::languageCodes())
      for (const QString& name : kPictures)
        if (!picturesWholeWindow(name))
          QTest::newRow(qPrintable(language + ' ' + name)) << language << name;
  }
  static QString rectText(const QRect& r)
  {
    return QStringLiteral("(%1, %2, %3 x %4)")
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height());
  }
};

QTEST_MAIN(TstWelcomeArt)
#include "tst_welcomeart.moc"
