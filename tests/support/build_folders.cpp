#include "support/build_folders.h"

namespace testsupport {

const char* DataDir() { return RDD_DATA_DIR; }
const char* SourceDir() { return RDD_SOURCE_DIR; }
const char* TestProgramsDir() { return RDD_TEST_PROGRAMS_DIR; }

}  // namespace testsupport
