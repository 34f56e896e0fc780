#include "app/appcontroller.h"

#include "app/hotkeyplan.h"
#include "core/settingsstore.h"
#include "platform/iglobalhotkey.h"
#include "settings/settingswindow.h"
#include "welcome/welcomewindow.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QStringList>
#include <QTimer>

Q_DECLARE_LOGGING_CATEGORY(lcApp)

namespace dravik {

void AppController::registerHotkeys(bool announce)
{
  const SettingsConfig config = settings();
  m_registeredHotkeys = config;
  m_hotkeysRegistered = true;
  // While a hotkey field records, the grabs stay released; the pass that ends the recording
  // registers whatever the settings hold by then.
  if (m_hotkeyRecorders > 0) return;
  m_hotkeyErrors.clear();
  if (!m_hotkeys) return;
  m_hotkeys->unregisterAll();

  QStringList failures;
  const QList<HotkeyPlanRow> plan = planHotkeys(config);
  for (const HotkeyPlanRow& row : plan) {
    if (row.skip) continue;
    const QString display =
        QCoreApplication::translate("dravik::AppController", row.action.displayName);
    QString error;
    if (row.conflictsWith >= 0) {
      const char* other = plan[row.conflictsWith].action.displayName;
      error = QCoreApplication::translate("dravik::AppController", "与「%1」冲突")
                  .arg(QCoreApplication::translate("dravik::AppController", other));
    } else if (!m_hotkeys->registerHotkey(row.action.id, row.combo, &error)) {
      qCWarning(lcApp).noquote() << "注册热键失败：" << row.action.name
                                 << row.combo.toDisplayString() << error;
    }
    if (!error.isEmpty()) {
      m_hotkeyErrors.insert(QString::fromLatin1(row.action.name), error);
      failures << tr("%1：%2").arg(display, error);
    }
  }
  if (m_settingsWindow) m_settingsWindow->setHotkeyErrors(m_hotkeyErrors);
  if (m_welcomeWindow) m_welcomeWindow->setHotkeyErrors(m_hotkeyErrors);
  if (announce && !failures.isEmpty()) {
    showTrayNotice(QCoreApplication::translate("dravik::AppController", "Dravik 快捷键注册失败"),
                   failures.join(QLatin1Char('\n')), true, 5000);
  }
  // The stop hotkey lives only while a recording runs, a scrolling capture's keys only while
  // it runs; the pass above dropped them.
  if (m_recordSession) updateStopRecordHotkey(true);
  if (!m_longCaptureOverlay.isNull()) holdLongCaptureKeys(true);
  retranslateTray();
}

void AppController::setHotkeyRecording(bool recording)
{
  if (recording) {
    if (m_hotkeyRecorders++ == 0 && m_hotkeys) m_hotkeys->unregisterAll();
    return;
  }
  if (m_hotkeyRecorders == 0 || --m_hotkeyRecorders > 0) return;
  // Queued: a recording also ends when its field is destroyed, possibly with the settings
  // window half torn down around it. The failures were told when these settings were
  // registered; resuming repeats no notice.
  QTimer::singleShot(0, this, [this] {
    if (m_hotkeyRecorders == 0) registerHotkeys(false);
  });
}

}  // namespace dravik
