# Helpers shared by every subsystem folder.

# dravik_add_library(<target> SOURCES ... [LIBS ...])
# One static library per subsystem folder; LIBS are linked PUBLIC so that dependents see them.
function(dravik_add_library target)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${target} STATIC ${ARG_SOURCES})
  # A library's sources are compiled eight to a unit: most of a unit's time is reading the same Qt
  # headers. X11's headers define words like None and Status as
  # macros, so their users stay units of their own, as do sources whose local helpers share a
  # name with a neighbour's (marked in their folder).
  if(DRAVIK_UNITY)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
    foreach(source IN LISTS ARG_SOURCES)
      if(source MATCHES "\\.cpp$")
        file(STRINGS ${source} x11 REGEX "#include <(X11|xcb)/")
        if(x11)
          set_source_files_properties(${source} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
        endif()
      endif()
    endforeach()
  endif()
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${ARG_LIBS})
  set_property(GLOBAL APPEND PROPERTY DRAVIK_LIBRARIES ${target})
endfunction()

# dravik_add_test(<name> SOURCES ... [LIBS ...] [X11] [LABELS ...] [TIMEOUT s]
#                 [PARTS <part>=<function>[,<function>...] ...])
# A Qt Test executable registered with CTest. Without X11 it runs on the offscreen platform;
# with X11 it needs the display that scripts/test.sh provides and skips itself without one.
# With PARTS the executable runs as several CTest tests, <name>/<part>, each running the listed
# test functions (a function may be given as <function>:<data tag>; a part named twice runs the
# functions of both entries), so that the parts of a long test run side by side; the test
# <name>/parts fails when a function or data row is in no part.
# ${<name>_TESTS} is set to the CTest names for properties set later.
function(dravik_add_test name)
  cmake_parse_arguments(ARG "X11" "TIMEOUT" "SOURCES;LIBS;LABELS;PARTS" ${ARGN})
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
    set(command ${CMAKE_SOURCE_DIR}/scripts/test-env.sh --own-display $<TARGET_FILE:${name}>)
    set(env "QT_QPA_PLATFORM=xcb")
    list(APPEND ARG_LABELS x11)
  else()
    set(command ${name})
    set(env "QT_QPA_PLATFORM=offscreen")
  endif()
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 300)
  endif()
  set(tests)
  if(ARG_PARTS)
    set(listed)
    set(parts)
    foreach(entry IN LISTS ARG_PARTS)
      string(REGEX MATCH "^([^=]+)=(.+)$" matched "${entry}")
      if(NOT matched)
        message(FATAL_ERROR "${name}: a part reads <part>=<function>[,<function>...]: ${entry}")
      endif()
      # A part named again gains the functions of its next entry.
      set(part ${CMAKE_MATCH_1})
      string(REPLACE "," ";" functions "${CMAKE_MATCH_2}")
      list(APPEND parts ${part})
      list(APPEND part_${part} ${functions})
      list(APPEND listed ${functions})
    endforeach()
    list(REMOVE_DUPLICATES parts)
    foreach(part IN LISTS parts)
      add_test(NAME ${name}/${part} COMMAND ${command} ${part_${part}})
      list(APPEND tests ${name}/${part})
    endforeach()
    add_test(NAME ${name}/parts COMMAND ${CMAKE_SOURCE_DIR}/scripts/check-test-parts.sh
                                        $<TARGET_FILE:${name}> ${listed})
    set_tests_properties(${name}/parts PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
                                                  TIMEOUT 60)
  else()
    add_test(NAME ${name} COMMAND ${command})
    set(tests ${name})
  endif()
  set_tests_properties(${tests} PROPERTIES ENVIRONMENT "${env};QT_LOGGING_RULES=*.debug=false"
                                           TIMEOUT ${ARG_TIMEOUT} LABELS "${ARG_LABELS}")
  set(${name}_TESTS ${tests} PARENT_SCOPE)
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
