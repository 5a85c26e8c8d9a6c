# The AAX host's process mode end to end: a generated signal written to a WAV file with its 'All '
# chunk saved after control-surface changes, the file run through a fresh instance with that
# chunk restored (audio must come back bit for bit, the chunk saved again byte for byte), and bad
# requests refused with a non-zero exit. Also the description dump names what it must.
# Called with -DHOST=<zem-aaxhost> -DBUNDLE=<bundle folder> -DWORK=<scratch folder>.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

include("${CMAKE_CURRENT_LIST_DIR}/../host_run.cmake")

run_host(TRUE describe "${BUNDLE}")
foreach(expected "manufacturer \"Corvelind\"" "category 512" "resource 1 \"ZEMvornaScope2PageTables.xml\""
        "property 51 input stem format = 65538" "field 13 meters, 66 meters" "meter 'mrtF' \"Custom\"")
  string(FIND "${host_output}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the description lacks ${expected}:\n${host_output}")
  endif()
endforeach()

run_host(TRUE process "${BUNDLE}" --signal mono --level 0 --seconds 2 --set "2: Zoom=0.75@0.5"
         --set "7: Expand View=1" --out "${WORK}/in.wav" --save-chunk "${WORK}/state.chunk")
if(NOT host_output MATCHES "2.00 s  peak +-0.00 +-0.00 .* over L R  corr \\+1.00  bal \\+0.00")
  message(FATAL_ERROR "unexpected readings of a full-scale L = R sine:\n${host_output}")
endif()
if(NOT host_output MATCHES "goniometer slot 0")
  message(FATAL_ERROR "the instance reports no goniometer slot:\n${host_output}")
endif()

run_host(TRUE process "${BUNDLE}" --in "${WORK}/in.wav" --out "${WORK}/out.wav" --load-chunk "${WORK}/state.chunk"
         --block 17 --stopped --save-chunk "${WORK}/again.chunk")
if(NOT host_output MATCHES "loaded chunk 'All ' \\([0-9]+ bytes\\): ok")
  message(FATAL_ERROR "the saved chunk did not load:\n${host_output}")
endif()
file(SHA256 "${WORK}/in.wav" in_hash)
file(SHA256 "${WORK}/out.wav" out_hash)
if(NOT in_hash STREQUAL out_hash)
  message(FATAL_ERROR "audio did not pass through unchanged")
endif()
file(SHA256 "${WORK}/state.chunk" saved_hash)
file(SHA256 "${WORK}/again.chunk" again_hash)
if(NOT saved_hash STREQUAL again_hash)
  message(FATAL_ERROR "the chunk changed on its way through a restore")
endif()

# 65 instances in one callback: 64 goniometer slots, the 65th holds none and still runs.
run_host(TRUE process "${BUNDLE}" --signal noise --seconds 0.2 --instances 65)
if(NOT host_output MATCHES "instance 64: goniometer slot 63" OR NOT host_output MATCHES "instance 65: goniometer slot -1")
  message(FATAL_ERROR "65 instances did not share the slots as expected:\n${host_output}")
endif()

file(WRITE "${WORK}/short.chunk" "0123456789")
run_host(FALSE process "${BUNDLE}" --seconds 0.1 --load-chunk "${WORK}/short.chunk")
run_host(FALSE process "${BUNDLE}" --signal whistle)
run_host(FALSE process "${BUNDLE}" --in "${WORK}/missing.wav")
run_host(FALSE process "${BUNDLE}" --set nonsense)
run_host(FALSE process "${BUNDLE}" --instances 0)
run_host(FALSE process "${BUNDLE}" --load-chunk "${WORK}/missing")
include("${CMAKE_CURRENT_LIST_DIR}/../host_option_refusals.cmake")
zem_check_refused_options("${HOST}" "${BUNDLE}" "2: Zoom" gui)
run_host(FALSE describe "${WORK}/missing.aaxplugin")

# The editor: open in an X11 window of a private Xvfb server while a signal runs, read back as a
# PNG of the editor's width; open offscreen; a PNG asked for without a window is refused.
run_host(TRUE gui "${BUNDLE}" --signal mono --seconds 1 --png "${WORK}/editor.png" --xvfb)
if(NOT host_output MATCHES "1 editor\\(s\\) open in X11 windows, 405 x [0-9]+" OR NOT host_output MATCHES "corr \\+1.00"
   OR NOT host_output MATCHES "goniometer slot 0")
  message(FATAL_ERROR "unexpected output of the editor run:\n${host_output}")
endif()
file(READ "${WORK}/editor.png" png_head LIMIT 24 HEX)
# The PNG signature, then the header chunk's width (405 = 0x195).
if(NOT png_head MATCHES "^89504e470d0a1a0a0000000d4948445200000195")
  message(FATAL_ERROR "editor.png is no PNG of the editor's width: ${png_head}")
endif()
run_host(TRUE gui "${BUNDLE}" --signal noise --seconds 0.3 --instances 2 --offscreen)
if(NOT host_output MATCHES "2 editor\\(s\\) open offscreen")
  message(FATAL_ERROR "unexpected output of the offscreen editor run:\n${host_output}")
endif()
run_host(FALSE gui "${BUNDLE}" --offscreen --seconds 0.1 --png "${WORK}/none.png")
run_host(FALSE gui "${BUNDLE}" --instances 0)
