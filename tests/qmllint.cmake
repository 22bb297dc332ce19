# Runs qmllint on every .qml and .js file of qml/, tests/qml/ and tools/; fails when it reports an error.
file(GLOB_RECURSE files ${ROOT}/qml/*.qml ${ROOT}/qml/*.js ${ROOT}/tests/qml/*.qml ${ROOT}/tests/qml/*.js
                       ${ROOT}/tools/*.qml)
list(LENGTH files count)
if(count LESS 100)
    message(FATAL_ERROR "qmllint: only ${count} files found under ${ROOT}")
endif()
execute_process(COMMAND ${QMLLINT} ${files} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0 OR NOT out STREQUAL "")
    message(FATAL_ERROR "qmllint found errors:\n${out}")
endif()
message(STATUS "qmllint: ${count} files clean")
