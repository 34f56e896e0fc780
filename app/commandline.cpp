/*
 * Builds the program's command line from two static tables, turning each row into a parser option
 * with translated help. The tables hold only untranslated text, so a CommandLine has to be
 * constructed after the language is applied or its help stays in the source language. Values are
 * kept as plain strings and are not checked here. A separate list, flowOptions, names the options
 * that start a self-test, probe or QA run; it is kept by hand and must use the same spelling as
 * the tables.
 */
#include "app/commandline.h"

#include <QCoreApplication>

namespace dravik {

namespace {

// One row per option. Names are written without dashes and must be unique across both tables and
// differ from the built-in help and version options, because the parser refuses a name it already
// has and the result of addOption is not looked at.
struct OptionRow {
  const char* name;
  // Also the placeholder shown in the help: "ms" makes --quit-after-ms expect an argument, while
  // "" makes --settings a plain switch.
  const char* value;  // empty for a switch
  // May be null, in which case makeOption supplies the text; language-probe relies on this.
  const char* help;
};

// The help texts are marked here and translated when the options are made, after the language
// has been applied.
const OptionRow kBeforePositional[] = {
    {"long-own-probe", "dir",
     QT_TRANSLATE_NOOP("main",
                       "长截图截本应用自己的窗口：开一个自滚动窗口当目标，滚动后预览 / "
                       "成品必须包含滚动后的画面。")},
    {"long-history-probe", "dir",
     QT_TRANSLATE_NOOP("main",
                       "长截图截真实的截图历史页：滚动后预览 / 成品必须包含滚动后的画面。")},
    {"grab-settings", "png",
     QT_TRANSLATE_NOOP("main",
                       "打开设置窗口，1.2 秒后把窗口服务器合成的窗口存成 PNG 并退出（诊断用）。")},
    {"grab-welcome", "png",
     QT_TRANSLATE_NOOP("main", "打开欢迎页，1.2 秒后存成 PNG 并退出（诊断 / 界面目视检查用）。")},
    {"language-probe", "", nullptr},
    {"fake-capture", "",
     QT_TRANSLATE_NOOP("main", "用合成图代替系统抓屏（无需屏幕录制权限，排查界面问题用）。")},
    {"record-selftest", "dir",
     QT_TRANSLATE_NOOP("main", "录屏端到端自检：选区 → 录制面板 → 开始 → 停止 → 校验成品。")},
    {"record-mode", "mode", QT_TRANSLATE_NOOP("main", "录屏自检模式 quick|gif|edit。")},
};

// The help output lists options in the order they are added, so the order of rows here is what the
// user sees.
const OptionRow kAfterPositional[] = {
    {"quit-after-ms", "ms", QT_TRANSLATE_NOOP("main", "启动后 N 毫秒自动退出（冒烟测试用）。")},
    {"settings", "", QT_TRANSLATE_NOOP("main", "启动后直接打开设置窗口。")},
    {"history", "", QT_TRANSLATE_NOOP("main", "启动后直接打开截图历史页。")},
    {"capture", "", QT_TRANSLATE_NOOP("main", "启动后立即发起一次截图。")},
    {"overlay-selftest", "dir",
     QT_TRANSLATE_NOOP("main", "真屏自检：选区 → 点击工具条 → 抓取含覆盖层的屏幕，输出到目录。")},
    {"long-selftest", "dir",
     QT_TRANSLATE_NOOP(
         "main",
         "长截图端到端自检（配 --fake-capture）：选区 → 长截图 → 合成抓屏滚动 → Enter 完成 → "
         "与真值逐点比对。")},
    {"pin-selftest", "dir",
     QT_TRANSLATE_NOOP("main", "贴图真窗口自检：层级 / 跨 Space / 置顶 / 点击穿透 / 隐藏恢复。")},
    {"history-key-probe", "dir",
     QT_TRANSLATE_NOOP(
         "main", "截图历史导航的键盘自检：真实覆盖层 + 真实全局按键，前台 / 非前台各跑一遍。")},
    {"qa-flows", "dir",
     QT_TRANSLATE_NOOP("main", "用户流程 QA：真实输入事件叠加多种交互并检查不变式。")},
    {"qa-attr-typing", "dir",
     QT_TRANSLATE_NOOP("main", "属性栏输入框的真实键盘自检（序号框 / 水印框）。")},
    {"activation-probe", "dir",
     QT_TRANSLATE_NOOP("main", "激活状态探针：会话结束后 Dravik 是否仍是前台应用。")},
    {"space-probe", "dir", QT_TRANSLATE_NOOP("main", "多桌面探针：覆盖层是否落在当前桌面。")},
    {"session-switch-probe", "dir",
     QT_TRANSLATE_NOOP("main", "会话中切到别的应用再回来仍能继续框选。")},
    {"display-space-probe", "dir",
     QT_TRANSLATE_NOOP("main", "多显示器多桌面探针：副屏截图时覆盖层落在副屏当前桌面。")},
    {"save-dialog-probe", "dir",
     QT_TRANSLATE_NOOP("main", "保存框探针：点保存后原生保存框弹着时 Dravik 仍是前台应用。")},
    {"hid-toggle-probe", "dir",
     QT_TRANSLATE_NOOP("main", "设置开关探针：用真实 HID 鼠标点击逐个点开关，确认会翻转。")},
    {"modifier-state", "", QT_TRANSLATE_NOOP("main", "打印并清除系统残留的修饰键按住状态。")},
    {"pin-offscreen-probe", "dir",
     QT_TRANSLATE_NOOP("main", "贴图越界探针：把贴图放到屏幕外再读回几何。")},
    {"qa-windows", "dir",
     QT_TRANSLATE_NOOP("main", "窗口类 QA：设置 / 图片编辑 / 历史页逐项操作与被裁文字扫描。")},
    {"qa-pins", "dir", QT_TRANSLATE_NOOP("main", "贴图 QA：真实 HID 双击 / 滚轮 / 拖动。")},
    {"qa-video", "dir", QT_TRANSLATE_NOOP("main", "视频编辑页 QA。")},
    {"qa-tray", "dir", QT_TRANSLATE_NOOP("main", "托盘菜单 QA。")},
    {"qa-hotkeys", "dir", QT_TRANSLATE_NOOP("main", "全局热键叠加 QA。")},
    {"ime-probe", "dir",
     QT_TRANSLATE_NOOP("main",
                       "中文输入法就地输入探针：开输入框 + 注入真实拼音按键，看框有没有变宽。")},
    {"lang-shots", "dir",
     QT_TRANSLATE_NOOP("main",
                       "界面语言截图：各窗口与覆盖层逐个截图，扫描被裁文字和未翻译的中文。")},
    {"step-dogfood", "dir",
     QT_TRANSLATE_NOOP("main", "用录制指南给「图片编辑」做一份操作指南（真实点击自己的界面）。")},
    {"step-texts", "json",
     QT_TRANSLATE_NOOP("main",
                       "step-dogfood 的标题 / 描述 JSON（{title, steps:[{title, desc}]}）。")},
    {"lang", "code",
     QT_TRANSLATE_NOOP(
         "main",
         "用指定语言（system / zh / en）跑这次会话，**不写回设置**（自检、界面目视检查用）。")},
};

// Turns a row into an option, looking its help up in the "main" context, the same one the table
// entries are marked with. A different context would find no translation.
QCommandLineOption makeOption(const OptionRow& row)
{
  const QString name = QString::fromLatin1(row.name);
  QString help =
      row.help ? QCoreApplication::translate("main", row.help)
               : QCoreApplication::translate(
                     "main",
                     "依次应用 system / zh / en，打印 app 与 Qt 自带翻译的结果后退出（诊断用）。");
  QCommandLineOption option(name, help, QString::fromLatin1(row.value));
  // With the default, value("record-mode") gives "quick" when the option is absent, while isSet()
  // still reports false. The mode itself is not validated.
  if (name == QLatin1String("record-mode")) option.setDefaultValue(QStringLiteral("quick"));
  return option;
}

}  // namespace

CommandLine::CommandLine()
{
  m_parser.setApplicationDescription(
      QCoreApplication::translate("main", "Dravik 截图 / 标注 / 贴图工具"));
  m_parser.addHelpOption();
  m_parser.addVersionOption();
  for (const OptionRow& row : kBeforePositional) m_parser.addOption(makeOption(row));
  // This only describes the argument for the help text; the parser does not enforce it, and a file
  // given by the user is found among the positional arguments.
  m_parser.addPositionalArgument(
      QStringLiteral("file"),
      QCoreApplication::translate("main", "要打开的 .dravik 录制文件或图片。"),
      QStringLiteral("[file]"));
  for (const OptionRow& row : kAfterPositional) m_parser.addOption(makeOption(row));
}

// The options that run a flow of their own. Helpers that merely adjust a run, such as
// fake-capture, record-mode, step-texts and lang, are left out, as are the grab options and
// language-probe. All of them take an output folder except modifier-state, which is a switch, so
// code that reads a value for each name must allow for an empty one.
const QStringList& CommandLine::flowOptions()
{
  // Built on the first call and kept for the life of the program, so the returned reference stays
  // valid. A new flow needs a row in one of the tables as well as its name here.
  static const QStringList names{"overlay-selftest",
                                 "record-selftest",
                                 "long-selftest",
                                 "long-own-probe",
                                 "long-history-probe",
                                 "pin-selftest",
                                 "qa-hotkeys",
                                 "qa-tray",
                                 "qa-video",
                                 "qa-pins",
                                 "qa-windows",
                                 "qa-attr-typing",
                                 "activation-probe",
                                 "session-switch-probe",
                                 "display-space-probe",
                                 "space-probe",
                                 "save-dialog-probe",
                                 "modifier-state",
                                 "hid-toggle-probe",
                                 "pin-offscreen-probe",
                                 "qa-flows",
                                 "history-key-probe",
                                 "step-dogfood",
                                 "ime-probe",
                                 "lang-shots"};
  return names;
}

}  // namespace dravik
