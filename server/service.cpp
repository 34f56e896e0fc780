/*
 * Answers the HTTP API for sign-in, uploads, shares and feedback. The install call sets up checks
 * that run before a body is read, then registers the routes, whose handlers check the caller,
 * change records through the metadata store and stream bodies through the object store. Quotas and
 * request limits are counted and recorded inside one atomically call, so parallel requests cannot
 * each take the last place. An object's body is committed before its record is marked complete,
 * while deletion drops the record before the files. View counts gather in memory under a mutex
 * until flushViews saves them.
 */
#include "server/service.h"

#include "server/crypto.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QUrl>

#include <httplib.h>

#include <cmath>
#include <cstdio>

namespace dravik::server {

namespace {

constexpr qint64 kMaxJsonBody = 64 * 1024;
// Seconds a sign-in code stays valid, also used as the window in which one caller's wrong tries
// are counted. The mail text in sendCode says 10 minutes, so the two must change together.
constexpr int kCodeLifetime = 600;
constexpr int kCodeInterval = 60;
// Frame numbers run from 0 to 15. deleteObjectFully removes files by counting up to this value, so
// lowering it would leave already stored frames with higher numbers on disk.
constexpr int kMaxFrames = 16;
constexpr qint64 kMaxFrameBytes = 2 << 20;
constexpr int kMaxFeedbackFiles = 5;
constexpr qint64 kMaxFeedbackFileBytes = 10 << 20;
// 315,360,000 seconds, the same bound as the 3650 days accepted in expires_in_days, so both ways
// of setting an expiry reach equally far.
constexpr qint64 kTenYears = 3650LL * 86400;
constexpr qint64 kMaxAvatarForm = (2 << 20) + 64 * 1024;
constexpr int kWrongCodeWindow = 3600;

void sendJson(httplib::Response& res, int status, const QJsonObject& body)
{
  res.status = status;
  const QByteArray bytes = QJsonDocument(body).toJson(QJsonDocument::Compact);
  res.set_content(bytes.constData(), size_t(bytes.size()), "application/json");
}

// Sends the error word as JSON. A positive retryAfter goes both into the body and into the
// Retry-After header; zero leaves both out. Returning void lets handlers write "return fail(...)"
// and leave in one statement.
void fail(httplib::Response& res, int status, const char* word, int retryAfter = 0)
{
  QJsonObject body{{QStringLiteral("error"), QLatin1String(word)}};
  if (retryAfter > 0) {
    body.insert(QStringLiteral("retry_after"), retryAfter);
    res.set_header("Retry-After", std::to_string(retryAfter));
  }
  sendJson(res, status, body);
}

// A JSON object body of bounded size; nothing when absent or malformed.
std::optional<QJsonObject> jsonBody(const httplib::Request& req)
{
  if (req.body.size() > size_t(kMaxJsonBody)) return std::nullopt;
  QJsonParseError error;
  const QJsonDocument doc =
      QJsonDocument::fromJson(QByteArray::fromStdString(req.body), &error);
  if (error.error != QJsonParseError::NoError || !doc.isObject()) return std::nullopt;
  return doc.object();
}

// Index 1 is the first group in the route's pattern; index 0 would be the whole path.
QString match(const httplib::Request& req, int index)
{
  return QString::fromStdString(req.matches[index].str());
}

// The public view of a user: the avatar's bytes stay out, and only its presence and version are
// told. The version goes out as a double, the number type of JSON, which is exact up to 2^53.
QJsonObject userJson(const User& u)
{
  return QJsonObject{{QStringLiteral("id"), u.id},
                     {QStringLiteral("email"), u.email},
                     {QStringLiteral("name"), u.name},
                     {QStringLiteral("has_avatar"), !u.avatar.isEmpty()},
                     {QStringLiteral("avatar_version"), double(u.avatarVersion)}};
}

// Trimming serves only the emptiness test, so an accepted name keeps its outer spaces. The length
// counts UTF-16 units, and control characters such as a line break are refused anywhere in the
// name.
bool validName(const QString& name)
{
  if (name.trimmed().isEmpty() || name.size() > 255) return false;
  for (const QChar c : name)
    if (c.category() == QChar::Other_Control) return false;
  return true;
}

// Anything but a JSON string is refused, null included, so a handler that gives null a meaning
// must test for it before calling this. The length of 4 to 64 is in UTF-16 units, so a character
// outside the basic plane counts as two.
bool validPassword(const QJsonValue& value)
{
  if (!value.isString()) return false;
  const int n = int(value.toString().size());
  return n >= 4 && n <= 64;
}

const QStringList kAllowedTypes = {
    QStringLiteral("image/png"),       QStringLiteral("image/jpeg"),
    QStringLiteral("image/gif"),       QStringLiteral("image/webp"),
    QStringLiteral("application/pdf"), QStringLiteral("video/mp4"),
    QStringLiteral("application/octet-stream")};

// Types whose objects need at least one uploaded frame before they can be shared; the share route
// refuses them with frames_required until then.
bool needsFrames(const QString& type)
{
  return type == QLatin1String("image/gif") || type == QLatin1String("video/mp4");
}

// Parts, frames and finished bodies live under different prefixes, so the same object id never
// clashes between them. Uploading and deleteObjectFully both build keys with these helpers; a
// changed format would hide files already stored under the old one.
QString partKey(const QString& objectId, int n)
{
  return QStringLiteral("parts/%1/%2").arg(objectId).arg(n);
}

QString frameKey(const QString& objectId, int n)
{
  return QStringLiteral("frames/%1/%2").arg(objectId).arg(n);
}

QString contentKey(const QString& objectId)
{
  return QStringLiteral("objects/%1").arg(objectId);
}

enum class Received { Ok, SizeMismatch, WriteFailed };

// Streams a request body into a new stored body of exactly `expected` bytes.
Received receiveBody(ObjectStore* objects, const QString& key, qint64 expected,
                     const httplib::ContentReader& reader, QString* etag)
{
  // From here on each early return drops the writer without a commit, so a refused or broken
  // upload leaves nothing new under the key.
  auto writer = objects->create(key);
  if (!writer) return Received::WriteFailed;
  qint64 received = 0;
  bool tooLong = false;
  bool written = true;
  Sha256 hash;
  reader([&](const char* data, size_t length) {
    received += qint64(length);
    // Counted before writing, so a piece that passes the limit is never stored. With 10 bytes
    // expected and two pieces of 6, the first is written, the second brings the count to 12 and
    // stops the reader.
    if (received > expected) {
      tooLong = true;
      return false;
    }
    hash.add(data, length);
    written = writer->write(data, length);
    return written;
  });
  // Tested before the length, because a failed write also stops the reader early and would
  // otherwise look like a body that is too short.
  if (!written) return Received::WriteFailed;
  // A connection that breaks off midway ends here too, since fewer bytes than expected have come
  // in.
  if (tooLong || received != expected) return Received::SizeMismatch;
  if (!writer->commit()) return Received::WriteFailed;
  // Half of the 64 hex digits, which is 128 bits of the hash. The complete route compares this
  // same text with what the client sends back, so stored and returned values must stay cut alike.
  // Callers with no use for it pass null.
  if (etag) *etag = hash.hex().left(32);
  return Received::Ok;
}

// Answers a body that could not be taken: the wrong length is the client's fault, a failed
// write (disk full) the service's, and is logged.
void refuseBody(httplib::Response& res, Received result, const QString& key)
{
  if (result == Received::SizeMismatch) return fail(res, 400, "size_mismatch");
  std::fprintf(stderr, "error: cannot write %s\n", qPrintable(key));
  fail(res, 503, "service_unavailable", 30);
}

// The most a request to this route may carry; checked before any of it is read.
qint64 bodyLimit(const httplib::Request& req, const ServiceConfig& config)
{
  const std::string& path = req.path;
  if (req.method == "PUT" && path.rfind("/v1/objects/", 0) == 0)
    return path.find("/frames/") != std::string::npos
               ? kMaxFrameBytes
               : std::max(config.singleLimit, config.partSize);
  // The last six characters are compared with "/files"; the size test before it keeps the
  // subtraction from wrapping around on a shorter path.
  if (req.method == "POST" && path.rfind("/v1/feedback/", 0) == 0 && path.size() > 6 &&
      path.compare(path.size() - 6, 6, "/files") == 0)
    return kMaxFeedbackFileBytes;
  if (req.method == "POST" && path == "/account/avatar") return kMaxAvatarForm;
  return kMaxJsonBody;
}

}  // namespace

// The store and object pointers are used without a null test and must outlive the service and the
// server its handlers are installed on. The mail sender may be null; sendCode then reports
// mail_failed.
Service::Service(MetadataStore* store, ObjectStore* objects, MailSender* mail,
                 ServiceConfig config)
    : m_store(store), m_objects(objects), m_mail(mail), m_config(std::move(config))
{
}

// Whole seconds since the epoch. Stored expiry times and event windows are all compared with this
// clock, so they must be in the same unit.
qint64 Service::now()
{
  return QDateTime::currentSecsSinceEpoch();
}

// Codes, limits and users are all looked up by the address as text, so every address from a
// request passes through here first. Without it, two spellings differing only in case would be two
// accounts.
QString Service::normalizeEmail(const QString& email)
{
  return email.trimmed().toLower();
}

// Only the three bytes that open a JPEG are tested; everything else is announced as PNG, so
// storing a third image format would need a case here.
const char* Service::avatarType(const QByteArray& bytes)
{
  return bytes.startsWith("\xFF\xD8\xFF") ? "image/jpeg" : "image/png";
}

// Asks for one @, something before it, and a domain with a dot that has text on both sides.
// Spaces, brackets, commas, colons, semicolons and quotes are refused everywhere, which also bars
// line breaks and lists of several recipients.
bool Service::isValidEmail(const QString& email)
{
  static const QRegularExpression pattern(
      QStringLiteral(R"(^[^\s@<>()\[\],;:"]+@[^\s@<>()\[\],;:"]+\.[^\s@<>()\[\],;:"]+$)"));
  return email.size() <= 254 && pattern.match(email).hasMatch();
}

QString Service::logPath(const std::string& path)
{
  // Share ids are bearer links: whoever reads the log must not be able to open them.
  static const QRegularExpression share(QStringLiteral("^(/s/|/v1/shares/)[^/]+"));
  return QString::fromStdString(path).replace(share, QStringLiteral("\\1*"));
}

// The header is believed only when the setting allows it and the connection comes from this
// machine, where the proxy runs; otherwise any client could choose the address its limits are
// counted under. Cutting it to 64 characters bounds the event keys built from it.
QString Service::clientAddress(const httplib::Request& req) const
{
  if (m_config.trustProxyHeader && req.has_header("X-Real-IP") &&
      (req.remote_addr == "127.0.0.1" || req.remote_addr == "::1"))
    return QString::fromStdString(req.get_header_value("X-Real-IP")).left(64);
  return QString::fromStdString(req.remote_addr);
}

// Only the map in memory changes, so viewing a share costs no write to the store. Counts not yet
// flushed are lost if the process stops.
void Service::countView(const QString& shareId)
{
  std::lock_guard<std::mutex> lock(m_viewsMutex);
  ++m_views[shareId];
}

// Adds the saved count in the record to the views still waiting in memory: 40 saved and 3 waiting
// give 43. value() yields 0 for a share with nothing waiting and, unlike the index operator, adds
// no entry.
int Service::views(const Share& share)
{
  std::lock_guard<std::mutex> lock(m_viewsMutex);
  return share.views + m_views.value(share.id);
}

void Service::flushViews()
{
  QHash<QString, int> pending;
  {
    std::lock_guard<std::mutex> lock(m_viewsMutex);
    // The swap takes the whole batch and leaves an empty map, so the lock is not held while the
    // store writes and new views can be counted meanwhile.
    pending.swap(m_views);
  }
  if (pending.isEmpty()) return;
  try {
    m_store->addViews(pending);
  } catch (const StorageError& e) {
    std::fprintf(stderr, "error: cannot save view counts: %s\n", e.what());
    std::lock_guard<std::mutex> lock(m_viewsMutex);
    // Added rather than assigned, since new views of the same share may have been counted during
    // the failed save. The next flush then carries both.
    for (auto it = pending.begin(); it != pending.end(); ++it) m_views[it.key()] += it.value();
  }
}

// Takes at most 100 uploads per call, so a long backlog is worked off over several calls. A
// storage error ends this round and is logged instead of reaching the caller; what remains is
// found again next time.
void Service::removeStaleUploads()
{
  try {
    for (const StoredObject& o :
         m_store->unfinishedBefore(now() - m_config.unfinishedLifetime, 100))
      deleteObjectFully(o);
  } catch (const StorageError& e) {
    std::fprintf(stderr, "error: cannot remove unfinished uploads: %s\n", e.what());
  }
}

QString Service::shareUrl(const QString& shareId) const
{
  return m_config.publicUrl + QStringLiteral("/s/") + shareId;
}

// The start of the period in which an unfinished upload is still awaited. The quota checks pass it
// to the store, and removeStaleUploads uses the same age, so both go by one lifetime.
qint64 Service::unfinishedSince() const
{
  return now() - m_config.unfinishedLifetime;
}

// Records an event under the key unless the last window seconds already hold limit of them, and
// tells whether it did. With a limit of 30 the 31st call is refused. A refused call is not
// recorded, so repeated tries do not lengthen the wait.
bool Service::takeEvent(const QString& key, int window, int limit)
{
  bool taken = false;
  // Counting and adding belong together: apart, two requests could both see 29 of 30 and both be
  // let in.
  m_store->atomically([&] {
    const qint64 t = now();
    taken = m_store->countEvents(key, t - window) < limit;
    if (taken) m_store->addEvent(key, t);
  });
  return taken;
}

// Gives the user id behind the bearer token, or an empty string when the header is absent or has
// another scheme. Handlers that need a user must test for empty and answer 401. The store is asked
// by the token's hash, as issueTokens saved it.
QString Service::authUser(const httplib::Request& req) const
{
  const std::string header = req.get_header_value("Authorization");
  if (header.rfind("Bearer ", 0) != 0) return QString();
  const QByteArray token = QByteArray::fromStdString(header.substr(7));
  return m_store->accessUser(tokenHash(token), now());
}

// Mails a new six-digit code, returning an empty string on success or else the error word.
// retryAfter is written only for rate_limited. Limits are checked per address and per client, so
// neither flooding one mailbox nor trying many mailboxes from one place gets far.
QString Service::sendCode(const QString& email, const QString& ip, int* retryAfter)
{
  const qint64 t = now();
  const QString addressKey = QStringLiteral("code:") + email;
  const QString ipKey = QStringLiteral("code-ip:") + ip;
  bool limited = false;
  m_store->atomically([&] {
    const qint64 last = m_store->lastEvent(addressKey);
    // The wait is what is left of the 60 seconds: a last request 45 seconds ago gives 15. No
    // earlier event leaves last at 0 or below and skips this case.
    if (last > 0 && t - last < kCodeInterval) {
      *retryAfter = int(kCodeInterval - (t - last));
      limited = true;
    } else if (m_store->countEvents(addressKey, t - 3600) >= m_config.codesPerAddressHour ||
               m_store->countEvents(ipKey, t - 3600) >= m_config.codesPerIpHour) {
      *retryAfter = 3600;
      limited = true;
    } else {
      // Both events are added only when the request is let through, and before the mail goes out,
      // so a mail that fails still counts toward the limits.
      m_store->addEvent(addressKey, t);
      m_store->addEvent(ipKey, t);
    }
  });
  if (limited) return QStringLiteral("rate_limited");
  const QString code = randomDigits(6);
  // Only a keyed hash of the code is stored, so the code itself is found nowhere but in the mail.
  // checkCode must hash with the same key and encoding.
  m_store->putCode(email, LoginCode{keyedHash(m_config.codeKey, code.toLatin1()),
                                    t + kCodeLifetime, 0});
  const QString text = QStringLiteral(
                           "Your Dravik sign-in code is %1.\n"
                           "It is valid for 10 minutes. If you did not ask for it, ignore this "
                           "mail.")
                           .arg(code);
  // The code is stored before the mail leaves, so it already works when the mail arrives. If
  // sending fails it is deleted again, as nobody has received it.
  if (!m_mail || !m_mail->send(email, QStringLiteral("Dravik sign-in code"), text)) {
    m_store->deleteCode(email);
    return QStringLiteral("mail_failed");
  }
  return QString();
}

// Returns an empty string when the code is right, otherwise the error word that the verify route
// sends on.
QString Service::checkCode(const QString& email, const QString& code, const QString& ip)
{
  const qint64 t = now();
  const QString hash = keyedHash(m_config.codeKey, code.toLatin1());
  QString result;
  // Reading the counts, comparing and counting a wrong try happen in one atomically call, so
  // parallel guesses cannot all be weighed against the same old count. A return in here leaves
  // only the lambda, with result as the answer.
  m_store->atomically([&] {
    const std::optional<LoginCode> stored = m_store->code(email);
    // A missing code and an expired one give the same answer as a wrong one, and no try is counted
    // since there is nothing to guess.
    if (!stored || stored->expiresAt <= t) {
      result = QStringLiteral("invalid_code");
      return;
    }
    // Wrong tries lock the caller who made them, for this code and for an hour in all; a
    // stranger guessing cannot use up the owner's code. The code itself only dies after many
    // wrong tries from all callers together, which keeps guessing it hopeless.
    const QString callerKey =
        QStringLiteral("verify:%1:%2:%3").arg(email).arg(stored->expiresAt).arg(ip);
    // The caller's key holds the code's expiry time, so a new code starts that count afresh. This
    // key does not, so wrong tries add up across codes and addresses.
    const QString ipKey = QStringLiteral("verify-ip:") + ip;
    const int callerTries = m_store->countEvents(callerKey, t - kCodeLifetime);
    // Tested before the comparison, so a locked caller gets this answer even for the right code
    // and learns nothing from further tries.
    if (callerTries >= m_config.codeTriesPerCaller ||
        m_store->countEvents(ipKey, t - kWrongCodeWindow) >= m_config.wrongCodesPerIpHour) {
      result = QStringLiteral("too_many_attempts");
      return;
    }
    if (sameBytes(hash.toLatin1(), stored->hash.toLatin1())) {
      // Deleted at the moment of success, which makes a code good for a single sign-in.
      m_store->deleteCode(email);
      return;
    }
    m_store->addEvent(callerKey, t);
    m_store->addEvent(ipKey, t);
    m_store->addCodeTry(email);
    if (stored->tries + 1 >= m_config.codeTriesInAll) m_store->deleteCode(email);
    // The counts were read before this try, hence the + 1: with 5 tries per caller, the fifth
    // wrong one finds 4 and already answers too_many_attempts, so the client knows that another
    // try is useless.
    result = callerTries + 1 >= m_config.codeTriesPerCaller ||
                     stored->tries + 1 >= m_config.codeTriesInAll
                 ? QStringLiteral("too_many_attempts")
                 : QStringLiteral("invalid_code");
  });
  return result;
}

// Finds the account for a normalized address or creates it, so the first sign-in is also the
// registration. The part before the @ becomes the initial name.
User Service::userFor(const QString& email)
{
  if (std::optional<User> existing = m_store->userByEmail(email)) return *existing;
  User user;
  user.id = randomId(12);
  user.email = email;
  user.name = email.section(QLatin1Char('@'), 0, 0);
  user.createdAt = now();
  m_store->createUser(user);
  // Read back so that the caller gets the record as the store holds it. The result is dereferenced
  // untested, so createUser must either have left a record for this address or thrown.
  return *m_store->userByEmail(email);
}

// Makes an access and a refresh token for the user. An empty family starts a new session; a
// refresh passes the old family on, so that the tokens descending from one sign-in can be ended
// together.
QJsonObject Service::issueTokens(const QString& userId, const QString& family)
{
  const QByteArray access = randomId(32).toLatin1();
  const QByteArray refresh = randomId(32).toLatin1();
  const qint64 t = now();
  const QString tokenFamily = family.isEmpty() ? randomId(12) : family;
  // The store receives only hashes; the tokens themselves exist just in this reply and cannot be
  // shown again.
  m_store->putAccessToken(tokenHash(access), userId, t + m_config.accessLifetime, tokenFamily);
  m_store->putRefreshToken(
      tokenHash(refresh),
      RefreshToken{userId, tokenFamily, false, false, t + m_config.refreshLifetime});
  QJsonObject body{{QStringLiteral("access_token"), QString::fromLatin1(access)},
                   {QStringLiteral("refresh_token"), QString::fromLatin1(refresh)},
                   {QStringLiteral("expires_in"), m_config.accessLifetime}};
  // The user is left out of the reply when the record is not found, so the field may be missing.
  if (std::optional<User> u = m_store->user(userId))
    body.insert(QStringLiteral("user"), userJson(*u));
  return body;
}

// Tells whether a share may be opened: not disabled, not expired, and its object present, complete
// and not blocked. An expiry of 0 means no end, and one equal to the current second counts as
// past. The object is handed out only on success and may be null when not wanted.
bool Service::shareIsLive(const Share& share, StoredObject* object)
{
  if (share.disabled || (share.expiresAt > 0 && share.expiresAt <= now())) return false;
  std::optional<StoredObject> o = m_store->object(share.objectId);
  if (!o || !o->complete || !o->blockState.isEmpty()) return false;
  if (object) *object = *o;
  return true;
}

void Service::deleteObjectFully(const StoredObject& object)
{
  // The record goes first: a stop in between leaves files nobody lists, never a listed object
  // without its file.
  const auto parts = m_store->parts(object.id);
  // The part list was read just before, because once the record is gone there is nothing left to
  // look the part numbers up by.
  m_store->deleteObject(object.id);
  // Called between the record and the files, so that the record's deletion is settled before the
  // first file disappears.
  m_store->checkpoint();
  m_objects->remove(contentKey(object.id));
  for (const auto& part : parts) m_objects->remove(partKey(object.id, part.first));
  // All possible frame keys are tried without asking which exist; removing a key that has no file
  // does nothing.
  for (int i = 0; i < kMaxFrames; ++i) m_objects->remove(frameKey(object.id, i));
}

// Marks the object, turns off its shares and leaves its owner a notice; false when there is no
// such object. shareIsLive refuses a blocked object by itself, but the disabled flag stays on the
// shares even if the block were lifted.
bool Service::blockObject(const QString& objectId, const QString& state,
                          const QStringList& categories)
{
  std::optional<StoredObject> o = m_store->object(objectId);
  if (!o) return false;
  m_store->blockObject(objectId, state, categories, now());
  for (Share share : m_store->shares(objectId)) {
    share.disabled = true;
    m_store->updateShare(share);
  }
  // The name is copied into the notice, so the owner can still tell which file was meant without
  // the object.
  m_store->addNotice(o->userId, Notice{objectId, o->name, categories, now()});
  return true;
}

void Service::install(httplib::Server& server)
{
  // An outer bound for the library itself, 1 MiB above the largest upload. The tighter limit of
  // each route is applied by bodyLimit in the handler below.
  server.set_payload_max_length(size_t(std::max(m_config.singleLimit, m_config.partSize)) +
                                (1 << 20));
  // Runs before routing. Handled ends the request with the answer already set, while Unhandled
  // lets it go on to its route.
  server.set_pre_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
    // Refused before any of the body is read; the connection closes so that the unread body
    // is never taken for the next request.
    auto refuse = [&](int status, const char* word) {
      res.set_header("Connection", "close");
      // API clients expect a JSON error word, while other paths are opened in browsers and get
      // plain text.
      if (req.path.rfind("/v1/", 0) == 0) {
        fail(res, status, word);
      } else {
        res.status = status;
        res.set_content("Request refused", "text/plain; charset=utf-8");
      }
      return httplib::Server::HandlerResponse::Handled;
    };
    // Two lengths, or a length beside a transfer coding, may be read one way here and another
    // way by a proxy in front: such a request is refused, never guessed at.
    const size_t lengths = req.get_header_value_count("Content-Length");
    const bool coded = req.has_header("Transfer-Encoding");
    if (lengths > 1 || (lengths == 1 && coded)) return refuse(400, "bad_request");
    // Every route reads a body of known length; an open-ended one would be read into memory.
    if (coded) return refuse(411, "length_required");
    if (lengths == 1) {
      bool number = false;
      const qint64 length =
          QByteArray::fromStdString(req.get_header_value("Content-Length")).toLongLong(&number);
      if (!number || length < 0) return refuse(400, "bad_request");
      // The error word follows the route: a 3 MiB frame passes its 2 MiB limit and is
      // file_too_large, while 100 KiB sent to a JSON route is request_too_large.
      if (length > bodyLimit(req, m_config))
        return refuse(413,
                      req.path.rfind("/v1/", 0) == 0 && bodyLimit(req, m_config) > kMaxJsonBody
                          ? "file_too_large"
                          : "request_too_large");
    }
    // The library would build the answer to several ranges in memory, one copy of the body per
    // range; several ranges get the whole body instead, as if none had been asked for.
    if (req.ranges.size() > 1) const_cast<httplib::Request&>(req).ranges.clear();
    return httplib::Server::HandlerResponse::Unhandled;
  });
  server.set_exception_handler(
      [](const httplib::Request& req, httplib::Response& res, std::exception_ptr error) {
        // Used when something is thrown that does not derive from std::exception and so brings no
        // text.
        std::string what = "unknown failure";
        try {
          std::rethrow_exception(error);
        } catch (const std::exception& e) {
          what = e.what();
        } catch (...) {
        }
        std::fprintf(stderr, "error: %s %s: %s\n", req.method.c_str(),
                     qPrintable(logPath(req.path)), what.c_str());
        // The handler may have set headers for an answer that never came, so they are dropped
        // first. The connection closes because part of the request body may still be unread.
        res.headers.clear();
        res.set_header("Connection", "close");
        if (req.path.rfind("/v1/", 0) == 0) return fail(res, 503, "service_unavailable", 30);
        res.status = 503;
        res.set_header("Retry-After", "30");
        res.set_content("The service cannot save anything right now. Try again in a minute.",
                        "text/plain; charset=utf-8");
      });
  server.set_error_handler([](const httplib::Request& req, httplib::Response& res) {
    // A body here would be cut to a requested byte range by the library.
    if (!res.body.empty() || !req.ranges.empty()) return;
    if (req.path.rfind("/v1/", 0) == 0) {
      fail(res, res.status, res.status == 404 ? "not_found" : "bad_request");
    } else {
      res.set_content("Not found", "text/plain; charset=utf-8");
    }
  });
  // These register handlers that capture this service, so the server must not handle requests
  // after the service is destroyed.
  installAuth(server);
  installObjects(server);
  installFeedback(server);
  installWebPages(*this, server);
}

