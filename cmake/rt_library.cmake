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
  rt_add_tests(${name} ${CMAKE_CURRENT_SOURCE_DIR}/tests ${name})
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
