# Exports every source under assets/ to the flat name that the game loads, one command a file.
# Defines the target `assets` and the lists `asset_files` and `asset_files_2x`.

set(asset_folder ${PROJECT_BINARY_DIR}/assets)
set(scripts ${PROJECT_SOURCE_DIR}/scripts)
file(MAKE_DIRECTORY ${asset_folder}/2x ${PROJECT_BINARY_DIR}/picture-deps)

file(GLOB pictures CONFIGURE_DEPENDS assets/pictures/*.svg)
foreach(source IN LISTS pictures)
  cmake_path(GET source STEM name)
  set(at_1x "${asset_folder}/${name}.png")
  set(at_2x "${asset_folder}/2x/${name}.png")
  set(depfile "${PROJECT_BINARY_DIR}/picture-deps/${name}.d")
  add_custom_command(
    OUTPUT ${at_1x} ${at_2x}
    COMMAND ${scripts}/export-picture ${source} ${at_1x} ${at_2x} ${depfile}
    DEPENDS ${source} ${scripts}/export-picture
    DEPFILE ${depfile}
    COMMENT "Exporting ${name}.png"
    VERBATIM)
  list(APPEND asset_files ${at_1x})
  list(APPEND asset_files_2x ${at_2x})
endforeach()

file(GLOB sounds CONFIGURE_DEPENDS assets/sounds/*.abc assets/sounds/*.sox)
foreach(source IN LISTS sounds)
  cmake_path(GET source STEM name)
  set(output "${asset_folder}/${name}.mp3")
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${scripts}/export-sound ${source} ${output}
    DEPENDS ${source} ${scripts}/export-sound
    COMMENT "Exporting ${name}.mp3"
    VERBATIM)
  list(APPEND asset_files ${output})
endforeach()

file(GLOB as_they_are CONFIGURE_DEPENDS assets/particles/*.plist assets/*.html)
foreach(source IN LISTS as_they_are)
  cmake_path(GET source FILENAME name)
  set(output "${asset_folder}/${name}")
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${output}
    DEPENDS ${source}
    COMMENT "Copying ${name}"
    VERBATIM)
  list(APPEND asset_files ${output})
endforeach()

add_custom_target(assets DEPENDS ${asset_files})
