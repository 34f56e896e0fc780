#include "history/historyindexparser.h"

#include "history/historyrecordreader.h"

#include <QIODevice>

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace dravik::historyjson {

namespace {

// Deeper than anything a record holds (index, record, uploads, upload, block reasons); deeper
// documents are left to QJsonDocument, whose limit is far higher.
constexpr int kMaxDepth = 32;

bool isDigit(char c)
{
  return c >= '0' && c <= '9';
}

int hexValue(char c)
{
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The four hex digits of a \u escape, or -1.
int hex4(const char* p)
{
  int value = 0;
  for (int i = 0; i < 4; ++i) {
    const int digit = hexValue(p[i]);
    if (digit < 0) return -1;
    value = value * 16 + digit;
  }
  return value;
}

// Length of the well-formed UTF-8 sequence at p (a byte of 0x80 or more), or 0: overlong forms,
// surrogates and code points past U+10FFFF are refused, as QJsonDocument refuses them.
int utf8Length(const unsigned char* p, const unsigned char* end)
{
  const auto cont = [&](int i, unsigned char lo = 0x80, unsigned char hi = 0xBF) {
    return p + i < end && p[i] >= lo && p[i] <= hi;
  };
  const unsigned char c = p[0];
  if (c >= 0xC2 && c <= 0xDF) return cont(1) ? 2 : 0;
  if (c == 0xE0) return cont(1, 0xA0) && cont(2) ? 3 : 0;
  if ((c >= 0xE1 && c <= 0xEC) || c == 0xEE || c == 0xEF) return cont(1) && cont(2) ? 3 : 0;
  if (c == 0xED) return cont(1, 0x80, 0x9F) && cont(2) ? 3 : 0;
  if (c == 0xF0) return cont(1, 0x90) && cont(2) && cont(3) ? 4 : 0;
  if (c >= 0xF1 && c <= 0xF3) return cont(1) && cont(2) && cont(3) ? 4 : 0;
  if (c == 0xF4) return cont(1, 0x80, 0x8F) && cont(2) && cont(3) ? 4 : 0;
  return 0;
}

// Bytes that end a run of plain text inside a string.
struct StringStops {
  bool stop[256] = {};
  constexpr StringStops()
  {
    for (int c = 0; c < 0x20; ++c) stop[c] = true;
    for (int c = 0x80; c < 0x100; ++c) stop[c] = true;
    stop[int('"')] = true;
    stop[int('\\')] = true;
  }
};
constexpr StringStops kStringStops;

void appendUtf8(QByteArray* out, int code)
{
  if (code < 0x80) {
    out->append(char(code));
  } else if (code < 0x800) {
    out->append(char(0xC0 | (code >> 6)));
    out->append(char(0x80 | (code & 0x3F)));
  } else {
    out->append(char(0xE0 | (code >> 12)));
    out->append(char(0x80 | ((code >> 6) & 0x3F)));
    out->append(char(0x80 | (code & 0x3F)));
  }
}

// Turns creation times into local time on a thread of its own while the index is still being
// read. Each conversion asks the C library for the local time, which checks the zone file on disk
// every time: for a large index that costs about as much as reading all the rest.
class LocalTimes {
 public:
  ~LocalTimes() { stop(); }

  // The number of times the worker may take; times past it are converted at the end.
  void setCapacity(std::size_t capacity)
  {
    m_capacity = capacity;
    // Not initialised: only the pages that times are written to are ever touched.
    m_ms.reset(new qint64[capacity]);
  }

  void add(qint64 ms)
  {
    if (m_count < m_capacity)
      m_ms[m_count] = ms;
    else
      m_overflow.push_back(ms);
    ++m_count;
    // A small index is not worth a thread.
    if (m_count % kBatch != 0 || m_count > m_capacity || m_noThread) return;
    if (!m_worker.joinable() && !startWorker()) return;
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      m_published = m_count;
    }
    m_wake.notify_one();
  }

  // Sets the creation time of every record added, in order.
  void apply(QList<HistoryRecord>* records)
  {
    const std::size_t converted = stop();
    for (std::size_t i = 0; i < m_count; ++i) {
      HistoryRecord& r = (*records)[qsizetype(i)];
      if (i < converted)
        r.createdAt = m_times[i];
      else
        RecordReader::setCreatedAt(&r, i < m_capacity ? m_ms[i] : m_overflow[i - m_capacity]);
    }
  }

 private:
  static constexpr std::size_t kBatch = 256;

  bool startWorker()
  {
    m_times.reserve(m_capacity);
    try {
      m_worker = std::thread([this] { run(); });
    } catch (const std::system_error&) {
      // No thread to be had: the times are converted at the end instead.
      m_noThread = true;
      return false;
    }
    return true;
  }

  void run()
  {
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
      m_wake.wait(lock, [&] { return m_stopping || m_published > m_times.size(); });
      const std::size_t end = m_published;
      if (m_times.size() == end) break;
      lock.unlock();
      for (std::size_t i = m_times.size(); i < end; ++i)
        m_times.push_back(QDateTime::fromMSecsSinceEpoch(m_ms[i]));
      lock.lock();
    }
  }

  // Ends the worker; returns how many times it converted.
  std::size_t stop()
  {
    if (!m_worker.joinable()) return 0;
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      m_stopping = true;
    }
    m_wake.notify_one();
    m_worker.join();
    return m_times.size();
  }

  std::size_t m_capacity = 0;
  std::size_t m_count = 0;
  bool m_noThread = false;
  std::unique_ptr<qint64[]> m_ms;
  std::vector<qint64> m_overflow;
  // Written by the worker alone while it runs.
  std::vector<QDateTime> m_times;
  std::thread m_worker;
  std::mutex m_mutex;
  std::condition_variable m_wake;
  std::size_t m_published = 0;  // guarded by m_mutex
  bool m_stopping = false;      // guarded by m_mutex
};

