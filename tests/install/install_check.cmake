# Installs a build into a temporary DESTDIR, once under the configured prefix
# and once under a prefix given at install time, and checks that the program
# and its manual page arrive where a user looks for them.
# cmake -DBUILD_DIR=... -DSOURCE_DIR=... -DPREFIX=... -DBINDIR=... -DMANDIR=... -P install_check.cmake

set(root "${BUILD_DIR}/install-check")
file(REMOVE_RECURSE "${root}")

function(install_into destdir)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env "DESTDIR=${destdir}" ${CMAKE_COMMAND} --install "${BUILD_DIR}" ${ARGN}
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "cmake --install failed (${status}):\n${out}")
  endif()
endfunction()

function(expect_installed prefix)
  set(program "${prefix}/${BINDIR}/kuplo")
  set(manual "${prefix}/${MANDIR}/man1/kuplo.1")
  if(NOT EXISTS "${program}" OR IS_DIRECTORY "${program}")
    message(FATAL_ERROR "missing: ${program}")
  endif()
  execute_process(COMMAND test -x "${program}" RESULT_VARIABLE notExecutable)
  if(notExecutable)
    message(FATAL_ERROR "not executable: ${program}")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${manual}" "${SOURCE_DIR}/doc/kuplo.1"
                  RESULT_VARIABLE differs)
  if(differs)
    message(FATAL_ERROR "missing or not doc/kuplo.1: ${manual}")
  endif()
  message(STATUS "installed: ${program}, ${manual}")
endfunction()

install_into("${root}/configured")
expect_installed("${root}/configured${PREFIX}")

install_into("${root}/given" --prefix /opt/kuplo)
expect_installed("${root}/given/opt/kuplo")
if(EXISTS "${root}/given${PREFIX}/${BINDIR}/kuplo")
  message(FATAL_ERROR "--prefix ignored: also installed under ${PREFIX}")
endif()

file(REMOVE_RECURSE "${root}")
