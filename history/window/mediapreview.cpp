/*
 * Plays or lists a media record: a video, a GIF or a step guide. Each show method first calls
 * clear(), then sets the mode that the shared controls go by. Video frames travel from
 * requestFrame through a pool thread back to frameArrived, and a generation number raised by
 * clear() keeps out frames of an earlier file. During video playback a clock sets the position,
 * and audio and picture each follow from it. A GIF runs on QMovie, while a guide builds its rows
 * at once and has its pictures filled in by a timer.
 */
#include "history/window/mediapreview.h"

#include "history/window/historywidgets.h"
#include "history/window/zoomview.h"
#include "platform/factories.h"
#include "platform/iaudioplayer.h"
#include "platform/ivideoreader.h"
#include "steps/composestepimage.h"
#include "steps/guidestore.h"
#include "ui/kit/actionbutton.h"
#include "ui/kit/modernslider.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMovie>
#include <QScrollArea>
#include <QStackedWidget>
#include <QThreadPool>
#include <QVBoxLayout>

namespace dravik::ui {

// One opened video and the latest frame wanted from it. A single job decodes at a time; it
// keeps going while newer requests arrive, so only the newest position is ever decoded next.
struct MediaPreview::Decoder {
  // Used without the mutex: showVideo reads it before the first job exists, and afterwards just
  // the one running job touches it.
  std::unique_ptr<platform::IVideoReader> reader;
  // Guards the three fields below, which the GUI thread and the decoding job share.
  QMutex mutex;
  // A negative value means that no frame is wanted. The job sets it back to -1 when it takes a
  // request.
  double wantedMs = -1;
  bool running = false;
  QSize maxSize;
};

MediaPreview::MediaPreview(const Theme& theme, QWidget* parent) : QWidget(parent), m_theme(theme)
{
  setFocusPolicy(Qt::StrongFocus);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(8);
  // The order of the pages is fixed: index 0 is the picture view and index 1 the step list, and
  // clear() and showSteps switch by these numbers.
  m_stack = new QStackedWidget(this);
  m_view = new ZoomView(theme, m_stack);
  m_view->setZoomEnabled(false);
  m_view->setFitUpscale(true);
  m_view->setZoomBadgeVisible(false);
  m_stack->addWidget(m_view);
  m_stepScroll = new QScrollArea(m_stack);
  m_stepScroll->setWidgetResizable(true);
  m_stepScroll->setFrameShape(QFrame::NoFrame);
  m_stepScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  m_stepPanel = new QWidget(m_stepScroll);
  m_stepPanel->setObjectName(QStringLiteral("panelContent"));
  m_stepLayout = new QVBoxLayout(m_stepPanel);
  m_stepLayout->setContentsMargins(26, 26, 26, 26);
  m_stepLayout->setSpacing(26);
  m_stepScroll->setWidget(m_stepPanel);
  m_stack->addWidget(m_stepScroll);
  m_loadTimer.setSingleShot(true);
  m_loadTimer.setInterval(0);
  connect(&m_loadTimer, &QTimer::timeout, this, &MediaPreview::loadNextStepImage);
  layout->addWidget(m_stack, 1);

  m_controls = new QWidget(this);
  auto* bar = new QHBoxLayout(m_controls);
  bar->setContentsMargins(4, 0, 4, 0);
  bar->setSpacing(10);
  m_playButton = new ActionButton(tr("播放"), IconRef("ed_play"), 1, theme, m_controls);
  m_playButton->setIconOnly(true);
  m_playButton->setPill(true);
  m_playButton->setFixedSize(36, 36);
  m_playButton->setObjectName(QStringLiteral("historyPlay"));
  bar->addWidget(m_playButton);
  m_slider = new ModernSlider(theme, m_controls);
  // The slider counts in thousandths of the whole, so a value of 250 seeks to the fraction 0.25
  // whatever the length.
  m_slider->setRange(0, 1000);
  m_slider->setObjectName(QStringLiteral("historySeek"));
  bar->addWidget(m_slider, 1);
  m_timeLabel = new QLabel(QStringLiteral("0:00 / 0:00"), m_controls);
  m_timeLabel->setProperty("role", "hint");
  m_timeLabel->setMinimumWidth(96);
  m_timeLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  bar->addWidget(m_timeLabel);
  layout->addWidget(m_controls);
  m_controls->hide();

  connect(m_playButton, &QAbstractButton::clicked, this, &MediaPreview::togglePlay);
  connect(m_slider, &QSlider::valueChanged, this, [this](int v) {
    // updateControls moves the slider too. Without this test, each tick of the playback would be
    // taken for a seek by the user.
    if (!m_syncingSlider) seekFraction(v / 1000.0);
  });
  m_playTimer.setInterval(33);
  connect(&m_playTimer, &QTimer::timeout, this, &MediaPreview::tick);
  updateControls();
}

MediaPreview::~MediaPreview()
{
  clear();
}

void MediaPreview::setTheme(const Theme& theme)
{
  m_theme = theme;
  m_view->setTheme(theme);
  m_playButton->setTheme(theme);
  m_slider->setTheme(theme);
  applyStepStyles();
}

// Cuts to whole seconds: 75900 ms gives "1:15". Negative input gives "0:00", and minutes run on
// past an hour, as in "60:00".
QString MediaPreview::formatTime(double ms)
{
  const qint64 s = qint64(std::max(0.0, ms) / 1000);
  return QStringLiteral("%1:%2").arg(s / 60).arg(s % 60, 2, 10, QLatin1Char('0'));
}

QString MediaPreview::timeText() const
{
  return m_timeLabel->text();
}

QString MediaPreview::placeholderText() const
{
  return m_view->placeholderText();
}

// Gathers the texts of the labels in the panel, badge numbers and hints included. Picture labels
// have no text and drop out.
QString MediaPreview::stepsText() const
{
  QStringList texts;
  for (const QLabel* label : m_stepPanel->findChildren<QLabel*>())
    if (!label->text().isEmpty()) texts << label->text();
  return texts.join(QLatin1Char('\n'));
}

void MediaPreview::clear()
{
  m_playTimer.stop();
  // Frames already queued for the GUI thread carry the old number and are refused by frameArrived.
  ++m_generation;
  if (m_decoder) {
    // A decoding worker stops at its next frame: nobody wants one any more.
    QMutexLocker lock(&m_decoder->mutex);
    m_decoder->wantedMs = -1;
  }
  // Gives up this widget's share only. A job still decoding holds its own, so the reader lives
  // until that job ends.
  m_decoder.reset();
  if (m_audio) m_audio->stop();
  m_audio.reset();
  if (m_movie) {
    m_movie->stop();
    delete m_movie;
    m_movie = nullptr;
  }
  // Set directly and not through setPlaying, so clear() sends no playingChanged.
  m_playing = false;
  m_loaded = false;
  m_positionMs = m_durationMs = 0;
  m_mode = Mode::None;
  m_path.clear();
  m_view->clear();
  clearSteps();
  m_controls->hide();
  m_stack->setCurrentIndex(0);
  updateControls();
}

// Changes the flag, the button and the signal, and nothing when the value is the same. Timer,
// clock and sound are the caller's task.
void MediaPreview::setPlaying(bool playing)
{
  if (playing == m_playing) return;
  m_playing = playing;
  updateControls();
  emit playingChanged(playing);
}

// Puts up the poster first, then tries the file. Each early return leaves m_loaded false, which
// keeps the play button and slider disabled, and clears the view so that the placeholder shows
// instead of the poster.
void MediaPreview::showVideo(const QString& path, const QImage& poster, const QSize& logicalSize)
{
  clear();
  m_mode = Mode::Video;
  m_path = path;
  m_controls->show();
  m_view->setLogicalSize(logicalSize);
  m_view->setPlaceholderText(tr("视频文件缺失"));
  if (!poster.isNull()) m_view->setImage(poster, false);
  if (!QFileInfo(path).isFile()) {
    m_view->clear();
    updateControls();
    return;
  }
  auto decoder = std::make_shared<Decoder>();
  decoder->reader = platform::openVideoReader(path);
  if (!decoder->reader || !decoder->reader->info().ok) {
    m_view->clear();
    m_view->setPlaceholderText(tr("无法读取这个视频"));
    updateControls();
    return;
  }
  m_decoder = decoder;
  m_loaded = true;
  m_durationMs = decoder->reader->info().duration * 1000;
  m_audio = platform::createAudioPlayer();
  // A player is kept only for a video that has sound and opens. Otherwise m_audio is null and
  // playback goes on silently.
  if (m_audio && (!decoder->reader->info().hasAudio || !m_audio->open(path))) m_audio.reset();
  // The still frame is taken a little way in, at a quarter of the length but no later than 500 ms:
  // 1200 ms gives 300, 10000 ms gives 500, and a clip of up to 1000 ms starts at 0.
  m_positionMs = m_durationMs > 1000 ? std::min(m_durationMs / 4, 500.0) : 0;
  requestFrame(m_positionMs);
  updateControls();
}

// Leaves the wish in the decoder and starts a job only if none runs. If 133 and then 166 are asked
// for while 100 is being decoded, 166 overwrites 133 and is decoded next.
void MediaPreview::requestFrame(double ms)
{
  if (!m_decoder) return;
  std::shared_ptr<Decoder> decoder = m_decoder;
  {
    QMutexLocker lock(&decoder->mutex);
    decoder->wantedMs = ms;
    // Frames are limited to twice the view's size, or to 1920 by 1080 while the view has no size
    // yet.
    decoder->maxSize = m_view->size().isEmpty() ? QSize(1920, 1080) : m_view->size() * 2;
    if (decoder->running) return;
    decoder->running = true;
  }
  QPointer<MediaPreview> self(this);
  const quint64 generation = m_generation;
  QThreadPool::globalInstance()->start([decoder, self, generation] {
    for (;;) {
      double ms;
      QSize maxSize;
      {
        QMutexLocker lock(&decoder->mutex);
        // Finding no request and clearing running happen under one lock. A request that comes
        // later sees running as false and starts a new job, so none gets lost in between.
        if (decoder->wantedMs < 0) {
          decoder->running = false;
          return;
        }
        ms = decoder->wantedMs;
        maxSize = decoder->maxSize;
        decoder->wantedMs = -1;
      }
      // Decoded outside the lock, so that requestFrame on the GUI thread does not have to wait for
      // a slow frame.
      const QImage image = decoder->reader->frameAt(ms / 1000.0, maxSize);
      // Only the GUI thread may ask the guard whether the preview still exists.
      QMetaObject::invokeMethod(
          QCoreApplication::instance(),
          [self, generation, ms, image] {
            if (self) self->frameArrived(generation, ms, image);
          },
          Qt::QueuedConnection);
    }
  });
}

void MediaPreview::frameArrived(quint64 generation, double ms, const QImage& image)
{
  if (generation != m_generation) return;
  if (!image.isNull()) m_view->setImage(image, true);
  // While playing, the clock owns the position, and a late frame would pull it back. When paused,
  // the position follows the frame that is really shown.
  if (!m_playing) m_positionMs = ms;
  updateControls();
  emit frameShown(ms);
}

void MediaPreview::tick()
{
  if (m_mode != Mode::Video || !m_playing) return;
  // Derived from elapsed time and not from counted ticks: started at 2000 with 500 ms gone gives
  // 2500. Slow decoding therefore skips frames instead of slowing the video down.
  m_positionMs = m_playStartMs + m_clock.elapsed();
  if (m_positionMs >= m_durationMs) {
    finishPlayback();
    return;
  }
  requestFrame(m_positionMs);
  updateControls();
}

// Rewinds to the first frame. Playing is switched off before the request, so the arriving frame
// may set the position.
void MediaPreview::finishPlayback()
{
  m_playTimer.stop();
  if (m_audio) m_audio->stop();
  setPlaying(false);
  m_positionMs = 0;
  requestFrame(0);
  updateControls();
}

void MediaPreview::togglePlay()
{
  if (!m_loaded) return;
  if (m_mode == Mode::Video && m_decoder) {
    if (m_playing) {
      m_playTimer.stop();
      if (m_audio) m_audio->stop();
      setPlaying(false);
      return;
    }
    // Pressing play within the last 60 ms starts from the beginning: in a 10000 ms video, 9950
    // becomes 0 while 9900 is kept.
    const double start = m_positionMs >= m_durationMs - 60 ? 0 : m_positionMs;
    m_playStartMs = start;
    m_positionMs = start;
    m_clock.start();
    if (m_audio) m_audio->play(start / 1000.0);
    m_playTimer.start();
    setPlaying(true);
    return;
  }
  if (m_mode == Mode::Gif && m_movie) {
    // Passes the old flag: a running GIF gets setPaused(true), a paused one false, and the flag is
    // turned over afterwards.
    m_movie->setPaused(m_playing);
    setPlaying(!m_playing);
  }
}

void MediaPreview::seekFraction(double fraction)
{
  const double f = std::clamp(fraction, 0.0, 1.0);
  if (m_mode == Mode::Video && m_decoder) {
    m_positionMs = f * m_durationMs;
    if (m_playing) {
      // During playback the start point and the clock are reset together, and the sound is started
      // again from there. Otherwise the next tick would compute a position from the old start and
      // jump back.
      m_playStartMs = m_positionMs;
      m_clock.restart();
      if (m_audio) m_audio->play(m_positionMs / 1000.0);
    }
    requestFrame(m_positionMs);
    m_timeLabel->setText(
        QStringLiteral("%1 / %2").arg(formatTime(m_positionMs), formatTime(m_durationMs)));
    return;
  }
  if (m_mode == Mode::Gif && m_movie) {
    const int n = m_movie->frameCount();
    // Spreads the slider over frame numbers 0 to n - 1: with 21 frames, the fraction 0.5 leads to
    // frame 10. A single frame or an unknown count leaves nothing to seek.
    if (n > 1) m_movie->jumpToFrame(int(f * (n - 1)));
  }
}

void MediaPreview::showGif(const QString& path, const QImage& poster)
{
  clear();
  m_mode = Mode::Gif;
  m_path = path;
  m_controls->show();
  m_view->setPlaceholderText(tr("GIF 文件缺失"));
  if (!poster.isNull()) m_view->setImage(poster, false);
  if (!QFileInfo(path).isFile()) {
    m_view->clear();
    updateControls();
    return;
  }
  m_movie = new QMovie(path, QByteArray(), this);
  if (!m_movie->isValid()) {
    delete m_movie;
    m_movie = nullptr;
    m_view->clear();
    m_view->setPlaceholderText(tr("无法读取这个 GIF"));
    updateControls();
    return;
  }
  m_loaded = true;
  connect(m_movie, &QMovie::frameChanged, this, [this] {
    if (!m_movie) return;
    m_view->setImage(m_movie->currentImage(), true);
    updateControls();
  });
  // The first frame is decoded before the start because its size is needed as the logical size of
  // the view.
  m_movie->jumpToFrame(0);
  m_view->setLogicalSize(m_movie->currentImage().size());
  m_view->setImage(m_movie->currentImage(), false);
  m_movie->start();
  setPlaying(true);
}

void MediaPreview::clearSteps()
{
  m_loadTimer.stop();
  // The rows own the labels that the slots point to, so both are dropped together; the timer is
  // stopped first so that no load runs into the emptied lists.
  clearLayoutItems(m_stepLayout);
  m_stepSlots.clear();
  m_pendingFiles.clear();
  m_pendingSlots.clear();
  m_guideDir.clear();
}

// Builds the text rows straight away and queues the pictures. The playback controls stay hidden,
// as clear() left them.
void MediaPreview::showSteps(const QString& guideDir)
{
  clear();
  m_mode = Mode::Steps;
  m_path = guideDir;
  m_stack->setCurrentIndex(1);
  const auto hint = [this](const QString& text, int at) {
    auto* label = new QLabel(text, m_stepPanel);
    label->setAlignment(Qt::AlignCenter);
    label->setProperty("role", "hint");
    m_stepLayout->insertWidget(at, label);
  };
  steps::StepDoc doc;
  if (!steps::loadGuide(guideDir, &doc)) {
    hint(tr("操作指南缺失或已损坏"), 0);
    return;
  }
  m_guideDir = guideDir;
  applyStepStyles();
  int n = 0;
  for (const steps::StepItem& step : doc.steps) {
    // Hidden steps use up no number: of three steps with the second hidden, the others are shown
    // as 1 and 2.
    if (step.hidden) continue;
    ++n;
    auto* row = new QWidget(m_stepPanel);
    auto* rowLayout = new QVBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    rowLayout->setSpacing(8);
    auto* head = new QHBoxLayout;
    head->setSpacing(10);
    auto* badge = new QLabel(QString::number(n), row);
    badge->setObjectName(QStringLiteral("stepBadge"));
    badge->setAlignment(Qt::AlignCenter);
    badge->setFixedSize(26, 26);
    head->addWidget(badge, 0, Qt::AlignTop);
    auto* title = new QLabel(step.title.isEmpty() ? tr("（未命名）") : step.title, row);
    title->setObjectName(QStringLiteral("stepTitle"));
    title->setWordWrap(true);
    head->addWidget(title, 1);
    rowLayout->addLayout(head);
    if (!step.desc.trimmed().isEmpty()) {
      auto* desc = new QLabel(step.desc, row);
      desc->setObjectName(QStringLiteral("stepDesc"));
      desc->setWordWrap(true);
      // 36 is the badge width of 26 plus the spacing of 10, so the description starts below the
      // title; the picture line uses the same indent.
      desc->setContentsMargins(36, 0, 0, 0);
      rowLayout->addWidget(desc);
    }
    StepSlot slot;
    if (!step.image.isEmpty()) {
      auto* picture = new QLabel(row);
      picture->setObjectName(QStringLiteral("stepImage"));
      picture->setContentsMargins(0, 0, 0, 0);
      // A provisional height that holds the place until layoutStepImages sets the real one.
      picture->setFixedHeight(120);
      auto* line = new QHBoxLayout;
      line->setContentsMargins(36, 0, 0, 0);
      line->addWidget(picture, 0, Qt::AlignLeft);
      line->addStretch();
      rowLayout->addLayout(line);
      m_pendingFiles << step.image;
      // The slot is appended further down, so the present size is the index it will get. Files and
      // slot indexes are two parallel lists and must be added to and taken from in step.
      m_pendingSlots << int(m_stepSlots.size());
      slot.label = picture;
      slot.annotations = step.ann;
      slot.counters = step.seq;
    }
    m_stepSlots << slot;
    m_stepLayout->addWidget(row);
  }
  m_stepLayout->addStretch(1);
  if (m_stepSlots.isEmpty()) hint(tr("这份操作指南里还没有可见的步骤"), 0);
  if (!m_pendingFiles.isEmpty()) m_loadTimer.start();
}

// One picture per pass of the event loop, so the list shows at once and fills in.
void MediaPreview::loadNextStepImage()
{
  if (m_mode != Mode::Steps || m_pendingFiles.isEmpty()) return;
  const QString name = m_pendingFiles.takeFirst();
  const int index = m_pendingSlots.takeFirst();
  // A picture that cannot be loaded leaves its slot without an image. layoutStepImages skips that
  // slot, and the queue goes on with the next file.
  QImage image = steps::loadImage(m_guideDir, name);
  if (!image.isNull() && index >= 0 && index < m_stepSlots.size()) {
    // Marked before the cap, so markers, arrows and numbers keep their place and thickness.
    const StepSlot& slot = m_stepSlots[index];
    image = steps::composeStepImage(image.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                                    slot.annotations, slot.counters);
    if (image.width() > 1400) image = image.scaledToWidth(1400, Qt::SmoothTransformation);
    m_stepSlots[index].image = image;
  }
  layoutStepImages();
  if (!m_pendingFiles.isEmpty()) m_loadTimer.start();
}

void MediaPreview::layoutStepImages()
{
  // Keeps the width between 240 and 880: a viewport of 700 gives 612, one of 1200 gives 880 and
  // one of 300 gives 240.
  const int w = std::max(240, std::min(880, m_stepScroll->viewport()->width() - 88));
  const double r = devicePixelRatioF();
  for (const StepSlot& slot : m_stepSlots) {
    if (!slot.label || slot.image.isNull()) continue;
    // Scaled in device pixels from the kept image, not from the last pixmap, so repeated resizing
    // does not blur it further. At width 612 and ratio 2 that makes 1224 pixels, shown 612 wide.
    const QImage scaled = slot.image.scaledToWidth(int(w * r), Qt::SmoothTransformation);
    QPixmap pixmap = QPixmap::fromImage(scaled);
    pixmap.setDevicePixelRatio(r);
    slot.label->setPixmap(pixmap);
    // The 2 extra pixels make room for the 1px border above and below the picture, which
    // applyStepStyles sets.
    slot.label->setFixedSize(w, int(scaled.height() / r) + 2);
  }
}

void MediaPreview::applyStepStyles()
{
  if (!m_stepPanel) return;
  // The selectors go by the object names given in showSteps, so a name changed there loses its
  // style here. The badge radius of 13 is half its size of 26 and makes it round.
  m_stepPanel->setStyleSheet(
      QStringLiteral(
          "QLabel#stepTitle { color: %1; font-size: 15px; font-weight: 600; background: "
          "transparent; }QLabel#stepDesc { color: %2; font-size: 13px; background: transparent; "
          "}QLabel#stepBadge { color: white; background: %3; font-size: 13px; font-weight: 700; "
          "border-radius: 13px; }QLabel#stepImage { background: transparent; border: 1px solid "
          "%4; border-radius: 10px; }")
          .arg(rgbaCss(m_theme.studioText), rgbaCss(m_theme.studioTextSecondary),
               rgbaCss(m_theme.accent), rgbaCss(m_theme.cardBorder)));
}

void MediaPreview::resizeEvent(QResizeEvent* event)
{
  QWidget::resizeEvent(event);
  if (m_mode == Mode::Steps) layoutStepImages();
}

void MediaPreview::updateControls()
{
  m_playButton->setIcon(IconRef(m_playing ? "ed_pause" : "ed_play"));
  m_playButton->setText(m_playing ? tr("暂停") : tr("播放"));
  m_playButton->setToolTip(m_playButton->text());
  m_playButton->setEnabled(m_loaded);
  m_slider->setEnabled(m_loaded);
  int value = 0;
  if (m_mode == Mode::Video) {
    m_timeLabel->setText(
        QStringLiteral("%1 / %2").arg(formatTime(m_positionMs), formatTime(m_durationMs)));
    // Thousandths of the length: 2500 of 10000 ms gives 250. A length of 0 is left out to avoid
    // dividing by it.
    if (m_durationMs > 0) value = int(m_positionMs / m_durationMs * 1000);
  } else if (m_mode == Mode::Gif && m_movie) {
    const int n = m_movie->frameCount();
    const int frame = m_movie->currentFrameNumber();
    // Frames count from 0 but are shown from 1. If the movie reports no frame count, the label
    // stays empty.
    m_timeLabel->setText(n < 1 ? QString() : QStringLiteral("%1 / %2").arg(frame + 1).arg(n));
    // Dividing by n - 1 puts the last frame at the slider's end: of 21 frames, number 10 gives 500
    // and number 20 gives 1000.
    if (n >= 2) value = frame * 1000 / (n - 1);
  }
  // setValue sends valueChanged before it returns, so the flag has to be up for just this call.
  m_syncingSlider = true;
  m_slider->setValue(value);
  m_syncingSlider = false;
}

void MediaPreview::keyPressEvent(QKeyEvent* event)
{
  // Space is taken only for video and GIF; in a step guide it goes on to the base class like other
  // keys.
  if (event->key() == Qt::Key_Space && (m_mode == Mode::Video || m_mode == Mode::Gif)) {
    togglePlay();
    event->accept();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace dravik::ui