class IndexParser {
 public:
  IndexParser(QIODevice* device, qsizetype chunkSize)
      : m_device(device), m_chunkSize(std::max<qsizetype>(chunkSize, 1))
  {
  }

  IndexParse index(QList<HistoryRecord>* out)
  {
    m_times.setCapacity(std::size_t(out->capacity()));
    if (!nextByte()) return end();
    if (*m_p != '[') return IndexParse::Declined;
    ++m_p;
    for (bool first = true;; first = false) {
      if (!nextByte()) return end();
      if (*m_p == ']') {
        ++m_p;
        break;
      }
      if (!first) {
        if (*m_p != ',') return IndexParse::Declined;
        ++m_p;
      }
      // A record that runs into the end of the text read so far is read again from its start
      // once more text is in; one that fails with the whole rest of the file in is malformed.
      for (;;) {
        const char* start = m_p;
        m_depth = 1;
        RecordReader reader(&out->emplaceBack());
        const bool parsed = object(&reader);
        // A value at the very end of the text read may go on in the next chunk.
        skipSpace();
        if (parsed && (m_p < m_end || m_atEnd)) {
          reader.finish();
          m_times.add(reader.createdMs());
          break;
        }
        out->removeLast();
        // Again with more text, or knowing that there is none.
        if (!refill(start) && !(parsed && m_atEnd && !m_readFailed)) return end();
      }
    }
    if (nextByte()) return IndexParse::Declined;
    if (m_readFailed) return IndexParse::ReadFailed;
    m_times.apply(out);
    return IndexParse::Read;
  }

 private:
  void skipSpace()
  {
    while (m_p < m_end && (*m_p == ' ' || *m_p == '\n' || *m_p == '\r' || *m_p == '\t')) ++m_p;
  }

  // Skips white space, then takes c when it comes next.
  bool take(char c)
  {
    skipSpace();
    if (m_p == m_end || *m_p != c) return false;
    ++m_p;
    return true;
  }

  bool peek(char c)
  {
    skipSpace();
    return m_p < m_end && *m_p == c;
  }

