# Cross-builds the Windows program on Debian with mingw-w64's posix-threads compilers; CTest runs
# the test executables under wine through the wrapper beside the Windows tests.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(mingw_triple x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${mingw_triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw_triple}-g++-posix)
set(CMAKE_RC_COMPILER ${mingw_triple}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${mingw_triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# One self-contained executable: the compiler's own runtimes go inside it, so that it needs
# nothing but the system's DLLs.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

# An inline or template function is compiled into every unit that uses it, and the linker keeps any
# one of the copies. For a PE target GCC trusts its own unit's copy: with its interprocedural
# register allocation (-fipa-ra, on from -O2) a caller keeps values in registers that its copy
# leaves alone but a callee may overwrite, and another unit's copy, built at another level or
# inlined otherwise, may well overwrite them (on ELF GCC never assumes this of such a copy). So the
# compiler is told to assume nothing of a callee's registers: tests/win32/mixed_levels_probe shows
# what happens otherwise.
set(CMAKE_C_FLAGS_INIT "-fno-ipa-ra")
set(CMAKE_CXX_FLAGS_INIT "-fno-ipa-ra")

set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../tests/win32/run-under-wine.sh)
