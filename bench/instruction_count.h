// The stretches of a bench that bench/instructions.sh counts in instructions under callgrind (run with
// --instr-atstart=no): each is instrumented alone and dumped with a label, so that the loads and checks
// around it are not counted. Outside valgrind the requests do nothing; without valgrind's header they are
// left out.
#pragma once

#ifdef RDD_CALLGRIND_REQUESTS
#include <valgrind/callgrind.h>
#endif

namespace bench {

// From here on, instructions are counted (from zero).
inline void StartCountingInstructions() {
#ifdef RDD_CALLGRIND_REQUESTS
  CALLGRIND_START_INSTRUMENTATION;
  CALLGRIND_ZERO_STATS;
#endif
}

// Counting pauses; the count since the last start goes on.
inline void PauseCountingInstructions() {
#ifdef RDD_CALLGRIND_REQUESTS
  CALLGRIND_STOP_INSTRUMENTATION;
#endif
}

inline void ResumeCountingInstructions() {
#ifdef RDD_CALLGRIND_REQUESTS
  CALLGRIND_START_INSTRUMENTATION;
#endif
}

// Counting stops, and the count since the last start is written to callgrind's output as a dump named
// `label`.
inline void DumpCountedInstructions(const char* label) {
#ifdef RDD_CALLGRIND_REQUESTS
  CALLGRIND_STOP_INSTRUMENTATION;
  CALLGRIND_DUMP_STATS_AT(label);
#else
  (void)label;
#endif
}

}  // namespace bench
