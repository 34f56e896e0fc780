/*
 * Drives a status card through its busy, link, notice and error looks and checks its size,
 * buttons, signals, hide countdown and text fit. Every test works on a card of its own, sets a
 * look through one of the show calls, then presses the card or sends it events and reads its state
 * back. The card only asks for a copy by signal; the test plays the owner and answers with the
 * result. Button boxes depend on the look and on link actions, so they are read after both are
 * set. Expected heights are partly computed from font metrics, because line heights differ between
 * machines.
 */
#include "cloud/busycard.h"
#include "testkit/eachlanguage.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

using dravik::ui::BusyCard;

class TestBusyCard : public QObject {
  Q_OBJECT

 private slots:
  void newCardIsSmallBusyWithArrow();
  void cancelableGrowsAndEmitsOnStripOnly();
  void sizesFollowTheLook();
  void longDetailsAreCapped();
  void copyTurnsGreenThenHides();
  void failedCopySaysSoAndStays();
  void passwordButtonEmitsOnceAndHides();
  void pressesOnResultsAndErrors();
  void hoverHoldsAndLeaveRestartsCountdown();
  void spinnerRunsOnlyWhileBusyAndVisible();
  void showingNeverTakesFocus();
  void placement();
  void linkButtonsFitInEveryLanguage_data();
  void linkButtonsFitInEveryLanguage();
  void longErrorTitlesWrap();
};

namespace {

// Sends a press with no release, so the card has to act on the press itself. The event is
// delivered before the call returns, which lets callers check signals and state on the next line.
void press(BusyCard& card, const QPoint& pos)
{
  QTest::mousePress(&card, Qt::LeftButton, Qt::NoModifier, pos);
}

}  // namespace

void TestBusyCard::newCardIsSmallBusyWithArrow()
{
  BusyCard card;
  QCOMPARE(card.size(), QSize(248, 92));
  QCOMPARE(card.look(), BusyCard::Look::Busy);
  QCOMPARE(card.progress(), -1.0);
  QVERIFY(!card.isCancelable());
  QCOMPARE(card.cursor().shape(), Qt::ArrowCursor);
  QVERIFY(card.parent() == nullptr);
  QVERIFY(card.windowFlags() & Qt::WindowStaysOnTopHint);
}

void TestBusyCard::cancelableGrowsAndEmitsOnStripOnly()
{
  BusyCard card;
  QSignalSpy cancel(&card, &BusyCard::cancelRequested);
  card.setCancelable(true);
  // The cancel strip adds 26 pixels to the plain busy height: 92 + 26 = 118. The second call below
  // must leave 118 rather than add another strip.
  QCOMPARE(card.size(), QSize(248, 118));
  QCOMPARE(card.cursor().shape(), Qt::PointingHandCursor);
  card.setCancelable(true);
  QCOMPARE(card.size(), QSize(248, 118));
  press(card, QPoint(20, 20));
  QCOMPARE(cancel.count(), 0);
  press(card, card.cancelBox().center());
  QCOMPARE(cancel.count(), 1);
  // A cancel press only emits the signal. The card stays busy until its owner changes the look.
  QCOMPARE(card.look(), BusyCard::Look::Busy);
}

void TestBusyCard::sizesFollowTheLook()
{
  BusyCard card;
  card.showSuccess(QStringLiteral("上传完成"), QStringLiteral("https://x.test/s/abc"));
  QCOMPARE(card.size(), QSize(248, 120));
  QCOMPARE(card.copyBox().width(), 200);
  card.setLinkActions(true);
  // With link actions the single 200-pixel button gives way to two: 108 + 84 = 192, which is 8
  // pixels less than before.
  QCOMPARE(card.copyBox().width(), 108);
  QCOMPARE(card.settingsBox().width(), 84);
  card.showNotice(QStringLiteral("已保存"), QStringLiteral("short"));
  QCOMPARE(card.size(), QSize(388, 92));
  card.showError(QStringLiteral("失败"), QStringLiteral("x"));
  QCOMPARE(card.size(), QSize(248, 92));
  // A result after a notice or error is the link look again, with its buttons.
  card.showSuccess(QStringLiteral("上传完成"), QStringLiteral("u"));
  QCOMPARE(card.look(), BusyCard::Look::Link);
  QCOMPARE(card.size(), QSize(248, 120));
  card.showBusy();
  QCOMPARE(card.look(), BusyCard::Look::Busy);
  QVERIFY(card.detail().isEmpty());
  // A remaining time of -1 means no countdown is running. Going back to busy has to stop the one
  // the link look started, or the card could vanish in the middle of the work.
  QCOMPARE(card.hideRemainingMs(), -1);
}

