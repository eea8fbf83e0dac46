set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Tables are written with designated initialisers that leave the other fields at their defaults.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers)
if(HURLBOLT_WERROR)
  add_compile_options(-Werror)
endif()

if(HURLBOLT_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
  if(HURLBOLT_FUZZERS)
    # The check of dynamic types keeps a small cache indexed by the address of each vtable, and its hits and
    # misses count as coverage: the fuzzers' path would follow where the linker put the vtables, which moves
    # with every path that the sanitizers write into the program, and so with the folder of the tree.
    add_compile_options(-fno-sanitize=vptr)
  endif()
  add_library(sanitizer_runtime OBJECT ${CMAKE_CURRENT_LIST_DIR}/SanitizerRuntime.cpp)
  link_libraries($<TARGET_OBJECTS:sanitizer_runtime>)
endif()

find_program(CCACHE ccache)
if(CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

# The fuzzers keep the usual linker, whose layout of the program their figures follow.
find_program(MOLD mold)
if(MOLD AND NOT HURLBOLT_FUZZERS)
  add_link_options(-fuse-ld=mold)
endif()
