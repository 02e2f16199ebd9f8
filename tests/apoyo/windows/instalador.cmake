# The Windows Installer package (instalador/): read back with msiinfo, and
# installed, upgraded and uninstalled silently under Wine's msiexec.
if(NOT CONVERSOR_MSI OR NOT CONVERSOR_MSI_SIGUIENTE)
    return()
endif()
add_test(NAME paquete_msi
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/paquete_msi.sh ${CONVERSOR_MSI} ${CONVERSOR_MSI_SIGUIENTE} ${CONVERSOR_ZIP}
        ${CMAKE_CURRENT_LIST_DIR}/aviso.wxs ${CONVERSOR_MSI_ORDEN})
set_tests_properties(paquete_msi PROPERTIES ${grupo_install})

if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
    return()
endif()
# Reads the Start-menu shortcut as the shell does.
add_executable(acceso_directo ${CMAKE_CURRENT_LIST_DIR}/acceso_directo.cpp)
target_link_libraries(acceso_directo PRIVATE ole32 uuid shell32)
add_test(NAME msi_bajo_wine
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/msi.sh ${CONVERSOR_MSI} ${CONVERSOR_MSI_SIGUIENTE} ${CONVERSOR_ZIP}
        $<TARGET_FILE:acceso_directo> ${CONVERSOR_NATIVO})
# Alone in the prefix: it installs into it, and its window opens at the
# corner the other tests' windows open at.
set_tests_properties(msi_bajo_wine PROPERTIES ${grupo_install} RUN_SERIAL TRUE)
