# Tests of the audio core: engine, biquad designer, parameter model, processor.
add_library(zem_core_test_support STATIC
  ${CMAKE_CURRENT_LIST_DIR}/ReferenceScope.cpp)
target_link_libraries(zem_core_test_support PUBLIC zem_core)

zem_add_gtest(engine_matches_reference_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/engine_matches_reference_test.cpp
  LIBS zem_core_test_support zem_core)

zem_add_gtest(biquad_design_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/biquad_design_test.cpp
  LIBS zem_core)
zem_add_gtest(parameter_model_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/parameter_model_test.cpp
  LIBS zem_core)
zem_add_gtest(format_value_decimals_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/format_value_decimals_test.cpp
  LIBS zem_core)
zem_add_gtest(engine_meters_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/engine_meters_test.cpp
  LIBS zem_core)
zem_add_gtest(engine_band_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/engine_band_test.cpp
  LIBS zem_core)
zem_add_gtest(processor_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/processor_test.cpp
  LIBS zem_core)
zem_add_gtest(scope_registry_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/scope_registry_test.cpp
  LIBS zem_core)
# Replaces the global operator new/delete of its own executable to count allocations.
zem_add_gtest(audio_path_allocation_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/audio_path_allocation_test.cpp
  LIBS zem_core)
