// How the C library keeps the memory of file data: a photo read whole (its
// image data searched by the rules) needs a buffer of the file's size.
#pragma once

/// Sets, once for the process, before loader threads start:
/// - one heap for every thread: the C library otherwise gives each loader
///   thread a heap of its own, which keeps its freed file data, and over
///   files of a few megabytes gives it back and faults it in again photo
///   after photo (21,700 page faults for 2,000 photos with 2 loaders,
///   against 1,150 now, for the same peak memory);
/// - up to 4 MiB of freed file data kept in it for the next photo; a larger
///   buffer is mapped for itself and given back when freed, so that damaged
///   files of 30 MB leave nothing behind (bench/loader_memory.sh).
void ArrangeFileDataMemory();
