# The Debian package (scripts/package.sh): CPack's DEB generator packs what
# `cmake --install` installs, stripped, with the manual pages gzipped and the
# licence as share/doc/kuplo/copyright (packaging/stage.cmake), its Depends
# computed by dpkg-shlibdeps from the binaries' shared libraries.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kuplo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "the KUPLO developers")
set(CPACK_PACKAGE_CONTACT "the KUPLO developers <kuplo@example.fi>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "price and report bulletin-board calls from a Telix usage log")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "KUPLO reads the Telix usage log, recognises every call's box by its dialled\n"
    "number, prices each call with your tariff and public-holiday files, and shows\n"
    "a summary, month, day and box reports and the billing period's forecasts\n"
    "on a full-screen terminal, in Finnish or English. It prints the reports, and\n"
    "writes them as text, CSV, JSON, SVG, PDF or HTML for scripts.")
string(JOIN "" CPACK_DEBIAN_PACKAGE_DESCRIPTION ${CPACK_DEBIAN_PACKAGE_DESCRIPTION})
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Printing goes to lp; without it the jobs land in kuplo.prt.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "cups-client | cups-bsd")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${CMAKE_SOURCE_DIR}/packaging/postrm)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/packaging/stage.cmake)
# CPack hands stage.cmake only the variables named CPACK_*.
set(CPACK_KUPLO_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_KUPLO_DOCDIR ${CMAKE_INSTALL_DOCDIR})
set(CPACK_KUPLO_MANDIR ${CMAKE_INSTALL_MANDIR})
include(CPack)
