/*
 * Exercises SaveService::save(), which writes a picture into a folder and returns its path, or an
 * empty path plus an error text, and applyOutputOptions(), which scales and frames a picture. The
 * tests write real files into temporary folders and use one fixed time and mostly one fixed name,
 * so the expected paths are known exactly. Some tests change the state of the whole process, such
 * as the effective user or the file size limit, and put it back before checking results. Others
 * fork a child or hook into the moment of publishing to see what is visible in the folder and
 * when.
 */
#include "core/saveservice.h"

#include "testkit/testkit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace dravik;

namespace {

// A fixed time makes names from the template predictable: it yields 20240131_235959.
const QDateTime kTime(QDate(2024, 1, 31), QTime(23, 59, 59));

// Columns 0 to 19 are opaque blue and columns 20 to 39 fully transparent, so x = 5 and x = 35
// probe the two halves.
QImage halfTransparent()
{
  QImage image(40, 20, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  // The temporary painter ends with this statement, so painting is finished before the image is
  // returned.
  QPainter(&image).fillRect(0, 0, 20, 20, QColor(0, 0, 255));
  return image;
}

SaveOptions optionsIn(const QString& dir, const QString& format = QStringLiteral("png"))
{
  SaveOptions o;
  o.directory = dir;
  // A name without placeholders makes a second save into the same folder collide, which the
  // numbering tests rely on.
  o.filenameFormat = QStringLiteral("N");
  o.imageFormat = format;
  return o;
}

// "<format> <width>x<height>" as ImageMagick sees the file.
QString identify(const QString& path)
{
  // Starts at a failing value, so the text is used just when the program reports exit code 0.
  int code = -1;
  const QByteArray out =
      testkit::runProgram("identify", {"-format", "%m %wx%h %[channels]", path}, &code);
  return code == 0 ? QString::fromUtf8(out).trimmed() : QString();
}

}  // namespace

class TestSaveService : public QObject {
  Q_OBJECT

 private slots:
  void repeatedSavesNumberTheNames()
  {
    QTemporaryDir dir;
    const SaveOptions o = optionsIn(dir.path());
    QCOMPARE(SaveService::save(halfTransparent(), o, kTime), dir.filePath("N.png"));
    QCOMPARE(SaveService::save(halfTransparent(), o, kTime), dir.filePath("N_1.png"));
    QCOMPARE(SaveService::save(halfTransparent(), o, kTime), dir.filePath("N_2.png"));
  }

  void templatedNameInNewNestedFolder()
  {
    QTemporaryDir dir;
    SaveOptions o = optionsIn(dir.filePath("a/b"));
    // An empty template falls back to the default one, whose name contains the date and time of
    // the save.
    o.filenameFormat = QString();
    const QString path = SaveService::save(halfTransparent(), o, kTime);
    QCOMPARE(path, dir.filePath("a/b/Dravik_20240131_235959.png"));
  }

  void blanksAroundTheFolderAreIgnored()
  {
    QTemporaryDir dir;
    const QString path =
        SaveService::save(halfTransparent(), optionsIn("  " + dir.path() + " \t"), kTime);
    QCOMPARE(path, dir.filePath("N.png"));
    QString error;
    // A folder made of blanks is treated as no folder at all, so it gives the same error as an
    // empty one.
    QVERIFY(SaveService::save(halfTransparent(), optionsIn("   "), kTime, &error).isEmpty());
    QCOMPARE(error, QStringLiteral("未指定保存目录"));
  }

  void longWindowTitleStillSaves()
  {
    QTemporaryDir dir;
    SaveOptions o = optionsIn(dir.path());
    o.filenameFormat = QStringLiteral("{{window}}");
    // This character takes three bytes in UTF-8, so the title needs 300 bytes, more than the 255
    // that common Linux file systems allow for a name.
    o.context.window = QString(100, QChar(0x4E2D));
    QString error;
    const QString path = SaveService::save(halfTransparent(), o, kTime, &error);
    QVERIFY2(!path.isEmpty(), qPrintable(error));
    QVERIFY(QFileInfo::exists(path));
    // The length is counted in bytes because file systems limit bytes, not characters. Staying at
    // 200 leaves room for a number and the suffix.
    QVERIFY(QFileInfo(path).completeBaseName().toUtf8().size() <= 200);
    // Numbering on a collision still fits.
    const QString second = SaveService::save(halfTransparent(), o, kTime, &error);
    QVERIFY2(!second.isEmpty(), qPrintable(error));
    QVERIFY(second != path);
  }

