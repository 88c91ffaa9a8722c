# Installation and the Debian package (from the build folder: cpack -G DEB).
include(GNUInstallDirs)

install(TARGETS morvane morvane-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The e-Tax schemas every .xtx file is checked against before it is written.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/etax-xsd/ DESTINATION ${CMAKE_INSTALL_DATADIR}/morvane/etax-xsd)
install(FILES ${PROJECT_SOURCE_DIR}/data/morvane.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${MORVANE_ICON_SVG}
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size ${MORVANE_ICON_SIZES})
  install(FILES ${MORVANE_ICON_DIR}/morvane-${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
    RENAME morvane.png)
endforeach()

# Debian wants its man pages compressed, without a name or a time in the gzip header.
set(MORVANE_MAN_DIR ${PROJECT_BINARY_DIR}/man)
set(MORVANE_CLI_MAN ${MORVANE_MAN_DIR}/morvane-cli.1.gz)
add_custom_command(OUTPUT ${MORVANE_CLI_MAN}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${MORVANE_MAN_DIR}
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/data/morvane-cli.1 ${MORVANE_MAN_DIR}
  COMMAND gzip -9nf ${MORVANE_MAN_DIR}/morvane-cli.1
  DEPENDS ${PROJECT_SOURCE_DIR}/data/morvane-cli.1
  VERBATIM)
add_custom_target(man_pages ALL DEPENDS ${MORVANE_CLI_MAN})
install(FILES ${MORVANE_CLI_MAN} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME morvane)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Morvane maintainers <morvane@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "bookkeeping and the blue-return statement for real-estate income in Japan")
set(CPACK_PACKAGE_DESCRIPTION
  "Morvane keeps a landlord's books (chart of accounts, journal, tenants, fixed
assets) and makes from them the ledger, the statements, the consumption-tax
return and the four pages of the 青色申告決算書（不動産所得用） as PDF and as
e-Tax data. morvane is the desktop program, morvane-cli the same books from
the command line.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The PDFs are set in Noto Sans CJK JP (src/print), which no library pulls in.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-cjk")
include(CPack)
