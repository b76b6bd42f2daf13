#include <gmock/gmock.h>
#include <xercesc/util/PlatformUtils.hpp>

// The module leaves Xerces to its host, and here the test program is that host.
int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  xercesc::XMLPlatformUtils::Initialize();
  const int status = RUN_ALL_TESTS();
  xercesc::XMLPlatformUtils::Terminate();
  return status;
}
