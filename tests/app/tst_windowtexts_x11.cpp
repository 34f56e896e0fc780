// Every text of the program's windows whole, in every language of the language menu and both
// themes, at each window's first size and at its smallest: the settings window page by page,
// the welcome window, the editor's home and image editor, the capture history, the video editor
// and the step guide editor.
#include <QtTest>

#include "account/iaccountservice.h"
#include "app/appcontroller.h"
#include "core/settingsstore.h"
#include "core/stepdoc.h"
#include "core/translationmanager.h"
#include "core/videowriteroptions.h"
#include "editor/edithomewindow.h"
#include "editor/editwindow.h"
#include "history/window/historywindow.h"
#include "idlecapturer.h"
#include "platform/factories.h"
#include "platform/iglobalhotkey.h"
#include "platform/ivideowriter.h"
#include "settings/settingswindow.h"
#include "steps/editor/stepeditorwindow.h"
#include "steps/guidestore.h"
#include "testkit/eachlanguage.h"
#include "testkit/testkit.h"
#include "testkit/textcuts.h"
#include "video/videoeditwindow.h"
#include "welcome/welcomewindow.h"

#include <QPainter>
#include <QStackedWidget>
#include <QTemporaryDir>

#include <functional>

using namespace dravik;
using testing::IdleCapturer;

namespace {

class NoHotkeys : public platform::IGlobalHotkey {
 public:
  bool registerHotkey(int, const KeyCombo&, QString*) override { return true; }
  void unregisterHotkey(int) override {}
  void unregisterAll() override {}
};

// An account in either of the states the account page shows besides signed out.
class StandInAccount : public account::IAccountService {
 public:
  bool signedIn = false;
  bool pending = false;
  bool isSignedIn() const override { return signedIn; }
  QString email() const override { return QStringLiteral("ada.lovelace@example.org"); }
  QString displayName() const override { return QStringLiteral("Ada Lovelace"); }
  bool isBrowserLoginPending() const override { return pending; }
  QString browserLoginCode() const override { return QStringLiteral("HFML-GXTB"); }
  QString browserLoginUrl() const override
  {
    return pending ? QStringLiteral("http://localhost:40719/device?user_code=HFML-GXTB")
                   : QString();
  }
  void requestCode(const QString&) override {}
  void verifyCode(const QString&, const QString&) override {}
  void signOut() override {}
  void refresh() override {}
  void deleteAccount() override {}
};

QImage samplePicture()
{
  QImage image(900, 560, QImage::Format_RGB32);
  image.fill(QColor(236, 240, 246));
  QPainter p(&image);
  p.fillRect(QRect(40, 40, 820, 60), QColor(70, 120, 210));
  p.fillRect(QRect(460, 130, 400, 180), QColor(255, 214, 102));
  return image;
}

bool writeClip(const QString& path)
{
  std::unique_ptr<platform::IVideoWriter> writer = platform::createVideoWriter();
  platform::VideoWriterOptions options;
  options.path = path;
  options.size = QSize(640, 400);
  if (!writer || !writer->open(options, nullptr)) return false;
  for (int i = 0; i < 30; ++i) {
    QImage frame(640, 400, QImage::Format_RGB32);
    frame.fill(QColor::fromHsv((6 * i) % 360, 60, 235));
    writer->writeFrame(frame, i / 30.0);
  }
  return writer->finish(nullptr);
}

QString writeGuide(const QString& root)
{
  const QString dir = steps::newSessionDir(root, QDateTime::currentDateTime());
  if (dir.isEmpty()) return {};
  steps::StepDoc doc;
  doc.title = QStringLiteral("Guide");
  doc.createdAt = QDateTime::currentDateTime();
  for (int i = 0; i < 2; ++i) {
    steps::StepItem step;
    step.id = QStringLiteral("s%1").arg(i + 1);
    step.image = QStringLiteral("step-%1.png").arg(i + 1, 3, 10, QLatin1Char('0'));
    step.click = QPointF(200 + 200 * i, 200);
    step.title = QStringLiteral("Step %1").arg(i + 1);
    if (!steps::writeImage(dir, step.image, samplePicture())) return {};
    doc.steps.append(step);
  }
  return steps::saveGuide(doc, dir) ? dir : QString();
}

QWidget* newTopLevel(const QSet<QWidget*>& before)
{
  QWidget* found = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && !before.contains(w) &&
        (!found || w->width() * w->height() > found->width() * found->height()))
      found = w;
  return found;
}

