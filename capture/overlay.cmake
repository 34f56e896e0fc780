# The capture overlay, its snapping sources and its in-place panels.
target_sources(dravik_capture PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/captureoverlay.cpp ${CMAKE_CURRENT_LIST_DIR}/captureoverlay.h
  ${CMAKE_CURRENT_LIST_DIR}/captureoverlayinput.cpp
  ${CMAKE_CURRENT_LIST_DIR}/captureoverlaypaint.cpp
  ${CMAKE_CURRENT_LIST_DIR}/captureoverlaytext.cpp
  ${CMAKE_CURRENT_LIST_DIR}/elementprobe.cpp ${CMAKE_CURRENT_LIST_DIR}/elementprobe.h
  ${CMAKE_CURRENT_LIST_DIR}/elementprobeworker.h
  ${CMAKE_CURRENT_LIST_DIR}/overlayresult.h ${CMAKE_CURRENT_LIST_DIR}/overlaytextline.h
  ${CMAKE_CURRENT_LIST_DIR}/paintsnapshot.h ${CMAKE_CURRENT_LIST_DIR}/stitchpreviewrect.h
  ${CMAKE_CURRENT_LIST_DIR}/regiondetector.cpp ${CMAKE_CURRENT_LIST_DIR}/regiondetector.h
  ${CMAKE_CURRENT_LIST_DIR}/selectiongeometry.cpp ${CMAKE_CURRENT_LIST_DIR}/selectiongeometry.h
  ${CMAKE_CURRENT_LIST_DIR}/snapcandidates.cpp ${CMAKE_CURRENT_LIST_DIR}/snapcandidates.h
)
find_package(Qt6 REQUIRED COMPONENTS Widgets)
target_link_libraries(dravik_capture PUBLIC
  dravik_record dravik_toolbars dravik_annotation dravik_uikit dravik_platform dravik_ocr Qt6::Widgets)
