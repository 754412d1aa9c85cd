# Preprocesses, with the include roots a layer's sources are built with, one
# header of every folder, and checks that exactly the allowed folders are found.
# Arguments: COMPILER, FLAGS (file of -I options), ALLOWED (folders), SOURCE_DIR,
# WORK_DIR.
set(folders core reader segments makernotes makers cameradb ui app devtools gui cli bench)
file(MAKE_DIRECTORY ${WORK_DIR})
set(failures "")
foreach(folder IN LISTS folders)
  file(GLOB headers ${SOURCE_DIR}/${folder}/*.h)
  if(NOT headers)
    continue()
  endif()
  list(GET headers 0 header)
  get_filename_component(header ${header} NAME)
  set(probe ${WORK_DIR}/probe_${folder}.cpp)
  file(WRITE ${probe} "#include \"${folder}/${header}\"\n")
  execute_process(COMMAND ${COMPILER} -std=c++20 -E -x c++ @${FLAGS} ${probe} -o /dev/null
                  RESULT_VARIABLE result ERROR_VARIABLE errors)
  list(FIND ALLOWED ${folder} index)
  if(index GREATER -1 AND NOT result EQUAL 0)
    string(APPEND failures "  ${folder}/${header} should be found:\n${errors}\n")
  elseif(index EQUAL -1 AND result EQUAL 0)
    string(APPEND failures "  ${folder}/${header} should not be found\n")
  # GCC says "No such file or directory", clang "file not found".
  elseif(index EQUAL -1 AND NOT errors MATCHES "No such file|file not found")
    string(APPEND failures "  ${folder}/${header} failed for another reason:\n${errors}\n")
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "Layer includes are not as allowed:\n${failures}")
endif()
