#pragma once

#include <optional>

namespace dravik {
class SettingsStore;
}

namespace dravik::record {

// Keeps the recording's sound switches in the settings as the user leaves them, wherever they
// are switched: in the capture overlay's recording panel, or on the recording toolbar before the
// start. The next panel, toolbar and recording start from what is kept. A switch not given stays
// as it is kept, so that one switched alone never overwrites the other with a value the caller
// only passed on (a microphone left out for now because it is gone).
void keepSoundChoice(SettingsStore* store, std::optional<bool> microphone,
                     std::optional<bool> systemAudio);

}  // namespace dravik::record
