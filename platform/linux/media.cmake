# Media services: FFmpeg's libraries for reading, writing and decoding video and sound, and
# PulseAudio for sound capture and playback.
#
# Everything that touches FFmpeg lives in the module libdravik_media.so, which the program loads
# the first time a recording, playback or export needs it: a resident instance that only takes
# screenshots never maps FFmpeg's libraries. dravik_media_code holds the same code as a static
# library for the tests and benchmarks that drive the writer and decoder classes directly.
pkg_check_modules(DRAVIK_FFMPEG REQUIRED IMPORTED_TARGET
  libavformat libavcodec libavutil libswscale libswresample)
# libavdevice (the camera) is loaded at run time on first use: only its headers are needed here.
pkg_check_modules(DRAVIK_AVDEVICE REQUIRED libavdevice)
pkg_check_modules(DRAVIK_PULSE REQUIRED IMPORTED_TARGET libpulse libpulse-simple)
target_link_libraries(dravik_platform PUBLIC PkgConfig::DRAVIK_PULSE ${CMAKE_DL_LIBS})

add_library(dravik_media_code STATIC ${DRAVIK_MEDIA_SOURCES})
target_include_directories(dravik_media_code PUBLIC ${CMAKE_SOURCE_DIR})
target_include_directories(dravik_media_code PRIVATE ${DRAVIK_AVDEVICE_INCLUDE_DIRS})
set_target_properties(dravik_media_code PROPERTIES POSITION_INDEPENDENT_CODE ON)
target_link_libraries(dravik_media_code PUBLIC dravik_platform Qt6::Core Qt6::Gui
                                               PkgConfig::DRAVIK_FFMPEG PkgConfig::DRAVIK_PULSE
                                               ${CMAKE_DL_LIBS})

add_library(dravik_media MODULE ${DRAVIK_MEDIA_MODULE_SOURCES})
target_link_libraries(dravik_media PRIVATE dravik_media_code)
# Only the entry point is exported, and the module binds its own copies of the platform code it
# carries, so nothing in it can stand in for the program's symbols or the other way round.
set_target_properties(dravik_media PROPERTIES
  LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin
  CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
target_link_options(dravik_media PRIVATE -Wl,--exclude-libs,ALL -Wl,-Bsymbolic
                                         -Wl,--no-undefined)
set_property(SOURCE ${CMAKE_CURRENT_LIST_DIR}/mediafactories.cpp APPEND PROPERTY
  COMPILE_DEFINITIONS DRAVIK_MEDIA_MODULE_BUILD_DIR="${CMAKE_BINARY_DIR}/bin")
# The loader looks next to the program and in <program folder>/../lib/dravik, so the module is
# installed into that fixed folder rather than the platform's library folder.
install(TARGETS dravik_media LIBRARY DESTINATION lib/dravik)
