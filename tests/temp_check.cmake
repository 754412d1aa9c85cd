# Runs a test program whole with TMPDIR pointed at a fresh folder and fails
# when the finished run left anything there: the tests keep their files in
# temporary folders of their own and remove them. Qt's own runtime folder
# (runtime-USER, made there when XDG_RUNTIME_DIR is not set) is the one
# thing allowed to stay.
#   cmake -DPROGRAM=EXE -DNAME=WORD -P temp_check.cmake
# The fresh folder is made beside the usual temporary folders, on the same
# file system, and removed again however the check ends.
if(DEFINED ENV{TMPDIR} AND IS_DIRECTORY "$ENV{TMPDIR}")
  set(base "$ENV{TMPDIR}")
else()
  set(base "/tmp")
endif()
foreach(attempt RANGE 20)
  string(RANDOM LENGTH 10 suffix)
  set(temp "${base}/quarzlens-temp-check-${NAME}-${suffix}")
  if(NOT EXISTS "${temp}")
    break()
  endif()
endforeach()
file(MAKE_DIRECTORY "${temp}")
# As open as the system's temporary folder: some tests run the driver as
# another user inside their own folders.
file(CHMOD "${temp}" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
     GROUP_WRITE GROUP_EXECUTE WORLD_READ WORLD_WRITE WORLD_EXECUTE)

set(ENV{TMPDIR} "${temp}")
execute_process(COMMAND "${PROGRAM}" RESULT_VARIABLE status OUTPUT_VARIABLE output
                ERROR_VARIABLE output)

file(GLOB_RECURSE left LIST_DIRECTORIES true RELATIVE "${temp}" "${temp}/*")
list(FILTER left EXCLUDE REGEX "^runtime-[^/]*(/|$)")
file(REMOVE_RECURSE "${temp}")

if(NOT status EQUAL 0)
  string(LENGTH "${output}" length)
  if(length GREATER 4000)
    math(EXPR from "${length} - 4000")
    string(SUBSTRING "${output}" ${from} -1 output)
  endif()
  message(FATAL_ERROR "${PROGRAM} did not finish its run (${status}); its last lines:\n${output}")
endif()
if(left)
  list(JOIN left "\n  " shown)
  message(FATAL_ERROR "A run of ${PROGRAM} left in its temporary folder:\n  ${shown}")
endif()
