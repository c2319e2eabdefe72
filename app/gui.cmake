# Screens, shared controls, constants and translations, on top of the core; and the module
# the host loads (app.so in the data folder).
set(GUI_DIRS view widgets designsystem constant app_localiazation)
set(gui_sources ${CMAKE_CURRENT_SOURCE_DIR}/main.cpp ${CMAKE_CURRENT_SOURCE_DIR}/main.h)
foreach(dir ${GUI_DIRS})
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.h)
  list(APPEND gui_sources ${found})
endforeach()
list(FILTER gui_sources EXCLUDE REGEX "/main\\.(cpp|h)$")
file(GLOB main_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/main.cpp ${CMAKE_CURRENT_SOURCE_DIR}/main.h)
list(APPEND gui_sources ${main_sources})

if(gui_sources)
  add_library(corvane_gui SHARED ${gui_sources})
  target_include_directories(corvane_gui PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(corvane_gui PUBLIC corvane_core Qt6::Gui Qt6::Widgets Qt6::Svg)
endif()

# The module itself: one entry symbol (app_entry.h) over the GUI library.
if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/app_entry.cpp AND TARGET corvane_gui)
  add_library(app MODULE ${CMAKE_CURRENT_SOURCE_DIR}/app_entry.cpp)
  target_link_libraries(app PRIVATE corvane_gui)
  set_target_properties(app PROPERTIES PREFIX "" LIBRARY_OUTPUT_DIRECTORY ${CORVANE_DATA_DIR})
endif()
