#pragma once

// Media fixtures made by the ffmpeg command line at test time, and independent checks of what
// our code writes (ffprobe and a full ffmpeg decode).

#include <QImage>
#include <QJsonObject>
#include <QList>
#include <QSize>
#include <QString>

namespace dravik::mediatest {

// A test pattern whose top 32 rows carry the frame number in binary (ten 32-pixel blocks,
// white = 1, lowest bit first), with one sine audio track per entry of toneHz. bFrames > 0 lets
// the encoder reorder frames (decoding order then differs from display order); an odd side is
// written in yuv444p, as 4:2:0 needs even sides.
bool makeNumberedVideo(const QString& path, const QSize& size, int fps, double seconds,
                       const QList<int>& toneHz = {}, int bFrames = 0);

// ffmpeg's moving test pattern scaled to exactly size, with a 440 Hz tone: H.264 in yuv420p, or
// in yuv444p when a side is odd (4:2:0 needs even sides), a key frame every second.
bool makeSizedClip(const QString& path, const QSize& size, int fps, double seconds);

// The frame sizes users pick that the media code must survive: tiny ones, odd ones and widths
// that are no multiple of 8, 16 or 32, as a _data() table with one QSize column "size".
void addSizeRows();

// The video frames in a file as ffprobe counts them by decoding; -1 on failure.
int countedFrames(const QString& path);

// Frame n of a file as ffmpeg decodes it, in 32-bit BGRA at the file's size.
QImage ffmpegFrame(const QString& path, int n, const QSize& size);

// The frame number written by makeNumberedVideo, read back from an image of that size.
int frameNumberOf(const QImage& image);

// ffprobe's JSON for the file's streams and format; empty on failure.
QJsonObject probe(const QString& path);
QJsonObject videoStream(const QJsonObject& probed);
QList<QJsonObject> audioStreams(const QJsonObject& probed);

// True when `ffmpeg -v error -i path -f null -` decodes the whole file without a message.
bool decodesCleanly(const QString& path, QString* messages = nullptr);

// Raw s16le stereo 48 kHz samples of one audio stream, decoded by ffmpeg.
QByteArray decodeAudio(const QString& path, int audioIndex);

// Amplitude of one frequency in interleaved stereo samples (left channel), 0..1.
double toneLevel(const QByteArray& s16Stereo, double hz, int rate = 48000);

}  // namespace dravik::mediatest
