# With VELMORA_FUZZ, every file is compiled for libFuzzer's coverage and checked by ASan and UBSan; only the
# harnesses of fuzz/ link libFuzzer itself. Warnings stay on, but clang's own do not stop the build.
if(NOT VELMORA_FUZZ)
    return()
endif()
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "The fuzzers need clang: use the preset fuzz")
endif()
# clang 14 cannot emit the check of a call's function type for a coroutine ("Cannot represent a difference across
# sections"), so that one check of UBSan is left out.
set(sanitizers -fsanitize=address,undefined -fno-sanitize=function -fno-sanitize-recover=all -fno-omit-frame-pointer)
add_compile_options(-fsanitize=fuzzer-no-link ${sanitizers} -Wno-error)
add_link_options(${sanitizers})
