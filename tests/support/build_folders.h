// The folders of this build that the tests read: the staged shipped data and the source tree. Their
// paths live in one small source of the test support, so that no other test object holds a path of
// its build folder and every build folder shares the compiler cache's objects.
#pragma once

namespace testsupport {

// The shipped data staged for this build: a copy of data/ and the generated era file.
const char* DataDir();
// The source tree of this build.
const char* SourceDir();
// The folder of the test programs of this build, among them the programs that tests start.
const char* TestProgramsDir();

}  // namespace testsupport
