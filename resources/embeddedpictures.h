// The PNG files of resources/, compiled into the program as byte arrays.
#pragma once

#include <cstddef>

struct EmbeddedPicture
{
    const char* name;  ///< file name without ".png"
    const unsigned char* data;
    std::size_t size;
};

extern const EmbeddedPicture kEmbeddedPictures[];
extern const std::size_t kEmbeddedPictureCount;
