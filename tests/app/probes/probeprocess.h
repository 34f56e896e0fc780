#pragma once

// Runs the dravik binary as a probe process with a fake user profile, so that tests can check
// its lines, exit code and that the profile stays as it was.

#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QMap>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace probetest {

struct Run {
  int code = -1;
  QString out;
  QString err;
  QStringList lines() const { return out.split(QLatin1Char('\n'), Qt::SkipEmptyParts); }
};

// A fake home with its own XDG folders; a probe must leave every file in it untouched.
class FakeUser {
 public:
  FakeUser()
  {
    for (const char* sub : {"config", "data", "cache", "work"}) QDir().mkpath(m_home.filePath(sub));
  }
  QString home() const { return m_home.path(); }
  QString work() const { return m_home.filePath(QStringLiteral("work")); }

  Run run(const QStringList& args, int timeoutMs = 60000, const QString& platform = {}) const
  {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), m_home.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), m_home.filePath(QStringLiteral("cache")));
    if (!platform.isEmpty()) env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(work());
    p.start(QStringLiteral(DRAVIK_EXE), args);
    Run r;
    if (p.waitForStarted() && p.waitForFinished(timeoutMs))
      r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    else
      p.kill(), p.waitForFinished();
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
  }

  // Path → content hash of every file of the profile (work folder left out).
  QMap<QString, QByteArray> snapshot() const
  {
    QMap<QString, QByteArray> files;
    QDirIterator it(home(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QString path = it.next();
      if (path.startsWith(work())) continue;
      QFile f(path);
      f.open(QIODevice::ReadOnly);
      files.insert(path, QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256));
    }
    return files;
  }

 private:
  QTemporaryDir m_home;
};

// "WxH" of an image file as ImageMagick's identify reads it, or empty.
inline QString identifySize(const QString& path)
{
  QProcess p;
  p.start(QStringLiteral("identify"), {QStringLiteral("-format"), QStringLiteral("%wx%h"), path});
  p.waitForFinished(20000);
  return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

}  // namespace probetest
