#include "app/appcontroller.h"
#include "app/appservices.h"
#include "app/commandline.h"
#include "app/probes/probedispatch.h"
#include "app/probes/syntheticcapturer.h"
#include "app/selftest/flows.h"
#include "app/selftest/flowservices.h"
#include "app/singleinstance.h"
#include "core/appversion.h"
#include "core/filelogger.h"
#include "core/imageload.h"
#include "core/keycombo.h"
#include "core/languageinfo.h"
#include "core/settingsstore.h"
#include "core/translationmanager.h"
#include "platform/displaycheck.h"
#include "platform/processmemory.h"
#include "platform/quitsignals.h"
#include "platform/virtualkeys.h"
#include "toolbars/colorboardhost.h"
#include "ui/kit/theme.h"
#include "video/unpackfolder.h"

#include <QApplication>
#include <QFile>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QScreen>
#include <QStandardPaths>
#include <QTextStream>
#include <QThreadPool>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>

using namespace dravik;

namespace {

// The maker's internet domain: the platform settings store, the log and the data folders all
// derive from it.
const char kMakerDomain[] = "gremun.cn";

void runLanguageProbe(TranslationManager& translations)
{
  QTextStream out(stdout);
  QStringList codes{QStringLiteral("system")};
  codes << languageCodes();
  // Qt's own text, from Qt's translation: kept out of the program's translation files.
  const char* const qtContext = "QPlatformTheme";
  for (const QString& code : codes) {
    const QString resolved = translations.apply(code);
    const QLocale locale;
    out << "setting=" << code << " -> " << resolved
        << " | app: " << QCoreApplication::translate("dravik::AppController", "设置…")
        << " | qt: " << QCoreApplication::translate(qtContext, "Cancel")
        << " | locale: " << locale.name() << '\n';
  }
}

// Saves the visible top-level window of that object name as a PNG and ends the process.
void grabWindowAndExit(const QString& objectName, const QString& png)
{
  int result = 1;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->objectName() != objectName || !widget->isVisible()) continue;
    QScreen* screen = widget->screen();
    if (!screen) continue;
    const QPixmap shot = screen->grabWindow(widget->winId());
    result = shot.save(png) ? 0 : 1;
  }
  QCoreApplication::exit(result);
}

void setApplicationNames()
{
  QCoreApplication::setApplicationName(QStringLiteral("Dravik"));
  QCoreApplication::setApplicationVersion(appVersion());
  QCoreApplication::setOrganizationName(QString::fromLatin1(kMakerDomain));
  QCoreApplication::setOrganizationDomain(QString::fromLatin1(kMakerDomain));
}

// Help and version need no window system: they are answered before the GUI application (which
// aborts without a display) is made.
bool asksForHelpOrVersion(int argc, char* argv[])
{
  for (int i = 1; i < argc; ++i) {
    const QByteArray arg(argv[i]);
    if (arg == "--") break;
    if (arg == "--help" || arg == "-h" || arg == "-?" || arg == "--help-all" ||
        arg == "--version" || arg == "-v")
      return true;
  }
  return false;
}

// The value of --lang, read before the parser exists; "system" without one.
QString languageArgument(int argc, char* argv[])
{
  for (int i = 1; i < argc; ++i) {
    const QByteArray arg(argv[i]);
    if (arg == "--") break;
    if (arg == "--lang" && i + 1 < argc) return QString::fromLocal8Bit(argv[i + 1]);
    if (arg.startsWith("--lang=")) return QString::fromLocal8Bit(arg.mid(7));
  }
  return QStringLiteral("system");
}

}  // namespace

