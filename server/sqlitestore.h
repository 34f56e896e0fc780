/*
 * Declares the SQLite form of the MetadataStore interface, through which the service keeps users,
 * login codes, sessions, tokens, uploads, shares and feedback. One connection handle, one mutex
 * and one transaction depth are the whole state of an instance, so its methods all work on the
 * same database. Lookups of one record, such as user() or share(), return an optional, and the
 * caller must test it before use. Calls that have to take effect together belong in the function
 * handed to atomically().
 */
#pragma once

#include "server/metadatastore.h"

#include <mutex>

// The class holds only a pointer to this type, so a forward declaration is enough and code that
// includes this header does not need sqlite3.h.
struct sqlite3;

namespace dravik::server {

// The records in one SQLite file (WAL journal), every statement prepared with bound values.
class SqliteStore : public MetadataStore {
 public:
  explicit SqliteStore(const QString& path);
  ~SqliteStore() override;
  // A constructor returns no status, so the presence of the handle is how a caller learns whether
  // there is a database to work with.
  bool isOpen() const { return m_db != nullptr; }

  void atomically(const std::function<void()>& work) override;
  void checkpoint() override;
  std::optional<User> userByEmail(const QString& email) override;
  std::optional<User> user(const QString& id) override;
  void createUser(const User& user) override;
  void deleteUser(const QString& id) override;
  void setUserName(const QString& id, const QString& name) override;
  void setUserAvatar(const QString& id, const QByteArray& avatar) override;
  void putCode(const QString& email, const LoginCode& code) override;
  std::optional<LoginCode> code(const QString& email) override;
  void addCodeTry(const QString& email) override;
  void deleteCode(const QString& email) override;
  void addEvent(const QString& key, qint64 at) override;
  int countEvents(const QString& key, qint64 since) override;
  qint64 lastEvent(const QString& key) override;
  void removeEvent(const QString& key) override;
  void putAccessToken(const QString& hash, const QString& userId, qint64 expiresAt,
                      const QString& family) override;
  QString accessUser(const QString& hash, qint64 now) override;
  void putRefreshToken(const QString& hash, const RefreshToken& token) override;
  std::optional<RefreshToken> refreshToken(const QString& hash) override;
  bool useRefreshToken(const QString& hash) override;
  void revokeFamily(const QString& family) override;
  void putDevice(const DeviceLogin& login) override;
  std::optional<DeviceLogin> deviceByHash(const QString& hash) override;
  std::optional<DeviceLogin> deviceByUserCode(const QString& userCode) override;
  void setDeviceStatus(const QString& userCode, const QString& status,
                       const QString& userId) override;
  void deleteDevice(const QString& hash) override;
  void createObject(const StoredObject& object) override;
  std::optional<StoredObject> object(const QString& id) override;
  QList<StoredObject> objects(const QString& userId, int limit) override;
  qint64 usage(const QString& userId, qint64 unfinishedSince) override;
  QList<StoredObject> unfinishedBefore(qint64 createdBefore, int limit) override;
  void setObjectComplete(const QString& id) override;
  void renameObject(const QString& id, const QString& name) override;
  void deleteObject(const QString& id) override;
  void blockObject(const QString& id, const QString& state, const QStringList& categories,
                   qint64 at) override;
  void putPart(const QString& objectId, int number, const QString& etag, qint64 size) override;
  QList<QPair<int, QString>> parts(const QString& objectId) override;
  void putFrame(const QString& objectId, int index, qint64 size) override;
  void removeFrame(const QString& objectId, int index) override;
  int frameCount(const QString& objectId) override;
  void createShare(const Share& share) override;
  std::optional<Share> share(const QString& id) override;
  QList<Share> shares(const QString& objectId) override;
  void updateShare(const Share& share) override;
  void addViews(const QHash<QString, int>& views) override;
  void addNotice(const QString& userId, const Notice& notice) override;
  QList<Notice> notices(const QString& userId) override;
  void createFeedback(const Feedback& feedback, const QString& userId, const QString& category,
                      const QString& message, const QString& email, const QByteArray& diag,
                      qint64 at) override;
  std::optional<Feedback> feedback(const QString& id) override;
  void addFeedbackFile(const QString& id, const QString& kind, const QString& name,
                       const QString& path) override;
  void removeFeedbackFile(const QString& id, const QString& path) override;
  void putWebSession(const QString& hash, const QString& userId, qint64 expiresAt) override;
  // Takes the hash of the session cookie, not the cookie itself, and the current time. The web
  // pages treat an empty result as signed out.
  QString webSessionUser(const QString& hash, qint64 now) override;
  void deleteWebSession(const QString& hash) override;

 private:
  // Null means that no database is open. The mutex below makes the class impossible to copy, so
  // two stores cannot come to share this handle through a copy.
  sqlite3* m_db = nullptr;
  // Recursive, so the thread that holds it can lock it again, as happens when work running under
  // the lock calls another method that locks. A plain mutex would not allow that.
  std::recursive_mutex m_mutex;
  // A count rather than a flag can tell the outermost level of nested atomically() calls from the
  // inner ones.
  int m_transactionDepth = 0;
};

}  // namespace dravik::server
