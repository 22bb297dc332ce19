# Collects every resource of the application into the object library `tarnwickresources`,
# which the application and the tests link, so both load the very same qrc:/ tree.
#
#   qml/**/NAME.qml, qml/**/NAME.js  -> qrc:/qml/NAME      (compiled ahead of time; the folders of
#                                       qml/ sort the files by area, the resource tree stays flat)
#   images/**/NAME.EXT.svg           -> qrc:/images/**/NAME.EXT  (EXT png or jpg, rendered at the
#                                       size the SVG's width/height give, for icons four times the
#                                       size they are shown at; NAME may end in @4x)
#   images/**/*.mp4                  -> qrc:/images/**/...
#   fonts/                           -> qrc:/fonts/Roboto-Light.ttf (from Debian's fonts-roboto)
#   translations/**/NAME.ts          -> qrc:/translations/NAME.qm (all NAME.ts merged by lrelease)

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(RES_DIR ${CMAKE_BINARY_DIR}/res)

# Writes a .qrc file; FILES are absolute paths, ALIASES the names inside PREFIX.
function(tarnwick_write_qrc out prefix files aliases)
    set(body "<RCC>\n  <qresource prefix=\"${prefix}\">\n")
    foreach(f a IN ZIP_LISTS files aliases)
        string(APPEND body "    <file alias=\"${a}\">${f}</file>\n")
    endforeach()
    string(APPEND body "  </qresource>\n</RCC>\n")
    file(CONFIGURE OUTPUT ${out} CONTENT "${body}")
endfunction()

# --- QML --------------------------------------------------------------------------------
file(GLOB_RECURSE QML_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/qml/*.qml ${CMAKE_SOURCE_DIR}/qml/*.js)
set(QML_ALIASES)
foreach(f ${QML_FILES})
    get_filename_component(n ${f} NAME)
    if(n IN_LIST QML_ALIASES)
        message(FATAL_ERROR "qml/: two files are named ${n}; every page and component needs a name of its own")
    endif()
    list(APPEND QML_ALIASES ${n})
endforeach()
tarnwick_write_qrc(${RES_DIR}/qml.qrc "/qml" "${QML_FILES}" "${QML_ALIASES}")

# --- Images -----------------------------------------------------------------------------
file(GLOB_RECURSE IMAGE_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/images/*.svg)
file(GLOB_RECURSE IMAGE_PLAIN CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/images/*.mp4)
set(IMAGE_FILES)
set(IMAGE_ALIASES)
foreach(svg ${IMAGE_SOURCES})
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR}/images ${svg})
    string(REGEX REPLACE "\\.svg$" "" target_rel ${rel})
    if(NOT target_rel MATCHES "\\.(png|jpg)$")
        continue()   # plain SVG: a shared drawing included by others, not a resource
    endif()
    set(out ${RES_DIR}/images/${target_rel})
    get_filename_component(out_dir ${out} DIRECTORY)
    get_filename_component(svg_dir ${svg} DIRECTORY)
    # Pictures drawn from other SVG files (<image xlink:href="NAME.svg">) follow them.
    set(svg_deps ${svg})
    file(STRINGS ${svg} href_lines REGEX "href=\"[^\"#:]+\\.svg\"")
    foreach(line ${href_lines})
        string(REGEX MATCH "href=\"([^\"#:]+\\.svg)\"" _ "${line}")
        list(APPEND svg_deps ${svg_dir}/${CMAKE_MATCH_1})
    endforeach()
    if(target_rel MATCHES "\\.jpg$")
        add_custom_command(OUTPUT ${out}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${out_dir}
            COMMAND ${RSVG_CONVERT} -f png -o ${out}.png ${svg}
            COMMAND pngtojpg ${out}.png ${out}
            DEPENDS ${svg_deps} pngtojpg
            COMMENT "Rendering images/${target_rel}" VERBATIM)
    else()
        add_custom_command(OUTPUT ${out}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${out_dir}
            COMMAND ${RSVG_CONVERT} -f png -o ${out} ${svg}
            DEPENDS ${svg_deps}
            COMMENT "Rendering images/${target_rel}" VERBATIM)
    endif()
    list(APPEND IMAGE_FILES ${out})
    list(APPEND IMAGE_ALIASES ${target_rel})
endforeach()
foreach(f ${IMAGE_PLAIN})
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR}/images ${f})
    list(APPEND IMAGE_FILES ${f})
    list(APPEND IMAGE_ALIASES ${rel})
endforeach()
tarnwick_write_qrc(${RES_DIR}/images.qrc "/images" "${IMAGE_FILES}" "${IMAGE_ALIASES}")
add_custom_target(tarnwick_images DEPENDS ${IMAGE_FILES})

# --- Font -------------------------------------------------------------------------------
find_file(ROBOTO_LIGHT Roboto-Light.ttf
    PATHS /usr/share/fonts/truetype/roboto/unhinted/RobotoTTF /usr/share/fonts/truetype/roboto/unhinted
          /usr/share/fonts/truetype/roboto/hinted /usr/share/fonts/truetype/roboto
    NO_DEFAULT_PATH REQUIRED)
tarnwick_write_qrc(${RES_DIR}/fonts.qrc "/fonts" "${ROBOTO_LIGHT}" "Roboto-Light.ttf")

# --- Translations -----------------------------------------------------------------------
# One catalogue per language; its texts may be spread over several .ts files of the same name
# (translations/tarnwick_de.ts, translations/<area>/tarnwick_de.ts, ...) merged by lrelease.
get_target_property(LRELEASE Qt5::lrelease IMPORTED_LOCATION)
file(GLOB_RECURSE TS_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/translations/*.ts)
set(TS_NAMES)
foreach(ts ${TS_FILES})
    get_filename_component(n ${ts} NAME_WE)
    list(APPEND TS_NAMES ${n})
endforeach()
list(REMOVE_DUPLICATES TS_NAMES)
set(QM_FILES)
set(QM_ALIASES)
foreach(n ${TS_NAMES})
    set(parts)
    foreach(ts ${TS_FILES})
        get_filename_component(tn ${ts} NAME_WE)
        if(tn STREQUAL n)
            list(APPEND parts ${ts})
        endif()
    endforeach()
    set(qm ${RES_DIR}/translations/${n}.qm)
    add_custom_command(OUTPUT ${qm}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${RES_DIR}/translations
        COMMAND ${LRELEASE} -silent ${parts} -qm ${qm}
        DEPENDS ${parts}
        COMMENT "Compiling catalogue ${n}.qm" VERBATIM)
    list(APPEND QM_FILES ${qm})
    list(APPEND QM_ALIASES ${n}.qm)
endforeach()
tarnwick_write_qrc(${RES_DIR}/translations.qrc "/translations" "${QM_FILES}" "${QM_ALIASES}")
add_custom_target(tarnwick_translations DEPENDS ${QM_FILES})

# --- The library ------------------------------------------------------------------------
qtquick_compiler_add_resources(QML_RCC ${RES_DIR}/qml.qrc)
qt5_add_resources(OTHER_RCC ${RES_DIR}/images.qrc ${RES_DIR}/fonts.qrc ${RES_DIR}/translations.qrc)
add_library(tarnwickresources OBJECT ${QML_RCC} ${OTHER_RCC})
add_dependencies(tarnwickresources tarnwick_images tarnwick_translations)
target_link_libraries(tarnwickresources PUBLIC Qt5::Core Qt5::Qml)
