/*
 * Installs seccomp filters that make the kernel refuse new threads or turn sync() into a counted
 * signal. Both installers pass their own rules to a shared function, which adds the architecture
 * check before them and the default permission after them. A filter binds the calling thread and
 * whatever that thread starts later, so it has to come before the threads it should cover.
 */
#include "tests/support/SystemCallFilters.h"

#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sched.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/syscall.h>

#include <cerrno>
#include <cstddef>
#include <vector>

namespace testsupport {
namespace {

#if defined(__x86_64__)
constexpr unsigned kArch = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
constexpr unsigned kArch = AUDIT_ARCH_AARCH64;
#elif defined(__arm__)
constexpr unsigned kArch = AUDIT_ARCH_ARM;
#else
constexpr unsigned kArch = 0;
#endif

// The filter's instructions for the native calls; a call of another architecture is let through.
bool install(std::vector<sock_filter> rules) {
    if (kArch == 0) return false;
    // Call numbers differ between architectures, so the architecture is compared first: a match
    // jumps over the ALLOW to load the number.
    std::vector<sock_filter> filter = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, kArch, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
    };
    filter.insert(filter.end(), rules.begin(), rules.end());
    filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    const sock_fprog program{static_cast<unsigned short>(filter.size()), filter.data()};
    // Without no_new_privs the kernel refuses a filter from an unprivileged process.
    return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
           ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

// The kernel raises the trap's SIGSYS on the thread that made the call, so a count per thread
// needs no lock.
thread_local int syncCalls = 0;

void onTrappedCall(int, siginfo_t* info, void*) {
    if (info->si_syscall == __NR_sync) ++syncCalls;
}

}  // namespace

bool forbidNewThreads() {
    // clone3 keeps its flags in memory that a filter cannot read; ENOSYS lets the C library fall
    // back to clone, whose flags are an argument. A clone without CLONE_THREAD, such as a fork,
    // falls through to the ALLOW that install() appends.
    return install({
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_clone3, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | ENOSYS),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_clone, 0, 3),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[0])),  // the flags' low word
        BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, CLONE_THREAD, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EAGAIN),
    });
}

bool countSyncCalls() {
    // Runs once, and a failure is remembered too. The handler must be in place before the filter,
    // since an unhandled SIGSYS ends the process.
    static const bool counting = [] {
        struct sigaction trapped {};
        trapped.sa_sigaction = onTrappedCall;
        trapped.sa_flags = SA_SIGINFO;
        sigemptyset(&trapped.sa_mask);
        return ::sigaction(SIGSYS, &trapped, nullptr) == 0 &&
               install({
                   BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_sync, 0, 1),
                   BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_TRAP),
               });
    }();
    return counting;
}

int syncCallsOfThisThread() {
    return syncCalls;
}

}  // namespace testsupport