  void formats_data()
  {
    QTest::addColumn<QString>("requested");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("identified");
    QTest::newRow("png keeps alpha") << "png"
                                     << "png"
                                     << "PNG 40x20 srgba";
    // The format is matched without regard to case, and both JPEG spellings end in the suffix jpg.
    QTest::newRow("upper-case JPEG") << "JPEG"
                                     << "jpg"
                                     << "JPEG 40x20 srgb";
    QTest::newRow("jpg") << "jpg"
                         << "jpg"
                         << "JPEG 40x20 srgb";
    QTest::newRow("unknown format falls back to png") << "bmp"
                                                      << "png"
                                                      << "PNG 40x20 srgba";
  }

  void formats()
  {
    QFETCH(QString, requested);
    QFETCH(QString, suffix);
    QFETCH(QString, identified);
    DRAVIK_REQUIRE_PROGRAM("identify");
    QTemporaryDir dir;
    const QString path =
        SaveService::save(halfTransparent(), optionsIn(dir.path(), requested), kTime);
    QCOMPARE(QFileInfo(path).suffix(), suffix);
    QCOMPARE(identify(path), identified);
  }

  void jpegTurnsTransparencyWhite()
  {
    QTemporaryDir dir;
    const QString path = SaveService::save(halfTransparent(), optionsIn(dir.path(), "jpg"), kTime);
    const QImage back(path);
    QVERIFY(!back.hasAlphaChannel());
    // JPEG is lossy, so the checks allow a margin. Both probes lie well away from the colour edge
    // at x = 20, where compression would mix the halves.
    const QColor clear = back.pixelColor(35, 10);
    QVERIFY(clear.red() > 245 && clear.green() > 245 && clear.blue() > 245);
    const QColor blue = back.pixelColor(5, 10);
    QVERIFY(blue.blue() > 230 && blue.red() < 20);
    // The same picture saved as PNG keeps alpha 0 at this spot, so the white fill belongs to the
    // JPEG path and not to saving in general.
    QCOMPARE(QImage(SaveService::save(halfTransparent(), optionsIn(dir.path()), kTime))
                 .pixelColor(35, 10)
                 .alpha(),
             0);
  }

  void retinaSuffix_data()
  {
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QString>("name");
    // A ratio need not reach 2 to get the suffix: 1.5 already does, while 1.25 does not.
    QTest::newRow("ratio 1.5 is high density") << 1.5 << "N@2x.png";
    QTest::newRow("ratio 1.25 is not") << 1.25 << "N.png";
  }

  void retinaSuffix()
  {
    QFETCH(double, ratio);
    QFETCH(QString, name);
    QTemporaryDir dir;
    QImage image = halfTransparent();
    image.setDevicePixelRatio(ratio);
    SaveOptions o = optionsIn(dir.path());
    o.retinaSuffix = true;
    QCOMPARE(QFileInfo(SaveService::save(image, o, kTime)).fileName(), name);
  }

  void failures_data()
  {
    QTest::addColumn<bool>("nullImage");
    QTest::addColumn<QString>("directory");
    QTest::addColumn<QString>("message");
    QTest::newRow("null image") << true << "/tmp"
                                << "没有可保存的图片";
    QTest::newRow("no folder") << false << ""
                               << "未指定保存目录";
    // FILE is replaced in the test by the path of an ordinary file, which cannot have a subfolder
    // whatever the user's rights.
    QTest::newRow("folder under a file") << false << "FILE/sub"
                                         << "无法创建目录：";
  }

