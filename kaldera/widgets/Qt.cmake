# The Qt widget classes of the dialog building blocks, on the window-system layer.
if(NOT TARGET kaldera_platform)
  return()
endif()

add_library(kaldera_widgets STATIC
  CNumEdit.cpp
  CFrameStatic.cpp
  CFrameStaticWidget.cpp
  CFractionToolDialog.cpp
  CMatrixDisplay.cpp
  CMatrixGrid.cpp
  CMatrixGridBase.cpp
  CMatrixGridRow.cpp
  CToolDialog.cpp
  CToolDialogCopy.cpp
  ToolTable.cpp)
target_include_directories(kaldera_widgets PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(kaldera_widgets PUBLIC kaldera_widgets_core kaldera_platform kaldera_res_ids kaldera_text
                      kaldera_strings)
kaldera_set_warnings(kaldera_widgets)

if(KALDERA_BUILD_TESTS)
  # main() of the Qt tests of widgets and dialogs: QApplication offscreen, the layer set up,
  # a private configuration folder, message boxes captured.
  add_library(kaldera_widgets_testmain STATIC tests/WidgetTestMain.cpp)
  target_include_directories(kaldera_widgets_testmain PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/tests)
  target_link_libraries(kaldera_widgets_testmain PUBLIC kaldera_widgets kaldera_text_testing
                        kaldera_platform_testing GTest::gtest)
  kaldera_set_warnings(kaldera_widgets_testmain)

  add_executable(kaldera_widgets_tests
    tests/CNumEditTest.cpp
    tests/CFrameStaticTest.cpp
    tests/CMatrixGridTest.cpp
    tests/CToolDialogTest.cpp)
  target_link_libraries(kaldera_widgets_tests PRIVATE kaldera_widgets kaldera_widgets_testmain
                        Qt6::Test GTest::gtest)
  kaldera_set_warnings(kaldera_widgets_tests)
  gtest_discover_tests(kaldera_widgets_tests
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
    DISCOVERY_TIMEOUT 30)
endif()
