# The Qt-free core's tests: in the full build, and alone in the MinGW-w64 build under Wine.
add_executable(cgplan_core_tests)
target_sources(cgplan_core_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/test_auswiegen.cpp ${CMAKE_CURRENT_LIST_DIR}/test_einheiten.cpp
  ${CMAKE_CURRENT_LIST_DIR}/test_leitwerksauslegung.cpp ${CMAKE_CURRENT_LIST_DIR}/test_leitwerksformen.cpp
  ${CMAKE_CURRENT_LIST_DIR}/test_schraenkung.cpp ${CMAKE_CURRENT_LIST_DIR}/test_zahl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/test_geodatei.cpp ${CMAKE_CURRENT_LIST_DIR}/test_geozusatz.cpp
  ${CMAKE_CURRENT_LIST_DIR}/test_zweitfluegel_datei.cpp ${CMAKE_CURRENT_LIST_DIR}/test_fluegelzelle.cpp
  ${CMAKE_CURRENT_LIST_DIR}/test_rechnung.cpp ${CMAKE_CURRENT_LIST_DIR}/test_ergebnistexte.cpp
  ${CMAKE_CURRENT_LIST_DIR}/test_planform.cpp ${CMAKE_CURRENT_LIST_DIR}/test_wirbelgitter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/test_rumpfeinfluss.cpp ${CMAKE_CURRENT_LIST_DIR}/test_erstflug.cpp
  ${CMAKE_CURRENT_LIST_DIR}/kern_main.cpp)
target_link_libraries(cgplan_core_tests PRIVATE cgplan_calc cgplan_graphics GTest::gtest)
target_compile_definitions(cgplan_core_tests PRIVATE CGPLAN_TESTDATA="${CMAKE_CURRENT_LIST_DIR}/data"
  CGPLAN_EXAMPLES="${PROJECT_SOURCE_DIR}/examples")
