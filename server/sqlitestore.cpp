/*
 * Keeps the service's records in one SQLite database: accounts, sign-in codes, tokens, device
 * logins, objects, shares, notices and feedback. Each public call takes a recursive lock on the
 * shared connection, prepares a Stmt, binds its values, steps it and copies the rows out into
 * plain structs. Changes that touch several rows or tables run inside atomically(), which commits
 * all of them or none. A failing statement throws StorageError, while a lookup that finds nothing
 * returns an empty optional, string or list. The constructor must have opened the database before
 * any other call, since the calls use the connection without testing it.
 */
#include "server/sqlitestore.h"

#include <QVariant>

#include <sqlite3.h>

#include <cstdio>

namespace dravik::server {

namespace {

// Run at every open, so each statement must tolerate what already exists. IF NOT EXISTS leaves an
// existing table as it is, so a column added here also needs an ALTER TABLE in the constructor. No
// table declares a foreign key, so nothing cascades: the delete methods have to name each
// dependent table themselves.
const char kSchema[] = R"sql(
PRAGMA journal_mode=WAL;
PRAGMA foreign_keys=ON;
PRAGMA secure_delete=ON;
CREATE TABLE IF NOT EXISTS users(id TEXT PRIMARY KEY, email TEXT UNIQUE NOT NULL, name TEXT,
  avatar BLOB, avatar_version INTEGER DEFAULT 0, created_at INTEGER);
CREATE TABLE IF NOT EXISTS codes(email TEXT PRIMARY KEY, hash TEXT, expires_at INTEGER,
  tries INTEGER DEFAULT 0);
CREATE TABLE IF NOT EXISTS events(key TEXT, at INTEGER);
CREATE INDEX IF NOT EXISTS events_key ON events(key, at);
CREATE TABLE IF NOT EXISTS access_tokens(hash TEXT PRIMARY KEY, user_id TEXT, expires_at INTEGER,
  family TEXT);
CREATE TABLE IF NOT EXISTS refresh_tokens(hash TEXT PRIMARY KEY, user_id TEXT, family TEXT,
  used INTEGER DEFAULT 0, revoked INTEGER DEFAULT 0, expires_at INTEGER);
CREATE TABLE IF NOT EXISTS devices(hash TEXT PRIMARY KEY, user_code TEXT UNIQUE, status TEXT,
  user_id TEXT, device_name TEXT, platform TEXT, expires_at INTEGER);
CREATE TABLE IF NOT EXISTS objects(id TEXT PRIMARY KEY, user_id TEXT, name TEXT,
  content_type TEXT, size INTEGER, mode TEXT, part_size INTEGER, complete INTEGER DEFAULT 0,
  created_at INTEGER, block_state TEXT DEFAULT '', block_categories TEXT DEFAULT '',
  blocked_at INTEGER DEFAULT 0);
CREATE INDEX IF NOT EXISTS objects_user ON objects(user_id, created_at);
CREATE INDEX IF NOT EXISTS objects_unfinished ON objects(complete, created_at);
CREATE TABLE IF NOT EXISTS parts(object_id TEXT, number INTEGER, etag TEXT, size INTEGER,
  PRIMARY KEY(object_id, number));
CREATE TABLE IF NOT EXISTS frames(object_id TEXT, idx INTEGER, size INTEGER DEFAULT 0,
  PRIMARY KEY(object_id, idx));
CREATE TABLE IF NOT EXISTS shares(id TEXT PRIMARY KEY, object_id TEXT, user_id TEXT,
  password_hash TEXT, expires_at INTEGER, disabled INTEGER DEFAULT 0, views INTEGER DEFAULT 0,
  created_at INTEGER);
CREATE TABLE IF NOT EXISTS notices(user_id TEXT, object_id TEXT, name TEXT, categories TEXT,
  at INTEGER);
CREATE TABLE IF NOT EXISTS feedback(id TEXT PRIMARY KEY, ref TEXT, upload_token_hash TEXT,
  user_id TEXT, category TEXT, message TEXT, email TEXT, diag TEXT, created_at INTEGER);
CREATE TABLE IF NOT EXISTS feedback_files(feedback_id TEXT, kind TEXT, name TEXT, path TEXT);
CREATE TABLE IF NOT EXISTS web_sessions(hash TEXT PRIMARY KEY, user_id TEXT, expires_at INTEGER);
)sql";

// Reads the connection's latest error, so it must be called before any other SQLite call on that
// connection. The SQL is cut to 60 characters and shows ? where values were bound, so this excerpt
// does not carry the values.
[[noreturn]] void storageFailed(sqlite3* db, const char* sql)
{
  throw StorageError(std::string(sqlite3_errmsg(db)) + " (" + std::string(sql).substr(0, 60) +
                     ")");
}

// One prepared statement with its values bound in order. Every step that fails throws, so
// that a failed write is never taken for a saved one.
class Stmt {
 public:
  // The type held by each QVariant picks the SQLite type. Types not listed in the switch are
  // stored through their string form.
  Stmt(sqlite3* db, const char* sql, std::initializer_list<QVariant> values) : m_db(db), m_sql(sql)
  {
    if (sqlite3_prepare_v2(db, sql, -1, &m_stmt, nullptr) != SQLITE_OK) {
      // A constructor that throws never gets its destructor run, so nothing may be left here to
      // finalize.
      m_stmt = nullptr;
      storageFailed(db, sql);
    }
    // SQLite numbers parameters from 1, not 0, so the first value goes to the first ? or to ?1.
    int i = 1;
    for (const QVariant& v : values) {
      switch (v.typeId()) {
        case QMetaType::LongLong:
        case QMetaType::Int:
        case QMetaType::Bool:
          sqlite3_bind_int64(m_stmt, i, v.toLongLong());
          break;
        case QMetaType::QByteArray: {
          const QByteArray b = v.toByteArray();
          // SQLITE_TRANSIENT makes SQLite copy the bytes now. The local array is gone at the end
          // of this block, long before the statement is stepped.
          sqlite3_bind_blob(m_stmt, i, b.constData(), int(b.size()), SQLITE_TRANSIENT);
          break;
        }
        default: {
          // A null QString arrives as empty text, not as SQL NULL, so conditions on these columns
          // should compare with '' rather than use IS NULL.
          const QByteArray t = v.toString().toUtf8();
          sqlite3_bind_text(m_stmt, i, t.constData(), int(t.size()), SQLITE_TRANSIENT);
        }
      }
      ++i;
    }
  }
  ~Stmt()
  {
    if (m_stmt) sqlite3_finalize(m_stmt);
  }
  // True means a row is ready for text(), num() and blob(); false means the statement has
  // finished. Errors such as a broken UNIQUE rule or a lock held past the busy timeout surface
  // here, not when the statement is prepared.
  bool next()
  {
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW) return true;
    if (rc != SQLITE_DONE) storageFailed(m_db, m_sql);
    return false;
  }
  // One step is enough for an INSERT, UPDATE or DELETE without a result; a row, if there were one,
  // is ignored.
  void run() { next(); }
  // Columns count from 0 here, unlike the bound values. SQL NULL reads as a null QString, and as 0
  // in num().
  QString text(int c) const
  {
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, c)));
  }
  qint64 num(int c) const { return sqlite3_column_int64(m_stmt, c); }
  // The bytes are copied, because SQLite's pointer is valid only until the next step or finalize.
  // NULL gives an empty array, as for a user who has no avatar yet.
  QByteArray blob(int c) const
  {
    return QByteArray(static_cast<const char*>(sqlite3_column_blob(m_stmt, c)),
                      sqlite3_column_bytes(m_stmt, c));
  }

 private:
  sqlite3* m_db;
  // Only the pointer is kept, for the error message, so the SQL text must outlive the statement.
  // That is why methods that build their SQL hold it in a named local declared before the Stmt.
  const char* m_sql;
  sqlite3_stmt* m_stmt = nullptr;
};

