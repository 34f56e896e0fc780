// A language chosen in the settings reaches the windows already open: a pin's context menu, the
// capture overlay's bars and panels, and the tool-bar layout dialog show the new language
// without being reopened, and measured controls make room for the longer texts.
#include "capture/overlay/captureoverlay.h"
#include "core/settingsstore.h"
#include "core/translationmanager.h"
#include "ocr/ocrpanel.h"
#include "pin/pinwindow.h"
#include "record/exportgif.h"
#include "record/base/gifencoder.h"
#include "record/steprecordbar.h"
#include "testkit/testkit.h"
#include "toolbars/attributebar.h"
#include "toolbars/panelbutton.h"
#include "toolbars/toolbarconfigdialog.h"
#include "toolbars/toolbarwidget.h"
#include "ui/kit/menupanel.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace dravik;

namespace {

platform::CapturedDisplay display()
{
  platform::CapturedDisplay d;
  d.id = 1;
  d.name = QStringLiteral("test");
  d.geometry = QRect(0, 0, 1000, 700);
  d.image = QImage(1000, 700, QImage::Format_ARGB32_Premultiplied);
  d.image.fill(QColor(236, 238, 242));
  return d;
}

QStringList menuTexts(const ui::MenuPanel* menu)
{
  QStringList texts;
  for (const ui::MenuPanel::Item& item : menu->items()) texts << item.text;
  return texts;
}

// The texts and tool tips a person can read on a widget and its children.
QStringList texts(const QWidget* root)
{
  QStringList out;
  for (const QWidget* w : root->findChildren<QWidget*>()) {
    if (!w->toolTip().isEmpty()) out << w->toolTip();
    if (const auto* b = qobject_cast<const QAbstractButton*>(w); b && !b->text().isEmpty())
      out << b->text();
    if (const auto* l = qobject_cast<const QLabel*>(w); l && !l->text().isEmpty())
      out << l->text();
  }
  return out;
}

}  // namespace

