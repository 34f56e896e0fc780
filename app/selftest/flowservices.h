#pragma once

class QCommandLineParser;

namespace dravik {
struct AppServices;
}

namespace dravik::selftest {

// Services a flow needs in place before the application controller is built: the recording
// self-test keeps its sessions in its output folder and, except in its "dialog" mode, saves
// without asking, into the output folder.
void prepareFlowServices(const QCommandLineParser& parser, AppServices& services);

}  // namespace dravik::selftest
