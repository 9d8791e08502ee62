// Every test program runs inside one Application (the program's own, so that errors no
// handler catches are dealt with as in the program) on Qt's offscreen platform, so
// form tests need no display.
#include <gtest/gtest.h>

#include "ui/Application.h"

int main(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  Application app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
