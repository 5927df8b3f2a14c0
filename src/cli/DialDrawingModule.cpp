#include "cli/DialDrawingModule.h"

#include <filesystem>
#include <system_error>

#include <dlfcn.h>

namespace velmira::cli {
namespace {

// Given by the build: the module's file name, and the path from the
// installed program's folder to the module's folder.
constexpr const char* kModuleFile = VELMIRA_DIAL_DRAWING_FILE;
constexpr const char* kModuleFromProgram = VELMIRA_DIAL_DRAWING_FROM_BINDIR;

DialDrawingLoad CannotLoad(const std::string& path, const std::string& why) {
    return {nullptr, "non si può caricare il modulo di disegno delle meridiane " + path + ": " + why};
}

std::string Reason() {
    const char* reason = dlerror();
    return reason ? reason : "motivo sconosciuto";
}

DialDrawingLoad LoadProgramDialDrawing() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        return {nullptr,
                "non si trova il file del programma (/proc/self/exe), dove cercare il modulo di disegno "
                "delle meridiane: " +
                    error.message()};
    }
    const std::filesystem::path folder = program.parent_path();
    const std::filesystem::path beside = folder / kModuleFile;
    if (std::filesystem::exists(beside, error)) return LoadDialDrawing(beside.string());
    return LoadDialDrawing((folder / kModuleFromProgram / kModuleFile).lexically_normal().string());
}

}  // namespace

DialDrawingLoad LoadDialDrawing(const std::string& path) {
    // A name without a folder would be looked for along LD_LIBRARY_PATH.
    if (!std::filesystem::path(path).is_absolute()) return CannotLoad(path, "non è un percorso completo");
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) return CannotLoad(path, Reason());
    void* entry = dlsym(module, kDialDrawingEntry);
    const DialDrawing* drawing = entry ? reinterpret_cast<DialDrawingEntry>(entry)() : nullptr;
    if (drawing && drawing->abi == kDialDrawingAbi) return {drawing, {}};
    DialDrawingLoad refused = entry ? CannotLoad(path, "è di un'altra versione del programma (interfaccia " +
                                                           std::to_string(drawing ? drawing->abi : 0) + ", attesa " +
                                                           std::to_string(kDialDrawingAbi) + ")")
                                    : CannotLoad(path, Reason());
    dlclose(module);
    return refused;
}

const DialDrawingLoad& ProgramDialDrawing() {
    static const DialDrawingLoad load = LoadProgramDialDrawing();
    return load;
}

}  // namespace velmira::cli
