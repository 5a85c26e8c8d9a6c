# The install rules put each deliverable where Linux hosts look under the prefix: the VST3
# bundle under lib/vst3, the VST2 shared object under lib/vst.
# Called with -DBUILD=<build folder> -DPREFIX=<scratch prefix>.
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD}" --prefix "${PREFIX}" RESULT_VARIABLE result
                OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${result}):\n${out}\n${err}")
endif()
foreach(expected "lib/vst3/ZEM vornaScope2.vst3/Contents/x86_64-linux/ZEM vornaScope2.so" "lib/vst/ZEM vornaScope2.so")
  if(NOT EXISTS "${PREFIX}/${expected}")
    message(FATAL_ERROR "not installed: ${expected}\n${out}")
  endif()
endforeach()
