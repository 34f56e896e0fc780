# Helpers shared by every subsystem folder.

# dravik_add_library(<target> SOURCES ... [LIBS ...])
# One static library per subsystem folder; LIBS are linked PUBLIC so that dependents see them.
function(dravik_add_library target)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${target} STATIC ${ARG_SOURCES})
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${ARG_LIBS})
  set_property(GLOBAL APPEND PROPERTY DRAVIK_LIBRARIES ${target})
endfunction()

# dravik_add_test(<name> SOURCES ... [LIBS ...] [X11] [LABELS ...] [TIMEOUT s])
# A Qt Test executable registered with CTest. Without X11 it runs on the offscreen platform;
# with X11 it needs the display that scripts/test.sh provides and skips itself without one.
function(dravik_add_test name)
  cmake_parse_arguments(ARG "X11" "TIMEOUT" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE dravik_testkit Qt6::Test ${ARG_LIBS})
  dravik_keep_modules(${name})
  # Media is loaded on demand from its own module: any test may reach it.
  if(TARGET dravik_media)
    add_dependencies(${name} dravik_media)
  endif()
  if(ARG_X11)
    # Tests on a real display grab keys, move the pointer and read the screen: each gets a
    # display, bus, sound server and temporary folder of its own, so two can run at once.
    add_test(NAME ${name} COMMAND ${CMAKE_SOURCE_DIR}/scripts/test-env.sh --own-display
                                  $<TARGET_FILE:${name}>)
    set(env "QT_QPA_PLATFORM=xcb")
    list(APPEND ARG_LABELS x11)
  else()
    add_test(NAME ${name} COMMAND ${name})
    set(env "QT_QPA_PLATFORM=offscreen")
  endif()
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 300)
  endif()
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env};QT_LOGGING_RULES=*.debug=false"
                                          TIMEOUT ${ARG_TIMEOUT} LABELS "${ARG_LABELS}")
endfunction()

# Sanitizer builds: the target keeps run-time loaded modules mapped (see keepmodules.cpp).
function(dravik_keep_modules target)
  if(TARGET dravik_keepmodules)
    target_link_libraries(${target} PRIVATE dravik_keepmodules)
    target_link_options(${target} PRIVATE "LINKER:--export-dynamic-symbol=dlclose")
  endif()
endfunction()

# dravik_check_heap(<test>...): runs the tests under glibc's heap checker, which aborts when the
# bounds of a freed block were overwritten. It catches writes past a buffer made inside libraries
# that are not instrumented (FFmpeg's vector code), which AddressSanitizer cannot see. Not in
# sanitizer builds: their allocator must be the first library loaded.
find_file(DRAVIK_MALLOC_DEBUG libc_malloc_debug.so.0
          PATHS /lib/${CMAKE_LIBRARY_ARCHITECTURE} /usr/lib/${CMAKE_LIBRARY_ARCHITECTURE}
          NO_DEFAULT_PATH)
function(dravik_check_heap)
  if(CMAKE_BUILD_TYPE STREQUAL "Sanitize" OR NOT DRAVIK_MALLOC_DEBUG)
    return()
  endif()
  foreach(test IN LISTS ARGN)
    set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT
                 "LD_PRELOAD=${DRAVIK_MALLOC_DEBUG}" "MALLOC_CHECK_=3")
  endforeach()
endfunction()

# dravik_write_layers(<file> [programs...]): one line per library and program for
# scripts/check-layers.py, tab-separated: the target, its folder, its sources, the libraries it
# links (lists separated by ";") and its type. Called once every library exists.
function(dravik_write_layers file)
  get_property(libs GLOBAL PROPERTY DRAVIK_LIBRARIES)
  set(text "")
  foreach(lib IN LISTS libs ITEMS dravik_app ${ARGN})
    if(NOT TARGET ${lib})
      continue()
    endif()
    get_target_property(dir ${lib} SOURCE_DIR)
    get_target_property(sources ${lib} SOURCES)
    get_target_property(links ${lib} LINK_LIBRARIES)
    get_target_property(type ${lib} TYPE)
    set(files "")
    foreach(source IN LISTS sources)
      get_filename_component(source "${source}" ABSOLUTE BASE_DIR "${dir}")
      file(RELATIVE_PATH source "${CMAKE_SOURCE_DIR}" "${source}")
      if(NOT source MATCHES "^\\.\\.")
        list(APPEND files "${source}")
      endif()
    endforeach()
    set(own "")
    foreach(link IN LISTS links)
      if(TARGET ${link} AND link MATCHES "^dravik_")
        list(APPEND own ${link})
      endif()
    endforeach()
    file(RELATIVE_PATH dir "${CMAKE_SOURCE_DIR}" "${dir}")
    string(APPEND text "${lib}\t${dir}\t${files}\t${own}\t${type}\n")
  endforeach()
  file(WRITE ${file} "${text}")
endfunction()