QSet<QWidget*> visibleTopLevels()
{
  QSet<QWidget*> shown;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible()) shown.insert(w);
  return shown;
}

}  // namespace

class TstWindowTexts : public QObject {
  Q_OBJECT

  static constexpr int kAccountPage = 7;

  QTemporaryDir m_dir;
  QString m_clip;
  QString m_guide;

  // Layouts settle over a few passes (a wrapped label's height follows its width): a window's
  // texts count as cut when they are still cut once it has had time to settle.
  static QStringList settledCuts(const QWidget* window)
  {
    QStringList cuts;
    if (QTest::qWaitFor([&] { return (cuts = testkit::cutTextsIn(window)).isEmpty(); }, 1500))
      return {};
    return cuts;
  }

  static void shoot(QWidget* window, const QString& name)
  {
    const QString dir = qEnvironmentVariable("DRAVIK_TEXT_SHOTS");
    if (!dir.isEmpty()) window->grab().save(QStringLiteral("%1/%2.png").arg(dir, name));
  }

  // The window's cuts at its first size, its smallest and maximised: `scan` reads the window as it
  // stands and leads each entry with where it was seen.
  static QStringList cutsAtBothSizes(QWidget* window, const QString& name,
                                     const std::function<QStringList(const QString&)>& scan)
  {
    QStringList out;
    out << scan(name + QStringLiteral(" first size"));
    const QSize smallest = window->minimumSize().expandedTo(window->minimumSizeHint());
    window->resize(smallest);
    if (!QTest::qWaitFor([&] { return window->size() == smallest; }, 3000))
      out << QStringLiteral("%1 keeps %2x%3, not its smallest %4x%5")
                 .arg(name)
                 .arg(window->width())
                 .arg(window->height())
                 .arg(smallest.width())
                 .arg(smallest.height());
    out << scan(name + QStringLiteral(" smallest"));
    // Maximised: panels that keep their width keep their texts whole too.
    window->showMaximized();
    if (QTest::qWaitFor(
            [&] { return window->isMaximized() && window->width() > smallest.width(); }, 3000))
      out << scan(name + QStringLiteral(" maximised"));
    else
      out << name + QStringLiteral(" did not maximise");
    return out;
  }

  static QStringList scanWindow(QWidget* window, const QString& where)
  {
    QStringList out;
    for (const QString& cut : settledCuts(window)) out << where + QStringLiteral(": ") + cut;
    shoot(window, QString(where).replace(QLatin1Char(' '), QLatin1Char('-')));
    return out;
  }

  // Every side page of the video editor, and the zoom page with zoom parts on the timeline, one
  // of them chosen and none: each state lays out rows and buttons of its own.
  static QStringList videoEditorPages(QWidget* window, const QString& where)
  {
    auto* editor = qobject_cast<ui::VideoEditWindow*>(window);
    if (!editor) return {where + QStringLiteral(" is not the video editor")};
    QStringList out;
    for (int section = ui::VideoEditWindow::Background; section <= ui::VideoEditWindow::Sound;
         ++section) {
      editor->showSection(section);
      out << scanWindow(window, where + QStringLiteral(" page %1").arg(section + 1));
    }
    editor->showSection(ui::VideoEditWindow::Zoom);
    if (editor->project().zoom.segments.isEmpty()) {
      editor->addZoomSegment(300);
      editor->addZoomSegment(800);
    }
    editor->selectZoomSegment(0);
    out << scanWindow(window, where + QStringLiteral(" zoom part chosen"));
    editor->selectZoomSegment(-1);
    out << scanWindow(window, where + QStringLiteral(" zoom parts"));
    return out;
  }

 private Q_SLOTS:
  void initTestCase()
  {
    testkit::isolateUserFolders();
    QVERIFY(m_dir.isValid());
    m_clip = m_dir.filePath(QStringLiteral("clip.mp4"));
    QVERIFY(writeClip(m_clip));
    m_guide = writeGuide(m_dir.filePath(QStringLiteral("guides")));
    QVERIFY(!m_guide.isEmpty());
  }

  void lightWindows_data() { testkit::addLanguageRows(); }
  void lightWindows()
  {
    QFETCH(QString, language);
    everyTextWhole(language, false);
  }
  void darkWindows_data() { testkit::addLanguageRows(); }
  void darkWindows()
  {
    QFETCH(QString, language);
    everyTextWhole(language, true);
  }