  // The text between the quotes as it stands in the file, checked but not unescaped.
  bool scanString(QByteArrayView* body, bool* escaped, bool* ascii)
  {
    if (!take('"')) return false;
    const char* start = m_p;
    *escaped = false;
    *ascii = true;
    for (;;) {
      while (m_p < m_end && !kStringStops.stop[static_cast<unsigned char>(*m_p)]) ++m_p;
      if (m_p == m_end) return false;
      const auto c = static_cast<unsigned char>(*m_p);
      if (c == '"') {
        *body = QByteArrayView(start, m_p - start);
        ++m_p;
        return true;
      }
      if (c == '\\') {
        if (m_end - m_p < 2) return false;
        const char e = m_p[1];
        if (e == 'u') {
          // Surrogates, paired or not, are left to QJsonDocument.
          const int code = m_end - m_p >= 6 ? hex4(m_p + 2) : -1;
          if (code < 0 || (code >= 0xD800 && code <= 0xDFFF)) return false;
          m_p += 6;
        } else if (e == '"' || e == '\\' || e == '/' || e == 'b' || e == 'f' || e == 'n' ||
                   e == 'r' || e == 't') {
          m_p += 2;
        } else {
          return false;
        }
        *escaped = true;
        continue;
      }
      if (c < 0x20) return false;
      const int length = utf8Length(reinterpret_cast<const unsigned char*>(m_p),
                                    reinterpret_cast<const unsigned char*>(m_end));
      if (length == 0) return false;
      m_p += length;
      *ascii = false;
    }
  }

  // Writes the text of an escaped string body, as UTF-8, to m_text.
  void unescape(QByteArrayView body)
  {
    m_text.clear();
    m_text.reserve(body.size());
    for (qsizetype i = 0; i < body.size(); ++i) {
      const char c = body[i];
      if (c != '\\') {
        m_text.append(c);
        continue;
      }
      const char e = body[++i];
      switch (e) {
        case 'b':
          m_text.append('\b');
          break;
        case 'f':
          m_text.append('\f');
          break;
        case 'n':
          m_text.append('\n');
          break;
        case 'r':
          m_text.append('\r');
          break;
        case 't':
          m_text.append('\t');
          break;
        case 'u':
          appendUtf8(&m_text, hex4(body.data() + i + 1));
          i += 4;
          break;
        default:
          m_text.append(e);
          break;
      }
    }
  }

  bool string(QString* out)
  {
    QByteArrayView body;
    bool escaped = false;
    bool ascii = true;
    if (!scanString(&body, &escaped, &ascii)) return false;
    if (escaped) {
      unescape(body);
      *out = QString::fromUtf8(m_text);
    } else if (!ascii) {
      *out = QString::fromUtf8(body);
    } else if (body.isEmpty() || body.size() > kMaxSharedLength) {
      // An empty value stays distinct from a missing one (an empty slot holds a null string).
      *out = QString::fromLatin1(body);
    } else {
      *out = shared(body);
    }
    return true;
  }

  // Short values that come back record after record (an action, an application, a device, an
  // empty document) share one string instead of each taking memory of its own.
  QString shared(QByteArrayView ascii)
  {
    quint32 hash = 2166136261u;
    for (const char c : ascii) hash = (hash ^ quint8(c)) * 16777619u;
    QString& slot = m_shared[hash % kSharedSlots];
    if (slot.size() != ascii.size() || QLatin1StringView(ascii) != slot)
      slot = QString::fromLatin1(ascii);
    return slot;
  }

  // A member's name as UTF-8, valid until the next key or string is read.
  bool key(QByteArrayView* out)
  {
    bool escaped = false;
    bool ascii = true;
    if (!scanString(out, &escaped, &ascii)) return false;
    if (escaped) {
      unescape(*out);
      *out = m_text;
    }
    return take(':');
  }

