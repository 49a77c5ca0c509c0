// The run's one rule for an output file that exists already: the answer
// given for all files, or the host's answer to the question, carried out as
// overwrite, skip or numbered version. Lives for one run: the next asks again.
#pragma once

#include "batchrun/overwriteanswer.h"

#include <wx/filename.h>

class BatchRunHost;

class OverwriteDecision
{
public:
    /// Whether CanWriteFile judges an existing file before the question.
    enum class WriteCheck
    {
        BeforeAsking,  ///< a file it refuses is skipped without a question
        ByCaller       ///< the caller checks the name finally written to
    };

    explicit OverwriteDecision(BatchRunHost& host) : m_host(host) {}

    /// The choice for the output about to be written at outputFile: once an
    /// answer was given for all files it holds for every output, existing or
    /// not; otherwise a name nothing is at is written, and about an existing
    /// file the host is asked.
    OverwriteChoice Decide(const wxFileName& outputFile, WriteCheck check);
    /// As above, for a caller that has just examined the name: exists says
    /// whether a file is there.
    OverwriteChoice Decide(const wxFileName& outputFile, WriteCheck check, bool exists);

    /// Carries a choice out on the output's name. True to write under
    /// outputFile, which for KeepNumbered now names the first free numbered
    /// version; false to leave this output alone: for No, or when no number
    /// is free (logged).
    static bool CarryOut(OverwriteChoice choice, wxFileName& outputFile);
    /// Logs that no numbered version of outputFile's name is left.
    static void ReportNoNumberLeft(const wxFileName& outputFile);

    /// Whether an answer for all files has every existing output written,
    /// replaced or beside it as a numbered version.
    bool WritesEveryExistingOutput() const
    {
        return m_forAllFiles && m_choiceForAll != OverwriteChoice::No;
    }

private:
    BatchRunHost& m_host;
    bool m_forAllFiles = false;
    OverwriteChoice m_choiceForAll = OverwriteChoice::Yes;
};
