# Installing on a Debian desktop: the program, its menu entry and its icon
# under the freedesktop names, and the Debian package that carries them
# (`make package`).

# The program links only the system's libraries: the run path that Qt's
# project setup adds for libraries shipped beside a program would only make
# the loader search the program's own folder first.
set_target_properties(vantrel PROPERTIES INSTALL_RPATH "")

install(FILES ${PROJECT_SOURCE_DIR}/assets/vantrel.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/assets/icon.png
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps
  RENAME vantrel.png)

# A parent project that asked for these install rules packages them its own way.
if(NOT PROJECT_IS_TOP_LEVEL)
  return()
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vantrel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Vantrel maintainers <maintainers@users.noreply.c-seed-b6a51e0a.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION [[
From the three scale readings under the wheels of the levelled aircraft and
the distance from the main-gear axle to the third wheel, Vantrel works out
the empty weight and the empty C.G. of a three-point tail-dragger or a
tricycle gear. With fuel, pilot, passenger, baggage, oil and one further
item it works out the loaded weight and C.G. and shows them beside the
designer's C.G. range. Every window can be printed for the inspector's file.]])
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The libraries the binary links come from dpkg-shlibdeps. They already
# carry what Qt loads at run time: the xcb platform plugin is part of
# libqt6gui6 and the CUPS print plugin part of libqt6printsupport6. The
# font is looked up by name only, so nothing would name its package.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation")

include(CPack)
