# Compiles a Windows Installer package with wixl, and fails on any warning:
# wixl ends well after many of its complaints (an element or attribute it
# does not implement, a file with no Id), and leaves that part out of the
# package. Run with cmake -P:
#
#   -DWIXL=wixl -DWXS=source.wxs -DSALIDA=package.msi -DCARPETA=folder
#   -DVERSION=x.y.z -DCODIGO=product code -DPROGRAMA=folder -DICONO=file
#
# wixl takes only relative paths to the files it packs: it runs in CARPETA,
# and PROGRAMA (the folder of the program and its pictures) and ICONO are
# relative to it.
file(REMOVE ${SALIDA})
execute_process(
    COMMAND ${WIXL} -a x64 -D Version=${VERSION} -D CodigoProducto=${CODIGO} -D Carpeta=${PROGRAMA}
            -D Icono=${ICONO} -o ${SALIDA} ${WXS}
    WORKING_DIRECTORY ${CARPETA}
    RESULT_VARIABLE estado
    OUTPUT_VARIABLE salida
    ERROR_VARIABLE salida)
string(STRIP "${salida}" salida)
if(NOT estado EQUAL 0 OR NOT salida STREQUAL "")
    file(REMOVE ${SALIDA})
    message(FATAL_ERROR "wixl did not make ${SALIDA} cleanly (status ${estado}):\n${salida}")
endif()
