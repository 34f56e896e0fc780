// Figures of the guide editor on a long guide: open time and first paint, how long the list
// thumbnails take to fill, and the peak resident memory while every step is visited and while
// the guide is exported to PDF and DOCX, and while the preview window is scrolled through.
//   QT_QPA_PLATFORM=offscreen bench_stepeditor [steps=200] [width=1920] [height=1080]

#include "steps/editor/stepeditorwindow.h"
#include "steps/editor/steplistview.h"
#include "steps/editor/steppreviewwindow.h"
#include "steps/guidejson.h"
#include "steps/guidestore.h"
#include "steps/stepframes.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QPainter>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>

#include <cstdio>

using namespace dravik;

namespace {

// Finds a field such as VmRSS (resident now) or VmHWM (peak resident) in the process status text
// and returns its number, which Linux gives in KiB. The key goes into the pattern unescaped, so it
// has to be a plain field name. An unreadable file gives -1, and a field that is not there gives
// 0, from the empty capture.
long statusKiB(const char* key)
{
  QFile f(QStringLiteral("/proc/self/status"));
  if (!f.open(QIODevice::ReadOnly)) return -1;
  const QString text = QString::fromLatin1(f.readAll());
  return QRegularExpression(QString::fromLatin1(key) + QStringLiteral(":\\s+(\\d+)"))
      .match(text)
      .captured(1)
      .toLong();
}

// Forgets the peak so far, so each phase reports its own (Linux 4.0 and later).
void resetPeak()
{
  // Writing 5 sets VmHWM back to the present resident size, not to zero, so a phase's peak still
  // includes what the process held when it began. If the file cannot be opened nothing changes,
  // and the next peak also covers the earlier phases.
  QFile f(QStringLiteral("/proc/self/clear_refs"));
  if (f.open(QIODevice::WriteOnly)) f.write("5");
}

// The bar's red value runs from 40 to 159 and repeats every 120 steps; the step number drawn below
// it keeps the pictures different beyond that.
QImage screen(int w, int h, int i)
{
  QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
  image.fill(QColor(230, 234, 240));
  QPainter p(&image);
  p.fillRect(0, 0, w, 60, QColor(40 + i % 120, 70, 110));
  p.fillRect(w / 10, h / 5, w / 2, h / 3, QColor(255, 255, 255));
  p.setPen(Qt::black);
  p.drawText(QRect(40, 100, 400, 40), QStringLiteral("Step %1").arg(i + 1));
  return image;
}

}  // namespace

