/*
 * Exercises the share settings dialog and its calendar popup with real key presses, clicks and
 * direct calls. The constructor takes the share's current state, the choices made in the dialog
 * are read back through shareUpdate(), and accept() closes the dialog only when there is a valid
 * change. The last test builds the dialog once per language and password state and measures
 * whether its texts and buttons still fit.
 */
#include "cloud/sharesettingsdialog.h"
#include "testkit/clipboardkeeper.h"
#include "testkit/eachlanguage.h"
#include "ui/kit/segmentedcontrol.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDateEdit>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

using dravik::cloud::ShareUpdate;
using dravik::ui::CalendarPopup;
using dravik::ui::ShareSettingsDialog;

namespace {

template <typename T>
T* child(QWidget& w, const char* name)
{
  return w.findChild<T*>(QLatin1String(name));
}

}  // namespace

// Qt Test runs the slots in the order declared, so the languages applied by the last test cannot
// disturb the Chinese texts compared in the earlier ones.
class TestShareSettingsDialog : public QObject {
  Q_OBJECT

 private slots:
  void nothingToSaveAtFirst();
  void expiryOptions();
  void passwordRulesAndRemoval();
  void expiryTexts();
  void copyKeepsTheWholeLink();
  void calendarGridAndPicking();
  void textsFitInEveryLanguage_data();
  void textsFitInEveryLanguage();
};

void TestShareSettingsDialog::nothingToSaveAtFirst()
{
  // An expiry of 0 means the link never expires, and false means it has no password.
  ShareSettingsDialog dialog({QStringLiteral("https://x.test/s/a"), 0, false}, dravik::ui::lightTheme());
  dialog.show();
  QSignalSpy accepted(&dialog, &QDialog::accepted);
  // Return would normally trigger a dialog's default button. With nothing changed it must neither
  // close the dialog nor emit accepted.
  QTest::keyClick(&dialog, Qt::Key_Return);
  QVERIFY(dialog.isVisible());
  QCOMPARE(accepted.size(), 0);
  QVERIFY(!child<QWidget>(dialog, "shareSave")->isEnabled());
  QVERIFY(!child<QCheckBox>(dialog, "shareRemovePassword")->isVisible());
  QCOMPARE(child<QLabel>(dialog, "shareCurrentExpiry")->text(), QStringLiteral("当前：永不过期"));
}

void TestShareSettingsDialog::expiryOptions()
{
  ShareSettingsDialog dialog({QStringLiteral("https://x.test/s/a"), 0, false}, dravik::ui::lightTheme());
  dialog.show();
  auto* date = child<QDateEdit>(dialog, "shareDate");
  // The value -2 selects the custom date, which reveals the date field with a week from today
  // filled in.
  dialog.selectExpiry(-2);
  QVERIFY(date->isVisible());
  QCOMPARE(date->date(), QDate::currentDate().addDays(7));
  ShareUpdate u = dialog.shareUpdate();
  QVERIFY(u.setExpiry && !u.neverExpires);
  // The link lasts through the picked day: expiresAt is its last second in local time, counted in
  // seconds since the epoch.
  QCOMPARE(u.expiresAt, QDateTime(QDate::currentDate().addDays(7), QTime(23, 59, 59)).toSecsSinceEpoch());
  // The value -1 means never. It is carried by a flag of its own and not by a special timestamp.
  dialog.selectExpiry(-1);
  QVERIFY(!date->isVisible());
  QVERIFY(dialog.shareUpdate().neverExpires);
  // A preset is sent as a number of days and expiresAt stays 0, so just one of the two forms is
  // filled in.
  dialog.selectExpiry(30);
  QCOMPARE(dialog.shareUpdate().expiresInDays, 30);
  QCOMPARE(dialog.shareUpdate().expiresAt, qint64(0));
  dialog.selectExpiry(12345);  // unknown: no change
  QCOMPARE(dialog.selectedExpiry(), 30);
  // The value 0 keeps the current expiry. As no password was typed either, the update is empty
  // again.
  dialog.selectExpiry(0);
  QVERIFY(dialog.shareUpdate().isEmpty());
}