void Service::installAuth(httplib::Server& server)
{
  server.Post("/v1/auth/request-code", [this](const httplib::Request& req,
                                              httplib::Response& res) {
    const auto body = jsonBody(req);
    // A missing or malformed body gives an empty address, which the next test refuses, so it needs
    // no answer of its own.
    const QString email = normalizeEmail(body ? body->value("email").toString() : QString());
    if (!isValidEmail(email)) return fail(res, 400, "invalid_email");
    int retryAfter = 0;
    const QString error = sendCode(email, clientAddress(req), &retryAfter);
    if (error == QLatin1String("rate_limited")) return fail(res, 429, "rate_limited", retryAfter);
    if (!error.isEmpty()) return fail(res, 502, "mail_failed");
    // The client is told the same interval that sendCode enforces, so it knows when asking again
    // can succeed.
    sendJson(res, 200, {{"sent", true}, {"retry_after", kCodeInterval}});
  });

  server.Post("/v1/auth/verify", [this](const httplib::Request& req, httplib::Response& res) {
    const auto body = jsonBody(req);
    if (!body) return fail(res, 400, "invalid_request");
    const QString email = normalizeEmail(body->value("email").toString());
    if (!isValidEmail(email)) return fail(res, 400, "invalid_email");
    const QString error =
        checkCode(email, body->value("code").toString().trimmed(), clientAddress(req));
    // Too many tries is 429 and every other failure 400; the word from checkCode goes to the
    // client unchanged.
    if (!error.isEmpty()) return fail(res, error == QLatin1String("too_many_attempts") ? 429 : 400,
                                      error.toLatin1().constData());
    sendJson(res, 200, issueTokens(userFor(email).id));
  });

  // Trades a refresh token for a new pair in the same family. Each token works once: the exchange
  // marks it used, and its successor must be used next time.
  server.Post("/v1/auth/refresh", [this](const httplib::Request& req, httplib::Response& res) {
    const auto body = jsonBody(req);
    const QByteArray token = body ? body->value("refresh_token").toString().toLatin1() : "";
    const QString hash = tokenHash(token);
    const std::optional<RefreshToken> stored = m_store->refreshToken(hash);
    if (token.isEmpty() || !stored || stored->revoked) return fail(res, 401, "invalid_token");
    // The second test covers two requests with the same token at once: both may read it as unused,
    // but useRefreshToken succeeds for one, and the other is treated as reuse.
    if (stored->used || !m_store->useRefreshToken(hash)) {
      // A used token coming back means it was copied: end every session of the family.
      m_store->revokeFamily(stored->family);
      return fail(res, 401, "token_reused");
    }
    if (stored->expiresAt <= now()) return fail(res, 401, "expired");
    // The account may have been deleted since the token was issued; no tokens are made for a user
    // who is gone.
    if (!m_store->user(stored->userId)) return fail(res, 401, "invalid_token");
    sendJson(res, 200, issueTokens(stored->userId, stored->family));
  });

  server.Post("/v1/auth/logout", [this](const httplib::Request& req, httplib::Response& res) {
    const auto body = jsonBody(req);
    const QByteArray token = body ? body->value("refresh_token").toString().toLatin1() : "";
    // Ends the whole family, not just the token sent. An unknown token also gets 200, since the
    // session is over either way and a repeated logout is no error.
    if (const auto stored = m_store->refreshToken(tokenHash(token)))
      m_store->revokeFamily(stored->family);
    sendJson(res, 200, {});
  });

  server.Get("/v1/me", [this](const httplib::Request& req, httplib::Response& res) {
    const QString userId = authUser(req);
    // An empty id is never looked up. A valid token whose user no longer exists is answered like
    // no token at all.
    const std::optional<User> u = userId.isEmpty() ? std::nullopt : m_store->user(userId);
    if (!u) return fail(res, 401, "unauthorized");
    sendJson(res, 200, {{"user", userJson(*u)}});
  });

  server.Delete("/v1/me", [this](const httplib::Request& req, httplib::Response& res) {
    const QString userId = authUser(req);
    if (userId.isEmpty()) return fail(res, 401, "unauthorized");
    // The count is set so high that it acts as no limit. Objects go one by one before the user,
    // because their files can only be found through their records.
    for (const StoredObject& o : m_store->objects(userId, 1 << 30)) deleteObjectFully(o);
    m_store->deleteUser(userId);
    sendJson(res, 200, {});
  });

  server.Get("/v1/me/avatar", [this](const httplib::Request& req, httplib::Response& res) {
    const QString userId = authUser(req);
    const std::optional<User> u = userId.isEmpty() ? std::nullopt : m_store->user(userId);
    if (!u) return fail(res, 401, "unauthorized");
    if (u->avatar.isEmpty()) return fail(res, 404, "not_found");
    res.set_content(u->avatar.constData(), size_t(u->avatar.size()), avatarType(u->avatar));
  });

  // Starts the sign-in of a device that has no code entry of its own. The device keeps the long
  // device code and polls with it, while the user confirms the short user code at the given
  // address.
  server.Post("/v1/auth/device/start", [this](const httplib::Request& req,
                                              httplib::Response& res) {
    const auto body = jsonBody(req);
    if (!body) return fail(res, 400, "invalid_request");
    const QString ipKey = QStringLiteral("device-ip:") + clientAddress(req);
    if (!takeEvent(ipKey, 3600, 30)) return fail(res, 429, "rate_limited", 600);
    const QByteArray deviceCode = randomId(32).toLatin1();
    DeviceLogin login;
    // Only the hash of the device code is stored; the reply below is the one place where it
    // appears in full.
    login.deviceHash = tokenHash(deviceCode);
    login.userCode = randomUserCode();
    login.status = QStringLiteral("pending");
    // Both texts come from an unknown client, so they are cut to a fixed length before they are
    // stored.
    login.deviceName = body->value("device_name").toString().left(100);
    login.platform = body->value("platform").toString().left(40);
    login.expiresAt = now() + 600;
    m_store->putDevice(login);
    const QString url = m_config.publicUrl + QStringLiteral("/device?user_code=") +
                        QString::fromLatin1(QUrl::toPercentEncoding(login.userCode));
    sendJson(res, 200,
             {{"device_code", QString::fromLatin1(deviceCode)},
              {"user_code", login.userCode},
              {"verification_url", url},
              {"interval", m_config.deviceInterval},
              {"expires_in", 600}});
  });

  // Polled by the device until the login is decided. Expired, denied and approved logins are
  // deleted as they are answered, so each of these outcomes is told once and a later poll gets
  // invalid_request.
  server.Post("/v1/auth/device/token", [this](const httplib::Request& req,
                                              httplib::Response& res) {
    const auto body = jsonBody(req);
    const QString code = body ? body->value("device_code").toString() : QString();
    const QString hash = tokenHash(code.toLatin1());
    const std::optional<DeviceLogin> login = m_store->deviceByHash(hash);
    if (code.isEmpty() || !login) return fail(res, 400, "invalid_request");
    if (login->expiresAt <= now()) {
      m_store->deleteDevice(hash);
      return fail(res, 400, "expired_token");
    }
    if (login->status == QLatin1String("denied")) {
      m_store->deleteDevice(hash);
      return fail(res, 400, "access_denied");
    }
    // Every state other than denied and approved is reported as pending, with status 200 because
    // waiting is the normal case.
    if (login->status != QLatin1String("approved")) return sendJson(res, 200, {{"status", "pending"}});
    // Deleted before the tokens are made, so a failure in between costs the user a new start
    // instead of leaving an approved code that still works.
    m_store->deleteDevice(hash);
    sendJson(res, 200, issueTokens(login->userId));
  });
}

