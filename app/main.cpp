#include "core/appversion.h"
#include "core/filelogger.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDebug>
#include <QTextStream>

int main(int argc, char* argv[])
{
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Dravik"));
  QApplication::setApplicationVersion(QStringLiteral(DRAVIK_VERSION));
  QApplication::setOrganizationName(QStringLiteral("Dravik"));
  QApplication::setOrganizationDomain(QStringLiteral("gremun.cn"));

  const QString logPath = dravik::installFileLogger();
  qInfo().noquote() << QStringLiteral("Dravik %1 启动（日志：%2）").arg(dravik::appVersion(), logPath);

  QCommandLineParser parser;
  parser.addHelpOption();
  parser.addVersionOption();
  parser.process(app);
  return 0;
}
