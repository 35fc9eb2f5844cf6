# Fails when a source outside the platform layer includes Qt, FluidSynth or libsndfile, or when
# a lower layer includes a higher one (games -> launcher -> core -> platform).
#   cmake -DROOT=<source dir> -P CheckLayering.cmake
# The platform's own tests, the test harness, tools and benchmarks may use the toolkit.
file(GLOB_RECURSE sources RELATIVE ${ROOT}
  ${ROOT}/app/*.cpp ${ROOT}/app/*.h ${ROOT}/core/*.cpp ${ROOT}/core/*.h
  ${ROOT}/launcher/*.cpp ${ROOT}/launcher/*.h ${ROOT}/games/*.cpp ${ROOT}/games/*.h
  ${ROOT}/tests/*.cpp ${ROOT}/tests/*.h)
list(FILTER sources EXCLUDE REGEX "^tests/(support|platform)/")

set(toolkit "^[ \t]*#[ \t]*include[ \t]*[<\"](Q[A-Za-z0-9_]*|Qt[A-Za-z0-9_]*/[^>\"]*|fluidsynth[^>\"]*|sndfile[^>\"]*)[>\"]")
set(failures "")
foreach(f ${sources})
  file(STRINGS ${ROOT}/${f} lines REGEX "^[ \t]*#[ \t]*include")
  foreach(line ${lines})
    if(line MATCHES "${toolkit}")
      string(APPEND failures "\n  ${f}: ${line} (only platform/ includes the toolkit)")
    endif()
    set(upward "")
    if(f MATCHES "^core/")
      set(upward "launcher|games")
    elseif(f MATCHES "^launcher/")
      set(upward "games")
    endif()
    if(upward AND line MATCHES "#[ \t]*include[ \t]*\"(${upward})/")
      string(APPEND failures "\n  ${f}: ${line} (a lower layer includes a higher one)")
    endif()
  endforeach()
endforeach()
if(failures)
  message(FATAL_ERROR "Layering broken:${failures}")
endif()
list(LENGTH sources n)
message(STATUS "Layering kept in ${n} files")
