# Every folder globs its own sources, so adding a file never means editing a shared list.
set(TQ_WARNINGS -Wall -Wextra -Wpedantic -Wshadow -Wno-unused-parameter)
# CI builds with warnings as errors (.ci/run); elsewhere a new compiler's warning only shows.
option(TONQUILL_WERROR "Treat the compiler's warnings as errors" OFF)
if(TONQUILL_WERROR)
  list(APPEND TQ_WARNINGS -Werror)
endif()

# tq_library(NAME DIR [DEPS ...]): a static library of every .cpp below DIR
# (an interface library while DIR holds none yet).
function(tq_library name dir)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  file(GLOB_RECURSE hdrs CONFIGURE_DEPENDS ${dir}/*.h)
  if(srcs)
    add_library(${name} STATIC ${srcs} ${hdrs})
    target_compile_options(${name} PRIVATE ${TQ_WARNINGS})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARGN})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARGN})
  endif()
endfunction()

# tq_test(NAME DIR [DEPS ...]): one GoogleTest program of every .cpp below DIR. Only the
# program's main (tests/support/main) sees the toolkit; a test sees it only through its DEPS.
function(tq_test name dir)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_compile_options(${name} PRIVATE ${TQ_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gmock)
  # Only the sound layer's own tests reach the real synthesizer; the rest record notes silently.
  if(name STREQUAL "test_platform_audio")
    target_link_libraries(${name} PRIVATE tq_test_main_audio)
  else()
    target_link_libraries(${name} PRIVATE tq_test_main tq_platform_audio)
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TONQUILL_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
endfunction()

# tq_soname(VAR PKG [STEM]): the shared-object name of a pkg-config module's library
# (libSTEM.so, STEM the module's name in lower case unless given), for dlopen.
function(tq_soname var pkg)
  string(TOLOWER ${pkg} stem)
  if(ARGC GREATER 2)
    set(stem ${ARGV2})
  endif()
  foreach(lib ${${pkg}_LINK_LIBRARIES})
    get_filename_component(name ${lib} NAME)
    if(name MATCHES "^lib${stem}\\.so")
      execute_process(COMMAND objdump -p ${lib} OUTPUT_VARIABLE dump ERROR_QUIET)
      string(REGEX MATCH "SONAME +([^ \n]+)" found "${dump}")
      set(${var} ${CMAKE_MATCH_1} PARENT_SCOPE)
      return()
    endif()
  endforeach()
  message(FATAL_ERROR "no shared library found for ${pkg}")
endfunction()
