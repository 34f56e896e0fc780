/*
 * Maps a tool to its button's caption and to the button that represents it, using two switches
 * that keep no state. toolTitle() does not group first, so a caller holding a circle, line or
 * mosaic pen must pass it through toolGroupOf() to get a caption.
 */
#include "toolbars/tooltitles.h"

#include <QCoreApplication>

namespace dravik::ui {

namespace {

// Gives the free functions below the translation context their texts are filed under.
struct ToolTitleText {
  Q_DECLARE_TR_FUNCTIONS(dravik::ui::ToolbarWidget)
};

}  // namespace

QString toolTitle(ToolType tool)
{
  switch (tool) {
    case ToolRect:
      // Each literal is also the lookup key for translations and the text shown when none is
      // loaded, so editing one detaches its existing translations.
      return ToolTitleText::tr("形状");
    case ToolArrow:
      return ToolTitleText::tr("线条");
    case ToolPen:
      return ToolTitleText::tr("画笔");
    case ToolMarker:
      return ToolTitleText::tr("马克笔");
    case ToolEraser:
      return ToolTitleText::tr("橡皮");
    case ToolSmartErase:
      return ToolTitleText::tr("智能擦除");
    case ToolSpotlight:
      return ToolTitleText::tr("聚光灯");
    case ToolMagnifier:
      return ToolTitleText::tr("放大镜");
    case ToolWatermark:
      return ToolTitleText::tr("水印");
    case ToolMosaic:
      return ToolTitleText::tr("马赛克");
    case ToolText:
      return ToolTitleText::tr("文字");
    case ToolSequence:
      return ToolTitleText::tr("序号");
    case ToolOcr:
      return ToolTitleText::tr("OCR");
    case ToolRecord:
      return ToolTitleText::tr("录制");
    case ToolLongScreenshot:
      return ToolTitleText::tr("长截图");
    case ToolUndo:
      return ToolTitleText::tr("撤销");
    case ToolRedo:
      return ToolTitleText::tr("重做");
    case ToolCancel:
      return ToolTitleText::tr("取消");
    case ToolPin:
      return ToolTitleText::tr("贴图");
    case ToolCloud:
      return ToolTitleText::tr("上传");
    case ToolSave:
      return ToolTitleText::tr("保存");
    case ToolCopy:
      return ToolTitleText::tr("复制");
    // ToolCircle, for example, lands here and gives a null string, for which isEmpty() is true.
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
    // Grouping twice is harmless: ToolLine gives ToolArrow, which then gives itself.
    default:
      return tool;
  }
}

}  // namespace dravik::ui
