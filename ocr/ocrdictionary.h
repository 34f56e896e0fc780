#pragma once

#include <QString>
#include <QStringList>

namespace dravik::ocr {

// Reads the character list of a recognition model's configuration. This is a line scanner for
// the one list we need, not a YAML parser: the list starts at a line "character_dict:" and ends
// at the first line that is not a "- entry" item.
QStringList parseCharacterDictionary(const QString& configText);

// Removes YAML-style quotes from one dictionary entry ('' inside single quotes, \n \t \uXXXX
// escapes inside double quotes); an unquoted entry is trimmed.
QString unquoteDictionaryEntry(const QString& entry);

}  // namespace dravik::ocr
