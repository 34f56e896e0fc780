/*
 * Finds the picture a Linux desktop currently shows as its wallpaper and loads it as an image. The
 * entry point walks the desktops in lookup order, has the matching lookup turn settings into a
 * local path, and returns the first path that decodes. GNOME and Xfce are asked through their
 * command-line tools, Plasma through its configuration files. No state is kept between calls, so
 * each one reads the settings again and blocks its caller while the tools run. Failures travel as
 * empty strings or null images, which simply move the search on.
 */
#include "platform/linux/desktopwallpaper.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>
#include <QXmlStreamReader>

#include <algorithm>
#include <optional>

namespace dravik::platform::wallpaper {
namespace {

// A desktop's settings tool answers in well under a second; one that hangs must not hold the
// panel that asked.
constexpr int ProgramTimeoutMs = 2000;
// Applied to the raw bytes after the program has ended: longer output is cut here, not refused.
constexpr qint64 MaxOutputBytes = 64 * 1024;
// A larger file is treated like an unreadable one and not read in part.
constexpr qint64 MaxSettingsFileBytes = 4 * 1024 * 1024;

// What the program printed on a clean exit; nothing when it is missing, fails or hangs.
std::optional<QString> runProgram(const QString& program, const QStringList& arguments)
{
  const QString executable = QStandardPaths::findExecutable(program);
  if (executable.isEmpty()) return std::nullopt;
  QProcess process;
  // With the null device as input, a tool that tries to read gets end of file at once instead of
  // waiting for someone to type.
  process.setStandardInputFile(QProcess::nullDevice());
  process.start(executable, arguments, QIODevice::ReadOnly);
  if (!process.waitForStarted(ProgramTimeoutMs)) return std::nullopt;
  // Starting and finishing have separate limits, so a call can hold its caller for about twice
  // ProgramTimeoutMs, plus the half second after a kill.
  if (!process.waitForFinished(ProgramTimeoutMs)) {
    process.kill();
    // Gives the killed child time to be reaped before the QProcess is destroyed on return.
    process.waitForFinished(500);
    return std::nullopt;
  }
  // The exit code means nothing after a crash, so the exit status has to be normal as well.
  if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) return std::nullopt;
  return QString::fromUtf8(process.readAllStandardOutput().left(MaxOutputBytes));
}

// A string in GVariant text form as gsettings prints it: 'text' or "text" with backslash
// escapes; empty for anything else.
QString gvariantString(QString text)
{
  text = text.trimmed();
  // GVariant text may carry a type annotation in front of the value: @s 'text' is read as 'text'.
  if (text.startsWith(QLatin1String("@s "))) text = text.mid(3).trimmed();
  // A lone quote character would otherwise pass as both the opening and the closing quote.
  if (text.size() < 2) return {};
  const QChar quote = text.front();
  if ((quote != QLatin1Char('\'') && quote != QLatin1Char('"')) || text.back() != quote) return {};
  QString out;
  for (qsizetype i = 1; i < text.size() - 1; ++i) {
    QChar c = text[i];
    // An escaped character other than n or t stands for itself, so 'it\'s' gives it's. A backslash
    // right before the closing quote has nothing to escape and is kept.
    if (c == QLatin1Char('\\') && i + 1 < text.size() - 1) {
      c = text[++i];
      if (c == QLatin1Char('n'))
        c = QLatin1Char('\n');
      else if (c == QLatin1Char('t'))
        c = QLatin1Char('\t');
    }
    out += c;
  }
  return out;
}

// A failed run and an empty setting both come back as an empty string, so callers can fall back to
// another key without telling them apart.
QString gsetting(const QString& schema, const QString& key)
{
  const std::optional<QString> out =
      runProgram(QStringLiteral("gsettings"), {QStringLiteral("get"), schema, key});
  return out ? gvariantString(*out) : QString();
}

// GNOME's timed wallpapers are XML files naming their pictures; the first picture stands for
// the show, at its largest size where it offers several.
QString slideshowPicture(const QString& path)
{
  QFile file(path);
  // A missing file reports size 0 and passes the first test; it is open() that turns it away.
  if (file.size() > MaxSettingsFileBytes || !file.open(QIODevice::ReadOnly)) return {};
  QXmlStreamReader xml(&file);
  QString best;
  // Below zero means no size element has been seen yet, so even one without usable attributes
  // (area 0) is taken.
  qint64 bestArea = -1;
  bool inFile = false;
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement() && xml.name() == QLatin1String("file")) {
      inFile = true;
    } else if (xml.isEndElement() && xml.name() == QLatin1String("file")) {
      // The first file element that gave a picture ends the search; an empty one lets it go on to
      // the next.
      if (!best.isEmpty()) break;
      inFile = false;
    } else if (inFile && xml.isStartElement() && xml.name() == QLatin1String("size")) {
      const qint64 area = xml.attributes().value(QLatin1String("width")).toLongLong() *
                          xml.attributes().value(QLatin1String("height")).toLongLong();
      // Reads through the closing tag of the size element, so its text does not reach the
      // plain-text branch below.
      const QString text = xml.readElementText().trimmed();
      if (area > bestArea) {
        bestArea = area;
        best = text;
      }
    } else if (inFile && xml.isCharacters() && !xml.isWhitespace() && bestArea < 0) {
      // Text directly inside the file element counts only while no size has been found.
      best = xml.text().toString().trimmed();
    }
  }
  return localPath(best);
}

