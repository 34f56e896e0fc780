/*
 * Makes seven value types known to Qt's meta-type system by name; it must run before the first
 * queued connection or name look-up that relies on one of them.
 */
#include "core/coremetatypes.h"

#include "core/captureresult.h"
#include "core/displayinfo.h"
#include "core/inputeventrecord.h"
#include "core/keycombo.h"
#include "core/recordprefs.h"
#include "core/recordresult.h"
#include "core/settingsconfig.h"

#include <QMetaType>

namespace dravik {

void registerCoreMetaTypes()
{
  // Each string spells out the namespaces, since a look-up by name compares text.
  qRegisterMetaType<platform::CaptureResult>("dravik::platform::CaptureResult");
  qRegisterMetaType<platform::DisplayInfo>("dravik::platform::DisplayInfo");
  qRegisterMetaType<platform::RecordResult>("dravik::platform::RecordResult");
  qRegisterMetaType<platform::InputEventRecord>("dravik::platform::InputEventRecord");
  qRegisterMetaType<record::RecordPrefs>("dravik::record::RecordPrefs");
  qRegisterMetaType<KeyCombo>("dravik::KeyCombo");
  qRegisterMetaType<SettingsConfig>("dravik::SettingsConfig");
}

}  // namespace dravik