void TestShareSettingsDialog::passwordRulesAndRemoval()
{
  ShareSettingsDialog dialog({QStringLiteral("https://x.test/s/a"), 0, true}, dravik::ui::lightTheme());
  dialog.show();
  QSignalSpy accepted(&dialog, &QDialog::accepted);
  auto* password = child<QLineEdit>(dialog, "sharePassword");
  auto* error = child<QLabel>(dialog, "shareError");
  QTest::keyClicks(password, QStringLiteral("abc"));
  // Saving is enabled as soon as something has changed, even if it is not valid. The length is
  // checked in accept(), which then shows the error and keeps the dialog open.
  QVERIFY(child<QWidget>(dialog, "shareSave")->isEnabled());
  dialog.accept();
  QVERIFY(error->isVisible());
  QCOMPARE(error->text(), QStringLiteral("密码需要 4–64 个字符。"));
  QCOMPARE(accepted.size(), 0);
  // The fourth character reaches the minimum length, and the old error disappears without another
  // attempt to save.
  QTest::keyClicks(password, QStringLiteral("d"));
  QVERIFY(!error->isVisible());
  QCOMPARE(dialog.shareUpdate().passwordMode, int(ShareUpdate::SetPassword));
  // Removing wins over typed text and disables the field.
  auto* remove = child<QCheckBox>(dialog, "shareRemovePassword");
  QVERIFY(remove->isVisible());
  remove->setChecked(true);
  QVERIFY(!password->isEnabled());
  QCOMPARE(dialog.shareUpdate().passwordMode, int(ShareUpdate::RemovePassword));
  remove->setChecked(false);
  password->clear();
  // With the password field cleared, the expiry is the one change left, and accept() needs a
  // change to go through.
  dialog.selectExpiry(7);
  QCOMPARE(dialog.shareUpdate().passwordMode, int(ShareUpdate::KeepPassword));
  dialog.accept();
  // The spy has counted since the start, so one signal also confirms that the refused attempt
  // emitted none.
  QCOMPARE(accepted.size(), 1);
}

void TestShareSettingsDialog::expiryTexts()
{
  const qint64 now = QDateTime::currentMSecsSinceEpoch();
  QCOMPARE(ShareSettingsDialog::expiryText(0), QStringLiteral("永不过期"));
  // expiryText takes milliseconds (86400000 is one day), whereas expiresAt in the update is in
  // seconds. Mixing the two would be wrong by a factor of 1000.
  const QString future = QDateTime::fromMSecsSinceEpoch(now + 86400000LL * 3).toString("yyyy-MM-dd");
  QCOMPARE(ShareSettingsDialog::expiryText(now + 86400000LL * 3), future + QStringLiteral(" 到期"));
  const QString past = QDateTime::fromMSecsSinceEpoch(now - 86400000LL * 3).toString("yyyy-MM-dd");
  QCOMPARE(ShareSettingsDialog::expiryText(now - 86400000LL * 3),
           QStringLiteral("已于 %1 过期").arg(past));
}

void TestShareSettingsDialog::copyKeepsTheWholeLink()
{
  // The link has 220 characters, too many for the label, so it must be shortened in the middle
  // with its end still readable.
  const QString url = QStringLiteral("https://x.test/s/") + QString(200, QLatin1Char('a')) + "END";
  ShareSettingsDialog dialog({url, 0, false}, dravik::ui::lightTheme());
  dialog.show();
  auto* label = child<QLabel>(dialog, "shareLinkLabel");
  QVERIFY(label->text().contains(QChar(0x2026)));
  QVERIFY(label->text().endsWith("END"));
  auto* copy = child<QToolButton>(dialog, "shareCopy");
  copy->click();
  QCOMPARE(copy->text(), QStringLiteral("已复制"));
  // The clipboard must get the full link and not the shortened text of the label.
  QCOMPARE(QGuiApplication::clipboard()->text(), url);
  // The button goes back to its normal text by itself, and the test allows up to three seconds for
  // that.
  QTRY_COMPARE_WITH_TIMEOUT(copy->text(), QStringLiteral("复制"), 3000);
  // Another program holding the clipboard: the button says the copy failed.
  dravik::testkit::ClipboardKeeper keeper;
  copy->click();
  QCOMPARE(copy->text(), QStringLiteral("复制失败"));
  // The keeper's own text is still there, so the failed copy did not replace it.
  QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
}

