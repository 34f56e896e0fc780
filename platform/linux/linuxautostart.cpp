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
  // A line break in the path would end the Exec line and start a key of its own; string values
  // write these three as escapes, which the reader turns back into the characters.
  quoted.replace(QLatin1Char('\n'), QLatin1String("\\n"));
  quoted.replace(QLatin1Char('\r'), QLatin1String("\\r"));
  quoted.replace(QLatin1Char('\t'), QLatin1String("\\t"));
  // A literal percent sign would start a field code.
  quoted.replace(QLatin1Char('%'), QLatin1String("%%"));
  return QLatin1Char('"') + quoted + QLatin1Char('"');
}

bool LinuxAutoStart::isEnabled()
{
  const QString path = entryPath();
  if (!QFileInfo::exists(path)) return false;
  // Desktops switch an entry off without deleting it: Hidden=true is the standard way, GNOME
  // settings write X-GNOME-Autostart-enabled=false. Read line by line as the format is defined:
  // an ini reader takes the quotes and backslashes of an Exec value as its own syntax and can
  // run on into the lines after it.
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return true;
  bool inMainGroup = false;
  while (!file.atEnd()) {
    const QString line = QString::fromUtf8(file.readLine()).trimmed();
    if (line.startsWith(QLatin1Char('['))) {
      inMainGroup = line == QLatin1String("[Desktop Entry]");
      continue;
    }
    const int eq = line.indexOf(QLatin1Char('='));
    if (!inMainGroup || eq <= 0) continue;
    const QString key = line.left(eq).trimmed();
    const QString value = line.mid(eq + 1).trimmed();
    if (key == QLatin1String("Hidden") && value == QLatin1String("true")) return false;
    if (key == QLatin1String("X-GNOME-Autostart-enabled") && value == QLatin1String("false"))
      return false;
  }
  return true;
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
