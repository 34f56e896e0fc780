#pragma once

namespace dravik {

// The tools of the annotation model and the tool-bar actions that share the tool bar. The numbers
// are stable: glyph ids, stored documents and toolbar layouts rely on them.
// Enumerators carry a Tool prefix so that they do not collide with class names in the namespace.
enum ToolType : int {
  ToolNone = 0,
  ToolRect = 1,
  ToolCircle = 2,
  ToolLine = 3,
  ToolArrow = 4,
  ToolPen = 5,
  ToolMarker = 6,
  ToolEraser = 7,
  ToolSequence = 8,
  ToolMosaic = 9,
  ToolMosaicPen = 10,
  ToolSmartErase = 11,
  ToolSpotlight = 12,
  ToolWatermark = 13,
  ToolMagnifier = 14,
  ToolText = 15,
  ToolOcr = 16,
  ToolAiVision = 17,
  ToolRecord = 18,
  ToolUndo = 19,
  ToolRedo = 20,
  ToolCancel = 21,
  ToolSave = 22,
  ToolCopy = 23,
  ToolPin = 24,
  ToolLongScreenshot = 25,
  ToolCloud = 26,
};

}  // namespace dravik