void TestShareSettingsDialog::calendarGridAndPicking()
{
  const QDate selected(2026, 3, 15);
  QWidget anchor;
  // The anchor is the parent and deletes the popup at the end of the test if it still exists then.
  auto* popup = new CalendarPopup(dravik::ui::lightTheme(), selected, QDate(2026, 3, 10),
                                  QDate(2026, 4, 3), &anchor);
  // Weeks start on Monday. 1 March 2026 is a Sunday, so the first row begins on 23 February, and
  // cell 41, the last of six rows of seven, falls on 5 April.
  QCOMPARE(popup->dayOfCell(0), QDate(2026, 2, 23));
  QCOMPARE(popup->dayOfCell(41), QDate(2026, 4, 5));
  QDate picked;
  popup->onPicked = [&](const QDate& d) { picked = d; };
  popup->show();
  // A day out of range does nothing; a next-month day in range is picked.
  QTest::mouseClick(popup, Qt::LeftButton, {}, CalendarPopup::cellRect(0).center());
  // Cell 0 is 23 February, before the earliest allowed day of 10 March, so the callback did not
  // run.
  QVERIFY(!picked.isValid());
  QTest::mouseClick(popup, Qt::LeftButton, {}, CalendarPopup::nextBox().center());
  QCOMPARE(popup->displayedMonth(), QDate(2026, 4, 1));
  // Goes back to March because the cell number used next is counted in March's grid.
  QTest::mouseClick(popup, Qt::LeftButton, {}, CalendarPopup::previousBox().center());
  // Counting from 23 February, 38 days lead to 2 April, one day before the latest allowed date.
  // Row 38 / 7 = 5 and column 38 % 7 = 3, both from zero.
  const int april2 = 38;  // 2026-04-02 is the Thursday of the sixth row
  QCOMPARE(popup->dayOfCell(april2), QDate(2026, 4, 2));
  QTest::mouseClick(popup, Qt::LeftButton, {}, CalendarPopup::cellRect(april2).center());
  QCOMPARE(picked, QDate(2026, 4, 2));
  // A month starting on a Monday starts the grid with its first day.
  CalendarPopup june(dravik::ui::lightTheme(), QDate(2026, 6, 10), QDate(2026, 1, 1),
                     QDate(2027, 1, 1), nullptr);
  QCOMPARE(june.dayOfCell(0), QDate(2026, 6, 1));
}

void TestShareSettingsDialog::textsFitInEveryLanguage_data()
{
  QTest::addColumn<QString>("language");
  QTest::addColumn<bool>("hasPassword");
  // Two rows per language, because an existing password changes which texts are shown.
  for (const QString& code : dravik::languageCodes()) {
    QTest::newRow(qPrintable(code + "-open")) << code << false;
    QTest::newRow(qPrintable(code + "-password")) << code << true;
  }
}

void TestShareSettingsDialog::textsFitInEveryLanguage()
{
  QFETCH(QString, language);
  QFETCH(bool, hasPassword);
  // The language is applied before the dialog is built, so that its texts are created in that
  // language.
  dravik::TranslationManager translation;
  translation.apply(language);
  ShareSettingsDialog dialog({QStringLiteral("https://x.test/s/a"), 0, hasPassword},
                             dravik::ui::lightTheme());
  dialog.show();
  // Sizes are measured below, so the window has to be laid out and on screen first.
  QVERIFY(QTest::qWaitForWindowExposed(&dialog));
  const QStringList cut = dravik::testkit::cutTexts(
      &dialog, {"shareRevokeHint", "shareCurrentExpiry", "sharePasswordState", "sharePassword"});
  QVERIFY2(cut.isEmpty(), qPrintable(cut.join("; ")));
  auto* expiry = child<dravik::ui::SegmentedControl>(dialog, "shareExpiry");
  QVERIFY(expiry);
  // The loop covers segments 0 to 6 and has to change with the number of expiry choices.
  for (int i = 0; i < 7; ++i) QVERIFY2(expiry->labelFits(i), qPrintable(QString::number(i)));
  for (const char* name : {"shareRevoke", "shareCopy", "shareSave", "shareCancel"}) {
    auto* button = child<QToolButton>(dialog, name);
    QVERIFY(button);
    QVERIFY2(button->width() >= button->sizeHint().width(), name);
    // A button's geometry is relative to its parent, so it is moved by the parent's position in
    // the dialog. A button at (10, 0) in a parent at (20, 300) is tested at (30, 300).
    QVERIFY2(dialog.rect().contains(
                 button->geometry().translated(button->parentWidget()->mapTo(&dialog, QPoint()))),
             name);
  }
}

QTEST_MAIN(TestShareSettingsDialog)
#include "tst_sharesettingsdialog.moc"
