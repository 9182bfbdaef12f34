# The cross compiler for 32-bit Windows.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86)
set(CMAKE_CXX_COMPILER i686-w64-mingw32-g++-win32)
set(CMAKE_RC_COMPILER i686-w64-mingw32-windres)

# A host promises only 4-byte stack alignment, and SSE spills need 16.
set(CMAKE_CXX_FLAGS_INIT "-mstackrealign -DWIN32_LEAN_AND_MEAN")

# A host silently skips a plug-in that needs a runtime DLL.
set(CMAKE_MODULE_LINKER_FLAGS_INIT "-static -s")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

set(CMAKE_CROSSCOMPILING_EMULATOR "${CMAKE_CURRENT_LIST_DIR}/../tools/wine32;--unattended")
