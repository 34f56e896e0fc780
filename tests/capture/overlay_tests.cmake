dravik_add_test(tst_snapgeometry SOURCES tst_snapgeometry.cpp LIBS dravik_capture)
dravik_add_test(tst_elementprobe SOURCES tst_elementprobe.cpp LIBS dravik_capture)
dravik_add_test(tst_captureoverlay SOURCES tst_captureoverlay.cpp
                LIBS dravik_capture dravik_capture_testpages)
target_include_directories(tst_captureoverlay PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
dravik_add_test(tst_longcapturememory SOURCES tst_longcapturememory.cpp
                LIBS dravik_capture dravik_capture_testpages dravik_testkit_allocations)
target_include_directories(tst_longcapturememory PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
