/*
 * These fallbacks answer a request at once, from within the call, and echo the ids they were given
 * so that a caller can match the answer to its request.
 */
#include "cloud/icloudservice.h"

namespace dravik::cloud {

namespace {

const QString kNotSupported = QStringLiteral("not_supported");

}  // namespace

ICloudService::ICloudService(QObject* parent) : QObject(parent)
{
  // The names are spelled as in the signals' signatures, since queued connections may look
  // argument types up by name.
  qRegisterMetaType<UploadResult>("dravik::cloud::UploadResult");
  qRegisterMetaType<ShareUpdateResult>("dravik::cloud::ShareUpdateResult");
}

void ICloudService::uploadFile(const QString& path, const QString& name, const QList<QByteArray>&)
{
  // The frames are dropped here, so an implementation that overrides only the two-argument form
  // still uploads.
  uploadFile(path, name);
}

void ICloudService::shareExisting(const QString& objectId, const QString& name)
{
  UploadResult result;
  result.error = QStringLiteral("not_found");
  result.objectId = objectId;
  result.name = name;
  emit uploadFinished(result);
}

void ICloudService::updateShare(const QString& shareId, const ShareUpdate&)
{
  ShareUpdateResult result;
  result.error = kNotSupported;
  result.shareId = shareId;
  emit shareUpdated(result);
}

void ICloudService::revokeShare(const QString& shareId)
{
  emit shareRevoked(shareId, false, kNotSupported);
}

void ICloudService::renameItem(const QString& objectId, const QString& name)
{
  emit itemRenamed(objectId, name, false, kNotSupported);
}

QList<TakedownNotice> ICloudService::notices() const
{
  return {};
}

}  // namespace dravik::cloud
