# Cores and screens. A module's core (src/<module>/ without its screens/ folder) holds the
# shop's rules: services, records' writers, state holders, models. It links no widget: not Qt
# Widgets, PrintSupport, PdfWidgets or MultimediaWidgets, not vendrix_ui or vendrix_shell, not a
# screens library. Its screens (src/<module>/screens/, vendrix_<module>_screens) draw it.

set(VENDRIX_WIDGET_LIBRARIES Qt6::Widgets Qt6::PrintSupport Qt6::PdfWidgets Qt6::MultimediaWidgets
    vendrix_ui vendrix_shell vendrix_startup)

# vendrix_core_library(<name> <source>...): a core's static library, checked at the end of the
# configuration by vendrix_check_cores().
function(vendrix_core_library name)
    add_library(${name} STATIC ${ARGN})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    set_property(GLOBAL APPEND PROPERTY VENDRIX_CORES ${name})
    set_property(GLOBAL APPEND PROPERTY VENDRIX_CORE_FOLDERS ${CMAKE_CURRENT_SOURCE_DIR})
endfunction()

# vendrix_module_sources(<variable>): the module folder's sources, its subfolders included;
# with SCREENS the screens/ folder's, else everything outside it.
function(vendrix_module_sources variable)
    cmake_parse_arguments(ARG "SCREENS" "" "" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS
         RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    if(NOT ARG_SCREENS)
        list(FILTER sources EXCLUDE REGEX "^screens/")
    endif()
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# Stops the configuration when a core reaches a widget library through its links, and lists
# the cores' folders in core-folders.txt for the core_without_widgets test.
function(vendrix_check_cores)
    get_property(folders GLOBAL PROPERTY VENDRIX_CORE_FOLDERS)
    file(WRITE ${PROJECT_BINARY_DIR}/core-folders.txt "${folders}")
    get_property(cores GLOBAL PROPERTY VENDRIX_CORES)
    foreach(core IN LISTS cores)
        set(queue ${core})
        set(via_${core} ${core})
        set(seen ${core})
        while(queue)
            list(POP_FRONT queue library)
            set(links "")
            foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
                get_target_property(more ${library} ${property})
                if(more)
                    list(APPEND links ${more})
                endif()
            endforeach()
            foreach(link IN LISTS links)
                string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
                if(link IN_LIST seen)
                    continue()
                endif()
                list(APPEND seen ${link})
                set(via_${link} "${via_${library}} -> ${link}")
                if(link IN_LIST VENDRIX_WIDGET_LIBRARIES OR link MATCHES "_screens$")
                    message(FATAL_ERROR "The core ${core} links a widget library: ${via_${link}}")
                endif()
                if(link MATCHES "^vendrix_" AND TARGET ${link})
                    list(APPEND queue ${link})
                endif()
            endforeach()
        endwhile()
    endforeach()
endfunction()
