set(CMAKE_CXX_STANDARD 17)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_AUTOMOC ON)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

find_package(Qt5 5.15 REQUIRED COMPONENTS Core Gui Widgets Test)

add_compile_definitions(QT_NO_KEYWORDS QT_NO_CAST_TO_ASCII)
if(MSVC)
    add_compile_options(/utf-8 /W4)
else()
    add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual -Wsuggest-override)
    add_link_options(LINKER:--no-undefined)
endif()

if(QELVAR_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

# The settings of code that ships: nothing is exported, and no text is converted, by accident.
function(qelvar_shipped target)
    set_target_properties(${target} PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
    target_compile_definitions(${target} PRIVATE QT_NO_CAST_FROM_ASCII)
endfunction()

# A library that ships. Where nothing can be linked, it is compiled and no more.
function(qelvar_shared_library target)
    if(QELVAR_OBJECTS_ONLY)
        add_library(${target} OBJECT ${ARGN})
    else()
        add_library(${target} SHARED ${ARGN})
    endif()
    if(WIN32)
        # The host asks for a DLL by its exact name, and MinGW would put "lib" before it.
        set_target_properties(${target} PROPERTIES PREFIX "")
    endif()
    qelvar_shipped(${target})
endfunction()
