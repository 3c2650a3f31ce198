#pragma once
// The question before files are deleted, shared by the file browser and the file page.

// Runs the question modally and records it in TwoButtonDialog::instTwoButtonDialog: true for OK.
// Events run meanwhile, so the asking page may be gone when it returns; the caller checks.
bool askToDelete();
