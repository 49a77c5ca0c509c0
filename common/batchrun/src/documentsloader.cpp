#include "documentsloader.h"

#include <wx/filename.h>
#include <wx/log.h>
#include <wx/stdpaths.h>

#include <dlfcn.h>

#include <vector>

namespace {

constexpr char kModuleFile[] = "vantrell-documents.so";

/// Where the module is looked for: beside the program (the build tree),
/// then where the program's package installs it, in a folder named after
/// the program. Both relative to the program, so no path of the build
/// machine ends up in it.
std::vector<wxString> ModuleCandidates()
{
    const wxFileName program(wxStandardPaths::Get().GetExecutablePath());
    wxFileName beside(program.GetPath(), kModuleFile);
    wxFileName installed(program.GetPath() + "/" VANTRELL_LIBDIR_FROM_BINDIR "/" +
                             program.GetFullName(),
                         kModuleFile);
    installed.Normalize(wxPATH_NORM_DOTS);
    return {beside.GetFullPath(), installed.GetFullPath()};
}

/// The module's entry point, or the system's reason why it cannot be had.
struct LoadedModule
{
    OpenDocumentFunction open = nullptr;
    wxString error;
};

LoadedModule LoadModule()
{
    LoadedModule loaded;
    for (const wxString& candidate : ModuleCandidates()) {
        // Never closed: the outputs it made and their rendering functions
        // live as long as the process.
        void* module = dlopen(candidate.fn_str(), RTLD_NOW | RTLD_LOCAL);
        if (!module) {
            loaded.error = wxString(dlerror(), wxConvLibc);
            // A module that is there but does not load is not passed over.
            if (wxFileName::FileExists(candidate))
                return loaded;
            continue;
        }
        loaded.open = reinterpret_cast<OpenDocumentFunction>(dlsym(module, kOpenDocumentSymbol));
        if (!loaded.open)
            loaded.error = wxString(dlerror(), wxConvLibc);
        return loaded;
    }
    return loaded;
}

/// A document that was not opened: it takes no image, so the run ends at
/// the first input with nothing counted.
class UnopenedDocument : public BatchOutput
{
public:
    ImageOutcome WriteRendered(const wxString&, const std::string&) override
    {
        return ImageOutcome::StopRun;
    }
    bool Finish() override { return true; }
    bool TakesImages() const override { return false; }
};

}  // namespace

std::unique_ptr<BatchOutput> OpenDocumentOutput(DocumentType type, const wxString& creator,
                                                const wxString& path)
{
    if (path.empty())
        return std::make_unique<UnopenedDocument>();
    static const LoadedModule module = LoadModule();
    if (!module.open) {
        wxLogError("%s", module.error);
        ReportOutputError(path);
        return std::make_unique<UnopenedDocument>();
    }
    return std::unique_ptr<BatchOutput>(module.open(type, creator, path));
}
