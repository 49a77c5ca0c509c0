/*
 * Takes one row of the output table through a run: TargetIn places its target, PrepareTarget
 * clears that place, CliArgs builds the command line and WrittenFiles reads the result back. An
 * empty target or "-" stands for a stream, so no step touches the disk for it.
 */
#include "clioutputcases.h"

#include "batchfixtures.h"
#include "pdftools.h"
#include "tempdir.h"

#include <wx/filefn.h>
#include <wx/filename.h>

wxString TargetIn(const CliOutput& output, const wxString& folder)
{
    const wxString target = output.target;
    if (target.empty() || target == "-")
        return target;
    return folder + "/" + target;
}

void PrepareTarget(const CliOutput& output, const wxString& target)
{
    if (target.empty() || target == "-")
        return;
    if (wxDirExists(target))
        wxFileName::Rmdir(target, wxPATH_RMDIR_RECURSIVE);
    else if (wxFileExists(target))
        wxRemoveFile(target);
    // The removal above comes first, so the folder starts empty and WrittenFiles can't pick up an
    // earlier run's files.
    if (output.outputType == OUTPUT_SEPARATE_TEXT)
        wxMkdir(target);
}

std::vector<wxString> CliArgs(const CliOutput& output, const wxString& target,
                              const std::vector<wxString>& inputs)
{
    std::vector<wxString> args;
    // Standard output has an empty option, so the inputs stand alone, without an empty target
    // argument.
    if (*output.option)
        args = {output.option, target};
    args.insert(args.end(), inputs.begin(), inputs.end());
    return args;
}

std::vector<std::pair<wxString, std::string>> WrittenFiles(const CliOutput& output,
                                                           const wxString& target)
{
    std::vector<std::pair<wxString, std::string>> files;
    if (output.outputType == OUTPUT_SEPARATE_TEXT) {
        for (const wxString& name : FileNamesIn(target))
            files.emplace_back(name, ReadFileBytes(target + "/" + name));
    } else if (!target.empty() && target != "-" && wxFileExists(target)) {
        const std::string bytes = ReadFileBytes(target);
        // The name goes in without its folder, so cli/all.pdf and engine/all.pdf both give all.pdf
        // and compare equal.
        files.emplace_back(wxFileName(target).GetFullName(), output.outputType == OUTPUT_SINGLE_PDF
                                                                 ? WithoutDateAndId(bytes)
                                                                 : bytes);
    }
    return files;
}