void Service::installObjects(httplib::Server& server)
{
  // Every id below is checked against its owner: someone else's object reads as missing.
  auto owned = [this](const httplib::Request& req, httplib::Response& res, const QString& id,
                      StoredObject* out) {
    const QString userId = authUser(req);
    if (userId.isEmpty()) {
      fail(res, 401, "unauthorized");
      return false;
    }
    const std::optional<StoredObject> o = m_store->object(id);
    if (!o || o->userId != userId) {
      fail(res, 404, "not_found");
      return false;
    }
    *out = *o;
    return true;
  };

  // Creates only the record; the bytes follow through the content or parts routes, depending on
  // the mode in the reply. The size given here is binding, since later uploads must match it
  // exactly.
  server.Post("/v1/objects", [this](const httplib::Request& req, httplib::Response& res) {
    const QString userId = authUser(req);
    if (userId.isEmpty()) return fail(res, 401, "unauthorized");
    const auto body = jsonBody(req);
    if (!body) return fail(res, 400, "invalid_request");
    const QString name = body->value("name").toString();
    const QString type = body->value("content_type").toString();
    const QJsonValue sizeField = body->value("size");
    // A missing or non-numeric size becomes -1 and fails the next size test. Fractions such as
    // 10.5 fail too, as they differ from their floor.
    const double sizeValue = sizeField.toDouble(-1);
    if (!validName(name)) return fail(res, 400, "invalid_name");
    if (!kAllowedTypes.contains(type)) return fail(res, 400, "unsupported_type");
    if (!sizeField.isDouble() || !(sizeValue >= 1) || sizeValue != std::floor(sizeValue))
      return fail(res, 400, "invalid_size");
    // Compared while still a double: a huge value does not survive the conversion.
    if (sizeValue > double(m_config.maxFileSize)) return fail(res, 413, "file_too_large");
    const qint64 size = qint64(sizeValue);
    StoredObject o;
    o.id = randomId(12);
    o.userId = userId;
    o.name = name;
    o.contentType = type;
    o.size = size;
    // A size equal to singleLimit still goes up in one request; one byte more makes it multipart.
    o.mode = size > m_config.singleLimit ? QStringLiteral("multipart") : QStringLiteral("single");
    o.partSize = m_config.partSize;
    o.createdAt = now();
    bool over = false;
    // The full size is counted when the object is created, not when bytes arrive, so several
    // uploads started together cannot pass the quota. With a quota of 100 and 90 in use, 10 more
    // fit and 11 do not.
    m_store->atomically([&] {
      over = m_store->usage(userId, unfinishedSince()) + size > m_config.quota;
      if (!over) m_store->createObject(o);
    });
    if (over) return fail(res, 413, "quota_exceeded");
    QJsonObject reply{{"id", o.id}, {"mode", o.mode}};
    if (o.mode == QLatin1String("multipart")) reply.insert("part_size", double(o.partSize));
    sendJson(res, 201, reply);
  });

  server.Put(R"(/v1/objects/([A-Za-z0-9_-]+)/content)",
             [this, owned](const httplib::Request& req, httplib::Response& res,
                           const httplib::ContentReader& reader) {
               StoredObject o;
               // Set before the first check, because a refusal leaves the body unread and the
               // connection must not be used again. It is taken back at the end, when the whole
               // body has been read.
               res.set_header("Connection", "close");
               if (!owned(req, res, match(req, 1), &o)) return;
               // A complete object is never written again, so what a share points to cannot change
               // after it was checked.
               if (o.complete || o.mode != QLatin1String("single"))
                 return fail(res, 409, "invalid_state");
               QString etag;
               const Received got =
                   receiveBody(m_objects, contentKey(o.id), o.size, reader, &etag);
               if (got != Received::Ok) return refuseBody(res, got, contentKey(o.id));
               // Comes after receiveBody has committed, so a complete record always has its body.
               // A stop between the two leaves the upload unfinished, and the client can send it
               // again.
               m_store->setObjectComplete(o.id);
               res.headers.erase("Connection");
               sendJson(res, 200, {{"id", o.id}, {"etag", etag}});
             });

  server.Put(R"(/v1/objects/([A-Za-z0-9_-]+)/parts/(\d{1,6}))",
             [this, owned](const httplib::Request& req, httplib::Response& res,
                           const httplib::ContentReader& reader) {
               StoredObject o;
               res.set_header("Connection", "close");
               if (!owned(req, res, match(req, 1), &o)) return;
               if (o.complete || o.mode != QLatin1String("multipart"))
                 return fail(res, 409, "invalid_state");
               const int n = match(req, 2).toInt();
               // Division rounded up: 25 bytes in parts of 10 give 3. The complete route computes
               // the same number and must agree with this.
               const qint64 count = (o.size + o.partSize - 1) / o.partSize;
               if (n < 1 || n > count) return fail(res, 400, "invalid_part");
               // Every part has the full part size except the last, which holds the rest: for 25
               // bytes in parts of 10, part 3 must be 5 bytes long.
               const qint64 expected = std::min(o.partSize, o.size - (n - 1) * o.partSize);
               QString etag;
               const Received got =
                   receiveBody(m_objects, partKey(o.id, n), expected, reader, &etag);
               if (got != Received::Ok) return refuseBody(res, got, partKey(o.id, n));
               // Recorded once the part is stored. The same part may be sent again while the
               // object is unfinished, and the client must then use the newer etag.
               m_store->putPart(o.id, n, etag, expected);
               res.headers.erase("Connection");
               sendJson(res, 200, {{"etag", etag}, {"part_number", n}});
             });

  // Joins the parts into the final body. The client lists every part with its etag, which shows
  // that both sides mean the same bytes.
  server.Post(R"(/v1/objects/([A-Za-z0-9_-]+)/complete)", [this, owned](
                                                               const httplib::Request& req,
                                                               httplib::Response& res) {
    StoredObject o;
    if (!owned(req, res, match(req, 1), &o)) return;
    if (o.complete || o.mode != QLatin1String("multipart")) return fail(res, 409, "invalid_state");
    const auto body = jsonBody(req);
    const QJsonArray list = body ? body->value("parts").toArray() : QJsonArray();
    const auto stored = m_store->parts(o.id);
    const qint64 count = (o.size + o.partSize - 1) / o.partSize;
    // Both lengths are tested before the loop, which then indexes the stored list without a test
    // of its own.
    if (list.size() != count || stored.size() != count) return fail(res, 400, "invalid_parts");
    QStringList keys;
    for (int i = 0; i < count; ++i) {
      const QJsonObject p = list.at(i).toObject();
      // Both lists must be in order from 1 without gaps. An entry that is not an object reads as
      // part number 0 and fails here.
      if (p.value("part_number").toInt() != i + 1 || stored[i].first != i + 1 ||
          p.value("etag").toString() != stored[i].second)
        return fail(res, 400, "invalid_parts");
      keys << partKey(o.id, i + 1);
    }
    // Parts are removed only after the joined body is committed and has the promised size, so
    // after a failure they are still there for another try.
    if (!m_objects->concatenate(keys, contentKey(o.id)) ||
        m_objects->size(contentKey(o.id)) != o.size)
      return fail(res, 500, "storage_failed");
    for (const QString& key : keys) m_objects->remove(key);
    m_store->setObjectComplete(o.id);
    sendJson(res, 200, {{"id", o.id}, {"size", double(o.size)}});
  });

  server.Put(R"(/v1/objects/([A-Za-z0-9_-]+)/frames/(\d{1,3}))",
             [this, owned](const httplib::Request& req, httplib::Response& res,
                           const httplib::ContentReader& reader) {
               StoredObject o;
               res.set_header("Connection", "close");
               if (!owned(req, res, match(req, 1), &o)) return;
               const int n = match(req, 2).toInt();
               const qint64 length =
                   QByteArray::fromStdString(req.get_header_value("Content-Length")).toLongLong();
               // The pattern lets through 0 to 999, so only the upper end needs a test; a frame
               // beyond the last number would also escape deletion.
               if (n >= kMaxFrames) return fail(res, 400, "invalid_frame");
               // A missing or unreadable length converts to 0 and is stopped here, so the lines
               // below can rely on a real length.
               if (length < 4 || length > kMaxFrameBytes) return fail(res, 413, "file_too_large");
               // Frames count toward the quota; the frame is counted before it is written so
               // that uploads side by side cannot pass it together.
               bool over = false;
               m_store->atomically([&] {
                 over = m_store->usage(o.userId, unfinishedSince()) + length > m_config.quota;
                 if (!over) m_store->putFrame(o.id, n, length);
               });
               if (over) return fail(res, 413, "quota_exceeded");
               const Received got =
                   receiveBody(m_objects, frameKey(o.id, n), length, reader, nullptr);
               if (got != Received::Ok) {
                 // Takes back what was counted above; otherwise a failed upload would go on using
                 // the owner's quota and the share route would count a frame that has no file.
                 m_store->removeFrame(o.id, n);
                 m_objects->remove(frameKey(o.id, n));
                 return refuseBody(res, got, frameKey(o.id, n));
               }
               QByteArray head;
               m_objects->read(frameKey(o.id, n), 0, 3, [&](const char* d, size_t l) {
                 head.append(d, qsizetype(l));
                 return true;
               });
               // Frames must be JPEG, judged by the first three stored bytes and not by what the
               // client says. A file of another kind is removed together with its record.
               if (head != QByteArray("\xFF\xD8\xFF", 3)) {
                 m_store->removeFrame(o.id, n);
                 m_objects->remove(frameKey(o.id, n));
                 return fail(res, 400, "unsupported_type");
               }
               res.headers.erase("Connection");
               sendJson(res, 200, {{"index", n}});
             });

  // Makes a link to a finished object. The checks run from the object's state to the request's
  // fields, and the share is saved last, so a refusal leaves no half-made share.
  server.Post(R"(/v1/objects/([A-Za-z0-9_-]+)/share)", [this, owned](const httplib::Request& req,
                                                                     httplib::Response& res) {
    StoredObject o;
    if (!owned(req, res, match(req, 1), &o)) return;
    if (!o.complete) return fail(res, 409, "invalid_state");
    if (!o.blockState.isEmpty()) return fail(res, 403, "content_blocked");
    const auto body = jsonBody(req);
    if (!body) return fail(res, 400, "invalid_request");
    // Without frames, a GIF or video would reach the content check with no still pictures stored
    // for it.
    if (needsFrames(o.contentType) && m_store->frameCount(o.id) == 0)
      return fail(res, 400, "frames_required");
    if (m_config.contentCheck) {
      // The check runs anew for each share. An empty list means nothing was found; otherwise the
      // object is blocked at once, which also turns off the shares it already has.
      const QStringList categories = m_config.contentCheck(o);
      if (!categories.isEmpty()) {
        blockObject(o.id, QStringLiteral("removed"), categories);
        return fail(res, 403, "content_blocked");
      }
    }
    Share share;
    const QJsonValue days = body->value("expires_in_days");
    // A missing or null value leaves the share without an end. Other types and fractions become -1
    // and are refused as out of range.
    if (!days.isNull() && !days.isUndefined()) {
      const int d = days.toInt(-1);
      if (d < 1 || d > 3650) return fail(res, 400, "invalid_expiry");
      share.expiresAt = now() + qint64(d) * 86400;
    }
    if (body->contains("password")) {
      if (!validPassword(body->value("password"))) return fail(res, 400, "invalid_password");
      // Taken before the hash is computed. When no slot is free the client is asked to come back
      // in 5 seconds, so hashing work cannot pile up without bound.
      const PasswordSlot slot;
      if (!slot) return fail(res, 503, "busy", 5);
      share.passwordHash = passwordHash(body->value("password").toString());
    }
    share.id = randomId(12);
    share.objectId = o.id;
    share.userId = o.userId;
    share.createdAt = now();
    m_store->createShare(share);
    sendJson(res, 201,
             {{"id", share.id},
              {"url", shareUrl(share.id)},
              {"expires_at", share.expiresAt > 0 ? QJsonValue(double(share.expiresAt))
                                                 : QJsonValue(QJsonValue::Null)},
              {"has_password", !share.passwordHash.isEmpty()}});
  });

  server.Get("/v1/objects", [this](const httplib::Request& req, httplib::Response& res) {
    const QString userId = authUser(req);
    if (userId.isEmpty()) return fail(res, 401, "unauthorized");
    // Text that is not a number reads as 0 and becomes 1, and 500 becomes 200. A missing limit
    // gives the full 200.
    const int limit = std::clamp(
        req.has_param("limit") ? std::atoi(req.get_param_value("limit").c_str()) : 200, 1, 200);
    QJsonArray objects;
    for (const StoredObject& o : m_store->objects(userId, limit)) {
      QJsonArray shares;
      for (const Share& s : m_store->shares(o.id))
        shares.append(QJsonObject{{"id", s.id},
                                  {"url", shareUrl(s.id)},
                                  {"expires_at", s.expiresAt > 0 ? QJsonValue(double(s.expiresAt))
                                                                 : QJsonValue(QJsonValue::Null)},
                                  {"has_password", !s.passwordHash.isEmpty()},
                                  {"views", views(s)},
                                  {"disabled", s.disabled}});
      QJsonObject entry{{"id", o.id},           {"name", o.name},
                        {"content_type", o.contentType}, {"size", double(o.size)},
                        {"created_at", double(o.createdAt)}, {"shares", shares}};
      // The field exists only for a blocked object, so a client can test for its presence.
      if (!o.blockState.isEmpty())
        entry.insert("blocked", QJsonObject{{"state", o.blockState},
                                            {"categories", QJsonArray::fromStringList(o.blockCategories)},
                                            {"at", double(o.blockedAt)}});
      objects.append(entry);
    }
    QJsonArray notices;
    for (const Notice& n : m_store->notices(userId))
      notices.append(QJsonObject{{"object_id", n.objectId},
                                 {"name", n.name},
                                 {"categories", QJsonArray::fromStringList(n.categories)},
                                 {"at", double(n.at)}});
    sendJson(res, 200, {{"objects", objects}, {"notices", notices}});
  });

  server.Patch(R"(/v1/objects/([A-Za-z0-9_-]+))", [this, owned](const httplib::Request& req,
                                                                httplib::Response& res) {
    StoredObject o;
    if (!owned(req, res, match(req, 1), &o)) return;
    const auto body = jsonBody(req);
    const QString name = body ? body->value("name").toString() : QString();
    if (!validName(name)) return fail(res, 400, "invalid_name");
    m_store->renameObject(o.id, name);
    sendJson(res, 200, {{"id", o.id}, {"name", name}});
  });

  server.Delete(R"(/v1/objects/([A-Za-z0-9_-]+))", [this, owned](const httplib::Request& req,
                                                                 httplib::Response& res) {
    StoredObject o;
    if (!owned(req, res, match(req, 1), &o)) return;
    // An object under review must stay as it is until that is decided, so its owner cannot delete
    // it. Objects in other block states can be deleted.
    if (o.blockState == QLatin1String("review")) return fail(res, 409, "under_review");
    deleteObjectFully(o);
    sendJson(res, 200, {});
  });

  // Does for shares what the helper above does for objects: it sends the error itself and returns
  // false, so the handler only has to return. Someone else's share reads as missing.
  auto ownedShare = [this](const httplib::Request& req, httplib::Response& res, Share* out) {
    const QString userId = authUser(req);
    if (userId.isEmpty()) {
      fail(res, 401, "unauthorized");
      return false;
    }
    const std::optional<Share> s = m_store->share(match(req, 1));
    if (!s || s->userId != userId) {
      fail(res, 404, "not_found");
      return false;
    }
    *out = *s;
    return true;
  };

  // Changes only the fields present in the body. All of them are checked on a copy and saved
  // together at the end, so a bad password also leaves the expiry untouched.
  server.Patch(R"(/v1/shares/([A-Za-z0-9_-]+))", [this, ownedShare](const httplib::Request& req,
                                                                    httplib::Response& res) {
    Share s;
    if (!ownedShare(req, res, &s)) return;
    const auto body = jsonBody(req);
    if (!body) return fail(res, 400, "invalid_request");
    const qint64 t = now();
    // An exact time wins when both expiry fields are sent; the number of days is then ignored.
    if (body->contains("expires_at")) {
      const QJsonValue v = body->value("expires_at");
      // Null removes the end, while leaving the field out keeps it as it is.
      if (v.isNull()) {
        s.expiresAt = 0;
      } else {
        const qint64 at = qint64(v.toDouble(-1));
        if (!v.isDouble() || at <= t || at > t + kTenYears)
          return fail(res, 400, "invalid_expiry");
        s.expiresAt = at;
      }
    } else if (body->contains("expires_in_days")) {
      const int d = body->value("expires_in_days").toInt(-1);
      if (d < 1 || d > 3650) return fail(res, 400, "invalid_expiry");
      s.expiresAt = t + qint64(d) * 86400;
    }
    if (body->contains("password")) {
      const QJsonValue v = body->value("password");
      // Null takes the password away. On creation, null is refused instead, since there is nothing
      // to remove yet.
      if (v.isNull()) {
        s.passwordHash.clear();
      } else {
        if (!validPassword(v)) return fail(res, 400, "invalid_password");
        const PasswordSlot slot;
        if (!slot) return fail(res, 503, "busy", 5);
        s.passwordHash = passwordHash(v.toString());
      }
    }
    m_store->updateShare(s);
    sendJson(res, 200,
             {{"id", s.id},
              {"url", shareUrl(s.id)},
              {"expires_at",
               s.expiresAt > 0 ? QJsonValue(double(s.expiresAt)) : QJsonValue(QJsonValue::Null)},
              {"has_password", !s.passwordHash.isEmpty()}});
  });

  server.Delete(R"(/v1/shares/([A-Za-z0-9_-]+))", [this, ownedShare](const httplib::Request& req,
                                                                     httplib::Response& res) {
    Share s;
    if (!ownedShare(req, res, &s)) return;
    // The share is switched off, not erased, so it stays in the owner's list, marked as disabled
    // and with its views.
    s.disabled = true;
    m_store->updateShare(s);
    sendJson(res, 200, {});
  });
}

