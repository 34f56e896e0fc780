#pragma once

#include <QString>

namespace dravik::platform {

// The sound server's default devices at this moment. Never starts a sound server.
struct PulseDefaults {
  bool reachable = false;
  QString sink;                  // default playback device; empty when there is none
  QString sinkMonitor;           // the source that carries what the sink plays
  QString source;                // default capture device; empty when there is none
  bool sourceIsMonitor = false;  // the default capture device only echoes a playback device
};

PulseDefaults queryPulseDefaults(int timeoutMs = 2000);

// A real sound input is the default: one that is not just a playback monitor.
bool hasDefaultMicrophone();

// Whether a server answers; a client library call that would otherwise block or spawn one is
// never made when this is false.
bool pulseServerReachable();

}  // namespace dravik::platform
