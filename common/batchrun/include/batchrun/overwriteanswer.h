// A person's answer about an output file that exists already, as the engine
// and its hosts exchange it; each host maps its own answers onto it.
#pragma once

/// What becomes of an output file that exists already.
enum class OverwriteChoice
{
    Yes,          ///< overwrite it
    No,           ///< leave it alone and skip this output
    KeepNumbered  ///< keep it and write the output as a numbered version beside it
};

struct OverwriteAnswer
{
    OverwriteChoice choice = OverwriteChoice::No;
    bool forAllFiles = false;  ///< the choice holds for every further output of the run
};
