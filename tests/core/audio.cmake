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