void TestBusyCard::longDetailsAreCapped()
{
  BusyCard card;
  QFont font = card.font();
  font.setPixelSize(12);
  // Measured from the card's own font at 12 pixels, so the expected height follows whatever font
  // the machine supplies.
  const int line = QFontMetrics(font).lineSpacing();
  const QString words = QStringLiteral("word ").repeated(200);
  card.showError(QStringLiteral("失败"), words);
  // The text area stops growing at eight lines. With a line spacing of 15, for example, the height
  // is 8 + 120 + 58 = 186, however much text follows.
  QCOMPARE(card.size(), QSize(388, 8 + 8 * line + 58));
  QVERIFY(!card.detailFits());
  // A text and then a saved file's path, which has no space to wrap at: the card widens and
  // breaks the path rather than cutting either.
  card.showError(QStringLiteral("失败"),
                 QStringLiteral("Rows could not be joined; they are missing at the grey band. "
                                "Scroll more slowly and capture again.\nSaved to ") +
                     QStringLiteral("/home/someone/Pictures/Dravik/").repeated(3) +
                     QStringLiteral("Dravik_20261218_151426.png"));
  QCOMPARE(card.width(), 388);
  QVERIFY(card.detailFits());
  // Short text after long text brings the narrow width back, so the width is worked out anew for
  // each text.
  card.showError(QStringLiteral("失败"), QStringLiteral("Could not be joined."));
  QCOMPARE(card.width(), 248);
  QVERIFY(card.detailFits());
  card.showNotice(QStringLiteral("已保存"), QStringLiteral("x").repeated(2000));
  QCOMPARE(card.width(), 388);
  QCOMPARE(card.height(), 8 + 8 * line + 58);
}

void TestBusyCard::copyTurnsGreenThenHides()
{
  BusyCard card;
  QSignalSpy copy(&card, &BusyCard::copyRequested);
  // Stands in for the owner and reports success from inside the signal, so the copied state is
  // already set when the press returns.
  connect(&card, &BusyCard::copyRequested, &card, [&card] { card.showCopyResult(true); });
  card.showSuccess(QStringLiteral("上传完成"), QStringLiteral("https://x.test/s/abc"));
  card.show();
  press(card, card.copyBox().center());
  QCOMPARE(copy.count(), 1);
  QVERIFY(card.isCopied());
  // The countdown reads -1 although the card is about to hide: the short hide after a copy is not
  // reported here. The visibility check at the end is what proves it.
  QCOMPARE(card.hideRemainingMs(), -1);
  // The owner changing the look meanwhile does not stop the hide.
  card.showNotice(QStringLiteral("n"), QStringLiteral("d"));
  QTRY_VERIFY_WITH_TIMEOUT(!card.isVisible(), 2000);
}

// Another program holding the clipboard: the button says the copy failed, the card stays for a
// retry, and the retry that works ends it as usual.
void TestBusyCard::failedCopySaysSoAndStays()
{
  BusyCard card;
  bool clipboardFree = false;
  // The flag is captured by reference, so changing it later makes the same handler report success
  // on the retry.
  connect(&card, &BusyCard::copyRequested, &card, [&] { card.showCopyResult(clipboardFree); });
  card.showSuccess(QStringLiteral("上传完成"), QStringLiteral("https://x.test/s/abc"));
  card.show();
  press(card, card.copyBox().center());
  QVERIFY(card.copyFailed());
  QVERIFY(!card.isCopied());
  QCOMPARE(card.hideRemainingMs(), -1);
  QVERIFY(card.linkButtonsFit());
  QTest::qWait(900);  // longer than a copied card stays
  QVERIFY(card.isVisible());
  clipboardFree = true;
  press(card, card.copyBox().center());
  QVERIFY(card.isCopied());
  QVERIFY(!card.copyFailed());
  QTRY_VERIFY_WITH_TIMEOUT(!card.isVisible(), 2000);
}

