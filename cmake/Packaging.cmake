# Two Debian packages from one build (cpack -G DEB in the build folder):
# vantrell-cli, the command line alone, which needs no GUI library and so
# suits a machine without a display, and vantrell, the GUI program with
# everything a desktop shows of it. Without VANTRELL_BUILD_GUI only the first.
set(CPACK_DEBIAN_CLI_PACKAGE_NAME vantrell-cli)
set(CPACK_DEBIAN_GUI_PACKAGE_NAME vantrell)
if(VANTRELL_BUILD_GUI)
  set(CPACK_COMPONENTS_ALL cli gui)
else()
  set(CPACK_COMPONENTS_ALL cli)
endif()
# Each package carries the licence and the changelog; the changelog of a
# native version is the project's NEWS, kept in Debian's changelog format.
foreach(component IN LISTS CPACK_COMPONENTS_ALL)
  string(TOUPPER ${component} upper)
  set(docs ${CMAKE_INSTALL_DATADIR}/doc/${CPACK_DEBIAN_${upper}_PACKAGE_NAME})
  install(FILES LICENSE DESTINATION ${docs} RENAME copyright COMPONENT ${component})
  vantrell_install_gzipped(${CMAKE_SOURCE_DIR}/NEWS ${docs} ${component} RENAME changelog)
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_VENDOR "Torvane Software")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The toolkit's own texts (usage lines, progress and log dialogs) in the
# user's language.
set(CPACK_DEBIAN_CLI_PACKAGE_DEPENDS wx3.2-i18n)
set(CPACK_DEBIAN_GUI_PACKAGE_DEPENDS wx3.2-i18n)
# A role address under the homepage's domain, not a person's.
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Torvane Software <packages@torvane.example>")
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)

set(CPACK_COMPONENT_CLI_DESCRIPTION
"EXIF summaries of photos as text, PDF or spreadsheet, from the command line
vantrell-cli reads the EXIF metadata of JPEG and MPO photos and writes a
readable 43-line summary per image to standard output, one text file per
image, one text file for all images or one A4 PDF report, or it writes a
spreadsheet with a row per image: an Excel workbook (.xlsx), which a
spreadsheet program in any language opens with its numbers as numbers, or
a CSV with decimal points, for other programs and spreadsheets set to
English. It is the command line of Vantrell and needs no display.")

set(CPACK_COMPONENT_GUI_DESCRIPTION
"EXIF summaries of photos as text, PDF or spreadsheet
Vantrell reads the EXIF metadata of JPEG and MPO photos and writes a
readable 43-line summary per image: one text file per image, one text file
for all images or one A4 PDF report; or it writes a spreadsheet with a row
per image: an Excel workbook (.xlsx), which a spreadsheet program in any
language opens with its numbers as numbers, or a CSV with decimal points,
for other programs and spreadsheets set to English. Photos and folders are
picked in a file chooser, dropped on the window or opened with it from a
file manager. It asks before it replaces a file and shows a progress
dialog that can cancel.")

set(CPACK_VANTRELL_SOURCE_DIR ${CMAKE_SOURCE_DIR})
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_SOURCE_DIR}/cmake/CPackProjectConfig.cmake)
include(CPack)
