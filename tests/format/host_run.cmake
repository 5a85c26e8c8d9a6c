# run_host(<TRUE|FALSE> <arguments>...): runs the command-line host under test (${HOST}) and fails
# the test unless it exits as expected (TRUE: status 0, FALSE: any other status). Its standard
# output is left in host_output for the checks that follow. Included by each host's run script.
function(run_host expect_success)
  get_filename_component(host_name "${HOST}" NAME)
  execute_process(COMMAND "${HOST}" ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(expect_success AND NOT result EQUAL 0)
    message(FATAL_ERROR "${host_name} ${ARGN} failed (${result}):\n${out}\n${err}")
  elseif(NOT expect_success AND result EQUAL 0)
    message(FATAL_ERROR "${host_name} ${ARGN} should have failed:\n${out}")
  endif()
  set(host_output "${out}" PARENT_SCOPE)
endfunction()
