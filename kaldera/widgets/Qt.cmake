# The Qt widget classes of the dialog building blocks.
add_library(kaldera_widgets STATIC
  Feedback.cpp
  CNumEdit.cpp)
target_include_directories(kaldera_widgets PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(kaldera_widgets PUBLIC kaldera_widgets_core kaldera_text kaldera_strings
                      Qt6::Widgets)
kaldera_set_warnings(kaldera_widgets)

if(KALDERA_BUILD_TESTS)
  add_executable(kaldera_widgets_tests
    tests/WidgetTestMain.cpp
    tests/CNumEditTest.cpp)
  target_link_libraries(kaldera_widgets_tests PRIVATE kaldera_widgets Qt6::Test GTest::gtest)
  kaldera_set_warnings(kaldera_widgets_tests)
  gtest_discover_tests(kaldera_widgets_tests
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;XDG_CONFIG_HOME=${CMAKE_CURRENT_BINARY_DIR}/test-config"
    DISCOVERY_TIMEOUT 30)
endif()
