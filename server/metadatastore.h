#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <stdexcept>

namespace dravik::server {

struct User {
  QString id;
  QString email;
  QString name;
  QByteArray avatar;
  qint64 avatarVersion = 0;
  qint64 createdAt = 0;
};

struct LoginCode {
  QString hash;
  qint64 expiresAt = 0;
  int tries = 0;
};

struct RefreshToken {
  QString userId;
  QString family;
  bool used = false;
  bool revoked = false;
  qint64 expiresAt = 0;
};

struct DeviceLogin {
  QString deviceHash;
  QString userCode;
  QString status;  // "pending", "approved", "denied"
  QString userId;
  QString deviceName;
  QString platform;
  qint64 expiresAt = 0;
};

struct StoredObject {
  QString id;
  QString userId;
  QString name;
  QString contentType;
  qint64 size = 0;
  QString mode;  // "single" or "multipart"
  qint64 partSize = 0;
  bool complete = false;
  qint64 createdAt = 0;
  QString blockState;  // "", "removed" or "review"
  QStringList blockCategories;
  qint64 blockedAt = 0;
};

struct Share {
  QString id;
  QString objectId;
  QString userId;
  QString passwordHash;
  qint64 expiresAt = 0;  // 0 = never
  bool disabled = false;
  int views = 0;
  qint64 createdAt = 0;
};

struct Notice {
  QString objectId;
  QString name;
  QStringList categories;
  qint64 at = 0;
};

struct Feedback {
  QString id;
  QString ref;
  QString uploadTokenHash;
  int files = 0;
};

// A record could not be read or written (disk full, database damaged or busy). Thrown by the
// store, so that no request carries on as if a write had been saved; the service answers it
// with 503 and logs the reason.
struct StorageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Where the service keeps its records. One implementation on SQLite for a single machine;
// a larger deployment puts the same operations on a shared database (see DESIGN.md). Every
// method is safe to call from several request threads and throws StorageError when it fails.
class MetadataStore {
 public:
  virtual ~MetadataStore() = default;

  // Runs `work` as one transaction: no other request sees or changes the records between its
  // reads and writes (a limit's check and its count), and its writes are kept all or none.
  virtual void atomically(const std::function<void()>& work) = 0;
  // Writes the journal back into the database file, so that removed records leave no copy.
  virtual void checkpoint() = 0;

  virtual std::optional<User> userByEmail(const QString& email) = 0;
  virtual std::optional<User> user(const QString& id) = 0;
  virtual void createUser(const User& user) = 0;
  virtual void deleteUser(const QString& id) = 0;
  virtual void setUserName(const QString& id, const QString& name) = 0;
  virtual void setUserAvatar(const QString& id, const QByteArray& avatar) = 0;

  virtual void putCode(const QString& email, const LoginCode& code) = 0;
  virtual std::optional<LoginCode> code(const QString& email) = 0;
  virtual void addCodeTry(const QString& email) = 0;
  virtual void deleteCode(const QString& email) = 0;

  // Rate limits: events under a key, counted since a time.
  virtual void addEvent(const QString& key, qint64 at) = 0;
  virtual int countEvents(const QString& key, qint64 since) = 0;
  virtual qint64 lastEvent(const QString& key) = 0;
  // Takes back the newest event under a key.
  virtual void removeEvent(const QString& key) = 0;

  virtual void putAccessToken(const QString& hash, const QString& userId, qint64 expiresAt,
                              const QString& family) = 0;
  virtual QString accessUser(const QString& hash, qint64 now) = 0;
  virtual void putRefreshToken(const QString& hash, const RefreshToken& token) = 0;
  virtual std::optional<RefreshToken> refreshToken(const QString& hash) = 0;
  // Marks the token used; false when it already was (a concurrent second use).
  virtual bool useRefreshToken(const QString& hash) = 0;
  // Ends every refresh token of the family and every access token issued with them.
  virtual void revokeFamily(const QString& family) = 0;

  virtual void putDevice(const DeviceLogin& login) = 0;
  virtual std::optional<DeviceLogin> deviceByHash(const QString& hash) = 0;
  virtual std::optional<DeviceLogin> deviceByUserCode(const QString& userCode) = 0;
  virtual void setDeviceStatus(const QString& userCode, const QString& status,
                               const QString& userId) = 0;
  virtual void deleteDevice(const QString& hash) = 0;

  virtual void createObject(const StoredObject& object) = 0;
  virtual std::optional<StoredObject> object(const QString& id) = 0;
  virtual QList<StoredObject> objects(const QString& userId, int limit) = 0;
  // Bytes held by a user: finished objects, unfinished ones made since `unfinishedSince`,
  // and their frames.
  virtual qint64 usage(const QString& userId, qint64 unfinishedSince) = 0;
  // Unfinished objects made before a time, oldest first.
  virtual QList<StoredObject> unfinishedBefore(qint64 createdBefore, int limit) = 0;
  virtual void setObjectComplete(const QString& id) = 0;
  virtual void renameObject(const QString& id, const QString& name) = 0;
  virtual void deleteObject(const QString& id) = 0;
  virtual void blockObject(const QString& id, const QString& state, const QStringList& categories,
                           qint64 at) = 0;
  virtual void putPart(const QString& objectId, int number, const QString& etag,
                       qint64 size) = 0;
  virtual QList<QPair<int, QString>> parts(const QString& objectId) = 0;
  virtual void putFrame(const QString& objectId, int index, qint64 size) = 0;
  virtual void removeFrame(const QString& objectId, int index) = 0;
  virtual int frameCount(const QString& objectId) = 0;

  virtual void createShare(const Share& share) = 0;
  virtual std::optional<Share> share(const QString& id) = 0;
  virtual QList<Share> shares(const QString& objectId) = 0;
  virtual void updateShare(const Share& share) = 0;
  virtual void addViews(const QHash<QString, int>& views) = 0;

  virtual void addNotice(const QString& userId, const Notice& notice) = 0;
  virtual QList<Notice> notices(const QString& userId) = 0;

  virtual void createFeedback(const Feedback& feedback, const QString& userId,
                              const QString& category, const QString& message,
                              const QString& email, const QByteArray& diag, qint64 at) = 0;
  virtual std::optional<Feedback> feedback(const QString& id) = 0;
  virtual void addFeedbackFile(const QString& id, const QString& kind, const QString& name,
                               const QString& path) = 0;
  virtual void removeFeedbackFile(const QString& id, const QString& path) = 0;

  virtual void putWebSession(const QString& hash, const QString& userId, qint64 expiresAt) = 0;
  virtual QString webSessionUser(const QString& hash, qint64 now) = 0;
  virtual void deleteWebSession(const QString& hash) = 0;
};

}  // namespace dravik::server
