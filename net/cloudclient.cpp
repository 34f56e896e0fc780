/*
 * Translates operations on stored objects and their shares into requests on ApiClient and decodes
 * the answers into CloudReply values. The methods build a path and a body, and decode() wraps the
 * callback so that parseCloudReply() runs first and an optional check can then turn an incomplete
 * 2xx reply into a failure. One parser serves all operations, so a field the reply did not carry
 * is simply left without a value from it. Uploads go through putRaw() and stream from a device,
 * the others send JSON or no body.
 */
#include "net/cloudclient.h"

#include "net/apiclient.h"
#include "net/jsonread.h"

#include <QBuffer>
#include <QDateTime>
#include <QJsonArray>

#include <memory>

namespace dravik::net {

namespace {

using Check = std::function<bool(const CloudReply&)>;

ApiClient::Callback decode(ICloudApi::Callback done, Check check = {})
{
  return [done = std::move(done), check = std::move(check)](const ApiResponse& r) {
    // The clock is read when the reply arrives, not when the request is made, so a share that ran
    // out in between already counts as expired.
    CloudReply reply = parseCloudReply(r, QDateTime::currentSecsSinceEpoch());
    // Applied to 2xx replies only, so a failed request keeps its own error word instead of
    // "bad_response".
    if (reply.ok && check && !check(reply)) {
      reply.ok = false;
      reply.error = QStringLiteral("bad_response");
    }
    if (done) done(reply);
  };
}

// Tolerates odd input: a value that is not an array gives an empty list, and entries that are not
// strings are dropped.
QStringList stringList(const QJsonValue& value)
{
  QStringList out;
  for (const QJsonValue& v : value.toArray())
    if (v.isString()) out << v.toString();
  return out;
}

// A server time in seconds; absent or out of the calendar's range gives an invalid time.
QDateTime epochTime(const QJsonObject& o, const char* key)
{
  return QDateTime::fromMSecsSinceEpoch(jsonEpochMs(o, key), Qt::UTC);
}

// Flattens one listed object and at most one of its shares into a single item. The share taken is
// the first in the server's order that is neither disabled nor expired; without one, the share
// fields keep their defaults.
cloud::ShareItem parseItem(const QJsonObject& o, qint64 nowSecs)
{
  cloud::ShareItem item;
  item.objectId = jsonString(o, "id");
  item.name = jsonString(o, "name");
  item.contentType = jsonString(o, "content_type");
  item.size = jsonTruncated(o, "size");
  item.createdAt = epochTime(o, "created_at");
  const QJsonObject blocked = o.value(QLatin1String("blocked")).toObject();
  // A missing or empty "blocked" object means the item is not blocked, and the block fields stay
  // untouched.
  if (!blocked.isEmpty()) {
    item.blockState = jsonString(blocked, "state");
    item.blockCategories = stringList(blocked.value(QLatin1String("categories")));
    if (blocked.value(QLatin1String("at")).isDouble()) item.blockedAt = epochTime(blocked, "at");
  }
  for (const QJsonValue& value : o.value(QLatin1String("shares")).toArray()) {
    const QJsonObject share = value.toObject();
    if (jsonBool(share, "disabled")) continue;
    // A share without a numeric expiry never runs out, so the comparison below must not be made
    // for it.
    const bool hasExpiry = share.value(QLatin1String("expires_at")).isDouble();
    const qint64 expiry = jsonEpochMs(share, "expires_at") / 1000;
    // The last second is exclusive: with nowSecs at 1000, an expiry that comes to 1000 is over and
    // one at 1001 still runs.
    if (hasExpiry && expiry <= nowSecs) continue;
    item.shareId = jsonString(share, "id");
    item.shareUrl = jsonString(share, "url");
    if (hasExpiry) item.shareExpiresAt = epochTime(share, "expires_at");
    item.hasPassword = jsonBool(share, "has_password");
    item.views = jsonCount(share, "views");
    // Ends the search at the first live share; going on would let a later one overwrite these
    // fields.
    break;
  }
  return item;
}

}  // namespace

// Takes the current time as an argument instead of reading the clock, so the result depends on its
// inputs alone. Fields are read whatever the status.
CloudReply parseCloudReply(const ApiResponse& response, qint64 nowSecs)
{
  CloudReply reply;
  reply.ok = response.ok();
  if (!reply.ok) reply.error = response.error;
  reply.status = response.status;
  const QJsonObject& o = response.json;
  reply.id = jsonString(o, "id");
  reply.mode = jsonString(o, "mode");
  reply.partSize = jsonTruncated(o, "part_size");
  reply.etag = jsonString(o, "etag");
  reply.partNumber = jsonCount(o, "part_number");
  reply.url = jsonString(o, "url");
  // A null or missing expiry is skipped, so expiresAt keeps its default instead of a converted
  // time.
  if (o.value(QLatin1String("expires_at")).isDouble())
    reply.expiresAt = jsonEpochMs(o, "expires_at");
  reply.hasPassword = jsonBool(o, "has_password");
  // The service uses "id" for objects and shares alike. A reply with a "url" is taken to describe
  // a share, so its id is also stored as shareId.
  if (!reply.url.isEmpty()) reply.shareId = reply.id;
  for (const QJsonValue& value : o.value(QLatin1String("notices")).toArray()) {
    const QJsonObject n = value.toObject();
    cloud::TakedownNotice notice;
    notice.objectId = jsonString(n, "object_id");
    // A notice that names no object is dropped, while the rest of the list is still read.
    if (notice.objectId.isEmpty()) continue;
    notice.name = jsonString(n, "name");
    notice.categories = stringList(n.value(QLatin1String("categories")));
    notice.at = jsonEpochMs(n, "at");
    reply.notices << notice;
  }
  for (const QJsonValue& value : o.value(QLatin1String("objects")).toArray())
    reply.items << parseItem(value.toObject(), nowSecs);
  return reply;
}

// Builds a body with only the fields to be changed; a null value stands for removal. neverExpires
// takes precedence, then a positive expiresAt, then the number of days. For example, expiresAt 0
// with expiresInDays 7 sends "expires_in_days": 7. Without setExpiry and with neither password
// mode chosen, the body is an empty object.
QJsonObject shareUpdateBody(const cloud::ShareUpdate& update)
{
  QJsonObject body;
  if (update.setExpiry) {
    if (update.neverExpires)
      body.insert(QStringLiteral("expires_at"), QJsonValue::Null);
    else if (update.expiresAt < 1)
      body.insert(QStringLiteral("expires_in_days"), update.expiresInDays);
    else
      body.insert(QStringLiteral("expires_at"), static_cast<double>(update.expiresAt));
  }
  if (update.passwordMode == cloud::ShareUpdate::SetPassword)
    body.insert(QStringLiteral("password"), update.password);
  else if (update.passwordMode == cloud::ShareUpdate::RemovePassword)
    body.insert(QStringLiteral("password"), QJsonValue::Null);
  return body;
}

// Escapes everything except letters, digits and the marks - . _ ~ so that "a?b" becomes "a%3Fb".
// Left as it is, the question mark would be taken by urlFor() as the start of a query.
QString encodePathId(const QString& id)
{
  return QString::fromLatin1(id.toUtf8().toPercentEncoding(QByteArray(), QByteArray()));
}

CloudClient::CloudClient(ApiClient* api) : m_api(api) {}

// Tells only that an address is set, not that requests to it are allowed; ApiClient decides that
// for each request. A null client counts as not configured, but the request methods use the
// pointer without testing it.
bool CloudClient::isConfigured() const
{
  return m_api && !m_api->baseUrl().isEmpty();
}

void CloudClient::createObject(const QByteArray& token, const QString& name,
                               const QString& contentType, qint64 size, Callback done)
{
  QJsonObject body;
  body.insert(QStringLiteral("name"), name);
  body.insert(QStringLiteral("content_type"), contentType);
  // JSON numbers are doubles in Qt, which hold whole numbers exactly up to 2^53, far above a
  // realistic file size.
  body.insert(QStringLiteral("size"), static_cast<double>(size));
  m_api->post(QStringLiteral("/v1/objects"), body, token,
              decode(done, [](const CloudReply& r) {
                // Besides an id, the mode must be one of these two words, so a caller that gets an
                // ok reply has no other mode to handle.
                return !r.id.isEmpty() &&
                       (r.mode == QLatin1String("single") || r.mode == QLatin1String("multipart"));
              }));
}

ICloudApi::Canceller CloudClient::putContent(const QByteArray& token, const QString& objectId,
                                             QIODevice* device, qint64 size, Progress progress,
                                             Callback done)
{
  return m_api->putRaw(QStringLiteral("/v1/objects/%1/content").arg(encodePathId(objectId)),
                       token, device, size, QStringLiteral("application/octet-stream"),
                       std::move(progress), decode(done));
}

// The etag is required because complete() has to send it back with the part's number; a part
// stored without one could not be listed there.
ICloudApi::Canceller CloudClient::putPart(const QByteArray& token, const QString& objectId,
                                          int partNumber, QIODevice* device, qint64 size,
                                          Progress progress, Callback done)
{
  return m_api->putRaw(
      QStringLiteral("/v1/objects/%1/parts/%2").arg(encodePathId(objectId)).arg(partNumber),
      token, device, size, QStringLiteral("application/octet-stream"), std::move(progress),
      decode(done, [](const CloudReply& r) { return !r.etag.isEmpty(); }));
}

// Parts are sent in the order of the list, without sorting or a check for gaps or duplicates, so
// the caller has to supply them as they should appear.
void CloudClient::complete(const QByteArray& token, const QString& objectId,
                           const QList<UploadedPart>& parts, Callback done)
{
  QJsonArray list;
  for (const UploadedPart& part : parts)
    list.append(QJsonObject{{QStringLiteral("part_number"), part.partNumber},
                            {QStringLiteral("etag"), part.etag}});
  m_api->post(QStringLiteral("/v1/objects/%1/complete").arg(encodePathId(objectId)),
              QJsonObject{{QStringLiteral("parts"), list}}, token, decode(done));
}

void CloudClient::createShare(const QByteArray& token, const QString& objectId,
                              int expiresInDays, const QString& password, Callback done)
{
  QJsonObject body;
  // Zero or a negative number of days is sent as an explicit null, 1 or more as the number itself.
  // The password, in contrast, is left out altogether when empty.
  body.insert(QStringLiteral("expires_in_days"),
              expiresInDays >= 1 ? QJsonValue(expiresInDays) : QJsonValue(QJsonValue::Null));
  if (!password.isEmpty()) body.insert(QStringLiteral("password"), password);
  m_api->post(QStringLiteral("/v1/objects/%1/share").arg(encodePathId(objectId)), body, token,
              decode(done, [](const CloudReply& r) { return !r.url.isEmpty(); }));
}

// Asks for a single page of up to 200 objects and requests no further one. The query is written
// into the path, which works because get() has urlFor() split it off.
void CloudClient::listObjects(const QByteArray& token, Callback done)
{
  m_api->get(QStringLiteral("/v1/objects?limit=200"), token, decode(done));
}

void CloudClient::updateShare(const QByteArray& token, const QString& shareId,
                              const cloud::ShareUpdate& update, Callback done)
{
  m_api->patch(QStringLiteral("/v1/shares/%1").arg(encodePathId(shareId)),
               shareUpdateBody(update), token, decode(done));
}

void CloudClient::renameObject(const QByteArray& token, const QString& objectId,
                               const QString& name, Callback done)
{
  m_api->patch(QStringLiteral("/v1/objects/%1").arg(encodePathId(objectId)),
               QJsonObject{{QStringLiteral("name"), name}}, token, decode(done));
}

void CloudClient::putFrame(const QByteArray& token, const QString& objectId, int index,
                           const QByteArray& jpeg, Callback done)
{
  // putRaw() reads from the device after this method has returned, and QBuffer only points to its
  // byte array. Both are therefore shared with the callback below, which keeps them alive until
  // the request is done with it.
  auto bytes = std::make_shared<QByteArray>(jpeg);
  auto buffer = std::make_shared<QBuffer>(bytes.get());
  buffer->open(QIODevice::ReadOnly);
  Callback decoded = [done, bytes, buffer](const CloudReply& reply) {
    if (done) done(reply);
  };
  // The returned canceller is dropped, so a frame upload cannot be cancelled by the caller.
  m_api->putRaw(
      QStringLiteral("/v1/objects/%1/frames/%2").arg(encodePathId(objectId)).arg(index), token,
      buffer.get(), bytes->size(), QStringLiteral("image/jpeg"), {}, decode(decoded));
}

void CloudClient::deleteObject(const QByteArray& token, const QString& objectId, Callback done)
{
  m_api->remove(QStringLiteral("/v1/objects/%1").arg(encodePathId(objectId)), token,
                decode(done));
}

void CloudClient::deleteShare(const QByteArray& token, const QString& shareId, Callback done)
{
  m_api->remove(QStringLiteral("/v1/shares/%1").arg(encodePathId(shareId)), token,
                decode(done));
}

}  // namespace dravik::net
