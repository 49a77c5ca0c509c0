// Builds small JPEG files in memory, segment by segment, so that every test
// shows the bytes of its case. (Filled in with the EXIF engine.)
#pragma once
