#pragma once

#include <QByteArray>

// The OCR tests write small ONNX models as protobuf by hand, field by field, as the models are.
namespace dravik::testkit::protobuf {

inline QByteArray varint(quint64 v)
{
  QByteArray out;
  do {
    char byte = char(v & 0x7f);
    v >>= 7;
    if (v) byte = char(byte | 0x80);
    out.append(byte);
  } while (v);
  return out;
}

inline QByteArray intField(int number, quint64 value)
{
  return varint(quint64(number) << 3) + varint(value);
}

inline QByteArray bytesField(int number, const QByteArray& bytes)
{
  return varint((quint64(number) << 3) | 2) + varint(quint64(bytes.size())) + bytes;
}

}  // namespace dravik::testkit::protobuf
