/*
 * Asks the system for the running program's own path and keeps its drive and folder.
 */
#include "foundation/program_folder.h"

#include "foundation/file_path.h"
#include "platform/kernel/files.h"
#include "platform/kernel/module.h"

namespace pw::foundation {

VString ProgramFolder() {
    char program[win::MAX_PATH * 4] = "";
    const win::DWORD length = win::GetModuleFileNameA(nullptr, program, sizeof program);
    // A length that fills the buffer means the path was cut.
    if (length == 0 || length >= sizeof program) return VString();
    return FilePath(program).PathText(FilePath::kDrive | FilePath::kFolder);
}

}  // namespace pw::foundation
