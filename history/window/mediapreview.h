#pragma once

#include "ui/kit/theme.h"

#include <QElapsedTimer>
#include <QImage>
#include <QMutex>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <memory>

class QLabel;
class QMovie;
class QScrollArea;
class QStackedWidget;
class QVBoxLayout;

namespace dravik::platform {
class IAudioPlayer;
class IVideoReader;
}  // namespace dravik::platform

namespace dravik::ui {

class ActionButton;
class ModernSlider;
class ZoomView;

// The viewer's player for records that are not plain images: a video with its sound, a GIF
// (pausable and scrubbable frame by frame) and, for a step guide, its folder. Frames are decoded
// off the GUI thread; a newer request supersedes older ones.
class MediaPreview : public QWidget {
  Q_OBJECT

 public:
  enum class Mode { None = 0, Video = 1, Gif = 2, Steps = 3 };

  MediaPreview(const Theme& theme, QWidget* parent = nullptr);
  ~MediaPreview() override;

  void setTheme(const Theme& theme);
  void showVideo(const QString& path, const QImage& poster, const QSize& logicalSize);
  void showGif(const QString& path, const QImage& poster);
  void showSteps(const QString& guideDir);
  void clear();
  void stop() { clear(); }
  void togglePlay();
  void seekFraction(double fraction);

  Mode mode() const { return m_mode; }
  bool isLoaded() const { return m_loaded; }
  bool hasPlayable() const { return m_loaded && (m_mode == Mode::Video || m_mode == Mode::Gif); }
  bool isPlaying() const { return m_playing; }
  double positionMs() const { return m_positionMs; }
  double durationMs() const { return m_durationMs; }
  QString timeText() const;
  QString placeholderText() const;
  ZoomView* view() const { return m_view; }
  QString stepsText() const;
  int visibleSteps() const { return int(m_stepSlots.size()); }
  int pendingStepImages() const { return int(m_pendingFiles.size()); }
  // The picture of the n-th visible step as shown before fitting to the pane; null until read.
  QImage stepImage(int n) const
  {
    return n >= 0 && n < m_stepSlots.size() ? m_stepSlots[n].image : QImage();
  }
  static QString formatTime(double ms);

 signals:
  void playingChanged(bool playing);
  // A video frame was shown (tests and the viewer's own repaint follow it).
  void frameShown(double ms);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void setPlaying(bool playing);
  void updateControls();
  void requestFrame(double ms);
  void frameArrived(quint64 generation, double ms, const QImage& image);
  void tick();
  void finishPlayback();
  void clearSteps();
  void loadNextStepImage();
  void layoutStepImages();
  void applyStepStyles();

  Theme m_theme;
  Mode m_mode = Mode::None;
  bool m_playing = false;
  bool m_loaded = false;
  QString m_path;
  QStackedWidget* m_stack = nullptr;
  ZoomView* m_view = nullptr;
  QScrollArea* m_stepScroll = nullptr;
  QWidget* m_stepPanel = nullptr;
  QVBoxLayout* m_stepLayout = nullptr;
  struct StepSlot {
    QLabel* label = nullptr;
    QImage image;
    // The step's shapes and badge counters, painted over the picture once it is read.
    QString annotations;
    QString counters;
  };
  QList<StepSlot> m_stepSlots;
  QStringList m_pendingFiles;
  QList<int> m_pendingSlots;
  QString m_guideDir;
  QTimer m_loadTimer;
  QWidget* m_controls = nullptr;
  ActionButton* m_playButton = nullptr;
  ModernSlider* m_slider = nullptr;
  QLabel* m_timeLabel = nullptr;
  bool m_syncingSlider = false;

  // Video: the reader is shared with the decoding job, which outlives a cleared preview.
  struct Decoder;
  std::shared_ptr<Decoder> m_decoder;
  std::unique_ptr<platform::IAudioPlayer> m_audio;
  double m_durationMs = 0;
  double m_positionMs = 0;
  double m_playStartMs = 0;
  QElapsedTimer m_clock;
  QTimer m_playTimer;
  quint64 m_generation = 0;

  QMovie* m_movie = nullptr;
};

}  // namespace dravik::ui