// KDE's configuration files: groups written as [a][b][c], values with the escapes \s, \t, \n
// and a doubled backslash, keys that may carry a [$e] flag.
using ConfigGroups = QHash<QStringList, QHash<QString, QString>>;

// An unlisted escape yields the character after the backslash, which is how a doubled backslash
// becomes one. A single backslash at the very end is kept.
QString unescapeKdeValue(const QString& value)
{
  QString out;
  for (qsizetype i = 0; i < value.size(); ++i) {
    QChar c = value[i];
    if (c == QLatin1Char('\\') && i + 1 < value.size()) {
      c = value[++i];
      if (c == QLatin1Char('s'))
        c = QLatin1Char(' ');
      else if (c == QLatin1Char('t'))
        c = QLatin1Char('\t');
      else if (c == QLatin1Char('n'))
        c = QLatin1Char('\n');
    }
    out += c;
  }
  return out;
}

// Returns an empty table when the file is missing or too large. A key that appears twice in a
// group keeps its later value, also when the group header is repeated.
ConfigGroups readKdeConfig(const QString& path)
{
  ConfigGroups groups;
  QFile file(path);
  if (file.size() > MaxSettingsFileBytes || !file.open(QIODevice::ReadOnly | QIODevice::Text))
    return groups;
  QStringList group;
  while (!file.atEnd()) {
    const QString line = QString::fromUtf8(file.readLine()).trimmed();
    if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
    if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
      // Dropping the outer brackets first lets the inner pairs act as separators:
      // [Containments][1][General] becomes the list Containments, 1, General.
      group = line.mid(1, line.size() - 2).split(QStringLiteral("]["));
      continue;
    }
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    if (eq <= 0) continue;
    QString key = line.left(eq).trimmed();
    const qsizetype flag = key.indexOf(QLatin1Char('['));
    // Image[$e] is stored as Image, so lookups need not know about flags.
    if (flag > 0) key.truncate(flag);
    // Trimmed before unescaping, so spaces written as \s at either end of a value survive.
    groups[group].insert(key, unescapeKdeValue(line.mid(eq + 1).trimmed()));
  }
  return groups;
}

// A Plasma wallpaper package is a folder of one picture at several sizes; the largest stands
// for it.
QString packagePicture(const QString& folder)
{
  const QDir images(folder + QStringLiteral("/contents/images"));
  static const QRegularExpression sizeName(QStringLiteral("^(\\d+)x(\\d+)\\."));
  QString best;
  qint64 bestArea = -1;
  for (const QFileInfo& info : images.entryInfoList(QDir::Files, QDir::Name)) {
    const QRegularExpressionMatch m = sizeName.match(info.fileName());
    // A name without a size counts as area 0: it beats the initial -1 but loses to a sized name,
    // so 5120x2880.jpg wins over both 1920x1080.jpg and cover.jpg. Equal areas keep the first by
    // name.
    const qint64 area = m.hasMatch() ? m.captured(1).toLongLong() * m.captured(2).toLongLong() : 0;
    if (area > bestArea) {
      bestArea = area;
      best = info.absoluteFilePath();
    }
  }
  return best;
}

QString configHome()
{
  const QString xdg = qEnvironmentVariable("XDG_CONFIG_HOME");
  // A relative value would depend on the working directory, so it is passed over for ~/.config.
  if (!xdg.isEmpty() && QDir::isAbsolutePath(xdg)) return xdg;
  return QDir::homePath() + QStringLiteral("/.config");
}

// Plasma numbers its screens; it keeps which output each number stands for in plasmashellrc,
// and numbers the primary screen 0.
int plasmaScreenNumber(const QString& screenName, const QString& configDir)
{
  if (screenName.isEmpty()) return 0;
  const ConfigGroups shell = readKdeConfig(configDir + QStringLiteral("/plasmashellrc"));
  const auto connectors = shell.value({QStringLiteral("ScreenConnectors")});
  for (auto it = connectors.cbegin(); it != connectors.cend(); ++it) {
    bool ok = false;
    const int number = it.key().toInt(&ok);
    // Keys that are not numbers are skipped. A screen that is not listed falls through to 0, the
    // primary one.
    if (ok && it.value() == screenName) return number;
  }
  return 0;
}

