#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QString>

namespace dravik {

// The program's command line: every option the program accepts, in the order the help lists
// them. Built once by main; the parser is then processed (help, version and errors end the
// process there) and its values read by name.
class CommandLine {
 public:
  CommandLine();

  QCommandLineParser& parser() { return m_parser; }
  const QCommandLineParser& parser() const { return m_parser; }

  // Options that run a QA flow or self-test with a folder, in the order their actions are
  // scheduled at start-up.
  static const QStringList& flowOptions();

 private:
  QCommandLineParser m_parser;
  QList<QCommandLineOption> m_options;
};

}  // namespace dravik
