# The header-only libraries. The system's include folder must stay off the cross compiler's path, so each library's
# own folder is linked into the build tree.
set(header_links "${PROJECT_BINARY_DIR}/third_party")
file(MAKE_DIRECTORY "${header_links}")

function(add_header_library name header)
    find_path(${name}_PARENT ${name}/${header} PATHS /usr/include /usr/local/include REQUIRED)
    file(CREATE_LINK "${${name}_PARENT}/${name}" "${header_links}/${name}" SYMBOLIC)
    add_library(${name} INTERFACE)
    target_include_directories(${name} SYSTEM INTERFACE "${header_links}")
endfunction()

add_header_library(stb stb_image.h)
add_header_library(xsimd xsimd.hpp)
add_header_library(doctest doctest.h)
target_compile_definitions(doctest INTERFACE DOCTEST_CONFIG_NO_MULTITHREADING)