int main(int argc, char** argv)
{
  QApplication app(argc, argv);
  const int count = argc > 1 ? std::atoi(argv[1]) : 200;
  const int width = argc > 2 ? std::atoi(argv[2]) : 1920;
  const int height = argc > 3 ? std::atoi(argv[3]) : 1080;
  // Declared after the application and before the editor, so on return the editor is destroyed
  // first, then the folder is removed, and the application goes last.
  QTemporaryDir root;
  const QString dir = root.filePath(QStringLiteral("guide"));
  QDir().mkpath(dir);
  steps::StepDoc doc;
  doc.title = QStringLiteral("Bench guide");
  for (int i = 0; i < count; ++i) {
    steps::StepItem step;
    step.id = steps::newId();
    step.image = QStringLiteral("step-%1.png").arg(i + 1, 3, 10, QLatin1Char('0'));
    step.title = QStringLiteral("Step %1").arg(i + 1);
    step.click = QPointF(width / 2.0, height / 2.0);
    step.ann = steps::clickMarkerAnnotation(step.click, steps::clickMarkerScale(QSizeF(width, height)),
                                            &step.seq);
    // The picture is a temporary and the step keeps only its file name. Held decoded, 200 pictures
    // of 1920x1080 at 4 bytes a pixel would add about 1.5 GiB to the RSS printed before the open.
    if (!steps::writeImage(dir, step.image, screen(width, height, i))) {
      std::fprintf(stderr, "cannot write the step pictures into %s\n", qPrintable(dir));
      return 1;
    }
    doc.steps.append(step);
  }
  steps::saveGuide(doc, dir);
  std::printf("guide: %d steps of %dx%d, RSS before open %ld MiB\n", count, width, height,
              statusKiB("VmRSS") / 1024);

  // Reset before the window is built, and not again until the exports, so the peak printed after
  // the visits also covers opening, first paint and thumbnails.
  resetPeak();
  ui::StepEditorWindow editor(SettingsConfig::defaults());
  editor.setOpenAfterExport(false);
  QElapsedTimer t;
  t.start();
  editor.openDocument(dir);
  const double openMs = t.nsecsElapsed() / 1e6;
  editor.show();
  // repaint() paints at once instead of queueing an update, so the paint falls inside the time
  // read next.
  editor.repaint();
  const double paintMs = t.nsecsElapsed() / 1e6;
  std::printf("open: %.1f ms, first paint: %.1f ms after the open began\n", openMs, paintMs);

  t.restart();
  // True once the list has a thumbnail for each step id. The loop below processes events between
  // checks and gives up after 120 s.
  auto filled = [&] {
    for (const steps::StepItem& s : editor.document().steps)
      if (!editor.stepList()->hasThumbnail(s.id)) return false;
    return true;
  };
  while (!filled() && t.elapsed() < 120000) app.processEvents(QEventLoop::WaitForMoreEvents, 50);
  std::printf("thumbnails: %d filled in %.1f ms\n", count, t.nsecsElapsed() / 1e6);

  t.restart();
  for (int i = 0; i < count; ++i) {
    editor.selectStep(i);
    // Runs the events queued by this selection before the next one; otherwise Qt could merge the
    // repaints of several steps into one.
    app.processEvents();
  }
  std::printf("visiting every step: %.1f ms (%.2f ms a step), peak RSS %ld MiB, decoded kept %d\n",
              t.nsecsElapsed() / 1e6, t.nsecsElapsed() / 1e6 / count, statusKiB("VmHWM") / 1024,
              editor.cachedImageCount());

  for (const auto& [format, name] : {std::pair{int(ui::StepEditorWindow::Pdf), "pdf"},
                                     std::pair{int(ui::StepEditorWindow::Docx), "docx"}}) {
    resetPeak();
    t.restart();
    QString error;
    bool ok = false;
    QEventLoop loop;
    // The loop is the context object, so the connection ends with it at the close of each turn.
    // Without that, the PDF turn's lambda would still fire during the DOCX export, with references
    // to variables that are gone.
    QObject::connect(&editor, &ui::StepEditorWindow::exportFinished, &loop,
                     [&](const QString&, bool done, const QString& why) {
                       ok = done;
                       error = why;
                       loop.quit();
                     });
    // The loop is entered only if the export started; a refused start leaves ok false and prints
    // the error. The finished signal has to arrive after exec() begins, because a quit() before it
    // has no effect.
    if (editor.startExport(format, root.filePath(QStringLiteral("out.") + name), &error))
      loop.exec();
    std::printf("export %s: %s in %.1f ms, peak RSS %ld MiB\n", name, ok ? "ok" : qPrintable(error),
                t.nsecsElapsed() / 1e6, statusKiB("VmHWM") / 1024);
  }

  // The preview window scrolled from top to bottom, one screenful at a time.
  resetPeak();
  t.restart();
  ui::StepPreviewWindow* preview = editor.openPreview();
  auto* scroll = preview ? preview->findChild<QScrollArea*>() : nullptr;
  if (!scroll) {
    std::fprintf(stderr, "no preview\n");
    return 1;
  }
  app.processEvents();  // lays the sheet out in its scroll area
  scroll->viewport()->repaint();
  const double previewOpenMs = t.nsecsElapsed() / 1e6;
  t.restart();
  QScrollBar* bar = scroll->verticalScrollBar();
  int screens = 0;
  // The scroll bar clamps values past its end, so the last step lands on the bottom and is painted
  // before the test stops the loop. With a viewport of 800 and a maximum of 2000, y goes 0, 800,
  // 1600, 2400 (clamped to 2000): four screens. A sheet that fits whole counts as one.
  for (int y = 0;; y += scroll->viewport()->height()) {
    bar->setValue(y);
    scroll->viewport()->repaint();
    ++screens;
    if (bar->value() >= bar->maximum()) break;
  }
  std::printf("preview: open and first paint %.1f ms; %d screens scrolled in %.1f ms "
              "(%.1f ms a screen), peak RSS %ld MiB, pictures kept %d\n",
              previewOpenMs, screens, t.nsecsElapsed() / 1e6, t.nsecsElapsed() / 1e6 / screens,
              statusKiB("VmHWM") / 1024, preview->canvas()->cachedPictureCount());
  delete preview;
  return 0;
}
