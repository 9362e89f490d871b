# What `cmake --install` puts on a machine, in the GNU layout, and the Debian
# package CPack makes of it: the two programs, the catalog,
# the desktop entry, the icons, the file types, the AppStream data and the
# manual pages. Build-only programs (the stand-in, svgrender, tests) stay out.

set(KX_APP_ID com.zephrotec.kxdesigner)
set(KX_DESKTOP_DIR ${CMAKE_CURRENT_LIST_DIR})

# The programs carry their own code (the libraries are static) and need only
# the system's shared libraries.
install(TARGETS kxdesigner kxdesigner-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

if(KX_CATALOG_DB)
  install(FILES ${KX_CATALOG_DB} DESTINATION ${CMAKE_INSTALL_DATADIR}/kxdesigner)
endif()

install(FILES ${KX_DESKTOP_DIR}/${KX_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${KX_DESKTOP_DIR}/${KX_APP_ID}.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
configure_file(${KX_DESKTOP_DIR}/${KX_APP_ID}.metainfo.xml ${CMAKE_BINARY_DIR}/desktop/${KX_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/desktop/${KX_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Manual pages, gzip-compressed as Debian installs them.
find_program(KX_GZIP gzip REQUIRED)
set(KX_MAN_PAGES)
foreach(page kxdesigner.1 kxdesigner-cli.1)
  configure_file(${CMAKE_SOURCE_DIR}/data/man/${page} ${CMAKE_BINARY_DIR}/man/${page} @ONLY)
  add_custom_command(
    OUTPUT ${CMAKE_BINARY_DIR}/man/${page}.gz
    COMMAND ${KX_GZIP} -9 -n -c ${CMAKE_BINARY_DIR}/man/${page} > ${CMAKE_BINARY_DIR}/man/${page}.gz
    DEPENDS ${CMAKE_BINARY_DIR}/man/${page}
    COMMENT "Compressing the manual page ${page}")
  list(APPEND KX_MAN_PAGES ${CMAKE_BINARY_DIR}/man/${page}.gz)
endforeach()
add_custom_target(kxman ALL DEPENDS ${KX_MAN_PAGES})
install(FILES ${KX_MAN_PAGES} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# The application icon: our drawing, and pictures of it at the usual sizes.
set(KX_ICON_SVG ${CMAKE_SOURCE_DIR}/src/resources/images/main_design_iconSQ.svg)
set(KX_ICON_FILES)
if(TARGET svgrender)
  foreach(size 16 22 24 32 48 64 128 256)
    set(png ${CMAKE_BINARY_DIR}/icons/${size}x${size}/${KX_APP_ID}.png)
    add_custom_command(
      OUTPUT ${png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/${size}x${size}
      COMMAND ${KX_SVGRENDER} --size ${size}x${size} ${KX_ICON_SVG} ${png}
      DEPENDS svgrender ${KX_ICON_SVG}
      COMMENT "Rendering the ${size}x${size} application icon"
      VERBATIM)
    list(APPEND KX_ICON_FILES ${png})
    install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  endforeach()
endif()
add_custom_target(kxicons ALL DEPENDS ${KX_ICON_FILES})
install(FILES ${KX_ICON_SVG} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
  RENAME ${KX_APP_ID}.svg)

# cpack -G DEB: the package's Depends come from the libraries the programs
# link (dpkg-shlibdeps) plus what they load at run time without linking it.
set(CPACK_PACKAGE_NAME kxdesigner)
set(CPACK_PACKAGE_VENDOR Zephrotec)
set(CPACK_PACKAGE_CONTACT "Zephrotec <support@zephrotec.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Screen layout editor for Zephrotec soaring instruments")
set(CPACK_PACKAGE_DESCRIPTION
  "Compose the screen pages of Zephrotec variometers and flight computers from data fields, dials, a map and status icons, and send them to the instrument over USB. Also uploads OpenAir airspace files and firmware. Includes kxdesigner-cli, the same work from the command line.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The SQLite driver is a plugin; the fonts are what the interface and the preview draw with.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt5sql5-sqlite, fonts-dejavu-core, fonts-liberation2")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qttranslations5-l10n")
include(CPack)
