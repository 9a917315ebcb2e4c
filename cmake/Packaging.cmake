# Installing on a Debian desktop: the program, its menu entry, its AppStream
# metainfo, its icons under the freedesktop names, its manual page, licence
# and changelog, and the Debian package that carries them (`make package`).

# The AppStream id. We own no domain, so it sits under the reserved top-level
# domain .example, which nobody can register: it claims no one's name.
set(VANTREL_APPSTREAM_ID example.vantrel.vantrel)
set(VANTREL_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)

# The Debian release this is built on (12, 13; empty elsewhere): the package
# is for that release alone.
cmake_host_system_information(RESULT vantrel_distribution QUERY DISTRIB_ID DISTRIB_VERSION_ID)
list(GET vantrel_distribution 0 vantrel_distribution_id)
list(GET vantrel_distribution 1 vantrel_distribution_version)
set(vantrel_debian_release "")
if(vantrel_distribution_id STREQUAL "debian" AND vantrel_distribution_version MATCHES "^[0-9]+")
  set(vantrel_debian_release ${CMAKE_MATCH_0})
endif()

# The program links only the system's libraries: the run path that Qt's
# project setup adds for libraries shipped beside a program would only make
# the loader search the program's own folder first.
set_target_properties(vantrel vantrel_print PROPERTIES INSTALL_RPATH "")

# A stripped install also drops the compiler's notes, as Debian's own
# packages do: they carry nothing the program needs.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
      \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/$<TARGET_FILE_NAME:vantrel>\"
      \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_LIBDIR}/vantrel/$<TARGET_FILE_NAME:vantrel_print>\"
      COMMAND_ERROR_IS_FATAL ANY)
  endif()
")

# The menu entry keeps the program's own name: Qt gives the program's
# windows the class and Wayland id "vantrel", by which the desktop finds the
# entry and its icon. The metainfo points at it.
install(FILES ${VANTREL_PACKAGING_DIR}/vantrel.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${VANTREL_PACKAGING_DIR}/${VANTREL_APPSTREAM_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

foreach(size 16 22 24 32 48 64 128 256)
  install(FILES ${PROJECT_SOURCE_DIR}/assets/app-icon/${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
    RENAME vantrel.png)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/assets/app-icon/scalable.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
  RENAME vantrel.svg)

# The manual page and the changelog go compressed, without a time stamp,
# so that the same sources give the same package.
find_program(VANTREL_GZIP gzip REQUIRED)
set(vantrel_compressed_docs)
foreach(doc vantrel.1 changelog)
  set(compressed ${CMAKE_CURRENT_BINARY_DIR}/packaging/${doc}.gz)
  add_custom_command(OUTPUT ${compressed}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/packaging
    COMMAND sh -c "\"$0\" -9nc <\"$1\" >\"$2\"" ${VANTREL_GZIP} ${VANTREL_PACKAGING_DIR}/${doc} ${compressed}
    DEPENDS ${VANTREL_PACKAGING_DIR}/${doc}
    VERBATIM)
  list(APPEND vantrel_compressed_docs ${compressed})
endforeach()
add_custom_target(vantrel_compressed_docs ALL DEPENDS ${vantrel_compressed_docs})

install(FILES ${CMAKE_CURRENT_BINARY_DIR}/packaging/vantrel.1.gz
  DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# A package made by the project itself is a native Debian package: its one
# changelog is changelog.gz.
install(FILES ${VANTREL_PACKAGING_DIR}/copyright ${CMAKE_CURRENT_BINARY_DIR}/packaging/changelog.gz
  DESTINATION ${CMAKE_INSTALL_DOCDIR})

# Debian 13's lintian validates the metainfo with appstreamcli and takes its
# warning of a missing home page for a failure; the project has none.
if(vantrel_debian_release GREATER_EQUAL 13)
  install(FILES ${VANTREL_PACKAGING_DIR}/lintian-overrides
    DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME vantrel)
endif()

# A parent project that asked for these install rules packages them its own way.
if(NOT PROJECT_IS_TOP_LEVEL)
  return()
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vantrel)
# One package per Debian release: built against a release's libraries, it
# depends on their versions (Debian 13's Qt is libqt6core6t64 >= 6.8), so
# the packages of two releases cannot stand for each other. The version says
# which release it is for, and the newer release's sorts higher:
# 1.2+deb12 < 1.2+deb13.
if(vantrel_debian_release)
  set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION}+deb${vantrel_debian_release})
else()
  set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
endif()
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
# The libraries the binary and its print module link come from
# dpkg-shlibdeps. They already carry what Qt loads at run time: the xcb
# platform plugin is part of libqt6gui6 and the CUPS print plugin part of
# libqt6printsupport6. The
# font is looked up by name only, so nothing would name its package.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation")
# Qt's CUPS plugin, and libcups under it, come with libqt6printsupport6;
# what they talk to is a CUPS server. Without one (cupsd not running, or not
# installed) there is no printer at all: File, Print says so, and offers to
# save the page as a PDF file instead.
# cups is that server; with the helpers it recommends (avahi-daemon,
# cups-browsed, ipp-usb) it finds network and USB printers that need no
# driver. cups-client would add only the lp commands, which the program
# never uses. A desktop printing through another machine's
# server names it in /etc/cups/client.conf and can do without.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "cups")
# qt6-wayland is needed only on a Wayland desktop without XWayland: with an
# X display at hand the program runs on X11.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "qt6-wayland")

include(CPack)
