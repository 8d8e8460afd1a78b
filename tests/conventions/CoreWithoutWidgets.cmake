# Fails when a core source (a module's folder outside its screens/) includes a widget header:
# one of Qt Widgets, PrintSupport, PdfWidgets or MultimediaWidgets, or one of ours in ui/,
# shell/ or a screens/ folder. A core that needs to show something offers a hook or a signal
# that its screens fill at start-up.
# usage: cmake -DFOLDERS=<file listing the core folders> -DQT_HEADERS=<Qt widget header folders, |-separated>
#        -DROOT=<source dir> -P CoreWithoutWidgets.cmake
cmake_policy(VERSION 3.25)
file(READ "${FOLDERS}" folders)
string(REPLACE "|" ";" qt_header_folders "${QT_HEADERS}")
set(widget_headers "")
foreach(folder IN LISTS qt_header_folders)
    file(GLOB names RELATIVE "${folder}" "${folder}/Q*")
    list(APPEND widget_headers ${names})
endforeach()
set(found "")
foreach(folder IN LISTS folders)
    file(GLOB_RECURSE sources LIST_DIRECTORIES false RELATIVE "${folder}" "${folder}/*.h" "${folder}/*.cpp")
    list(FILTER sources EXCLUDE REGEX "^screens/")
    foreach(source IN LISTS sources)
        file(STRINGS "${folder}/${source}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
        foreach(line IN LISTS lines)
            string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]*)[>\"].*$" "\\1" header "${line}")
            if(header MATCHES "^(ui|shell)/|(^|/)screens/|^Qt(Widgets|PrintSupport|PdfWidgets|MultimediaWidgets)/"
               OR header IN_LIST widget_headers)
                file(RELATIVE_PATH shown "${ROOT}" "${folder}/${source}")
                string(APPEND found "  ${shown}: ${header}\n")
            endif()
        endforeach()
    endforeach()
endforeach()
if(found)
    message(FATAL_ERROR "A core includes a widget header (move the code to the module's screens/):\n${found}")
endif()
