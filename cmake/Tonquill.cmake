# Every folder globs its own sources, so adding a file never means editing a shared list.
set(TQ_WARNINGS -Wall -Wextra -Wpedantic -Wno-unused-parameter)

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

# tq_test(NAME DIR [DEPS ...]): one GoogleTest program of every .cpp below DIR.
function(tq_test name dir)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs} ${PROJECT_SOURCE_DIR}/tests/support/main/test_main.cpp)
  target_compile_options(${name} PRIVATE ${TQ_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARGN} Qt6::Widgets GTest::gtest GTest::gmock)
  # Only the sound layer's own tests reach the real synthesizer; the rest record notes silently.
  if(NOT name STREQUAL "test_platform_audio")
    target_compile_definitions(${name} PRIVATE TQ_TEST_SILENT_AUDIO)
    target_link_libraries(${name} PRIVATE tq_platform_audio)
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TONQUILL_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
endfunction()