int main(int argc, char* argv[])
{
  if (asksForHelpOrVersion(argc, argv)) {
    QCoreApplication core(argc, argv);
    setApplicationNames();
    // The help speaks the language asked for on the command line, else the desktop's.
    TranslationManager translations;
    translations.apply(languageArgument(argc, argv));
    CommandLine commandLine;
    // Prints the help or the version (or the error of a wrong option) and ends the process.
    commandLine.parser().process(core);
    return 0;
  }
  // Without TZ, glibc reads the zone file again on every local-time conversion; the history
  // window converts thousands of capture times per reload.
  if (qEnvironmentVariableIsEmpty("TZ") && QFile::exists(QStringLiteral("/etc/localtime")))
    qputenv("TZ", ":/etc/localtime");
  // A start that only asks the running instance for something is done before the GUI
  // application connects to the display and loads its plugins and fonts.
  if (SingleInstance::handOverEarly(argc, argv)) return 0;
  if (const QString problem = platform::displayProblem(argc, argv); !problem.isEmpty()) {
    QTextStream(stderr) << problem << '\n';
    return 2;
  }
  platform::prepareWindowMemory();
  QApplication app(argc, argv);
  setApplicationNames();
  applyImageAllocationLimit();

  // Before the file logger: a probe runs in a private profile and must leave the user's log as
  // it was; its messages go to the console.
  const int probe = runProbe(QCoreApplication::arguments());
  if (probe >= 0) return probe;

  const QString logPath = installFileLogger();
  qInfo().noquote() << QStringLiteral("Dravik %1 启动（日志：%2）").arg(appVersion(), logPath);

  QGuiApplication::setQuitOnLastWindowClosed(false);

  CommandLine commandLine;
  QCommandLineParser& parser = commandLine.parser();
  parser.process(app);

  SingleInstance single;
  const bool allowed = SingleInstance::handOverAllowed(parser.optionNames());
  HandOverRequest request;
  request.capture = parser.isSet(QStringLiteral("capture"));
  request.history = parser.isSet(QStringLiteral("history"));
  request.settings = parser.isSet(QStringLiteral("settings"));
  // The running instance has another working folder: hand over absolute paths.
  for (const QString& file : parser.positionalArguments())
    request.files << QFileInfo(file).absoluteFilePath();
  if (single.start(allowed, request) == SingleInstance::Outcome::HandedOver) return 0;
  // Painted in six sizes: not worth it for a start that only hands its request over.
  QApplication::setWindowIcon(ui::appIcon());

  SettingsStore store;
  selftest::restoreSettingsLeftByFlows(&store);
  TranslationManager translations;
  const QString lang = parser.value(QStringLiteral("lang"));
  translations.apply(lang.isEmpty() ? store.config().language : lang);

  if (parser.isSet(QStringLiteral("language-probe"))) {
    runLanguageProbe(translations);
    return 0;
  }

  // Recordings unpacked by a program that was killed stay in the temporary folder otherwise.
  QThreadPool::globalInstance()->start(
      [temp = QStandardPaths::writableLocation(QStandardPaths::TempLocation)] {
        for (const QString& folder : ui::UnpackFolder::removeStale(temp))
          qInfo().noquote() << "已删除遗留的录像解包目录：" << folder;
      });

  ui::ColorBoardHost::installInDialogs();
  setUnshiftedKeyLookup(&platform::unshiftedQtKey);

  AppServices services;
  if (parser.isSet(QStringLiteral("fake-capture")))
    services.capturer = probes::makeSyntheticCapturer();
  selftest::prepareFlowServices(parser, services);

  int code = 0;
  {
    AppController controller(&store, std::move(services));
    controller.start();
    single.listen();
    // The session ending (or the terminal closing) quits the way the tray's quit entry does.
    platform::QuitSignalWatcher quitSignals;
    QObject::connect(&quitSignals, &platform::QuitSignalWatcher::quitRequested, &controller,
                     &AppController::quit);

    QObject::connect(&single, &SingleInstance::requestReceived, &controller,
                     [&controller](const QStringList& files, bool history, bool capture) {
                       bool handled = !files.isEmpty();
                       for (const QString& path : files) controller.openFile(path);
                       if (history) {
                         controller.showHistory();
                         handled = true;
                       }
                       if (capture) {
                         controller.startCapture();
                         handled = true;
                       }
                       if (!handled) controller.showSettings();
                     });
    QObject::connect(&store, &SettingsStore::changed, &controller,
                     // A language given on the command line holds for the whole run, not only
                     // until the first settings change.
                     [&translations, &controller, lang](const SettingsConfig& config) {
                       const QString before = translations.current();
                       translations.apply(lang.isEmpty() ? config.language : lang);
                       // Queued: the settings window that made this change is still on the
                       // stack, and its replacement must not be built inside its handler.
                       if (translations.current() != before)
                         QMetaObject::invokeMethod(&controller, &AppController::retranslateUi,
                                                   Qt::QueuedConnection);
                     });

    if (parser.isSet(QStringLiteral("history")))
      QTimer::singleShot(0, &controller, &AppController::showHistory);
    if (parser.isSet(QStringLiteral("settings")))
      QTimer::singleShot(0, &controller, &AppController::showSettings);
    if (parser.isSet(QStringLiteral("grab-settings"))) {
      const QString png = parser.value(QStringLiteral("grab-settings"));
      QTimer::singleShot(0, &controller, &AppController::showSettings);
      QTimer::singleShot(1200, &app,
                         [png] { grabWindowAndExit(QStringLiteral("settingsWindow"), png); });
    }
    if (parser.isSet(QStringLiteral("capture")))
      QTimer::singleShot(0, &controller, &AppController::startCapture);
    // Recordings open in the video editor, pictures in the image editor.
    for (const QString& file : request.files)
      QTimer::singleShot(0, &controller, [&controller, file] { controller.openFile(file); });
    if (parser.isSet(QStringLiteral("grab-welcome"))) {
      const QString png = parser.value(QStringLiteral("grab-welcome"));
      QTimer::singleShot(0, &controller, &AppController::showWelcome);
      QTimer::singleShot(1200, &app,
                         [png] { grabWindowAndExit(QStringLiteral("welcomeWindow"), png); });
    }
    selftest::scheduleFlows(parser, &controller, &store);
    selftest::installQuitCleanup();
    if (parser.isSet(QStringLiteral("quit-after-ms"))) {
      // Not a number, or negative: quit as soon as the event loop runs.
      const int ms = std::max(0, parser.value(QStringLiteral("quit-after-ms")).toInt());
      QTimer::singleShot(ms, &app, &QCoreApplication::quit);
    }

    code = QApplication::exec();
  }
  translations.remove();
  return code;
}
