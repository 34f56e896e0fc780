/*
 * Turns history records into things other programs can take: files for a drag, a folder in the
 * file manager, an address for the browser. A drag first clears aged files from its folder, then
 * collects one path per usable record. Revealing tries a blocking D-Bus call, then falls back to a
 * child process whose failure is reported later through a queued callback. A source address must
 * pass the scheme and host check before the replaceable opener or the desktop receives it.
 */
#include "history/window/historyfiles.h"

#include "history/capturehistory.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMetaObject>
#include <QPointer>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>

namespace dravik::ui {

namespace {

// One shared slot for setUrlOpenerForTests and openSourceUrl. It starts empty, which openSourceUrl
// takes as a call for the desktop's own opener.
std::function<bool(const QUrl&)>& urlOpener()
{
  static std::function<bool(const QUrl&)> opener;
  return opener;
}

}  // namespace

QString normalizeTag(const QString& text, bool limitLength)
{
  QString t = text.trimmed();
  // The second trim removes blanks that followed the "#": " # my tag " ends as "my-tag", while
  // "##a" keeps one mark and gives "#a".
  if (t.startsWith(QLatin1Char('#'))) t = t.mid(1).trimmed();
  t.replace(QLatin1Char(' '), QLatin1Char('-'));
  if (t.isEmpty() || (limitLength && t.size() > 32)) return {};
  return t;
}

QString privateCacheFolder(const QString& name)
{
  const QString folder =
      QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QLatin1Char('/') + name;
  // Permissions are set again on each call, so a folder that already existed with wider access is
  // narrowed too.
  QDir().mkpath(folder);
  // Renders of the user's captures wait here for another program to pick them up.
  QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                    QFileDevice::ExeOwner);
  return folder;
}

void removeOldFiles(const QString& folder, qint64 maxAgeSecs, const QDateTime& now)
{
  QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
  while (it.hasNext()) {
    it.next();
    const QFileInfo info = it.fileInfo();
    // A link goes whatever its age, because lastModified would report the age of its target.
    // Removing it deletes the link and leaves the target alone.
    if (info.isSymLink()) {
      QFile::remove(info.filePath());
      continue;
    }
    // The comparison is strict: with 3600, a file exactly an hour old stays. A modification time
    // in the future gives a negative age and stays as well.
    if (info.lastModified().secsTo(now) > maxAgeSecs) QFile::remove(info.filePath());
  }
}

QStringList writeDragFiles(const CaptureHistory& history, const QList<HistoryRecord>& records,
                           const QString& folder)
{
  removeOldFiles(folder, 3600, QDateTime::currentDateTime());
  QStringList paths;
  QSet<QString> used;
  for (const HistoryRecord& r : records) {
    // Media is handed out as its own file, not a copy. Records that yield no file are skipped, so
    // the result can be shorter than the list passed in.
    if (r.isMedia()) {
      if (r.kind != QLatin1String("steps") && QFileInfo(r.mediaPath).isFile())
        paths << r.mediaPath;
      continue;
    }
    const QImage image = renderHistoryRecord(history, r);
    if (image.isNull()) continue;
    const QString stamp =
        r.createdAt.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH.mm.ss.zzz"));
    QString name = QStringLiteral("Dravik %1.png").arg(stamp);
    // The set covers this call only: a second record with the same millisecond gets its id in the
    // name, while a file left by an earlier drag is replaced.
    if (used.contains(name)) name = QStringLiteral("Dravik %1 (%2).png").arg(stamp).arg(r.id);
    used.insert(name);
    const QString path = folder + QLatin1Char('/') + name;
    QFile::remove(path);  // a link left in its place is replaced, never written through
    if (image.save(path, "PNG")) paths << path;
  }
  return paths;
}

RevealMethod revealInFolder(const QString& path, QObject* context, std::function<void()> noHandler)
{
  const QFileInfo info(path);
  if (path.isEmpty() || !info.exists()) return RevealMethod::None;
  const QString absolute = info.absoluteFilePath();
  QDBusMessage call = QDBusMessage::createMethodCall(
      QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
      QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
  // A URI proper: spaces, "#" and "%" in a file name would otherwise change what it names.
  call << QStringList{QUrl::fromLocalFile(absolute).toString(QUrl::FullyEncoded)} << QString();
  const QDBusConnection bus = QDBusConnection::sessionBus();
  if (bus.isConnected()) {
    // Blocks the calling thread for up to three seconds. An error reply or a timeout falls through
    // to opening the folder.
    const QDBusMessage reply = bus.call(call, QDBus::Block, 3000);
    if (reply.type() == QDBusMessage::ReplyMessage) return RevealMethod::FileManager1;
  }
  const QString folder = info.isDir() ? absolute : info.absolutePath();
  // xdg-open starts whatever handles folders and ends; without one it ends with an error
  // instead, which only its exit status tells. A handler that keeps it running is a success.
  auto* opener = new QProcess;
  opener->setProgram(QStringLiteral("xdg-open"));
  opener->setArguments({folder});
  opener->setStandardOutputFile(QProcess::nullDevice());
  opener->setStandardErrorFile(QProcess::nullDevice());
  const QPointer<QObject> guard(context);
  const bool watched = context != nullptr && bool(noHandler);
  // Queued delivery keeps noHandler from running inside revealInFolder, even when the process
  // fails at once.
  auto report = [guard, watched, noHandler] {
    if (!watched || !guard) return;
    QMetaObject::invokeMethod(guard.data(), noHandler, Qt::QueuedConnection);
  };
  // The process has no parent, so these two handlers must free it. A program that could not start
  // never emits finished; one that crashed emits both signals, and the early return below leaves
  // that case to this handler, so the failure is reported once.
  QObject::connect(opener, &QProcess::finished, opener,
                   [opener, report](int code, QProcess::ExitStatus status) {
                     if (status != QProcess::NormalExit || code != 0) report();
                     opener->deleteLater();
                   });
  QObject::connect(opener, &QProcess::errorOccurred, opener,
                   [opener, report](QProcess::ProcessError error) {
                     if (error != QProcess::FailedToStart) return;
                     report();
                     opener->deleteLater();
                   });
  opener->start();
  // Says only that the fallback was launched; whether it worked is known later, through noHandler.
  return RevealMethod::OpenFolder;
}

bool isOpenableSourceUrl(const QUrl& url)
{
  // The host test also refuses text such as "https:page", which has an accepted scheme but names
  // no server.
  const QString scheme = url.scheme().toLower();
  return url.isValid() && !url.host().isEmpty() &&
         (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

bool openSourceUrl(const QString& text)
{
  const QUrl url(text.trimmed(), QUrl::TolerantMode);
  if (!isOpenableSourceUrl(url)) return false;
  if (urlOpener()) return urlOpener()(url);
  return QDesktopServices::openUrl(url);
}

void setUrlOpenerForTests(std::function<bool(const QUrl&)> opener)
{
  urlOpener() = std::move(opener);
}

}  // namespace dravik::ui
