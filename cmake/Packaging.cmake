# Two Debian packages from one build (cpack -G DEB in the build folder):
# vantrell-cli, the command line alone, which needs no GUI library and so
# suits a machine without a display, and vantrell, the GUI program with
# everything a desktop shows of it. Without VANTRELL_BUILD_GUI only the first.
install(FILES LICENSE DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/vantrell-cli RENAME copyright
        COMPONENT cli)
if(VANTRELL_BUILD_GUI)
  install(FILES LICENSE DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/vantrell RENAME copyright
          COMPONENT gui)
  set(CPACK_COMPONENTS_ALL cli gui)
else()
  set(CPACK_COMPONENTS_ALL cli)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_VENDOR "Torvane Software")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The maker publishes no mail address; its name alone stands for it.
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Torvane Software")
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)

set(CPACK_DEBIAN_CLI_PACKAGE_NAME vantrell-cli)
set(CPACK_COMPONENT_CLI_DESCRIPTION
"EXIF summaries of JPEG and MPO photos, from the command line
vantrell-cli reads the EXIF metadata of JPEG and MPO photos and writes a
readable 43-line summary per image to standard output, one text file per
image, one text file for all images or one A4 PDF report. It is the command
line of Vantrell and needs no display.")

set(CPACK_DEBIAN_GUI_PACKAGE_NAME vantrell)
set(CPACK_COMPONENT_GUI_DESCRIPTION
"EXIF summaries of JPEG and MPO photos, as text or PDF
Vantrell reads the EXIF metadata of JPEG and MPO photos and writes a
readable 43-line summary per image: one text file per image, one text file
for all images or one A4 PDF report. It asks before it replaces a file and
shows a progress dialog that can cancel.")

include(CPack)
