/*
 * Builds the lines a sweep draws and turns each one into a picture. Fixed texts become runs that
 * carry a role, sweepLines and proseLines join them with a font, size and theme, and
 * renderSweepLine draws the runs side by side in the colours coloursOf picks. SweepLine::text()
 * joins the same runs, so the text a line reports is the text its picture shows. The lists are
 * function-local statics, built on first use and handed out by reference.
 */
#include "sweepsamples.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

namespace dravik::ocrtest {

namespace {

using Runs = QList<SweepRun>;

// Gives exactly one run, which is what makes coloursOf treat the line as an editor's and not a
// terminal's.
Runs plain(const char* text)
{
  return {{QString::fromUtf8(text), SweepRun::Plain}};
}

// Splits a prompt into four runs, so that only user and path take a colour; "$ " shares the
// command's plain run. prompt("ola@lb10", "/var/log/nginx", "tail -n 100 error.log") reads
// "ola@lb10:/var/log/nginx$ tail -n 100 error.log".
Runs prompt(const char* user, const char* path, const char* command)
{
  return {{QString::fromUtf8(user), SweepRun::User},
          {QStringLiteral(":"), SweepRun::Plain},
          {QString::fromUtf8(path), SweepRun::Path},
          {QStringLiteral("$ ") + QString::fromUtf8(command), SweepRun::Plain}};
}

const QList<Runs>& tunedRuns()
{
  static const QList<Runs> lines{
      plain("const last = items.length - 1;"),
      plain("ssh deploy@db01.internal -p 2201"),
      plain("version = \"2.1.0\"  # since 2024-10-01"),
      plain("if (level1 > 100) return IO_MAX;"),
      plain("label.isVisible = isLoaded && !isIdle;"),
      plain("/usr/lib/x86_64-linux-gnu/libOpenGL.so.0"),
      plain("[build] Linking CXX shared library libcore.so"),
      plain("std::map<std::string, double> totals;"),
      plain("fill(buf, 0); flush(log1);"),
      plain("grep -l 'ERROR' logs/*.log | wc -l"),
      plain("let url = `/v1/items/${itemId}?limit=${limit}`;"),
      plain("OLD_LIMIT = 1000; NEW_LIMIT = 100"),
      prompt("milo@app01", "~/deploy/blue", "git pull --rebase"),
      prompt("ola@lb10", "/var/log/nginx", "tail -n 100 error.log"),
  };
  return lines;
}

// Written once and only counted: no change is tuned on them.
const QList<Runs>& countedRuns()
{
  static const QList<Runs> lines{
      plain("for (int i = 0; i < n - 1; ++i) sum += vals[i];"),
      plain("host = \"mail01.example.org\"; port = 1025"),
      plain("pip install requests==2.31.0 --user"),
      plain("def load_all_files(path, limit=10):"),
      plain("if (!isOnline || isIdle) retry(1);"),
      plain("Illegal value 0 in field IO_LIMIT"),
      plain("[ 41%] Building CXX object lib/CMakeFiles/util.dir/log_file.cpp.o"),
      plain("cat /etc/ssl/openssl.cnf | less"),
      plain("bool isLocal = hostName.endsWith(\"lo\");"),
      plain("kubectl logs pod/web-01 --tail=100"),
      plain("val1 = list[1] + list[10] - 0x1F"),
      plain("public void setLevel(int level) { this.level = level; }"),
      prompt("lena@node11", "~/src/lib", "make all -j1"),
      prompt("olli@host01", "/opt/Local", "ls -l | wc -l"),
  };
  return lines;
}

// Sixteen sentences, as in proseCountedTexts. proseLines needs at least as many sentences as it
// has sizes (five or eight) to bring each font and theme to every size.
const QStringList& proseTexts()
{
  static const QStringList lines{
      QStringLiteral("Save changes to the document before closing?"),
      QStringLiteral("Last updated 11 minutes ago by Lily Wilson"),
      QStringLiteral("Your file was uploaded successfully."),
      QStringLiteral("Click Install to continue, or Cancel to quit."),
      QStringLiteral("Illustrations will be placed in the Library folder."),
      QStringLiteral("All 10 items are selected"),
      QStringLiteral("Welcome back! You have 3 unread messages."),
      QStringLiteral("The installation will take a little while."),
      QStringLiteral("Open recent files from the File menu"),
      QStringLiteral("Volume is low: plug in your headphones"),
      QStringLiteral("Allow notifications from this site?"),
      QStringLiteral("Billing address is the same as shipping"),
      QStringLiteral("Your trial ends on July 31, 2025."),
      QStringLiteral("Loading your playlists, please wait"),
      QStringLiteral("Sign in with your email and password"),
      QStringLiteral("Still looking? Try a different filter."),
  };
  return lines;
}

// Written once and only counted: other sentences, in more fonts and at more sizes.
const QStringList& proseCountedTexts()
{
  static const QStringList lines{
      QStringLiteral("Your changes have been saved to the cloud."),
      QStringLiteral("Delete 4 selected photos from this album?"),
      QStringLiteral("Battery at 15% - connect your charger soon"),
      QStringLiteral("Meeting moved to Tuesday at 10:30 AM"),
      QStringLiteral("Please enter a valid email address."),
      QStringLiteral("Downloading update 2 of 7 (48 MB)"),
      QStringLiteral("Help improve the app by sending usage data"),
      QStringLiteral("Nothing here yet. Add your first list!"),
      QStringLiteral("Last login: yesterday from Lisbon, Portugal"),
      QStringLiteral("The link you followed has expired."),
      QStringLiteral("Print all pages in landscape layout"),
      QStringLiteral("Only invited people can view this folder"),
      QStringLiteral("Reminder: the library closes at 9 pm"),
      QStringLiteral("Your balance is $1,250.00 as of today"),
      QStringLiteral("Turn off Wi-Fi to save battery life"),
      QStringLiteral("Filled in automatically from your profile"),
  };
  return lines;
}

// One pen colour for each role of a run; user and path stay invalid where a line has plain runs
// only.
struct Colours {
  QColor background;
  QColor plain;
  QColor user;
  QColor path;
};

Colours coloursOf(const SweepLine& line)
{
  // The run count alone marks a prompt, so a plain line split into two runs would be drawn on the
  // terminal's background in the dark theme. In the light theme both kinds share one set of
  // colours.
  const bool prompt = line.runs.size() > 1;
  if (!line.dark)
    return {QColor(250, 250, 250), QColor(25, 25, 25), QColor(0x2e, 0x7d, 0x32),
            QColor(0x1a, 0x5f, 0xb4)};
  // A terminal's near-black and its green and blue; an editor's dark theme for plain lines.
  if (prompt)
    return {QColor(0x12, 0x12, 0x12), QColor(0xd0, 0xd0, 0xd0), QColor(0x8a, 0xe2, 0x34),
            QColor(0x72, 0x9f, 0xcf)};
  // The two invalid colours are never used as a pen, because a line from plain() has no User or
  // Path run.
  return {QColor(30, 31, 34), QColor(220, 220, 220), QColor(), QColor()};
}

}  // namespace

QString SweepLine::text() const
{
  QString s;
  for (const SweepRun& run : runs) s += run.text;
  return s;
}

// The text goes in with the last arg() call, so a place marker such as "%1" inside it would not be
// replaced by a later one.
QString SweepLine::describe() const
{
  return QStringLiteral("%1 %2px %3: %4")
      .arg(family)
      .arg(pixelSize)
      .arg(dark ? QStringLiteral("dark") : QStringLiteral("light"), text());
}

const QStringList& sweepFamilies()
{
  static const QStringList families{QStringLiteral("DejaVu Sans Mono"),
                                    QStringLiteral("Liberation Mono"), QStringLiteral("Noto Mono"),
                                    QStringLiteral("Hack"),
                                    QStringLiteral("Noto Sans Mono CJK SC")};
  return families;
}

const QList<int>& sweepSizes()
{
  static const QList<int> sizes{11, 12, 13, 14, 15, 16};
  return sizes;
}

// Gives one cell of the sweep: the fourteen lines of the set, all in the same font, size and
// theme. The caller loops over sweepFamilies(), sweepSizes() and the themes.
QList<SweepLine> sweepLines(SweepSet set, const QString& family, int pixelSize, bool dark)
{
  QList<SweepLine> lines;
  for (const Runs& runs : set == SweepSet::Tuned ? tunedRuns() : countedRuns())
    lines.append({runs, family, pixelSize, dark, false});
  return lines;
}

// Draws each sentence once in each font and theme, and lets the size rotate instead of multiplying
// the count by it. The tuned set gives 16 * 4 * 2 = 128 lines, or 16 * 6 * 2 = 192 when drawn
// widely, as the counted set does; `widely` changes nothing for the counted set.
QList<SweepLine> proseLines(SweepSet set, bool widely)
{
  static const QStringList tunedFamilies{
      QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"),
      QStringLiteral("Liberation Serif"), QStringLiteral("Lato")};
  static const QStringList countedFamilies{
      QStringLiteral("DejaVu Sans"),      QStringLiteral("Liberation Sans"),
      QStringLiteral("Liberation Serif"), QStringLiteral("Lato"),
      QStringLiteral("Nimbus Sans"),      QStringLiteral("DejaVu Serif")};
  static const QList<int> tunedSizes{12, 13, 14, 15, 16};
  static const QList<int> countedSizes{11, 12, 13, 14, 15, 16, 17, 18};
  const bool tuned = set == SweepSet::Tuned;
  const bool few = tuned && !widely;
  const QList<int>& sizes = few ? tunedSizes : countedSizes;
  QList<SweepLine> lines;
  // Counts the lines made so far and is not reset between sentences, so the next sentence starts
  // at another size. With four fonts and two themes a sentence takes 8 turns; 8 and 5 sizes share
  // no factor, so a given font and theme meets all five sizes within five sentences.
  int turn = 0;
  // Needed with six fonts: a sentence then takes 12 turns, and 12 steps through 8 sizes would show
  // a given font and theme only two of them. One more step per sentence makes it 13, and the first
  // font in light goes through 11, 16, 13, 18, 15, 12, 17 and 14 px.
  int sentence = 0;
  for (const QString& text : tuned ? proseTexts() : proseCountedTexts()) {
    for (const QString& family : few ? tunedFamilies : countedFamilies) {
      for (bool dark : {false, true}) {
        // The counted sizes turn once more per sentence, so that every font and theme is drawn
        // at every size.
        const int size = sizes.at((turn + (few ? 0 : sentence)) % sizes.size());
        lines.append({{{text, SweepRun::Plain}}, family, size, dark, true});
        ++turn;
      }
    }
    ++sentence;
  }
  return lines;
}

// Draws run by run because a painter has one pen at a time; the role of the run picks it.
QImage renderSweepLine(const SweepLine& line)
{
  const Colours colours = coloursOf(line);
  QFont font(line.family);
  font.setPixelSize(line.pixelSize);
  const QFontMetricsF fm(font);
  const QString text = line.text();
  // Scales with the font, so at 13 px there are 26 empty pixels on each side. It also takes up the
  // fraction of a pixel lost when the width is cut to an int.
  const int margin = 2 * line.pixelSize;
  QImage image(int(fm.horizontalAdvance(text)) + 2 * margin, int(fm.height()) + 2 * margin,
               QImage::Format_RGB32);
  image.fill(colours.background);
  QPainter p(&image);
  p.setFont(font);
  // Kept as a fraction: rounding after each run would let the later parts of a prompt drift from
  // where the font's own advances put them.
  double x = margin;
  for (const SweepRun& run : line.runs) {
    p.setPen(run.role == SweepRun::User   ? colours.user
             : run.role == SweepRun::Path ? colours.path
                                          : colours.plain);
    // The y given to drawText is the baseline, hence the ascent below the top margin.
    p.drawText(QPointF(x, margin + fm.ascent()), run.text);
    x += fm.horizontalAdvance(run.text);
  }
  return image;
}

}  // namespace dravik::ocrtest
