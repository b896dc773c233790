#pragma once

#include "support/scratch_directory.h"

/// While this lives, the process can neither change, list nor enter anything outside one directory, whoever runs it.
///
/// The program that links this defines the C library's calls that write, rename and delete for itself, so they are
/// caught in the libraries too, Lua among them, and under an emulator. A call that is refused fails with `EACCES`.
/// Making a link and starting another program are always refused.
class Confinement {
public:
    explicit Confinement(const Scratch_directory& directory);
    ~Confinement();
    Confinement(const Confinement&) = delete;
    Confinement& operator=(const Confinement&) = delete;
};

/// A second fence, for calls that the first does not know: has the kernel deny the calling thread, for good, every
/// write outside the directory. False where the kernel or an emulator cannot do that.
bool Confine_thread_in_kernel(const Scratch_directory& directory);
