/*
 * Turns a recorded step or a whole guide into a translated title. A key step is worded from key
 * and application. A click is worded from the element's name, followed by a noun for its role when
 * there is one, and falls back to the application and then to the bare verb as those details turn
 * out blank. The functions keep no state, so the same input and translation give the same title.
 */
#include "steps/steptitle.h"

namespace dravik {

QString StepTitle::roleNoun(const QString& role)
{
  // Lower-casing lets "AXButton" and "Button" both meet the lower-case lists below; the match is
  // on the whole word.
  const QString r = role.toLower();
  auto is = [&r](std::initializer_list<const char*> names) {
    for (const char* name : names) {
      if (r == QLatin1String(name)) return true;
    }
    return false;
  };
  if (is({"axbutton", "button"})) return tr("按钮");
  if (is({"axpopupbutton", "axcombobox", "combobox"})) return tr("下拉菜单");
  if (is({"axmenuitem", "menuitem"})) return tr("菜单项");
  if (is({"axmenubaritem", "axmenubutton", "menu"})) return tr("菜单");
  if (is({"axradiobutton", "radiobutton"})) return tr("单选按钮");
  if (is({"axlink", "hyperlink"})) return tr("链接");
  if (is({"axtextfield", "axtextarea", "edit"})) return tr("输入框");
  if (is({"axtab", "tabitem"})) return tr("标签页");
  if (is({"axcell", "axrow", "listitem", "treeitem"})) return tr("列表项");
  return {};
}

bool StepTitle::isContainerRole(const QString& role)
{
  static const char* const containers[] = {"axwindow",     "axapplication", "axgroup",
                                           "axscrollarea", "axsplitgroup",  "axlayoutarea",
                                           "window",       "pane",          "document"};
  const QString r = role.toLower();
  for (const char* name : containers) {
    if (r == QLatin1String(name)) return true;
  }
  return false;
}

QString StepTitle::forStep(const steps::StepItem& step)
{
  if (step.kind == steps::StepKeyPress) {
    const QString key = step.keyText.trimmed();
    const QString app = step.app.trimmed();
    if (key.isEmpty()) return tr("按下按键");
    if (app.isEmpty()) return tr("按下 %1").arg(key);
    return tr("在 %1 中按下 %2").arg(app, key);
  }
  // A container's name is dropped: a click on an AXWindow named "Inbox" in Mail reads "在 Mail
  // 中点击".
  QString name = isContainerRole(step.role) ? QString() : step.element.trimmed();
  const QString noun = roleNoun(step.role);
  if (name.isEmpty()) {
    const QString app = step.app.trimmed();
    if (app.isEmpty()) {
      if (step.kind == steps::StepDoubleClick) return tr("双击");
      if (step.kind == steps::StepRightClick) return tr("右键点击");
      return tr("点击");
    }
    if (step.kind == steps::StepDoubleClick) return tr("在 %1 中双击").arg(app);
    if (step.kind == steps::StepRightClick) return tr("在 %1 中右键点击").arg(app);
    return tr("在 %1 中点击").arg(app);
  }
  // A 41-character name keeps 40 characters plus the ellipsis; one of exactly 40 stays whole.
  if (name.size() > 40) name = name.left(40) + QChar(0x2026);
  if (step.kind == steps::StepDoubleClick)
    return noun.isEmpty() ? tr("双击「%1」").arg(name) : tr("双击「%1」%2").arg(name, noun);
  if (step.kind == steps::StepRightClick)
    return noun.isEmpty() ? tr("右键点击「%1」").arg(name)
                          : tr("右键点击「%1」%2").arg(name, noun);
  // Passing both values in one arg() call keeps a "%2" inside the element's name from being
  // replaced by the noun.
  return noun.isEmpty() ? tr("点击「%1」").arg(name) : tr("点击「%1」%2").arg(name, noun);
}

QString StepTitle::forGuide(const steps::StepDoc& doc)
{
  const QString app = doc.appName.trimmed();
  // A guide of one application without a known name falls through to the dated title.
  if (doc.scope == steps::ScopeApp && !app.isEmpty()) return tr("如何使用 %1").arg(app);
  return tr("操作指南 %1").arg(doc.createdAt.toString(QStringLiteral("yyyy-MM-dd HH:mm")));
}

}  // namespace dravik
