# Warnings are errors in our own code.
add_library(rt_warnings INTERFACE)
target_compile_options(rt_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Werror -Wno-unused-parameter)

if(RT_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# Fuzz targets (clang only): everything instrumented for libFuzzer.
option(RT_FUZZ "Build the libFuzzer targets (configure with clang++)" OFF)
if(RT_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# GCC 12's flow analysis raises false alarms at -O3 in the decimal and
# format code; the default build (-O2) keeps them.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  target_compile_options(rt_warnings INTERFACE
    $<$<CONFIG:Release>:-Wno-restrict -Wno-maybe-uninitialized -Wno-stringop-overflow -Wno-array-bounds -Wno-stringop-overread>)
endif()
