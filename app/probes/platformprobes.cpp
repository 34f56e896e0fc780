/*
 * Four small command-line probes of the desktop integration: they write the application icon in
 * its sizes, print permission states, list the settings window's child widgets, and switch
 * autostart over and back. They share no state, and each creates the platform service it needs.
 * Apart from the icon probe, they return 0 whatever they find, so the printed text is the result.
 */
#include "app/probes/probeconsole.h"
#include "app/probes/probeentries.h"
#include "app/probes/probesupport.h"
#include "core/settingsstore.h"
#include "platform/factories.h"
#include "platform/iautostart.h"
#include "platform/ipermissions.h"
#include "settings/settingswindow.h"
#include "ui/kit/theme.h"

#include <QCoreApplication>
#include <QDir>
#include <QTextStream>
#include <QWidget>

namespace dravik::probes {

int renderAppIcon(const QStringList& args)
{
  static const struct {
    const char* name;
    int size;
  } kIcons[] = {
      {"icon_16x16.png", 16},       {"icon_16x16@2x.png", 32},   {"icon_32x32.png", 32},
      {"icon_32x32@2x.png", 64},    {"icon_128x128.png", 128},   {"icon_128x128@2x.png", 256},
      {"icon_256x256.png", 256},    {"icon_256x256@2x.png", 512}, {"icon_512x512.png", 512},
      {"icon_512x512@2x.png", 1024},
  };
  const QString folder = optionValue(args, QStringLiteral("--render-app-icon"));
  if (folder.isEmpty()) return printUsage(QStringLiteral("--render-app-icon <iconsetDir>"));
  QDir().mkpath(folder);
  for (const auto& icon : kIcons) {
    const QString path = QDir(folder).filePath(QString::fromLatin1(icon.name));
    // The first failed write ends the run with 1; icons written before it stay in the folder.
    if (!ui::appIconImage(icon.size, true).save(path)) {
      printSaved(false, path);
      return 1;
    }
  }
  probeOut() << "iconset=" << folder << '\n';
  probeOut().flush();
  return 0;
}

// Only reads the states and requests nothing through this call. A state that is neither granted
// nor denied is printed as undecided.
int permissionsProbe()
{
  static const struct {
    platform::PermissionKind kind;
    const char* label;
  } kKinds[] = {{platform::PermissionKind::ScreenRecording, "屏幕录制"},
                {platform::PermissionKind::Accessibility, "辅助功能"},
                {platform::PermissionKind::InputMonitoring, "输入监控"},
                {platform::PermissionKind::Microphone, "麦克风"},
                {platform::PermissionKind::Camera, "摄像头"}};
  const auto permissions = platform::createPermissions();
  QTextStream& out = probeOut();
  for (const auto& row : kKinds) {
    const platform::PermissionState state = permissions->state(row.kind);
    out << QString::fromUtf8(row.label) << "："
        << (state == platform::PermissionState::Granted  ? "已授权"
            : state == platform::PermissionState::Denied ? "已拒绝 / 需去系统设置"
                                                         : "未决定")
        << '\n';
  }
  out.flush();
  return 0;
}

int settingsChildren()
{
  SettingsStore store;
  const auto autoStart = platform::createAutoStart();
  QTextStream& out = probeOut();
  {
    // The window holds pointers to the store and the autostart service, so the inner scope
    // destroys it before them.
    ui::SettingsWindow window(&store, autoStart.get());
    window.show();
    waitMs(50);
    // Covers direct children only, not widgets nested deeper. Children that aren't widgets, such
    // as a layout, are skipped; positions are relative to the window.
    for (QObject* child : window.children()) {
      auto* widget = qobject_cast<QWidget*>(child);
      if (!widget) continue;
      const QRect g = widget->geometry();
      out << widget->metaObject()->className() << " name=\"" << widget->objectName()
          << "\" vis=" << (widget->isVisible() ? 1 : 0) << " geo=" << g.x() << ',' << g.y() << ' '
          << g.width() << 'x' << g.height() << '\n';
    }
  }
  out.flush();
  return 0;
}

// Changes the real autostart setting for a moment. The initial state is read first so that the
// second flip can restore it: starting from 1, it sets 0 and then 1. The second flip runs even if
// the first one fails.
int autostartProbe()
{
  const auto autoStart = platform::createAutoStart();
  QTextStream& out = probeOut();
  const bool start = autoStart->isEnabled();
  out << "初始状态 enabled=" << (start ? 1 : 0) << '\n';
  const auto flip = [&](const char* verb, bool value) {
    QString error;
    const bool ok = autoStart->setEnabled(value, &error);
    // Prints the call's result beside a fresh isEnabled reading, so a call that reports success
    // without changing the state can be seen.
    out << verb << (value ? 1 : 0) << " → 返回 " << (ok ? 1 : 0) << " 错误=\"" << error
        << "\"；现在 enabled=" << (autoStart->isEnabled() ? 1 : 0) << '\n';
  };
  flip("切换为 ", !start);
  flip("还原为 ", start);
  out.flush();
  return 0;
}

}  // namespace dravik::probes
