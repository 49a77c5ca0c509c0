// Read hints on a cold cache: a photo whose reads were hinted is opened once,
// and its load reads that very file; photos the run passes over are closed.
#include "photos.h"
#include "readhints.h"
#include "tempdir.h"

#include "exif/loader.h"
#include "exif/record.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {

/// Drops the file's pages from the cache; false when they stay cached (a
/// file system that keeps every page, such as tmpfs).
bool Evict(const wxString& path)
{
    const int fd = open(path.fn_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    fsync(fd);
    posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
    void* page = mmap(nullptr, 1, PROT_READ, MAP_SHARED, fd, 0);
    unsigned char resident = 1;
    const bool evicted =
        page != MAP_FAILED && mincore(page, 1, &resident) == 0 && (resident & 1) == 0;
    if (page != MAP_FAILED)
        munmap(page, 1);
    close(fd);
    return evicted;
}

size_t OpenDescriptors()
{
    return static_cast<size_t>(std::distance(std::filesystem::directory_iterator("/proc/self/fd"),
                                             std::filesystem::directory_iterator()));
}

}  // namespace

TEST(ReadHints, HintedPhotoIsLoadedFromTheFileOpenedForItsHint)
{
    TempDir folder;
    const wxArrayString inputs = WritePhotos(folder, {"Alpha", "Beta", "Gamma"});
    for (const wxString& input : inputs)
        if (!Evict(input))
            GTEST_SKIP() << "the file system keeps the photos' pages cached: no hint is given";
    const size_t before = OpenDescriptors();
    {
        ReadHints hints(inputs);
        hints.Before(0);
        EXPECT_EQ(OpenDescriptors(), before + 3);
        // Its name now leads elsewhere; the load reads what was opened.
        ASSERT_TRUE(WriteFileBytes(inputs[1] + ".new", PhotoOf("Other")));
        ASSERT_EQ(rename(inputs[1].fn_str(), (inputs[1] + ".old").fn_str()), 0);
        ASSERT_EQ(rename((inputs[1] + ".new").fn_str(), inputs[1].fn_str()), 0);

        OpenedPhoto opened = hints.Take(1);
        ASSERT_TRUE(opened.IsOpen());
        ExifRecord record;
        ASSERT_TRUE(LoadExifRecord(inputs[1], record, std::move(opened)));
        EXPECT_EQ(record.make, "Beta");
        EXPECT_FALSE(hints.Take(1).IsOpen()) << "taken once";
        // Input 0 is passed over: its file is closed with the hints.
    }
    EXPECT_EQ(OpenDescriptors(), before);
}

TEST(ReadHints, CachedPhotosAreOpenedAgainAtTheirTurn)
{
    TempDir folder;
    const wxArrayString inputs = WritePhotos(folder, {"Alpha", "Beta"});
    const size_t before = OpenDescriptors();
    ReadHints hints(inputs);
    hints.Before(0);
    EXPECT_EQ(OpenDescriptors(), before);
    EXPECT_FALSE(hints.Take(0).IsOpen());
}
