# Run by CPack on the staged install before it packs it: the manual pages
# gzipped (gzip -9n, so that the package does not change with the time), and
# the licence in Debian's place, share/doc/kuplo/copyright.
set(prefix "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
if(NOT IS_DIRECTORY "${prefix}")
  message(FATAL_ERROR "no staged install at ${prefix}")
endif()
file(GLOB_RECURSE pages "${prefix}/${CPACK_KUPLO_MANDIR}/*.[1-9]")
foreach(page IN LISTS pages)
  execute_process(COMMAND gzip -9nf "${page}" RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "gzip ${page} failed")
  endif()
endforeach()
file(READ "${CPACK_KUPLO_LICENSE}" licence)
# Debian's machine-readable form: the licence text indented, an empty line as " .".
string(REGEX REPLACE "\n$" "" licence "${licence}")
string(REPLACE "\n\n" "\n.\n" licence "${licence}")
string(REPLACE "\n" "\n " licence "${licence}")
file(WRITE "${prefix}/${CPACK_KUPLO_DOCDIR}/copyright"
     "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
     "Upstream-Name: kuplo\n\n"
     "Files: *\n"
     "Copyright: 2026 the KUPLO developers\n"
     "License: Expat\n ${licence}\n")
