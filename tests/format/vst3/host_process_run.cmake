# The host's process mode end to end: a generated signal written to a WAV file with its state
# saved, the file run through the plug-in again with that state loaded (audio must come back
# bit for bit), and bad requests refused with a non-zero exit.
# Called with -DHOST=<zem-vst3host> -DBUNDLE=<bundle folder> -DWORK=<scratch folder>.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

include("${CMAKE_CURRENT_LIST_DIR}/../host_run.cmake")

run_host(TRUE process "${BUNDLE}" --signal mono --level 0 --seconds 2 --set 2=0.75@0.5
         --out "${WORK}/in.wav" --save-state "${WORK}/state")
if(NOT host_output MATCHES "2.00 s  peak +-0.00 +-0.00 .* over L R  corr \\+1.00  bal \\+0.00")
  message(FATAL_ERROR "unexpected readings of a full-scale L = R sine:\n${host_output}")
endif()
foreach(part component controller)
  if(NOT EXISTS "${WORK}/state.${part}")
    message(FATAL_ERROR "no saved ${part} state")
  endif()
endforeach()
file(SIZE "${WORK}/state.component" component_size)
if(NOT component_size EQUAL 72)
  message(FATAL_ERROR "the component state has ${component_size} bytes, not 72")
endif()

run_host(TRUE process "${BUNDLE}" --in "${WORK}/in.wav" --out "${WORK}/out.wav" --load-state "${WORK}/state" --double --block 17)
if(NOT host_output MATCHES "loaded state: component ok, controller ok")
  message(FATAL_ERROR "the saved state did not load:\n${host_output}")
endif()
# The whole files: they carry nothing of the time they were written, so equal audio makes equal
# files. Two seconds of 48 kHz stereo make at least 384000 bytes.
file(SIZE "${WORK}/in.wav" in_size)
file(SHA256 "${WORK}/in.wav" in_hash)
file(SHA256 "${WORK}/out.wav" out_hash)
if(in_size LESS 384000 OR NOT in_hash STREQUAL out_hash)
  message(FATAL_ERROR "audio did not pass through unchanged")
endif()

run_host(FALSE process "${BUNDLE}" --signal whistle)
run_host(FALSE process "${BUNDLE}" --in "${WORK}/missing.wav")
run_host(FALSE process "${BUNDLE}" --set nonsense)
run_host(FALSE process "${BUNDLE}" --load-state "${WORK}/missing")
include("${CMAKE_CURRENT_LIST_DIR}/../host_option_refusals.cmake")
zem_check_refused_options("${HOST}" "${BUNDLE}" "2" editor)
run_host(FALSE list "${WORK}/missing.vst3")
