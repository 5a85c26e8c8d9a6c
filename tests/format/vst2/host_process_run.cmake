# The VST2 host's process mode end to end: a generated signal written to a WAV file with the
# chunk saved, the file run through the plug-in again in 64-bit with that chunk loaded (audio
# must come back bit for bit, the chunk byte for byte), and bad requests refused.
# Called with -DHOST=<zem-vst2host> -DPLUGIN=<the .so> -DWORK=<scratch folder>.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

include("${CMAKE_CURRENT_LIST_DIR}/../host_run.cmake")

run_host(TRUE process "${PLUGIN}" --signal mono --level 0 --seconds 2 --set 2=0.75@0.5
         --out "${WORK}/in.wav" --save-chunk "${WORK}/first.chunk")
if(NOT host_output MATCHES "parameter 2 = 0.7500 \\(\"2.00\"\\)")
  message(FATAL_ERROR "the automation was not shown with its display:\n${host_output}")
endif()
if(NOT host_output MATCHES "2.00 s  output peak +-?0\\.00 +-?0\\.00  rms +-3\\.01 +-3\\.01 dBFS")
  message(FATAL_ERROR "unexpected levels of a full-scale L = R sine:\n${host_output}")
endif()

run_host(TRUE process "${PLUGIN}" --in "${WORK}/in.wav" --out "${WORK}/out.wav" --load-chunk "${WORK}/first.chunk"
         --double --block 17 --save-chunk "${WORK}/second.chunk")
if(NOT host_output MATCHES "loaded chunk .*: ok")
  message(FATAL_ERROR "the saved chunk did not load:\n${host_output}")
endif()
file(SHA256 "${WORK}/in.wav" in_hash)
file(SHA256 "${WORK}/out.wav" out_hash)
if(NOT in_hash STREQUAL out_hash)
  message(FATAL_ERROR "audio did not pass through unchanged")
endif()
file(SHA256 "${WORK}/first.chunk" first_hash)
file(SHA256 "${WORK}/second.chunk" second_hash)
if(NOT first_hash STREQUAL second_hash)
  message(FATAL_ERROR "the chunk did not come back byte for byte")
endif()

# The prefix and magic, then too few bytes for the image they announce (a chunk of another size
# without the magic would restore what it holds).
file(WRITE "${WORK}/bad.chunk" "0002kV9w and nothing else")
run_host(FALSE process "${PLUGIN}" --load-chunk "${WORK}/bad.chunk")
run_host(FALSE process "${PLUGIN}" --signal whistle)
run_host(FALSE process "${PLUGIN}" --in "${WORK}/missing.wav")
run_host(FALSE process "${PLUGIN}" --set nonsense)
include("${CMAKE_CURRENT_LIST_DIR}/../host_option_refusals.cmake")
zem_check_refused_options("${HOST}" "${PLUGIN}" "2" editor)
run_host(FALSE list "${WORK}/missing.so")
