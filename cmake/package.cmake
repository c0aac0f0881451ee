# What `make install` and the Debian package (`make deb`, CPack) hold: the program in bin,
# the man page gzipped under share/man/man1 and the copyright file under
# share/doc/tavelox. The package's dependencies are computed by dpkg-shlibdeps from the
# libraries the program loads, never typed here.
install(TARGETS tavelox RUNTIME DESTINATION bin)

set(man_page_gz ${CMAKE_BINARY_DIR}/tavelox.1.gz)
# -n keeps the name and time out of the archive, so the package is the same on every build.
add_custom_command(OUTPUT ${man_page_gz}
                   COMMAND gzip -9 -n -c ${CMAKE_SOURCE_DIR}/man/tavelox.1 > ${man_page_gz}
                   DEPENDS ${CMAKE_SOURCE_DIR}/man/tavelox.1 VERBATIM)
add_custom_target(man_page ALL DEPENDS ${man_page_gz})
install(FILES ${man_page_gz} DESTINATION share/man/man1)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright DESTINATION share/doc/tavelox)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tavelox)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_CONTACT "The Tavelox developers <tavelox@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "keyboard-driven RPN desk calculator with a financial worksheet")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "A Reverse Polish Notation desk calculator for the terminal, with a\n\
ten-value stack, storage registers, dates and clock times. Its screens:\n\
F1 the word list, F2 the stack and registers, F3 the financial\n\
(time-value-of-money) worksheet, F4 the cash flows with NPV, NFV and\n\
IRR, F5 the loan schedule with its chart, F6 statistics with a plot,\n\
F7 bonds, F8 depreciation with its schedule, F9 the tape of past\n\
lines. It also evaluates command lines given with -e, in files and\n\
through pipes without a screen, as dc and bc do.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
