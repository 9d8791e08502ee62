#pragma once
// A form test with every global instance created in a fresh program folder that holds
// the files the program ships with (dist/ and the files the build makes).
#include <memory>

#include "app/Forms.h"
#include "support/Harness.h"

class AppTest : public UiTest {
protected:
  AppTest();
  // As the program starts: the login form alone; the others follow while it waits.
  explicit AppTest(Forms::LoginFirst);
  ~AppTest() override;
  std::unique_ptr<Forms> globalInstances;

private:
  void copyShippedFiles();
};