// A property without a workspace part counts as workspace 0.
int workspaceOf(const QString& property)
{
  static const QRegularExpression workspace(QStringLiteral("/workspace(\\d+)/"));
  const QRegularExpressionMatch m = workspace.match(property);
  return m.hasMatch() ? m.captured(1).toInt() : 0;
}

}  // namespace

QList<Desktop> lookupOrder(const QString& currentDesktop)
{
  QList<Desktop> order{Desktop::Gnome, Desktop::Plasma, Desktop::Xfce};
  // Several desktops' settings can be installed side by side; the one in use is asked first.
  const QStringList names = currentDesktop.toUpper().split(QLatin1Char(':'), Qt::SkipEmptyParts);
  // Walked backwards because each match is put in front: the name listed first is handled last and
  // ends up first. KDE:GNOME gives Plasma, Gnome, Xfce.
  for (auto name = names.crbegin(); name != names.crend(); ++name) {
    std::optional<Desktop> running;
    if (*name == QLatin1String("GNOME") || *name == QLatin1String("UNITY"))
      running = Desktop::Gnome;
    else if (*name == QLatin1String("KDE"))
      running = Desktop::Plasma;
    else if (*name == QLatin1String("XFCE"))
      running = Desktop::Xfce;
    // Unknown names, such as a distribution's own, leave the order alone.
    if (!running) continue;
    // Removing before prepending keeps each desktop in the list exactly once.
    order.removeOne(*running);
    order.prepend(*running);
  }
  return order;
}

QString localPath(const QString& pathOrUri)
{
  const QString text = pathOrUri.trimmed();
  if (text.isEmpty()) return {};
  // Taken literally and not parsed as a URL, so a % or # in a file name keeps its meaning.
  if (text.startsWith(QLatin1Char('/'))) return QDir::cleanPath(text);
  const QUrl url(text, QUrl::StrictMode);
  if (!url.isValid() || !url.isLocalFile()) return {};
  // A file URI may name another host; its path would not refer to this machine's disk.
  if (!url.host().isEmpty() && url.host() != QLatin1String("localhost")) return {};
  return QDir::cleanPath(url.toLocalFile());
}

