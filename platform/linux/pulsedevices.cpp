/*
 * Asks the PulseAudio server for its default devices in one blocking call that runs a private main
 * loop on the calling thread. The server's reply starts up to two follow-up lookups, and the
 * callbacks write into one Query on the caller's stack, which needs no lock because they run
 * inside that loop. The two yes/no functions each run a complete new query and cache nothing.
 */
#include "platform/linux/pulsedevices.h"

#include <pulse/context.h>
#include <pulse/introspect.h>
#include <pulse/mainloop.h>
#include <pulse/timeval.h>

#include <QElapsedTimer>

namespace dravik::platform {

namespace {

struct Query {
  PulseDefaults result;
  int pending = 0;
  bool failed = false;
};

void onSource(pa_context*, const pa_source_info* info, int eol, void* data)
{
  auto* q = static_cast<Query*>(data);
  // A non-zero eol ends the lookup, negative on error, so a failed lookup leaves the flag at its
  // default yet still lets the wait finish.
  if (eol) {
    --q->pending;
    return;
  }
  if (info) q->result.sourceIsMonitor = info->monitor_of_sink != PA_INVALID_INDEX;
}

void onSink(pa_context*, const pa_sink_info* info, int eol, void* data)
{
  auto* q = static_cast<Query*>(data);
  if (eol) {
    --q->pending;
    return;
  }
  if (info && info->monitor_source_name)
    q->result.sinkMonitor = QString::fromUtf8(info->monitor_source_name);
}

void onServer(pa_context* context, const pa_server_info* info, void* data)
{
  auto* q = static_cast<Query*>(data);
  // Counted down before the lookups are added: with both defaults named, pending goes from 1 to 0,
  // up to 2 and back to 0.
  --q->pending;
  if (!info) {
    q->failed = true;
    return;
  }
  q->result.reachable = true;
  if (info->default_sink_name && *info->default_sink_name) {
    q->result.sink = QString::fromUtf8(info->default_sink_name);
    ++q->pending;
    pa_operation_unref(
        pa_context_get_sink_info_by_name(context, info->default_sink_name, onSink, q));
  }
  if (info->default_source_name && *info->default_source_name) {
    q->result.source = QString::fromUtf8(info->default_source_name);
    ++q->pending;
    pa_operation_unref(
        pa_context_get_source_info_by_name(context, info->default_source_name, onSource, q));
  }
}

}  // namespace

PulseDefaults queryPulseDefaults(int timeoutMs)
{
  Query q;
  pa_mainloop* loop = pa_mainloop_new();
  pa_context* context = pa_context_new(pa_mainloop_get_api(loop), "Dravik");
  // A desktop program asks the running server; it must never start one of its own.
  if (context && pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) >= 0) {
    QElapsedTimer clock;
    clock.start();
    bool asked = false;
    while (clock.elapsed() < timeoutMs) {
      const pa_context_state_t state = pa_context_get_state(context);
      if (!PA_CONTEXT_IS_GOOD(state)) break;
      if (state == PA_CONTEXT_READY && !asked) {
        asked = true;
        q.pending = 1;
        pa_operation_unref(pa_context_get_server_info(context, onServer, &q));
      }
      if (asked && q.pending <= 0) break;
      // The poll sleeps at most 20 ms (the argument is in microseconds), so the time limit is
      // checked again even when the server stays quiet.
      if (pa_mainloop_prepare(loop, 20 * 1000) >= 0 && pa_mainloop_poll(loop) >= 0)
        pa_mainloop_dispatch(loop);
    }
    pa_context_disconnect(context);
  }
  if (context) pa_context_unref(context);
  pa_mainloop_free(loop);
  // A wait cut short with replies outstanding gives an empty result, not a half-filled one.
  if (q.failed || q.pending != 0) return PulseDefaults{};
  return q.result;
}

bool hasDefaultMicrophone()
{
  const PulseDefaults defaults = queryPulseDefaults();
  return defaults.reachable && !defaults.source.isEmpty() && !defaults.sourceIsMonitor;
}

bool pulseServerReachable()
{
  return queryPulseDefaults().reachable;
}

}  // namespace dravik::platform
