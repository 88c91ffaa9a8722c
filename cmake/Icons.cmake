# The application icon: one hand-drawn SVG, and PNGs of the sizes the desktop asks for,
# drawn from it at build time by rsvg-convert (librsvg2-bin, in scripts/packages.txt).
set(MORVANE_ICON_SVG ${PROJECT_SOURCE_DIR}/data/icons/morvane.svg)
set(MORVANE_ICON_SIZES 16 32 48 64 128 256)
set(MORVANE_ICON_DIR ${PROJECT_BINARY_DIR}/icons)
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

# Sets out_var to the PNGs, made by custom commands of the calling directory.
function(morvane_icon_pngs out_var)
  set(pngs "")
  foreach(size ${MORVANE_ICON_SIZES})
    set(png ${MORVANE_ICON_DIR}/morvane-${size}.png)
    add_custom_command(OUTPUT ${png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${MORVANE_ICON_DIR}
      COMMAND ${RSVG_CONVERT} --width=${size} --height=${size} --output=${png} ${MORVANE_ICON_SVG}
      DEPENDS ${MORVANE_ICON_SVG}
      COMMENT "Icon ${size}x${size}"
      VERBATIM)
    list(APPEND pngs ${png})
  endforeach()
  set(${out_var} ${pngs} PARENT_SCOPE)
endfunction()
