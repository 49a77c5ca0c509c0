# Read by cpack when it makes the packages. Their files' time stamps are
# those of the last commit unless SOURCE_DATE_EPOCH says otherwise, so that
# two builds of one commit give the same packages.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  execute_process(
    COMMAND git -C "${CPACK_VANTRELL_SOURCE_DIR}" log -1 --format=%ct
    OUTPUT_VARIABLE last_commit_time
    OUTPUT_STRIP_TRAILING_WHITESPACE
    ERROR_QUIET)
  if(last_commit_time)
    set(ENV{SOURCE_DATE_EPOCH} "${last_commit_time}")
  endif()
endif()
