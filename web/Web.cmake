# The game as a web page (emcmake, with the libraries of
# scripts/build-web-deps in CMAKE_PREFIX_PATH): gelbound.js, gelbound.wasm
# and gelbound.data (the fonts and the catalogues) next to the page of this folder.
set(GELBOUND_WEB_DIR ${CMAKE_CURRENT_LIST_DIR})
add_compile_options(-fexceptions)
# The fonts go to the page cut down to what the game can show: its own texts
# (Latin, a few signs), and Latin and Cyrillic letters for nicknames.
find_program(GELBOUND_FONT_SUBSET pyftsubset REQUIRED)
set(GELBOUND_FONT_CHARACTERS
  "U+0020-007E,U+00A0-017F,U+0400-04FF,U+2010-2027,U+2030-203A,U+20AC,U+2116,U+2190-2193,U+2212,U+2218,U+FFFD")
set(GELBOUND_FONTS)
foreach(font /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf)
  get_filename_component(name ${font} NAME)
  set(subset ${CMAKE_BINARY_DIR}/fonts/${name})
  add_custom_command(OUTPUT ${subset} DEPENDS ${font}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/fonts
    COMMAND ${GELBOUND_FONT_SUBSET} ${font} --unicodes=${GELBOUND_FONT_CHARACTERS} --output-file=${subset} --drop-tables+=FFTM
    VERBATIM)
  list(APPEND GELBOUND_FONTS ${subset})
endforeach()
add_custom_target(gelbound_web_fonts DEPENDS ${GELBOUND_FONTS})
set(GELBOUND_WEB_LINK
  -fexceptions
  -sALLOW_MEMORY_GROWTH=1
  -sEXPORTED_RUNTIME_METHODS=ccall
  # SDL's audio calls these helpers, which emscripten's own SDL port would pull in.
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${GELBOUND_WEB_DIR}/sdl-library-functions.json
  -lidbfs.js
  "SHELL:--pre-js ${GELBOUND_WEB_DIR}/pre.js"
  "SHELL:--pre-js ${GELBOUND_WEB_DIR}/sound.js")
foreach(font ${GELBOUND_FONTS})
  get_filename_component(name ${font} NAME)
  list(APPEND GELBOUND_WEB_LINK "SHELL:--preload-file ${font}@/gelbound/fonts/${name}")
endforeach()
# The compiled catalogues, read by the game's own reader of their format.
list(APPEND GELBOUND_WEB_LINK "SHELL:--preload-file ${CMAKE_BINARY_DIR}/share/gelbound/locale@/gelbound/locale")

# The page's own lines, with their translations from the catalogues.
find_program(GELBOUND_NODE node REQUIRED)
file(GLOB GELBOUND_PAGE_CATALOGUES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/po/*.po)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/page-lines.js
  COMMAND ${GELBOUND_NODE} ${GELBOUND_WEB_DIR}/page-translations.js ${GELBOUND_WEB_DIR}/page-lines.js
    ${CMAKE_BINARY_DIR}/page-lines.js ${GELBOUND_PAGE_CATALOGUES}
  DEPENDS ${GELBOUND_WEB_DIR}/page-lines.js ${GELBOUND_WEB_DIR}/page-translations.js ${GELBOUND_PAGE_CATALOGUES}
  VERBATIM)
add_custom_target(gelbound_page_lines ALL DEPENDS ${CMAKE_BINARY_DIR}/page-lines.js)

function(gelbound_web_page target)
  target_link_options(${target} PRIVATE ${GELBOUND_WEB_LINK})
  add_dependencies(${target} gelbound_web_fonts)
  set_target_properties(${target} PROPERTIES SUFFIX ".js"
    LINK_DEPENDS "${GELBOUND_WEB_DIR}/pre.js;${GELBOUND_WEB_DIR}/sound.js;${GELBOUND_FONTS}")
  # The icons are painted into the page's folder by `make web`.
  foreach(file index.html manifest.webmanifest sw.js)
    configure_file(${GELBOUND_WEB_DIR}/${file} ${CMAKE_BINARY_DIR}/${file} COPYONLY)
  endforeach()
endfunction()
