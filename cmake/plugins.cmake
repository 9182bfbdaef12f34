# add_plugin(<Name> SOURCES <file>... [<option>...]) builds a plug-in: the library <Name> of its portable code, and
# on Windows <Name>.8bf with its resources. The options, with their defaults:
#   LIBRARIES    what it links besides the framework
#   MENU_NAME    "<Name>..."
#   DESCRIPTION  "<Name> Tone Mapping Operator", in the version block
#   ABOUT        the last line of the about text
#   MODES        the image modes for which hosts enable it: RGB at 8, 16 and 32 bits
#   DIALOG_PROC  MainValueProc, the name under which the dialog procedure is exported
#   STANDALONE   it has its own PluginMain, and no framework or settings dialog

add_custom_target(dist)

# Sets <out> to a PiPL property's length and data, in resource script. A COUNTED text has its length in a first
# byte, a TERMINATED one a zero at its end; both are padded to a multiple of four bytes.
function(pipl_text out form text)
    string(LENGTH "${text}" length)
    math(EXPR padded "(${length} + 4) / 4 * 4")
    math(EXPR zeros "${padded} - ${length}")
    set(count "")
    if(form STREQUAL "COUNTED")
        math(EXPR count "${length}" OUTPUT_FORMAT HEXADECIMAL)
        string(REGEX REPLACE "^0(.*)" "\"\\\\\\1\", " count "${count}")
        math(EXPR zeros "${zeros} - 1")
    endif()
    string(REPEAT "\\0" ${zeros} padding)
    set(${out} "${padded}L, ${count}\"${text}${padding}\"" PARENT_SCOPE)
endfunction()

macro(default variable)
    if(NOT DEFINED ${variable})
        set(${variable} "${ARGN}")
    endif()
endmacro()

function(add_plugin name)
    cmake_parse_arguments(PLUGIN "STANDALONE" "MENU_NAME;DESCRIPTION;ABOUT;MODES;DIALOG_PROC" "SOURCES;LIBRARIES" ${ARGN})
    default(PLUGIN_MENU_NAME "${name}...")
    default(PLUGIN_DESCRIPTION "${name} Tone Mapping Operator")
    default(PLUGIN_ABOUT "${name} Tone Mapping Operator with support for 8/16/32bit.")
    default(PLUGIN_MODES "RGBMode, RGB48Mode, RGB96Mode")
    default(PLUGIN_DIALOG_PROC MainValueProc)

    add_library(${name} STATIC ${PLUGIN_SOURCES})
    target_link_libraries(${name} PUBLIC ${PLUGIN_LIBRARIES} $<IF:$<BOOL:${PLUGIN_STANDALONE}>,platform,framework>)
    set_property(GLOBAL APPEND PROPERTY TONVALE_PLUGINS ${name})
    if(NOT WIN32)
        return()
    endif()

    set(COPYRIGHT "Copyright Brenmoor Inc.")
    set(RIGHTS "All rights reserved.")
    pipl_text(PIPL_NAME COUNTED "${PLUGIN_MENU_NAME}")
    pipl_text(PIPL_CATEGORY COUNTED "Tonvale Operators")
    pipl_text(PIPL_ENTRY TERMINATED "PluginMain")
    pipl_text(PIPL_ENABLING TERMINATED "in (PSHOP_ImageMode, ${PLUGIN_MODES})")
    configure_file("${PROJECT_SOURCE_DIR}/platform/win/resources.rc.in" resources.rc @ONLY)

    set(module ${name}Module)
    add_library(${module} MODULE "${CMAKE_CURRENT_BINARY_DIR}/resources.rc")
    if(PLUGIN_STANDALONE)
        target_sources(${module} PRIVATE win/exports.def)
    else()
        configure_file("${PROJECT_SOURCE_DIR}/framework/win/exports.def.in" exports.def @ONLY)
        target_sources(${module} PRIVATE
            win/dialog.rc "${PROJECT_SOURCE_DIR}/framework/win/entry.cpp" "${CMAKE_CURRENT_BINARY_DIR}/exports.def")
        string(TOLOWER ${name} namespace)
        target_compile_definitions(${module} PRIVATE TONVALE_PLUGIN=${namespace})
    endif()
    # Nothing scans a resource script for what it includes.
    file(GLOB includes *_ids.h "${PROJECT_SOURCE_DIR}/framework/*_ids.h" "${PROJECT_SOURCE_DIR}/framework/win/*.rh"
        "${PROJECT_SOURCE_DIR}/platform/win/*_ids.h" "${PROJECT_SOURCE_DIR}/platform/win/*.manifest")
    set_source_files_properties(win/dialog.rc "${CMAKE_CURRENT_BINARY_DIR}/resources.rc"
        PROPERTIES OBJECT_DEPENDS "${includes}")

    target_link_libraries(${module} PRIVATE ${name} unwind_tables)
    set_target_properties(${module} PROPERTIES
        OUTPUT_NAME ${name} PREFIX "" SUFFIX ".8bf" LIBRARY_OUTPUT_DIRECTORY "${TONVALE_DIST}" LINKER_LANGUAGE CXX)
    add_dependencies(dist ${module})
endfunction()
