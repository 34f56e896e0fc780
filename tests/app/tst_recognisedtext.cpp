/*
 * Draws two known lines of text into a picture, sends it through recognition by three routes in
 * the interface, and compares what lands on the clipboard with the source strings. Each test
 * builds and starts its own controller, while the settings store and the temporary folder are
 * shared by the whole run. The setup step has to come first: it creates that store, and skips the
 * run when the recognition models or the font are absent.
 */
#include <QtTest>

#include "app/appcontroller.h"
#include "capture/overlay/captureoverlay.h"
#include "core/settingsstore.h"
#include "history/capturehistory.h"
#include "history/window/historywindow.h"
#include "ocr/ocrengine.h"
#include "pin/pinmanager.h"
#include "pin/pinwindow.h"
#include "testkit/appstandins.h"
#include "testkit/testkit.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTemporaryDir>

using namespace dravik;
using dravik::testkit::AnsweringCapturer;
using dravik::testkit::NoHotkeys;

namespace {

// What a user copies out of an English screen: word spaces and ASCII punctuation as written.
const QStringList kLines = {
    QStringLiteral("Run scripts/setup.sh, then build (it takes a minute)."),
    QStringLiteral("The quick brown fox jumps over the lazy dog: 42 times!"),
};

// The lines as a screen shows them, at the given place of a white picture.
QImage writtenLines(const QSize& size, const QPoint& at)
{
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  QPainter p(&image);
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(20);
  p.setFont(font);
  p.setPen(QColor(30, 30, 30));
  // drawText takes the baseline, not the top, so 22 moves the 20-pixel glyphs below the given
  // point. With a start of (120, 200) the baselines fall at y 222 and 262.
  for (int i = 0; i < kLines.size(); ++i) p.drawText(at + QPoint(0, 22 + 40 * i), kLines.at(i));
  return image;
}

}  // namespace

// The real recogniser behind every place recognised text is copied from: the capture overlay's
// text panel, a pin's text layer and the history viewer's "text in image".
class TstRecognisedText : public QObject {
  Q_OBJECT

  QTemporaryDir m_dir;
  std::unique_ptr<SettingsStore> m_store;
  // Not owned: points at the capturer handed to the latest controller, and is replaced on each
  // makeController() call.
  AnsweringCapturer* m_capturer = nullptr;

  std::unique_ptr<AppController> makeController()
  {
    AppServices services;
    auto capturer = std::make_unique<AnsweringCapturer>();
    // Taken before the move below, which leaves the unique_ptr null.
    m_capturer = capturer.get();
    services.capturer = std::move(capturer);
    services.hotkeys = std::make_unique<NoHotkeys>();
    // The same folder for each controller, so a record written there beforehand is found by the
    // next one.
    services.historyDir = m_dir.filePath(QStringLiteral("history"));
    return std::make_unique<AppController>(m_store.get(), std::move(services));
  }

  static QString clipboardText() { return QGuiApplication::clipboard()->text(); }

  // An upper bound only: the waits end as soon as their condition holds.
  static constexpr int kRecognitionMs = 60000;

 private Q_SLOTS:
  void initTestCase()
  {
    testkit::isolateUserFolders();
    if (ocr::OcrEngine::findModelDir().isEmpty())
      QSKIP("OCR models are not installed (scripts/setup.sh installs them)");
    if (!QFontDatabase::families().contains(QStringLiteral("DejaVu Sans")))
      QSKIP("The font is not installed (scripts/setup.sh installs it)");
    m_store = std::make_unique<SettingsStore>(m_dir.filePath(QStringLiteral("settings.ini")));
    SettingsConfig c = m_store->config();
    c.welcomeShownVersion = QStringLiteral("-");
    c.historyOcrIndex = false;  // the viewer asks for its own recognition
    m_store->update(c);
  }

  // Without this, text copied by an earlier test could satisfy the comparison, since the tests
  // expect the same string.
  void init() { QGuiApplication::clipboard()->clear(); }

  void overlayPanelCopiesTheLinesAsWritten()
  {
    auto controller = makeController();
    controller->start();
    platform::CaptureResult screen;
    platform::CapturedDisplay display;
    display.id = 1;
    display.geometry = QRect(0, 0, 1000, 700);
    display.image = writtenLines(display.geometry.size(), QPoint(120, 200));
    screen.displays << display;
    controller->startCapture();
    m_capturer->answer(screen);
    QCOMPARE(controller->captureOverlays().size(), 1);
    ui::CaptureOverlay* overlay = controller->captureOverlays().first();
    // Spans x 100 to 800 and y 190 to 300, which leaves a margin around both lines.
    overlay->selectRegion(QRectF(100, 190, 700, 110));
    overlay->runOcr();
    // Also ends when recognition stops without a result, so a failure shows its toast at once
    // instead of using up the timeout.
    QTRY_VERIFY_WITH_TIMEOUT(overlay->ocrMode() || !overlay->ocrBusy(), kRecognitionMs);
    QVERIFY2(overlay->ocrMode(), qPrintable(overlay->toast()));
    overlay->copyOcrText();
    QCOMPARE(clipboardText(), kLines.join(QLatin1Char('\n')));
  }

  void pinTextLayerCopiesTheLinesAsWritten()
  {
    auto controller = makeController();
    controller->start();
    const QImage picture = writtenLines(QSize(680, 100), QPoint(16, 6));
    QPointer<ui::PinWindow> pin = controller->pins()->pin(picture, QRect(60, 60, 680, 100));
    QVERIFY(pin);
    Q_EMIT pin->extractTextRequested(picture);
    // Must hold right after the signal; otherwise the wait below could pass before recognition had
    // begun.
    QVERIFY(pin->isRecognizing());
    QTRY_VERIFY_WITH_TIMEOUT(!pin->isRecognizing(), kRecognitionMs);
    QVERIFY2(pin->isTextMode(), qPrintable(pin->hint()));
    pin->copySelectedText();  // nothing selected: the whole text
    QCOMPARE(clipboardText(), kLines.join(QLatin1Char('\n')));
    controller->pins()->closeAll();
  }

  void historyViewerCopiesTheLinesAsWritten()
  {
    const QImage picture = writtenLines(QSize(680, 100), QPoint(16, 6));
    // Stored before the controller exists, through a temporary history object that is gone by the
    // time the controller opens the folder.
    const HistoryRecord record = CaptureHistory(m_dir.filePath(QStringLiteral("history")))
                                     .addCapture(HistoryRecord(), picture, picture);
    QVERIFY(record.id != 0);
    auto controller = makeController();
    controller->start();
    controller->showHistory();
    QPointer<ui::HistoryWindow> window = controller->historyWindow();
    QVERIFY(window);
    window->openViewer(record.id);
    auto* text = window->findChild<QPlainTextEdit*>(QStringLiteral("historyOcrText"));
    QVERIFY(text);
    QTRY_VERIFY_WITH_TIMEOUT(!text->toPlainText().isEmpty(), kRecognitionMs);
    // Checked before the copy, so a recognition error is told apart from a fault in the button.
    QCOMPARE(text->toPlainText(), kLines.join(QLatin1Char('\n')));
    auto* copy = window->findChild<QAbstractButton*>(QStringLiteral("historyCopyText"));
    QVERIFY(copy);
    copy->click();
    QCOMPARE(clipboardText(), kLines.join(QLatin1Char('\n')));
    window->close();
  }
};

QTEST_MAIN(TstRecognisedText)
#include "tst_recognisedtext.moc"
