# The home folder the suite runs with: "prepare" makes it empty before the
# tests, "check" fails when a test left anything in it.
#   cmake -DMODE=prepare|check -DHOME_DIR=FOLDER -P home_check.cmake
if(MODE STREQUAL "prepare")
  file(REMOVE_RECURSE "${HOME_DIR}")
  file(MAKE_DIRECTORY "${HOME_DIR}")
  return()
endif()
if(NOT IS_DIRECTORY "${HOME_DIR}")
  message(FATAL_ERROR "The tests' home folder ${HOME_DIR} is gone")
endif()
file(GLOB_RECURSE left LIST_DIRECTORIES true RELATIVE "${HOME_DIR}" "${HOME_DIR}/*")
if(left)
  list(JOIN left "\n  " shown)
  message(FATAL_ERROR "The tests wrote under their home folder ${HOME_DIR}:\n  ${shown}")
endif()