void Service::installFeedback(httplib::Server& server)
{
  // Open to people who are not signed in. The reply carries an upload token that allows files to
  // be added to this one report.
  server.Post("/v1/feedback", [this](const httplib::Request& req, httplib::Response& res) {
    const auto body = jsonBody(req);
    if (!body) return fail(res, 400, "invalid_request");
    const QString message = body->value("message").toString();
    if (message.trimmed().isEmpty() || message.size() > 20000)
      return fail(res, 400, "message_required");
    const QString email = normalizeEmail(body->value("email").toString());
    if (!email.isEmpty() && !isValidEmail(email)) return fail(res, 400, "invalid_email");
    QString category = body->value("category").toString();
    // Unknown or missing categories become a question rather than an error, so a report is not
    // lost over a label.
    if (category != QLatin1String("bug") && category != QLatin1String("idea"))
      category = QStringLiteral("question");
    const QString ipKey = QStringLiteral("feedback-ip:") + clientAddress(req);
    // Counted after the fields are checked, so a refused form does not use up one of the 20
    // reports an hour.
    if (!takeEvent(ipKey, 3600, 20)) return fail(res, 429, "rate_limited", 3600);
    const QByteArray uploadToken = randomId(24).toLatin1();
    Feedback f{randomId(12), QStringLiteral("FB-") + randomUserCode(), tokenHash(uploadToken), 0};
    const QByteArray diag =
        QJsonDocument(body->value("diag").toObject()).toJson(QJsonDocument::Compact).left(4096);
    // authUser gives an empty id for someone not signed in, which is accepted here. The diag text
    // was cut to 4096 bytes to bound the record.
    m_store->createFeedback(f, authUser(req), category, message, email, diag, now());
    sendJson(res, 201, {{"id", f.id}, {"ref", f.ref}, {"upload_token", QString::fromLatin1(uploadToken)}});
  });

  server.Post(R"(/v1/feedback/([A-Za-z0-9_-]+)/files)", [this](const httplib::Request& req,
                                                               httplib::Response& res,
                                                               const httplib::ContentReader& reader) {
    res.set_header("Connection", "close");
    const std::optional<Feedback> f = m_store->feedback(match(req, 1));
    const QByteArray token = QByteArray::fromStdString(req.get_header_value("X-Feedback-Token"));
    // An unknown report and a wrong token get the same 404, so the answer does not tell whether a
    // report exists.
    if (!f || token.isEmpty() ||
        !sameBytes(tokenHash(token).toLatin1(), f->uploadTokenHash.toLatin1()))
      return fail(res, 404, "not_found");
    const QString kind = QString::fromStdString(req.get_param_value("kind"));
    if (kind != QLatin1String("log") && kind != QLatin1String("image"))
      return fail(res, 400, "unsupported_type");
    const qint64 length =
        QByteArray::fromStdString(req.get_header_value("Content-Length")).toLongLong();
    if (length < 1 || length > kMaxFeedbackFileBytes) return fail(res, 413, "file_too_large");
    // A name of its own for every file, and its record made (and counted) before it is
    // written, so that uploads side by side neither pass the limit nor overwrite each other.
    const QString key = QStringLiteral("feedback/%1/%2").arg(f->id, randomId(12));
    bool full = false;
    m_store->atomically([&] {
      // Read again inside the atomically call, because the copy from above may be older than
      // another upload's record. With 4 files stored, two uploads side by side get one place
      // between them.
      const std::optional<Feedback> current = m_store->feedback(f->id);
      full = !current || current->files >= kMaxFeedbackFiles;
      if (!full)
        m_store->addFeedbackFile(
            f->id, kind, QString::fromStdString(req.get_param_value("name")).left(200), key);
    });
    if (full) return fail(res, 429, "too_many_files");
    const Received got = receiveBody(m_objects, key, length, reader, nullptr);
    if (got != Received::Ok) {
      // Gives the place back, so a broken upload does not count toward the five files.
      m_store->removeFeedbackFile(f->id, key);
      m_objects->remove(key);
      return refuseBody(res, got, key);
    }
    res.headers.erase("Connection");
    sendJson(res, 201, {});
  });
}

}  // namespace dravik::server