void exec(sqlite3* db, const char* sql)
{
  if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) storageFailed(db, sql);
}

// Packs a list into one text column, one entry per line. An entry must not hold a line break
// itself, or split() would return it as two.
QString joined(const QStringList& list)
{
  return list.join(QLatin1Char('\n'));
}

QStringList split(const QString& text)
{
  // Splitting an empty string would give a list with one empty entry, so the empty case is handled
  // apart and an empty list survives the round trip.
  return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

// The order is tied to the column numbers in readObject(): id is 0 and blocked_at is 11. Add new
// columns at the end and read them there, or every later number shifts.
constexpr char kObjectColumns[] =
    "id, user_id, name, content_type, size, mode, part_size, complete, created_at, "
    "block_state, block_categories, blocked_at";

StoredObject readObject(const Stmt& s)
{
  StoredObject o;
  o.id = s.text(0);
  o.userId = s.text(1);
  o.name = s.text(2);
  o.contentType = s.text(3);
  o.size = s.num(4);
  o.mode = s.text(5);
  o.partSize = s.num(6);
  o.complete = s.num(7) != 0;
  o.createdAt = s.num(8);
  o.blockState = s.text(9);
  o.blockCategories = split(s.text(10));
  o.blockedAt = s.num(11);
  return o;
}

// Expects the column order that share() and shares() each spell out; a change to one must be made
// in all three places.
Share readShare(const Stmt& s)
{
  Share sh;
  sh.id = s.text(0);
  sh.objectId = s.text(1);
  sh.userId = s.text(2);
  sh.passwordHash = s.text(3);
  sh.expiresAt = s.num(4);
  sh.disabled = s.num(5) != 0;
  sh.views = int(s.num(6));
  sh.createdAt = s.num(7);
  return sh;
}

// Expects the column order selected by deviceByHash() and deviceByUserCode().
DeviceLogin readDevice(const Stmt& s)
{
  DeviceLogin d;
  d.deviceHash = s.text(0);
  d.userCode = s.text(1);
  d.status = s.text(2);
  d.userId = s.text(3);
  d.deviceName = s.text(4);
  d.platform = s.text(5);
  d.expiresAt = s.num(6);
  return d;
}

}  // namespace

