// The wallpaper as each common desktop keeps it, read from fixture profiles: a fake gsettings
// and a fake xfconf-query on PATH, a sample Plasma applet file under a temporary config home.
// The machine's own desktop is never asked.
#include "platform/screenutils.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

using namespace dravik::platform;

namespace {

// One desktop setup as plain text, which setUp() turns into fake programs and files. A field left
// empty means that source is absent or gives its default answer, so a row fills in just what it is
// about. The GNOME fields hold text as gsettings prints it, quotes included. gnomeScheme and
// gnomeDark have an effect only when gnomeLight is set, because without it no fake gsettings is
// written.
struct Fixture {
  QString gnomeScheme;  // color-scheme answer, empty for the default
  QString gnomeLight;   // picture-uri answer; "-" when gsettings is missing
  QString gnomeDark;
  QString appletsrc;  // Plasma's applet file; empty for none
  QString plasmashellrc;
  QString xfceList;    // xfconf-query -l answer; "-" when xfconf-query is missing
  QString xfceValues;  // "property value" lines
  QString currentDesktop;
};

}  // namespace

// Lets a whole Fixture be a column of the data table and come back through QFETCH. It specialises
// a Qt template, so it stands outside the unnamed namespace.
Q_DECLARE_METATYPE(Fixture)

