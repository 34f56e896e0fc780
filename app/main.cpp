#include <QApplication>
#include <QCommandLineParser>
#include <QTextStream>

int main(int argc, char* argv[])
{
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Dravik"));
  QApplication::setApplicationVersion(QStringLiteral(DRAVIK_VERSION));
  QApplication::setOrganizationName(QStringLiteral("Dravik"));
  QApplication::setOrganizationDomain(QStringLiteral("gremun.cn"));

  QCommandLineParser parser;
  parser.addHelpOption();
  parser.addVersionOption();
  parser.process(app);
  return 0;
}