// Held to the end of the enclosing scope. The mutex is recursive because locked methods call each
// other, such as userByEmail() calling user() and deleteUser() calling atomically(); a plain mutex
// would deadlock there.
#define LOCK std::lock_guard<std::recursive_mutex> lock(m_mutex)

SqliteStore::SqliteStore(const QString& path)
{
  if (sqlite3_open(path.toUtf8().constData(), &m_db) != SQLITE_OK) {
    // SQLite can hand back a connection even when opening fails, and it must still be closed. A
    // null m_db is then the sign that the store is not usable.
    sqlite3_close(m_db);
    m_db = nullptr;
    return;
  }
  // Waits up to 5 seconds for another connection's lock before a statement fails as busy.
  sqlite3_busy_timeout(m_db, 5000);
  // Data folders made before access tokens carried their family gain the column; the
  // statement fails harmlessly where it exists or the table is new.
  sqlite3_exec(m_db, "ALTER TABLE access_tokens ADD COLUMN family TEXT", nullptr, nullptr, nullptr);
  // Frames recorded before this column existed get size 0, so they add nothing in usage().
  sqlite3_exec(m_db, "ALTER TABLE frames ADD COLUMN size INTEGER DEFAULT 0", nullptr, nullptr,
               nullptr);
  char* error = nullptr;
  if (sqlite3_exec(m_db, kSchema, nullptr, nullptr, &error) != SQLITE_OK) {
    std::fprintf(stderr, "schema: %s\n", error ? error : "?");
    sqlite3_free(error);
    sqlite3_close(m_db);
    m_db = nullptr;
  }
}

SqliteStore::~SqliteStore()
{
  if (m_db) sqlite3_close(m_db);
}