 private:
  void everyTextWhole(const QString& language, bool dark)
  {
    const QString tag = language + (dark ? QStringLiteral(" dark") : QStringLiteral(" light"));
    // The program applies the language before it builds anything, as here.
    TranslationManager translation;
    translation.apply(language);
    const QString ini = m_dir.filePath(tag + QStringLiteral(".ini"));
    QFile::remove(ini);
    SettingsStore store(ini);
    SettingsConfig c = store.config();
    c.language = language;
    c.theme = dark ? QStringLiteral("dark") : QStringLiteral("light");
    store.update(c);
    AppServices services;
    services.capturer = std::make_unique<IdleCapturer>();
    services.hotkeys = std::make_unique<NoHotkeys>();
    services.trayEnabled = false;
    services.historyDir = m_dir.filePath(tag + QStringLiteral(" history"));
    AppController controller(&store, std::move(services));
    controller.start();

    QStringList cuts;
    // `pages` reads the window in each of the states it shows its texts in; by default as it
    // opens.
    const auto open = [&](const QString& name, const std::function<void()>& show,
                          const std::function<QStringList(QWidget*, const QString&)>& pages =
                              scanWindow) {
      const QSet<QWidget*> before = visibleTopLevels();
      show();
      QWidget* window = nullptr;
      if (!QTest::qWaitFor([&] { return (window = newTopLevel(before)) != nullptr; }, 8000)) {
        cuts << name + QStringLiteral(" did not open");
        return;
      }
      if (!QTest::qWaitForWindowExposed(window)) cuts << name + QStringLiteral(" not shown");
      cuts << cutsAtBothSizes(window, tag + QLatin1Char(' ') + name,
                              [&](const QString& where) { return pages(window, where); });
      window->close();
      if (!QTest::qWaitFor([window] { return !window->isVisible(); }, 3000))
        cuts << name + QStringLiteral(" did not close");
    };

    controller.showSettings();
    if (ui::SettingsWindow* settings = controller.settingsWindow()) {
      QVERIFY(QTest::qWaitForWindowExposed(settings));
      auto* pages = settings->findChild<QStackedWidget*>(QStringLiteral("pages"));
      QVERIFY(pages);
      cuts << cutsAtBothSizes(
          settings, tag + QStringLiteral(" settings"), [&](const QString& where) {
            QStringList out;
            for (int page = 0; page < pages->count(); ++page) {
              settings->setCurrentPage(page);
              const QString name = where + QStringLiteral(" page %1").arg(page + 1);
              out << scanWindow(settings, name);
              // The whole page, with the rows scrolled out of the window, to look at.
              if (QWidget* rows =
                      pages->currentWidget()->findChild<QWidget*>(QStringLiteral("pageContent")))
                shoot(rows, QString(name).replace(QLatin1Char(' '), QLatin1Char('-')) +
                                QStringLiteral("-whole"));
            }
            // The account page waiting for the browser, and signed in.
            settings->setCurrentPage(kAccountPage);
            StandInAccount account;
            settings->setAccountService(&account);
            account.pending = true;
            emit account.changed();
            out << scanWindow(settings, where + QStringLiteral(" account signing in"));
            account.pending = false;
            account.signedIn = true;
            emit account.changed();
            out << scanWindow(settings, where + QStringLiteral(" account signed in"));
            settings->setAccountService(nullptr);
            return out;
          });
      settings->close();
    } else {
      cuts << QStringLiteral("settings did not open");
    }
    open(QStringLiteral("welcome"), [&] { controller.showWelcome(); });
    open(QStringLiteral("edit home"), [&] { controller.showEditHome(); });
    open(QStringLiteral("image editor"), [&] { controller.openEditor(samplePicture()); });
    open(QStringLiteral("history"), [&] { controller.showHistory(); });
    open(
        QStringLiteral("video editor"), [&] { controller.openRecording(m_clip); },
        videoEditorPages);
    open(QStringLiteral("guide editor"), [&] { controller.openStepDocument(m_guide); });
    // One line each: a failure message of its own would be shortened.
    for (const QString& cut : std::as_const(cuts)) qWarning().noquote() << cut;
    QVERIFY2(cuts.isEmpty(), qPrintable(QStringLiteral("%1 cut texts").arg(cuts.size())));
  }
};

QTEST_MAIN(TstWindowTexts)
#include "tst_windowtexts_x11.moc"
