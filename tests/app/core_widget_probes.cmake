# SPDX-FileCopyrightText: 2026 The Mensuratrix authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds each probe target named in PROBES (a file of core that includes a GUI or widget header)
# in BUILD_DIR and fails unless every build fails on its include: the header is not found, or
# the core library's guard stops it. The compiler runs in the C locale, so that its messages are
# the English ones matched below whatever language the builder's environment names.
foreach(probe IN LISTS PROBES)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=LANGUAGE LC_ALL=C.UTF-8
            ${CMAKE_COMMAND} --build ${BUILD_DIR} --target ${probe}
        RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(result EQUAL 0)
        message(FATAL_ERROR "${probe}: the core library compiled a widget header")
    endif()
    if(NOT output MATCHES "No such file or directory|the core library links QtCore only")
        message(FATAL_ERROR "${probe} failed for another reason than its include:\n${output}")
    endif()
    message(STATUS "${probe}: refused")
endforeach()
