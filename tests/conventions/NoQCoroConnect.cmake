# Fails when C++ code of the program, its tests or its benchmarks calls QCoro's connect helper:
# with QCoro 0.8 it corrupts the heap when the task has already finished. Use whenReady
# (src/app/WhenReady.h) or an awaited coroutine instead.
# usage: cmake -DROOT=<source dir> -P NoQCoroConnect.cmake
file(GLOB_RECURSE sources LIST_DIRECTORIES false
     "${ROOT}/src/*.h" "${ROOT}/src/*.cpp"
     "${ROOT}/tests/*.h" "${ROOT}/tests/*.cpp"
     "${ROOT}/bench/*.h" "${ROOT}/bench/*.cpp")
set(found "")
foreach(source IN LISTS sources)
    file(STRINGS "${source}" lines REGEX "QCoro::connect")
    foreach(line IN LISTS lines)
        file(RELATIVE_PATH shown "${ROOT}" "${source}")
        string(STRIP "${line}" line)
        string(APPEND found "  ${shown}: ${line}\n")
    endforeach()
endforeach()
if(found)
    message(FATAL_ERROR "QCoro::connect is not allowed (use whenReady from src/app/WhenReady.h):\n${found}")
endif()
