#pragma once
// A form test with the global instances (each built when the test first reaches it) in a
// fresh program folder that holds the files the program ships with (dist/ and the files
// the build makes).
#include <memory>

#include "app/Forms.h"
#include "support/Harness.h"

class AppTest : public UiTest {
protected:
  AppTest();
  ~AppTest() override;
  std::unique_ptr<Forms> globalInstances;

private:
  void copyShippedFiles();
};
