#pragma once

#include <QString>
#include <QStringList>

class QTextStream;

namespace dravik::probes {

// The one console stream of every probe, preview renderer and QA flow: standard output, UTF-8,
// never flushed on its own (each writer flushes after its lines).
QTextStream& probeOut();

// The argument after the first occurrence of `option`, whatever it is (even another option), or
// an empty string when the option is absent or last.
QString optionValue(const QStringList& args, const QString& option);

// The desktop virtual-key code of the few Qt keys the injected-key flows press (letters, digits,
// comma, period, Escape, Return), or -1 for any other key.
int qtKeyToVirtualKey(int qtKey);

// Writes "用法: <synopsis>" and a line break, flushes, and returns the usage exit code 2.
int printUsage(const QString& synopsis);

// One check line of the hotkey and hardware probes: "OK   label" or "FAIL label", with the detail
// in "  [...]" when there is one. Flushed at once; returns `ok`.
bool printCheck(bool ok, const QString& label, const QString& detail = QString());

// "NOTE " and the text, flushed.
void printNote(const QString& text);

// "saved=<path>" or "FAILED <path>" for a file a renderer wrote; returns `ok`.
bool printSaved(bool ok, const QString& path);

}  // namespace dravik::probes
