# Installs the game as a desktop application (program, resources, menu entry, icons, AppStream
# metadata in their standard folders) and packs that as a Debian package with CPack.
set(STARVOLLEY_APP_ID org.starvolley.Starvolley)
set(packaging ${CMAKE_CURRENT_SOURCE_DIR}/packaging)

install(TARGETS starvolley RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY resources/ DESTINATION ${CMAKE_INSTALL_DATADIR}/starvolley)
install(FILES ${packaging}/${STARVOLLEY_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${packaging}/${STARVOLLEY_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
set(icons ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${packaging}/icons/starvolley.svg DESTINATION ${icons}/scalable/apps RENAME ${STARVOLLEY_APP_ID}.svg)
foreach(size 16 24 32 48 64 128 256 512)
  install(FILES ${packaging}/icons/starvolley-${size}.png DESTINATION ${icons}/${size}x${size}/apps
          RENAME ${STARVOLLEY_APP_ID}.png)
endforeach()

# Debian's documentation of a package: its copyright and its changelog, compressed as policy asks.
set(docs ${CMAKE_INSTALL_DATADIR}/doc/starvolley)
install(FILES ${packaging}/copyright DESTINATION ${docs})
configure_file(${packaging}/changelog.in ${CMAKE_CURRENT_BINARY_DIR}/changelog @ONLY)
execute_process(COMMAND gzip -9nf ${CMAKE_CURRENT_BINARY_DIR}/changelog RESULT_VARIABLE zipped)
if(NOT zipped EQUAL 0)
  message(FATAL_ERROR "packaging: gzip could not compress the changelog")
endif()
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz DESTINATION ${docs})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME starvolley)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Starvolley developers <starvolley@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "ball-volley brick breaker set in the night sky")
set(CPACK_PACKAGE_DESCRIPTION
    "A portrait, one-finger brick breaker: free the stars of 49 real constellations with volleys of balls.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The shared libraries' packages come from dpkg-shlibdeps; the font is read at run time.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
include(CPack)
