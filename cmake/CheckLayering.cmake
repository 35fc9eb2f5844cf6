# Fails when a source outside the platform layer includes Qt, FluidSynth, libsndfile or the
# platform's detail headers (which hand out the toolkit's objects), when a lower layer includes
# a higher one (games -> launcher -> core -> platform), or when a game includes another game's
# files where the program does not link the two.
#   cmake -DROOT=<source dir> [-DCHECK=layers|games] -P CheckLayering.cmake
# CHECK picks the toolkit and layer rules or the rule between games; without it, both run.
# The platform's own tests, the test harness, tools and benchmarks may use the toolkit.
cmake_minimum_required(VERSION 3.25)
file(GLOB_RECURSE sources RELATIVE ${ROOT}
  ${ROOT}/app/*.cpp ${ROOT}/app/*.h ${ROOT}/core/*.cpp ${ROOT}/core/*.h
  ${ROOT}/launcher/*.cpp ${ROOT}/launcher/*.h ${ROOT}/games/*.cpp ${ROOT}/games/*.h
  ${ROOT}/tests/*.cpp ${ROOT}/tests/*.h)
list(FILTER sources EXCLUDE REGEX "^tests/(support|platform)/")

set(toolkit "^[ \t]*#[ \t]*include[ \t]*[<\"](Q[A-Za-z0-9_]*|Qt[A-Za-z0-9_]*/[^>\"]*|fluidsynth[^>\"]*|sndfile[^>\"]*)[>\"]")
# The links between games the program has: the interval game opens the benchmark, the frog
# game the chord statistics. games/Registry.cpp, outside every game's folder, reaches them all.
set(game_links "interval>benchmark" "frog>chordstats")

set(failures "")
foreach(f ${sources})
  file(STRINGS ${ROOT}/${f} lines REGEX "^[ \t]*#[ \t]*include")
  foreach(line ${lines})
    if(NOT CHECK STREQUAL "games" AND line MATCHES "${toolkit}")
      string(APPEND failures "\n  ${f}: ${line} (only platform/ includes the toolkit)")
    endif()
    if(NOT CHECK STREQUAL "games" AND line MATCHES "#[ \t]*include[ \t]*\"platform/[^\"]*/detail/")
      string(APPEND failures "\n  ${f}: ${line} (the toolkit's objects are the platform's own)")
    endif()
    set(upward "")
    if(f MATCHES "^core/")
      set(upward "launcher|games")
    elseif(f MATCHES "^launcher/")
      set(upward "games")
    endif()
    if(NOT CHECK STREQUAL "games" AND upward AND line MATCHES "#[ \t]*include[ \t]*\"(${upward})/")
      string(APPEND failures "\n  ${f}: ${line} (a lower layer includes a higher one)")
    endif()
    if(NOT CHECK STREQUAL "layers" AND f MATCHES "^games/([^/]+)/" AND line MATCHES "#[ \t]*include[ \t]*\"games/([^/\"]+)/")
      set(target ${CMAKE_MATCH_1})
      string(REGEX MATCH "^games/([^/]+)/" _ ${f})
      set(game ${CMAKE_MATCH_1})
      if(NOT target STREQUAL game AND NOT "${game}>${target}" IN_LIST game_links)
        string(APPEND failures "\n  ${f}: ${line} (one game includes another)")
      endif()
    endif()
  endforeach()
endforeach()
if(failures)
  message(FATAL_ERROR "Layering broken:${failures}")
endif()
list(LENGTH sources n)
message(STATUS "Layering kept in ${n} files")
