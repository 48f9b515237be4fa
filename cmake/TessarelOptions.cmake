# Warnings and sanitizers applied to every target of the project.
add_compile_options(-Wall -Wextra)
if(TESSAREL_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
if(TESSAREL_FUZZ)
  # libFuzzer's coverage and the sanitizers on every library a fuzzer reaches; a fuzzer's own
  # program links -fsanitize=fuzzer (fuzz/CMakeLists.txt).
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "TESSAREL_FUZZ needs clang (libFuzzer): -DCMAKE_CXX_COMPILER=clang++")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
  # The stand-in MFC classes hide base overloads as MFC's own do.
  add_compile_options(-Wno-overloaded-virtual)
endif()

# Nothing replaces a function of one of our shared libraries from outside it: calls within a
# library bind to its own definitions at link time instead of going through the PLT. Functions
# only; data stays shared through the GOT, so host and module keep one copy of the platform's state.
add_link_options($<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,SHARED_LIBRARY>:LINKER:-Bsymbolic-functions>)
# The compiler may then assume the same: it inlines and calls a library's own functions directly
# (variables are still reached through the GOT). A call into another library loads its target
# from the GOT instead of jumping through a PLT stub, which keeps the stubs out of the
# instruction cache; every such call is bound when the library loads.
add_compile_options(-fno-semantic-interposition -fno-plt)
