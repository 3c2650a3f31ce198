#pragma once
// The final states of a failed start-up: what is on screen stays painted, nothing else runs, and
// only a power cycle leaves them.

[[noreturn]] void haltUntilRestart();
