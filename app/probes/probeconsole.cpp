/*
 * Reads option values from the argument list and writes the one-line reports of the probes. The
 * printing functions share the stream of probeOut() and flush it themselves, so their lines keep
 * their order.
 */
#include "app/probes/probeconsole.h"

#include <QTextStream>

#include <cstdio>

namespace dravik::probes {

QTextStream& probeOut()
{
  static QTextStream stream(stdout);
  return stream;
}

QString optionValue(const QStringList& args, const QString& option)
{
  const qsizetype at = args.indexOf(option);
  // Both an absent option (-1) and one in last place end here: with two arguments and the option
  // at index 1, 1 + 1 >= 2 holds.
  if (at < 0 || at + 1 >= args.size()) return QString();
  return args.at(at + 1);
}

int qtKeyToVirtualKey(int qtKey)
{
  // Qt numbers these keys by their ASCII codes, so Key_A is already 65 and needs no table.
  if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
    return qtKey;
  switch (qtKey) {
    case Qt::Key_Comma: return 188;
    case Qt::Key_Period: return 190;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Return: return 13;
    default: return -1;
  }
}

int printUsage(const QString& synopsis)
{
  probeOut() << "用法: " << synopsis << '\n';
  probeOut().flush();
  return 2;
}

bool printCheck(bool ok, const QString& label, const QString& detail)
{
  QTextStream& out = probeOut();
  out << (ok ? "OK   " : "FAIL ") << label;
  if (!detail.isEmpty()) out << "  [" << detail << ']';
  out << '\n';
  out.flush();
  return ok;
}

void printNote(const QString& text)
{
  probeOut() << "NOTE " << text << '\n';
  probeOut().flush();
}

bool printSaved(bool ok, const QString& path)
{
  probeOut() << (ok ? "saved=" : "FAILED ") << path << '\n';
  probeOut().flush();
  return ok;
}

}  // namespace dravik::probes
