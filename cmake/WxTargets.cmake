# Two interface targets: wx::base for the headless engine and wx::core for
# windows (only looked for when the GUI is built).
function(vantrell_wx_target name)
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  set(flags ${wxWidgets_CXX_FLAGS})
  set_target_properties(${name} PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${wxWidgets_INCLUDE_DIRS}"
    INTERFACE_COMPILE_DEFINITIONS "${wxWidgets_DEFINITIONS}"
    INTERFACE_COMPILE_OPTIONS "${flags}"
    INTERFACE_LINK_LIBRARIES "${wxWidgets_LIBRARIES}")
endfunction()

find_package(wxWidgets 3.2 REQUIRED COMPONENTS base)
vantrell_wx_target(wx::base)
if(VANTRELL_BUILD_GUI)
  find_package(wxWidgets 3.2 REQUIRED COMPONENTS core base)
  vantrell_wx_target(wx::core)
endif()

# A static library of the headless engine: wxBase only, built with
# wxUSE_GUI=0 so that a GUI header included by mistake fails to compile.
function(vantrell_headless_library name)
  add_library(${name} STATIC ${ARGN})
  target_link_libraries(${name} PUBLIC wx::base)
  target_compile_definitions(${name} PRIVATE wxUSE_GUI=0)
endfunction()
