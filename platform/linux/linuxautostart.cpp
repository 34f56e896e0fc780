#include "platform/linux/linuxautostart.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace dravik::platform {

LinuxAutoStart::LinuxAutoStart(const QString& program) : m_program(program) {}

QString LinuxAutoStart::entryPath()
{
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/autostart/dravik.desktop");
}

QString LinuxAutoStart::execValue(const QString& program)
{
  // Inside the quotes the characters ", `, $ and \ are escaped with a backslash; the value as
  // a whole is a string, so every backslash is escaped once more.
  QString quoted;
  for (QChar ch : program) {
    if (ch == QLatin1Char('"') || ch == QLatin1Char('`') || ch == QLatin1Char('$') ||
        ch == QLatin1Char('\\'))
      quoted += QLatin1Char('\\');
    quoted += ch;
  }
  quoted.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
  // A literal percent sign would start a field code.
  quoted.replace(QLatin1Char('%'), QLatin1String("%%"));
  return QLatin1Char('"') + quoted + QLatin1Char('"');
}

bool LinuxAutoStart::isEnabled()
{
  return QFileInfo::exists(entryPath());
}

bool LinuxAutoStart::setEnabled(bool on, QString* error)
{
  const QString path = entryPath();
  bool ok = true;
  if (on) {
    const QString program =
        m_program.isEmpty() ? QCoreApplication::applicationFilePath() : m_program;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
      const QString text = QStringLiteral(
                               "[Desktop Entry]\n"
                               "Type=Application\n"
                               "Name=Dravik\n"
                               "Exec=%1\n"
                               "X-GNOME-Autostart-enabled=true\n")
                               .arg(execValue(QDir::toNativeSeparators(program)));
      file.write(text.toUtf8());
      ok = file.commit();
    } else {
      ok = false;
    }
  } else if (QFileInfo::exists(path)) {
    ok = QFile::remove(path);
  }
  if (!ok && error) *error = QCoreApplication::translate("LinuxAutoStart", "写入自启动文件失败");
  return ok;
}

}  // namespace dravik::platform
