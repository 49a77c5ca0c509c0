"""Drops the page cache of every file under the given paths with
posix_fadvise(POSIX_FADV_DONTNEED): a cold-cache run of a benchmark without
dropping every cache of the machine. Usage: evict_pages.py PATH..."""
import os
import sys


def evict(path):
    fd = os.open(path, os.O_RDONLY)
    try:
        os.posix_fadvise(fd, 0, 0, os.POSIX_FADV_DONTNEED)
    finally:
        os.close(fd)


for root in sys.argv[1:]:
    if os.path.isdir(root):
        for folder, _, names in os.walk(root):
            for name in names:
                evict(os.path.join(folder, name))
    else:
        evict(root)
