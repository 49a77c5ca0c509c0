# Debian's hardening in the optimized builds: what `dpkg-buildflags` gives
# with DEB_BUILD_MAINT_OPTIONS=hardening=+all on Debian 12, without its
# "-O2 -g", which would replace the build type's optimization. Fortify needs
# an optimizing build; the sanitizer builds have checks of their own.
set(optimized "$<CONFIG:Release,RelWithDebInfo,MinSizeRel>")
add_compile_options(
  "$<${optimized}:-fstack-protector-strong;-Wformat;-Werror=format-security;-Wdate-time>")
add_compile_definitions("$<${optimized}:_FORTIFY_SOURCE=2>")
# Full RELRO: the relocations are all bound at start, then made read-only.
add_link_options("$<${optimized}:LINKER:-z,relro;LINKER:-z,now>")

# Position-independent executables, so that address randomization covers
# the program's own code.
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
include(CheckPIESupported)
check_pie_supported()
