# cmake -DNM=... -DMODULE=... -DLIST=... -DEXTERN=... -P DocumentsImports.cmake
# Writes MODULE's undefined dynamic symbols to LIST as a linker dynamic list
# (what a program exports), and to EXTERN as a linker script that makes the
# program take them from its static libraries even where it does not use
# them itself.
execute_process(
  COMMAND ${NM} --dynamic --undefined-only --format=just-symbols ${MODULE}
  OUTPUT_VARIABLE symbols
  COMMAND_ERROR_IS_FATAL ANY)
# Versioned library symbols (memcpy@GLIBC_2.14) are named without version.
string(REGEX REPLACE "@[^\n]*" "" symbols "${symbols}")
string(REGEX REPLACE "\n+$" "" symbols "${symbols}")
string(REPLACE "\n" ";\n  " list "${symbols}")
file(WRITE ${LIST} "{\n  ${list};\n};\n")
string(REPLACE "\n" "\n       " extern "${symbols}")
file(WRITE ${EXTERN} "EXTERN(${extern})\n")
