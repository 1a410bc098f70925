# Includes point one way: a folder of src/ may include only itself and the layers declared before it.
# The compiler cannot tell, because all layers share one include path.
cmake_minimum_required(VERSION 3.25)

set(src ${SOURCE_DIR}/src)
file(STRINGS ${src}/CMakeLists.txt layers REGEX "^velmora_layer\\(")
list(TRANSFORM layers REPLACE "^velmora_layer\\(([a-z_0-9]+).*" "\\1")
if(NOT layers)
    message(FATAL_ERROR "${src}/CMakeLists.txt declares no layers")
endif()

set(later ${layers})
foreach(layer ${layers})
    list(POP_FRONT later)
    file(GLOB_RECURSE sources RELATIVE ${src} ${src}/${layer}/*.cpp ${src}/${layer}/*.h)
    foreach(source ${sources})
        file(STRINGS ${src}/${source} includes REGEX "^ *# *include")
        foreach(line ${includes})
            if(line MATCHES "[\"<](\\.\\./)*([a-z_0-9]+)/" AND CMAKE_MATCH_2 IN_LIST later)
                string(APPEND faults "\n  src/${source}: ${line}")
            endif()
        endforeach()
    endforeach()
endforeach()

if(faults)
    message(FATAL_ERROR "These files include a later layer:${faults}")
endif()