void TestBusyCard::passwordButtonEmitsOnceAndHides()
{
  BusyCard card;
  QSignalSpy settings(&card, &BusyCard::settingsRequested);
  QSignalSpy copy(&card, &BusyCard::copyRequested);
  card.showSuccess(QStringLiteral("上传完成"), QStringLiteral("u"));
  card.setLinkActions(true);
  // The position is taken while the settings button exists, then link actions are switched off, so
  // the next press lands on the same spot in the other layout.
  const QPoint onPassword = card.settingsBox().center();
  card.setLinkActions(false);
  card.show();
  // Without link actions the copy button spans that spot.
  press(card, onPassword);
  QCOMPARE(settings.count(), 0);
  QCOMPARE(copy.count(), 1);
  card.showSuccess(QStringLiteral("上传完成"), QStringLiteral("u"));
  card.setLinkActions(true);
  card.show();
  press(card, card.settingsBox().center());
  QCOMPARE(settings.count(), 1);
  QVERIFY(!card.isVisible());
}

void TestBusyCard::pressesOnResultsAndErrors()
{
  BusyCard card;
  card.showSuccess(QStringLiteral("上传完成"), QStringLiteral("u"));
  card.show();
  // The same body point is used for both cases: it leaves a link card open but dismisses an error
  // or a notice.
  press(card, QPoint(30, 40));  // body, not a button
  QVERIFY(card.isVisible());
  press(card, card.closeBox().center());
  QVERIFY(!card.isVisible());
  for (int i = 0; i < 2; ++i) {
    if (i == 0)
      card.showError(QStringLiteral("e"), QStringLiteral("d"));
    else
      card.showNotice(QStringLiteral("n"), QStringLiteral("d"));
    // Needed on each pass, because the press before it has hidden the card.
    card.show();
    press(card, QPoint(30, 40));
    QVERIFY(!card.isVisible());
  }
}

void TestBusyCard::hoverHoldsAndLeaveRestartsCountdown()
{
  BusyCard card;
  card.showSuccess(QStringLiteral("上传完成"), QStringLiteral("u"));
  // The countdown starts with the look, not with showing: this card is never shown.
  QVERIFY(card.hideRemainingMs() > 8000);
  // Hover is simulated with hand-made events, so the result does not depend on where the real
  // pointer is.
  QEnterEvent enter(QPointF(10, 10), QPointF(10, 10), QPointF(10, 10));
  QCoreApplication::sendEvent(&card, &enter);
  QCOMPARE(card.hideRemainingMs(), -1);
  QEvent leave(QEvent::Leave);
  QCoreApplication::sendEvent(&card, &leave);
  // The upper bound is a 3000 ms countdown plus 5 percent: 3000 + 150 = 3150. The error look below
  // allows 4000 + 200 = 4200 in the same way.
  QVERIFY(card.hideRemainingMs() > 0 &&
          card.hideRemainingMs() <= 3150);  // coarse timers run up to 5% late
  card.showError(QStringLiteral("e"), QStringLiteral("d"));
  QVERIFY(card.hideRemainingMs() > 11000);
  // No enter event comes before this one; a leave alone replaces the countdown of more than 11
  // seconds with the shorter one.
  QCoreApplication::sendEvent(&card, &leave);
  QVERIFY(card.hideRemainingMs() > 0 && card.hideRemainingMs() <= 4200);
}

void TestBusyCard::spinnerRunsOnlyWhileBusyAndVisible()
{
  BusyCard card;
  // Busy but not yet shown: both conditions must hold before the spinner runs.
  QVERIFY(!card.isSpinning());
  card.show();
  QVERIFY(card.isSpinning());
  card.showSuccess(QStringLiteral("t"), QStringLiteral("d"));
  QVERIFY(!card.isSpinning());
  card.showBusy();
  QVERIFY(card.isSpinning());
  card.hide();
  QVERIFY(!card.isSpinning());
}

void TestBusyCard::showingNeverTakesFocus()
{
  QLineEdit field;
  field.show();
  field.activateWindow();
  field.setFocus();
  // The field must really be active first, otherwise the focus checks at the end would say nothing
  // about the card.
  QVERIFY(QTest::qWaitForWindowActive(&field));
  BusyCard card;
  card.setProgress(2.0);  // overfull progress paints within the track
  card.show();
  card.raise();
  QVERIFY(card.testAttribute(Qt::WA_ShowWithoutActivating));
  QCOMPARE(card.focusPolicy(), Qt::NoFocus);
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return;  // offscreen activates all
  // Focus changes on X11 arrive asynchronously, so a wrongly taken focus needs a moment to show
  // up.
  QTest::qWait(50);
  QVERIFY(field.hasFocus());
  QVERIFY(!card.isActiveWindow());
}

