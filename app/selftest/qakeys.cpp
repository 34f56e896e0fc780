/*
 * Translates Qt keys into virtual keys and injects them as a press and a release, with pauses that
 * give the program time to react. The pressing routines all go through the one translation, so a
 * flow can name keys as Qt does.
 */
#include "app/selftest/qakeys.h"

#include "app/probes/probeconsole.h"
#include "app/selftest/harness.h"
#include "platform/testinput.h"
#include "platform/virtualkeys.h"

namespace dravik::selftest {

int qaVirtualKey(int qtKey)
{
  // The flows' own keys first; a stored binding may name any key a hotkey can have.
  const int vk = probes::qtKeyToVirtualKey(qtKey);
  // A result of zero or less means the first table lacks the key, and the platform's table
  // decides.
  return vk > 0 ? vk : platform::qtKeyToVirtualKey(qtKey);
}

void pressBinding(const KeyCombo& combo)
{
  const int vk = qaVirtualKey(combo.key);
  testinput::postKeyWithModifiers(vk, true, combo.meta, combo.ctrl, combo.alt, combo.shift);
  waitMs(30);
  // The release repeats the modifiers of the press.
  testinput::postKeyWithModifiers(vk, false, combo.meta, combo.ctrl, combo.alt, combo.shift);
  waitMs(450);
}

void pressEscape()
{
  testinput::postKey(qaVirtualKey(Qt::Key_Escape), true, false);
  waitMs(30);
  testinput::postKey(qaVirtualKey(Qt::Key_Escape), false, false);
  waitMs(300);
}

void typeKey(int qtKey)
{
  testinput::postKey(qaVirtualKey(qtKey), true, false);
  waitMs(40);
  testinput::postKey(qaVirtualKey(qtKey), false, false);
  waitMs(120);
}

// Being in front only marks the trace line; no check is recorded, so the caller judges the id.
QString foregroundSnapshot(CheckLog& log, const QString& tag)
{
  const QString id = testinput::frontmostAppId();
  QString line = tag + QStringLiteral(" 前台应用=") + id;
  if (id == testinput::ownAppId()) line += QStringLiteral("  <== 是 Dravik");
  log.trace(line);
  return id;
}

}  // namespace dravik::selftest
