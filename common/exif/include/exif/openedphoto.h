// A photo's file opened before its load: the run opens the photos a window
// ahead to hint their reads to the kernel, and the load takes that
// descriptor over instead of opening the name a second time.
#pragma once

#include <cstdint>

class OpenedPhoto
{
public:
    /// Why there is no file.
    enum class Failure
    {
        NotTried,    ///< none was opened: the load opens the name itself
        NotFound,    ///< no such name, or a part of the path is no folder
        StatFailed,  ///< the name could not be examined (Error() says why)
        NotRegular,  ///< a folder, device, pipe or socket, or swapped for one
        OpenFailed   ///< the regular file could not be opened
    };

    /// No file: the load opens the name itself.
    OpenedPhoto() = default;
    ~OpenedPhoto();
    OpenedPhoto(OpenedPhoto&& other) noexcept;
    OpenedPhoto& operator=(OpenedPhoto&& other) noexcept;
    OpenedPhoto(const OpenedPhoto&) = delete;
    OpenedPhoto& operator=(const OpenedPhoto&) = delete;

    /// Opens the regular file at name; nothing is reported. A device or
    /// pipe is not opened: opening one could block or have side effects.
    static OpenedPhoto Open(const char* name);

    bool IsOpen() const { return m_fd >= 0; }
    Failure WhyNotOpen() const { return m_failure; }
    /// The system's reason for Failure::StatFailed.
    int Error() const { return m_error; }
    int Descriptor() const { return m_fd; }
    /// The size the file had when it was opened.
    int64_t Size() const { return m_size; }

private:
    OpenedPhoto(int fd, int64_t size) : m_fd(fd), m_size(size) {}
    explicit OpenedPhoto(Failure failure, int error = 0) : m_failure(failure), m_error(error) {}

    int m_fd = -1;
    int64_t m_size = 0;
    Failure m_failure = Failure::NotTried;
    int m_error = 0;
};
