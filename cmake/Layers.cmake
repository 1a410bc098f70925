# velmora_sources(TARGET FOLDER): gives TARGET every C++ file below FOLDER and the shared precompiled header.
function(velmora_sources target folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
    get_property(modules GLOBAL PROPERTY VELMORA_MODULE_FOLDERS)
    foreach(module ${modules})
        list(FILTER sources EXCLUDE REGEX "^${module}/")
    endforeach()
    target_sources(${target} PRIVATE ${sources})
    target_link_libraries(${target} PRIVATE velmora_common)
    target_precompile_headers(${target} REUSE_FROM velmora_common)
endfunction()

# velmora_layer(NAME [LIBRARIES...]): the static library of src/NAME. It may use the layers declared before it.
function(velmora_layer name)
    add_library(velmora_${name} STATIC)
    velmora_sources(velmora_${name} ${PROJECT_SOURCE_DIR}/src/${name})
    target_link_libraries(velmora_${name} PUBLIC velmora_common ${VELMORA_LAYER_BELOW} PRIVATE ${ARGN})
    set(VELMORA_LAYER_BELOW velmora_${name} PARENT_SCOPE)
endfunction()

# velmora_program(TARGET): compiles the scenes, pictures, texts and sounds into an executable.
function(velmora_program target)
    set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE OFF)
    target_compile_options(${target} PRIVATE -fPIC) # as the precompiled header was built
    target_link_libraries(${target} PRIVATE velmora_resources $<TARGET_NAME_IF_EXISTS:velmora_sounds>)
endfunction()

# velmora_module(NAME FOLDER [LIBRARIES...]): a library of src/FOLDER that the program loads when it first needs it,
# in the build's lib/, so that the libraries it links cost nothing until then. The layers leave FOLDER out.
function(velmora_module name folder)
    add_library(${name} MODULE)
    velmora_sources(${name} ${PROJECT_SOURCE_DIR}/src/${folder})
    target_link_libraries(${name} PRIVATE ${ARGN})
    if(NOT VELMORA_FUZZ) # where the sanitizers' runtime lies in the program
        target_link_options(${name} PRIVATE -Wl,-z,defs) # it can lean on nothing of the program that loads it
    endif()
    set_target_properties(${name} PROPERTIES PREFIX "" LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)
    set_property(GLOBAL APPEND PROPERTY VELMORA_MODULE_FOLDERS ${PROJECT_SOURCE_DIR}/src/${folder})
endfunction()
