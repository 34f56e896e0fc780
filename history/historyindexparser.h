#pragma once

#include "history/historyrecord.h"

#include <QList>

class QIODevice;

namespace dravik::historyjson {

enum class IndexParse { Read, Declined, ReadFailed };

// Reads the history index in one pass from the device straight into records. It builds no
// QJsonDocument (with thousands of records, the document and a QJsonObject per record cost more
// than the records themselves) and reads the file a chunk at a time into one small buffer
// instead of holding all of it.
//
// It reads plain JSON as RFC 8259 writes it. Whatever it cannot read exactly as QJsonDocument
// would (a malformed document, a top level that is not an array, numbers outside a double's
// normal range, escaped surrogates, a byte-order mark, nesting deeper than a record goes) gives
// Declined: the caller then parses the whole text with QJsonDocument, which decides. Read means
// that *out holds what HistoryRecord::fromJson gives for every element of the array; *out is
// left alone otherwise.
IndexParse readIndexRecords(QIODevice* device, QList<HistoryRecord>* out,
                            qsizetype chunkSize = 256 * 1024);

}  // namespace dravik::historyjson