class TestDesktopWallpaper : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase()
  {
    QVERIFY(m_dir.isValid());
    // The root window's pixmap is the last source; no display, none to find.
    qunsetenv("DISPLAY");
    // Kept for cleanupTestCase(), as setUp() and hangingTool() overwrite these variables.
    m_savedPath = qgetenv("PATH");
    m_savedConfig = qgetenv("XDG_CONFIG_HOME");
    m_savedDesktop = qgetenv("XDG_CURRENT_DESKTOP");
    // Pictures told apart by colour; one that is no image at all.
    const struct {
      const char* name;
      QRgb colour;
      QSize size;
    } pictures[] = {{"light.png", 0xff2040a0, {1920, 1080}},
                    {"dark.png", 0xff101010, {640, 480}},
                    {"left.jpg", 0xffc03030, {800, 600}},
                    {"right.png", 0xff30c030, {600, 800}},
                    {"odd.png", 0xff808000, {17, 9}}};
    // Each picture is one flat colour, so a single pixel of the result tells which file was read.
    for (const auto& p : pictures) {
      QImage image(p.size, QImage::Format_RGB32);
      image.fill(p.colour);
      QVERIFY(image.save(m_dir.filePath(QString::fromLatin1(p.name))));
    }
    // Named like a picture, so it can be turned down only by trying to decode it.
    QFile fake(m_dir.filePath(QStringLiteral("fake.png")));
    QVERIFY(fake.open(QIODevice::WriteOnly));
    fake.write("not a picture");
    fake.close();
    // A Plasma wallpaper package: the largest size stands for it.
    const QString package = m_dir.filePath(QStringLiteral("Next/contents/images"));
    QVERIFY(QDir().mkpath(package));
    // Black for the small size and light blue for the big one, so the colour shows which size was
    // taken.
    QImage small(320, 200, QImage::Format_RGB32);
    small.fill(0xff000000);
    QVERIFY(small.save(package + QStringLiteral("/320x200.png")));
    QImage big(1280, 800, QImage::Format_RGB32);
    big.fill(0xffa0a0ff);
    QVERIFY(big.save(package + QStringLiteral("/1280x800.png")));
    // GNOME's timed wallpaper format.
    QFile xml(m_dir.filePath(QStringLiteral("show.xml")));
    QVERIFY(xml.open(QIODevice::WriteOnly));
    // The smaller size, dark.png, comes first. Code that took the first entry would return
    // 0xff101010 instead of the 0xff2040a0 of light.png.
    xml.write(QStringLiteral("<background><starttime><year>2020</year></starttime>"
                             "<static><duration>60</duration><file>"
                             "<size width=\"640\" height=\"480\">%1</size>"
                             "<size width=\"1920\" height=\"1080\">%2</size></file></static>"
                             "</background>")
                  .arg(m_dir.filePath(QStringLiteral("dark.png")),
                       m_dir.filePath(QStringLiteral("light.png")))
                  .toUtf8());
  }

  void cleanupTestCase()
  {
    qputenv("PATH", m_savedPath);
    qputenv("XDG_CONFIG_HOME", m_savedConfig);
    qputenv("XDG_CURRENT_DESKTOP", m_savedDesktop);
  }

  void lookup_data()
  {
    QTest::addColumn<Fixture>("fixture");
    QTest::addColumn<QString>("screen");
    // Zero cannot clash with a picture, since the colours used here have an alpha of ff.
    QTest::addColumn<QRgb>("expected");  // 0: no wallpaper
    const QString d = m_dir.path();
    // Opens with a single quote that each row closes, because gsettings prints strings in quotes.
    const QString uri = QStringLiteral("'file://") + d;
    const QString applets = QStringLiteral(
        "[Containments][1]\nactivityId=a1\nformfactor=0\nlastScreen=0\nlocation=0\n"
        "plugin=org.kde.plasma.folder\nwallpaperplugin=org.kde.image\n\n"
        "[Containments][1][Wallpaper][org.kde.image][General]\nImage=file://%1/left.jpg\n\n"
        "[Containments][2]\nactivityId=\nformfactor=2\nlastScreen=0\nlocation=4\n"
        "plugin=org.kde.panel\nwallpaperplugin=org.kde.image\n\n"
        "[Containments][2][Wallpaper][org.kde.image][General]\nImage=%1/dark.png\n\n"
        "[Containments][7]\nactivityId=a1\nformfactor=0\nlastScreen=1\nlocation=0\n"
        "plugin=org.kde.plasma.folder\nwallpaperplugin=org.kde.image\n\n"
        "[Containments][7][Wallpaper][org.kde.image][General]\nImage[$e]=%1/right.png\n");
    // Ties Plasma's screen numbers to connector names: LEFT is screen 0 and RIGHT is screen 1, the
    // numbers lastScreen uses above.
    const QString connectors = QStringLiteral("[ScreenConnectors]\n0=LEFT\n1=RIGHT\n");
    // Holds two traps: a second workspace on LEFT with another picture, and a color-style property
    // that names no picture at all.
    const QString xfceList = QStringLiteral(
        "/backdrop/screen0/monitorLEFT/workspace0/last-image\n"
        "/backdrop/screen0/monitorLEFT/workspace1/last-image\n"
        "/backdrop/screen0/monitorRIGHT/workspace0/color-style\n"
        "/backdrop/screen0/monitorRIGHT/workspace0/last-image\n");
    const QString xfceValues =
        QStringLiteral(
            "/backdrop/screen0/monitorLEFT/workspace0/last-image %1/left.jpg\n"
            "/backdrop/screen0/monitorLEFT/workspace1/last-image %1/dark.png\n"
            "/backdrop/screen0/monitorRIGHT/workspace0/last-image %1/right.png\n")
            .arg(d);

    Fixture gnome;
    gnome.gnomeLight = uri + QStringLiteral("/light.png'");
    gnome.gnomeDark = uri + QStringLiteral("/dark.png'");
    QTest::newRow("GNOME light uses picture-uri") << gnome << QString() << QRgb(0xff2040a0);
    Fixture dark = gnome;
    dark.gnomeScheme = QStringLiteral("'prefer-dark'");
    QTest::newRow("GNOME dark uses picture-uri-dark") << dark << QString() << QRgb(0xff101010);
    // An empty string is a valid answer for the dark picture, and the light one has to stand in
    // for it.
    Fixture darkUnset = dark;
    darkUnset.gnomeDark = QStringLiteral("''");
    QTest::newRow("GNOME dark without a dark picture")
        << darkUnset << QString() << QRgb(0xff2040a0);
    Fixture slideshow;
    slideshow.gnomeLight = uri + QStringLiteral("/show.xml'");
    QTest::newRow("GNOME timed wallpaper, largest size")
        << slideshow << QString() << QRgb(0xff2040a0);
    Fixture notImage;
    notImage.gnomeLight = uri + QStringLiteral("/fake.png'");
    QTest::newRow("GNOME names no image") << notImage << QString() << QRgb(0);
    Fixture missing;
    missing.gnomeLight = uri + QStringLiteral("/gone.png'");
    QTest::newRow("GNOME names a missing file") << missing << QString() << QRgb(0);
    Fixture remote;
    remote.gnomeLight = QStringLiteral("'https://example.org/light.png'");
    QTest::newRow("GNOME names a remote picture") << remote << QString() << QRgb(0);
    Fixture relative;
    // There is no folder a relative path could be resolved against, so it counts as no wallpaper.
    relative.gnomeLight = QStringLiteral("'light.png'");
    QTest::newRow("GNOME names a relative path") << relative << QString() << QRgb(0);
    Fixture garbage;
    // An array instead of a string: the path inside it must not be fished out.
    garbage.gnomeLight = QStringLiteral("@as ['/tmp/a.png', 'b']");
    QTest::newRow("gsettings answers another type") << garbage << QString() << QRgb(0);

    Fixture plasma;
    plasma.appletsrc = applets.arg(d);
    plasma.plasmashellrc = connectors;
    QTest::newRow("Plasma primary screen") << plasma << QStringLiteral("LEFT") << QRgb(0xffc03030);
    QTest::newRow("Plasma second screen") << plasma << QStringLiteral("RIGHT") << QRgb(0xff30c030);
    // HDMI-9 is not among the connectors, so the lookup falls back to screen 0 and its left.jpg.
    QTest::newRow("Plasma unknown screen is screen 0")
        << plasma << QStringLiteral("HDMI-9") << QRgb(0xffc03030);
    // The path now names the package folder instead of a picture, so the lookup has to go down
    // into contents/images by itself.
    Fixture package = plasma;
    package.appletsrc.replace(QStringLiteral("file://%1/left.jpg").arg(d),
                              QStringLiteral("file://%1/Next/").arg(d));
    QTest::newRow("Plasma wallpaper package") << package << QString() << QRgb(0xffa0a0ff);

    Fixture xfce;
    xfce.xfceList = xfceList;
    xfce.xfceValues = xfceValues;
    QTest::newRow("Xfce left monitor") << xfce << QStringLiteral("LEFT") << QRgb(0xffc03030);
    QTest::newRow("Xfce right monitor") << xfce << QStringLiteral("RIGHT") << QRgb(0xff30c030);
    // With no screen named, the first last-image in the list answers: LEFT, workspace 0.
    QTest::newRow("Xfce any monitor") << xfce << QString() << QRgb(0xffc03030);

    // Several desktops configured: the running one answers first, GNOME otherwise.
    Fixture all = gnome;
    all.appletsrc = plasma.appletsrc;
    all.plasmashellrc = connectors;
    all.xfceList = xfceList;
    all.xfceValues = xfceValues;
    QTest::newRow("no desktop named: GNOME first")
        << all << QStringLiteral("RIGHT") << QRgb(0xff2040a0);
    // Naming the desktop changes the order of asking: the answer is now right.png for the RIGHT
    // monitor instead of GNOME's light.png, though the GNOME fields are still filled in.
    all.currentDesktop = QStringLiteral("XFCE");
    QTest::newRow("running Xfce") << all << QStringLiteral("RIGHT") << QRgb(0xff30c030);
    all.currentDesktop = QStringLiteral("KDE");
    QTest::newRow("running Plasma") << all << QStringLiteral("RIGHT") << QRgb(0xff30c030);
    // A desktop whose picture cannot be read leaves the word to the next one.
    Fixture broken = all;
    // The variable may list several names with colons between them; GNOME is the second here and
    // must still be recognised.
    broken.currentDesktop = QStringLiteral("ubuntu:GNOME");
    broken.gnomeLight = uri + QStringLiteral("/fake.png'");
    QTest::newRow("GNOME picture unreadable, Plasma's used")
        << broken << QStringLiteral("LEFT") << QRgb(0xffc03030);
    // An empty fixture writes no tool and no file, so every source comes up empty and the result
    // is a null image.
    QTest::newRow("no desktop at all") << Fixture{} << QString() << QRgb(0);
  }

  void lookup()
  {
    QFETCH(Fixture, fixture);
    QFETCH(QString, screen);
    QFETCH(QRgb, expected);
    setUp(fixture);
    const QImage thumb = wallpaperImage(screen, 480);
    // A maxSide of 0 asks for the picture unscaled, so both ways through the function are tried
    // for each row.
    const QImage full = wallpaperImage(screen, 0);
    if (expected == 0) {
      QVERIFY(thumb.isNull());
      QVERIFY(full.isNull());
      return;
    }
    QVERIFY(!thumb.isNull());
    QVERIFY(std::max(thumb.width(), thumb.height()) <= 480);
    // Within a few steps: one of the pictures is a JPEG.
    const QRgb got = thumb.pixel(thumb.width() / 2, thumb.height() / 2);
    // Each channel may be off by 4. For left.jpg, whose red is 0xc0 or 192, anything from 188 to
    // 196 passes. The fixture colours lie much further apart, so two pictures cannot be mixed up.
    QVERIFY2(std::abs(qRed(got) - qRed(expected)) <= 4 &&
                 std::abs(qGreen(got) - qGreen(expected)) <= 4 &&
                 std::abs(qBlue(got) - qBlue(expected)) <= 4,
             qPrintable(QString::number(got, 16)));
    QVERIFY(std::max(full.width(), full.height()) >= std::max(thumb.width(), thumb.height()));
  }

  // Scaled to fit the square, aspect kept; smaller pictures and maxSide 0 keep their size.
  void scaling_data()
  {
    QTest::addColumn<QString>("picture");
    QTest::addColumn<int>("maxSide");
    QTest::addColumn<QSize>("expected");
    // The longer side decides the factor: 480 / 1920 = 0.25, and 1080 * 0.25 = 270. For the
    // portrait picture below it is the height: 480 / 800 = 0.6, and 600 * 0.6 = 360.
    QTest::newRow("1920x1080 to 480") << "light.png" << 480 << QSize(480, 270);
    QTest::newRow("portrait to 480") << "right.png" << 480 << QSize(360, 480);
    QTest::newRow("full size") << "light.png" << 0 << QSize(1920, 1080);
    QTest::newRow("17x9 stays") << "odd.png" << 480 << QSize(17, 9);
    // At 1/17 the height would be about half a pixel. It must end up as 1, because a side of 0
    // would make the image null.
    QTest::newRow("17x9 to 1") << "odd.png" << 1 << QSize(1, 1);
  }

  void scaling()
  {
    QFETCH(QString, picture);
    QFETCH(int, maxSide);
    QFETCH(QSize, expected);
    Fixture f;
    f.gnomeLight = QStringLiteral("'%1'").arg(m_dir.filePath(picture));
    setUp(f);
    QCOMPARE(wallpaperImage(QString(), maxSide).size(), expected);
  }

  // A settings tool that never answers is given up on; the panel asking is not held for long.
  void hangingTool()
  {
    const QString bin = m_dir.filePath(QStringLiteral("hang"));
    QVERIFY(QDir().mkpath(bin));
    // The sleep is named by its full path because PATH will hold nothing but this folder. With
    // exec it takes the place of the shell, so ending the tool's process ends the sleep too.
    writeScript(bin + QStringLiteral("/gsettings"), QStringLiteral("exec /bin/sleep 30\n"));
    qputenv("PATH", bin.toLocal8Bit());
    // A folder that is never created, so Plasma has no files to answer from and the null image
    // below comes from giving up on gsettings.
    qputenv("XDG_CONFIG_HOME", m_dir.filePath(QStringLiteral("none")).toLocal8Bit());
    QElapsedTimer clock;
    clock.start();
    QVERIFY(wallpaperImage(QString(), 480).isNull());
    // Well under the 30 seconds of the sleep, so waiting for the tool to finish would fail here.
    QVERIFY2(clock.elapsed() < 10000, qPrintable(QString::number(clock.elapsed())));
  }

 private:
  void writeScript(const QString& path, const QString& body)
  {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("#!/bin/sh\n" + body.toUtf8());
    file.close();
    // A new file is not executable by default, and without that right the fake could not be
    // started as a program.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  }

  // A profile of its own per case: fake programs in a bin folder that is all of PATH, the
  // Plasma files in a config home.
  void setUp(const Fixture& f)
  {
    // The counter gives each row a fresh folder, so no script or file of an earlier case can
    // answer for a later one.
    const QString root = m_dir.filePath(QStringLiteral("case%1").arg(m_case++));
    const QString bin = root + QStringLiteral("/bin");
    const QString config = root + QStringLiteral("/config");
    QVERIFY(QDir().mkpath(bin));
    QVERIFY(QDir().mkpath(config));
    if (!f.gnomeLight.isEmpty() && f.gnomeLight != QLatin1String("-")) {
      // The fake looks at its first three arguments joined by blanks, such as "get
      // org.gnome.desktop.background picture-uri", and prints the answer stored for them.
      QString body = QStringLiteral("case \"$1 $2 $3\" in\n");
      const auto answer = [&body](const QString& key, const QString& value) {
        QString quoted = value;
        // The value goes between single quotes in the script, where a quote cannot be escaped
        // directly. Each one becomes '\'': close, an escaped quote, open again. So 'default' is
        // printed with its own quotes, as the real tool does.
        quoted.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
        body += QStringLiteral("  \"get %1\") printf '%s\\n' '%2' ;;\n").arg(key, quoted);
      };
      answer(QStringLiteral("org.gnome.desktop.interface color-scheme"),
             f.gnomeScheme.isEmpty() ? QStringLiteral("'default'") : f.gnomeScheme);
      answer(QStringLiteral("org.gnome.desktop.background picture-uri"), f.gnomeLight);
      answer(QStringLiteral("org.gnome.desktop.background picture-uri-dark"),
             f.gnomeDark.isEmpty() ? QStringLiteral("''") : f.gnomeDark);
      // Any other question fails with an error text and status 1, so a lookup that asks for a
      // wrong key gets no picture.
      body += QStringLiteral("  *) echo 'No such key' >&2; exit 1 ;;\nesac\n");
      writeScript(bin + QStringLiteral("/gsettings"), body);
    }
    if (!f.xfceList.isEmpty() && f.xfceList != QLatin1String("-")) {
      QFile values(root + QStringLiteral("/xfce-values"));
      QVERIFY(values.open(QIODevice::WriteOnly));
      values.write(f.xfceValues.toUtf8());
      values.close();
      QFile list(root + QStringLiteral("/xfce-list"));
      QVERIFY(list.open(QIODevice::WriteOnly));
      list.write(f.xfceList.toUtf8());
      list.close();
      // Accepts only the xfce4-desktop channel. With -l it prints the list; otherwise the fourth
      // argument is the property, looked up line by line. read puts the first word in key and the
      // rest of the line in value, so a path with blanks stays whole. A property without a line,
      // such as color-style, ends with status 1. cat needs its full path, as PATH holds only the
      // fakes.
      writeScript(bin + QStringLiteral("/xfconf-query"),
                  QStringLiteral("[ \"$1 $2\" = '-c xfce4-desktop' ] || exit 1\n"
                                 "if [ \"$3\" = -l ]; then exec /bin/cat '%1/xfce-list'; fi\n"
                                 "while read -r key value; do\n"
                                 "  [ \"$key\" = \"$4\" ] && { printf '%s\\n' \"$value\"; "
                                 "exit 0; }\n"
                                 "done < '%1/xfce-values'\nexit 1\n")
                      .arg(root));
    }
    // Empty text leaves the file out altogether, which is how a profile without Plasma looks. The
    // file is closed as the lambda ends, before any lookup reads it.
    const auto write = [&config](const QString& name, const QString& text) {
      if (text.isEmpty()) return;
      QFile file(config + QLatin1Char('/') + name);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(text.toUtf8());
    };
    write(QStringLiteral("plasma-org.kde.plasma.desktop-appletsrc"), f.appletsrc);
    write(QStringLiteral("plasmashellrc"), f.plasmashellrc);
    qputenv("PATH", bin.toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", config.toLocal8Bit());
    // Set for every case, even to an empty value, so the desktop named by an earlier row does not
    // carry over.
    qputenv("XDG_CURRENT_DESKTOP", f.currentDesktop.toLocal8Bit());
  }

  // Removes the pictures, scripts and case folders together when the test object goes.
  QTemporaryDir m_dir;
  int m_case = 0;
  QByteArray m_savedPath;
  QByteArray m_savedConfig;
  QByteArray m_savedDesktop;
};

// Builds the application before initTestCase() removes DISPLAY, so Qt itself still starts with the
// environment it was given.
QTEST_MAIN(TestDesktopWallpaper)
#include "tst_desktopwallpaper.moc"
