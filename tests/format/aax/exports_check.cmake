# The deliverable's dynamic symbol table, read with nm and readelf: the defined exported symbols
# must be exactly the expected ones, nothing more and nothing less.
# Called with -DLIBRARY=<shared object> -DEXPECTED=<sorted list of names>.
find_program(NM nm REQUIRED)
find_program(READELF readelf REQUIRED)

execute_process(COMMAND "${NM}" -D --defined-only "${LIBRARY}" RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "nm failed on ${LIBRARY}: ${err}")
endif()
string(REGEX MATCHALL "[0-9a-f]+ [A-Za-z] [^\n]+" lines "${out}")
set(found "")
foreach(line ${lines})
  string(REGEX REPLACE "^[0-9a-f]+ [A-Za-z] " "" name "${line}")
  list(APPEND found "${name}")
endforeach()
list(SORT found)
if(NOT found STREQUAL EXPECTED)
  message(FATAL_ERROR "exported (nm): ${found}\nexpected: ${EXPECTED}")
endif()

# readelf sees the same: every GLOBAL symbol with a section index is one of the expected.
execute_process(COMMAND "${READELF}" --dyn-syms -W "${LIBRARY}" OUTPUT_VARIABLE out)
string(REGEX MATCHALL "[^\n]+GLOBAL +DEFAULT +[0-9]+ [^\n]+" lines "${out}")
set(globals "")
foreach(line ${lines})
  string(REGEX REPLACE ".* ([^ ]+)$" "\\1" name "${line}")
  string(REGEX REPLACE "@.*" "" name "${name}")
  list(APPEND globals "${name}")
endforeach()
list(SORT globals)
if(NOT globals STREQUAL EXPECTED)
  message(FATAL_ERROR "exported (readelf): ${globals}\nexpected: ${EXPECTED}")
endif()