  bool number(double* out)
  {
    const char* start = m_p;
    const char* p = m_p;
    const bool negative = p < m_end && *p == '-';
    if (negative) ++p;
    if (p == m_end || !isDigit(*p)) return false;
    if (*p == '0') {
      ++p;
    } else {
      while (p < m_end && isDigit(*p)) ++p;
    }
    const qsizetype integerDigits = p - start - (negative ? 1 : 0);
    bool integer = true;
    if (p < m_end && *p == '.') {
      ++p;
      if (p == m_end || !isDigit(*p)) return false;
      while (p < m_end && isDigit(*p)) ++p;
      integer = false;
    }
    if (p < m_end && (*p == 'e' || *p == 'E')) {
      ++p;
      if (p < m_end && (*p == '+' || *p == '-')) ++p;
      if (p == m_end || !isDigit(*p)) return false;
      while (p < m_end && isDigit(*p)) ++p;
      integer = false;
    }
    m_p = p;
    if (integer && integerDigits <= 18) {
      qint64 value = 0;
      for (const char* d = start + (negative ? 1 : 0); d < p; ++d) value = value * 10 + (*d - '0');
      *out = double(negative ? -value : value);
      return true;
    }
    double value = 0;
    const auto result = std::from_chars(start, p, value);
    // Out of range, or too small for a normal double: QJsonDocument's own rules decide those.
    if (result.ec != std::errc() || result.ptr != p || !std::isfinite(value) ||
        (value != 0 && std::fabs(value) < DBL_MIN))
      return false;
    // QJsonDocument keeps an integral value as an integer, which has no negative zero.
    *out = value == 0 ? 0.0 : value;
    return true;
  }

  bool literal(const char* word, qsizetype length)
  {
    if (m_end - m_p < length || std::memcmp(m_p, word, std::size_t(length)) != 0) return false;
    m_p += length;
    return true;
  }

  // Any value; a scalar of another type than the key reads, or an array or object, still has to
  // be read through to check it and find its end.
  bool scalar(Scalar* out)
  {
    skipSpace();
    if (m_p == m_end) return false;
    switch (*m_p) {
      case '"':
        out->type = Scalar::Type::String;
        return string(&out->string);
      case 't':
        out->type = Scalar::Type::Bool;
        out->boolean = true;
        return literal("true", 4);
      case 'f':
        out->type = Scalar::Type::Bool;
        out->boolean = false;
        return literal("false", 5);
      case 'n':
        out->type = Scalar::Type::Other;
        return literal("null", 4);
      case '[':
      case '{':
        out->type = Scalar::Type::Other;
        return skipValue();
      default:
        out->type = Scalar::Type::Number;
        return number(&out->number);
    }
  }

  bool skipValue()
  {
    skipSpace();
    if (m_p == m_end) return false;
    if (*m_p == '[') {
      ++m_p;
      if (++m_depth > kMaxDepth) return false;
      if (!take(']')) {
        do {
          if (!skipValue()) return false;
        } while (take(','));
        if (!take(']')) return false;
      }
      --m_depth;
      return true;
    }
    if (*m_p == '{') {
      return members([this](QByteArrayView) { return skipValue(); });
    }
    Scalar ignored;
    return scalar(&ignored);
  }

  // "{ name: value, ... }": for each member, readValue(name) reads its value.
  template <typename ReadValue>
  bool members(ReadValue readValue)
  {
    if (!take('{')) return false;
    if (++m_depth > kMaxDepth) return false;
    if (!take('}')) {
      do {
        QByteArrayView name;
        if (!key(&name) || !readValue(name)) return false;
      } while (take(','));
      if (!take('}')) return false;
    }
    --m_depth;
    return true;
  }

  // An array of strings; another element reads as an empty string, another value as no list.
  bool stringList(QStringList* out)
  {
    out->clear();
    if (!peek('[')) return skipValue();
    ++m_p;
    if (++m_depth > kMaxDepth) return false;
    if (!take(']')) {
      do {
        QString text;
        if (peek('"')) {
          if (!string(&text)) return false;
        } else if (!skipValue()) {
          return false;
        }
        out->append(std::move(text));
      } while (take(','));
      if (!take(']')) return false;
    }
    --m_depth;
    return true;
  }