void TestBusyCard::placement()
{
  BusyCard card;
  card.placeTopRight(QRect(0, 0, 1920, 1080), 16);
  QCOMPARE(card.pos(), QPoint(1920 - 248 - 16, 16));
  card.centerOn(QRect(100, 100, 400, 200));
  // QRect's centre uses inclusive edges: (100 + 499) / 2 = 299 and (100 + 299) / 2 = 199. Half the
  // card's 248 by 92 is then taken off.
  QCOMPARE(card.pos(), QPoint(299 - 124, 199 - 46));
}

void TestBusyCard::linkButtonsFitInEveryLanguage_data()
{
  dravik::testkit::addLanguageRows();
}

void TestBusyCard::linkButtonsFitInEveryLanguage()
{
  QFETCH(QString, language);
  dravik::TranslationManager translation;
  // Applied before any text is looked up, since translate resolves a string at the moment it is
  // called.
  translation.apply(language);
  BusyCard card;
  card.showSuccess(QStringLiteral("上传完成"), QStringLiteral("https://x.test/s/abc"));
  card.setLinkActions(true);
  QVERIFY(card.linkButtonsFit());
  QVERIFY(card.settingsBox().left() > card.copyBox().right());

  // The longest busy titles: an export and an upload.
  card.showBusy();
  // Lookup needs both the context and the exact source text. Without a match Qt returns the source
  // text, so a changed string here would measure the Chinese title instead of the translation.
  for (const auto& [context, text] :
       {std::pair{"dravik::ui::VideoEditWindow", "正在导出…（Esc 取消）"},
        std::pair{"dravik::AppController", "正在上传…"},
        std::pair{"dravik::ui::StepEditorWindow", "正在导出…"}}) {
    card.setText(QCoreApplication::translate(context, text));
    QVERIFY2(card.titleFits(), qPrintable(card.title()));
  }

  // The error titles of uploads, shares and saves.
  for (const char* text :
       {"上传失败", "设置失败", "操作失败", "删除失败", "重命名失败", "复制失败"}) {
    card.showError(QCoreApplication::translate("dravik::AppController", text),
                   QStringLiteral("x"));
    QVERIFY2(card.titleFits(), qPrintable(card.title()));
  }
}

// An error title longer than its line (as translations often are) goes onto a second line and
// moves the text down, instead of being cut off at the card's edge.
void TestBusyCard::longErrorTitlesWrap()
{
  BusyCard card;
  QFont font = card.font();
  font.setPixelSize(14);
  font.setWeight(QFont::Medium);
  // The 500-pixel box is wide enough that only the explicit line break splits the sample, giving
  // the height of exactly two title lines.
  const int twoLines =
      QFontMetrics(font).boundingRect(QRect(0, 0, 500, 500), 0, "Ag\nAg").height();
  // A text of a few lines, so that the card's least height does not hide the difference.
  const QString text = QStringLiteral(
      "Es ist kein Onlinedienst eingerichtet. Setzen Sie "
      "DRAVIK_API_BASE und starten Sie neu.");
  card.showError(QStringLiteral("Fehler"), text);
  QVERIFY(card.titleFits());
  const int oneLineTitle = card.height();
  // Guards the comparison below: at the least height of 92 some of the growth could be swallowed.
  QVERIFY(oneLineTitle > 92);
  card.showError(QStringLiteral("Hochladen fehlgeschlagen"), text);
  QVERIFY(card.titleFits());
  // Only the second title line's extra height is added, with the single line counted as 20 pixels.
  // If two lines measure 42, the card grows by 22.
  QCOMPARE(card.height(), oneLineTitle + twoLines - 20);
  QCOMPARE(card.width(), 248);
  card.showError(QStringLiteral("Hochladen fehlgeschlagen, noch einmal fehlgeschlagen und wieder"),
                 QStringLiteral("x"));
  QVERIFY(!card.titleFits());
  // One long word offers no space to wrap at, so it does not fit either, although it is shorter
  // than the title above.
  card.showError(QStringLiteral("Zeichenkettenverarbeitungsfehlermeldung"), QStringLiteral("x"));
  QVERIFY(!card.titleFits());
}

// Widgets need a QApplication, which this macro creates before running the tests.
QTEST_MAIN(TestBusyCard)
#include "tst_busycard.moc"
