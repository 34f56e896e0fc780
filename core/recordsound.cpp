#include "core/recordsound.h"

#include "core/settingsstore.h"

namespace dravik::record {

void keepSoundChoice(SettingsStore* store, std::optional<bool> microphone,
                     std::optional<bool> systemAudio)
{
  if (!store) return;
  SettingsConfig next = store->config();
  if (microphone) next.recordMicrophone = *microphone;
  if (systemAudio) next.recordSystemAudio = *systemAudio;
  // The store writes and announces only a real change.
  store->update(next);
}

}  // namespace dravik::record
