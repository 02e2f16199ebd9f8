# The test support on Qt: headless on the offscreen platform, set for every
# test here (the test main falls back to it only so that the tests can be
# listed and run by hand), in the classic style with its own palette, so
# every machine paints the same.
target_sources(apoyo PRIVATE ${CMAKE_CURRENT_LIST_DIR}/ApoyoQt.cpp)
target_link_libraries(apoyo PUBLIC Qt6::Widgets Qt6::Test)

function(apoyo_propiedades var grupo)
    set(${var} ENVIRONMENT QT_QPA_PLATFORM=offscreen PARENT_SCOPE)
endfunction()
