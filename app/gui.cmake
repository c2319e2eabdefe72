# Screens, shared controls, constants and translations, on top of the core; and the module
# the host loads (app.so in the data folder).
set(GUI_DIRS view widgets designsystem constant app_localiazation pdf)
set(gui_sources)
foreach(dir ${GUI_DIRS})
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.h)
  list(APPEND gui_sources ${found})
endforeach()
file(GLOB main_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/main.cpp ${CMAKE_CURRENT_SOURCE_DIR}/main.h)
list(APPEND gui_sources ${main_sources})

# libphonenumber ships no CMake package: find its header and library by hand. It needs ICU
# (unicode strings) and protobuf (its metadata) at link time.
find_path(PHONENUMBER_INCLUDE_DIR phonenumbers/phonenumberutil.h REQUIRED)
find_library(PHONENUMBER_LIBRARY NAMES phonenumber REQUIRED)
pkg_check_modules(ICU REQUIRED IMPORTED_TARGET icu-uc icu-i18n)
# The invoice's QR code.
pkg_check_modules(QRENCODE REQUIRED IMPORTED_TARGET libqrencode)
find_package(Protobuf QUIET)
if(NOT Protobuf_FOUND)
  pkg_check_modules(PROTOBUF REQUIRED IMPORTED_TARGET protobuf)
endif()

if(gui_sources)
  add_library(corvane_gui SHARED ${gui_sources})
  target_include_directories(corvane_gui PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_include_directories(corvane_gui PRIVATE ${PHONENUMBER_INCLUDE_DIR})
  target_link_libraries(corvane_gui PUBLIC corvane_core Qt6::Gui Qt6::Widgets Qt6::Svg)
  target_link_libraries(corvane_gui PRIVATE ${PHONENUMBER_LIBRARY} PkgConfig::ICU PkgConfig::QRENCODE)
  if(Protobuf_FOUND)
    target_link_libraries(corvane_gui PRIVATE protobuf::libprotobuf)
  else()
    target_link_libraries(corvane_gui PRIVATE PkgConfig::PROTOBUF)
  endif()

  # The nine UI language tables, compiled and embedded under :/i18n/.
  file(GLOB ts_files CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/app_localiazation/languages/*.ts)
  if(ts_files)
    qt_add_translations(corvane_gui TS_FILES ${ts_files} RESOURCE_PREFIX /i18n)
  endif()

  # Assets beside the module: the Roboto font and the round country flags come from Debian
  # packages and are copied at build time (never committed); the logo is our own SVG.
  set(asset_dir ${CORVANE_DATA_DIR}/assets)
  set(flags_src /usr/share/iso-flags-svg)
  set(font_src /usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Regular.ttf)
  if(NOT EXISTS ${font_src})
    file(GLOB_RECURSE font_candidates /usr/share/fonts/*/Roboto-Regular.ttf)
    list(GET font_candidates 0 font_src)
  endif()
  set(asset_commands)
  if(EXISTS ${flags_src})
    list(APPEND asset_commands
      COMMAND ${CMAKE_COMMAND} -E copy_directory ${flags_src}/country-squared ${asset_dir}/flags/1x1
      COMMAND ${CMAKE_COMMAND} -E copy_directory ${flags_src}/country-4x3 ${asset_dir}/flags/4x3)
  else()
    message(WARNING "iso-flags-svg not found: the phone field and the language list show no flags")
  endif()
  if(font_src AND EXISTS ${font_src})
    list(APPEND asset_commands COMMAND ${CMAKE_COMMAND} -E copy_if_different ${font_src} ${asset_dir}/fonts/Roboto-Regular.ttf)
  else()
    message(WARNING "Roboto-Regular.ttf not found: the desk uses the system font")
  endif()
  # The invoice document's fonts for the scripts Roboto lacks: Chinese and Korean
  # (fonts-wqy-microhei), Thai (fonts-tlwg-garuda-ttf). TrueType, so the PDF can embed them.
  foreach(fallback_name wqy-microhei.ttc Garuda.ttf)
    file(GLOB_RECURSE fallback_src /usr/share/fonts/*/${fallback_name})
    if(fallback_src)
      list(GET fallback_src 0 fallback_src)
      list(APPEND asset_commands
        COMMAND ${CMAKE_COMMAND} -E copy_if_different ${fallback_src} ${asset_dir}/fonts/fallback/${fallback_name})
    else()
      message(WARNING "${fallback_name} not found: invoices print its script's letters with the system's fonts, or as boxes")
    endif()
  endforeach()
  set(logo_svg ${CMAKE_CURRENT_SOURCE_DIR}/assets/icons/brenvo.svg)
  list(APPEND asset_commands COMMAND ${CMAKE_COMMAND} -E copy_if_different ${logo_svg} ${asset_dir}/icons/brenvo.svg)
  add_custom_command(OUTPUT ${asset_dir}/.stamp
    COMMAND ${CMAKE_COMMAND} -E make_directory ${asset_dir}/fonts/fallback ${asset_dir}/icons ${asset_dir}/flags
    ${asset_commands}
    COMMAND ${CMAKE_COMMAND} -E touch ${asset_dir}/.stamp
    DEPENDS ${logo_svg}
    COMMENT "Copying fonts, flags and logo into the data folder")
  add_custom_target(corvane_assets ALL DEPENDS ${asset_dir}/.stamp)
  add_dependencies(corvane_gui corvane_assets)
endif()

# The module itself: one entry symbol (app_entry.h) over the GUI library.
if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/app_entry.cpp AND TARGET corvane_gui)
  add_library(app MODULE ${CMAKE_CURRENT_SOURCE_DIR}/app_entry.cpp)
  target_link_libraries(app PRIVATE corvane_gui)
  set_target_properties(app PROPERTIES PREFIX "" LIBRARY_OUTPUT_DIRECTORY ${CORVANE_DATA_DIR})
endif()
