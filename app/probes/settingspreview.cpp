#include "account/iaccountservice.h"
#include "app/probes/probeconsole.h"
#include "app/probes/probeentries.h"
#include "app/probes/probesupport.h"
#include "cloud/icloudservice.h"
#include "core/settingsstore.h"
#include "core/translationmanager.h"
#include "platform/factories.h"
#include "platform/ipermissions.h"
#include "settings/settingswindow.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QTemporaryDir>

#include <memory>

namespace dravik::probes {

namespace {

// A signed-in (or not) demo person with fixed answers; nothing reaches a network.
class PreviewAccount : public account::IAccountService {
 public:
  // Set after construction; nothing signals a change, so it has to be set before the window is
  // given the account.
  bool signedIn = false;

  bool isSignedIn() const override { return signedIn; }
  QString email() const override { return QStringLiteral("lin.xiaoyu@example.com"); }
  QString displayName() const override { return QStringLiteral("Lin Xiaoyu"); }
  QImage avatar() const override
  {
    QImage image(128, 128, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient gradient(0, 0, 128, 128);
    gradient.setColorAt(0, QColor(255, 140, 0));
    gradient.setColorAt(1, QColor(249, 52, 66));
    // Covers the whole image, which also matters because a new QImage starts with undefined
    // pixels.
    p.fillRect(image.rect(), gradient);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawEllipse(QPointF(64, 52), 24, 24);
    // Reaches from y 84 to 144 and so past the 128-pixel edge: only its upper part shows, as
    // shoulders below the round head.
    p.drawEllipse(QRectF(24, 84, 80, 60));
    return image;
  }
  // The requests do nothing and emit nothing, so the account stays in the state it was given.
  void requestCode(const QString&) override {}
  void verifyCode(const QString&, const QString&) override {}
  void signOut() override {}
  void refresh() override {}
  void deleteAccount() override {}
};

// Three fixed cloud items, no network.
class PreviewCloud : public cloud::ICloudService {
 public:
  bool isBusy() const override { return false; }
  void uploadImage(const QImage&, const QString&) override {}
  void uploadFile(const QString&, const QString&) override {}
  using cloud::ICloudService::uploadFile;
  void cancel() override {}
  QList<cloud::ShareItem> items() const override
  {
    const QDateTime now = QDateTime::currentDateTime();
    QList<cloud::ShareItem> list;
    // `days` counts only for shared items, and 0 leaves the expiry unset. The three calls below
    // thus give a link that expires in 7 days, a link without expiry and an item without a link.
    const auto add = [&](const QString& name, qint64 size, const QString& type, int days,
                         bool shared) {
      cloud::ShareItem item;
      item.objectId = name;
      item.name = name;
      item.contentType = type;
      item.size = size;
      item.createdAt = now;
      if (shared) {
        item.shareUrl = QStringLiteral("https://share.example.com/s/demo");
        if (days > 0) item.shareExpiresAt = now.addDays(days);
      }
      list.append(item);
    };
    add(QStringLiteral("Dravik 2026-10-14 15.20.31.png"), 389120, QStringLiteral("image/png"), 7,
        true);
    add(QStringLiteral("Dravik 录屏 2026-10-14 14.02.10.mp4"), 44040192,
        QStringLiteral("video/mp4"), 0, true);
    add(QStringLiteral("设计稿评审.png"), 1228800, QStringLiteral("image/png"), 0, false);
    return list;
  }
  void refreshItems() override {}
  void removeItem(const QString&) override {}
};

}  // namespace

int renderSettingsPreview(const QStringList& args)
{
  const QString folder = optionValue(args, QStringLiteral("--render-settings-preview"));
  if (folder.isEmpty()) return printUsage(QStringLiteral("--render-settings-preview <out_dir>"));
  QDir().mkpath(folder);
  TranslationManager translations;
  const QString lang = optionValue(args, QStringLiteral("--lang"));
  // Applied before any window is built, so that the texts are created in the chosen language.
  if (!lang.isEmpty()) translations.apply(lang);
  QTemporaryDir temp;
  const auto permissions = platform::createPermissions();
  int failures = 0;
  for (const QString& theme : {QStringLiteral("light"), QStringLiteral("dark")}) {
    // Each theme has a settings file of its own, so nothing carries over from the light pass to
    // the dark one. The store is declared before the window that points to it and outlives it.
    SettingsStore store(temp.filePath(theme + QStringLiteral(".ini")));
    SettingsConfig config = store.config();
    config.theme = theme;
    store.update(config);
    auto window = std::make_unique<ui::SettingsWindow>(&store, nullptr);
    // Declared after the window, the cloud and account objects would be destroyed before it at the
    // end of the loop body; the explicit reset there turns that order round.
    auto cloud = std::make_unique<PreviewCloud>();
    window->setCloudService(cloud.get());
    window->setPermissions(permissions.get());
    // Invented conflicts, so that the pictures include the look of hotkey errors.
    QHash<QString, QString> errors;
    errors.insert(QStringLiteral("pin"), QStringLiteral("已被其它应用占用"));
    errors.insert(QStringLiteral("history"), QStringLiteral("与「截图」冲突"));
    window->setHotkeyErrors(errors);
    auto account = std::make_unique<PreviewAccount>();
    // Ties the account state to the theme: the light pictures show a signed-out user, the dark
    // ones a signed-in user.
    account->signedIn = theme == QLatin1String("dark");
    window->setAccountService(account.get());
    window->show();
    // Nine pages in two themes make 18 files, from settings_light_0.png to settings_dark_8.png.
    for (int page = 0; page < 9; ++page) {
      window->setCurrentPage(page);
      // Lets the page's pending layout and paint events run before the picture is taken.
      waitMs(50);
      const QString path =
          QDir(folder).filePath(QStringLiteral("settings_%1_%2.png").arg(theme).arg(page));
      // A failed save is counted and the loop goes on, so one run reports all the files that could
      // not be written.
      if (!printSaved(window->grab().save(path), path)) ++failures;
    }
    // The window is handed the services: it goes first.
    window.reset();
  }
  probeOut().flush();
  return failures > 0 ? 1 : 0;
}

}  // namespace dravik::probes
