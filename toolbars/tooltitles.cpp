#include "toolbars/tooltitles.h"

#include <QCoreApplication>

namespace dravik::ui {

namespace {

QString tr(const char* text)
{
  return QCoreApplication::translate("dravik::ui::ToolbarWidget", text);
}

}  // namespace

QString toolTitle(ToolType tool)
{
  switch (tool) {
    case ToolRect:
      return tr("形状");
    case ToolArrow:
      return tr("线条");
    case ToolPen:
      return tr("画笔");
    case ToolMarker:
      return tr("马克笔");
    case ToolEraser:
      return tr("橡皮");
    case ToolSmartErase:
      return tr("智能擦除");
    case ToolSpotlight:
      return tr("聚光灯");
    case ToolMagnifier:
      return tr("放大镜");
    case ToolWatermark:
      return tr("水印");
    case ToolMosaic:
      return tr("马赛克");
    case ToolText:
      return tr("文字");
    case ToolSequence:
      return tr("序号");
    case ToolOcr:
      return tr("OCR");
    case ToolRecord:
      return tr("录制");
    case ToolLongScreenshot:
      return tr("长截图");
    case ToolUndo:
      return tr("撤销");
    case ToolRedo:
      return tr("重做");
    case ToolCancel:
      return tr("取消");
    case ToolPin:
      return tr("贴图");
    case ToolCloud:
      return tr("上传");
    case ToolSave:
      return tr("保存");
    case ToolCopy:
      return tr("复制");
    default:
      return {};
  }
}

ToolType toolGroupOf(ToolType tool)
{
  switch (tool) {
    case ToolCircle:
      return ToolRect;
    case ToolLine:
      return ToolArrow;
    case ToolMosaicPen:
      return ToolMosaic;
    default:
      return tool;
  }
}

}  // namespace dravik::ui
