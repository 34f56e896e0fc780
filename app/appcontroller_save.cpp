#include "app/appcontroller.h"

#include "core/settingsstore.h"

namespace dravik {

void AppController::copyImage(const QImage& image, const FilenameContext& context)
{
  Q_UNUSED(image);
  Q_UNUSED(context);
  notAvailable("copying captures");
}

void AppController::saveImage(const QImage& image, const FilenameContext& context, bool saveAs,
                              QWidget* parent)
{
  Q_UNUSED(image);
  Q_UNUSED(context);
  Q_UNUSED(saveAs);
  Q_UNUSED(parent);
  notAvailable("saving captures");
}

void AppController::notifySaved(const QString& path)
{
  showTrayNotice(tr("已保存"), path, false, 3000);
  m_lastSavedPath = path;
}

QString AppController::recordEditedImage(const QImage&, const QString&, QObject*)
{
  return {};
}

void AppController::updateHistoryByUuid(const QString&, std::function<void(HistoryRecord&)>) {}

}  // namespace dravik