  void failures()
  {
    QFETCH(bool, nullImage);
    QFETCH(QString, directory);
    QFETCH(QString, message);
    QTemporaryDir dir;
    QFile blocker(dir.filePath("FILE"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    directory.replace("FILE", dir.filePath("FILE"));
    QString error;
    const QString path = SaveService::save(nullImage ? QImage() : halfTransparent(),
                                           optionsIn(directory), kTime, &error);
    QVERIFY(path.isEmpty());
    // The table holds the start of the message, because the folder error goes on with text that
    // depends on the temporary path.
    QVERIFY2(error.startsWith(message), qPrintable(error));
  }

  void unwritableFolderNamesTheReason()
  {
    QTemporaryDir dir;
    // Others get read and execute rights so that the unprivileged user below can enter the folder;
    // nobody gets the right to write.
    QFile::setPermissions(dir.path(),
                          QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
    // Root writes into read-only folders; an unprivileged user does not.
    const bool root = ::geteuid() == 0;
    // Changing just the effective id keeps the real id at root, which is what lets the process
    // switch back afterwards.
    if (root) QVERIFY(::seteuid(65534) == 0);
    QString error;
    const QString path =
        SaveService::save(halfTransparent(), optionsIn(dir.path()), kTime, &error);
    // Rights and permissions are restored before the results are checked, since a failing check
    // leaves the function at once. The folder must be writable again for its contents to be
    // removed.
    if (root) QVERIFY(::seteuid(0) == 0);
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(path.isEmpty());
    QCOMPARE(error, QStringLiteral(
                        "写入文件失败：%1\n没有写入这个文件夹的权限。请在设置的「保存」页换一个"
                        "保存位置。")
                        .arg(dir.filePath("N.png")));
  }

  void failedWriteNamesTheReasonAndLeavesNoFile()
  {
    // The file opens but its bytes do not fit: the limit on file size stands in for a disk
    // that fills up while writing.
    QTemporaryDir dir;
    // The pattern compresses poorly, so the encoded file is far larger than the 4096 bytes allowed
    // below. For x = 3 and y = 5 the red value is 21 ^ 5 = 16.
    QImage noisy(731, 501, QImage::Format_RGB32);
    for (int y = 0; y < noisy.height(); ++y)
      for (int x = 0; x < noisy.width(); ++x) noisy.setPixel(x, y, qRgb(x * 7 ^ y, y * 13, x ^ y));
    rlimit old{};
    QVERIFY(::getrlimit(RLIMIT_FSIZE, &old) == 0);
    // By default SIGXFSZ ends the process when a write passes the limit. Ignored, it lets the
    // write fail with an error that save() can report.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    // Lowering the soft limit and leaving the hard one alone allows even an unprivileged process
    // to raise it again.
    small.rlim_cur = 4096;
    QVERIFY(::setrlimit(RLIMIT_FSIZE, &small) == 0);
    QString error;
    const QString path = SaveService::save(noisy, optionsIn(dir.path()), kTime, &error);
    ::setrlimit(RLIMIT_FSIZE, &old);
    // Limit and handler are back in place before the first check, because a failing check returns
    // early and later writes would still be limited.
    std::signal(SIGXFSZ, oldHandler);
    QVERIFY(path.isEmpty());
    QCOMPARE(
        error,
        QStringLiteral("写入文件失败：%1\n文件超过了系统允许的大小。").arg(dir.filePath("N.png")));
    QVERIFY(QDir(dir.path()).isEmpty());
  }

  void killedWhileSavingLeavesNoCutPicture()
  {
    // A process killed at any moment of a save leaves under a picture's name either nothing
    // or the whole picture, and the saved picture is readable as any new file of the user's.
    QImage noisy(1931, 1087, QImage::Format_RGB32);
    for (int y = 0; y < noisy.height(); ++y)
      for (int x = 0; x < noisy.width(); ++x) noisy.setPixel(x, y, qRgb(x * 7 ^ y, y * 13, x ^ y));
    // The kill comes after 40 ms in the first round and 37 ms later in each following one, up to
    // 299 ms, to hit different stages of a save.
    for (int round = 0; round < 8; ++round) {
      QTemporaryDir dir;
      const pid_t child = ::fork();
      QVERIFY(child >= 0);
      if (child == 0) {
        // The child saves until it is killed, so it never returns into the test code it shares
        // with the parent.
        for (;;) SaveService::save(noisy, optionsIn(dir.path()), kTime);
      }
      QTest::qSleep(40 + 37 * round);
      ::kill(child, SIGKILL);
      ::waitpid(child, nullptr, 0);
      // waitpid() has returned, so no writer is left. This ordinary file shows which permissions
      // the current umask gives a new file.
      QFile plain(dir.filePath("plain.txt"));
      QVERIFY(plain.open(QIODevice::WriteOnly));
      plain.close();
      // Leftovers under other names are allowed. An early kill may leave no picture at all, and
      // then the loop has nothing to check.
      const QFileInfoList saved = QDir(dir.path()).entryInfoList({"*.png"}, QDir::Files);
      for (const QFileInfo& info : saved) {
        QImageReader reader(info.filePath());
        // A picture that cannot be decoded comes back as a null image, whose size differs from the
        // original.
        QVERIFY2(reader.read().size() == noisy.size(), qPrintable(info.fileName()));
        QCOMPARE(info.permissions(), QFileInfo(plain).permissions());
      }
    }
  }

  void existingFileIsNeverReplaced()
  {
    // A dangling link looks free to an existence check; writing through it would create or
    // overwrite its target, so it must be treated as taken.
    QTemporaryDir dir;
    const QString target = dir.filePath("elsewhere.png");
    QVERIFY(QFile::link(target, dir.filePath("N.png")));
    const QString path = SaveService::save(halfTransparent(), optionsIn(dir.path()), kTime);
    QCOMPARE(path, dir.filePath("N_1.png"));
    // Had the save followed the link, the picture would now exist under the target name.
    QVERIFY(!QFile::exists(target));
  }

  // Whoever must keep track of a saved file across a crash hears of its name before anyone
  // can see it there, with the identity the file will have; a name taken in the meantime is
  // announced no more, the next one is.
  void publishIsAnnouncedBeforeTheFileAppears()
  {
    QTemporaryDir dir;
    SaveOptions o = optionsIn(dir.path());
    QList<PublishTarget> heard;
    QStringList presentWhenHeard;
    // Runs inside save(), once for each name it tries, and records into locals of this test by
    // reference.
    o.beforePublish = [&](const PublishTarget& target) {
      heard.append(target);
      // Violations are collected here and checked after save() returns, because a failing check
      // inside the callback would leave just the callback.
      if (QFileInfo::exists(target.path)) presentWhenHeard.append(target.path);
      // Another program takes the first name between its choice and the publishing.
      if (heard.size() == 1) {
        QFile other(target.path);
        // Opening for writing creates an empty file, which makes save() move on to N_1.png.
        QVERIFY(other.open(QIODevice::WriteOnly));
      }
    };
    const QString path = SaveService::save(halfTransparent(), o, kTime);
    QCOMPARE(path, dir.filePath("N_1.png"));
    QCOMPARE(heard.size(), 2);
    QCOMPARE(heard.at(0).path, dir.filePath("N.png"));
    QCOMPARE(heard.at(1).path, path);
    QVERIFY(presentWhenHeard.isEmpty());
    struct stat st {};
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &st), 0);
    // Device and inode were announced before the name existed, so the finished file must be the
    // one already written, not a fresh copy.
    QCOMPARE(heard.at(1).device, quint64(st.st_dev));
    QCOMPARE(heard.at(1).inode, quint64(st.st_ino));
    // The other program's file is still empty, so the save did not write into it.
    QCOMPARE(QFileInfo(dir.filePath("N.png")).size(), 0);
  }

  void outputOptions_data()
  {
    QTest::addColumn<bool>("scale");
    QTest::addColumn<bool>("border");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<double>("ratio");
    QTest::newRow("nothing asked") << false << false << QSize(301, 201) << 2.0;
    // Half of 301 is 150.5 and half of 201 is 100.5, which round up to 151 and 101. The ratio
    // drops to 1 along with the size.
    QTest::newRow("scale rounds each side half up") << true << false << QSize(151, 101) << 1.0;
    QTest::newRow("scale then border") << true << true << QSize(151, 101) << 1.0;
    QTest::newRow("border at high density") << false << true << QSize(301, 201) << 2.0;
  }

  void outputOptions()
  {
    QFETCH(bool, scale);
    QFETCH(bool, border);
    QFETCH(QSize, size);
    QFETCH(double, ratio);
    QImage image(301, 201, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setDevicePixelRatio(2.0);
    OutputOptions o;
    o.scaleRetinaTo1x = scale;
    o.addImageBorder = border;
    const QImage out = applyOutputOptions(image, o);
    QCOMPARE(out.size(), size);
    QCOMPARE(out.devicePixelRatio(), ratio);
    const int edge = qGray(out.pixel(0, out.height() / 2));
    const int corner = qGray(out.pixel(out.width() - 1, out.height() - 1));
    const int inner = qGray(out.pixel(1, out.height() / 2));
    // Alpha 64 black over white leaves about 255 - 64 = 191, hence the range from 180 to 200.
    if (border) {
      // Black at alpha 64 over white: one device pixel, all four sides.
      QVERIFY2(edge > 180 && edge < 200, qPrintable(QString::number(edge)));
      QVERIFY2(corner > 180 && corner < 200, qPrintable(QString::number(corner)));
      // The second column stays white even at ratio 2, so the border is one device pixel wide and
      // lies inside the unchanged size.
      QCOMPARE(inner, 255);
    } else {
      QCOMPARE(edge, 255);
    }
  }
};

QTEST_GUILESS_MAIN(TestSaveService)
#include "tst_saveservice.moc"
