# The build tree's assets/ folder, which the game finds beside its build (and a web build packs):
# the committed files under assets/ (the sounds that tools/sounds renders) and the three fonts,
# taken from Debian's font packages (scripts/install-deps.sh), each with its licence beside it.
# The fonts keep only the letters the game can show (cmake/game_glyphs.py): a twentieth of their
# size, which the browser build downloads before its first screen.
set(TUMBRA_ASSETS_OUT ${CMAKE_BINARY_DIR}/assets)
set(tumbra_asset_outputs)

function(tumbra_copy_asset from to)
  add_custom_command(OUTPUT ${TUMBRA_ASSETS_OUT}/${to}
                     COMMAND ${CMAKE_COMMAND} -E copy_if_different ${from} ${TUMBRA_ASSETS_OUT}/${to}
                     DEPENDS ${from} VERBATIM)
  list(APPEND tumbra_asset_outputs ${TUMBRA_ASSETS_OUT}/${to})
  set(tumbra_asset_outputs ${tumbra_asset_outputs} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE committed CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/assets ${PROJECT_SOURCE_DIR}/assets/*)
foreach(rel IN LISTS committed)
  tumbra_copy_asset(${PROJECT_SOURCE_DIR}/assets/${rel} ${rel})
endforeach()

# Three by three: the game's name for the font, its file under /usr/share/fonts, its package.
# The game draws them unsmoothed, pixel by pixel, so they are TrueType outlines heavy enough to
# keep every stroke at small sizes (the small font's dashes vanish in lighter faces).
set(TUMBRA_FONTS
  body truetype/lato/Lato-Medium.ttf fonts-lato
  display truetype/roboto/unhinted/RobotoCondensed-Bold.ttf fonts-roboto-unhinted
  small truetype/dejavu/DejaVuSansCondensed-Bold.ttf fonts-dejavu-extra)
find_program(TUMBRA_PYFTSUBSET pyftsubset)
if(NOT TUMBRA_PYFTSUBSET)
  message(WARNING "pyftsubset is missing (Debian's fonttools, scripts/install-deps.sh): the fonts go whole")
endif()
file(GLOB_RECURSE glyph_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/*.cpp ${PROJECT_SOURCE_DIR}/src/*.hpp)
set(TUMBRA_GAME_GLYPHS ${CMAKE_BINARY_DIR}/game_glyphs.txt)
add_custom_command(OUTPUT ${TUMBRA_GAME_GLYPHS}
                   COMMAND python3 ${PROJECT_SOURCE_DIR}/cmake/game_glyphs.py ${TUMBRA_GAME_GLYPHS}
                           ${PROJECT_SOURCE_DIR}/src
                   DEPENDS ${PROJECT_SOURCE_DIR}/cmake/game_glyphs.py ${glyph_sources} VERBATIM)

function(tumbra_font_asset from to)
  if(NOT TUMBRA_PYFTSUBSET)
    tumbra_copy_asset(${from} ${to})
  else()
    get_filename_component(folder ${TUMBRA_ASSETS_OUT}/${to} DIRECTORY)
    add_custom_command(OUTPUT ${TUMBRA_ASSETS_OUT}/${to}
                       COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
                       COMMAND ${TUMBRA_PYFTSUBSET} ${from} --unicodes-file=${TUMBRA_GAME_GLYPHS}
                               --output-file=${TUMBRA_ASSETS_OUT}/${to}
                       DEPENDS ${from} ${TUMBRA_GAME_GLYPHS} VERBATIM)
    list(APPEND tumbra_asset_outputs ${TUMBRA_ASSETS_OUT}/${to})
  endif()
  set(tumbra_asset_outputs ${tumbra_asset_outputs} PARENT_SCOPE)
endfunction()

foreach(i RANGE 0 2)
  math(EXPR at "${i} * 3")
  list(GET TUMBRA_FONTS ${at} name)
  math(EXPR at "${at} + 1")
  list(GET TUMBRA_FONTS ${at} file)
  math(EXPR at "${at} + 1")
  list(GET TUMBRA_FONTS ${at} package)
  set(font /usr/share/fonts/${file})
  set(licence /usr/share/doc/${package}/copyright)
  if(EXISTS ${font} AND EXISTS ${licence})
    tumbra_font_asset(${font} fonts/${name}.ttf)
    tumbra_copy_asset(${licence} fonts/${name}.LICENSE)
    # Roboto's copyright file names the Apache licence without its text: the text goes along.
    file(STRINGS ${licence} reference REGEX "^License-Reference: /usr/share/common-licenses/Apache-2.0")
    if(reference)
      tumbra_copy_asset(/usr/share/common-licenses/Apache-2.0 fonts/${name}.LICENSE-Apache-2.0)
    endif()
  else()
    message(WARNING "${font} is missing (Debian's ${package}, scripts/install-deps.sh): "
                    "the game draws ${name} text in a fallback font")
  endif()
endforeach()

add_custom_target(tumbra_assets ALL DEPENDS ${tumbra_asset_outputs})
# Building the game alone brings its files along too.
if(TARGET tumbra)
  add_dependencies(tumbra tumbra_assets)
endif()
