// Where the cursor file is missing or unusable, the batch run still gets a
// wait cursor, and the user is not told about the file.
#include "busycursor.h"
#include "guitesting.h"
#include "logcapture.h"
#include "tempdir.h"

TEST(BusyCursor, FallsBackToTheStockWaitCursorSilently)
{
    TempDir dir;
    const wxString notACursor = dir.Write("broken.ani", std::string("RIFF\x04\0\0\0ACON", 12));
    for (const wxString& file : {dir.File("missing.ani"), notACursor}) {
        SCOPED_TRACE(file.utf8_string());
        LogCapture log;
        const wxCursor cursor = LoadBusyCursor(file);
        EXPECT_TRUE(cursor.IsSameAs(*wxHOURGLASS_CURSOR));
        EXPECT_TRUE(log.Records().empty());
    }
}
