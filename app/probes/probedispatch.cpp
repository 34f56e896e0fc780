/*
 * Maps a command-line option to a probe entry through one table and runs that entry inside a
 * PrivateProfile. Selection, the list of options and the run all read kRows, so a new row serves
 * the three of them. runProbe() picks the row first, builds the profile next and calls the entry
 * last.
 */
#include "app/probes/probedispatch.h"

#include "app/probes/privateprofile.h"
#include "app/probes/probeconsole.h"
#include "app/probes/probeentries.h"

#include <QTextStream>

#include <cstdio>

namespace dravik::probes {

namespace {

using Entry = int (*)(const QStringList&);

// Rows whose entry reads no arguments.
template <int (*F)()>
int noArgs(const QStringList&)
{
  // The entry is a template argument, so each instance has the plain signature of Entry and fits
  // the table next to the entries that do read arguments.
  return F();
}

struct Row {
  const char* option;
  Entry entry;
};

// Order matters: with two probe options on one command line the row nearer the top runs.
const Row kRows[] = {
    {"--render-welcome-art", renderWelcomeArt},
    {"--render-demo-frames", renderDemoFrames},
    {"--account-e2e", accountE2eProbe},
    {"--hw-probe", hardwareProbe},
    {"--capture-probe", captureProbe},
    {"--hotkey-selftest", noArgs<hotkeySelfTest>},
    {"--hotkey-probe", hotkeyProbe},
    {"--render-app-icon", renderAppIcon},
    {"--render-bg-preview", renderBgPreview},
    {"--render-record-preview", renderRecordPreview},
    {"--render-toolbar-preview", renderToolbarPreview},
    {"--render-history-preview", renderHistoryPreview},
    {"--render-settings-preview", renderSettingsPreview},
    {"--render-smart-erase-preview", renderSmartErasePreview},
    {"--erase-image", eraseImage},
    {"--render-toolbar-config-preview", renderToolbarConfigPreview},
    {"--permissions-probe", noArgs<permissionsProbe>},
    {"--settings-children", noArgs<settingsChildren>},
    {"--autostart-probe", noArgs<autostartProbe>},
    {"--render-icon-sheet", renderIconSheet},
    {"--elements-probe", elementsProbe},
    {"--detect-probe", detectProbe},
    {"--ocr-image", ocrImage},
    {"--render-edit-preview", renderEditPreview},
    {"--render-steps-preview", renderStepsPreview},
    {"--step-record-selftest", stepRecordSelfTest},
    {"--step-frame-probe", stepFrameProbe},
    {"--render-glyph-sheet", renderGlyphSheet},
    {"--window-chrome-probe", windowChromeProbe},
    {"--render-video-preview", renderVideoPreview},
    {"--record-probe", recordProbe},
};

const Row* selectedRow(const QStringList& args)
{
  // The outer loop runs over the table, so the order of the arguments has no effect: "--ocr-image
  // a.png --hw-probe" selects --hw-probe, whose row comes first.
  for (const Row& row : kRows)
    if (args.contains(QLatin1String(row.option))) return &row;
  return nullptr;
}

}  // namespace

QString selectedProbe(const QStringList& args)
{
  const Row* row = selectedRow(args);
  return row ? QString::fromLatin1(row->option) : QString();
}

QStringList probeOptions()
{
  QStringList options;
  for (const Row& row : kRows) options << QString::fromLatin1(row.option);
  return options;
}

}  // namespace dravik::probes

namespace dravik {

int runProbe(const QStringList& args)
{
  using namespace probes;
  const Row* row = selectedRow(args);
  // Returns before a profile exists, so a normal start keeps its environment unchanged.
  if (!row) return -1;
  // Stays in scope until the function returns: the entry runs entirely on the temporary folders,
  // and the user's variables come back only after it has ended.
  PrivateProfile profile;
  if (!profile.isValid()) {
    std::fprintf(stderr, "%s: cannot make a private temporary profile\n", row->option);
    return 1;
  }
  const int code = row->entry(args);
  // Writes out what an entry left in the stream's buffer, since the stream does not flush on its
  // own.
  probeOut().flush();
  return code;
}

}  // namespace dravik
