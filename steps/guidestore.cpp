/*
 * Stores each guide in its own folder and reads, lists, copies and deletes such folders. A folder
 * made by newSessionDir shows up in listSessions only once saveGuide has put doc.json into it.
 * Picture names go through imagePath before a picture is opened, and the JSON layout is left to
 * the guidejson functions. importSteps combines these parts to bring steps from one guide into
 * another.
 */
#include "steps/guidestore.h"

#include "core/imageload.h"
#include "steps/guidejson.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QSaveFile>
#include <QStandardPaths>

namespace dravik::steps {

namespace {

const QString kDocFile = QStringLiteral("doc.json");

void setError(QString* error, const QString& text)
{
  if (error) *error = text;
}

}  // namespace

QString rootDir()
{
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
         QStringLiteral("/steps");
}

QString newSessionDir(const QString& root, const QDateTime& time)
{
  QDir folder(root);
  // Creates root itself, with missing parents, so that the name checks below look into a real
  // folder.
  folder.mkpath(QStringLiteral("."));
  const QString base = time.toString(QStringLiteral("yyyyMMdd-HHmmss"));
  QString name = base;
  // The first folder of a second gets the bare time; the next one in that second ends in "-2".
  for (int n = 2; folder.exists(name); ++n) name = QStringLiteral("%1-%2").arg(base).arg(n);
  if (!folder.mkpath(name)) return {};
  return folder.filePath(name);
}

bool saveGuide(const StepDoc& doc, const QString& dir, QString* error)
{
  // QDir takes an empty path as the working directory, so an empty dir is refused before anything
  // is written there.
  if (dir.isEmpty() || !QDir().mkpath(dir)) {
    setError(error, QStringLiteral("cannot create dir"));
    return false;
  }
  QSaveFile file(QDir(dir).filePath(kDocFile));
  if (!file.open(QIODevice::WriteOnly)) {
    setError(error, file.errorString());
    return false;
  }
  file.write(QJsonDocument(guideToJson(doc)).toJson(QJsonDocument::Compact));
  // QSaveFile remembers a failed write and reports it here. Until the commit succeeds, the
  // previous doc.json stays in place.
  if (!file.commit()) {
    setError(error, file.errorString());
    return false;
  }
  return true;
}

bool loadGuide(const QString& dir, StepDoc* doc, QString* error)
{
  QFile file(QDir(dir).filePath(kDocFile));
  if (dir.isEmpty() || !file.open(QIODevice::ReadOnly)) {
    setError(error, file.errorString());
    return false;
  }
  QJsonParseError parse;
  const QJsonDocument json = QJsonDocument::fromJson(file.readAll(), &parse);
  if (parse.error != QJsonParseError::NoError || !json.isObject()) {
    setError(error, parse.error != QJsonParseError::NoError
                        ? parse.errorString()
                        : QStringLiteral("doc.json does not hold a JSON object"));
    return false;
  }
  // Reached only after a clean parse, so a failed load leaves *doc unchanged. A null doc just
  // tests whether the guide can be read.
  if (doc) *doc = guideFromJson(json.object());
  return true;
}

bool isSafeImageName(const QString& name)
{
  return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
         !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'));
}

QString imagePath(const QString& dir, const QString& name)
{
  if (!isSafeImageName(name)) return {};
  return QDir(dir).filePath(name);
}

bool writeImage(const QString& dir, const QString& name, const QImage& image, QString* error)
{
  if (name.isEmpty() || image.isNull()) {
    setError(error, QStringLiteral("empty image"));
    return false;
  }
  const QString path = imagePath(dir, name);
  if (path.isEmpty()) {
    setError(error, QStringLiteral("bad image name"));
    return false;
  }
  QSaveFile file(path);
  // The order matters: if encoding fails, commit is not reached and an older picture of that name
  // survives. The folder must already exist, as QSaveFile does not create it.
  if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "PNG") || !file.commit()) {
    setError(error, file.errorString());
    return false;
  }
  return true;
}

QImage loadImage(const QString& dir, const QString& name)
{
  const QString path = imagePath(dir, name);
  if (path.isEmpty()) return {};
  return readImageFile(path).image;
}

QString stepImageName(const QString& dir)
{
  const QDir folder(dir);
  // Names are looked up, not reserved: until a file is written under the result, the next call
  // returns it again. Numbers are padded to three digits, so 7 gives step-007.png and 1000 gives
  // step-1000.png.
  for (int n = 1; n <= 99999; ++n) {
    const QString name = QStringLiteral("step-%1.png").arg(n, 3, 10, QLatin1Char('0'));
    if (!folder.exists(name)) return name;
  }
  return QStringLiteral("step-overflow.png");
}

// Results follow the order of the source guide, not of ids, and unknown ids are ignored. Only a
// failed load sets error; a picture that cannot be copied costs its step the picture, not the
// import.
QList<StepItem> importSteps(const QString& sourceDir, const QStringList& ids,
                            const QString& targetDir, QString* error)
{
  StepDoc source;
  if (!loadGuide(sourceDir, &source, error)) return {};
  QHash<QString, QString> copied;  // source file name -> target name
  QList<StepItem> result;
  for (const StepItem& step : std::as_const(source.steps)) {
    if (!ids.isEmpty() && !ids.contains(step.id)) continue;
    StepItem copy = step;
    // A fresh id keeps the copy distinct from its original, even when both end up in one guide.
    copy.id = newId();
    if (!copy.image.isEmpty()) {
      const QString name = copy.image;
      if (copied.contains(name)) {
        copy.image = copied.value(name);
      } else {
        const QString from = imagePath(sourceDir, name);
        const QString target = stepImageName(targetDir);
        if (!from.isEmpty() && QFileInfo::exists(from) &&
            QFile::copy(from, imagePath(targetDir, target))) {
          copied.insert(name, target);
          copy.image = target;
        } else {
          // Keep the texts; without its picture the click point and annotations mean nothing.
          copy.image.clear();
          copy.click = QPointF(-1, -1);
          copy.ann.clear();
          copy.seq.clear();
          copy.annHistory.clear();
          copy.annIndex = 0;
        }
      }
    }
    result.append(copy);
  }
  return result;
}

QStringList listSessions(const QString& root, int maxCount)
{
  QStringList result;
  if (maxCount <= 0) return result;
  const QDir dir(root);
  const QStringList names =
      dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::Reversed);
  for (const QString& name : names) {
    const QString path = dir.filePath(name);
    if (!QFileInfo::exists(QDir(path).filePath(kDocFile))) continue;
    result.append(path);
    if (result.size() >= maxCount) break;
  }
  return result;
}

bool removeSession(const QString& dir)
{
  // An empty path would mean the working directory, and its whole content would be deleted.
  if (dir.isEmpty()) return false;
  return QDir(dir).removeRecursively();
}

}  // namespace dravik::steps
