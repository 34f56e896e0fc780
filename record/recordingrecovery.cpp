#include "record/recordingrecovery.h"

#include "platform/factories.h"
#include "platform/ivideoreader.h"
#include "platform/videotranscode.h"
#include "record/base/dravikpackage.h"
#include "record/base/inputtracks.h"
#include "record/recordlog.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <algorithm>
#include <cstdio>

namespace dravik::record {
namespace {

const QString kMarkName = QStringLiteral(".unfinished");
const QString kPackageName = QStringLiteral("recording.dravik");
const QString kCameraName = QStringLiteral("camera.mp4");

bool renameOver(const QString& from, const QString& to)
{
  return ::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

// A video the reader opens, with pictures and a length: what the history can list and play.
bool plays(const QString& path)
{
  const std::unique_ptr<platform::IVideoReader> reader = platform::openVideoReader(path);
  if (!reader) return false;
  const platform::VideoInfo info = reader->info();
  return info.ok && info.duration > 0.0 && !reader->frameAt(0.0, QSize(64, 64)).isNull();
}

// The screen videos of a session in the order they were recorded: each piece was complete
// before the next one began, and a join is written after the pieces it holds.
QFileInfoList screenPieces(const QDir& dir)
{
  QFileInfoList pieces;
  for (const QFileInfo& info : dir.entryInfoList({QStringLiteral("*.mp4")}, QDir::Files)) {
    if (info.fileName() != kCameraName && !info.fileName().startsWith(QLatin1Char('.')))
      pieces.append(info);
  }
  std::stable_sort(pieces.begin(), pieces.end(), [](const QFileInfo& a, const QFileInfo& b) {
    return a.lastModified() < b.lastModified();
  });
  return pieces;
}

QJsonObject readMark(const QString& folder)
{
  QFile mark(QDir(folder).filePath(kMarkName));
  if (!mark.open(QIODevice::ReadOnly)) return {};
  return QJsonDocument::fromJson(mark.read(4096)).object();
}

void writeMark(const QString& sessionFolder, bool quick, const QString& stage)
{
  QJsonObject o;
  o.insert(QStringLiteral("mode"), quick ? QStringLiteral("quick") : QStringLiteral("edit"));
  o.insert(QStringLiteral("started"), QDateTime::currentDateTimeUtc().toString(Qt::ISODate));
  if (!stage.isEmpty()) o.insert(QStringLiteral("stage"), stage);
  QSaveFile f(QDir(sessionFolder).filePath(kMarkName));
  if (!f.open(QIODevice::WriteOnly) ||
      f.write(QJsonDocument(o).toJson(QJsonDocument::Compact)) < 0 || !f.commit())
    qCWarning(lcRecord).noquote() << "cannot mark the recording in" << sessionFolder;
}

// Copies what plays of each piece into a complete MP4 of its own; the copies in order.
QStringList salvagePieces(const QDir& dir, const QFileInfoList& pieces)
{
  QStringList good;
  int n = 0;
  for (const QFileInfo& piece : pieces) {
    const QString copy = dir.filePath(QStringLiteral(".recovered_%1.mp4").arg(++n));
    QFile::remove(copy);
    // A recording for the editor keeps the microphone on a track of its own: every track is
    // kept, mixed into one where there are several, rather than the system sound alone.
    QList<int> tracks{0};
    if (const auto reader = platform::openVideoReader(piece.filePath())) {
      for (int t = 1; t < reader->info().audioTrackCount; ++t) tracks.append(t);
    }
    QString error;
    if (platform::saveOriginalStream(piece.filePath(), {{0.0, -1.0}}, tracks, copy, &error) &&
        plays(copy)) {
      good.append(copy);
      continue;
    }
    QFile::remove(copy);
    qCWarning(lcRecord).noquote() << "nothing to keep of" << piece.filePath() << error;
  }
  return good;
}

// The salvaged pieces as the session's one "video.mp4"; false when none is left.
bool placeVideo(const QDir& dir, const QStringList& good, const QFileInfoList& pieces,
                const QString& video)
{
  QString result;
  if (good.size() == 1) {
    result = good.first();
  } else if (good.size() > 1) {
    const QString joined = dir.filePath(QStringLiteral(".recovered_join.mp4"));
    QString error;
    if (platform::joinVideos(good, joined, &error) && plays(joined)) {
      result = joined;
    } else {
      // The longest piece rather than nothing.
      QFile::remove(joined);
      qCWarning(lcRecord).noquote() << "recovered pieces could not be joined:" << error;
      result = *std::max_element(good.begin(), good.end(), [](const QString& a, const QString& b) {
        return QFileInfo(a).size() < QFileInfo(b).size();
      });
    }
  }
  const bool placed = !result.isEmpty() && renameOver(result, video);
  for (const QString& path : good) QFile::remove(path);
  for (const QFileInfo& piece : pieces) {
    if (piece.absoluteFilePath() != QFileInfo(video).absoluteFilePath() || !placed)
      QFile::remove(piece.filePath());
  }
  return placed;
}

// Leftovers of work the crash cut short: GIF conversions, joins, partial copies.
void removeLeftovers(const QDir& dir)
{
  const QStringList patterns = {QStringLiteral("*.tmp"), QStringLiteral("*.part"),
                                QStringLiteral("clip.gif"), QStringLiteral(".recovered_*")};
  for (const QFileInfo& info :
       dir.entryInfoList(patterns, QDir::Files | QDir::Hidden | QDir::System))
    QFile::remove(info.filePath());
}

bool recoverSession(const QString& folder, RecoveredRecording* out)
{
  const QDir dir(folder);
  const QString video = dir.filePath(QStringLiteral("video.mp4"));
  const QJsonObject mark = readMark(folder);
  const bool quick = mark.value(QStringLiteral("mode")).toString() == QLatin1String("quick");
  const bool gifLost = mark.value(QStringLiteral("stage")).toString() == QLatin1String("gif");
  removeLeftovers(dir);
  const QFileInfoList pieces = screenPieces(dir);
  const QStringList good = salvagePieces(dir, pieces);
  if (!placeVideo(dir, good, pieces, video)) return false;
  out->folder = dir.absolutePath();
  out->video = dir.absoluteFilePath(QStringLiteral("video.mp4"));
  out->quick = quick;
  out->gifLost = gifLost;
  if (!quick) {
    // The tracks were written as the recording went; a recording without them gets the empty
    // ones a recording with the effects off has.
    const QString mouse = dir.filePath(QStringLiteral("mouse.json"));
    const QString key = dir.filePath(QStringLiteral("key.json"));
    for (const QString& track : {mouse, key}) {
      if (!QFileInfo::exists(track)) {
        QSaveFile f(track);
        if (f.open(QIODevice::WriteOnly)) {
          if (track == mouse) f.write(mouseTrackHeader(InputTracks()));
          f.commit();
        }
      }
    }
    QString camera = dir.filePath(kCameraName);
    if (QFileInfo::exists(camera) && !plays(camera)) {
      QFile::remove(camera);
      camera.clear();
    } else if (!QFileInfo::exists(camera)) {
      camera.clear();
    }
    const QString package = dir.filePath(kPackageName);
    QString error;
    if (writeDravikPackage(video, mouse, key, camera, package, &error))
      out->package = dir.absoluteFilePath(kPackageName);
    else
      qCWarning(lcRecord).noquote() << "recovered recording not packed:" << error;
  }
  return true;
}

// An unmarked folder that a package or a playable video makes a recording.
bool holdsRecording(const QDir& dir)
{
  if (QFileInfo::exists(dir.filePath(kPackageName))) return true;
  const QFileInfoList pieces = screenPieces(dir);
  return std::any_of(pieces.begin(), pieces.end(),
                     [](const QFileInfo& piece) { return plays(piece.filePath()); });
}

}  // namespace

void markSessionUnfinished(const QString& sessionFolder, bool quick)
{
  writeMark(sessionFolder, quick, QString());
}

void markSessionConverting(const QString& sessionFolder)
{
  writeMark(sessionFolder, true, QStringLiteral("gif"));
}

void markSessionFinished(const QString& sessionFolder)
{
  QFile::remove(QDir(sessionFolder).filePath(kMarkName));
}

bool isSessionUnfinished(const QString& sessionFolder)
{
  return QFileInfo::exists(QDir(sessionFolder).filePath(kMarkName));
}

RecoveryReport recoverRecordings(const QString& recordsRoot, const QDateTime& startedBefore)
{
  RecoveryReport report;
  const QDir root(recordsRoot);
  if (recordsRoot.isEmpty() || !root.exists()) return report;
  for (const QString& name : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
    const QDir dir(root.filePath(name));
    const QString folder = dir.absolutePath();
    const QFileInfo mark(dir.filePath(kMarkName));
    if (mark.exists()) {
      if (mark.lastModified() >= startedBefore) continue;
      RecoveredRecording recovered;
      if (recoverSession(folder, &recovered)) {
        markSessionFinished(folder);
        report.recovered.append(recovered);
        qCInfo(lcRecord).noquote() << "interrupted recording recovered:" << recovered.video;
        continue;
      }
    } else if (QFileInfo(folder).lastModified() >= startedBefore || holdsRecording(dir)) {
      // A folder made since is a recording of this run about to write its mark.
      continue;
    }
    qCInfo(lcRecord).noquote() << "removing a recording folder with nothing playable:" << folder;
    QDir(folder).removeRecursively();
    report.removedFolders.append(folder);
  }
  return report;
}

}  // namespace dravik::record
