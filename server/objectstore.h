#pragma once

#include <QString>

#include <functional>
#include <memory>

namespace dravik::server {

// A stored body being written: bytes go in pieces; nothing is visible under its key until
// commit, and a writer dropped without commit leaves nothing behind.
class ObjectWriter {
 public:
  virtual ~ObjectWriter() = default;
  virtual bool write(const char* data, size_t length) = 0;
  virtual bool commit() = 0;
};

// Where object bodies live: files on one machine, an S3-compatible store when scaled out
// (see DESIGN.md). Keys are service-made ids with an optional "/suffix".
class ObjectStore {
 public:
  virtual ~ObjectStore() = default;
  virtual std::unique_ptr<ObjectWriter> create(const QString& key) = 0;
  // Calls `sink` with the bytes of [offset, offset + length) in pieces; false when missing.
  virtual bool read(const QString& key, qint64 offset, qint64 length,
                    const std::function<bool(const char*, size_t)>& sink) = 0;
  virtual qint64 size(const QString& key) = 0;  // -1 when missing
  virtual void remove(const QString& key) = 0;
  // Joins several stored bodies into a new one, in order.
  virtual bool concatenate(const QStringList& parts, const QString& key) = 0;
};

// Bodies as files under a folder: written to a temporary name, renamed on commit.
class FileObjectStore : public ObjectStore {
 public:
  explicit FileObjectStore(const QString& folder);
  std::unique_ptr<ObjectWriter> create(const QString& key) override;
  bool read(const QString& key, qint64 offset, qint64 length,
            const std::function<bool(const char*, size_t)>& sink) override;
  qint64 size(const QString& key) override;
  void remove(const QString& key) override;
  bool concatenate(const QStringList& parts, const QString& key) override;

 private:
  QString pathOf(const QString& key) const;
  QString m_folder;
};

}  // namespace dravik::server
