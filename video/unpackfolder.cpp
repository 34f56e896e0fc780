#include "video/unpackfolder.h"

#include "platform/ownfolder.h"

#include <QDir>
#include <QLockFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace dravik::ui {

namespace {

const char kPrefix[] = "dravik-open-";
const char kLockName[] = ".in-use.lock";

// The names QTemporaryDir gives for the pattern below: six letters or digits after the prefix.
bool isUnpackName(const QString& name)
{
  static const QRegularExpression pattern(QStringLiteral("^dravik-open-[A-Za-z0-9]{6}$"));
  return pattern.match(name).hasMatch();
}

std::unique_ptr<QLockFile> lockOf(const QString& folder)
{
  auto lock = std::make_unique<QLockFile>(QDir(folder).filePath(QString::fromLatin1(kLockName)));
  // Only a process that no longer runs leaves a stale lock; age says nothing here, since a
  // recording may stay open for days.
  lock->setStaleLockTime(0);
  return lock;
}

}  // namespace

UnpackFolder::UnpackFolder()
{
  const QString temp = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
  // A start that clears old folders may take the lock of a folder made here a moment ago,
  // before this process locked it: that folder is its to remove, and another is made.
  for (int attempt = 0; attempt < 3; ++attempt) {
    auto dir = std::make_unique<QTemporaryDir>(temp + QLatin1Char('/') + QLatin1String(kPrefix) +
                                               QStringLiteral("XXXXXX"));
    if (!dir->isValid()) {
      m_error = dir->errorString();
      return;
    }
    auto lock = lockOf(dir->path());
    if (lock->tryLock(0)) {
      m_dir = std::move(dir);
      m_lock = std::move(lock);
      m_error.clear();
      return;
    }
    dir->setAutoRemove(false);
    m_error = QStringLiteral("the unpack folder's lock was taken");
  }
}

UnpackFolder::~UnpackFolder()
{
  // The lock goes first, then the folder around it.
  m_lock.reset();
  m_dir.reset();
}

bool UnpackFolder::isValid() const
{
  return m_dir != nullptr;
}

QString UnpackFolder::path() const
{
  return m_dir ? m_dir->path() : QString();
}

QStringList UnpackFolder::removeStale(const QString& tempPath)
{
  QStringList removed;
  const QDir temp(tempPath);
  const QStringList names = temp.entryList({QLatin1String(kPrefix) + QLatin1Char('*')},
                                           QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
  for (const QString& name : names) {
    const QString folder = temp.filePath(name);
    if (!isUnpackName(name) || !platform::isOwnFolder(folder)) continue;
    // Held while the folder goes, so that a program starting to use it fails to lock it and
    // makes another one instead.
    std::unique_ptr<QLockFile> lock = lockOf(folder);
    if (!lock->tryLock(0)) continue;  // a running program has it open
    if (QDir(folder).removeRecursively()) removed.append(folder);
  }
  return removed;
}

}  // namespace dravik::ui