// Runs work as one transaction. A call made inside another joins the outer transaction, so only
// the outermost call commits. If work throws, everything is rolled back and the exception goes on
// to the caller. Work must not swallow an exception from a nested call, because the nested changes
// made up to then would be committed with the rest.
void SqliteStore::atomically(const std::function<void()>& work)
{
  LOCK;
  if (m_transactionDepth > 0) return work();
  // IMMEDIATE takes the write lock at the start, so work that reads first and writes later cannot
  // fail halfway on getting it. If this throws, no transaction is open and the depth is still 0.
  exec(m_db, "BEGIN IMMEDIATE");
  ++m_transactionDepth;
  try {
    work();
    // Lowered before COMMIT, so a failing COMMIT reaches the handler with the depth at 0; the test
    // there keeps it from dropping to -1.
    --m_transactionDepth;
    exec(m_db, "COMMIT");
  } catch (...) {
    if (m_transactionDepth > 0) --m_transactionDepth;
    // Called directly rather than through exec(), so a failing ROLLBACK cannot throw and hide the
    // first error. SQLite may already have rolled back by itself, in which case this statement
    // fails without harm.
    sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

// Moves the write-ahead log into the main database file and cuts the log to zero length. SQLite
// refuses this while the connection has a transaction open, so it must not be called from within
// atomically().
void SqliteStore::checkpoint()
{
  LOCK;
  exec(m_db, "PRAGMA wal_checkpoint(TRUNCATE)");
}

// The address is compared exactly, including case, so callers must pass it in the same form that
// createUser() stored.
std::optional<User> SqliteStore::userByEmail(const QString& email)
{
  LOCK;
  Stmt s(m_db, "SELECT id FROM users WHERE email=?", {email});
  if (!s.next()) return std::nullopt;
  return user(s.text(0));
}

std::optional<User> SqliteStore::user(const QString& id)
{
  LOCK;
  Stmt s(m_db, "SELECT id, email, name, avatar, avatar_version, created_at FROM users WHERE id=?",
         {id});
  if (!s.next()) return std::nullopt;
  User u;
  u.id = s.text(0);
  u.email = s.text(1);
  u.name = s.text(2);
  u.avatar = s.blob(3);
  u.avatarVersion = s.num(4);
  u.createdAt = s.num(5);
  return u;
}

// A second user with the same id or address breaks a uniqueness rule and throws.
void SqliteStore::createUser(const User& u)
{
  LOCK;
  Stmt(m_db, "INSERT INTO users(id, email, name, avatar_version, created_at) VALUES(?,?,?,0,?)",
       {u.id, u.email, u.name, u.createdAt})
      .run();
}

// The parts and frames are found through the user's rows in objects, so objects must be cleared
// last; otherwise those subqueries would match nothing and leave the rows behind.
void SqliteStore::deleteUser(const QString& id)
{
  LOCK;
  atomically([&] {
    for (const char* sql :
         {"DELETE FROM users WHERE id=?", "DELETE FROM access_tokens WHERE user_id=?",
          "DELETE FROM refresh_tokens WHERE user_id=?", "DELETE FROM shares WHERE user_id=?",
          "DELETE FROM notices WHERE user_id=?", "DELETE FROM web_sessions WHERE user_id=?",
          "DELETE FROM parts WHERE object_id IN (SELECT id FROM objects WHERE user_id=?)",
          "DELETE FROM frames WHERE object_id IN (SELECT id FROM objects WHERE user_id=?)",
          "DELETE FROM objects WHERE user_id=?"})
      Stmt(m_db, sql, {id}).run();
  });
}

void SqliteStore::setUserName(const QString& id, const QString& name)
{
  LOCK;
  Stmt(m_db, "UPDATE users SET name=? WHERE id=?", {name, id}).run();
}

// The version goes up with every call, even for the same or an empty picture, so a changed number
// shows that the avatar was set again.
void SqliteStore::setUserAvatar(const QString& id, const QByteArray& avatar)
{
  LOCK;
  Stmt(m_db, "UPDATE users SET avatar=?, avatar_version=avatar_version+1 WHERE id=?",
       {avatar, id})
      .run();
}

void SqliteStore::putCode(const QString& email, const LoginCode& c)
{
  LOCK;
  Stmt(m_db, "INSERT OR REPLACE INTO codes(email, hash, expires_at, tries) VALUES(?,?,?,0)",
       {email, c.hash, c.expiresAt})
      .run();
}

// Returns the code even if it has expired or was tried often; the caller judges expiry and tries.
std::optional<LoginCode> SqliteStore::code(const QString& email)
{
  LOCK;
  Stmt s(m_db, "SELECT hash, expires_at, tries FROM codes WHERE email=?", {email});
  if (!s.next()) return std::nullopt;
  return LoginCode{s.text(0), s.num(1), int(s.num(2))};
}

void SqliteStore::addCodeTry(const QString& email)
{
  LOCK;
  Stmt(m_db, "UPDATE codes SET tries=tries+1 WHERE email=?", {email}).run();
}

void SqliteStore::deleteCode(const QString& email)
{
  LOCK;
  Stmt(m_db, "DELETE FROM codes WHERE email=?", {email}).run();
}

// Each insert also clears events of all keys more than 86400 seconds older than this one, so
// countEvents() cannot look back further than about a day.
void SqliteStore::addEvent(const QString& key, qint64 at)
{
  LOCK;
  Stmt(m_db, "INSERT INTO events(key, at) VALUES(?,?)", {key, at}).run();
  Stmt(m_db, "DELETE FROM events WHERE at<?", {at - 86400}).run();
}

int SqliteStore::countEvents(const QString& key, qint64 since)
{
  LOCK;
  Stmt s(m_db, "SELECT COUNT(*) FROM events WHERE key=? AND at>=?", {key, since});
  return s.next() ? int(s.num(0)) : 0;
}

// MAX over no rows still yields one row, holding NULL, which num() reads as 0. An unknown key
// therefore gives 0.
qint64 SqliteStore::lastEvent(const QString& key)
{
  LOCK;
  Stmt s(m_db, "SELECT MAX(at) FROM events WHERE key=?", {key});
  return s.next() ? s.num(0) : 0;
}

// Takes back just the newest event of a key. With events at 100, 200 and 200, the 200 with the
// higher rowid goes and two remain. With no event the subquery is NULL and nothing is deleted.
void SqliteStore::removeEvent(const QString& key)
{
  LOCK;
  Stmt(m_db,
       "DELETE FROM events WHERE rowid=(SELECT rowid FROM events WHERE key=? ORDER BY at DESC, "
       "rowid DESC LIMIT 1)",
       {key})
      .run();
}

void SqliteStore::putAccessToken(const QString& hash, const QString& userId, qint64 expiresAt,
                                 const QString& family)
{
  LOCK;
  // Clears old tokens relative to the new expiry. With a lifetime of 3600, a token issued at 6400
  // expires at 10000, and rows that expired before 2800 go, an hour or more in the past. Expired
  // rows can remain for a while, so accessUser() checks the expiry itself.
  Stmt(m_db, "DELETE FROM access_tokens WHERE expires_at<?", {expiresAt - 7200}).run();
  Stmt(m_db, "INSERT INTO access_tokens(hash, user_id, expires_at, family) VALUES(?,?,?,?)",
       {hash, userId, expiresAt, family})
      .run();
}

// Empty when the token is unknown or expired. A token with expiry 1000 works at 999 and no longer
// at 1000.
QString SqliteStore::accessUser(const QString& hash, qint64 now)
{
  LOCK;
  Stmt s(m_db, "SELECT user_id FROM access_tokens WHERE hash=? AND expires_at>?", {hash, now});
  return s.next() ? s.text(0) : QString();
}

void SqliteStore::putRefreshToken(const QString& hash, const RefreshToken& t)
{
  LOCK;
  Stmt(m_db,
       "INSERT INTO refresh_tokens(hash, user_id, family, used, revoked, expires_at) "
       "VALUES(?,?,?,0,0,?)",
       {hash, t.userId, t.family, t.expiresAt})
      .run();
}

// Used, revoked and expired tokens are returned too, with their flags, so the caller can tell them
// from an unknown one.
std::optional<RefreshToken> SqliteStore::refreshToken(const QString& hash)
{
  LOCK;
  Stmt s(m_db,
         "SELECT user_id, family, used, revoked, expires_at FROM refresh_tokens WHERE hash=?",
         {hash});
  if (!s.next()) return std::nullopt;
  return RefreshToken{s.text(0), s.text(1), s.num(2) != 0, s.num(3) != 0, s.num(4)};
}

// Marks the token as used and tells whether this call was the one to do it. The condition used=0
// makes the first call change one row and return true; a second call, or an unknown hash, changes
// none and returns false. The lock keeps another thread's statement from altering the change count
// in between.
bool SqliteStore::useRefreshToken(const QString& hash)
{
  LOCK;
  Stmt(m_db, "UPDATE refresh_tokens SET used=1 WHERE hash=? AND used=0", {hash}).run();
  return sqlite3_changes(m_db) == 1;
}

// Refresh tokens stay as revoked rows so that refreshToken() can still recognise them. Access
// tokens have no such flag and accessUser() looks only at hash and expiry, so they must be deleted
// to stop working.
void SqliteStore::revokeFamily(const QString& family)
{
  LOCK;
  atomically([&] {
    Stmt(m_db, "UPDATE refresh_tokens SET revoked=1 WHERE family=?", {family}).run();
    Stmt(m_db, "DELETE FROM access_tokens WHERE family=?", {family}).run();
  });
}

void SqliteStore::putDevice(const DeviceLogin& d)
{
  LOCK;
  Stmt(m_db,
       "INSERT INTO devices(hash, user_code, status, user_id, device_name, platform, expires_at) "
       "VALUES(?,?,?,?,?,?,?)",
       {d.deviceHash, d.userCode, d.status, d.userId, d.deviceName, d.platform, d.expiresAt})
      .run();
}

std::optional<DeviceLogin> SqliteStore::deviceByHash(const QString& hash)
{
  LOCK;
  Stmt s(m_db,
         "SELECT hash, user_code, status, user_id, device_name, platform, expires_at FROM devices "
         "WHERE hash=?",
         {hash});
  if (!s.next()) return std::nullopt;
  return readDevice(s);
}

std::optional<DeviceLogin> SqliteStore::deviceByUserCode(const QString& userCode)
{
  LOCK;
  Stmt s(m_db,
         "SELECT hash, user_code, status, user_id, device_name, platform, expires_at FROM devices "
         "WHERE user_code=?",
         {userCode});
  if (!s.next()) return std::nullopt;
  return readDevice(s);
}

// Only a pending login can change, so the first decision stands. A later call, or an unknown code,
// changes nothing and reports nothing; read the login again to learn its state.
void SqliteStore::setDeviceStatus(const QString& userCode, const QString& status,
                                  const QString& userId)
{
  LOCK;
  Stmt(m_db, "UPDATE devices SET status=?, user_id=? WHERE user_code=? AND status='pending'",
       {status, userId, userCode})
      .run();
}

void SqliteStore::deleteDevice(const QString& hash)
{
  LOCK;
  Stmt(m_db, "DELETE FROM devices WHERE hash=?", {hash}).run();
}

// Starts as unfinished whatever o.complete says, and stays out of objects() until
// setObjectComplete().
void SqliteStore::createObject(const StoredObject& o)
{
  LOCK;
  Stmt(m_db,
       "INSERT INTO objects(id, user_id, name, content_type, size, mode, part_size, complete, "
       "created_at) VALUES(?,?,?,?,?,?,?,0,?)",
       {o.id, o.userId, o.name, o.contentType, o.size, o.mode, o.partSize, o.createdAt})
      .run();
}

std::optional<StoredObject> SqliteStore::object(const QString& id)
{
  LOCK;
  const QByteArray sql = QByteArray("SELECT ") + kObjectColumns + " FROM objects WHERE id=?";
  Stmt s(m_db, sql.constData(), {id});
  if (!s.next()) return std::nullopt;
  return readObject(s);
}

// Finished objects only, newest first; rowid orders those created in the same second. A negative
// limit means no limit in SQLite.
QList<StoredObject> SqliteStore::objects(const QString& userId, int limit)
{
  LOCK;
  const QByteArray sql = QByteArray("SELECT ") + kObjectColumns +
                         " FROM objects WHERE user_id=? AND complete=1 "
                         "ORDER BY created_at DESC, rowid DESC LIMIT ?";
  Stmt s(m_db, sql.constData(), {userId, limit});
  QList<StoredObject> out;
  while (s.next()) out << readObject(s);
  return out;
}

// Adds object sizes and frame sizes, for finished objects and for unfinished ones created at or
// after the given time, so running uploads count as well. A finished object of 100 with frames of
// 5 and 7, plus a recent unfinished one of 50, gives 162. The numbered parameters let both sums
// share the two bound values.
qint64 SqliteStore::usage(const QString& userId, qint64 unfinishedSince)
{
  LOCK;
  Stmt s(m_db,
         "SELECT COALESCE(SUM(size),0) + COALESCE((SELECT SUM(frames.size) FROM frames JOIN "
         "objects o ON o.id=frames.object_id WHERE o.user_id=?1 AND (o.complete=1 OR "
         "o.created_at>=?2)),0) FROM objects WHERE user_id=?1 AND (complete=1 OR created_at>=?2)",
         {userId, unfinishedSince});
  return s.next() ? s.num(0) : 0;
}

// Oldest first, with the opposite time test to usage(): for a cutoff of 1000, an upload created at
// 999 is listed here while one created at 1000 still counts there.
QList<StoredObject> SqliteStore::unfinishedBefore(qint64 createdBefore, int limit)
{
  LOCK;
  const QByteArray sql = QByteArray("SELECT ") + kObjectColumns +
                         " FROM objects WHERE complete=0 AND created_at<? "
                         "ORDER BY created_at LIMIT ?";
  Stmt s(m_db, sql.constData(), {createdBefore, limit});
  QList<StoredObject> out;
  while (s.next()) out << readObject(s);
  return out;
}

// Part records are dropped in the same transaction, so read parts() before calling this. Frame
// records stay, as usage() and frameCount() still need them.
void SqliteStore::setObjectComplete(const QString& id)
{
  LOCK;
  atomically([&] {
    Stmt(m_db, "UPDATE objects SET complete=1 WHERE id=?", {id}).run();
    Stmt(m_db, "DELETE FROM parts WHERE object_id=?", {id}).run();
  });
}

void SqliteStore::renameObject(const QString& id, const QString& name)
{
  LOCK;
  Stmt(m_db, "UPDATE objects SET name=? WHERE id=?", {name, id}).run();
}

// Removes the records only, including the object's shares; notices keep their own copy of the name
// and remain.
void SqliteStore::deleteObject(const QString& id)
{
  LOCK;
  atomically([&] {
    for (const char* sql :
         {"DELETE FROM objects WHERE id=?", "DELETE FROM parts WHERE object_id=?",
          "DELETE FROM frames WHERE object_id=?", "DELETE FROM shares WHERE object_id=?"})
      Stmt(m_db, sql, {id}).run();
  });
}

void SqliteStore::blockObject(const QString& id, const QString& state,
                              const QStringList& categories, qint64 at)
{
  LOCK;
  Stmt(m_db, "UPDATE objects SET block_state=?, block_categories=?, blocked_at=? WHERE id=?",
       {state, joined(categories), at, id})
      .run();
}

// Sending a part again replaces its etag and size instead of adding a second row.
void SqliteStore::putPart(const QString& objectId, int number, const QString& etag, qint64 size)
{
  LOCK;
  Stmt(m_db, "INSERT OR REPLACE INTO parts(object_id, number, etag, size) VALUES(?,?,?,?)",
       {objectId, number, etag, size})
      .run();
}

QList<QPair<int, QString>> SqliteStore::parts(const QString& objectId)
{
  LOCK;
  Stmt s(m_db, "SELECT number, etag FROM parts WHERE object_id=? ORDER BY number", {objectId});
  QList<QPair<int, QString>> out;
  while (s.next()) out.append({int(s.num(0)), s.text(1)});
  return out;
}

void SqliteStore::putFrame(const QString& objectId, int index, qint64 size)
{
  LOCK;
  Stmt(m_db, "INSERT OR REPLACE INTO frames(object_id, idx, size) VALUES(?,?,?)",
       {objectId, index, size})
      .run();
}

void SqliteStore::removeFrame(const QString& objectId, int index)
{
  LOCK;
  Stmt(m_db, "DELETE FROM frames WHERE object_id=? AND idx=?", {objectId, index}).run();
}

// Counts the recorded frames, not the highest index: frames 0 and 2 give 2.
int SqliteStore::frameCount(const QString& objectId)
{
  LOCK;
  Stmt s(m_db, "SELECT COUNT(*) FROM frames WHERE object_id=?", {objectId});
  return s.next() ? int(s.num(0)) : 0;
}

void SqliteStore::createShare(const Share& sh)
{
  LOCK;
  Stmt(m_db,
       "INSERT INTO shares(id, object_id, user_id, password_hash, expires_at, disabled, views, "
       "created_at) VALUES(?,?,?,?,?,0,0,?)",
       {sh.id, sh.objectId, sh.userId, sh.passwordHash, sh.expiresAt, sh.createdAt})
      .run();
}

std::optional<Share> SqliteStore::share(const QString& id)
{
  LOCK;
  Stmt s(m_db,
         "SELECT id, object_id, user_id, password_hash, expires_at, disabled, views, created_at "
         "FROM shares WHERE id=?",
         {id});
  if (!s.next()) return std::nullopt;
  return readShare(s);
}

QList<Share> SqliteStore::shares(const QString& objectId)
{
  LOCK;
  Stmt s(m_db,
         "SELECT id, object_id, user_id, password_hash, expires_at, disabled, views, created_at "
         "FROM shares WHERE object_id=? ORDER BY created_at DESC, rowid DESC",
         {objectId});
  QList<Share> out;
  while (s.next()) out << readShare(s);
  return out;
}

// Leaves views and created_at alone, so saving a Share that was read earlier cannot undo views
// added since by addViews().
void SqliteStore::updateShare(const Share& sh)
{
  LOCK;
  Stmt(m_db, "UPDATE shares SET password_hash=?, expires_at=?, disabled=? WHERE id=?",
       {sh.passwordHash, sh.expiresAt, sh.disabled, sh.id})
      .run();
}

// Adds to the stored counts in one transaction, so a failure leaves none of the batch written and
// the caller can retry it whole. Counts for a share that no longer exists match no row and vanish.
void SqliteStore::addViews(const QHash<QString, int>& views)
{
  atomically([&] {
    for (auto it = views.begin(); it != views.end(); ++it)
      Stmt(m_db, "UPDATE shares SET views=views+? WHERE id=?", {it.value(), it.key()}).run();
  });
}

void SqliteStore::addNotice(const QString& userId, const Notice& n)
{
  LOCK;
  Stmt(m_db, "INSERT INTO notices(user_id, object_id, name, categories, at) VALUES(?,?,?,?,?)",
       {userId, n.objectId, n.name, joined(n.categories), n.at})
      .run();
}

// Oldest first; reading does not remove them.
QList<Notice> SqliteStore::notices(const QString& userId)
{
  LOCK;
  Stmt s(m_db, "SELECT object_id, name, categories, at FROM notices WHERE user_id=? ORDER BY at",
         {userId});
  QList<Notice> out;
  while (s.next()) out << Notice{s.text(0), s.text(1), split(s.text(2)), s.num(3)};
  return out;
}

// The diagnostics are turned into text first, since a QByteArray would be bound as a blob. Bytes
// that are not valid UTF-8 become replacement characters.
void SqliteStore::createFeedback(const Feedback& f, const QString& userId,
                                 const QString& category, const QString& message,
                                 const QString& email, const QByteArray& diag, qint64 at)
{
  LOCK;
  Stmt(m_db,
       "INSERT INTO feedback(id, ref, upload_token_hash, user_id, category, message, email, diag, "
       "created_at) VALUES(?,?,?,?,?,?,?,?,?)",
       {f.id, f.ref, f.uploadTokenHash, userId, category, message, email,
        QString::fromUtf8(diag), at})
      .run();
}

// The last field is the number of attached files, counted afresh from feedback_files at each call.
std::optional<Feedback> SqliteStore::feedback(const QString& id)
{
  LOCK;
  Stmt s(m_db,
         "SELECT id, ref, upload_token_hash, (SELECT COUNT(*) FROM feedback_files WHERE "
         "feedback_id=feedback.id) FROM feedback WHERE id=?",
         {id});
  if (!s.next()) return std::nullopt;
  return Feedback{s.text(0), s.text(1), s.text(2), int(s.num(3))};
}

// The table has no key, so adding the same file twice gives two rows and counts twice;
// removeFeedbackFile() with that path deletes both.
void SqliteStore::addFeedbackFile(const QString& id, const QString& kind, const QString& name,
                                  const QString& path)
{
  LOCK;
  Stmt(m_db, "INSERT INTO feedback_files(feedback_id, kind, name, path) VALUES(?,?,?,?)",
       {id, kind, name, path})
      .run();
}

void SqliteStore::removeFeedbackFile(const QString& id, const QString& path)
{
  LOCK;
  Stmt(m_db, "DELETE FROM feedback_files WHERE feedback_id=? AND path=?", {id, path}).run();
}

void SqliteStore::putWebSession(const QString& hash, const QString& userId, qint64 expiresAt)
{
  LOCK;
  Stmt(m_db, "INSERT INTO web_sessions(hash, user_id, expires_at) VALUES(?,?,?)",
       {hash, userId, expiresAt})
      .run();
}

// Empty for an unknown or expired session, with the same strict expiry test as accessUser().
QString SqliteStore::webSessionUser(const QString& hash, qint64 now)
{
  LOCK;
  Stmt s(m_db, "SELECT user_id FROM web_sessions WHERE hash=? AND expires_at>?", {hash, now});
  return s.next() ? s.text(0) : QString();
}

void SqliteStore::deleteWebSession(const QString& hash)
{
  LOCK;
  Stmt(m_db, "DELETE FROM web_sessions WHERE hash=?", {hash}).run();
}

}  // namespace dravik::server
