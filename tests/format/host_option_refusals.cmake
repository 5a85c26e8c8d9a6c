# Option values every command-line host refuses with status 2 and a message before it runs
# anything: numbers that are no numbers (NaN, infinities, trailing text) and values outside what
# a run can take. Included by each host's process-run script.
# zem_check_refused_options(<host> <plug-in> <--set target> <editor mode>)
function(zem_check_refused_options host plugin target editor_mode)
  set(cases
    "process|--rate|nan" "process|--rate|inf" "process|--rate|4000" "process|--rate|1e9" "process|--rate|48000Hz"
    "process|--seconds|1e30" "process|--seconds|inf" "process|--seconds|-1" "process|--seconds|86401"
    "process|--level|nan" "process|--level|1e300" "process|--freq|nan" "process|--freq|-5"
    "process|--block|0" "process|--block|12x" "process|--block|1e9"
    "process|--set|${target}=0.5@nan" "process|--set|${target}=nan" "process|--set|${target}=inf"
    "process|--set|${target}=0.5@-1" "process|--set|${target}=0.5@1e30" "process|--set|${target}=0.5@"
    "${editor_mode}|--seconds|nan" "${editor_mode}|--seconds|1e30")
  foreach(case IN LISTS cases)
    string(REPLACE "|" ";" words "${case}")
    list(POP_FRONT words mode)
    execute_process(COMMAND "${host}" ${mode} "${plugin}" --seconds 0.1 ${words}
                    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT result EQUAL 2 OR NOT err MATCHES "bad value")
      message(FATAL_ERROR "${host} ${mode} ${words} should have been refused with status 2 (${result}):\n${out}\n${err}")
    endif()
  endforeach()
endfunction()
