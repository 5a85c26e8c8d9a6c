# scripts/demo installs what its build and its run use, and nothing that only the tests use (the
# test frameworks, the window managers, clang for the fuzz targets, the Windows cross toolchain
# and wine); scripts/test, which names no set, installs all of it.
# Called with -DSOURCE=<the project's folder>.
cmake_minimum_required(VERSION 3.16)
file(STRINGS "${SOURCE}/scripts/demo" install_lines REGEX "^scripts/install-deps")
list(LENGTH install_lines count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "scripts/demo has ${count} install-deps lines, not one")
endif()
string(REGEX REPLACE "^scripts/install-deps" "" demo_sets "${install_lines}")
separate_arguments(demo_sets UNIX_COMMAND "${demo_sets}")

function(list_packages out)
  execute_process(COMMAND "${SOURCE}/scripts/install-deps" --list ${ARGN}
                  OUTPUT_VARIABLE listed RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "install-deps --list ${ARGN} failed (${result})")
  endif()
  string(REGEX REPLACE "\n" ";" listed "${listed}")
  set(${out} "${listed}" PARENT_SCOPE)
endfunction()

list_packages(demo_packages ${demo_sets})
list_packages(all_packages)
set(build_and_run cmake ninja-build g++ libbenchmark-dev libsndfile1-dev libcairo2-dev libx11-dev libxtst-dev
    juce-modules-source-data binutils xvfb zenity)
set(tests_only libgtest-dev libgmock-dev openbox metacity clang libclang-rt-14-dev g++-mingw-w64-x86-64-posix
    wine64 googletest)
foreach(package ${build_and_run})
  if(NOT package IN_LIST demo_packages)
    message(FATAL_ERROR "scripts/demo does not install ${package}: ${demo_packages}")
  endif()
endforeach()
foreach(package ${tests_only})
  if(package IN_LIST demo_packages)
    message(FATAL_ERROR "scripts/demo installs ${package}, which only the tests use")
  endif()
  if(NOT package IN_LIST all_packages)
    message(FATAL_ERROR "scripts/test does not install ${package}")
  endif()
endforeach()

execute_process(COMMAND "${SOURCE}/scripts/install-deps" --list no-such-set RESULT_VARIABLE result
                OUTPUT_QUIET ERROR_QUIET)
if(result EQUAL 0)
  message(FATAL_ERROR "install-deps took a set that does not exist")
endif()
