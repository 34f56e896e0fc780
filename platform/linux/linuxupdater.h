#pragma once

#include "platform/iupdater.h"
#include "platform/linux/appcast.h"
#include "platform/linux/updateconfig.h"

#include <QPointer>
#include <QTimer>

#include <atomic>
#include <functional>

class QNetworkAccessManager;
class QNetworkReply;

namespace dravik::platform {

// Checks the appcast feed (HTTPS, or plain HTTP to this machine only) once a day when the user
// allows automatic checks, and on request. A newer release is downloaded and its Ed25519
// signature verified with libsodium before anything else happens to it; a verified file is
// kept in the download folder and the folder is shown, so that the user installs it with the
// system's package tools. Nothing downloaded is ever run by the program, and a file that fails
// verification is deleted.
class LinuxUpdater : public IUpdater {
  Q_OBJECT
 public:
  enum class Notice { UpToDate, UpdateReady, Failed };
  // How outcomes reach the user; by default a message box (only failures and "up to date" of
  // a check the user asked for, and every ready update) and the folder opened in the file
  // manager.
  using Notifier = std::function<void(Notice notice, const QString& text, const QString& path)>;

  explicit LinuxUpdater(QObject* parent = nullptr);
  ~LinuxUpdater() override;

  bool isEnabled() override { return m_enabled; }
  void checkNow() override;
  bool automaticChecks() override;
  void setAutomaticChecks(bool on) override;
  void setShutdownAllowed(bool allowed) override;

  const UpdateConfig& config() const { return m_config; }
  void setNotifier(Notifier notifier) { m_notifier = std::move(notifier); }

 signals:
  void upToDate();
  void updateReady(const QString& path, const QString& version);
  void checkFailed(const QString& error);

 private:
  void startCheck(bool interactive);
  void onFeed(QNetworkReply* reply);
  void onDownload(QNetworkReply* reply, const AppcastItem& item);
  void fail(const QString& error);
  void notify(Notice notice, const QString& text, const QString& path);
  void scheduleAutomaticCheck();

  UpdateConfig m_config;
  bool m_enabled = false;
  bool m_interactive = false;
  bool m_busy = false;
  QNetworkAccessManager* m_network = nullptr;
  QTimer m_timer;
  Notifier m_notifier;
  std::atomic<bool> m_shutdownAllowed{true};
};

}  // namespace dravik::platform