QImage readPicture(const QString& path, int maxSide)
{
  if (path.isEmpty() || !QDir::isAbsolutePath(path)) return {};
  const QFileInfo info(path);
  // Directories, pipes and devices stop here, before a read that could block on them.
  if (!info.isFile() || !info.isReadable()) return {};
  QImageReader reader(path);
  // Applies the orientation stored in the picture, so the size compared below is that of the
  // upright image.
  reader.setAutoTransform(true);
  QImage image = reader.read();
  // Shrinks but does not enlarge: with maxSide 960, 3840x2160 becomes 960x540 and 800x600 stays as
  // it is.
  if (!image.isNull() && maxSide >= 1 && std::max(image.width(), image.height()) > maxSide)
    image = image.scaled(maxSide, maxSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  return image;
}

QString gnomeWallpaper()
{
  const QString background = QStringLiteral("org.gnome.desktop.background");
  const bool dark = gsetting(QStringLiteral("org.gnome.desktop.interface"),
                             QStringLiteral("color-scheme")) == QLatin1String("prefer-dark");
  QString uri;
  if (dark) uri = gsetting(background, QStringLiteral("picture-uri-dark"));
  // Reached in light mode, and in dark mode when the dark key is missing or empty.
  if (uri.isEmpty()) uri = gsetting(background, QStringLiteral("picture-uri"));
  const QString path = localPath(uri);
  if (path.endsWith(QLatin1String(".xml"), Qt::CaseInsensitive)) return slideshowPicture(path);
  return path;
}

QString plasmaWallpaper(const QString& screenName, const QString& configDir)
{
  const ConfigGroups applets =
      readKdeConfig(configDir + QStringLiteral("/plasma-org.kde.plasma.desktop-appletsrc"));
  if (applets.isEmpty()) return {};
  // Stays empty when the file or key is missing; every containment then counts as belonging to the
  // current activity.
  const QString activity = readKdeConfig(configDir + QStringLiteral("/kactivitymanagerdrc"))
                               .value({QStringLiteral("main")})
                               .value(QStringLiteral("currentActivity"));
  const int wanted = plasmaScreenNumber(screenName, configDir);
  // Desktop containments, ranked: this screen first, then the current activity, then the
  // lowest screen number.
  struct Candidate {
    int rank;
    QString image;
  };
  QList<Candidate> candidates;
  for (auto it = applets.cbegin(); it != applets.cend(); ++it) {
    const QStringList& group = it.key();
    const auto& keys = it.value();
    // Two-part groups are the containments themselves; longer ones hold their applets and
    // wallpaper settings.
    if (group.size() != 2 || group[0] != QLatin1String("Containments")) continue;
    // Panels sit on an edge (location other than 0) and keep no wallpaper.
    if (keys.value(QStringLiteral("location"), QStringLiteral("0")) != QLatin1String("0"))
      continue;
    const QString plugin =
        keys.value(QStringLiteral("wallpaperplugin"), QStringLiteral("org.kde.image"));
    // The picture sits in a subgroup of the containment, named after the wallpaper plugin in use.
    const QString image = applets
                              .value({group[0], group[1], QStringLiteral("Wallpaper"), plugin,
                                      QStringLiteral("General")})
                              .value(QStringLiteral("Image"));
    if (image.isEmpty()) continue;
    bool ok = false;
    const int screen = keys.value(QStringLiteral("lastScreen")).toInt(&ok);
    const bool thisScreen = ok && screen == wanted;
    const bool thisActivity =
        activity.isEmpty() || keys.value(QStringLiteral("activityId")) == activity;
    // Lower is better, and the clamp keeps the screen number below the activity step. With screen
    // 1 wanted, screen 1 in the current activity ranks 1, in another activity 100001, and screen 0
    // in the current activity 1000000. A missing lastScreen counts as 99999 and does not match the
    // wanted screen.
    const int rank = (thisScreen ? 0 : 1000000) + (thisActivity ? 0 : 100000) +
                     std::clamp(ok ? screen : 99999, 0, 99999);
    candidates.append({rank, image});
  }
  if (candidates.isEmpty()) return {};
  const auto best =
      std::min_element(candidates.cbegin(), candidates.cend(),
                       [](const Candidate& a, const Candidate& b) { return a.rank < b.rank; });
  const QString path = localPath(best->image);
  // Image may name a single picture or a wallpaper package folder.
  return QFileInfo(path).isDir() ? packagePicture(path) : path;
}

QString xfceWallpaper(const QString& screenName)
{
  const QString channel = QStringLiteral("xfce4-desktop");
  const std::optional<QString> list = runProgram(
      QStringLiteral("xfconf-query"), {QStringLiteral("-c"), channel, QStringLiteral("-l")});
  if (!list) return {};
  // Xfce keeps one picture per monitor (named after its output) and workspace:
  // /backdrop/screen0/monitorHDMI-1/workspace0/last-image; older versions kept image-path.
  const QString monitor = QStringLiteral("/monitor") + screenName + QLatin1Char('/');
  QString best;
  int bestRank = -1;
  for (const QString& raw : list->split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
    const QString property = raw.trimmed();
    if (!property.startsWith(QLatin1String("/backdrop/"))) continue;
    const bool last = property.endsWith(QLatin1String("/last-image"));
    if (!last && !property.endsWith(QLatin1String("/image-path"))) continue;
    // The slashes around the name keep HDMI-1 from matching HDMI-10.
    const bool thisMonitor = !screenName.isEmpty() && property.contains(monitor);
    // Higher is better: monitor first, then last-image over image-path, then the lower workspace.
    // On this monitor, last-image of workspace 2 gives 5998 and image-path of workspace 0 gives
    // 4000; last-image of workspace 0 elsewhere gives 2000. The cap of 1999 stops a workspace
    // number from outweighing the other two.
    const int rank =
        (thisMonitor ? 4000 : 0) + (last ? 2000 : 0) - std::min(1999, workspaceOf(property));
    if (rank > bestRank) {
      bestRank = rank;
      best = property;
    }
  }
  if (best.isEmpty()) return {};
  const std::optional<QString> value = runProgram(
      QStringLiteral("xfconf-query"), {QStringLiteral("-c"), channel, QStringLiteral("-p"), best});
  // Takes the first line alone, without the newline the tool prints after the value.
  return value ? localPath(value->section(QLatin1Char('\n'), 0, 0)) : QString();
}

QImage desktopWallpaper(const QString& screenName, int maxSide)
{
  for (Desktop desktop : lookupOrder(qEnvironmentVariable("XDG_CURRENT_DESKTOP"))) {
    QString path;
    switch (desktop) {
      case Desktop::Gnome:
        path = gnomeWallpaper();
        break;
      case Desktop::Plasma:
        path = plasmaWallpaper(screenName, configHome());
        break;
      case Desktop::Xfce:
        path = xfceWallpaper(screenName);
        break;
    }
    // An empty path gives a null image too, so a desktop that is absent and one whose file cannot
    // be decoded both lead on to the next.
    const QImage image = readPicture(path, maxSide);
    if (!image.isNull()) return image;
  }
  return {};
}

}  // namespace dravik::platform::wallpaper
