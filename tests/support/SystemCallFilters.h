#pragma once
// System-call filters (seccomp) for tests. A filter lasts as long as the process; each function
// returns false where none can be installed, and the test then skips.

namespace testsupport {

// No thread can be started any more: clone3 is unknown and a thread's clone fails as when the
// system has none left. Only for a test that runs in a process of its own.
bool forbidNewThreads();

// From the first call on, every sync() of the process is counted instead of carried out: harmless
// in a test process, whose files need not reach storage.
bool countSyncCalls();
// The sync() calls the calling thread made while they were counted.
int syncCallsOfThisThread();

}  // namespace testsupport
