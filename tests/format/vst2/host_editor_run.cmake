# The VST2 host's editor mode end to end, in an X11 window of a private display: the editor
# opens at the size get-rect announced, makes one window in the host's, follows the processor
# while a signal plays, and the window is saved as a PNG. Noise fills the goniometer with points
# and lifts the meters, so its picture holds far more detail than that of silence.
# Called with -DHOST=<zem-vst2host> -DPLUGIN=<the .so> -DWORK=<scratch folder>, under a display.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

function(render signal)
  execute_process(COMMAND "${HOST}" editor "${PLUGIN}" --signal ${signal} --seconds 1 --png "${WORK}/${signal}.png"
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "zem-vst2host editor (${signal}) failed (${result}):\n${out}\n${err}")
  endif()
  if(NOT out MATCHES "editor ([0-9]+) x ([0-9]+)\n")
    message(FATAL_ERROR "no editor size reported:\n${out}")
  endif()
  set(size "${CMAKE_MATCH_1} x ${CMAKE_MATCH_2}")
  if(NOT out MATCHES "host window ${size}, 1 editor window\\(s\\) in it")
    message(FATAL_ERROR "the editor did not show in a window of the announced ${size}:\n${out}")
  endif()
  file(SIZE "${WORK}/${signal}.png" bytes)
  set(png_bytes ${bytes} PARENT_SCOPE)
endfunction()

render(silence)
set(silence_bytes ${png_bytes})
render(noise)
math(EXPR threshold "${silence_bytes} * 3 / 2")
if(NOT png_bytes GREATER threshold)
  message(FATAL_ERROR "the editor's picture of noise (${png_bytes} bytes) is not richer than that of silence "
                      "(${silence_bytes} bytes): it does not follow the processor")
endif()
