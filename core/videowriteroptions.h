#pragma once

#include <QList>
#include <QPair>
#include <QSize>
#include <QString>

namespace dravik::platform {

// How the video writer opens its output file.
struct VideoWriterOptions {
  // An existing file is replaced.
  QString path;
  // The writer refuses a size that is not positive.
  QSize size;
  // 0 or less means 30.
  double fps = 30.0;
  // Average bit rate in bit/s; below 1 means automatic.
  qint32 bitrate = 0;
  // Media file whose audio is mixed into the output (exports).
  QString audioSource;
  // Kept ranges of the audio source in seconds, back to back; an end below 0 means to the end.
  QList<QPair<double, double>> audioRanges;
  // Source audio tracks to mix; empty means all.
  QList<qint32> audioTracks;
  // Per kept range, the tracks to use there; used only with exactly one entry per range.
  QList<QList<qint32>> rangeTracks;
  // Master volume, 0 to 1.
  double audioGain = 1.0;
  // The caller pushes 16-bit stereo 48 kHz samples itself; the audio-source fields are ignored.
  bool liveAudio = false;
  // With liveAudio: how many sound tracks the caller pushes, 1 or 2, each a stream of its own.
  qint32 liveAudioTracks = 1;
};

}  // namespace dravik::platform
