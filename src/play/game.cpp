/*
 * Builds the main frame with its background and controller, hands all three over to the
 * application's side and then opens the first puzzle. Until the hand-over local owners hold the
 * objects, so they are connected by plain pointers first.
 */
#include "play/game.h"

#include <memory>

#include "platform/user/user.h"
#include "play/layer_namespace.h"
#include "play/puz.h"
#include "play/table_background.h"
#include "play/wpuz.h"
#include "ui/application.h"

namespace pw::play {

WPuz* CreateTable(Application& app, const GameFiles& files) {
    auto table = std::make_unique<WPuz>();
    if (!table->CreateFrame(app)) {
        // The frame is destroyed on return, so the application must not keep it as its main
        // window.
        app.SetMainWindow(nullptr);
        Status(kStatusNoMemory).Report();
        return nullptr;
    }
    auto background = std::make_unique<TableBackground>();
    if (!files.folder.IsBlank()) background->SetTextureFolder(files.folder.c_str());
    background->SetWindow(table.get());
    background->SetBackground(0, kNoColour);
    table->SetTableBackground(background.get());
    auto controller = std::make_unique<Puz>(*table, *background);
    table->SetController(controller.get());
    table->SetPackageVersion(files.packageVersion.c_str());
    WPuz* frame = table.release();  // the application owns its windows
    // Moving the owners leaves the objects where they are, so the pointers set above stay valid.
    frame->Adopt(app, std::move(background), std::move(controller));
    return frame;
}

void OpenFirstPuzzle(WPuz& table, const char* path) {
    Status opened = table.Controller()->Open(path);
    if (opened.IsPending()) opened.Report();
}

WPuz* CreateGame(Application& app, const GameFiles& files) {
    WPuz* table = CreateTable(app, files);
    if (table == nullptr) return nullptr;
    // Shown before the opening, so the table is there even if that fails.
    table->Show(win::SW_SHOWNA);
    OpenFirstPuzzle(*table, files.puzzle.c_str());
    return table;
}

}  // namespace pw::play
