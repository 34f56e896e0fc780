#include "platform/videotranscode.h"

#include "platform/linux/linuxvideoreader.h"
#include "platform/linux/linuxvideowriter.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <memory>
#include <vector>

namespace dravik::platform {

bool transcodePieces(const QList<Piece>& pieces, const QString& outPath, QString* error)
{
  if (pieces.isEmpty()) {
    if (error) *error = QCoreApplication::translate("Platform", "没有要写入的片段");
    return false;
  }
  std::vector<std::unique_ptr<LinuxVideoReader>> readers;
  QList<double> ends;
  bool allHaveAudio = true;
  for (const Piece& piece : pieces) {
    auto reader = LinuxVideoReader::open(piece.path, error);
    if (!reader) return false;
    ends.append(piece.end >= 0 ? piece.end : reader->info().duration);
    allHaveAudio = allHaveAudio && reader->info().audioTrackCount > 0;
    readers.push_back(std::move(reader));
  }
  const VideoInfo first = readers.front()->info();
  const QSize size(first.size.width() & ~1, first.size.height() & ~1);
  const double fps = first.fps > 1.0 ? first.fps : 30.0;

  LinuxVideoWriter writer;
  if (allHaveAudio) {
    QList<AudioSegment> segments;
    for (int i = 0; i < pieces.size(); ++i) {
      AudioSegment segment;
      segment.path = pieces.at(i).path;
      segment.start = pieces.at(i).start;
      segment.end = ends.at(i);
      segments.append(segment);
    }
    writer.setAudioSources(segments);
  }
  VideoWriterOptions options;
  options.path = outPath;
  options.size = size;
  options.fps = fps;
  if (!writer.open(options, error)) return false;

  double offset = 0.0;
  for (int i = 0; i < pieces.size(); ++i) {
    const Piece& piece = pieces.at(i);
    bool writeFailed = false;
    QString readError;
    const bool ok = readers[size_t(i)]->readFrames(
        piece.start, ends.at(i), fps, QSize(),
        [&](const QImage& frame, double t) {
          // The frame on a piece's end is the next piece's first frame in time: writing both
          // would put two frames on one time stamp at every join.
          if (t > piece.start && t >= ends.at(i) - 0.000001) return true;
          const QImage fitted = frame.size() == size ? frame
                                                     : frame.scaled(size, Qt::IgnoreAspectRatio,
                                                                    Qt::SmoothTransformation);
          if (!writer.writeFrame(fitted, offset + (t - piece.start))) {
            writeFailed = true;
            return false;
          }
          return true;
        },
        &readError);
    if (!ok || writeFailed) {
      writer.abort();
      if (error)
        *error = !readError.isEmpty() ? readError
                                      : QCoreApplication::translate("Platform", "写入视频失败");
      return false;
    }
    offset += std::max(0.0, ends.at(i) - piece.start);
  }
  return writer.finish(error);
}

bool joinVideos(const QStringList& paths, const QString& outPath, QString* error)
{
  QList<Piece> pieces;
  for (const QString& path : paths) pieces.append(Piece{path, 0.0, -1.0});
  return transcodePieces(pieces, outPath, error);
}

bool saveOriginalStream(const QString& sourcePath, const QList<QPair<double, double>>& ranges,
                        const QList<int>& audioTracks, const QString& outPath, QString* error)
{
  if (error) *error = QCoreApplication::translate("Platform", "Linux 版暂不支持原画直存");
  return false;
}

}  // namespace dravik::platform
