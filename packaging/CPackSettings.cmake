# The Debian package: velmira_<version>-<revision>_<arch>.deb, its library
# dependencies found by dpkg-shlibdeps from the installed programs (cairo's
# package and dxflib's among them, for velmira-cli's dials).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velmira)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Velmira")
set(CPACK_PACKAGE_CONTACT "${VELMIRA_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_HOMEPAGE_URL "${VELMIRA_HOMEPAGE}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "time of day in the seven time systems of gnomonics")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Stripped as Debian strips, by a script on the staging tree.
set(CPACK_STRIP_FILES OFF)
set(CPACK_VELMIRA_STRIP "${CMAKE_STRIP}")
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/strip.cmake)

set(CPACK_DEBIAN_PACKAGE_NAME velmira)
# <version>-<revision>: the revision counts the packagings of one version,
# whose changes changelog.Debian.gz records.
set(CPACK_DEBIAN_PACKAGE_RELEASE ${VELMIRA_DEBIAN_REVISION})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${VELMIRA_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window system's plugins are only recommended by Qt's own packages, but
# without them the program cannot open a window. The form is laid out for
# "Times New Roman", drawn with its metric twin Liberation Serif; the dials'
# labels are measured in DejaVu Sans, which their PDF is drawn with.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)
# The extended description of the control file (CPack indents it and puts
# the summary above it).
set(CPACK_PACKAGE_DESCRIPTION "Velmira shows, live, the current time of day in the seven time
systems of gnomonics for a place and a day of the year: mean solar time
of the zone, local mean and true solar time, sidereal time, Italian,
Babylonian and temporary hours. For the chosen day it shows the sun's
declination, the equation of time, the longitude correction and the
times of sunrise, transit and sunset.

The package holds the Qt desktop program velmira and the command-line
companion velmira-cli, which prints the same values for one moment or as
a table. The program's texts are in Italian.")

include(CPack)
