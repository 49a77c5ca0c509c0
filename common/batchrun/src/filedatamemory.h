// How the C library keeps the memory of file data: a photo read whole (its
// image data searched by the rules) needs a buffer of the file's size.
#pragma once

/// For loader threads: buffers from 1 MiB on are mapped for themselves and
/// given back to the system when freed. The C library otherwise raises its
/// mapping threshold to the largest buffer freed so far, and each loader
/// thread then keeps its freed file data in a heap of its own: 8 loaders over
/// 30 MB files held 250 MB where the window allows 64 MiB. 1 MiB keeps what a
/// thread may hold small; a larger threshold measured no lower peak
/// (bench/loader_memory.sh). Once set, it stays for the process.
void ReturnFreedFileData();

/// For loads in the run's own thread, unless loader threads have run: up to
/// 4 MiB of freed file data stays in the one heap for the next photo. The C
/// library would map the first large buffer for itself before it raises its
/// threshold, and give back and fault in again a heap's top it trims: 500
/// page faults more over the benchmark batch (bench/compare.sh).
void KeepFreedFileData();