  template <typename Reader>
  bool object(Reader* reader)
  {
    // Another value than an object reads as an empty one.
    if (!peek('{')) return skipValue();
    int cursor = -1;
    return members([&](QByteArrayView name) {
      const int key = Reader::find(name, &cursor);
      if (key < 0) return skipValue();
      switch (Reader::shape(key)) {
        case ValueShape::Scalar: {
          Scalar value;
          if (!scalar(&value)) return false;
          reader->setScalar(key, std::move(value));
          return true;
        }
        case ValueShape::StringList: {
          QStringList list;
          if (!stringList(&list)) return false;
          reader->setStringList(key, std::move(list));
          return true;
        }
        case ValueShape::Objects:
          return objects(reader);
      }
      return false;
    });
  }

  // Only records hold an array of objects: their uploads.
  bool objects(UploadReader*) { return false; }
  bool objects(RecordReader* reader)
  {
    QList<HistoryUpload> uploads;
    if (peek('[')) {
      ++m_p;
      if (++m_depth > kMaxDepth) return false;
      if (!take(']')) {
        do {
          UploadReader upload;
          if (!object(&upload)) return false;
          uploads.append(upload.take());
        } while (take(','));
        if (!take(']')) return false;
      }
      --m_depth;
    } else if (!skipValue()) {
      return false;
    }
    reader->setUploads(std::move(uploads));
    return true;
  }

  // The result when the text ends (or cannot be read) where more was needed.
  IndexParse end() const { return m_readFailed ? IndexParse::ReadFailed : IndexParse::Declined; }

  // Skips white space, reading on as needed; false when the file holds nothing more.
  bool nextByte()
  {
    for (;;) {
      skipSpace();
      if (m_p < m_end) return true;
      if (!refill(m_p)) return false;
    }
  }

  // Keeps the text from keepFrom on at the front of the buffer and reads more after it. False
  // when nothing more can be read.
  bool refill(const char* keepFrom)
  {
    if (m_atEnd) return false;
    const qsizetype keep = m_end - keepFrom;
    if (keep > 0) std::memmove(m_buffer.data(), keepFrom, std::size_t(keep));
    // Room for at least a chunk after what is kept, and for as much again as is kept: a record
    // longer than the buffer is read again from its start after each refill, so the buffer
    // doubles, and the bytes read again over all refills stay within the record's own size
    // (one chunk more at a time made a 40 MB record cost minutes).
    const qsizetype room = std::max(m_chunkSize, keep);
    if (m_buffer.size() - keep < room) m_buffer.resize(keep + room);
    const qint64 got = m_device->read(m_buffer.data() + keep, m_buffer.size() - keep);
    // Only a read that gives nothing ends the text: atEnd() of some devices says so too early.
    if (got < 0) m_readFailed = true;
    if (got <= 0) m_atEnd = true;
    m_p = m_buffer.constData();
    m_end = m_p + keep + std::max<qint64>(got, 0);
    return got > 0;
  }

  QIODevice* m_device;
  qsizetype m_chunkSize;
  QByteArray m_buffer;
  bool m_atEnd = false;
  bool m_readFailed = false;
  const char* m_p = nullptr;
  const char* m_end = nullptr;
  int m_depth = 0;
  QByteArray m_text;
  static constexpr qsizetype kMaxSharedLength = 48;
  static constexpr quint32 kSharedSlots = 64;
  QString m_shared[kSharedSlots];
  LocalTimes m_times;
};

}  // namespace

IndexParse readIndexRecords(QIODevice* device, QList<HistoryRecord>* out, qsizetype chunkSize)
{
  QList<HistoryRecord> records;
  // A record as written here takes 530 bytes or more. Reserving for one per 512 bytes spares
  // growing the list (each step moves every record into new memory); the room a library of long
  // records leaves unused is never touched and so takes no memory.
  const qint64 size = device->size();
  if (size > 0) records.reserve(qsizetype(std::min<qint64>(size / 512, 1 << 16)) + 16);
  const IndexParse result = IndexParser(device, chunkSize).index(&records);
  if (result == IndexParse::Read) *out = std::move(records);
  return result;
}

}  // namespace dravik::historyjson
