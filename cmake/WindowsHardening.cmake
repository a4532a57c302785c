# The Windows program, and everything built beside it, made harder to attack as far as mingw-w64
# goes:
# - a guard on the stack of every function with an array or a local whose address is taken
#   (-fstack-protector-strong), from GCC's libssp, linked in statically with the rest;
# - the checked forms of memcpy, snprintf and the like wherever the compiler knows a buffer's size
#   (_FORTIFY_SOURCE=2, which mingw-w64's headers honour when optimising; their checks are libssp's);
# - no compatibility shims under Remote Desktop, which only programs that declare they need none
#   are spared (--tsaware);
# - loaded at a random address anywhere in the 64-bit space, with no data run as code
#   (--dynamicbase, --high-entropy-va, --nxcompat: binutils' defaults since 2.36, named here so that
#   no linker leaves them out).
# tests/win32/check-hardening.sh reads each of them back from the program's headers and symbols.
add_compile_options(-fstack-protector-strong)
add_compile_definitions(_FORTIFY_SOURCE=2)
add_link_options(-fstack-protector-strong -Wl,--tsaware -Wl,--dynamicbase -Wl,--high-entropy-va -Wl,--nxcompat)
