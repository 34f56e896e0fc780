# The sources that use FFmpeg (and those built only on them): they stay out of dravik_platform.
set(DRAVIK_MEDIA_SOURCES)
foreach(name ffmpegsupport decodedpictures linuxvideoreader linuxvideowriter audiotrackdecoder
             audiomixer videotranscode v4l2camerasource linuxaudioplayer)
  list(APPEND DRAVIK_MEDIA_SOURCES ${CMAKE_CURRENT_LIST_DIR}/${name}.cpp)
endforeach()
set(DRAVIK_MEDIA_MODULE_SOURCES ${CMAKE_CURRENT_LIST_DIR}/mediamoduleentry.cpp)
