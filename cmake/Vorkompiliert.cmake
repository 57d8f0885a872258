# Qt's headers take most of the compile time of a file that uses them (a few seconds each in the
# sanitizer build). They are parsed once per build into three precompiled headers, shared by
# every target of their kind: the core Qt classes (adapter layer, cgplan-cli and its tests), the
# widgets (the window), and the widgets with Qt Test (the window's tests, made in tests/ where
# Qt Test's own definitions name that folder). GCC only: clang's
# fuzz build and the MinGW build of the core have no Qt to precompile or their own flags.
option(CGPLAN_PCH "Precompile Qt's headers (GCC)" ON)

set(cgplan_pch_qt_kern <QByteArray> <QString> <QStringList> <QList> <QObject> <QFile> <QFileInfo> <QDir>
    <QLocale> <QCoreApplication> <QTextStream> <QImage> <QPainter> <QJsonArray> <QJsonDocument> <QJsonObject>)
set(cgplan_pch_qt_fenster ${cgplan_pch_qt_kern} <QWidget> <QDialog> <QLabel> <QLineEdit> <QPushButton> <QCheckBox>
    <QMainWindow> <QApplication>)

if(CGPLAN_PCH AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # An object library of one empty file per kind owns the header; its flags are those of every
  # target that reuses it (the same Qt modules, so the same -D and -fPIC).
  function(cgplan_pch_besitzer art)
    add_library(cgplan_pch_${art} OBJECT ${PROJECT_SOURCE_DIR}/cmake/leer.cpp)
    target_link_libraries(cgplan_pch_${art} PRIVATE ${ARGN})
  endfunction()
  cgplan_pch_besitzer(kern Qt6::Gui Qt6::Svg)
  target_precompile_headers(cgplan_pch_kern PRIVATE ${cgplan_pch_qt_kern})
  cgplan_pch_besitzer(fenster Qt6::Widgets Qt6::PrintSupport Qt6::Svg)
  target_precompile_headers(cgplan_pch_fenster PRIVATE ${cgplan_pch_qt_fenster})
endif()

# Lets `ziel` use the precompiled header of kind `art` (kern, fenster, pruefung), where there is one.
function(cgplan_vorkompiliert ziel art)
  if(TARGET cgplan_pch_${art})
    target_precompile_headers(${ziel} REUSE_FROM cgplan_pch_${art})
  endif()
endfunction()
