#pragma once

#include "server/mailsender.h"
#include "server/metadatastore.h"
#include "server/objectstore.h"

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QString>

#include <functional>
#include <mutex>
#include <string>

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace dravik::server {

struct ServiceConfig {
  QString publicUrl;   // base of links and pages, e.g. https://share.example.com
  QByteArray codeKey;  // key of the code hashes, kept in the data folder
  qint64 maxFileSize = 2LL << 30;
  qint64 singleLimit = 32LL << 20;  // larger objects go in parts
  qint64 partSize = 25LL << 20;
  qint64 quota = 10LL << 30;
  int deviceInterval = 5;
  int accessLifetime = 3600;
  qint64 refreshLifetime = 30LL * 86400;
  bool secureCookies = false;
  // Content check of a finished object before its first link: empty to pass, else the
  // categories it was blocked for. Passes everything unless a deployment plugs one in.
  std::function<QStringList(const StoredObject&)> contentCheck;
  // Per-address and per-IP sign-in code caps per hour.
  int codesPerAddressHour = 5;
  int codesPerIpHour = 20;
  // Wrong sign-in codes a caller may try per address, and in all per hour, before that caller
  // (not the address's owner) is refused; a code dies only after many wrong tries from all
  // callers together.
  int codeTriesPerCaller = 5;
  int wrongCodesPerIpHour = 20;
  int codeTriesInAll = 50;
  // Unfinished uploads (and their parts and frames) are removed after this many seconds.
  qint64 unfinishedLifetime = 86400;
  // Behind a reverse proxy on this machine the caller's address comes from X-Real-IP.
  bool trustProxyHeader = false;
};

// The online service: the REST interface under /v1/ and the web pages (device sign-in, share
// pages, account page), on a MetadataStore, an ObjectStore and a MailSender.
class Service {
 public:
  Service(MetadataStore* store, ObjectStore* objects, MailSender* mail, ServiceConfig config);
  void install(httplib::Server& server);

  // Admin: blocks an object (its links stop working and its owner gets a notice).
  bool blockObject(const QString& objectId, const QString& state, const QStringList& categories);

  // Shared with the web pages.
  MetadataStore* store() const { return m_store; }
  ObjectStore* objects() const { return m_objects; }
  const ServiceConfig& config() const { return m_config; }
  static qint64 now();
  static QString normalizeEmail(const QString& email);
  static bool isValidEmail(const QString& email);
  // The media type of a stored avatar (PNG or JPEG, the two the account page takes).
  static const char* avatarType(const QByteArray& bytes);
  // Sends a sign-in code, with the rate limits; empty on success, else the error word and
  // *retryAfter.
  QString sendCode(const QString& email, const QString& ip, int* retryAfter);
  // Checks a code; empty on success, else the error word.
  QString checkCode(const QString& email, const QString& code, const QString& ip);
  // The user with that address, made on the first sign-in.
  User userFor(const QString& email);
  QJsonObject issueTokens(const QString& userId, const QString& family = QString());
  QString shareUrl(const QString& shareId) const;
  // A live share of a visible object, or nothing.
  bool shareIsLive(const Share& share, StoredObject* object);
  void deleteObjectFully(const StoredObject& object);
  // The address of the caller, for limits.
  QString clientAddress(const httplib::Request& req) const;
  // A share page was viewed; views reach the records in batches (flushViews).
  void countView(const QString& shareId);
  int views(const Share& share);
  // Counts one event under a key unless `limit` were counted in the last `window` seconds;
  // the check and the count are one step.
  bool takeEvent(const QString& key, int window, int limit);
  // A request path as the log shows it: without share ids.
  static QString logPath(const std::string& path);
  // Periodic upkeep from a thread of its own: writes the counted views and removes unfinished
  // uploads past their lifetime.
  void flushViews();
  void removeStaleUploads();

 private:
  void installAuth(httplib::Server& server);
  void installObjects(httplib::Server& server);
  void installFeedback(httplib::Server& server);
  QString authUser(const httplib::Request& req) const;
  qint64 unfinishedSince() const;

  MetadataStore* m_store;
  ObjectStore* m_objects;
  MailSender* m_mail;
  ServiceConfig m_config;
  std::mutex m_viewsMutex;
  QHash<QString, int> m_views;
};

// Installs the HTML pages (device sign-in, share pages, account page).
void installWebPages(Service& service, httplib::Server& server);

}  // namespace dravik::server
