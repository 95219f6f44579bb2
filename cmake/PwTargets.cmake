# Shared build settings: every library, tool and test links pw_options and pw_warnings.
add_library(pw_options INTERFACE)
target_compile_features(pw_options INTERFACE cxx_std_20)
target_include_directories(pw_options INTERFACE "${CMAKE_SOURCE_DIR}/src")
target_link_libraries(pw_options INTERFACE Threads::Threads)
if(PW_ASAN)
  set(PW_SANITIZE_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_compile_options(pw_options INTERFACE ${PW_SANITIZE_FLAGS})
  target_link_options(pw_options INTERFACE ${PW_SANITIZE_FLAGS})
endif()
if(PW_TSAN)
  set(PW_TSAN_FLAGS -fsanitize=thread -fno-omit-frame-pointer)
  target_compile_options(pw_options INTERFACE ${PW_TSAN_FLAGS})
  target_link_options(pw_options INTERFACE ${PW_TSAN_FLAGS})
endif()

if(PW_FUZZ)
  # Instrument every library for coverage, not only the fuzz targets themselves. Every
  # sanitizer report stops the run (undefined behaviour included, which UBSan otherwise
  # only prints), and the debug information names the lines of the report.
  set(PW_FUZZ_FLAGS -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all
                    -fno-omit-frame-pointer -g)
  target_compile_options(pw_options INTERFACE ${PW_FUZZ_FLAGS})
  target_link_options(pw_options INTERFACE -fsanitize=address,undefined -fno-sanitize-recover=all)
endif()

add_library(pw_warnings INTERFACE)
target_compile_options(pw_warnings INTERFACE
  -Wall -Wextra -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual)

# pw_layer_library(NAME DIR [DEPS ...]): a static library of every source below DIR.
function(pw_layer_library name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${dir}/*.cpp" "${dir}/*.c")
  if(NOT sources)
    set(sources "${CMAKE_SOURCE_DIR}/cmake/empty.cpp")
  endif()
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC pw_options PRIVATE pw_warnings)
  if(ARGN)
    target_link_libraries(${name} PUBLIC ${ARGN})
  endif()
endfunction()

# pw_tool(NAME SOURCES... LIBS ...): a command-line program in tools/.
function(pw_tool name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE pw_options pw_warnings ${T_LIBS})
endfunction()
