/*
 * Declares the entry points of the self-test flows. They share the signature of FlowFunction, so a
 * caller can keep any of them in one pointer type and start it with a FlowContext. The context is
 * passed by const reference, and the result is an int: the desktop probes return 0 when they pass
 * or are skipped and 1 when a check fails.
 */
#pragma once

#include "app/selftest/flowcontext.h"

namespace dravik::selftest {

// The flows of this build, each in its own file.
int runModifierStateProbe(const FlowContext& ctx);
int runPinOffscreenProbe(const FlowContext& ctx);
int runActivationProbe(const FlowContext& ctx);
int runPinSelfTest(const FlowContext& ctx);
int runOverlaySelfTest(const FlowContext& ctx);
int runHidToggleProbe(const FlowContext& ctx);
int runSpaceProbe(const FlowContext& ctx);
int runDisplaySpaceProbe(const FlowContext& ctx);
int runSessionSwitchProbe(const FlowContext& ctx);
int runQaTray(const FlowContext& ctx);
int runQaPins(const FlowContext& ctx);
int runQaHotkeys(const FlowContext& ctx);
int runSaveDialogProbe(const FlowContext& ctx);
int runRecordSelfTest(const FlowContext& ctx);
int runQaVideo(const FlowContext& ctx);
int runHistoryKeyProbe(const FlowContext& ctx);
int runStepDogfood(const FlowContext& ctx);
int runLongOwnProbe(const FlowContext& ctx);
int runLongHistoryProbe(const FlowContext& ctx);
int runQaWindows(const FlowContext& ctx);
int runQaFlows(const FlowContext& ctx);
int runQaAttrTyping(const FlowContext& ctx);
int runLongSelfTest(const FlowContext& ctx);
int runImeProbe(const FlowContext& ctx);
int runLangShots(const FlowContext& ctx);

}  // namespace dravik::selftest
