# Gathers every asset, flat, where the programs look for it: in assets/ beside their bin/.

set(VELMARIS_ASSET_DIR ${PROJECT_BINARY_DIR}/assets CACHE PATH "Where the assets are built")
if(NOT VELMARIS_ASSET_DIR STREQUAL "${PROJECT_BINARY_DIR}/assets")
  file(CREATE_LINK ${VELMARIS_ASSET_DIR} ${PROJECT_BINARY_DIR}/assets SYMBOLIC)
endif()

find_package(Python3 REQUIRED)
find_file(VELMARIS_FONT lobster.otf PATHS /usr/share/fonts/opentype/lobster REQUIRED)

file(GLOB_RECURSE drawings CONFIGURE_DEPENDS art/*.py)
file(GLOB ready_made CONFIGURE_DEPENDS assets/sounds/* assets/particles/*)
add_custom_command(
  OUTPUT ${VELMARIS_ASSET_DIR}.stamp
  COMMAND Python3::Interpreter -B ${PROJECT_SOURCE_DIR}/art/render.py --out ${VELMARIS_ASSET_DIR}
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${ready_made} ${VELMARIS_ASSET_DIR}
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${VELMARIS_FONT} "${VELMARIS_ASSET_DIR}/ARCO for OSX.otf"
  COMMAND ${CMAKE_COMMAND} -E touch ${VELMARIS_ASSET_DIR}.stamp
  DEPENDS ${drawings} ${ready_made}
  COMMENT "Building the assets"
  VERBATIM)
add_custom_target(velmaris_assets ALL DEPENDS ${VELMARIS_ASSET_DIR}.stamp)