class TestRetranslation : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { testkit::isolateUserFolders(); }

  void openWindowsFollowTheLanguageSetting()
  {
    SettingsStore store;
    SettingsConfig config = store.config();
    config.language = QStringLiteral("zh");
    store.update(config);
    TranslationManager translations;
    translations.apply(store.config().language);
    // As the program does: every change of the settings applies the language setting again.
    connect(&store, &SettingsStore::changed, this,
            [&translations](const SettingsConfig& c) { translations.apply(c.language); });

    ui::CaptureOverlay overlay(display(), store.config(), nullptr);
    overlay.show();
    QVERIFY(QTest::qWaitForWindowExposed(&overlay));
    overlay.selectRegion(QRectF(100, 100, 500, 300));
    overlay.setTool(ToolRect);
    QVERIFY(overlay.attributeBar()->isVisible());
    emit overlay.toolbar()->configRequested();
    auto* dialog = overlay.findChild<ui::ToolbarConfigDialog*>();
    QVERIFY(dialog && dialog->isVisible());
    QImage image(120, 80, QImage::Format_ARGB32);
    image.fill(Qt::darkCyan);
    ui::PinWindow pin(image, QRect(40, 40, 120, 80), 1.0, false);
    pin.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pin));
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(30, 30),
                                pin.mapToGlobal(QPoint(30, 30)));
    QApplication::sendEvent(&pin, &menuEvent);
    // Opened last: a pop-up menu closes when another window comes up.
    QVERIFY(pin.contextMenu() && pin.contextMenu()->isVisible());

    ui::OcrPanel* ocr = overlay.ocrPanel();
    ui::PanelButton* rect = overlay.toolbar()->buttonFor(ToolRect);

    QVERIFY(menuTexts(pin.contextMenu()).contains(QStringLiteral("复制图片")));
    QCOMPARE(rect->text(), QStringLiteral("形状"));
    QVERIFY(texts(overlay.attributeBar()).contains(QStringLiteral("矩形")));
    QVERIFY(texts(dialog).contains(QStringLiteral("完成")));
    QVERIFY(texts(ocr).contains(QStringLiteral("文字识别")));
    const int rectWidth = rect->property("dravikTextWidth").toInt();

    QVERIFY(pin.contextMenu()->isVisible());
    config.language = QStringLiteral("en");
    store.update(config);
    QCOMPARE(translations.current(), QStringLiteral("en"));
    QCoreApplication::processEvents();

    const QStringList menu = menuTexts(pin.contextMenu());
    QVERIFY2(menu.contains(QStringLiteral("Copy image")), qPrintable(menu.join(QLatin1Char('|'))));
    QVERIFY(menu.contains(QStringLiteral("Close")));
    // The open menu was fitted to its new rows.
    QCOMPARE(pin.contextMenu()->width(), pin.contextMenu()->contentWidth() + 32);
    QCOMPARE(rect->text(), QStringLiteral("Shape"));
    QCOMPARE(rect->toolTip(), QStringLiteral("Shape"));
    QVERIFY(rect->property("dravikTextWidth").toInt() >= rectWidth);
    QVERIFY(texts(dialog).contains(QStringLiteral("Done")));
    QVERIFY(texts(dialog).contains(QStringLiteral("Cancel")));
    QVERIFY(texts(ocr).contains(QStringLiteral("Text recognition")));
    QVERIFY(texts(overlay.attributeBar()).contains(QStringLiteral("Rectangle")));
    // Nothing Chinese is left on the overlay's bars.
    const QString shown = (texts(overlay.toolbar()) + texts(overlay.attributeBar())).join(' ');
    for (const QChar c : shown)
      QVERIFY2(c.unicode() < 0x4E00 || c.unicode() > 0x9FFF, qPrintable(shown));
    // The bars were laid out again for their new sizes: still side by side, not overlapping.
    QVERIFY(!overlay.toolbar()->geometry().intersects(overlay.attributeBar()->geometry()));

    config.language = QStringLiteral("zh");
    store.update(config);
    QCoreApplication::processEvents();
    QCOMPARE(rect->text(), QStringLiteral("形状"));
    QVERIFY(menuTexts(pin.contextMenu()).contains(QStringLiteral("复制图片")));
  }

  // The step bar makes room for a count that is longer in translation than in Chinese, so the
  // text ends before the pause button.
  void stepBarFitsItsCountText()
  {
    TranslationManager translations;
    for (const QString& lang :
         {QStringLiteral("zh"), QStringLiteral("en"), QStringLiteral("ru")}) {
      translations.apply(lang);
      ui::StepRecordBar bar;
      bar.setScopeText(QStringLiteral("Entire screen"));
      for (int count : {0, 1, 12, 345}) {
        bar.setStepCount(count);
        QFont bold = bar.font();
        bold.setPixelSize(15);
        bold.setBold(true);
        // The text starts 38 px into the bar, which has an 18 px shadow margin.
        const int textEnd = 18 + 38 + QFontMetrics(bold).horizontalAdvance(bar.countText());
        QVERIFY2(textEnd <= bar.buttonRect(ui::StepRecordBar::PauseButton).left(),
                 qPrintable(lang + QLatin1Char(' ') + bar.countText()));
      }
    }
    translations.apply(QStringLiteral("zh"));
  }

  // The encoder has no Qt of its own: its error texts are translated where they reach a message.
  void gifEncoderErrorsSpeakTheLanguage()
  {
    std::string error;
    QVERIFY(!GifEncoder::open(10, 10, 10, "/nonexistent-folder/out.gif", &error));
    const std::string openFailed = error;
    QVERIFY(!GifEncoder::open(0, 10, 10, "/tmp/unused.gif", &error));
    const std::string badSize = error;
    TranslationManager translations;
    translations.apply(QStringLiteral("zh"));
    QCOMPARE(gifEncoderErrorText(openFailed), QString::fromStdString(openFailed));
    translations.apply(QStringLiteral("en"));
    QCOMPARE(gifEncoderErrorText(openFailed),
             QStringLiteral("Couldn't open the GIF file for writing"));
    QCOMPARE(gifEncoderErrorText(badSize), QStringLiteral("Invalid GIF frame size"));
    translations.apply(QStringLiteral("zh"));
  }
};

QTEST_MAIN(TestRetranslation)
#include "tst_retranslation.moc"
