# Installs a build into a temporary DESTDIR, once under the configured prefix
# and once under a prefix given at install time, and checks that the program,
# its manual pages (the English one and, under fi/, the Finnish one), the
# English and Swedish catalogs, the licence and the example data files arrive
# where a user looks for them, that --help names the examples' place and that
# the program runs on them; and that the PDF module arrives beside it and the
# installed program, under either prefix, loads it to make a PDF.
# cmake -DBUILD_DIR=... -DSOURCE_DIR=... -DPREFIX=... -DBINDIR=... -DMANDIR=... -DDOCDIR=... -DLOCALEDIR=...
#   -DLIBDIR=... -P install_check.cmake

set(root "${BUILD_DIR}/install-check")
file(REMOVE_RECURSE "${root}")

function(install_into destdir)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env "DESTDIR=${destdir}" ${CMAKE_COMMAND} --install "${BUILD_DIR}" ${ARGN}
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "cmake --install failed (${status}):\n${out}")
  endif()
endfunction()

# The installed file `installed` is the file `original`.
function(expect_same installed original)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${installed}" "${original}" RESULT_VARIABLE differs)
  if(differs)
    message(FATAL_ERROR "missing or not ${original}: ${installed}")
  endif()
endfunction()

# The same for the source tree's `source`.
function(expect_copy installed source)
  expect_same("${installed}" "${SOURCE_DIR}/${source}")
endfunction()

function(expect_installed prefix)
  set(program "${prefix}/${BINDIR}/kuplo")
  set(manual "${prefix}/${MANDIR}/man1/kuplo.1")
  set(finnishManual "${prefix}/${MANDIR}/fi/man1/kuplo.1")
  if(NOT EXISTS "${program}" OR IS_DIRECTORY "${program}")
    message(FATAL_ERROR "missing: ${program}")
  endif()
  execute_process(COMMAND test -x "${program}" RESULT_VARIABLE notExecutable)
  if(notExecutable)
    message(FATAL_ERROR "not executable: ${program}")
  endif()
  expect_copy("${manual}" doc/kuplo.1)
  expect_copy("${finnishManual}" doc/fi/kuplo.1)
  foreach(language en sv)
    expect_same("${prefix}/${LOCALEDIR}/${language}/LC_MESSAGES/kuplo.mo"
                "${BUILD_DIR}/locale/${language}/LC_MESSAGES/kuplo.mo")
  endforeach()
  expect_copy("${prefix}/${DOCDIR}/LICENSE" LICENSE)
  set(examples "${prefix}/${DOCDIR}/examples")
  foreach(name kuplo.tar kuplo.box kuplo.ap kuplo.prn TELIX.USE)
    expect_copy("${examples}/${name}" "examples/${name}")
  endforeach()
  message(STATUS "installed: ${program}, ${manual}, ${finnishManual}, the catalogs, ${examples}")
endfunction()

# The examples copied as README tells, the installed program prices every
# call of their log (status 3 would be a number no box holds, 1 a bad file).
function(expect_examples_run prefix)
  set(work "${root}/work")
  file(REMOVE_RECURSE "${work}")
  file(COPY "${prefix}/${DOCDIR}/examples/" DESTINATION "${work}")
  execute_process(COMMAND "${prefix}/${BINDIR}/kuplo" --report box WORKING_DIRECTORY "${work}"
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0 OR NOT out MATCHES "Kaikki yhteens")
    message(FATAL_ERROR "kuplo --report box on the installed examples: status ${status}\n${out}${err}")
  endif()
endfunction()

# The installed program makes a PDF with the module installed beside it.
function(expect_pdf_made prefix)
  if(NOT EXISTS "${prefix}/${LIBDIR}/kuplo/kuplo_pdf.so")
    message(FATAL_ERROR "missing: ${prefix}/${LIBDIR}/kuplo/kuplo_pdf.so")
  endif()
  set(work "${root}/work")
  file(REMOVE_RECURSE "${work}")
  file(COPY "${prefix}/${DOCDIR}/examples/" DESTINATION "${work}")
  execute_process(COMMAND "${prefix}/${BINDIR}/kuplo" --report month --pdf WORKING_DIRECTORY "${work}"
                  RESULT_VARIABLE status OUTPUT_FILE "${work}/month.pdf" ERROR_VARIABLE err)
  file(READ "${work}/month.pdf" head LIMIT 8)
  string(FIND "${head}" "%PDF-" at)
  if(NOT status EQUAL 0 OR NOT at EQUAL 0)
    message(FATAL_ERROR "kuplo --report month --pdf, installed under ${prefix}: status ${status}\n${err}")
  endif()
endfunction()

install_into("${root}/configured")
expect_installed("${root}/configured${PREFIX}")
expect_examples_run("${root}/configured${PREFIX}")
# --help names the examples where this install put them, as the catalogs are found.
function(expect_help_names prefix)
  execute_process(COMMAND "${prefix}/${BINDIR}/kuplo" --help OUTPUT_VARIABLE usage)
  string(FIND "${usage}" "  ${prefix}/${DOCDIR}/examples " named)
  if(named EQUAL -1)
    message(FATAL_ERROR "--help does not name ${prefix}/${DOCDIR}/examples:\n${usage}")
  endif()
endfunction()

expect_pdf_made("${root}/configured${PREFIX}")
expect_help_names("${root}/configured${PREFIX}")

install_into("${root}/given" --prefix /opt/kuplo)
expect_installed("${root}/given/opt/kuplo")
expect_pdf_made("${root}/given/opt/kuplo")
expect_help_names("${root}/given/opt/kuplo")
if(EXISTS "${root}/given${PREFIX}/${BINDIR}/kuplo")
  message(FATAL_ERROR "--prefix ignored: also installed under ${PREFIX}")
endif()

file(REMOVE_RECURSE "${root}")
