#pragma once

#include <QHash>
#include <QString>

// Display names of keys for the live key captions and the video editor's key overlay.
namespace dravik::keys {

// Code → name for the extended key numbering (codes from 2000 on, and a few media keys).
const QHash<int, QByteArray>& virtualKeyNames();

// The text of a key cap: the monitor's name when it has one, else the name of the virtual key
// as recorded tracks number it ("A" for 65), else the extended table, else "Key<code>".
QString keyText(int code, const QString& name);

bool isModifier(const QString& text);

// Order of modifiers in a caption: Ctrl, Alt, Shift, Meta/Super, other locks; 100 for plain keys.
int modifierRank(const QString& text);

}  // namespace dravik::keys
