# rt_add_library(name): one of the five class libraries. Sources are every
# .cpp under src/, headers under include/, DataWindow objects under objects/
# compiled in as resources; tests under tests/ become one test program that
# loads the libraries by name through the runtime.
function(rt_add_library name)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/src/*.cpp)
  file(GLOB_RECURSE objs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/objects/*.srd)
  rt_embed_objects(${name}_objects.cpp ${objs})
  add_library(${name} SHARED ${srcs} ${CMAKE_CURRENT_BINARY_DIR}/${name}_objects.cpp)
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/include)
  target_link_libraries(${name} PUBLIC runtime PRIVATE rt_warnings)
  target_compile_definitions(${name} PRIVATE RT_LIBRARY_NAME="${name}")
  target_precompile_headers(${name} PRIVATE ${RT_PRECOMPILED_HEADERS})
  rt_add_tests(${name} ${CMAKE_CURRENT_SOURCE_DIR}/tests ${name})
endfunction()

# What nearly every file includes, compiled once per library (each defines
# its own RT_LIBRARY_NAME, so they cannot share one) and once for all the
# test programs. Nothing declaring rt::testing goes in: tests inside
# namespace rt name GoogleTest as plain `testing`.
set(RT_PRECOMPILED_HEADERS
  <algorithm> <array> <functional> <map> <memory> <optional> <string> <string_view>
  <unordered_map> <utility> <variant> <vector>
  "${PROJECT_SOURCE_DIR}/platform/core/value.h" "${PROJECT_SOURCE_DIR}/platform/core/object.h"
  "${PROJECT_SOURCE_DIR}/platform/core/library.h")
set(RT_TEST_PRECOMPILED_HEADERS ${RT_PRECOMPILED_HEADERS}
  <filesystem> <set> <sstream> <gtest/gtest.h>
  "${PROJECT_SOURCE_DIR}/platform/core/runtime.h" "${PROJECT_SOURCE_DIR}/platform/ui/window.h")

# Test code is compiled for a quick build (-Og); the libraries it drives
# keep the build type's optimization. Debug builds stay at -O0.
function(rt_quick_test_build target)
  target_compile_options(${target} PRIVATE $<$<NOT:$<CONFIG:Debug>>:-Og>)
endfunction()

# rt_add_tests(target dir libs...): one GoogleTest program from dir/*.cpp.
function(rt_add_tests name dir)
  file(GLOB_RECURSE tests CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT tests)
    return()
  endif()
  add_executable(${name}_tests ${tests})
  target_link_libraries(${name}_tests PRIVATE ${ARGN} runtime rt_testing rt_testing_main GTest::gtest GTest::gmock rt_warnings)
  add_dependencies(${name}_tests rt_all_libraries)
  rt_quick_test_build(${name}_tests)
  if(name STREQUAL "platform")
    target_precompile_headers(${name}_tests PRIVATE ${RT_TEST_PRECOMPILED_HEADERS})
  else()
    target_precompile_headers(${name}_tests REUSE_FROM platform_tests)
  endif()
  gtest_discover_tests(${name}_tests
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    PROPERTIES ENVIRONMENT "RT_LIBRARY_PATH=${CMAKE_LIBRARY_OUTPUT_DIRECTORY}"
    DISCOVERY_TIMEOUT 60)
endfunction()

# Object source files become one table of (name, text) compiled into the
# library, registered with the runtime when the library is loaded.
function(rt_embed_objects out)
  set(body "#include \"core/library.h\"\nnamespace {\nconst rt::EmbeddedObject kObjects[] = {\n")
  foreach(f ${ARGN})
    get_filename_component(n ${f} NAME_WE)
    file(READ ${f} text HEX)
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "\\\\x\\1" text "${text}")
    string(APPEND body "  {\"${n}\", std::string_view(\"${text}\", sizeof(\"${text}\") - 1)},\n")
  endforeach()
  string(APPEND body "  {\"\", std::string_view()}};\nconst rt::ObjectResources kRegistered(kObjects);\n}\n")
  file(GENERATE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/${out} CONTENT "${body}")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ARGN})
endfunction()
